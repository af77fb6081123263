#include "core/reports/ExportDocument.h"

#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"
#include "core/reports/PieceRelay.h"
#include "core/runtime/Parallel.h"
#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/statement/RecordLayout.h"

#include <QFileInfo>

#include <algorithm>
#include <future>
#include <limits>

ExportFormat exportFormatOf(const QString& path) {
    const QString type = QFileInfo(path).suffix().toLower();
    if (type == u"beancount" || type == u"bean")
        return ExportFormat::beancount;
    if (type == u"ofx" || type == u"qfx")
        return ExportFormat::ofx;
    return ExportFormat::hledger;
}

std::vector<ExportStatement> exportStatementsOf(const Workspace& workspace,
                                                const std::vector<int>& sheets) {
    std::vector<ExportStatement> statements;
    for (const int sheet : sheets) {
        const StatementSheet& page = workspace.sheet(sheet);
        if (page.hint.isEmpty() || page.payDate.isEmpty())
            continue;
        const int summaryRow = workspace.summaryRowOfStatement(sheet);
        statements.push_back(
            {page.hint, QDate::fromString(page.payDate.left(10), u"yyyy/MM/dd"),
             paymentAmount(workspace.summary().text(summaryRow, SummaryColumns::total)).value_or(0),
             QByteArray(), page.details.get(), sheet});
    }
    return statements;
}

namespace {

const ExportWriter& writerOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::beancount:
        return beancountLedger;
    case ExportFormat::ofx:
        return ofxStatement;
    case ExportFormat::hledger:
        break;
    }
    return hledgerJournal;
}

// a + b, held within what the balance can be negated in: no real statement comes near, and a
// forged one must not wrap the sum around.
qint64 clampedSum(qint64 a, qint64 b) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? -most : most;
    return std::max(sum, -most);
}

ExportFrame exportFrame(const std::vector<ExportStatement>& statements,
                        const std::vector<ExportLine>& lines, const ExportAccounts& accounts) {
    ExportFrame frame{accounts, hexKeys(statements)};
    if (!lines.empty()) {
        const auto [first, last] =
            std::minmax_element(lines.begin(), lines.end(),
                                [](const auto& a, const auto& b) { return a.date < b.date; });
        frame.firstDate = first->date;
        frame.lastDate = last->date;
    }
    // Owed as of the last payment date; an export of nothing says 1970-01-01, so that the same
    // input always gives the same bytes.
    QDate asOf(1970, 1, 1);
    for (const ExportStatement& statement : statements) {
        frame.balance = clampedSum(frame.balance, statement.total);
        asOf = std::max(asOf, statement.payDate);
    }
    frame.balanceDate = asOf.year() * 10000 + asOf.month() * 100 + asOf.day();
    return frame;
}

// Pieces of a megabyte: large enough that writing them costs little, small enough to stay warm.
constexpr qsizetype pieceSize = 1 << 20;
// Transactions made as one piece, and what one takes at most in the usual case.
constexpr size_t pieceLines = 2048;
constexpr qsizetype transactionSize = 512;

// The transactions piece by piece, made by this thread and another in turn (this one the even
// pieces, the other the odd ones) and written in order through out.
bool writeTransactions(const ExportWriter& writer, std::span<const ExportLine> lines,
                       const ExportFrame& frame, ExportText& out,
                       const std::function<bool(QByteArrayView)>& write) {
    const size_t pieces = (lines.size() + pieceLines - 1) / pieceLines;
    const auto piece = [&](size_t index) {
        return lines.subspan(index * pieceLines,
                             std::min(pieceLines, lines.size() - index * pieceLines));
    };
    PieceRelay relay;
    std::future<void> odd = std::async(std::launch::async, [&] {
        try {
            for (size_t index = 1; index < pieces; index += 2) {
                std::optional<QByteArray> room = relay.room();
                if (!room)
                    return;
                ExportText made(qsizetype(pieceLines) * transactionSize, std::move(*room));
                writer.transactions(made, piece(index), frame);
                relay.put(made.take());
            }
        } catch (...) {
            relay.stop();
            throw;
        }
    });
    // Whatever ends this side early ends the other's waiting too.
    struct StopOnLeaving {
        PieceRelay& relay;
        ~StopOnLeaving() { relay.stop(); }
    } stopOnLeaving{relay};
    bool written = true;
    for (size_t index = 0; index < pieces && written; ++index) {
        if (index % 2 == 0) {
            writer.transactions(out, piece(index), frame);
            written = out.finish();
            continue;
        }
        std::optional<QByteArray> made = relay.next();
        if (!made)
            break;
        written = write(*made);
        relay.giveBack(std::move(*made));
    }
    relay.stop();
    odd.get();
    return written;
}
} // namespace

bool writeExportDocument(ExportFormat format, std::vector<ExportStatement>& statements,
                         const ExportAccounts& accounts,
                         const std::function<QByteArray(const ExportStatement&)>& keyOf,
                         const std::function<bool(QByteArrayView)>& write) {
    std::vector<ExportLine> lines;
    runParts(keyOf ? 2 : 1, [&](int part) {
        if (part == 0) {
            lines = exportLines(statements);
            return;
        }
        for (ExportStatement& statement : statements)
            statement.key = keyOf(statement);
    });
    const ExportFrame frame = exportFrame(statements, lines, accounts);
    const ExportWriter& writer = writerOf(format);
    ExportText out(pieceSize, write);
    writer.head(out, frame);
    const bool transactionsWritten = writeTransactions(writer, lines, frame, out, write);
    writer.tail(out, frame);
    return out.finish() && transactionsWritten;
}
