/*
 * Parses the chart option's arguments into a ChartRequest. Position 1 gives the kind and position
 * 2 the output file, whose .png or .svg ending sets the format. An optional --by sets the
 * grouping, and the remaining arguments are statement files. Anything else makes it return
 * nothing.
 */
#include "core/analysis/ChartRequest.h"

#include "core/opening/CommandLineFiles.h"

std::optional<ChartRequest> parseChartRequest(const QStringList& arguments) {
    // At least the kind and the output file must follow position 0.
    if (arguments.size() < 3)
        return std::nullopt;
    ChartRequest request;
    if (arguments[1] == QStringLiteral("breakdown"))
        request.kind = ChartKind::breakdown;
    else if (arguments[1] != QStringLiteral("monthly"))
        return std::nullopt;
    request.out = arguments[2];
    request.svg = request.out.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!request.svg && !request.out.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return std::nullopt;
    qsizetype next = 3;
    if (arguments.value(next) == QStringLiteral("--by")) {
        const QString by = arguments.value(next + 1);
        if (by == QStringLiteral("category"))
            request.by = GroupBy::category;
        else if (by == QStringLiteral("user"))
            request.by = GroupBy::user;
        else if (by != QStringLiteral("merchant"))
            return std::nullopt;
        next += 2;
    }
    // The files start after --by and its value when those are given; an empty or rejected file
    // list fails the parse.
    const std::optional<QStringList> files = filesFrom(arguments.mid(next));
    if (!files || files->isEmpty())
        return std::nullopt;
    request.files = *files;
    return request;
}
