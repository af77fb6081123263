#include "core/text/ToHalfWidth.h"

#include <QTest>

// Full-width letters printed half-width: the pairs of our own table.
class TestHalfWidth : public QObject {
    Q_OBJECT

private slots:
    void halfWidth_data();
    void halfWidth();
    void halfWidthAgreesWithUnicode();
};

void TestHalfWidth::halfWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ASCII stays") << u"Abc 1,234 ~"_qs << u"Abc 1,234 ~"_qs;
    QTest::newRow("full-width ASCII") << u"！ＡＺａｚ０９～"_qs << u"!AZaz09~"_qs;
    QTest::newRow("ideographic space, trimmed") << u"　Ａ　Ｂ　"_qs << u"A B"_qs;
    QTest::newRow("controls trimmed") << u"\t\r\nＡ\x01"_qs << u"A"_qs;
    QTest::newRow("voiced kana") << u"ガギグゲゴヴ"_qs << u"ｶﾞｷﾞｸﾞｹﾞｺﾞｳﾞ"_qs;
    QTest::newRow("semi-voiced kana") << u"パピプペポ"_qs << u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_qs;
    QTest::newRow("small kana") << u"ァッャュョ"_qs << u"ｧｯｬｭｮ"_qs;
    QTest::newRow("wo, n, long mark") << u"ヲンー"_qs << u"ｦﾝｰ"_qs;
    QTest::newRow("punctuation") << u"「。」、・゛゜"_qs << u"｢｡｣､･ﾞﾟ"_qs;
    QTest::newRow("kana without a half-width form") << u"ヮヰヱヵヶ"_qs << u"ヮヰヱヵヶ"_qs;
    QTest::newRow("hiragana and kanji stay") << u"がぱ漢字"_qs << u"がぱ漢字"_qs;
    QTest::newRow("half-width stays") << u"ｶﾞｯﾂ"_qs << u"ｶﾞｯﾂ"_qs;
    QTest::newRow("yen sign stays") << u"￥１"_qs << u"￥1"_qs;
    QTest::newRow("mixed") << u"ＪＲ東日本　モバイルＳｕｉｃａ"_qs << u"JR東日本 ﾓﾊﾞｲﾙSuica"_qs;
}

void TestHalfWidth::halfWidth() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToHalfWidth(text), expected);
}

// Unicode's compatibility forms are an independent record of the pairs: every half-width kana
// and punctuation mark, and every full-width ASCII character, must come back from its wide
// form.
void TestHalfWidth::halfWidthAgreesWithUnicode() {
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        const QString half(QChar{c});
        const QString wide = half.normalized(QString::NormalizationForm_KC);
        QCOMPARE(ToHalfWidth(wide), half);
    }
    for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
        const QString wide(QChar{c});
        QCOMPARE(ToHalfWidth(wide), wide.normalized(QString::NormalizationForm_KC));
    }
    // And a converted kana composes back into the one it came from.
    for (char16_t c = 0x30A1; c <= 0x30FC; ++c) {
        const QString wide(QChar{c});
        const QString half = ToHalfWidth(wide);
        if (half != wide)
            QCOMPARE(half.normalized(QString::NormalizationForm_KC), wide);
    }
}

QTEST_GUILESS_MAIN(TestHalfWidth)
#include "tst_halfwidth.moc"
