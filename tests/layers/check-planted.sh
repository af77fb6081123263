#!/bin/sh
# The include check must catch what the spelling of an include hides: a copy of the sources gets
# one planted include of each kind, and the check must name each as the file it really opened.
set -eu
check=$1 commands=$2 top=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -a "$top/src" "$scratch/src"
core=$scratch/src/core
plant() { printf '%s\n' "$2" >>"$core/$1"; }
plant statement/TradeDate.cpp '#include "../../gui/AppStyle.h"'
plant statement/CsvFields.cpp '#include "core/../gui/AppStyle.h"'
ln -s ../../gui/AppStyle.h "$core/text/Planted.h"
plant statement/SourceText.cpp '#include "core/text/Planted.h"'
plant statement/StatementFile.cpp '#include "core/sheets/Workspace.h"'
plant table/ReportRows.cpp '#include <QtGui/QColor>'
plant statement/StatementReader.cpp '#include "library/LibraryStore.h"'
if python3 "$check" "$commands" "$scratch" "$top" 2>"$scratch/faults"; then
    echo "the check passed a tree with planted includes" >&2
    exit 1
fi
status=0
expect() {
    if ! grep -qF "$1" "$scratch/faults"; then
        echo "not caught: $1" >&2
        status=1
    fi
}
expect "src/core/statement/TradeDate.cpp includes src/gui/AppStyle.h: core/statement may not include gui"
expect "src/core/statement/CsvFields.cpp includes src/gui/AppStyle.h: core/statement may not include gui"
expect "src/core/statement/SourceText.cpp includes src/gui/AppStyle.h: core/statement may not include gui"
expect "src/core/statement/StatementFile.cpp includes src/core/sheets/Workspace.h: core/statement may not include core/sheets"
expect "src/core/statement/StatementReader.cpp includes src/library/LibraryStore.h: core/statement may not include library"
expect "src/core/table/ReportRows.cpp includes"
expect "core/table uses Qt Core alone"
expect "src/core/statement/TradeDate.cpp:"
[ $status -eq 0 ] || cat "$scratch/faults" >&2
exit $status
