#pragma once

#include "core/text/Utf8.h"

#include <QByteArray>
#include <QChar>
#include <QLatin1StringView>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

// How much of a text its reader takes: characters, and bytes as written.
struct TextLimit {
    qsizetype characters = std::numeric_limits<qsizetype>::max();
    qsizetype bytes = std::numeric_limits<qsizetype>::max();
};

// A file of an export being written, in UTF-8, piece by piece: a hundred thousand transactions
// are usual, so no piece goes through a QString of its own.
class ExportText {
public:
    using Flush = std::function<bool(QByteArrayView)>;
    // Kept whole, for take(), in room's memory when it has enough.
    explicit ExportText(qsizetype expected, QByteArray room = {}) : m_bytes(std::move(room)) {
        m_bytes.resize(std::max(expected, m_bytes.capacity()));
    }
    // Handed to flush in pieces of about piece bytes, in one buffer used again: no memory of the
    // size of the file is touched. finish() hands over the rest.
    ExportText(qsizetype piece, Flush flush) : m_flush(std::move(flush)) { m_bytes.resize(piece); }

    ExportText& operator<<(QLatin1StringView ascii) {
        std::memcpy(room(ascii.size()), ascii.data(), size_t(ascii.size()));
        m_size += ascii.size();
        return *this;
    }
    ExportText& operator<<(char c) {
        *room(1) = c;
        ++m_size;
        return *this;
    }
    ExportText& operator<<(qint64 number) {
        char digits[24];
        char* end = digits + sizeof digits;
        char* at = end;
        quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
        do {
            *--at = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (number < 0)
            *--at = '-';
        return *this << QLatin1StringView(at, end - at);
    }
    // "2025-01-10", or "20250110" without a separator, of yyyymmdd.
    void date(int date, char separator) {
        *this << qint64(date / 10000);
        for (const int part : {date / 100 % 100, date % 100}) {
            if (separator)
                *this << separator;
            *this << char('0' + part / 10) << char('0' + part % 10);
        }
    }
    // The text, each unit that replace gives a text for (a null one for most) written as that;
    // the number of bytes written.
    template <typename Replace> qsizetype text(QStringView text, const Replace& replace) {
        // At most 4 bytes a unit, or a replacement of at most 8.
        char* out = room(text.size() * 8);
        const char* const begin = out;
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        while (p < end) {
            if (const char* instead = replace(*p)) {
                while (*instead)
                    *out++ = *instead++;
                ++p;
            } else if (*p < 0x80) {
                *out++ = char(*p++);
            } else {
                out = writeUtf8(p, end, out);
            }
        }
        m_size += out - begin;
        return out - begin;
    }
    // The text as above, cut when it is longer than the limit: on a character boundary, to at
    // most its characters and bytes as written, the last of them "…".
    template <typename Replace>
    void text(QStringView text, const Replace& replace, const TextLimit& limit) {
        const qsizetype written = this->text(text, replace);
        if (written <= limit.bytes && text.size() <= limit.characters)
            return;
        const qsizetype kept = keptUnits(text, replace, limit);
        if (kept == text.size())
            return;
        // What text() wrote is in one piece at the end.
        m_size -= written;
        this->text(text.first(kept), replace);
        *this << ellipsis;
    }
    // What comes next, up to size bytes, stays in one piece, so that it can be taken back: where
    // it begins.
    qsizetype hold(qsizetype size) {
        room(size);
        return m_size;
    }
    // The bytes written since hold() returned start.
    qsizetype writtenSince(qsizetype start) const { return m_size - start; }
    void takeBack(qsizetype start) { m_size = start; }
    // The text's bytes as text() writes them, for a text that every transaction holds.
    template <typename Replace> static QByteArray bytes(QStringView text, const Replace& replace) {
        ExportText out(text.size() * 8);
        out.text(text, replace);
        return out.take();
    }
    QByteArray take() {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }
    // False when a piece could not be handed over.
    bool finish() {
        flush();
        return m_flushed;
    }

private:
    static constexpr QLatin1StringView ellipsis{"\xE2\x80\xA6"};

    // How many of the text's units fit in the limit: all when the whole text does, else as many
    // as leave room for the ellipsis, ending on a character's end.
    template <typename Replace>
    static qsizetype keptUnits(QStringView text, const Replace& replace, const TextLimit& limit) {
        qsizetype characters = 0;
        qsizetype bytes = 0;
        qsizetype withEllipsis = 0; // units that still leave room for it
        for (qsizetype at = 0; at < text.size();) {
            const char16_t c = text[at].unicode();
            const bool pair = QChar::isHighSurrogate(c) && at + 1 < text.size() &&
                              QChar::isLowSurrogate(text[at + 1].unicode());
            const char* instead = replace(c);
            bytes += instead     ? qsizetype(std::strlen(instead))
                     : c < 0x80  ? 1
                     : c < 0x800 ? 2
                     : pair      ? 4
                                 : 3;
            ++characters;
            at += pair ? 2 : 1;
            if (characters > limit.characters || bytes > limit.bytes)
                return withEllipsis;
            if (characters < limit.characters && bytes + ellipsis.size() <= limit.bytes)
                withEllipsis = at;
        }
        return text.size();
    }

    // Where the next size bytes go.
    char* room(qsizetype size) {
        if (m_size + size > m_bytes.size()) {
            if (m_flush)
                flush();
            if (m_size + size > m_bytes.size())
                m_bytes.resize(std::max(2 * m_bytes.size(), m_size + size));
        }
        return m_bytes.data() + m_size;
    }
    void flush() {
        m_flushed = m_flush(QByteArrayView(m_bytes.constData(), m_size)) && m_flushed;
        m_size = 0;
    }

    QByteArray m_bytes; // written up to m_size, the rest room
    qsizetype m_size = 0;
    Flush m_flush;
    bool m_flushed = true;
};
