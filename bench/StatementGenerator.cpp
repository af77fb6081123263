/*
 * Generates card statement text that is the same for the same seed. A splitmix64 Random drives
 * record(), which fills the twelve fields of one line and adds its payment and its amount to
 * running Totals. statementText buffers all lines first, because the summary block above them
 * needs the finished totals. It then writes the summary, the heading and the buffered lines.
 * statementBytes encodes the text to windows-31j and aborts unless decoding gives the text back
 * unchanged.
 */
#include "StatementGenerator.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace {

// splitmix64: the same sequence on every platform and standard library, unlike <random>'s
// distributions.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next() {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [low, high].
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); }
    // True for 0 to chance-1 of 0 to 99, so percent(5) holds for 5 of the 100 values.
    bool percent(int chance) { return between(0, 99) < chance; }
    // N comes from the array type, so the index always stays inside the array.
    template <typename T, size_t N> const T& pick(const std::array<T, N>& items) {
        return items[size_t(next() % N)];
    }

private:
    quint64 m_state;
};

// Full-width and half-width kana, ideographic spaces, quotes and plain ASCII, as merchants
// appear on real statements.
const std::array<const char16_t*, 25> domesticMerchants = {
    u"セブン－イレブン",
    u"ローソン",
    u"ファミリーマート",
    u"ＡＭＡＺＯＮ．ＣＯ．ＪＰ",
    u"ＪＲ東日本　モバイルＳｕｉｃａ",
    u"スターバックスコーヒー",
    u"イオンリテール株式会社",
    u"ヨドバシカメラ　マルチメディアＡｋｉｂａ",
    u"東京電力エナジーパートナー　電気料金等",
    u"ＮＴＴドコモ　携帯電話料金",
    u"楽天市場",
    u"ユニクロ",
    u"マクドナルド",
    u"ＥＴＣ　首都高速道路",
    u"日本航空　ＪＡＬ国内線",
    u"ビックカメラ",
    u"ニトリネット",
    u"ｾﾌﾞﾝｲﾚﾌﾞﾝ",
    u"ﾀｲﾑｽﾞ ﾁｭｳｼｬｼﾞｮｳ",
    u"東京ガス　ガス料金",
    u"AMAZON.CO.JP",
    u"APPLE COM BILL",
    u"NETFLIX.COM",
    u"GOOGLE *YouTubePremium",
    u"DMM.COM",
};

// Names holding quotes are rare, but each one takes the splitter's slow path.
const std::array<const char16_t*, 3> quotedMerchants = {
    u"BAR \"NIGHTHAWK\" SHIBUYA",
    u"HOTEL \"SAKURA\" TAIPEI",
    u"ＣＡＦＥ　\"ＭＯＯＮ\"",
};

const std::array<const char16_t*, 8> branches = {
    u"渋谷店",         u"新宿西口店",         u"梅田茶屋町店",         u"札幌駅前通り店",
    u"那覇国際通り店", u"有楽町　イトシア店", u"名古屋駅　太閤通口店", u"福岡天神　西通り店",
};

const std::array<const char16_t*, 7> overseasMerchants = {
    u"STARBUCKS STORE 12345 HONOLULU",
    u"DFS GALLERIA GUAM",
    u"ABC STORES #25 HONOLULU",
    u"BOOKING.COM AMSTERDAM",
    u"AIRBNB * HMABC1234 SAN FRANCISCO",
    u"UNITED AIRLINES 0162345678901",
    u"LOTTE DUTY FREE SEOUL",
};

// The user column names the card and its holder; most lines are the main card's.
const std::array<const char16_t*, 4> cardUsers = {
    u"****-****-****-1234　ＪＣＢカードＷ　山田　太郎　様",
    u"****-****-****-1234　ＪＣＢカードＷ　山田　太郎　様",
    u"****-****-****-5678　ＪＣＢカードＷ　家族　山田　花子　様",
    u"****-****-****-9012　ＪＣＢゴールド　山田　太郎　様",
};

const std::array<const char16_t*, 4> currencies = {u"USD", u"EUR", u"KRW", u"TWD"};

const std::array<const char16_t*, 6> notes = {
    u"ＡｐｐｌｅＰａｙ", u"ＱＵＩＣＰａｙ", u"ポイント対象外",
    u"ＪＣＢタッチ決済", u"家族カード",     u"ＧｏｏｇｌｅＰａｙ",
};

// Inserts a comma wherever the digits still to come are a multiple of three: -1234567 gives the
// digits 1234567, commas before index 1 (six left) and index 4 (three left), so "-1,234,567".
QString grouped(qint64 value) {
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out;
    if (value < 0)
        out.append(u'-');
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

// Every field is quoted and inner quotes are doubled, so HOTEL "SAKURA" TAIPEI becomes "HOTEL
// ""SAKURA"" TAIPEI", and an empty field becomes "".
void appendQuoted(QString& out, QStringView field) {
    out.append(u'"');
    for (QChar c : field) {
        if (c == u'"')
            out.append(u'"');
        out.append(c);
    }
    out.append(u'"');
}

// Text lets both QString detail lines and the QStringView heading share one writer; each record
// ends in CR LF.
template <typename Text> void appendRecord(QString& out, const std::array<Text, 12>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append(u',');
        appendQuoted(out, fields[i]);
    }
    out.append(u"\r\n");
}

// payment sums the amounts to pay; domestic and overseas sum the amounts used, split by the
// overseas flag, and refunds subtract from them.
struct Totals {
    qint64 payment = 0;
    qint64 domestic = 0;
    qint64 overseas = 0;
};

std::array<QString, 12> record(Random& random, Totals& totals) {
    std::array<QString, 12> f;
    f[0] = QString::fromUtf16(random.pick(cardUsers));
    f[1] = QStringLiteral("ショッピング");
    // One line in twenty is dated in November instead of December.
    const bool lateEntry = random.percent(5);
    f[2] = lateEntry ? QStringLiteral(" 2024/11/%1").arg(random.between(1, 30), 2, 10, QChar(u'0'))
                     : QStringLiteral(" 2024/12/%1").arg(random.between(1, 31), 2, 10, QChar(u'0'));

    int amount = 0;
    // Half the amounts fall in 100 to 2,000, four tenths in 2,000 to 20,000, and one tenth in
    // 20,000 to 300,000.
    const int size = random.between(0, 99);
    if (size < 50)
        amount = random.between(100, 2000);
    else if (size < 90)
        amount = random.between(2000, 20000);
    else
        amount = random.between(20000, 300000);

    // Of 1,000 draws, 0 to 14 are cash advances, 15 and 16 are fees, and 17 and above are
    // shopping; only shopping can be overseas.
    const int kind = random.between(0, 999);
    const bool shopping = kind >= 17;
    const bool overseas = shopping && random.percent(5);
    if (kind < 15) {
        f[1] = QStringLiteral("キャッシング");
        f[3] = QStringLiteral("ＡＴＭ　セブン銀行");
        // A 30,000 advance gives 30000 / 365 = 82, so the note reads "利息 82".
        amount = random.between(1, 5) * 10000;
        f[10] = QStringLiteral("利息 %1").arg(grouped(amount / 365));
    } else if (kind < 17) {
        // Fee lines come with no date or with year and month only.
        f[1] = QStringLiteral("その他");
        // Kind 15 is the annual fee with year and month only; kind 16 is a revolving fee with an
        // empty date.
        f[2] = kind == 15 ? QStringLiteral(" 2024/12") : QString();
        f[3] = kind == 15 ? QStringLiteral("ＪＣＢ年会費") : QStringLiteral("リボ払い手数料");
        amount = kind == 15 ? 1375 : random.between(100, 3000);
    } else if (random.between(0, 999) < 3) {
        f[3] = QString::fromUtf16(random.pick(quotedMerchants));
    } else if (overseas) {
        f[3] = QString::fromUtf16(random.pick(overseasMerchants));
        // A rate of 150000 stands for 150.000; an amount of 15,000 gives 15000 * 100000 / 150000 =
        // 10000 cents, shown as "100.00" at "150.000".
        const qint64 rate = random.between(140000, 165000); // yen per unit, in thousandths
        const qint64 cents = qint64(amount) * 100000 / rate;
        f[10] = QStringLiteral("現地通貨額 %1.%2 %3 換算レート %4.%5")
                    .arg(cents / 100)
                    .arg(cents % 100, 2, 10, QChar(u'0'))
                    .arg(QStringView(random.pick(currencies)))
                    .arg(rate / 1000)
                    .arg(rate % 1000, 3, 10, QChar(u'0'));
    } else {
        QString merchant = QString::fromUtf16(random.pick(domesticMerchants));
        // Only names starting with a non-ASCII character take a branch, and then three times in
        // ten.
        if (merchant[0].unicode() > 0x7f && random.percent(30))
            merchant += u'\u3000' + QString::fromUtf16(random.pick(branches));
        f[3] = merchant;
    }

    // Only shopping lines are refunded, two in a hundred, and a refund carries a negative amount.
    const bool refund = shopping && random.percent(2);
    if (refund)
        amount = -amount;
    qint64 payment = amount;
    const int plan = random.between(0, 99);
    // Nobody splits a small purchase into instalments.
    if (refund || plan < 82 || !shopping || (plan >= 91 && amount < 10000)) {
        f[5] = QStringLiteral("1回");
    } else if (plan < 88) {
        f[5] = QStringLiteral("リボ");
        // Refunds never reach this branch, so the amount is positive and at most 10,000 is due
        // now.
        payment = std::min(amount, 10000);
    } else if (plan < 91) {
        f[5] = QStringLiteral("ボーナス1回");
    } else {
        static constexpr std::array<int, 6> counts = {2, 3, 6, 10, 12, 24};
        const int count = random.pick(counts);
        const int current = random.between(1, count);
        f[5] = QStringLiteral("%1回").arg(count);
        f[6] = QStringLiteral("%1/%2").arg(current).arg(count);
        // The first instalment takes the remainder: 25,000 in 6 gives 4,166 + 4 = 4,170 at current
        // 1, and 4,166 otherwise.
        payment = amount / count + (current == 1 ? amount % count : 0);
    }
    // Half of the refunds carry the correction sign.
    if (refund && random.percent(50))
        f[7] = QStringLiteral("＊");
    f[4] = grouped(amount);
    f[8] = grouped(payment);
    f[9] = overseas ? QStringLiteral("海外") : QStringLiteral("国内");
    if (random.percent(15))
        f[11] = QString::fromUtf16(random.pick(notes));

    totals.payment += payment;
    (overseas ? totals.overseas : totals.domestic) += amount;
    return f;
}

} // namespace

namespace StatementGenerator {

QString statementText(int recordCount, quint64 seed) {
    Random random(seed);
    Totals totals;
    QString records;
    // Reserves about 90 characters per line up front to cut reallocations while appending.
    records.reserve(qsizetype(recordCount) * 90);
    for (int i = 0; i < recordCount; ++i)
        appendRecord(records, record(random, totals));

    QString out;
    out.reserve(records.size() + 400);
    // bench_analysis replaces " 2025/01/10" in this text to date each month, so the leading space
    // and the form must stay as they are.
    out.append(u",,\"今回のお支払日\",\" 2025/01/10\"\r\n");
    const auto summaryLine = [&out](QStringView label, qint64 amount) {
        out.append(u",,");
        appendQuoted(out, label);
        out.append(u',');
        appendQuoted(out, grouped(amount));
        out.append(u"\r\n");
    };
    // Each summary line leaves its first two fields empty and puts the label and the grouped
    // amount in the third and fourth.
    summaryLine(u"今回のお支払金額合計(￥)", totals.payment);
    summaryLine(u"うち国内ご利用金額合計(￥)", totals.domestic);
    summaryLine(u"うち海外ご利用金額合計(￥)", totals.overseas);
    out.append(u"\"【ご利用明細】\"\r\n");
    // The heading names the same twelve columns, in the same order, that record fills.
    appendRecord(out, std::array<QStringView, 12>{u"ご利用者", u"カテゴリ", u"ご利用日",
                                                  u"ご利用先など", u"ご利用金額(￥)", u"支払区分",
                                                  u"今回回数", u"訂正サイン", u"お支払い金額(￥)",
                                                  u"国内／海外", u"摘要", u"備考"});
    out.append(records);
    return out;
}

QByteArray statementBytes(int recordCount, quint64 seed) {
    const QString text = statementText(recordCount, seed);
    QStringEncoder encoder("windows-31j");
    const QByteArray bytes = encoder.encode(text);
    // Qt's ICU path may substitute silently, so prove the round trip instead.
    QStringDecoder decoder("windows-31j");
    const QString back = decoder.decode(bytes);
    // Aborts on an error from either codec, or when the decoded text differs from the original.
    if (encoder.hasError() || decoder.hasError() || back != text)
        qFatal("statement text does not survive windows-31j");
    return bytes;
}

} // namespace StatementGenerator
