#include "core/text/ToHalfWidth.h"
#include "core/text/TrimmedText.h"

#include <array>

namespace {

constexpr char16_t voicedMark = u'\uFF9E';
constexpr char16_t semiVoicedMark = u'\uFF9F';

constexpr char16_t firstKana = u'\u30A1';
constexpr char16_t lastKana = u'\u30FC';

struct HalfForm {
    char16_t base = 0; // 0: the character has no half-width form
    char16_t mark = 0;
};

using KanaTable = std::array<HalfForm, lastKana - firstKana + 1>;

template <size_t N>
constexpr void fill(KanaTable& table, const char16_t (&full)[N], const char16_t (&half)[N],
                    char16_t mark) {
    for (size_t i = 0; i + 1 < N; ++i)
        table[full[i] - firstKana] = {half[i], mark};
}

// Each run of kana beside its half-width forms; the two must be of one length to compile.
constexpr KanaTable kanaTable = [] {
    KanaTable table{};
    fill(table, u"ァアィイゥウェエォオ", u"ｧｱｨｲｩｳｪｴｫｵ", 0);
    fill(table, u"カキクケコサシスセソ", u"ｶｷｸｹｺｻｼｽｾｿ", 0);
    fill(table, u"タチッツテトナニヌネノ", u"ﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉ", 0);
    fill(table, u"ハヒフヘホマミムメモ", u"ﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓ", 0);
    fill(table, u"ャヤュユョヨラリルレロ", u"ｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛ", 0);
    fill(table, u"ワヲンー・", u"ﾜｦﾝｰ･", 0);
    fill(table, u"ガギグゲゴザジズゼゾ", u"ｶｷｸｹｺｻｼｽｾｿ", voicedMark);
    fill(table, u"ダヂヅデドバビブベボ", u"ﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ", voicedMark);
    fill(table, u"ヴヷヺ", u"ｳﾜｦ", voicedMark);
    fill(table, u"パピプペポ", u"ﾊﾋﾌﾍﾎ", semiVoicedMark);
    return table;
}();

char16_t punctuation(char16_t c) {
    switch (c) {
    case u'\u3000':
        return u' ';
    case u'\u3001': // 、
        return u'\uFF64';
    case u'\u3002': // 。
        return u'\uFF61';
    case u'\u300C': // 「
        return u'\uFF62';
    case u'\u300D': // 」
        return u'\uFF63';
    case u'\u3099': // combining voiced mark
    case u'\u309B': // ゛
        return voicedMark;
    case u'\u309A': // combining semi-voiced mark
    case u'\u309C': // ゜
        return semiVoicedMark;
    default:
        return 0;
    }
}

} // namespace

void appendHalfWidthForms(QString& out, QStringView text) {
    // Room for every character doubling, written in place and cut to what was used.
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* at = begin;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= u'\uFF01' && c <= u'\uFF5E') {
            *at++ = char16_t(c - 0xFEE0);
        } else if (c >= firstKana && c <= lastKana && kanaTable[c - firstKana].base != 0) {
            const HalfForm form = kanaTable[c - firstKana];
            *at++ = form.base;
            if (form.mark != 0)
                *at++ = form.mark;
        } else if (const char16_t p = punctuation(c); p != 0) {
            *at++ = p;
        } else {
            *at++ = c;
        }
    }
    out.truncate(start + (at - begin));
}

QString ToHalfWidth(QStringView text) {
    // Trimmed after the conversion, so that an ideographic space at an end goes too.
    QString converted;
    appendHalfWidthForms(converted, text);
    const QStringView trimmed = trimmedText(converted);
    return trimmed.size() == converted.size() ? converted : trimmed.toString();
}
