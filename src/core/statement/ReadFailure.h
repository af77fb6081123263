#pragma once

#include <QString>

#include <exception>

// A failed check of the reader; the text is the check's own numbered text (empty for a date part
// that is not a number). Each reading stage catches it and shows the stage's message instead.
class ReadFailure : public std::exception {
public:
    explicit ReadFailure(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return "statement check failed"; }

private:
    QString m_text;
};
