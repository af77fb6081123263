#include "core/analysis/FoldedText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>

namespace {

// Full case folding, as Unicode defines it for caseless matching ("ß" is "ss"); Qt's own
// toCaseFolded() folds one character to one.
QString caseFolded(const QString& text) {
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = u_strFoldCase(nullptr, 0, source, length, U_FOLD_CASE_DEFAULT, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return text.toCaseFolded();
    QString folded(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), needed, source, length,
                  U_FOLD_CASE_DEFAULT, &status);
    return U_FAILURE(status) ? text.toCaseFolded() : folded;
}

} // namespace

QString foldedText(QStringView text) {
    // ASCII is its own NFKC form and folds by lowering, which is most of a merchant list.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toString().toLower();
    return caseFolded(text.toString().normalized(QString::NormalizationForm_KC));
}
