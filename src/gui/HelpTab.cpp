#include "gui/HelpTab.h"

#include "core/help/HelpFile.h"
#include "core/help/HelpTexts.h"
#include "core/help/UkraineTime.h"
#include "core/help/VersionText.h"
#include "core/text/MakerTexts.h"
#include "gui/VersionDialog.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The installed manual, found from where the program lies: <prefix>/bin beside
// <prefix>/share/quillmark.
QString dataFolderOf(const QString& programPath) {
    return QFileInfo(programPath).absoluteDir().filePath(QStringLiteral("../share/quillmark"));
}

ScreenFacts primaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    return {int(screen->geometry().width() * ratio), int(screen->geometry().height() * ratio),
            int(screen->logicalDotsPerInch() * ratio + 0.5)};
}

} // namespace

HelpTab::HelpTab(QWidget* tab, Dialogs& dialogs, Shell& shell, Environment& environment,
                 Clock& clock)
    : QObject(tab), m_tab(tab), m_group(new QGroupBox(HelpTexts::supportGroup, tab)),
      m_dialogs(dialogs), m_shell(shell), m_environment(environment), m_clock(clock) {
    m_group->setObjectName(QStringLiteral("GroupBox3"));
    auto* buttons = new QWidget(m_group);
    buttons->setObjectName(QStringLiteral("ButtonGroup2"));
    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(buttons);
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const std::pair<const QString&, void (HelpTab::*)()> items[] = {
        {HelpTexts::helpFileButton, &HelpTab::ButtonGroup2Items0Click},
        {HelpTexts::versionButton, &HelpTab::ButtonGroup2Items1Click},
        {HelpTexts::propertiesButton, &HelpTab::ButtonGroup2Items2Click},
        {HelpTexts::supportButton, &HelpTab::ButtonGroup2Items3Click},
        {HelpTexts::homeButton, &HelpTab::ButtonGroup2Items4Click},
    };
    int index = 0;
    for (const auto& [caption, handler] : items) {
        auto* button = new QPushButton(caption, buttons);
        button->setObjectName(QStringLiteral("ButtonGroup2Items%1").arg(index++));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(35);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
    }
    tab->installEventFilter(this);
    tsHelp1Resize();
}

bool HelpTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tab && event->type() == QEvent::Resize)
        tsHelp1Resize();
    return false;
}

void HelpTab::tsHelp1Resize() {
    // Half the tab wide, its whole height; the buttons share the height.
    m_group->setGeometry(0, 0, m_tab->width() / 2, m_tab->height());
}

void HelpTab::ButtonGroup2Items0Click() {
    const QString program = m_environment.programPath();
    const QString manual = findHelpFile(program, dataFolderOf(program));
    if (manual.isEmpty())
        m_dialogs.showMessage(helpFileNotFoundText(program));
    else
        m_shell.ShellOpen(manual);
}

void HelpTab::ButtonGroup2Items1Click() {
    const QString text = versionText(m_environment.programPath(), primaryScreen(),
                                     GetUkraineTimeText(m_clock.now()));
    // The gradient belongs to the plain look only.
    const bool plainLook =
        QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0;
    VersionDialog(m_tab->window(), text, plainLook).exec();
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
