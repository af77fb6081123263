/*
 * Drives the real main window with the real Linux shell and presses each of the four launcher
 * buttons three times: create, update and delete. FormHarness supplies scripted dialogs and a
 * window whose command line is empty. The data rows pair a button's index in ButtonGroup1 with the
 * entry path it must produce. The first press must write an entry that desktop-file-validate
 * accepts. The second press must keep it, and the third must remove it.
 */
#include "platform/linux/LinuxShell.h"
#include "support/FormHarness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

Q_DECLARE_METATYPE(Answer)

// The launcher buttons of the real window with the real Linux shell, in a private HOME: each
// writes a valid entry where the desktop looks for it, updates it and moves it to the trash; the
// "送る" entry reaches the file manager's "Open With" list for CSV files.
class TestLaunchers : public QObject {
    Q_OBJECT

private slots:
    void buttonsCreateUpdateAndDelete_data();
    void buttonsCreateUpdateAndDelete();
};

// Paths come from QStandardPaths, so they follow whatever HOME and XDG variables the test runs
// under.
void TestLaunchers::buttonsCreateUpdateAndDelete_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry"); // under HOME's XDG folders
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The integer is the button's index among the push buttons of ButtonGroup1.
    QTest::newRow("送る") << 0 << applications + u"/クイルマーク-送る.desktop"_qs;
    QTest::newRow("desktop") << 1 << desktop + u"/クイルマーク.desktop"_qs;
    QTest::newRow("start menu") << 2 << applications + u"/クイルマーク.desktop"_qs;
    QTest::newRow("startup") << 3 << config + u"/autostart/クイルマーク.desktop"_qs;
}

void TestLaunchers::buttonsCreateUpdateAndDelete() {
    QFETCH(int, button);
    QFETCH(QString, entry);
    FormHarness h;
    LinuxShell shell(h.dialogs);
    const auto form = h.makeForm({}, &shell);
    // Starts from the form's first button, so press is never null; if no button in ButtonGroup1
    // has the wanted index, the check on the parent's name below fails instead.
    QPushButton* press = form->findChildren<QPushButton*>().value(0);
    for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
        if (candidate->parentWidget()->objectName() == u"ButtonGroup1" &&
            candidate == candidate->parentWidget()->findChildren<QPushButton*>().value(button))
            press = candidate;
    }
    QCOMPARE(press->parentWidget()->objectName(), u"ButtonGroup1"_qs);
    // Three No answers for the first press's yes/no questions; unscripted, askYesNo would answer
    // Yes.
    h.dialogs.answers = {false, false, false};

    press->click();
    // On failure, the dialogs' recorded errors are printed as the reason.
    QVERIFY2(QFile::exists(entry), qPrintable(h.dialogs.errors.join(u'\n')));
    QProcess check;
    // Exit code 0 with nothing on standard output means the entry drew neither errors nor
    // warnings.
    check.start(u"desktop-file-validate"_qs, {entry});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
    QCOMPARE(check.readAllStandardOutput(), QByteArray());
    if (button == 0) {
        // The cache sits in the same folder as the entry and must list it under text/csv, followed
        // by the separating semicolon.
        QFile cache(QFileInfo(entry).absolutePath() + u"/mimeinfo.cache"_qs);
        QVERIFY(cache.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(cache.readAll())
                    .contains(u"text/csv="_qs + QFileInfo(entry).fileName() + u';'));
    }

    // The two scripted three-way answers are taken in order by the next two presses: after Yes the
    // entry still exists, and after No it is gone.
    h.dialogs.threeWayAnswers = {Answer::Yes, Answer::No};
    press->click();
    QVERIFY(QFile::exists(entry));
    press->click();
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(h.dialogs.errors, QStringList());
    // One message for each of the three presses; the last reports the deletion.
    QCOMPARE(h.dialogs.messages.size(), 3);
    QVERIFY(h.dialogs.messages.last().endsWith(u"を削除しました"_qs));
}

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
