#include "core/analysis/FoldedText.h"

#include <algorithm>

QString foldedText(QStringView text) {
    // ASCII is its own NFKC form and folds by lowering, which is most of a merchant list.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toString().toLower();
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}
