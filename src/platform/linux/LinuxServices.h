/*
 * Declares the Linux forms of the dialog, clock and environment services; the dialogs have no
 * parent window until setParentWindow names one, and they do not delete it.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"

class QWidget;

// Message boxes of the desktop, captioned with the program's title.
class LinuxDialogs : public Dialogs {
public:
    void setParentWindow(QWidget* parent) { m_parent = parent; }
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void showError(const QString& text) override;
    QStringList chooseCsvFiles(const QString& folder, const QString& fileName) override;

private:
    // Null until set, and boxes then open without a parent window.
    QWidget* m_parent = nullptr;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

class LinuxEnvironment : public Environment {
public:
    QString tempFolder() const override;
    QString programPath() const override;
};
