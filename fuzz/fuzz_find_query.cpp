#include "core/analysis/FoldedText.h"
#include "core/analysis/TextDictionary.h"

#include <cstddef>
#include <cstdint>

// A --find query is any text: folded and searched among the merchants, a merchant named as the
// query is always found, whatever else is in the dictionary.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TextDictionary dictionary;
    dictionary.idOf(QStringLiteral("ＡＭＡＺＯＮ"));
    dictionary.idOf(QStringLiteral("ｾﾌﾞﾝｲﾚﾌﾞﾝ"));
    const int id = dictionary.idOf(query);
    const QString folded = foldedText(query);
    const std::vector<bool> holds = dictionary.containing(folded);
    if (!folded.isEmpty() && !holds[size_t(id)])
        __builtin_trap();
    return 0;
}
