#include "core/table/ReportRows.h"

#include "core/table/HugePages.h"

#include <algorithm>

QChar* TextPool::take(qsizetype size) {
    if (!hasRoom(size)) {
        // Pieces grow with the list, so a short list stays small.
        const qsizetype last = m_chunks.empty() ? 0 : m_chunks.back().size();
        addChunk(std::max(size, std::clamp<qsizetype>(last * 2, 1024, 1 << 20)));
    }
    return m_chunks.back().data() + m_used;
}

void TextPool::reserve(qsizetype size) {
    if (!hasRoom(size))
        addChunk(size);
}

void TextPool::addChunk(qsizetype size) {
    m_chunks.emplace_back(size, Qt::Uninitialized);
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
    if (hadNone)
        m_used = other.m_used;
    other.m_chunks.clear();
    other.m_used = 0;
}

void TextPool::clear() {
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_used = 0;
}

QStringView ReportRow::text(int index) const {
    if (index < 0 || index >= m_ends.size())
        return {};
    const int start = index == 0 ? 0 : m_ends[index - 1];
    return QStringView(m_base + start, m_ends[index] - start);
}

QStringList ReportRow::texts() const {
    QStringList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(text(i).toString());
    return result;
}

void ReportRow::point(const QChar* base, const int* ends, int count) {
    m_base = base;
    m_ends.clear();
    m_ends.append(ends, count);
}
