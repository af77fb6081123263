/*
 * Describes one chart to draw without a window: kind, output file, format, grouping and statement
 * files.
 */
#pragma once

#include "core/analysis/AnalysisIndex.h"

#include <QString>
#include <QStringList>

enum class ChartKind { monthly, breakdown };

// quillmark --chart monthly|breakdown OUT.png|OUT.svg [--by merchant|category|user] [--] FILE...
struct ChartRequest {
    ChartKind kind = ChartKind::monthly;
    QString out;
    bool svg = false;
    GroupBy by = GroupBy::merchant;
    QStringList files;
};
