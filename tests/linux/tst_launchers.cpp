#include "linux/LinuxShell.h"
#include "support/FormHarness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>

Q_DECLARE_METATYPE(Answer)

namespace {

QPushButton* launcherButton(QWidget& form, int button) {
    for (QPushButton* candidate : form.findChildren<QPushButton*>()) {
        if (candidate->parentWidget()->objectName() == u"ButtonGroup1" &&
            candidate == candidate->parentWidget()->findChildren<QPushButton*>().value(button))
            return candidate;
    }
    return nullptr;
}

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString defaultForCsv() {
    return output(u"xdg-mime"_qs, {u"query"_qs, u"default"_qs, u"text/csv"_qs}).trimmed();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Sets an environment variable until the end of the scope.
auto setForScope(const char* name, const QByteArray& value) {
    const bool had = qEnvironmentVariableIsSet(name);
    const QByteArray old = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([=] { had ? qputenv(name, old) : qunsetenv(name); });
}

} // namespace

// The launcher buttons of the real window with the real Linux shell, in a private HOME: each
// writes a valid entry where the desktop looks for it, updates it and moves it to the trash; the
// "送る" entry reaches the file manager's "Open With" list for CSV files and leaves their default
// program as it was.
class TestLaunchers : public QObject {
    Q_OBJECT

private slots:
    void buttonsCreateUpdateAndDelete_data();
    void buttonsCreateUpdateAndDelete();
    void openWithEntryKeepsTheDefault();
};

void TestLaunchers::buttonsCreateUpdateAndDelete_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry"); // under HOME's XDG folders
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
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
    QPushButton* press = launcherButton(*form, button);
    QVERIFY(press);
    h.dialogs.answers = {false, false, false};

    press->click();
    QVERIFY2(QFile::exists(entry), qPrintable(h.dialogs.errors.join(u'\n')));
    QProcess check;
    check.start(u"desktop-file-validate"_qs, {entry});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
    QCOMPARE(check.readAllStandardOutput(), QByteArray());
    if (button == 0) {
        QFile cache(QFileInfo(entry).absolutePath() + u"/mimeinfo.cache"_qs);
        QVERIFY(cache.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(cache.readAll())
                    .contains(u"text/csv="_qs + QFileInfo(entry).fileName() + u';'));
    }

    h.dialogs.threeWayAnswers = {Answer::Yes, Answer::No};
    press->click();
    QVERIFY(QFile::exists(entry));
    press->click();
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(h.dialogs.errors, QStringList());
    QCOMPARE(h.dialogs.messages.size(), 3);
    QVERIFY(h.dialogs.messages.last().endsWith(u"を削除しました"_qs));
}

void TestLaunchers::openWithEntryKeepsTheDefault() {
    // A spreadsheet of the system's, the default for CSV files while nothing names one.
    QTemporaryDir system;
    const QString systemApplications = system.filePath(u"applications"_qs);
    QVERIFY(QDir().mkpath(systemApplications));
    QVERIFY(write(systemApplications + u"/spreadsheet.desktop"_qs,
                  "[Desktop Entry]\nType=Application\nName=Spreadsheet\nExec=cat %F\n"
                  "MimeType=text/csv;\n"));
    QCOMPARE(QProcess::execute(u"update-desktop-database"_qs, {systemApplications}), 0);
    const auto dataDirs = setForScope("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    const auto desktop = setForScope("XDG_CURRENT_DESKTOP", "X-Generic");
    // Choices of its own, whatever the other tests chose.
    QTemporaryDir config;
    const auto choices = setForScope("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCOMPARE(defaultForCsv(), u"spreadsheet.desktop"_qs);

    FormHarness h;
    // GLib offers only entries whose program is there.
    h.environment.program = QCoreApplication::applicationFilePath();
    LinuxShell shell(h.dialogs);
    const auto form = h.makeForm({}, &shell);
    h.dialogs.answers = {false};
    launcherButton(*form, 0)->click();
    QCOMPARE(h.dialogs.errors, QStringList());

    QCOMPARE(defaultForCsv(), u"spreadsheet.desktop"_qs);
    const QString glib = output(u"gio"_qs, {u"mime"_qs, u"text/csv"_qs});
    QVERIFY2(glib.contains(u": spreadsheet.desktop\n"_qs), qPrintable(glib));
    QVERIFY2(glib.contains(u"\tクイルマーク-送る.desktop\n"_qs), qPrintable(glib));
}

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
