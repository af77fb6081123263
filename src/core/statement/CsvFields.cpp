/*
 * Splits a line into comma-separated fields, copying as little as possible. Plain fields, and
 * quoted fields without doubled quotes, are views into the caller's line. A quoted field with
 * doubled quotes is rewritten into the member buffer m_unquoted and viewed there. splitCsvFields
 * uses a fresh splitter for each call and copies every view into a QStringList.
 */
#include "core/statement/CsvFields.h"

const std::vector<QStringView>& CsvFieldSplitter::split(QStringView line) {
    m_fields.clear();
    const qsizetype n = line.size();
    // Room for the whole line up front, so views into it survive later appends.
    m_unquoted.resize(0);
    // A field without its doubled quotes is never longer than its source, so n characters are
    // enough for every field of the line.
    if (m_unquoted.capacity() < n)
        m_unquoted.reserve(n);
    qsizetype pos = 0;
    while (pos < n) {
        if (line[pos] == u'"') {
            ++pos;
            const qsizetype start = pos;
            while (pos < n && line[pos] != u'"')
                ++pos;
            qsizetype unquotedStart = -1;
            // The first quote found ends the field unless another follows it. For "a""b", the scan
            // stops before the pair, copies a into the buffer, and the slow path continues from
            // the pair.
            if (pos + 1 < n && line[pos + 1] == u'"') {
                unquotedStart = m_unquoted.size();
                m_unquoted.append(line.sliced(start, pos - start));
            }
            if (unquotedStart < 0) {
                // A quote that is never closed gives a field that runs to the end of the line.
                m_fields.push_back(line.sliced(start, pos - start));
                if (pos < n)
                    ++pos; // closing quote
            } else {
                // Slow path: the field holds doubled quotes; copy it with each pair made one.
                while (pos < n) {
                    if (line[pos] == u'"') {
                        if (pos + 1 < n && line[pos + 1] == u'"') {
                            m_unquoted.append(u'"');
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    m_unquoted.append(line[pos]);
                    ++pos;
                }
                m_fields.push_back(QStringView(m_unquoted)
                                       .sliced(unquotedStart, m_unquoted.size() - unquotedStart));
            }
        } else {
            const qsizetype start = pos;
            while (pos < n && line[pos] != u',')
                ++pos;
            m_fields.push_back(line.sliced(start, pos - start));
        }
        // A comma that ends the line adds one empty field: "a," gives a and an empty field. ",a"
        // gives an empty field, then a. An empty line gives no fields.
        if (pos < n && line[pos] == u',') {
            ++pos;
            if (pos == n)
                m_fields.push_back(QStringView());
        }
    }
    return m_fields;
}

QStringList splitCsvFields(QStringView line) {
    // The views point into this splitter's buffer, so they are copied before it goes away.
    CsvFieldSplitter splitter;
    QStringList result;
    for (QStringView field : splitter.split(line))
        result.append(field.toString());
    return result;
}
