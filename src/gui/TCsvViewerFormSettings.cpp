#include "gui/TCsvViewerForm.h"

#include "ui_TCsvViewerForm.h"

#include "core/settings/IniFile.h"
#include "core/settings/IniFileName.h"
#include "core/settings/SettingsFile.h"
#include "core/text/AppTexts.h"
#include "gui/SettingsTab.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>

// The settings file: the window's placement, the options and the column widths.

namespace {

QRect workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

int placementState(Qt::WindowStates states) {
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
    default:
        return Qt::WindowNoState;
    }
}

QList<int> widthsOf(const ReportList& list) {
    QList<int> widths;
    for (const ReportColumn& column : list.columns())
        widths.append(column.width);
    return widths;
}

void setWidths(ReportList& list, const QList<int>& widths) {
    for (int column = 0; column < widths.size(); ++column)
        list.setWidth(column, widths[column]);
}

} // namespace

QString TCsvViewerForm::settingsPath() const {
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

std::pair<int, int> TCsvViewerForm::listClientWidths() const {
    // The window is not laid out before it shows, so the lists' widths are worked out from the
    // window's.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pageWidth = width() - 4 * frame;
    const QMargins margins = ui->TabSheet1->layout()->contentsMargins();
    return {pageWidth - ui->btnOpenFile1->maximumWidth() - 2 * ui->ListView0->frameWidth(),
            pageWidth - 4 * frame - margins.left() - margins.right() -
                2 * ui->ListView1->frameWidth()};
}

void TCsvViewerForm::loadSettings() {
    const QRect area = workArea();
    SettingsBasis basis;
    basis.workArea = area.size();
    basis.window = {{Setting::State, placementState(windowState())},
                    {Setting::Height0, designedSummaryHeight}};
    const IniFile file = IniFile::read(settingsPath());

    // The window takes its place and state before it first shows; the lists' default widths
    // are shares of the widths they have in that place.
    m_placement = WindowPlacement::from(readSettings(file, basis));
    setGeometry(m_placement.screenGeometry(area, screenGeometries()));
    setWindowState(windowStateOf(m_placement.state));
    const auto [summaryWidth, detailWidth] = listClientWidths();
    basis.listClientWidth = {{Setting::SummaryWidths, summaryWidth},
                             {Setting::DetailWidths, detailWidth}};
    const SettingsValues values = readSettings(file, basis);

    m_settingsTab->restore(values.options());
    m_workspace.setCsvFileName1(values.text(Setting::LastOpenFileName));
    setOpenDialogFolder();

    setWidths(m_workspace.summary(), values.widths(Setting::SummaryWidths));
    ui->Splitter1->setSizes({values.number(Setting::Height0), height()});
    // Sheets made later copy the design-time list's widths.
    setWidths(m_workspace.details(1), values.widths(Setting::DetailWidths));
}

void TCsvViewerForm::saveSettings(SettingsSave save) {
    SettingsValues values;
    recordProgram(values, m_services.environment.programPath(), m_services.clock.now(),
                  QLocale::system());
    if (save == SettingsSave::Full) {
        m_placement.setScreenGeometry(normalGeometry(), workArea());
        m_placement.state = placementState(windowState());
        m_placement.storeIn(values);
        values.setOptions(m_workspace.options());
        values.setText(Setting::LastOpenFileName, m_workspace.CsvFileName1());
        values.setWidths(Setting::SummaryWidths, widthsOf(m_workspace.summary()));
        values.setNumber(Setting::Height0, ui->Panel5->height());
        // With every sheet removed, the design-time list stands for them.
        const int active = m_workspace.activeSheet();
        values.setWidths(Setting::DetailWidths,
                         widthsOf(m_workspace.details(active > 0 ? active : 1)));
    }
    const SettingsSaveResult saved = saveSettingsFile(
        settingsPath(), fallbackIniFileName(m_services.environment.programPath()), values, save);
    // A box would hold up the end of the session.
    if (!saved.error.isEmpty() && !m_sessionEnding) {
        const QString lineBreak = QStringLiteral("\r\n");
        m_services.dialogs.showError(AppTexts::settingsNotSaved + lineBreak + saved.path +
                                     lineBreak + saved.error);
    }
}
