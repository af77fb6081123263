/*
 * Shared helpers for the sheet tests: record builders whose field positions match the column
 * constants, and a base class that owns a temporary folder, a workspace, its view, its view
 * commands, and fake dialogs and exit. A test class calls setUp from init and tearDown from
 * cleanup. load writes a statement file into the folder and opens it through OpenBatch, the way a
 * command line opens it, so every sheet a test touches was read from a real file. Tests address
 * the loaded sheets as 1, 2, … in loading order.
 */
#pragma once

#include "core/opening/OpenBatch.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "support/FakeServices.h"
#include "support/ListRows.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace StatementFixture;
using namespace ListRows;

namespace SheetsFixture {

// Detail-list column indexes; they match the field positions record writes (user 0, date 2,
// merchant 3, use amount 4, pay amount 8).
constexpr int userColumn = 0;
constexpr int dateColumn = 2;
constexpr int merchantColumn = 3;
constexpr int useColumn = 4;
constexpr int payColumn = 8;

// Builds one quoted record of twelve fields. The date is written with a leading space, and the
// fields not taken as arguments are fixed.
inline QString record(const QString& user, const QString& date, const QString& use,
                      const QString& pay, const QString& merchant = QStringLiteral("ローソン"),
                      const QString& category = QStringLiteral("ショッピング"),
                      const QString& note = {}) {
    return quoted(
        {user, category, " " + date, merchant, use, "1回", "", "", pay, "国内", note, ""});
}

// Records from this helper differ only in their two amounts; user and date are always the same.
inline QString amountRecord(const QString& use, const QString& pay) {
    return record(u"本人"_qs, u"2024/12/01"_qs, use, pay);
}

// One record per amount, with the text as both its use and its pay amount, so sorting or ticking
// by either column gives the same order.
inline QStringList amountRecords(const QStringList& amounts) {
    QStringList records;
    for (const QString& amount : amounts)
        records.append(amountRecord(amount, amount));
    return records;
}

// Takes the list by value, so the caller's list is unchanged; used to state an expected descending
// order.
inline QStringList reversed(QStringList texts) {
    std::reverse(texts.begin(), texts.end());
    return texts;
}

// The totals text when no line is ticked: both counts and both sums are zero.
inline const QString noTicks = u"利用金額 (0) 0  支払金額 (0) 0"_qs;

} // namespace SheetsFixture

// A workspace with its view and view commands, and statements written to a temporary folder and
// opened as the command line opens them.
class SheetsWorkspace {
protected:
    // Each object is built on the one before it (the view on the workspace, the commands on the
    // view), so this order is required. On an invalid folder, QVERIFY returns from setUp and
    // leaves the rest unset.
    void setUp() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_ws = std::make_unique<Workspace>();
        m_view = std::make_unique<ViewState>(*m_ws);
        m_commands = std::make_unique<ViewCommands>(*m_view);
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_exit = std::make_unique<RecordingExit>();
    }
    // Drops the commands, view and workspace newest first, so none outlives what it was built on.
    // The temporary folder goes last, and the files written into it go with it.
    void tearDown() {
        m_commands.reset();
        m_view.reset();
        m_ws.reset();
        m_dir.reset();
    }

    // Writes a statement under the temporary folder and opens it; false when it did not load.
    bool load(const QString& name, const QString& payDate, const QStringList& records,
              const QString& total = u"12,345"_qs) {
        // Replaces the second line of the generated statement with the payment-total line, so each
        // statement can carry its own total.
        QStringList lines = statement(payDate, records);
        lines[1] = u",,\"今回のお支払金額合計(￥)\",\"%1\""_qs.arg(total);
        const QString path = m_dir->filePath(name);
        // A name may hold a subfolder, as in "a/202501meisai.csv", so the folder is made before
        // writing.
        QDir().mkpath(QFileInfo(path).path());
        writeStatement(QFileInfo(path).path(), QFileInfo(path).fileName(), lines);
        return open(path);
    }
    // A file counts as opened only when the batch reported it loaded and no message or error
    // dialog was raised.
    bool open(const QString& path) {
        bool loaded = false;
        OpenBatch(*m_view, *m_dialogs, *m_exit, {})
            .openCommandLine({path}, true, [&](const OpenedFile& file) { loaded = file.loaded; });
        return loaded && m_dialogs->messages.isEmpty() && m_dialogs->errors.isEmpty();
    }
    ReportList& details(int sheet) { return *m_ws->sheet(sheet).details; }
    // Activating a sheet and then following it is what a tab switch does. Calling setActiveSheet
    // alone skips the follow-up, such as the summary row selection and the status text.
    void showSheet(int sheet) {
        m_view->setActiveSheet(sheet);
        m_commands->followActiveSheet();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_ws;
    std::unique_ptr<ViewState> m_view;
    std::unique_ptr<ViewCommands> m_commands;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingExit> m_exit;
};
