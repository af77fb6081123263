#pragma once

#include "core/print/PrintPage.h"

#include <QString>

class Clock;
class Dialogs;
class Environment;
class Shell;
class ViewState;

// The page file and its icon beside it.
struct PrintFiles {
    QString page;
    QString icon; // a full path: the page links to it
    // The window's temporary page: both files readable by the user alone, and written through
    // no symbolic link.
    bool ownerOnly = false;
};

// "印刷用表示", "月別一覧表示" and "当月明細表示": writes the page of the month list or of the
// active sheet's month details, with the icon beside it, and opens it in the browser.
class PrintView {
public:
    PrintView(ViewState& view, Dialogs& dialogs, Environment& environment, Clock& clock)
        : m_view(view), m_dialogs(dialogs), m_environment(environment), m_clock(clock) {}

    // Writes the page; false when there was nothing to print or it could not be written.
    bool writePage(PrintDocument document, const PrintFiles& files, bool openAfter, Shell* shell);
    void writeAndOpen(PrintDocument document, const PrintFiles& files, Shell& shell) {
        writePage(document, files, true, &shell);
    }

private:
    ViewState& m_view;
    Dialogs& m_dialogs;
    Environment& m_environment;
    Clock& m_clock;
};
