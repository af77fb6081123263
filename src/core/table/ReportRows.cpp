/*
 * Keeps the texts of rows in a pool of pieces that never move, so each row holds only a base
 * pointer and where its texts end. A writer calls take for room, writes into it, and then calls
 * keep to claim what it wrote. share hands another thread the same pieces, marked full, so that
 * the two pools never write to the same place. A row keeps its text lengths in bytes inside itself
 * when it fits, and otherwise keeps an owned heap array of the count followed by the ends. Rows
 * are move-only; copy() makes a copy on purpose.
 */
#include "core/table/ReportRows.h"

#include "core/runtime/HugePages.h"

#include <algorithm>
#include <utility>

static_assert(sizeof(ReportRow) <= 32, "a statement's row stays small");

QChar* TextPool::take(qsizetype size) {
    if (!hasRoom(size)) {
        // Pieces grow with the list, so a short list stays small.
        const qsizetype last = m_chunks.empty() ? 0 : m_chunks.back().size;
        // The new piece doubles the last one's size, kept between 1024 and 1 << 20 characters: the
        // first piece is 1024, a 4096 piece is followed by 8192, and a larger request gets a piece
        // of its own size.
        addChunk(std::max(size, std::clamp<qsizetype>(last * 2, 1024, 1 << 20)));
    }
    // The room begins at m_used and is not claimed until keep() moves m_used past what was
    // written.
    return m_chunks.back().data() + m_used;
}

void TextPool::reserve(qsizetype size) {
    // Adds exactly one piece of the given size, with no growth rule, and only when the current
    // piece lacks room.
    if (!hasRoom(size))
        addChunk(size);
}

void TextPool::addChunk(qsizetype size) {
    // The characters start uninitialised, and a new piece starts empty.
    m_chunks.push_back({std::make_shared_for_overwrite<char16_t[]>(size_t(size)), size});
    adviseHugePages(m_chunks.back().data(), size * qsizetype(sizeof(QChar)));
    m_used = 0;
}

void TextPool::adopt(TextPool&& other) {
    if (other.m_chunks.empty())
        return;
    // Our last piece, with room left, stays the one written next.
    const bool hadNone = m_chunks.empty();
    const auto at = hadNone ? m_chunks.end() : m_chunks.end() - 1;
    m_chunks.insert(at, std::make_move_iterator(other.m_chunks.begin()),
                    std::make_move_iterator(other.m_chunks.end()));
    // With no piece of our own, the other's last piece becomes ours to write into, at its fill
    // level.
    if (hadNone)
        m_used = other.m_used;
    // Leaves the other pool empty, ready to be written from scratch.
    other.m_chunks.clear();
    other.m_used = 0;
}

void TextPool::clear() {
    // Rows of this pool must not be read after this unless a share still holds the pieces.
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_used = 0;
}

TextPool TextPool::share() const {
    TextPool shared;
    shared.m_chunks = m_chunks;
    // Full: a text added to the share goes into a piece of its own.
    shared.m_used = m_chunks.empty() ? 0 : m_chunks.back().size;
    return shared;
}

ReportRows ReportRows::share() const {
    ReportRows shared{pool.share(), {}};
    shared.rows.reserve(rows.size());
    // Each copy points at the same texts, which the shared pool keeps alive.
    for (const ReportRow& row : rows)
        shared.rows.push_back(row.copy());
    return shared;
}

ReportRow ReportRow::copy() const {
    ReportRow copied;
    // A wide row gets its own heap array through point, so no two rows free the same array.
    if (m_wide) {
        copied.point(m_base, m_heapEnds + 1, m_heapEnds[0]);
    } else {
        copied.m_base = m_base;
        copied.m_inlineCount = m_inlineCount;
        std::copy_n(m_inlineLengths, m_inlineCount, copied.m_inlineLengths);
    }
    copied.line = line;
    copied.checked = checked;
    copied.selected = selected;
    return copied;
}

ReportRow::ReportRow(ReportRow&& other) noexcept {
    *this = std::move(other);
}

ReportRow& ReportRow::operator=(ReportRow&& other) noexcept {
    if (this == &other)
        return *this;
    release();
    checked = other.checked;
    selected = other.selected;
    line = other.line;
    m_base = other.m_base;
    m_inlineCount = other.m_inlineCount;
    m_wide = other.m_wide;
    if (m_wide)
        m_heapEnds = std::exchange(other.m_heapEnds, nullptr);
    else
        std::copy_n(other.m_inlineLengths, m_inlineCount, m_inlineLengths);
    // The source is left as an empty inline row, so its destructor frees nothing that the target
    // now owns.
    other.m_wide = false;
    other.m_inlineCount = 0;
    return *this;
}

ReportRow::~ReportRow() {
    release();
}

void ReportRow::release() {
    if (m_wide)
        delete[] m_heapEnds;
    m_wide = false;
    m_inlineCount = 0;
}

int ReportRow::end(int index) const {
    if (m_wide)
        return m_heapEnds[index + 1];
    // Inline rows keep only lengths, so an end is their running sum: lengths 3, 5, 2 give end(1) =
    // 8.
    int end = 0;
    for (int i = 0; i <= index; ++i)
        end += m_inlineLengths[i];
    return end;
}

QStringView ReportRow::text(int index) const {
    // An index out of range gives an empty view.
    if (index < 0 || index >= count())
        return {};
    if (m_wide) {
        const int start = index == 0 ? 0 : m_heapEnds[index];
        return QStringView(m_base + start, m_heapEnds[index + 1] - start);
    }
    const int start = index == 0 ? 0 : end(index - 1);
    return QStringView(m_base + start, m_inlineLengths[index]);
}

QStringList ReportRow::texts() const {
    QStringList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(text(i).toString());
    return result;
}

void ReportRow::point(const QChar* base, const int* ends, int count) {
    release();
    m_base = base;
    count = std::max(count, 0);
    bool fits = count <= inlineTexts;
    for (int i = 0; fits && i < count; ++i)
        fits = ends[i] - (i == 0 ? 0 : ends[i - 1]) <= 0xFF;
    if (fits) {
        for (int i = 0; i < count; ++i)
            m_inlineLengths[i] = quint8(ends[i] - (i == 0 ? 0 : ends[i - 1]));
        m_inlineCount = quint8(count);
    } else {
        m_heapEnds = new int[size_t(count) + 1];
        m_heapEnds[0] = count;
        std::copy_n(ends, count, m_heapEnds + 1);
        m_wide = true;
    }
}
