#pragma once

#include "core/text/Result.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// An INI text held in memory: "[section]" lines, each followed by its "key=value" lines.
// Reading ignores blanks around lines and around "=", skips lines that start with ";" and
// compares section names and keys without regard to case. Written with CR LF line ends and one
// empty line after each section, in the encoding of the file it was read from.
class IniFile {
public:
    // Named by the text's byte-order mark; a text without one is UTF-8.
    enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE };

    static IniFile fromBytes(const QByteArray& bytes);
    // A missing or unreadable file, or one that is no regular file (a FIFO would block for
    // ever), reads as an empty one. A file larger than maxSize is no settings file: it fails
    // with a message that names it.
    static Result<IniFile> read(const QString& path);

    static constexpr qint64 maxSize = 1 << 20;

    // The first value given for the key in the first section of that name.
    std::optional<QString> value(QAnyStringView section, QAnyStringView key) const;
    // Sections and keys are added in the order they are first set.
    void setValue(QAnyStringView section, QAnyStringView key, const QString& value);
    // Drops every section; the encoding stays.
    void clear() { m_sections.clear(); }

    QByteArray toBytes() const;
    // Replaces the file in one step: a failed write leaves the old file as it was, and fails
    // with the system's reason.
    Result<void> write(const QString& path) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    const Section* findSection(QAnyStringView name) const;

    std::vector<Section> m_sections;
    Encoding m_encoding = Encoding::Utf8;
};
