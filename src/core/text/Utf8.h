#pragma once

// Writes the code point at p (one UTF-16 unit, or a surrogate pair) as UTF-8 at out, a lone
// surrogate as the replacement character; advances p and returns the end of what was written.
inline char* writeUtf8(const char16_t*& p, const char16_t* end, char* out) {
    const char16_t c = *p++;
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0xD800 || c > 0xDFFF) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
        const char32_t code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (*p++ - 0xDC00);
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        // A lone surrogate has no UTF-8 form: the replacement character stands for it.
        *out++ = char(0xEF);
        *out++ = char(0xBF);
        *out++ = char(0xBD);
    }
    return out;
}
