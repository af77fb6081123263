#pragma once

#include "core/sheets/DisplayOptions.h"

#include <QObject>
#include <QString>

class ViewState;
class Workspace;

// What the lists and sheet tabs do when the user works them: sorting by a header, ticking lines
// with live totals, bringing up a statement from its summary row, switching, reordering and
// removing sheets, and the background options. The window routes its events here.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    // The totals of every sheet of the view's workspace, made now or later, follow its ticks.
    explicit ViewCommands(ViewState& view);

    // Detail lists: a header click on a sheet's list, a tick change, a click on a row, the box
    // that ticks every line of the active sheet.
    void sortDetailsByColumn(int sheet, int column);
    void recountTotals(int sheet);
    void flipFirstSelectedTick(int sheet);
    void flipSelectedTicks(int sheet);
    void tickAllLines(bool checked);

    // The summary list.
    void sortSummaryByColumn(int column);
    void bringUpSelectedStatement();

    // The user chose another sheet's tab.
    void followActiveSheet();
    // "一覧から削除": openedOnSummary when the menu was opened on the summary list.
    void removeStatement(bool openedOnSummary);

    // Any option of the settings tab chosen or ticked (true) or not, as a click on its control;
    // the three background options exclude each other.
    void setOption(bool DisplayOptions::*option, bool value);

    // "利用金額 (3) 50,000  支払金額 (3) 50,000"
    static QString totalsText(qint64 useCount, qint64 useSum, qint64 payCount, qint64 paySum);

private:
    void followTicks(int sheet);
    void chooseBackground(bool DisplayOptions::*box, bool checked);
    void refreshActiveSheetCounts();

    ViewState& m_view;
    Workspace& m_ws;
};
