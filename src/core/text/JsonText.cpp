/*
 * Writes text as a quoted JSON string straight into a byte buffer. ASCII goes through as it is,
 * other units are encoded as UTF-8, and quotes, backslashes and control characters are escaped.
 * appendJsonString first sizes the buffer for the worst case, then cuts it back to what was
 * written.
 */
#include "core/text/JsonText.h"

#include "core/text/Utf8.h"

namespace {

char* escapedUnit(char16_t c, char* out) {
    *out++ = '\\';
    switch (c) {
    case u'"':
        *out++ = '"';
        break;
    case u'\\':
        *out++ = '\\';
        break;
    case u'\n':
        *out++ = 'n';
        break;
    case u'\r':
        *out++ = 'r';
        break;
    case u'\t':
        *out++ = 't';
        break;
    default:
        static constexpr char hex[] = "0123456789abcdef";
        *out++ = 'u';
        *out++ = '0';
        *out++ = '0';
        *out++ = hex[c >> 4];
        *out++ = hex[c & 0xF];
    }
    return out;
}

} // namespace

char* writeJsonString(QStringView text, char* out) {
    *out++ = '"';
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const char16_t c = *p;
        // Units from 0x80 up go to writeUtf8 along with the position and the end; p is not
        // advanced here, because that call moves past what it encodes.
        if (c >= 0x80) {
            out = writeUtf8(p, end, out);
            continue;
        }
        ++p;
        if (c >= 0x20 && c != u'"' && c != u'\\')
            *out++ = char(c);
        else
            out = escapedUnit(c, out);
    }
    *out++ = '"';
    return out;
}

void appendJsonString(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    // Room for the worst case of every unit plus the two quotes, then shrunk to the real end: "ab"
    // leaves four bytes.
    out.resize(start + text.size() * maxJsonBytesPerUnit + 2);
    out.resize(writeJsonString(text, out.data() + start) - out.constData());
}
