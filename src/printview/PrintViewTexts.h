#pragma once

#include <QString>

// Messages of the print-view command.
namespace PrintViewTexts {
inline const QString pageFailed =
    QStringLiteral("Create HtmlFile Failed, Try Again a little later\r\n");
inline const QString iconFailed = QStringLiteral("Cannot write the icon \"%1\". %2");
} // namespace PrintViewTexts
