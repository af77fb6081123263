#pragma once

#include <QString>

#include <functional>
#include <vector>

// Lines as the lists copy them: the captions, then each row, tab-separated; a text holding a tab
// or a line break is quoted, so that it stays one field where it is pasted.
QString copiedLines(int columns, const std::function<QString(int column)>& caption,
                    const std::vector<int>& rows,
                    const std::function<QString(int row, int column)>& text);
