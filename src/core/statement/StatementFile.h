#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A statement file that could not be opened or read; the text is what the user is shown.
class OpenFailure : public std::exception {
public:
    explicit OpenFailure(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return "statement file could not be read"; }

private:
    QString m_text;
};

// The bytes of a statement file; throws OpenFailure when it cannot be opened or read, is no
// regular file, is too large to be a statement or has a name that is not UTF-8. Never blocks.
QByteArray readStatementFile(const QString& path);
