/*
 * Builds the tab-separated text of a copy: a line of captions, then one line for each given row in
 * the given order, each line ended by a line feed.
 */
#include "core/sheets/CopiedLines.h"

#include <QStringList>

namespace {

// Only a text holding a tab, CR or LF is quoted, its double quotes doubled: a"b followed by a tab
// becomes "a""b" with the tab inside the quotes.
QString tabField(QString text) {
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

QString copiedLines(int columns, const std::function<QString(int column)>& caption,
                    const std::vector<int>& rows,
                    const std::function<QString(int row, int column)>& text) {
    const auto line = [columns](const auto& textOf) {
        QStringList fields;
        for (int column = 0; column < columns; ++column)
            fields.append(tabField(textOf(column)));
        return fields.join(u'\t') + u'\n';
    };
    QString lines = line(caption);
    for (int row : rows)
        lines += line([&](int column) { return text(row, column); });
    return lines;
}
