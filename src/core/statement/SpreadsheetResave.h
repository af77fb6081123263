#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The card service quotes every field of a statement. A spreadsheet program that opens and saves
// it again quotes only the fields that hold a comma, a quote or a line break, drops the blank
// before dates and the leading zeros of their months and days ("2025/1/10"), and the thousands
// separators of amounts ("89770"). A text in that form, with a field left unquoted that is not
// empty, is a re-save: this gives it back in the card service's form (code page 932 or UTF-8
// as it came), every field quoted and those three changes undone. None for any other text.
std::optional<QByteArray> cardServiceForm(QByteArrayView text);
