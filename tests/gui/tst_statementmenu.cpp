#include "gui/StatementMenu.h"

#include <QAction>
#include <QTest>

class TestStatementMenu : public QObject {
    Q_OBJECT

private slots:
    void menuShowsEachArrowOnce();
};

// An item whose caption starts with an arrow has no picture of it beside.
void TestStatementMenu::menuShowsEachArrowOnce() {
    StatementMenu menu(nullptr);
    for (const QAction* action : menu.actions()) {
        const QString text = action->text();
        if (text.startsWith(u'⇔') || text.startsWith(u'↑') || text.startsWith(u'↓'))
            QVERIFY2(action->icon().isNull(), qPrintable(text));
    }
}

QTEST_MAIN(TestStatementMenu)
#include "tst_statementmenu.moc"
