#pragma once

#include "core/checks/Finding.h"

#include <functional>

// What a finding the user called fine is known by: its kind and its lines, each as its
// statement's name and its number there (from 1), in order. A statement is named by its key in
// the library where it has one, by its file otherwise.
QString findingName(const Finding& finding, const std::function<QString(int sheet)>& statementName);
