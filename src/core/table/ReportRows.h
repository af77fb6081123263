#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

// Memory for the texts of many rows, taken in large pieces that never move, so that rows can
// point into it and a list of 100,000 lines costs a handful of allocations, not one per line.
class TextPool {
public:
    // Room for size characters, valid as long as the pool; say how much was used with keep().
    QChar* take(qsizetype size);
    // Room for about size characters in one piece, when a list's size is known beforehand: a
    // large piece is backed by huge pages, and only what is written costs memory.
    void reserve(qsizetype size);
    void keep(const QChar* end) { m_used = end - m_chunks.back().data(); }
    void adopt(TextPool&& other);
    void clear();
    // A pool holding the same pieces, for reading their texts on another thread while this pool
    // goes on: the pieces live as long as either, and neither writes where the other does.
    TextPool share() const;

private:
    // Not a QString: writing into a shared one would copy it away from the rows pointing in.
    struct Chunk {
        std::shared_ptr<char16_t[]> text;
        qsizetype size = 0;
        QChar* data() const { return reinterpret_cast<QChar*>(text.get()); }
    };
    bool hasRoom(qsizetype size) const {
        return !m_chunks.empty() && m_chunks.back().size - m_used >= size;
    }
    void addChunk(qsizetype size);

    std::vector<Chunk> m_chunks;
    qsizetype m_used = 0;
};

// One row of a list: its texts (the first is the row's caption), kept one after another in
// the list's pool. A statement's row, twelve texts of fewer than 256 characters each, keeps their
// lengths in the row itself, so that a row costs 32 bytes: a file of short lines must not cost
// many times its size. Other rows keep where their texts end on the heap.
class ReportRow {
    static constexpr int inlineTexts = 12;

    const QChar* m_base = nullptr;
    union {
        quint8 m_inlineLengths[inlineTexts];
        // The number of texts, then where each ends.
        int* m_heapEnds;
    };

public:
    ReportRow() = default;
    // Rows are moved, not copied, except on purpose: a copy of a wide row allocates.
    ReportRow copy() const;
    ReportRow(ReportRow&& other) noexcept;
    ReportRow& operator=(ReportRow&& other) noexcept;
    ~ReportRow();

    int count() const { return m_wide ? m_heapEnds[0] : m_inlineCount; }
    QStringView text(int index) const;
    // The length of text index, below count(), without finding where it starts.
    int textLength(int index) const {
        if (!m_wide)
            return m_inlineLengths[index];
        return m_heapEnds[index + 1] - (index == 0 ? 0 : m_heapEnds[index]);
    }
    // Characters of all texts together.
    qsizetype length() const { return count() == 0 ? 0 : end(count() - 1); }
    QStringList texts() const;
    // Texts written at base: text i ends ends[i] characters after base.
    void point(const QChar* base, const int* ends, int count);

    // Where the row stood when it was added, which sorting leaves as it is.
    int line = 0;

private:
    quint8 m_inlineCount = 0;
    bool m_wide = false;

public:
    bool checked = false;
    bool selected = false;

private:
    int end(int index) const;
    void release();
};

// Rows made elsewhere, with the memory that holds their texts.
struct ReportRows {
    TextPool pool;
    std::vector<ReportRow> rows;

    // The rows as they are now, sharing these texts, for reading on another thread: the rows'
    // order and marks may change here meanwhile, their texts do not.
    ReportRows share() const;
};
