/*
 * Keeps each file's path, sheet, load result, messages and captions from the batch, and later
 * writes them with the workspace's summary as one JSON document through JsonWriter. JsonWriter
 * fills a 1 MiB buffer and hands it to output whenever the next write would not fit. Its
 * destructor hands over what remains, so output has the whole document once write returns.
 */
#include "core/reports/StatementReport.h"

#include "core/opening/OpenBatch.h"
#include "core/sheets/Workspace.h"
#include "core/text/JsonText.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Writes JSON text as UTF-8 into a buffer handed on whenever it fills, so that a large report
// never sits in memory whole.
class JsonWriter {
public:
    // Holds output by reference, so the function must outlive the writer, as it does for the
    // writer local to write.
    explicit JsonWriter(const std::function<void(QByteArrayView)>& output) : m_output(output) {
        m_buffer.resize(1 << 20);
    }
    ~JsonWriter() { flush(); }

    // Sends nothing for an empty buffer; resetting m_size lets the same buffer be filled again.
    void flush() {
        if (m_size > 0)
            m_output(QByteArrayView(m_buffer.constData(), m_size));
        m_size = 0;
    }

    void raw(std::string_view text) {
        char* out = room(qsizetype(text.size()));
        std::copy(text.begin(), text.end(), out);
        m_size += qsizetype(text.size());
    }

    void string(QStringView text) {
        // Reserves each unit's largest escaped form plus two quotes; writeJsonString returns where
        // it stopped, which gives the bytes written.
        char* const begin = room(text.size() * maxJsonBytesPerUnit + 2);
        m_size += writeJsonString(text, begin) - begin;
    }

    void strings(const QStringList& texts) {
        raw("[");
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                raw(", ");
            string(texts[i]);
        }
        raw("]");
    }

    void rows(const ReportList& list) {
        raw("[");
        rows(list, 0, list.rows());
        raw("]");
    }

    // Rows from up to to, each after a comma but the list's first.
    void rows(const ReportList& list, int from, int to) {
        for (int row = from; row < to; ++row) {
            const ReportRow& texts = list.row(row);
            // One reservation for the whole row lets its texts be written through a plain pointer
            // with no further checks.
            char* const begin = room(rowRoom(texts));
            char* out = begin;
            if (row > 0)
                *out++ = ',', *out++ = ' ';
            *out++ = '[';
            for (int i = 0; i < texts.count(); ++i) {
                if (i > 0)
                    *out++ = ',', *out++ = ' ';
                out = writeJsonString(texts.text(i), out);
            }
            *out++ = ']';
            m_size += out - begin;
        }
    }

private:
    char* room(qsizetype needed) {
        if (m_size + needed > m_buffer.size()) {
            flush();
            // After flush m_size is 0, so the buffer grows only when a single request is larger
            // than it, such as one very long row.
            if (needed > m_buffer.size())
                m_buffer.resize(needed);
        }
        return m_buffer.data() + m_size;
    }

    // Room for a whole row: its texts, quotes and separators.
    static qsizetype rowRoom(const ReportRow& texts) {
        // Each text takes two quotes and a two-byte separator, four at most, and the brackets and
        // leading comma take four more. A row of two 3-unit texts reserves 6 × maxJsonBytesPerUnit
        // + 12.
        return texts.length() * maxJsonBytesPerUnit + 4 * texts.count() + 4;
    }

    const std::function<void(QByteArrayView)>& m_output;
    QByteArray m_buffer;
    qsizetype m_size = 0;
};

} // namespace

void StatementReport::addFile(const Workspace& workspace, const OpenedFile& file,
                              QStringList messages) {
    const StatementSheet& sheet = workspace.sheet(file.sheetNumber);
    m_entries.push_back({file.path, file.sheetNumber, sheet.caption, file.loaded, file.resaved,
                         std::move(messages), sheet.details->captions(),
                         sheet.details->rows() > 0});
}

bool StatementReport::allLoaded() const {
    return std::all_of(m_entries.cbegin(), m_entries.cend(),
                       [](const Entry& entry) { return entry.loaded; });
}

void StatementReport::write(const Workspace& workspace,
                            const std::function<void(QByteArrayView)>& output) const {
    JsonWriter out(output);
    out.raw("{\"statements\": [");
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        out.raw(i > 0 ? ", {\"path\": " : "{\"path\": ");
        out.string(entry.path);
        out.raw(", \"sheet\": ");
        out.string(entry.sheet);
        out.raw(entry.loaded ? ", \"loaded\": true" : ", \"loaded\": false");
        // Only where it is so, so that a report of other files stays as it was.
        if (entry.resaved)
            out.raw(", \"resaved\": true");
        out.raw(", \"messages\": ");
        out.strings(entry.messages);
        out.raw(", \"detailCaptions\": ");
        out.strings(entry.detailCaptions);
        out.raw(", \"rows\": ");
        // Rows are read from the workspace at this point, not copied in addFile; a sheet that had
        // none then writes an empty list.
        if (entry.hasRows)
            out.rows(*workspace.sheet(entry.sheetNumber).details);
        else
            out.raw("[]");
        out.raw("}");
    }
    out.raw("], \"summary\": {\"captions\": ");
    out.strings(workspace.summary().captions());
    out.raw(", \"rows\": ");
    out.rows(workspace.summary());
    out.raw("}}\n");
}
