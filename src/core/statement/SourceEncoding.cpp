/*
 * Works out how a statement file's bytes must be decoded. readableBytes first looks for a UTF-16
 * byte-order mark and turns such text into UTF-8. Next it looks for a UTF-8 mark. It then refuses
 * text whose zero bytes look like UTF-16 without a mark. Any other text is UTF-8 only when it
 * validates and holds a non-ASCII byte; otherwise it is code page 932. The helpers keep no state.
 */
#include "core/statement/SourceEncoding.h"

#include "core/statement/ReaderTexts.h"

#include <QStringView>
#include <QtEndian>

#include <algorithm>

namespace {

// This is strict UTF-8: it refuses the lead bytes C0, C1 and F5 to FF, overlong forms, surrogates
// and code points above 10FFFF. hasNonAscii becomes true at the first byte of 0x80 or above, even
// when the check fails later.
bool isValidUtf8(QByteArrayView bytes, bool& hasNonAscii) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    hasNonAscii = false;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        hasNonAscii = true;
        int extra = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The lead byte must have all of its extra bytes after it. A lone C3 at the end has end -
        // p = 1 and extra = 1, so it fails.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // The minimum rules out overlong forms: E0 80 80 decodes to 0, which is below 0x800.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

enum class Utf16 { None, LittleEndian, BigEndian };

// Statements are mostly ASCII (commas, quotes, digits), which UTF-16 writes with a zero byte on
// one side; code page 932 and UTF-8 text hold no zero bytes at all.
Utf16 unmarkedUtf16(QByteArrayView bytes) {
    // Only the first 4096 bytes are looked at, which is at most 2048 byte pairs.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 4096) / 2;
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == 0;
        zeroSecond += bytes[2 * i + 1] == 0;
    }
    // Zeros must fill more than a quarter of the pairs on one side, and be more than four times as
    // many as on the other side. For "a,b" in little-endian order (61 00 2C 00 62 00), zeroSecond
    // is 3 and zeroFirst is 0, so the text is LittleEndian.
    if (zeroSecond * 4 > pairs && zeroSecond > 4 * zeroFirst)
        return Utf16::LittleEndian;
    if (zeroFirst * 4 > pairs && zeroFirst > 4 * zeroSecond)
        return Utf16::BigEndian;
    return Utf16::None;
}

// The text after the mark as UTF-8, which the reader cuts into pieces as it does any UTF-8.
QByteArray utf16ToUtf8(QByteArray bytes, Utf16 order) {
    // The two mark bytes are left out. The bytes are converted in place, which works because the
    // function owns its copy.
    const qsizetype units = (bytes.size() - 2) / 2;
    auto* text = reinterpret_cast<char16_t*>(bytes.data() + 2);
    if (order == Utf16::LittleEndian)
        qFromLittleEndian<char16_t>(text, units, text);
    else
        qFromBigEndian<char16_t>(text, units, text);
    QByteArray utf8 = QStringView(text, units).toUtf8();
    // A last byte without its partner stands for a character that is not there.
    if (bytes.size() % 2 != 0)
        utf8.append("\xEF\xBF\xBD");
    return utf8;
}

} // namespace

Result<ReadableBytes> readableBytes(QByteArray bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const Utf16 order = bytes[0] == '\xFF' ? Utf16::LittleEndian : Utf16::BigEndian;
        // skip is 0 because the conversion has already dropped the mark.
        return ReadableBytes{utf16ToUtf8(std::move(bytes), order), 0, true};
    }
    bool hasNonAscii = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // After a mark, validity alone decides, so pure ASCII still counts as UTF-8.
        const bool utf8 = isValidUtf8(QByteArrayView(bytes).sliced(3), hasNonAscii);
        return ReadableBytes{std::move(bytes), 3, utf8};
    }
    switch (unmarkedUtf16(bytes)) {
    case Utf16::LittleEndian:
        return Failure{ReaderTexts::unmarkedUtf16.arg(u"UTF-16LE")};
    case Utf16::BigEndian:
        return Failure{ReaderTexts::unmarkedUtf16.arg(u"UTF-16BE")};
    case Utf16::None:
        break;
    }
    // Without a mark, pure ASCII goes to code page 932. That table maps bytes below 0x80 to
    // themselves, so the result reads the same either way.
    const bool utf8 = isValidUtf8(bytes, hasNonAscii) && hasNonAscii;
    return ReadableBytes{std::move(bytes), 0, utf8};
}
