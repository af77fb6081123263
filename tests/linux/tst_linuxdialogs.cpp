/*
 * Checks which answer LinuxDialogs returns when Enter is pressed in its question box: yes for a
 * plain question, and no for one whose yes deletes data. A timer looks for the active modal
 * QMessageBox and presses Return in it once.
 */
#include "linux/LinuxDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// What Enter answers in the desktop's question boxes.
class LinuxDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void enterTakesTheDefault_data() {
        QTest::addColumn<bool>("deletes");
        QTest::addColumn<bool>("answer");
        QTest::newRow("a question") << false << true;
        QTest::newRow("a question whose yes deletes data") << true << false;
    }
    void enterTakesTheDefault() {
        QFETCH(bool, deletes);
        QFETCH(bool, answer);
        LinuxDialogs dialogs;
        bool pressed = false;
        QTimer press;
        press.setInterval(10);
        // The question call only returns once its box is answered, so the key press has to come
        // from a timer firing while it waits; pressed keeps a second Return from reaching a later
        // box.
        connect(&press, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || pressed)
                return;
            pressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        press.start();
        const QString text = u"削除しますか?"_qs;
        QCOMPARE(deletes ? dialogs.askBeforeDeleting(text) : dialogs.askYesNo(text), answer);
        QVERIFY(pressed);
    }
};

QTEST_MAIN(LinuxDialogsTest)
#include "tst_linuxdialogs.moc"
