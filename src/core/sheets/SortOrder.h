#pragma once

#include "core/sheets/ListComparisons.h"

#include <QStringView>

#include <vector>

// The order of a stable sort of texts: result[place] is the index of the text that goes there.
// Texts that compare equal keep their order, descending too. Each distinct text is keyed and
// ranked once; the texts are then placed by rank, so a column of a few distinct texts costs
// little more than reading it.
std::vector<int> stableSortOrder(const std::vector<QStringView>& texts, CompareKind kind,
                                 bool descending);
