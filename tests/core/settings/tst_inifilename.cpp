/*
 * Checks GetIniFileName, which joins the settings folder, the maker's folder and the program's
 * base name into the path of an .ini file named after the program.
 */
#include "core/settings/IniFileName.h"

#include <QtTest>

class IniFileNameTest : public QObject {
    Q_OBJECT
private slots:
    void iniFileName_data();
    void iniFileName();
};

void IniFileNameTest::iniFileName_data() {
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");

    const QString expected = QStringLiteral("/home/u/.config/Sorlumen/quillmark/quillmark.ini");
    // A trailing separator on the settings folder or on the maker gives no doubled slash, as the
    // first three rows show.
    QTest::newRow("folder with separator")
        << QStringLiteral("/home/u/.config/") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/quillmark/bin/quillmark") << expected;
    QTest::newRow("folder without separator")
        << QStringLiteral("/home/u/.config") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/quillmark/bin/quillmark") << expected;
    QTest::newRow("maker with separator")
        << QStringLiteral("/home/u/.config/") << QStringLiteral("Sorlumen/")
        << QStringLiteral("/opt/quillmark/bin/quillmark") << expected;
    // The program's extension is dropped before the folder and file names are built.
    QTest::newRow("extension dropped")
        << QStringLiteral("/home/u/.config/") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/quillmark/bin/quillmark.exe") << expected;
    // Only the part after the last dot goes, so quill.mark.bin gives quill.mark for both the
    // folder and the file.
    QTest::newRow("only the last extension dropped")
        << QStringLiteral("/home/u/.config") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/quill.mark.bin")
        << QStringLiteral("/home/u/.config/Sorlumen/quill.mark/quill.mark.ini");
    // A dot in a folder on the program's path is not an extension; only the file name is looked
    // at.
    QTest::newRow("dot in a folder of the program")
        << QStringLiteral("/home/u/.config/") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/quillmark-1.7/bin/quillmark") << expected;
    // Non-ASCII folder and program names pass through unchanged.
    QTest::newRow("Japanese names")
        << QStringLiteral("/home/利用者/.config") << QStringLiteral("Sorlumen")
        << QStringLiteral("/opt/クイルマーク")
        << QStringLiteral("/home/利用者/.config/Sorlumen/クイルマーク/クイルマーク.ini");
}

void IniFileNameTest::iniFileName() {
    QFETCH(QString, appData);
    QFETCH(QString, maker);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(GetIniFileName(appData, maker, program), expected);
}

QTEST_APPLESS_MAIN(IniFileNameTest)
#include "tst_inifilename.moc"
