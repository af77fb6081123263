/*
 * Builds the help tab's support group: a ButtonColumn of five buttons, each connected by position
 * to one ButtonGroup2Items handler. The handlers open the installed manual, show the version
 * dialog, show the program file's properties, or open the donation and home pages through Shell.
 * Each handler reads the program path from Environment when it runs.
 */
#include "gui/HelpTab.h"

#include "core/help/HelpFile.h"
#include "core/help/HelpTexts.h"
#include "core/help/UkraineTime.h"
#include "core/help/VersionText.h"
#include "core/sheets/Workspace.h"
#include "core/text/AppTexts.h"
#include "core/text/MakerTexts.h"
#include "gui/ButtonColumn.h"
#include "gui/VersionDialog.h"
#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The installed manual, found from where the program lies: <prefix>/bin beside
// <prefix>/share/quillmark.
QString dataFolderOf(const QString& programPath) {
    // For a program at /opt/x/bin/prog this gives /opt/x/bin/../share/quillmark; the path is not
    // normalised here.
    return QFileInfo(programPath).absoluteDir().filePath(QStringLiteral("../share/quillmark"));
}

// Size and logical DPI are scaled by the pixel ratio, the DPI rounded to nearest: 1920x1080 at
// ratio 1.5 and 96 dpi gives 2880x1620 and 144. Without a primary screen, a default ScreenFacts is
// returned.
ScreenFacts primaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    return {int(screen->geometry().width() * ratio), int(screen->geometry().height() * ratio),
            int(screen->logicalDotsPerInch() * ratio + 0.5)};
}

} // namespace

HelpTab::HelpTab(QWidget* group, const Workspace& workspace, Dialogs& dialogs, Shell& shell,
                 Environment& environment, Clock& clock)
    : QObject(group), m_group(group), m_workspace(workspace), m_dialogs(dialogs), m_shell(shell),
      m_environment(environment), m_clock(clock) {
    auto* buttons = new ButtonColumn(group);
    buttons->setObjectName(QStringLiteral("ButtonGroup2"));
    buttons->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(buttons);
    buttons->addButtons({HelpTexts::helpFileButton, HelpTexts::versionButton,
                         HelpTexts::propertiesButton, HelpTexts::supportButton,
                         HelpTexts::homeButton});
    // In the same order as the captions above: button i is connected to handlers[i], so both lists
    // must keep the same length and order.
    void (HelpTab::*const handlers[])() = {
        &HelpTab::ButtonGroup2Items0Click, &HelpTab::ButtonGroup2Items1Click,
        &HelpTab::ButtonGroup2Items2Click, &HelpTab::ButtonGroup2Items3Click,
        &HelpTab::ButtonGroup2Items4Click};
    // Object names end in the button's position, matching the handler names.
    for (int i = 0; i < int(buttons->buttons().size()); ++i) {
        QPushButton* button = buttons->buttons()[i];
        button->setObjectName(QStringLiteral("ButtonGroup2Items%1").arg(i));
        connect(button, &QPushButton::clicked, this, handlers[i]);
    }
}

void HelpTab::ButtonGroup2Items0Click() {
    const QString program = m_environment.programPath();
    // An empty result opens nothing and shows a not-found message built from the program path.
    const QString manual = findHelpFile(program, dataFolderOf(program));
    if (manual.isEmpty())
        m_dialogs.showMessage(helpFileNotFoundText(program));
    else
        m_shell.ShellOpen(manual);
}

void HelpTab::ButtonGroup2Items1Click() {
    // The version text takes the screen facts and the clock's current time as formatted by
    // GetUkraineTimeText.
    const QString text = versionText(m_environment.programPath(), primaryScreen(),
                                     GetUkraineTimeText(m_clock.now()));
    // The gradient belongs to the plain "Windows" look only.
    const bool plainLook =
        AppTexts::styleNames.value(m_workspace.options().styleIndex) == QStringLiteral("Windows");
    // Shown modally over the group's top-level window.
    VersionDialog(m_group->window(), text, plainLook).exec();
}

void HelpTab::ButtonGroup2Items2Click() {
    m_shell.ShowFileProperties(m_environment.programPath());
}

void HelpTab::ButtonGroup2Items3Click() {
    m_shell.ShellOpen(MakerTexts::donationPage);
}

void HelpTab::ButtonGroup2Items4Click() {
    m_shell.ShellOpen(MakerTexts::homePage);
}
