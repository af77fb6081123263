#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The text of a statement file as the reader sees it: decoded, normalised and cut into lines,
// with records that a quoted line break split in two joined again.
class StatementLines {
public:
    // Bytes in code page 932, or in UTF-8, without a byte-order mark.
    static QString decode(QByteArrayView bytes, bool utf8);

    // Replaces the lines with the line held back from the piece before, if any, and those of
    // bytes (without a byte-order mark), in the memory the lines before them took: a large file
    // is read piece after piece through one buffer.
    void read(QByteArrayView bytes, bool utf8);

    // Joins a line that does not end with a quote to the next one when that one does not begin
    // with a quote; a joined line is not looked at again, so only one break per record is mended.
    // With more to come, a last line that the next piece's first could join is held back for the
    // next read.
    void reassemble(bool more = false);
    // Hands the held-back line to the reader of the next piece.
    void passHeldBackTo(StatementLines& next) { next.m_heldBack = std::move(m_heldBack); }

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QStringView line(qsizetype index) const { return m_lines[size_t(index)]; }

private:
    void takeLines(qsizetype length);

    QString m_text;       // the decoded text; views point into it
    QString m_joinedText; // the reassembled lines one after another; views point into it
    std::optional<QString> m_heldBack; // for the next read
    std::optional<QString> m_carried;  // held back from the piece before; a view points into it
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
// The end of the line break at or after from, or the end: a piece that ends there reads on
// into the next through its held-back line.
qsizetype nextLineEnd(QByteArrayView bytes, qsizetype from);
// At least as many as the records the bytes hold: each takes a line and eleven commas of its
// own, so that lines without records take no room.
qsizetype maxRecordCount(QByteArrayView bytes);
