#pragma once

#include <QObject>

#include <vector>

class UndoSteps;
class Workspace;

// Records every tick change the user makes on a sheet (a click, every line, a Space on a
// selection) as one step; taking it back sets the lines as they were, which stores them as any
// tick change does.
class TickUndo : public QObject {
    Q_OBJECT
public:
    TickUndo(Workspace& workspace, UndoSteps& steps, QObject* parent = nullptr);

private:
    void watchSheet(int sheet);
    void record(int sheet, const std::vector<int>& rows, bool checked);
    // False when the sheet no longer shows the statement of path.
    bool setLines(int sheet, const QString& path, const std::vector<int>& lines, bool checked);

    Workspace& m_workspace;
    UndoSteps& m_steps;
};
