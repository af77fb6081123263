/*
 * Parses INI text into ordered sections of key and value entries and renders them back. fromBytes
 * takes the encoding from a byte-order mark, value and setValue match names without regard to
 * case, and toBytes writes in the encoding that was read; read and write add a size limit and a
 * replace in one step.
 */
#include "core/settings/IniFile.h"

#include "core/text/AppTexts.h"
#include "core/text/RegularFile.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringTokenizer>

#include <algorithm>

namespace {

struct Bom {
    IniFile::Encoding encoding;
    QByteArrayView mark;
    QStringConverter::Encoding converter;
};

constexpr Bom boms[] = {
    {IniFile::Encoding::Utf8Bom, "\xEF\xBB\xBF", QStringConverter::Utf8},
    {IniFile::Encoding::Utf16LE, "\xFF\xFE", QStringConverter::Utf16LE},
    {IniFile::Encoding::Utf16BE, "\xFE\xFF", QStringConverter::Utf16BE},
};

QStringConverter::Encoding converterOf(IniFile::Encoding encoding) {
    for (const Bom& bom : boms) {
        if (bom.encoding == encoding)
            return bom.converter;
    }
    // Only Encoding::Utf8 has no row in boms, and it converts as UTF-8.
    return QStringConverter::Utf8;
}

bool sameName(QAnyStringView a, QAnyStringView b) {
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile file;
    QByteArrayView body = bytes;
    for (const Bom& bom : boms) {
        if (body.startsWith(bom.mark)) {
            file.m_encoding = bom.encoding;
            body = body.sliced(bom.mark.size());
            break;
        }
    }
    QString text = QStringDecoder(converterOf(file.m_encoding)).decode(body);
    // CR LF is replaced first so that it becomes one LF, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Section* section = nullptr;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        line = line.trimmed();
        // The test runs after trimming, so an indented ';' marks a comment too; a ';' inside a
        // value stays part of it.
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // "[]" gives a section with an empty name; a repeated header makes a second section,
            // which value never reaches.
            file.m_sections.push_back({line.sliced(1, line.size() - 2).toString(), {}});
            section = &file.m_sections.back();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any header, lines without '=' and lines starting with '=' are dropped; the
        // first '=' splits, so a=b=c gives key a and value b=c.
        if (section && equals > 0)
            section->entries.push_back({line.first(equals).trimmed().toString(),
                                        line.sliced(equals + 1).trimmed().toString()});
    }
    return file;
}

Result<IniFile> IniFile::read(const QString& path) {
    if (path.isEmpty())
        return IniFile();
    // One byte more than allowed tells a file that is too large.
    const std::optional<QByteArray> bytes = readRegularFile(path, maxSize + 1);
    if (!bytes)
        return IniFile();
    if (bytes->size() > maxSize)
        return Failure{AppTexts::settingsTooLarge.arg(path).arg(maxSize >> 20)};
    return fromBytes(*bytes);
}

const IniFile::Section* IniFile::findSection(QAnyStringView name) const {
    const auto found = std::find_if(m_sections.cbegin(), m_sections.cend(),
                                    [name](const Section& s) { return sameName(s.name, name); });
    return found == m_sections.cend() ? nullptr : &*found;
}

std::optional<QString> IniFile::value(QAnyStringView section, QAnyStringView key) const {
    // Later sections of the same name are not looked at, as later keys of the same name are not.
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const Entry& entry : found->entries) {
        if (sameName(entry.key, key))
            return entry.value;
    }
    return std::nullopt;
}

void IniFile::setValue(QAnyStringView section, QAnyStringView key, const QString& value) {
    auto found = std::find_if(m_sections.begin(), m_sections.end(),
                              [section](const Section& s) { return sameName(s.name, section); });
    // found is end() here, so a new section is appended.
    if (found == m_sections.end())
        found = m_sections.insert(found, {section.toString(), {}});
    for (Entry& entry : found->entries) {
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    found->entries.push_back({key.toString(), value});
}

QByteArray IniFile::toBytes() const {
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    for (const Section& section : m_sections) {
        text += u'[' + section.name + u']' + lineEnd;
        for (const Entry& entry : section.entries)
            text += entry.key + u'=' + entry.value + lineEnd;
        text += lineEnd;
    }
    // Every encoding but plain UTF-8 writes its mark, so a file read with one keeps it.
    const bool bom = m_encoding != Encoding::Utf8;
    QStringEncoder encoder(converterOf(m_encoding), bom ? QStringConverter::Flag::WriteBom
                                                        : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

Result<void> IniFile::write(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{file.errorString()};
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        // cancelWriting discards the temporary copy so the existing file stays as it was.
        file.cancelWriting();
        return Failure{error};
    }
    if (!file.commit())
        return Failure{file.errorString()};
    return {};
}
