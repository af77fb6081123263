#include "gui/QtJapaneseTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// The window's texts that Qt draws are Japanese on a desktop in another language.
class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installQtJapaneseTranslations(); }
    void fileDialogDetailsAreJapanese();
};

// A folder and a statement in the dialog's list of details: the captions, the types, the size
// and the dates carry no English word.
void TestQtTexts::fileDialogDetailsAreJapanese() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QFile statement(folder.filePath(QStringLiteral("202501meisai.csv")));
    QVERIFY(statement.open(QIODevice::WriteOnly));
    statement.write(QByteArray(100, 'x'));
    statement.setFileTime(QDateTime(QDate(2024, 12, 5), QTime(10, 0)),
                          QFileDevice::FileModificationTime);
    statement.close();

    QFileDialog dialog(nullptr, QString(), folder.path(), QStringLiteral("CSV (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details);
    const QAbstractItemModel* model = details->model();
    QTRY_COMPARE(model->rowCount(details->rootIndex()), 2);
    QStringList texts;
    for (int column = 0; column < model->columnCount(details->rootIndex()); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    QString sizeText;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex name = model->index(row, 0, details->rootIndex());
        for (int column = 1; column < model->columnCount(details->rootIndex()); ++column)
            texts << name.siblingAtColumn(column).data().toString();
        if (name.data().toString().endsWith(QStringLiteral(".csv")))
            sizeText = name.siblingAtColumn(1).data().toString();
    }
    QCOMPARE(sizeText, QStringLiteral("100 バイト"));
    // "CSV" is the type's own name.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString& text : texts)
        QVERIFY2(!QString(text).remove(QStringLiteral("CSV")).contains(english), qPrintable(text));
}

int main(int argc, char** argv) {
    // A desktop in English, and none of its own dialogs.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    TestQtTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttexts.moc"
