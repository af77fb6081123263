#include "core/table/ReportRows.h"

#include "core/table/HugePages.h"

#include <algorithm>
#include <utility>

static_assert(sizeof(ReportRow) <= 40, "a statement's row stays small");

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
        std::copy_n(other.m_inlineEnds, m_inlineCount, m_inlineEnds);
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

QStringView ReportRow::text(int index) const {
    if (index < 0 || index >= count())
        return {};
    const int start = index == 0 ? 0 : end(index - 1);
    return QStringView(m_base + start, end(index) - start);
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
    const bool fits = count <= inlineEnds && (count == 0 || ends[count - 1] <= 0xFFFF);
    if (fits) {
        for (int i = 0; i < count; ++i)
            m_inlineEnds[i] = quint16(ends[i]);
        m_inlineCount = quint8(count);
    } else {
        m_heapEnds = new int[size_t(count) + 1];
        m_heapEnds[0] = count;
        std::copy_n(ends, count, m_heapEnds + 1);
        m_wide = true;
    }
}
