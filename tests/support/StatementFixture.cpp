/*
 * Builds card statement text for tests and writes it to disk in code page 932. quoted,
 * summaryBlock, headingLine and recordLine make the lines, and statement stacks them into a whole
 * file. writeStatement joins the lines with CR LF, encodes them and writes the file.
 * resavedStatement gives the same content unquoted, and linesOfText reads UTF-8 text into
 * StatementLines.
 */
#include "support/StatementFixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace StatementFixture {

// Wraps each field in double quotes and doubles any quote inside, then joins with commas: {a"b, c}
// gives "a""b","c".
QString quoted(const QStringList& fields) {
    QStringList parts;
    for (QString field : fields)
        parts.append(u'"' + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"');
    return parts.join(u',');
}

// Four quoted label and value rows, then the line that starts the details; the pay date keeps a
// leading space inside its quotes.
QStringList summaryBlock(const QString& payDate) {
    return {
        QStringLiteral(",,\"今回のお支払日\",\" %1\"").arg(payDate),
        QStringLiteral(",,\"今回のお支払金額合計(￥)\",\"12,345\""),
        QStringLiteral(",,\"うち国内ご利用金額合計(￥)\",\"12,000\""),
        QStringLiteral(",,\"うち海外ご利用金額合計(￥)\",\"345\""),
        QStringLiteral("\"【ご利用明細】\""),
    };
}

QStringList headingCaptions() {
    return {"ご利用者",         "カテゴリ",   "ご利用日", "ご利用先など",
            "ご利用金額(￥)",   "支払区分",   "今回回数", "訂正サイン",
            "お支払い金額(￥)", "国内／海外", "摘要",     "備考"};
}

QString headingLine() {
    return quoted(headingCaptions());
}

// The date gets a leading space, and the amount fills both the amount used and the amount paid.
QString recordLine(const QString& date, const QString& amount, const QString& merchant) {
    return quoted({"本人", "ショッピング", " " + date, merchant, amount, "1回", "", "", amount,
                   "国内", "", ""});
}

QStringList statement(const QString& payDate, const QStringList& records) {
    return summaryBlock(payDate) + QStringList{headingLine()} + records;
}

// The same kind of statement without quotes, leading spaces or thousands separators, and with one
// fixed record.
QStringList resavedStatement(const QString& payDate) {
    return {
        QStringLiteral(",,今回のお支払日,%1").arg(payDate),
        QStringLiteral(",,今回のお支払金額合計(￥),12345"),
        QStringLiteral(",,うち国内ご利用金額合計(￥),12000"),
        QStringLiteral(",,うち海外ご利用金額合計(￥),345"),
        QStringLiteral("【ご利用明細】"),
        headingCaptions().join(u','),
        QStringLiteral("本人,ショッピング,2024/12/1,セブン－イレブン,1234,1回,,,1234,国内,,"),
    };
}

// Stops the test program outright when the encoder is unavailable, since no fixture could be
// written.
QByteArray cp932(const QString& text) {
    QStringEncoder encoder("windows-31j");
    if (!encoder.isValid())
        qFatal("no code page 932 encoder");
    return encoder.encode(text);
}

QString joinLines(const QStringList& lines) {
    // Every line, the last included, ends with CR LF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString write(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // A failed open or a short write ends the run, so no test reads a partial fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QString writeStatement(const QString& folder, const QString& name, const QStringList& lines) {
    return write(folder, name, cp932(joinLines(lines)));
}

StatementLines linesOfText(const QString& text) {
    StatementLines lines;
    // Reads the UTF-8 encoding of the text, passing true as the second argument.
    lines.read(text.toUtf8(), true);
    return lines;
}

} // namespace StatementFixture
