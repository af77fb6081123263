#pragma once

#include <QString>

// The maker's own lines, on the print page and in the version dialog.
namespace MakerTexts {
inline const QString copyright = QStringLiteral("Copyright (C) Sorlumen");
inline const QString supportMail = QStringLiteral("support@sorlumen.example");
inline const QString homePage = QStringLiteral("https://sorlumen.example/quillmark/");
inline const QString donationPage = QStringLiteral("https://sorlumen.example/donation/");
} // namespace MakerTexts
