#include "core/table/ReportRows.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// A row keeps its texts' ends in itself when they are few and short, on the heap otherwise:
// either way every text reads back, and a moved row keeps them.
class TestReportRow : public QObject {
    Q_OBJECT

private slots:
    void textsReadBack_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("textLength");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("a statement's twelve") << 12 << 7;
        QTest::newRow("thirteen") << 13 << 3;
        QTest::newRow("texts of 255 characters") << 12 << 255;
        QTest::newRow("texts of 256 characters") << 12 << 256;
        QTest::newRow("past 65,535 characters") << 3 << 30000;
        QTest::newRow("empty texts") << 12 << 0;
    }
    void textsReadBack() {
        QFETCH(int, count);
        QFETCH(int, textLength);
        QString all;
        std::vector<int> ends;
        for (int i = 0; i < count; ++i) {
            all += QString(textLength, QChar(u'a' + i));
            ends.push_back(int(all.size()));
        }
        ReportRow row;
        row.point(all.constData(), ends.data(), count);
        row.line = 7;
        ReportRow moved = std::move(row);
        // A row that held a text before takes the moved one's place.
        const QString before = QStringLiteral("x");
        const int beforeEnd = 1;
        ReportRow assigned;
        assigned.point(before.constData(), &beforeEnd, 1);
        assigned = std::move(moved);
        QCOMPARE(assigned.count(), count);
        QCOMPARE(assigned.line, 7);
        QCOMPARE(assigned.length(), all.size());
        for (int i = 0; i < count; ++i)
            QCOMPARE(assigned.text(i), QString(textLength, QChar(u'a' + i)));
        QCOMPARE(assigned.text(count), QStringView());
    }

    // Rows shared for another thread read what they held when shared, whatever then becomes of
    // the rows and the pool they came from.
    void sharedRowsKeepTheirTexts_data() {
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("sorted") << "sorted";
        QTest::newRow("written into") << "written into";
        QTest::newRow("gone") << "gone";
    }
    void sharedRowsKeepTheirTexts() {
        QFETCH(QString, afterwards);
        // A statement's row, one too wide to keep its ends inline, and a short one.
        const std::vector<QStringList> texts{{u"2025/01/05"_qs, u"ヨドバシカメラ"_qs, u"1,200"_qs},
                                             {QString(300, u'x'), u"長い"_qs},
                                             {u"a"_qs}};
        auto rows = std::make_unique<ReportRows>();
        for (const QStringList& row : texts) {
            const QString joined = row.join(QString());
            QChar* at = rows->pool.take(joined.size());
            std::copy_n(joined.constData(), joined.size(), at);
            rows->pool.keep(at + joined.size());
            std::vector<int> ends;
            for (const QString& text : row)
                ends.push_back((ends.empty() ? 0 : ends.back()) + int(text.size()));
            rows->rows.emplace_back().point(at, ends.data(), int(ends.size()));
            rows->rows.back().line = int(rows->rows.size()) - 1;
        }
        const ReportRows shared = rows->share();
        if (afterwards == u"sorted") {
            std::reverse(rows->rows.begin(), rows->rows.end());
        } else if (afterwards == u"written into") {
            for (int i = 0; i < 100; ++i) {
                QChar* at = rows->pool.take(50);
                std::fill_n(at, 50, QChar(u'!'));
                rows->pool.keep(at + 50);
            }
        } else {
            rows.reset();
        }
        QCOMPARE(shared.rows.size(), texts.size());
        for (size_t row = 0; row < texts.size(); ++row) {
            QCOMPARE(shared.rows[row].line, int(row));
            QCOMPARE(shared.rows[row].texts(), texts[row]);
        }
    }
};

QTEST_GUILESS_MAIN(TestReportRow)
#include "tst_reportrow.moc"
