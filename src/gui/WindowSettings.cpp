/*
 * Reads and writes the window's settings file, linking it to the window geometry, the lists'
 * column widths, the settings tab and the workspace. load() reads the file twice through
 * readSettings. The first read gives the placement; once the window has its geometry, the second
 * uses list widths derived from it as defaults. save() builds values from the workspace and the
 * window. If the read failed, it writes only a full save whose chosen values differ from those at
 * the start.
 */
#include "gui/WindowSettings.h"

#include "ui_TCsvViewerForm.h"

#include "core/opening/OpenBatch.h"
#include "core/settings/IniFile.h"
#include "core/settings/IniFileName.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsSchema.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/text/AppTexts.h"
#include "gui/FirstStartRoom.h"
#include "gui/FormServices.h"
#include "gui/SettingsTab.h"
#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/Shell.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

namespace {

QRect workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the work area is an empty rectangle.
    return screen ? screen->availableGeometry() : QRect();
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

int placementState(Qt::WindowStates states) {
    // Minimized wins when a maximized window is minimized, since both flags are then set.
    if (states & Qt::WindowMinimized)
        return WindowPlacement::Minimized;
    if (states & Qt::WindowMaximized)
        return WindowPlacement::Maximized;
    return WindowPlacement::Normal;
}

Qt::WindowState windowStateOf(int state) {
    switch (state) {
    case WindowPlacement::Minimized:
        return Qt::WindowMinimized;
    case WindowPlacement::Maximized:
        return Qt::WindowMaximized;
    // Any other stored number restores as a normal window.
    default:
        return Qt::WindowNoState;
    }
}

} // namespace

WindowSettings::WindowSettings(QMainWindow& window, Ui::TCsvViewerForm& ui,
                               SettingsTab& settingsTab, ViewState& view, OpenBatch& batch,
                               const FormServices& services)
    : m_window(window), ui(ui), m_settingsTab(settingsTab), m_view(view),
      m_workspace(view.workspace()), m_batch(batch), m_services(services) {}

QString WindowSettings::settingsPath() const {
    // Without an application-data folder there is no settings file to read, and the settings
    // are written beside the program.
    try {
        const QString appData = m_services.shell.GetSpecialFolder(Csidl::appData);
        if (!appData.isEmpty())
            return GetIniFileName(appData, settingsMakerFolder,
                                  m_services.environment.programPath());
    } catch (const ShellError&) {
    }
    return {};
}

std::pair<int, int> WindowSettings::listClientWidths() const {
    // The window is not laid out before it shows, so the lists' widths are worked out from the
    // window's.
    const int frame = m_window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Example: width 800, frame 2, button maximum 100, list frames 1 and margins 9 each give
    // pageWidth 792, summary 690 and detail 792 - 8 - 18 - 2 = 764.
    const int pageWidth = m_window.width() - 4 * frame;
    const QMargins margins = ui.TabSheet1->layout()->contentsMargins();
    return {pageWidth - ui.btnOpenFile1->maximumWidth() - 2 * ui.ListView0->frameWidth(),
            pageWidth - 4 * frame - margins.left() - margins.right() -
                2 * ui.ListView1->frameWidth()};
}

void WindowSettings::load() {
    const QRect area = workArea();
    SettingsBasis basis;
    basis.workArea = area.size();
    basis.window = {{Setting::State, placementState(m_window.windowState())},
                    {Setting::Height0, designedSummaryHeight}};
    Result<IniFile> read = IniFile::read(settingsPath());
    // On failure the defaults come from an empty file, and the end of load keeps the starting
    // choices so that save can leave the file alone.
    if (!read)
        m_services.dialogs.showError(read.error());
    const IniFile file = read ? std::move(read).value() : IniFile();

    // The window takes its place and state before it first shows; the lists' default widths
    // are shares of the widths they have in that place.
    const bool firstStart =
        !file.value(sectionName(SettingsSection::Position), QLatin1StringView("Left"));
    const FirstStartRoom room(m_window, *ui.ListView0, *ui.btnOpenFile1, *ui.ListView1,
                              m_window.width() - listClientWidths().second);
    // This first read serves only for the placement, because the list widths depend on the
    // geometry it sets.
    m_placement = readSettings(file, basis).placement();
    const QRect placed = m_placement.screenGeometry(area, screenGeometries());
    m_window.setGeometry(firstStart ? room.placement(placed, area) : placed);
    // The geometry is set before the state, so it becomes the normal geometry that the state
    // restores to.
    m_window.setWindowState(windowStateOf(m_placement.state));
    const auto [summaryWidth, detailWidth] = listClientWidths();
    basis.listClientWidth = {{Setting::SummaryWidths, summaryWidth},
                             {Setting::DetailWidths, detailWidth}};
    if (firstStart)
        basis.window[Setting::Height0] = room.summaryHeight(summaryWidth);
    // The second read takes the placed window's list widths as the lists' defaults.
    const SettingsValues values = readSettings(file, basis);

    m_settingsTab.restore(values.options());
    m_workspace.setCsvFileName1(values.text(Setting::LastOpenFileName));
    setOpenDialogFolder();

    // On first start the summary columns take shares of its width from the room rather than from
    // the file.
    m_workspace.summary().setWidths(firstStart ? room.summaryWidths(summaryWidth)
                                               : values.widths(Setting::SummaryWidths));
    ui.Splitter1->setSizes({values.number(Setting::Height0), m_window.height()});
    // Sheets made later copy the design-time list's widths.
    m_workspace.details(1).setWidths(values.widths(Setting::DetailWidths));
    if (!read)
        m_unreadFileSettings = settingsBytes(chosenValues());
}

SettingsValues WindowSettings::chosenValues() const {
    SettingsValues values;
    values.setOptions(m_workspace.options());
    values.setText(Setting::LastOpenFileName, m_workspace.CsvFileName1());
    return values;
}

SettingsValues WindowSettings::windowValues() {
    SettingsValues values = chosenValues();
    // normalGeometry keeps the restored rectangle even while the window is maximized or minimized.
    m_placement.setScreenGeometry(m_window.normalGeometry(), workArea());
    m_placement.state = placementState(m_window.windowState());
    values.setPlacement(m_placement);
    values.setWidths(Setting::SummaryWidths, m_workspace.summary().widths());
    values.setNumber(Setting::Height0, ui.Panel5->height());
    // With every sheet removed, the design-time list stands for them.
    const int active = m_view.activeSheet();
    values.setWidths(Setting::DetailWidths, m_workspace.details(active > 0 ? active : 1).widths());
    return values;
}

void WindowSettings::save(SettingsSave save, bool quietly) {
    // After a failed read, a partial save never writes, and a full save writes only if the options
    // or the last file changed.
    if (m_unreadFileSettings &&
        (save != SettingsSave::Full || settingsBytes(chosenValues()) == *m_unreadFileSettings))
        return;
    // A partial save starts from empty values; recordProgram adds the program path, time and
    // locale in either case.
    SettingsValues values = save == SettingsSave::Full ? windowValues() : SettingsValues();
    recordProgram(values, m_services.environment.programPath(), m_services.clock.now(),
                  QLocale::system());
    const Result<QString> saved = saveSettingsFile(
        settingsPath(), fallbackIniFileName(m_services.environment.programPath()), values, save);
    if (!saved && !quietly)
        m_services.dialogs.showError(saved.error());
}

void WindowSettings::setOpenDialogFolder() {
    // The open dialog starts in the last file's folder, or else on the desktop; a ShellError there
    // is shown and leaves the folder unset.
    const QString& current = m_workspace.CsvFileName1();
    if (!current.isEmpty()) {
        m_batch.dialogFolder().setFolder(QFileInfo(current).path());
        return;
    }
    try {
        m_batch.dialogFolder().setFolder(m_services.shell.GetSpecialFolder(Csidl::desktop));
    } catch (const ShellError& error) {
        m_services.dialogs.showError(error.text());
    }
}
