/*
 * Interns texts: idOf copies each new text into a pool so map keys stay valid, folds it once, and
 * gives texts of one folded form one number. Each new form is appended to one separator-joined
 * string, where containing scans for the query once and maps each hit to its number by binary
 * search over the forms' ends.
 */
#include "core/analysis/TextDictionary.h"

#include "core/analysis/FoldedText.h"

#include <QStringMatcher>

#include <algorithm>

namespace {
constexpr QChar separator = QChar(0);
} // namespace

int TextDictionary::idOf(QStringView text) {
    if (const auto known = m_idOfText.find(text); known != m_idOfText.end())
        return known->second;
    // The map key is made from the pooled copy, not from the caller's view, which need not outlive
    // the call.
    QChar* kept = m_texts.take(text.size());
    std::copy(text.begin(), text.end(), kept);
    m_texts.keep(kept + text.size());
    const QStringView key(kept, text.size());

    const QString folded = foldedText(text);
    int id = m_idOfFolded.value(folded, -1);
    if (id < 0) {
        // Numbers run from 0 in order of first sight; "ＡＭＡＺＯＮ" after "amazon" gets amazon's
        // number, and the label stays "amazon".
        id = size();
        m_idOfFolded.insert(folded, id);
        m_labels.push_back(text.toString());
        m_folded += folded;
        m_folded += separator;
        // The end kept is the separator's index: forms "ab" and "c" give "ab\0c\0" with ends 2 and
        // 4.
        m_foldedEnds.push_back(m_folded.size() - 1);
    }
    m_idOfText.emplace(key, id);
    return id;
}

std::vector<bool> TextDictionary::containing(const QString& foldedQuery) const {
    std::vector<bool> found(size_t(size()), false);
    if (foldedQuery.isEmpty())
        return found;
    if (foldedQuery.contains(separator)) {
        // Such a query would run across the separators: look in each text on its own.
        qsizetype begin = 0;
        for (size_t id = 0; id < m_foldedEnds.size(); ++id) {
            const QStringView text = QStringView(m_folded).sliced(begin, m_foldedEnds[id] - begin);
            found[id] = text.contains(foldedQuery);
            begin = m_foldedEnds[id] + 1;
        }
        return found;
    }
    const QStringMatcher matcher(foldedQuery);
    qsizetype from = 0;
    while ((from = matcher.indexIn(m_folded, from)) >= 0) {
        // The first end past the hit marks the form holding it: a hit at 3 with ends 2 and 4 is
        // number 1.
        const auto end = std::upper_bound(m_foldedEnds.begin(), m_foldedEnds.end(), from);
        found[size_t(end - m_foldedEnds.begin())] = true;
        // Resumes after that form's separator, so a form with several hits is found once: here
        // from 5.
        from = *end + 1;
    }
    return found;
}
