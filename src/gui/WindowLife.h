#pragma once

#include "core/session/CloseProcedure.h"

#include <QString>

class QWidget;
struct FormServices;
struct DisplayOptions;

// The life of the window around its contents: the temporary files the print view writes, made
// at start and removed at close; whether the window may close, with its question; and the end
// of the desktop session, which closes it without asking.
class WindowLife {
public:
    explicit WindowLife(const FormServices& services) : m_services(services) {}

    // Makes the page and icon files once the window is made; false, with the error shown, when
    // they could not be made.
    bool createTempPageFiles(QWidget& window);
    const QString& tempHtmlFileName() const { return TempHtmlFileName1; }
    const QString& tempIconFileName() const { return TempIconFileName1; }

    // Whether the window may close now, and what to save when it does. queryEndSession is set
    // when the desktop session ends, and cleared once seen.
    CloseDecision decideClose(bool& queryEndSession, const DisplayOptions& options);
    // The session ends: true when the window should close now; false when its close question
    // shows, which then ends and lets the close go on.
    bool endSession();
    bool sessionEnding() const { return m_sessionEnding; }
    // The window closed for good: its page files go.
    void finish();
    bool closed() const { return m_closed; }

private:
    const FormServices& m_services;
    QString TempHtmlFileName1;
    QString TempIconFileName1;
    QString m_tempPageFolder; // holds the page and the icon
    bool m_askingToClose = false;
    bool m_sessionEnding = false;
    bool m_closed = false;
};
