/*
 * Computes a statement's library key as a SHA-256 digest through OpenSSL's EVP interface. The
 * summary row and each detail record enter as count-and-length-prefixed records. statementKey
 * hashes a statement as read. statementKeyOfSheet rebuilds the same input from a workspace sheet:
 * it copies the summary row's texts, sets the line count to the file's "0", and walks the details
 * in file order. ContentHash buffers small writes in a 64 KiB piece and hands the piece to the
 * digest when it fills.
 */
#include "library/StatementKey.h"

#include "core/sheets/Workspace.h"
#include "core/statement/RecordLayout.h"
#include "core/table/ReportRows.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

// Each record as its number of texts, their lengths and their UTF-16 code units, so that no two
// contents hash alike by where their texts end; gathered into large pieces, since hashing many
// small ones costs more than the hashing itself.
class ContentHash {
public:
    ContentHash() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr);
    }
    // For example, fields "ab" and "c" go in as 2, then 2 and 1, then the three code units a, b,
    // c. The fields "a" and "bc" share those units but differ in their lengths.
    void addRecord(int count, const auto& lengthOf, const QChar* texts, qsizetype length) {
        addNumber(quint32(count));
        for (int field = 0; field < count; ++field)
            addNumber(quint32(lengthOf(field)));
        // Each QChar is one UTF-16 code unit of two bytes, so length counts units and the byte
        // size doubles it.
        add(texts, size_t(length) * sizeof(QChar));
    }
    QByteArray result() {
        flush();
        // SHA-256 always yields 32 bytes, so the buffer is sized for it and the size written back
        // is not checked.
        QByteArray digest(32, Qt::Uninitialized);
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), &size);
        return digest;
    }

private:
    static constexpr size_t pieceSize = 1 << 16;
    void addNumber(quint32 number) {
        if (m_used + sizeof number > pieceSize)
            flush();
        std::memcpy(m_piece.get() + m_used, &number, sizeof number);
        m_used += sizeof number;
    }
    void add(const void* data, size_t size) {
        if (size == 0)
            return;
        // Buffered bytes are flushed first so they reach the digest before the new block, keeping
        // the input in order.
        if (m_used + size > pieceSize)
            flush();
        // A block of 65536 bytes or more skips the piece. For example, 70000 bytes go to the
        // digest directly, after the flush above.
        if (size >= pieceSize) {
            EVP_DigestUpdate(m_context.get(), data, size);
            return;
        }
        std::memcpy(m_piece.get() + m_used, data, size);
        m_used += size;
    }
    void flush() {
        EVP_DigestUpdate(m_context.get(), m_piece.get(), m_used);
        m_used = 0;
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> m_context;
    std::unique_ptr<char[]> m_piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    size_t m_used = 0;
};

void addRow(ContentHash& hash, const ReportRow& row) {
    hash.addRecord(
        row.count(), [&](int field) { return row.textLength(field); }, row.text(0).data(),
        row.length());
}

void addSummary(ContentHash& hash, const QStringList& summaryRow) {
    // The fields are joined with no separator; their boundaries still enter the hash through the
    // lengths addRecord writes.
    const QString summary = summaryRow.join(QString());
    hash.addRecord(
        int(summaryRow.size()), [&](int field) { return summaryRow[field].size(); },
        summary.constData(), summary.size());
}

} // namespace

QByteArray statementKey(const QStringList& summaryRow, const ReportRows& rows) {
    ContentHash hash;
    addSummary(hash, summaryRow);
    for (const ReportRow& row : rows.rows)
        addRow(hash, row);
    return hash.result();
}

QByteArray statementKeyOfSheet(const Workspace& workspace, int sheet) {
    const ReportList& summary = workspace.summary();
    const int summaryRow = workspace.summaryRowOfStatement(sheet);
    QStringList texts;
    for (int column = 0; column < summary.row(summaryRow).count(); ++column)
        texts.append(summary.text(summaryRow, column).toString());
    // The list counts the lines where the statement as read has "0".
    texts[SummaryColumns::lineCount] = QStringLiteral("0");
    const ReportList& details = *workspace.sheet(sheet).details;
    ContentHash hash;
    addSummary(hash, texts);
    // Details are hashed in file order whatever the sheet's current sort, so the result matches
    // statementKey on the statement as read.
    for (const int row : details.rowsInFileOrder())
        addRow(hash, details.row(row));
    return hash.result();
}

QString statementCard(const ReportRows& rows) {
    // A statement with no detail lines has an empty card.
    return rows.rows.empty() ? QString() : rows.rows.front().text(0).toString();
}
