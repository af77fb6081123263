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
    // Bytes in code page 932, or in UTF-8, without a byte-order mark.
    static QString decode(QByteArrayView bytes, bool utf8);

    // Replaces the lines with those of bytes (without a byte-order mark), in the memory the
    // lines before them took: a large file is read piece after piece through one buffer.
    void read(QByteArrayView bytes, bool utf8);

    // Joins a line that does not end with a quote to the next one when that one does not begin
    // with a quote; a joined line is not looked at again, so only one break per record is mended.
    void reassemble();

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QStringView line(qsizetype index) const { return m_lines[size_t(index)]; }

private:
    void takeLines(qsizetype length);

    QString m_text;               // the decoded text; views point into it
    std::deque<QString> m_joined; // storage of reassembled lines; views point into it
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
    std::vector<QStringView> m_lines;
};

// The reader decodes a statement in pieces of about this many bytes, each into the same buffer:
// the decoded text of a whole file is never held.
constexpr qsizetype statementPieceSize = 1 << 17;

// Where a statement's bytes can be cut at or after from, so that the pieces decode and
// reassemble on their own: after a line feed that a line beginning with a quote follows (a
// record line never joins such a line). The end when there is no such place.
qsizetype nextPieceCut(QByteArrayView bytes, qsizetype from);
// At least as many as the lines the bytes hold.
qsizetype maxLineCount(QByteArrayView bytes);
