#pragma once

#include "core/settings/SettingsSave.h"
#include "core/sheets/WindowPlacement.h"

#include <QString>

#include <utility>

class OpenBatch;
class QMainWindow;
class SettingsTab;
class Workspace;
struct FormServices;

namespace Ui {
class TCsvViewerForm;
}

// The settings file of the window: read once while the window is made (its place, the options,
// the column widths, the file opened last), written once when it closes.
class WindowSettings {
public:
    // Height of the summary list's panel as designed.
    static constexpr int designedSummaryHeight = 105;

    WindowSettings(QMainWindow& window, Ui::TCsvViewerForm& ui, SettingsTab& settingsTab,
                   Workspace& workspace, OpenBatch& batch, const FormServices& services);

    void load();
    // A failure is shown unless quietly: a box would hold up the end of the session.
    void save(SettingsSave save, bool quietly);

private:
    QString settingsPath() const;
    // The client widths of the summary list and of a detail list in the window's present size.
    std::pair<int, int> listClientWidths() const;
    void setOpenDialogFolder();

    QMainWindow& m_window;
    Ui::TCsvViewerForm& ui;
    SettingsTab& m_settingsTab;
    Workspace& m_workspace;
    OpenBatch& m_batch;
    const FormServices& m_services;
    // The stored placement; the flags, show command and maximized position go back as read.
    WindowPlacement m_placement;
};
