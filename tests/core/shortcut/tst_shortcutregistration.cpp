/*
 * Drives ShortcutRegistration::RegisterShortcut against fake dialogs, shell, environment and
 * clock, with the launcher folders placed inside a temporary home, and checks the file it writes
 * along with the questions, messages and status text it leaves behind. Each test builds a fresh
 * Fixture, loads the scripted answers before the call, and reads the recorded lists afterwards.
 * The data-driven cases cover the three answers to an existing launcher, a trash that refuses, and
 * two write failures that must stop the flow before anything is announced.
 */
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/shortcut/ShortcutRegistration.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Registering Answer as a metatype lets QTest::addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(Answer)

namespace {

// The desktop launcher must get this exact name, and the SendTo entry must get a different one.
const QString desktopName = QStringLiteral("クイルマーク.desktop");

// The desktop id maps to "Desktop" and every other id, sendTo included, maps to "apps" under the
// temporary home. The trailing slash lets a file name be appended directly.
QString folderOf(const QTemporaryDir& home, int csidl) {
    const QString folder =
        home.filePath(csidl == Csidl::desktop ? QStringLiteral("Desktop") : QStringLiteral("apps"));
    return folder + u'/';
}

} // namespace

// The launcher buttons' flow: create when there is none; when there is one, ask, then update,
// delete or leave it; then offer to open the folder. The "Open With" entry keeps the default
// program of CSV files.
class TestShortcutRegistration : public QObject {
    Q_OBJECT

private slots:
    void createsAndOffersTheFolder();
    void existingLauncher_data();
    void existingLauncher();
    void writeFailureStopsTheFlow_data();
    void writeFailureStopsTheFlow();
    void openWithEntryHasANameOfItsOwn();

private:
    // Members are initialised in declaration order, so workspace comes before the view built on
    // it, and the fakes come before the registration that takes references to them. Moving
    // registration up would hand it unconstructed objects.
    struct Fixture {
        QTemporaryDir home;
        Workspace workspace;
        ViewState view{workspace};
        ScriptedDialogs dialogs;
        FakeShell shell;
        FakeEnvironment environment;
        FixedClock clock;
        ShortcutRegistration registration{view, dialogs, shell, environment, clock};
        // The shell's folder lookup is pointed into the temporary home so nothing is written
        // outside it. The temp path is what the launcher's Path= line must show.
        Fixture() {
            environment.temp = QStringLiteral("/tmp/");
            shell.folders = {{Csidl::desktop, folderOf(home, Csidl::desktop)},
                             {Csidl::sendTo, folderOf(home, Csidl::sendTo)}};
        }
    };
};

// With no launcher present, the registration creates one, reports it, and offers the folder. A
// single true answer accepts that offer, and a desktop launcher must not be pinned to any file
// type.
void TestShortcutRegistration::createsAndOffersTheFolder() {
    Fixture f;
    // Only one yes/no question is expected here: the offer to open the folder.
    f.dialogs.answers = {true};

    f.registration.RegisterShortcut(LauncherPlace::Desktop);

    const QString launcher = folderOf(f.home, Csidl::desktop) + desktopName;
    QCOMPARE(f.registration.ShortCut1(), launcher);
    QFile file(launcher);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(u"\nExec=/opt/quillmark/bin/quillmark\n"_qs));
    // The Comment line takes its time from FixedClock, so the expected text is the same on every
    // run.
    QVERIFY(text.contains(u"\nComment=2025/01/10 09:05:07 Created by quillmark V1.7\n"_qs));
    QVERIFY(text.contains(u"\nPath=/tmp/\n"_qs));
    // The desktop launcher needs the owner's execute bit, while the SendTo entry must lack it.
    QVERIFY(QFileInfo(launcher).permissions() & QFile::ExeOwner);
    // The dialog puts the file name on a line of its own with CR LF, while the status line uses
    // spaces.
    QCOMPARE(f.dialogs.messages, QStringList{u"フォルダ デスクトップ に\r\n"_qs + desktopName +
                                             u"\r\nを作成しました"_qs});
    QCOMPARE(f.view.statusText(), u"デスクトップ に "_qs + desktopName + u" を作成しました"_qs);
    QCOMPARE(f.dialogs.questions, QStringList{u"フォルダ デスクトップ を開きますか？"_qs});
    QCOMPARE(f.shell.shownInFolder, QStringList{launcher});
    QCOMPARE(f.shell.launchersChanged, QStringList{launcher});
    QVERIFY(f.shell.pinned.isEmpty());
}

// The rows are Yes to overwrite, No to trash, No with a refusing trash, and Cancel. Cancel leaves
// the earlier status, shows no message and asks no folder question.
void TestShortcutRegistration::existingLauncher_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("deleting"); // what the trash answers
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("folderAsked");

    const QString name = desktopName;
    QTest::newRow("yes updates") << Answer::Yes << true
                                 << u"フォルダ デスクトップ の\r\n"_qs + name +
                                        u"\r\nを更新しました"_qs
                                 << u"デスクトップ の "_qs + name + u" を更新しました"_qs << true;
    QTest::newRow("no deletes") << Answer::No << true
                                << u"フォルダ デスクトップ から\r\n"_qs + name +
                                       u"\r\nを削除しました"_qs
                                << u"デスクトップ から "_qs + name + u" を削除しました"_qs << true;
    QTest::newRow("deletion refused")
        << Answer::No << false
        << u"フォルダ デスクトップ から\r\n"_qs + name + u"\r\nを削除できませんでした"_qs
        << u"デスクトップ から "_qs + name + u" を削除できませんでした"_qs << true;
    // An empty message means no message is expected at all.
    QTest::newRow("cancel leaves it")
        << Answer::Cancel << true << QString() << u"before"_qs << false;
}

// A launcher holding "old" is created first, so the registration finds one and asks the three-way
// question.
void TestShortcutRegistration::existingLauncher() {
    QFETCH(Answer, answer);
    QFETCH(bool, deleting);
    QFETCH(QString, message);
    QFETCH(QString, status);
    QFETCH(bool, folderAsked);
    Fixture f;
    const QString launcher = folderOf(f.home, Csidl::desktop) + desktopName;
    QVERIFY(QDir().mkpath(folderOf(f.home, Csidl::desktop)));
    QFile old(launcher);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // This status is set beforehand so the Cancel row can prove the status text is left untouched.
    f.view.setStatusText(u"before"_qs);
    // threeWayAnswers answers the "already exists" question, and answers answers the later folder
    // offer.
    f.dialogs.threeWayAnswers = {answer};
    f.dialogs.answers = {true};
    f.shell.deleting = deleting;

    f.registration.RegisterShortcut(LauncherPlace::Desktop);

    QCOMPARE(
        f.dialogs.questions.first(),
        u"フォルダ デスクトップ に\r\n"_qs + desktopName +
            u"\r\nは既に存在します。更新しますか？\r\n\r\n[はい]: 更新する, [いいえ]: 削除する, "
            u"[キャンセル]: 取消し\r\n"_qs);
    QCOMPARE(f.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.view.statusText(), status);
    // The folder offer is the second question, and it only comes when the flow goes on past the
    // first.
    QCOMPARE(f.dialogs.questions.size(), folderAsked ? 2 : 1);
    // The trash is called only on No, even in the row where it refuses, and it receives the
    // launcher path.
    QCOMPARE(f.shell.trashed, answer == Answer::No ? QStringList{launcher} : QStringList());
    QFile now(launcher);
    QVERIFY(now.open(QIODevice::ReadOnly));
    // The file is still on disk in every row, since trashing goes through the fake shell. Only Yes
    // replaces the old content with a desktop entry.
    QCOMPARE(now.readAll().startsWith("[Desktop Entry]"), answer == Answer::Yes);
}

// The disk error ends in an HRESULT value, so only the start of each error is compared.
void TestShortcutRegistration::writeFailureStopsTheFlow_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("blocked");  // a folder stands where the launcher is written first
    QTest::addColumn<QString>("error"); // how the error begins
    QTest::newRow("disk refuses")
        << u"/opt/quillmark/bin/quillmark"_qs << true
        << u"フォルダ デスクトップ に\r\n/opt/quillmark/bin/quillmark\r\n\r\n"_qs + desktopName +
               u"\r\nを作成できませんでした HRESULT="_qs;
    // The vertical tab in the program path is shown in the error as its Unicode control picture.
    QTest::newRow("control character in the program's path")
        << u"/opt/quill\vmark/quillmark"_qs << false
        << u"次のパスには制御文字が含まれているため、ショートカットに書き込めません\r\n/opt/"
           u"quill␋mark/quillmark"_qs;
}

// After either failure there must be exactly one error, no message, no question and no change
// notification. There must also be no file under the launcher's own name.
void TestShortcutRegistration::writeFailureStopsTheFlow() {
    QFETCH(QString, program);
    QFETCH(bool, blocked);
    QFETCH(QString, error);
    Fixture f;
    f.environment.program = program;
    const QString folder = folderOf(f.home, Csidl::desktop);
    QVERIFY(QDir().mkpath(folder));
    // Only the blocked row puts a folder in the way.
    if (blocked)
        QVERIFY(QDir().mkpath(folder + desktopName + u".new"_qs));

    f.registration.RegisterShortcut(LauncherPlace::Desktop);

    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors.first().startsWith(error), qPrintable(f.dialogs.errors.first()));
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(f.dialogs.questions.isEmpty());
    QVERIFY(f.shell.launchersChanged.isEmpty());
    QVERIFY(!QFile::exists(folder + desktopName));
}

// The SendTo place writes a hidden CSV handler: %F passes the chosen files, and the MIME type is
// text/csv. The false answer declines the folder offer, so nothing is shown in a folder.
void TestShortcutRegistration::openWithEntryHasANameOfItsOwn() {
    Fixture f;
    f.dialogs.answers = {false};

    f.registration.RegisterShortcut(LauncherPlace::SendTo);

    QFile file(f.registration.ShortCut1());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("\nExec=/opt/quillmark/bin/quillmark %F\n"));
    QVERIFY(text.contains("\nMimeType=text/csv;\n"));
    QVERIFY(text.contains("\nNoDisplay=true\n"));
    QVERIFY(QFileInfo(f.registration.ShortCut1()).fileName() != desktopName);
    QVERIFY(!(QFileInfo(f.registration.ShortCut1()).permissions() & QFile::ExeOwner));
    QVERIFY(f.shell.shownInFolder.isEmpty());
    // Before the entry is there to be taken for the default.
    QCOMPARE(f.shell.pinned,
             (QList<FakeShell::Pin>{{u"text/csv"_qs, f.registration.ShortCut1(), false}}));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI, and the moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestShortcutRegistration)
#include "tst_shortcutregistration.moc"
