/*
 * Builds the JSON report of a headless batch by hand, as UTF-8. addFile captures each sheet right
 * after it is read: its path, caption, loaded flag and messages, plus its detail captions and rows
 * already rendered as JSON. toJson joins those entries with the summary list's captions and rows,
 * taken when toJson is called. allLoaded is true when every entry loaded, and also when no file
 * was added.
 */
#include "statement/StatementJson.h"

#include "statement/OpenBatch.h"
#include "statement/Workspace.h"

#include <algorithm>

namespace {

void appendString(QString& out, QStringView text) {
    out.append(u'"');
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out.append(text.sliced(plainStart, i - plainStart));
        // The next plain run starts after the escaped character.
        plainStart = i + 1;
        switch (c) {
        case u'"':
            out.append(u"\\\"");
            break;
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\t':
            out.append(u"\\t");
            break;
        default:
            out.append(QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0')));
        }
    }
    // The tail after the last escape, or the whole text when nothing needed escaping.
    out.append(text.sliced(plainStart));
    out.append(u'"');
}

void appendStringList(QString& out, const QStringList& texts) {
    out.append(u'[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out.append(u", ");
        appendString(out, texts[i]);
    }
    out.append(u']');
}

// An array of arrays, one per row with its caption first. Each row uses its own text count, so
// rows of different lengths stay as they are.
QString rowsJson(const ReportList& list) {
    QString out;
    out.append(u'[');
    for (int row = 0; row < list.rows(); ++row) {
        if (row > 0)
            out.append(u", ");
        out.append(u'[');
        const ReportRow& texts = list.row(row);
        for (int i = 0; i < texts.count(); ++i) {
            if (i > 0)
                out.append(u", ");
            appendString(out, texts.text(i));
        }
        out.append(u']');
    }
    out.append(u']');
    return out;
}

} // namespace

void StatementJson::addFile(const Workspace& workspace, const OpenedFile& file,
                            QStringList messages) {
    // The sheet is found by the number the batch gave the file.
    const StatementSheet& sheet = workspace.sheet(file.sheetNumber);
    m_entries.push_back({file.path, sheet.caption, file.loaded, std::move(messages),
                         sheet.details->captions(), rowsJson(*sheet.details)});
}

bool StatementJson::allLoaded() const {
    return std::all_of(m_entries.cbegin(), m_entries.cend(),
                       [](const Entry& entry) { return entry.loaded; });
}

QByteArray StatementJson::toJson(const Workspace& workspace) const {
    QString out;
    out.append(u"{\"statements\": [");
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (i > 0)
            out.append(u", ");
        out.append(u"{\"path\": ");
        appendString(out, entry.path);
        out.append(u", \"sheet\": ");
        appendString(out, entry.sheet);
        out.append(entry.loaded ? u", \"loaded\": true" : u", \"loaded\": false");
        out.append(u", \"messages\": ");
        appendStringList(out, entry.messages);
        out.append(u", \"detailCaptions\": ");
        appendStringList(out, entry.detailCaptions);
        out.append(u", \"rows\": ");
        out.append(entry.rowsJson);
        out.append(u'}');
    }
    // The summary is read now, so it reflects every file of the batch.
    out.append(u"], \"summary\": {\"captions\": ");
    appendStringList(out, workspace.summary().captions());
    out.append(u", \"rows\": ");
    out.append(rowsJson(workspace.summary()));
    out.append(u"}}\n");
    return out.toUtf8();
}
