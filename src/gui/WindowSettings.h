#pragma once

#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsValues.h"
#include "core/sheets/WindowPlacement.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

class OpenBatch;
class QMainWindow;
class SettingsTab;
class ViewState;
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
                   ViewState& view, OpenBatch& batch, const FormServices& services);

    void load();
    // A failure is shown unless quietly: a box would hold up the end of the session. A file
    // that was too large to read is kept unless the user changed a setting.
    void save(SettingsSave save, bool quietly);

private:
    QString settingsPath() const;
    // The client widths of the summary list and of a detail list in the window's present size.
    std::pair<int, int> listClientWidths() const;
    void setOpenDialogFolder();
    // What the user chooses (the options, the last file opened), then with the window's
    // placement and lists as a full save writes them.
    SettingsValues chosenValues() const;
    SettingsValues windowValues();

    QMainWindow& m_window;
    Ui::TCsvViewerForm& ui;
    SettingsTab& m_settingsTab;
    ViewState& m_view;
    Workspace& m_workspace;
    OpenBatch& m_batch;
    const FormServices& m_services;
    // The stored placement; the flags, show command and maximized position go back as read.
    WindowPlacement m_placement;
    // Set when the settings file was too large to read: the user's choices at the start, as
    // the file would hold them. The file is kept unless they change.
    std::optional<QByteArray> m_unreadFileSettings;
};
