/*
 * Checks how the window's settings file is read, written and saved. readSettings turns an IniFile
 * parsed from bytes into SettingsValues and fills whatever is missing or unusable with defaults
 * derived from a SettingsBasis. writeSettings puts the values back as fixed sections in a fixed
 * order. saveSettingsFile writes them to disk, falls back to a second path and reports failure as
 * a Result. Window placement is checked against screen and work-area rectangles, and recordProgram
 * fills the program section; every read starts from the same basis, so the expected defaults
 * follow from its numbers.
 */
#include "core/settings/IniFile.h"
#include "core/settings/SettingsFile.h"
#include "core/sheets/WindowPlacement.h"
#include "core/text/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {

// A 1920 x 1040 work area; lists 600 and 1200 pixels wide inside; a summary panel 105 high.
SettingsBasis basis() {
    // The default widths below match an even split of these client widths: 600 over five summary
    // columns gives 120, and 1200 over twelve detail columns gives 100.
    SettingsBasis basis;
    basis.workArea = QSize(1920, 1040);
    basis.window = {{Setting::State, 0}, {Setting::Height0, 105}};
    basis.listClientWidth = {{Setting::SummaryWidths, 600}, {Setting::DetailWidths, 1200}};
    return basis;
}

// Every read uses the same basis, so its defaults are the ones in defaultPlacement and
// defaultOptions.
SettingsValues read(const QByteArray& ini) {
    return readSettings(IniFile::fromBytes(ini), basis());
}

QList<int> placementOf(const SettingsValues& values) {
    const WindowPlacement p = values.placement();
    // Flattens a placement in the order of the placement lists in the tables.
    return {p.flags, p.showCmd, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom, p.state};
}

// The eight boxes in the table's order, then the look.
QList<int> optionsOf(const SettingsValues& values) {
    const DisplayOptions o = values.options();
    return {o.rbAlLeft1,   o.rbAtTop1,      o.cbAlterItem1,  o.cbAlterColumn1, o.cbGridLine1,
            o.cbZentoHan1, o.cbCloseQuery1, o.cbSaveStatus1, o.styleIndex};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // Empty when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Flags 0, show command 1 and both maximized coordinates -1. The rectangle runs from a fifth to
// four fifths of the 1920 by 1040 work area: 1920/5 = 384 to 4 × 384 = 1536 across, and 1040/5 =
// 208 to 832 down.
const QList<int> defaultPlacement{0, 1, -1, -1, 384, 208, 1536, 832, 0};
// Left justify, tab at top and save status are on, every other box is off, and the look is 0.
const QList<int> defaultOptions{1, 1, 0, 0, 0, 0, 0, 1, 0};

const QDateTime closedAt(QDate(2025, 1, 10), QTime(9, 5, 7), QTimeZone::utc());

// The program section exactly as written in the C locale, with the settings path that
// withProgramRecord sets.
const QByteArray programSection = "[PROGRAM]\r\n"
                                  "Name=quillmark\r\n"
                                  "Path=/opt/quillmark/bin\r\n"
                                  "Version=V1.7\r\n"
                                  "IniFile=/home/u/.config/Sorlumen/quillmark/quillmark.ini\r\n"
                                  "LastClose=10 Jan 2025 09:05:07 UTC\r\n"
                                  "\r\n";

// A fixed time, the C locale and a fixed IniFile path make the written section match
// programSection byte for byte.
SettingsValues withProgramRecord(SettingsValues values) {
    recordProgram(values, QStringLiteral("/opt/quillmark/bin/quillmark"), closedAt, QLocale::c());
    values.setText(Setting::IniFile,
                   QStringLiteral("/home/u/.config/Sorlumen/quillmark/quillmark.ini"));
    return values;
}

// Writes into an empty IniFile, so the bytes hold only what writeSettings produced.
QByteArray written(const SettingsValues& values, SettingsSave save) {
    IniFile file;
    writeSettings(file, values, save);
    return file.toBytes();
}

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsOptionsAndPlacement_data();
    void readsOptionsAndPlacement();
    void readsColumnWidths();
    void placementOnTheScreens_data();
    void placementOnTheScreens();
    void writesTheDefaults();
    void writesAChangedSet();
    void programOnlyDropsTheOtherSections();
    void lastCloseInTheUsersLocale();
    void savingKeepsTheEncodingOfItsBom_data();
    void savingKeepsTheEncodingOfItsBom();
    void savingDropsWhatItDoesNotWrite();
    void folderThatCannotBeMadeWritesBesideTheProgram();
    void failedWriteIsReported();
};

void SettingsFileTest::readsOptionsAndPlacement_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<int>>("placement");
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<QString>("lastOpen");

    // With no bytes at all, every value is its default and the last file name is empty.
    QTest::newRow("no file") << QByteArray() << defaultPlacement << defaultOptions << QString();
    QTest::newRow("every key")
        << QByteArray("[POSITION]\r\nFlags=2\r\nShowCmd=3\r\nMaxX=-8\r\nMaxY=-9\r\nLeft=10\r\n"
                      "Top=20\r\nRight=810\r\nBottom=620\r\nState=2\r\n\r\n"
                      "[OPTION]\r\nLeftJustify1=0\r\nSheetTabAt1=0\r\nColorAlterItem1=0\r\n"
                      "ColorAlterColumn1=1\r\nColorGridLine1=0\r\nZenToHan1=1\r\nCloseQuery=1\r\n"
                      "SaveStatus=0\r\nStyleIndex=3\r\nLastOpenFileName=/home/u/202501meisai.csv"
                      "\r\n\r\n")
        << QList<int>{2, 3, -8, -9, 10, 20, 810, 620, 2} << QList<int>{0, 0, 0, 1, 0, 1, 1, 0, 3}
        << QStringLiteral("/home/u/202501meisai.csv");
    // A missing Left keeps its default 384, while the stored Right is used as it is.
    QTest::newRow("Right without Left")
        << QByteArray("[POSITION]\r\nRight=1000\r\n")
        << QList<int>{0, 1, -1, -1, 384, 208, 1000, 832, 0} << defaultOptions << QString();
    // A missing Right or Bottom is four times the stored Left or Top: 4 × 100 = 400 and 4 × 50 =
    // 200. The defaults 1536 and 832 follow the same rule from 384 and 208.
    QTest::newRow("Left without Right")
        << QByteArray("[POSITION]\r\nLeft=100\r\nTop=50\r\n")
        << QList<int>{0, 1, -1, -1, 100, 50, 400, 200, 0} << defaultOptions << QString();
    // The fourfold rule wraps in 32 bits: 4 × 1000000000 = 4000000000, less 4294967296, gives
    // -294967296.
    QTest::newRow("four times Left past the int range")
        << QByteArray("[POSITION]\r\nLeft=1000000000\r\n")
        << QList<int>{0, 1, -1, -1, 1000000000, 208, -294967296, 832, 0} << defaultOptions
        << QString();
    // Text, a trailing unit, an empty value, a decimal, a number beyond int and hex notation are
    // each rejected, and the default is taken.
    QTest::newRow("values that are no integers")
        << QByteArray("[POSITION]\r\nLeft=abc\r\nTop=12px\r\nRight=\r\nBottom=1.5\r\n"
                      "State=99999999999\r\nFlags=0x10\r\n"
                      "[OPTION]\r\nLeftJustify1=no\r\nSaveStatus=\r\nStyleIndex=two\r\n")
        << defaultPlacement << defaultOptions << QString();
    // State 7 is no known state, so it falls back to 0.
    QTest::newRow("a state no window has") << QByteArray("[POSITION]\r\nState=7\r\n")
                                           << defaultPlacement << defaultOptions << QString();
    // Section and key names match regardless of case, and LEFT=10 gives Right 40 by the fourfold
    // rule.
    QTest::newRow("case of sections and keys")
        << QByteArray("[position]\r\nLEFT=10\r\n[Option]\r\nsheettabat1=0\r\nclosequery=1\r\n")
        << QList<int>{0, 1, -1, -1, 10, 208, 40, 832, 0} << QList<int>{1, 0, 0, 0, 0, 0, 1, 1, 0}
        << QString();
    // Spaces around sections, keys and values are trimmed, lines starting with a semicolon are
    // ignored, and a line without an equals sign sets nothing. Spaces inside a value stay.
    QTest::newRow("blanks, comments and bare lines")
        << QByteArray("; written by hand\n  [OPTION]  \n;CloseQuery=1\n  ZenToHan1 =  1  \n"
                      "LeftJustify1\nLastOpenFileName = /home/u/a b.csv \n")
        << defaultPlacement << QList<int>{1, 1, 0, 0, 0, 1, 0, 1, 0}
        << QStringLiteral("/home/u/a b.csv");
    // Keys before the first section belong to no section and are ignored.
    QTest::newRow("keys before any section") << QByteArray("CloseQuery=1\r\n[OPTION]\r\n")
                                             << defaultPlacement << defaultOptions << QString();
    // A repeated section adds its keys to the first, but for a key given twice the first value
    // wins: CloseQuery stays 1 while ZenToHan1 from the second part is still read.
    QTest::newRow("first of a key given twice")
        << QByteArray("[OPTION]\r\nCloseQuery=1\r\n[OPTION]\r\nCloseQuery=0\r\nZenToHan1=1\r\n")
        << defaultPlacement << QList<int>{1, 1, 0, 0, 0, 0, 1, 1, 0} << QString();
    // Any nonzero number turns a box on, -7 included; only 0 turns it off.
    QTest::newRow("any other number is true")
        << QByteArray("[OPTION]\r\nColorGridLine1=-7\r\nSaveStatus=0\r\n") << defaultPlacement
        << QList<int>{1, 1, 0, 0, 1, 0, 0, 0, 0} << QString();
    // StyleIndex 3 is accepted in the every-key row, but 4 lies past the last look and reads as
    // -1, the same as no look chosen.
    QTest::newRow("a look past the list")
        << QByteArray("[OPTION]\r\nStyleIndex=4\r\n") << defaultPlacement
        << QList<int>{1, 1, 0, 0, 0, 0, 0, 1, -1} << QString();
    QTest::newRow("no look chosen")
        << QByteArray("[OPTION]\r\nStyleIndex=-1\r\n") << defaultPlacement
        << QList<int>{1, 1, 0, 0, 0, 0, 0, 1, -1} << QString();

    const QString japanese = QStringLiteral("[OPTION]\r\nCloseQuery=1\r\n"
                                            "LastOpenFileName=/home/利用者/明細.csv\r\n");
    const QList<int> closeQuery{1, 1, 0, 0, 0, 0, 1, 1, 0};
    // The same text read as plain UTF-8, with a UTF-8 BOM, or with a UTF-16 BOM of either byte
    // order must give the same values.
    QTest::newRow("UTF-8 without BOM") << japanese.toUtf8() << defaultPlacement << closeQuery
                                       << QStringLiteral("/home/利用者/明細.csv");
    QTest::newRow("UTF-8 BOM") << "\xEF\xBB\xBF" + japanese.toUtf8() << defaultPlacement
                               << closeQuery << QStringLiteral("/home/利用者/明細.csv");
    QTest::newRow("UTF-16LE BOM") << QByteArray(QStringEncoder(QStringConverter::Utf16LE,
                                                               QStringConverter::Flag::WriteBom)
                                                    .encode(japanese))
                                  << defaultPlacement << closeQuery
                                  << QStringLiteral("/home/利用者/明細.csv");
    QTest::newRow("UTF-16BE BOM") << QByteArray(QStringEncoder(QStringConverter::Utf16BE,
                                                               QStringConverter::Flag::WriteBom)
                                                    .encode(japanese))
                                  << defaultPlacement << closeQuery
                                  << QStringLiteral("/home/利用者/明細.csv");
}

void SettingsFileTest::readsOptionsAndPlacement() {
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, placement);
    QFETCH(QList<int>, options);
    QFETCH(QString, lastOpen);

    const SettingsValues values = read(ini);
    QCOMPARE(placementOf(values), placement);
    QCOMPARE(optionsOf(values), options);
    QCOMPARE(values.text(Setting::LastOpenFileName), lastOpen);
}

void SettingsFileTest::readsColumnWidths() {
    // Width12 lies past the twelve detail columns and is ignored, and a width that is no number
    // keeps its default.
    const SettingsValues values =
        read("[LISTVIEW0]\r\nWidth0=90\r\nWidth4=x\r\nHeight0=140\r\n"
             "[LISTVIEW1]\r\nWidth3=250\r\nWidth11=30\r\nWidth12=999\r\n");
    // Summary columns that are not given keep 120, and detail columns keep 100.
    QCOMPARE(values.widths(Setting::SummaryWidths), (QList<int>{90, 120, 120, 120, 120}));
    QCOMPARE(values.number(Setting::Height0), 140);
    QCOMPARE(values.widths(Setting::DetailWidths),
             (QList<int>{100, 100, 100, 250, 100, 100, 100, 100, 100, 100, 100, 30}));

    // Out of the screen's range: the default; a zero width is widened to 1.
    const SettingsValues absurd =
        read("[LISTVIEW0]\r\nWidth0=-5\r\nWidth1=16777215\r\nWidth2=0\r\nHeight0=16777215\r\n");
    QCOMPARE(absurd.widths(Setting::SummaryWidths), (QList<int>{120, 120, 1, 120, 120}));
    // A height out of range falls back to the basis height of 105.
    QCOMPARE(absurd.number(Setting::Height0), 105);

    const SettingsValues defaults = read({});
    QCOMPARE(defaults.number(Setting::Height0), 105);
    // With nothing stored, the twelve detail columns are 100 each.
    QCOMPARE(defaults.widths(Setting::DetailWidths), QList<int>(12, 100));
}

void SettingsFileTest::placementOnTheScreens_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QList<int>>("leftTopRightBottom");
    QTest::addColumn<QRect>("geometry");

    // Stored edges count from the work area. The result is a left, top, width and height
    // rectangle, or the middle rectangle whenever the stored one is rejected.
    const QRect workArea(0, 0, 1920, 1040);
    // The default edges as a rectangle: 1536 - 384 = 1152 wide and 832 - 208 = 624 high.
    const QRect middle(384, 208, 1152, 624);
    QTest::newRow("first start") << workArea << QList<int>{384, 208, 1536, 832} << middle;
    QTest::newRow("stored") << workArea << QList<int>{100, 50, 900, 650}
                            << QRect(100, 50, 800, 600);
    // Having only part of it on the first screen is enough to keep it.
    QTest::newRow("partly on the screen")
        << workArea << QList<int>{1800, 900, 2600, 1500} << QRect(1800, 900, 800, 600);
    // Wholly on the second screen, which starts at x 1920, so it is kept.
    QTest::newRow("on the second screen")
        << workArea << QList<int>{2000, 100, 2600, 500} << QRect(2000, 100, 600, 400);
    // Beyond both screens, or wholly above them, it goes back to the middle.
    QTest::newRow("on no screen") << workArea << QList<int>{5000, 100, 5800, 700} << middle;
    QTest::newRow("above every screen") << workArea << QList<int>{0, -900, 800, -100} << middle;
    // A right edge left of the left edge, or a height of zero, is rejected.
    QTest::newRow("right before left") << workArea << QList<int>{900, 50, 100, 650} << middle;
    QTest::newRow("no height") << workArea << QList<int>{100, 50, 900, 50} << middle;
    QTest::newRow("edges past any screen")
        << workArea << QList<int>{-2147483647, -2147483647, 2147483647, 2147483647} << middle;
    // Too large for any screen, including 2000 wide against the widest screen's 1920, so it is
    // rejected even though its corner lies on a screen.
    QTest::newRow("larger than every screen")
        << workArea << QList<int>{0, 0, 16777215, 16777215} << middle;
    QTest::newRow("wider than the largest screen")
        << workArea << QList<int>{0, 0, 2000, 800} << middle;
    // A window lower than a title bar: its own edge decides, not a strip below it.
    QTest::newRow("a sliver above every screen")
        << workArea << QList<int>{99, -5, 1536, 0} << middle;
    // Its top at -300 is above every screen, so it is rejected even though the rest of it reaches
    // the screen.
    QTest::newRow("title bar above every screen")
        << workArea << QList<int>{100, -300, 900, 400} << middle;
    // With the work area starting 40 down, the stored top 50 lands at 90 on the screen.
    QTest::newRow("work area below a top panel")
        << QRect(0, 40, 1920, 1000) << QList<int>{100, 50, 900, 650} << QRect(100, 90, 800, 600);
}

void SettingsFileTest::placementOnTheScreens() {
    QFETCH(QRect, workArea);
    QFETCH(QList<int>, leftTopRightBottom);
    QFETCH(QRect, geometry);

    WindowPlacement placement;
    placement.left = leftTopRightBottom[0];
    placement.top = leftTopRightBottom[1];
    placement.right = leftTopRightBottom[2];
    placement.bottom = leftTopRightBottom[3];
    // Two screens side by side: 1920 by 1080 at the origin and 1280 by 1024 from x 1920.
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(placement.screenGeometry(workArea, screens), geometry);
}

void SettingsFileTest::writesTheDefaults() {
    // The defaults written in full: sections and keys in a fixed order, CRLF line ends, a blank
    // line after each section, and the last file name written even when it is empty.
    QCOMPARE(written(withProgramRecord(read({})), SettingsSave::Full),
             programSection + "[POSITION]\r\n"
                              "Flags=0\r\nShowCmd=1\r\nMaxX=-1\r\nMaxY=-1\r\n"
                              "Left=384\r\nTop=208\r\nRight=1536\r\nBottom=832\r\nState=0\r\n"
                              "\r\n"
                              "[OPTION]\r\n"
                              "LeftJustify1=1\r\nSheetTabAt1=1\r\nColorAlterItem1=0\r\n"
                              "ColorAlterColumn1=0\r\nColorGridLine1=0\r\nZenToHan1=0\r\n"
                              "CloseQuery=0\r\nSaveStatus=1\r\nStyleIndex=0\r\n"
                              "LastOpenFileName=\r\n"
                              "\r\n"
                              "[LISTVIEW0]\r\n"
                              "Width0=120\r\nWidth1=120\r\nWidth2=120\r\nWidth3=120\r\n"
                              "Width4=120\r\nHeight0=105\r\n"
                              "\r\n"
                              "[LISTVIEW1]\r\n"
                              "Width0=100\r\nWidth1=100\r\nWidth2=100\r\nWidth3=100\r\n"
                              "Width4=100\r\nWidth5=100\r\nWidth6=100\r\nWidth7=100\r\n"
                              "Width8=100\r\nWidth9=100\r\nWidth10=100\r\nWidth11=100\r\n"
                              "\r\n");
}

void SettingsFileTest::writesAChangedSet() {
    SettingsValues values = withProgramRecord(read({}));
    WindowPlacement placement;
    placement.flags = 2;
    placement.showCmd = 3;
    // setScreenGeometry turns the rectangle back into edges: 10 + 800 = 810 for the right and 20 +
    // 600 = 620 for the bottom.
    placement.setScreenGeometry(QRect(10, 20, 800, 600), QRect(0, 0, 1920, 1040));
    // Maximized is written as State=2.
    placement.state = WindowPlacement::Maximized;
    values.setPlacement(placement);
    DisplayOptions options;
    options.rbAlLeft1 = false;
    options.rbAtTop1 = false;
    options.cbGridLine1 = true;
    options.cbZentoHan1 = true;
    options.cbCloseQuery1 = true;
    options.styleIndex = -1;
    values.setOptions(options);
    values.setText(Setting::LastOpenFileName, QStringLiteral("/home/利用者/202501meisai.csv"));
    values.setWidths(Setting::SummaryWidths, {1, 2, 3, 4, 5});
    // Writing keeps a height and widths of 0; the widening to 1 seen in readsColumnWidths happens
    // only on reading.
    values.setNumber(Setting::Height0, 0);
    values.setWidths(Setting::DetailWidths, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    // MaxX and MaxY stay -1 from the defaults, SaveStatus stays 1 because these options never
    // change it, and the file name is stored as UTF-8.
    QCOMPARE(written(values, SettingsSave::Full),
             programSection + "[POSITION]\r\n"
                              "Flags=2\r\nShowCmd=3\r\nMaxX=-1\r\nMaxY=-1\r\n"
                              "Left=10\r\nTop=20\r\nRight=810\r\nBottom=620\r\nState=2\r\n"
                              "\r\n"
                              "[OPTION]\r\n"
                              "LeftJustify1=0\r\nSheetTabAt1=0\r\nColorAlterItem1=0\r\n"
                              "ColorAlterColumn1=0\r\nColorGridLine1=1\r\nZenToHan1=1\r\n"
                              "CloseQuery=1\r\nSaveStatus=1\r\nStyleIndex=-1\r\n"
                              "LastOpenFileName=/home/\xE5\x88\xA9\xE7\x94\xA8\xE8\x80\x85"
                              "/202501meisai.csv\r\n"
                              "\r\n"
                              "[LISTVIEW0]\r\n"
                              "Width0=1\r\nWidth1=2\r\nWidth2=3\r\nWidth3=4\r\nWidth4=5\r\n"
                              "Height0=0\r\n"
                              "\r\n"
                              "[LISTVIEW1]\r\n"
                              "Width0=0\r\nWidth1=1\r\nWidth2=2\r\nWidth3=3\r\nWidth4=4\r\n"
                              "Width5=5\r\nWidth6=6\r\nWidth7=7\r\nWidth8=8\r\nWidth9=9\r\n"
                              "Width10=10\r\nWidth11=11\r\n"
                              "\r\n");

    // A file name with a line break would break the file; it is not kept.
    values.setText(Setting::LastOpenFileName,
                   QStringLiteral("/home/u/a\n[OPTION]\nCloseQuery=0.csv"));
    // Read back, the name that carried CloseQuery=0 neither comes back nor turns the box off.
    const SettingsValues again =
        readSettings(IniFile::fromBytes(written(values, SettingsSave::Full)), basis());
    QCOMPARE(again.text(Setting::LastOpenFileName), QString());
    QVERIFY(again.flag(Setting::CloseQuery));
}

void SettingsFileTest::programOnlyDropsTheOtherSections() {
    // ProgramOnly writes the program section alone.
    QCOMPARE(written(withProgramRecord(read({})), SettingsSave::ProgramOnly), programSection);
    // The next start finds every option at its default again.
    QCOMPARE(optionsOf(read(programSection)), defaultOptions);
}

void SettingsFileTest::lastCloseInTheUsersLocale() {
    SettingsValues values;
    recordProgram(values, QStringLiteral("/usr/bin/quillmark"), closedAt,
                  QLocale(QLocale::Japanese, QLocale::Japan));
    // The time follows the given locale's format, while the name and folder come from the program
    // path.
    QCOMPARE(values.text(Setting::LastClose), QStringLiteral("2025/01/10 9時05分07秒 UTC"));
    QCOMPARE(values.text(Setting::Name), QStringLiteral("quillmark"));
    QCOMPARE(values.text(Setting::Path), QStringLiteral("/usr/bin"));
    QCOMPARE(values.text(Setting::Version), QStringLiteral("V1.7"));
}

void SettingsFileTest::savingKeepsTheEncodingOfItsBom_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<int>("encoding");

    // A new file, or one without a BOM, is written as UTF-8 without a BOM; a file with a BOM keeps
    // that BOM and its encoding.
    QTest::newRow("new file") << QByteArray() << QByteArray() << int(QStringConverter::Utf8);
    QTest::newRow("UTF-8 without BOM")
        << QByteArray("[OPTION]\r\n") << QByteArray() << int(QStringConverter::Utf8);
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[OPTION]\r\n")
                               << QByteArray("\xEF\xBB\xBF") << int(QStringConverter::Utf8);
    QTest::newRow("UTF-16LE BOM") << QByteArray("\xFF\xFE[\0", 4) << QByteArray("\xFF\xFE")
                                  << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE BOM") << QByteArray("\xFE\xFF\0[", 4) << QByteArray("\xFE\xFF")
                                  << int(QStringConverter::Utf16BE);
}

void SettingsFileTest::savingKeepsTheEncodingOfItsBom() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, bom);
    QFETCH(int, encoding);

    // In the new-file row the folders above the file do not exist yet, so saving has to make them.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("Sorlumen/quillmark/quillmark.ini"));
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        writeBytes(path, before);
    }
    SettingsValues values = withProgramRecord(read({}));
    values.setText(Setting::LastOpenFileName, QStringLiteral("/home/利用者/明細.csv"));
    // result.value is the path actually written, here the main path rather than the fallback.
    const Result<QString> result =
        saveSettingsFile(path, config.filePath("fallback.ini"), values, SettingsSave::Full);
    QVERIFY2(result, qPrintable(result.error()));
    QCOMPARE(result.value(), path);

    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith(bom));
    const QString text =
        QStringDecoder(QStringConverter::Encoding(encoding)).decode(bytes.sliced(bom.size()));
    QVERIFY(text.startsWith(u"[PROGRAM]\r\nName=quillmark\r\n"));
    // The IniFile key records the path written, not the one withProgramRecord set.
    QVERIFY(text.contains(QStringLiteral("\r\nIniFile=") + path + QStringLiteral("\r\n")));
    QVERIFY(text.contains(u"\r\nLastOpenFileName=/home/利用者/明細.csv\r\n"));
}

void SettingsFileTest::savingDropsWhatItDoesNotWrite() {
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("quillmark.ini"));
    // Colour and MINE are not among the settings the program writes, so they must not survive the
    // save.
    writeBytes(path, "[OPTION]\r\nCloseQuery=1\r\nColour=blue\r\n\r\n[MINE]\r\nNote=kept?\r\n");

    SettingsValues values = withProgramRecord(read({}));
    // An empty fallback path is accepted when the main path works.
    QVERIFY(saveSettingsFile(path, QString(), values, SettingsSave::ProgramOnly));

    QByteArray expected = programSection;
    // Only the IniFile value differs from programSection, because it now names the file saved.
    expected.replace("/home/u/.config/Sorlumen/quillmark/quillmark.ini", path.toUtf8());
    QCOMPARE(fileBytes(path), expected);
}

void SettingsFileTest::folderThatCannotBeMadeWritesBesideTheProgram() {
    QTemporaryDir temp;
    // A file named config stands where the settings folder would be made, so the main path cannot
    // be created.
    writeBytes(temp.filePath("config"), "a file, not a folder");
    QVERIFY(QDir().mkpath(temp.filePath("bin")));
    const QString path = temp.filePath("config/Sorlumen/quillmark/quillmark.ini");
    const QString besideProgram = temp.filePath("bin/quillmark.ini");

    const Result<QString> result = saveSettingsFile(
        path, besideProgram, withProgramRecord(read({})), SettingsSave::ProgramOnly);
    QVERIFY2(result, qPrintable(result.error()));
    QCOMPARE(result.value(), besideProgram);
    // The file beside the program records its own path under IniFile.
    QVERIFY(fileBytes(besideProgram).contains("\r\nIniFile=" + besideProgram.toUtf8() + "\r\n"));

    // Without a settings folder at all, the same.
    QVERIFY(QFile::remove(besideProgram));
    // An empty main path goes straight to the fallback.
    QCOMPARE(saveSettingsFile(QString(), besideProgram, read({}), SettingsSave::Full).value(),
             besideProgram);
    QVERIFY(QFile::exists(besideProgram));
}

void SettingsFileTest::failedWriteIsReported() {
    QTemporaryDir temp;
    const QString nowhere = temp.filePath("missing/bin/quillmark.ini");
    // Neither path works: there is no main path, and the fallback lies inside a folder that does
    // not exist.
    const Result<QString> result =
        saveSettingsFile(QString(), nowhere, read({}), SettingsSave::ProgramOnly);
    QVERIFY(!result);
    // Which file could not be written, then why.
    QVERIFY2(
        result.error().startsWith(AppTexts::settingsNotSaved + u"\r\n"_qs + nowhere + u"\r\n"_qs),
        qPrintable(result.error()));
    // The failed save leaves no file behind.
    QVERIFY(!QFile::exists(nowhere));
}

// QTEST_APPLESS_MAIN runs these tests without a QCoreApplication.
QTEST_APPLESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
