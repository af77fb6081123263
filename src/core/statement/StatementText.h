#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

// The text of a statement file as the reader sees it: decoded, normalised and cut into lines,
// with records that a quoted line break split in two joined again.
class StatementLines {
public:
    // Code page 932, except UTF-8 text that spreadsheet programs write when they re-save a file
    // (a byte-order mark, or valid UTF-8 holding non-ASCII bytes).
    static QString decode(QByteArrayView bytes);

    static StatementLines fromBytes(QByteArrayView bytes);
    static StatementLines fromText(QString text);

    // Joins a line that does not end with a quote to the next one when that one does not begin
    // with a quote; a joined line is not looked at again, so only one break per record is mended.
    void reassemble();

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QStringView line(qsizetype index) const { return m_lines[size_t(index)]; }

private:
    void takeText(QString text, qsizetype length,
                  const std::vector<std::pair<qsizetype, qsizetype>>& spans);

    std::vector<QString> m_texts; // the decoded text, in one or a few parts; views point into it
    std::deque<QString> m_joined; // storage of reassembled lines; views point into it
    std::vector<QStringView> m_lines;
};
