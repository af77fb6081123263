#pragma once

#include "core/sheets/ReportList.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <unordered_map>
#include <vector>

// Every distinct text of the indexed columns, numbered by its folded form: texts that fold alike
// share a number. Each text is folded once, however many lines hold it.
class TextDictionary {
public:
    // The number of the text's folded form, adding it when new.
    int idOf(QStringView text);
    int size() const { return int(m_labels.size()); }
    // The first text seen of a number, as written.
    const QString& label(int id) const { return m_labels[size_t(id)]; }
    // Which numbers' folded forms contain the folded query; an empty query is in none.
    std::vector<bool> containing(const QString& foldedQuery) const;

private:
    struct ViewHash {
        size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };

    // The texts as written, where the keys of m_idOfText point.
    TextPool m_texts;
    std::unordered_map<QStringView, int, ViewHash> m_idOfText;
    QHash<QString, int> m_idOfFolded;
    std::vector<QString> m_labels;
    // The folded forms one after another, each ended by a separator no folded form holds, so one
    // scan finds the query in all of them and never across two.
    QString m_folded;
    std::vector<qsizetype> m_foldedEnds;
};
