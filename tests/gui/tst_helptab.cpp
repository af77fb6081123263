#include "core/text/MakerTexts.h"
#include "gui/VersionDialog.h"
#include "support/FormHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// The help tab's five buttons in the real window, on the scripted services.
class TestHelpTab : public QObject {
    Q_OBJECT

private slots:
    void buttonsDoTheirCommand_data();
    void buttonsDoTheirCommand();
    void groupTakesHalfTheTab();
    void versionDialogTellsTheVersion();
    void versionGradientStaysOneAcrossRepaints();
};

void TestHelpTab::buttonsDoTheirCommand_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("manualBeside");
    QTest::addColumn<QString>("opened"); // "manual" for the manual's path
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("properties");

    // Button 0 opens the manual, 2 shows properties, and 3 and 4 open the pages; button 1 opens
    // the version dialog, which has its own test.
    QTest::newRow("help file beside the program")
        << 0 << true << u"manual"_qs << QString() << false;
    QTest::newRow("no help file") << 0 << false << QString()
                                  << u"HelpFile Not Found.\r\n\r\nquillmark.html"_qs << false;
    QTest::newRow("properties") << 2 << false << QString() << QString() << true;
    QTest::newRow("support page") << 3 << false << MakerTexts::donationPage << QString() << false;
    QTest::newRow("home page") << 4 << false << MakerTexts::homePage << QString() << false;
}

void TestHelpTab::buttonsDoTheirCommand() {
    QFETCH(int, button);
    QFETCH(bool, manualBeside);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    QFETCH(bool, properties);
    FormHarness h;
    // The program path set here decides where the manual is looked for: the .html file in the same
    // bin folder.
    const QString program = h.files.filePath(u"bin/quillmark"_qs);
    h.environment.program = program;
    const QString manual = h.files.filePath(u"bin/quillmark.html"_qs);
    QVERIFY(QDir().mkpath(h.files.filePath(u"bin"_qs)));
    if (manualBeside) {
        QFile file(manual);
        // Opening for writing creates the file empty; for the lookup, existing is enough.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto form = h.makeForm({});

    // The group's buttons are named by their index.
    form->findChild<QPushButton*>(u"ButtonGroup2Items%1"_qs.arg(button))->click();

    QCOMPARE(h.shell.opened,
             opened.isEmpty() ? QStringList() : QStringList{opened == u"manual" ? manual : opened});
    QCOMPARE(h.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(h.shell.properties, properties ? QStringList{program} : QStringList());
}

void TestHelpTab::groupTakesHalfTheTab() {
    FormHarness h;
    const auto form = h.makeForm({});
    form->resize(1000, 700);
    form->show();
    auto* tabs = form->findChild<QTabWidget*>(u"PageControl0"_qs);
    QWidget* helpTab = form->findChild<QWidget*>(u"tsHelp1"_qs);
    tabs->setCurrentWidget(helpTab);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Compared only after the window is exposed, when layout has given the tab its real width.
    QCOMPARE(form->findChild<QWidget*>(u"GroupBox3"_qs)->width(), helpTab->width() / 2);
}

void TestHelpTab::versionDialogTellsTheVersion() {
    FormHarness h;
    // The fixed clock at noon UTC appears on the dialog's tenth line as 15:00 local time with
    // daylight saving.
    h.clock.time = QDateTime(QDate(2025, 3, 30), QTime(12, 0), Qt::UTC);
    const auto form = h.makeForm({});
    QString shown;
    // The dialog is modal, so the click below blocks; this zero timer runs inside the dialog's
    // event loop, reads the label and closes the dialog so that the click returns.
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = dialog->findChild<QLabel*>(u"VersionText"_qs)->text();
        dialog->close();
    });

    form->findChild<QPushButton*>(u"ButtonGroup2Items1"_qs)->click();

    const QStringList lines = shown.split(u'\n');
    QCOMPARE(lines.value(0), u"クイルマーク V1.7 (1.7.0.0) Release Build"_qs);
    QCOMPARE(lines.value(1), h.environment.program);
    QVERIFY(lines.value(2).startsWith(u"CurrentScreen "_qs));
    QCOMPARE(lines.value(4), MakerTexts::copyright);
    QCOMPARE(lines.value(9), u"30 березня 2025 неділя 15:00, Ukraine Standard Time (in Daylight "
                             u"Saving Time)"_qs);
}

// A part repainted (a window dragged over it, a scale change) matches the rest.
void TestHelpTab::versionGradientStaysOneAcrossRepaints() {
    VersionDialog dialog(nullptr, u"V1.7"_qs, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage first = dialog.grab().toImage();
    // Only a 10 by 10 corner is repainted; a gradient drawn relative to that area instead of the
    // whole dialog would change the grab.
    dialog.repaint(QRect(0, 0, 10, 10));
    QCOMPARE(dialog.grab().toImage(), first);
    // From white at the top left corner.
    QVERIFY(first.pixelColor(0, 0).lightness() >= 250);
}

QTEST_MAIN(TestHelpTab)
#include "tst_helptab.moc"
