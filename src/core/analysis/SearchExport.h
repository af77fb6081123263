#pragma once

#include <QString>

class Dialogs;
class SearchResults;

// Asks where to write the search list as CSV and writes it there, readable by its owner alone:
// it lists the user's spending. A failure is shown. Returns the file written, or empty.
QString exportSearchResults(const SearchResults& results, Dialogs& dialogs, const QString& folder);
