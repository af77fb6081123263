#pragma once

#include "core/checks/CheckBook.h"
#include "core/checks/Finding.h"

// Each rule over every statement of the book; the findings in no particular order. Rules of one
// kind each, in the order of FindingKind.
std::vector<Finding> findRepeatedCharges(const CheckBook& book);
std::vector<Finding> findRecurringCharges(const CheckBook& book);
std::vector<Finding> findNewMerchants(const CheckBook& book);
std::vector<Finding> findLargeAmounts(const CheckBook& book);
std::vector<Finding> findFees(const CheckBook& book);
std::vector<Finding> findOverseasUse(const CheckBook& book);

// Every rule's findings: by kind in the order of FindingKind, then newest line first (the
// statement paid last, then the line last in it).
std::vector<Finding> runChecks(const CheckBook& book);
