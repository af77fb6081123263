#pragma once

#include "gui/TCsvViewerForm.h"
#include "gui/WindowModel.h"
#include "support/FakeServices.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// Files dropped or chosen are read in the background: true once the window has put them in.
inline bool batchEnds(const TCsvViewerForm& form) {
    return QTest::qWaitFor([&] { return !form.batchRunning(); }, 10000);
}

// The main window on scripted services, with a private temporary folder, a private folder for
// its settings and a folder for the statements a test writes. For tests that link the window.
struct FormHarness {
    ScriptedDialogs dialogs;
    RecordingExit exit;
    FixedClock clock;
    FakeEnvironment environment;
    FakeShell shell;
    QTemporaryDir temp;
    QTemporaryDir config;
    QTemporaryDir files;
    QTemporaryDir data;
    // The statement library of the windows made here.
    QString libraryFile() const { return data.filePath(QStringLiteral("library.sqlite3")); }

    FormHarness() {
        environment.temp = temp.path();
        shell.folders[Csidl::appData] = config.path() + u'/';
    }
    // Where the window reads and writes its settings.
    QString settingsFile() const {
        return config.filePath(QStringLiteral("Sorlumen/quillmark/quillmark.ini"));
    }

    // What each window made here shows; kept until the harness goes, as a program keeps it
    // until its window has gone.
    std::vector<std::unique_ptr<WindowModel>> models;

    // The window made, its command line's files not yet loaded.
    std::unique_ptr<TCsvViewerForm> startForm(const QStringList& arguments,
                                              Shell* realShell = nullptr) {
        Shell& chosenShell = realShell ? *realShell : shell;
        models.push_back(std::make_unique<WindowModel>(dialogs, exit, chosenShell, libraryFile()));
        return std::make_unique<TCsvViewerForm>(
            *models.back(), FormServices{dialogs, exit, clock, environment, chosenShell},
            arguments);
    }
    // Runs the window's whole creation with these files on its command line, and loads them.
    std::unique_ptr<TCsvViewerForm> makeForm(const QStringList& arguments,
                                             Shell* realShell = nullptr) {
        auto form = startForm(arguments, realShell);
        // The command line's files load once the window runs its events, as behind a shown one.
        QCoreApplication::processEvents();
        if (!batchEnds(*form))
            qWarning("the command line's files did not load");
        return form;
    }
};
