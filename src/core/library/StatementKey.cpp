/*
 * Computes a statement's library key as a SHA-256 over its summary fields and every row's fields,
 * and turns keys into hex text and back.
 */
#include "core/library/StatementKey.h"

#include "core/table/ReportRows.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Each text as its length and its UTF-16 code units, so that no two contents hash alike by
// where their fields end.
class ContentHash {
public:
    // The unique_ptr's deleter frees the context with EVP_MD_CTX_free.
    ContentHash() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr);
    }
    void add(QStringView text) {
        // The length goes in as a native-endian 32-bit count, so two machines give the same key
        // only if they share a byte order.
        const quint32 length = quint32(text.size());
        EVP_DigestUpdate(m_context.get(), &length, sizeof length);
        // The text goes in as the bytes of its UTF-16 code units, in native order.
        EVP_DigestUpdate(m_context.get(), text.utf16(), size_t(text.size()) * sizeof(char16_t));
    }
    QByteArray result() {
        QByteArray digest(32, Qt::Uninitialized);
        unsigned int size = 0;
        // SHA-256 always gives 32 bytes, the size digest was given.
        EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), &size);
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> m_context;
};

} // namespace

QByteArray statementKey(const QStringList& summaryRow, const ReportRows& rows) {
    ContentHash hash;
    // Each field count goes in as text ahead of its fields, so moving a field from one row to the
    // next changes the key.
    hash.add(QString::number(summaryRow.size()));
    for (const QString& field : summaryRow)
        hash.add(field);
    for (const ReportRow& row : rows.rows) {
        hash.add(QString::number(row.count()));
        for (int field = 0; field < row.count(); ++field)
            hash.add(row.text(field));
    }
    return hash.result();
}

QString keyText(const QByteArray& key) {
    return QString::fromLatin1(key.toHex());
}

QByteArray keyFromText(QStringView text) {
    // A key is exactly 64 hex digits, its 32 bytes; any other length gives an empty array.
    if (text.size() != 64)
        return {};
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return {};
    }
    // Checked first because fromHex skips characters that are not hex digits instead of failing.
    return QByteArray::fromHex(text.toLatin1());
}
