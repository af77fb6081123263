/*
 * Writes the opened statements and the workspace summary as one JSON object, streamed as UTF-8
 * through a buffer that is handed to the output whenever the next piece would not fit. addFile
 * records each file's facts in order; write walks those entries but reads each sheet's detail rows
 * from the workspace again, so the workspace must still hold those sheet numbers when write runs.
 * The last bytes reach the output when the writer is destroyed at the end of write.
 */
#include "core/statement/StatementJson.h"

#include "core/opening/OpenBatch.h"
#include "core/sheets/Workspace.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Writes JSON text as UTF-8 into a buffer handed on whenever it fills, so that a large report
// never sits in memory whole.
class JsonWriter {
public:
    // The buffer starts at 1 MiB and grows only for a single piece larger than that; output is
    // kept by reference, so it must outlive the writer.
    explicit JsonWriter(const std::function<void(QByteArrayView)>& output) : m_output(output) {
        m_buffer.resize(1 << 20);
    }
    // Sends whatever the last room call left unsent, which includes the closing braces written
    // last in write.
    ~JsonWriter() { flush(); }

    void flush() {
        if (m_size > 0)
            m_output(QByteArrayView(m_buffer.constData(), m_size));
        m_size = 0;
    }

    void raw(std::string_view text) {
        // The whole text gets room before copying, so it is never split across two handed-out
        // buffers.
        char* out = room(qsizetype(text.size()));
        std::copy(text.begin(), text.end(), out);
        m_size += qsizetype(text.size());
    }

    void string(QStringView text) {
        char* const begin = room(text.size() * maxBytesPerUnit + 2);
        m_size += encode(text, begin) - begin;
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
            // A row gets room once as a whole, so its texts are then written without checking
            // space for each character.
            char* const begin = room(rowRoom(texts));
            char* out = begin;
            if (row > 0)
                *out++ = ',', *out++ = ' ';
            *out++ = '[';
            for (int i = 0; i < texts.count(); ++i) {
                if (i > 0)
                    *out++ = ',', *out++ = ' ';
                out = encode(texts.text(i), out);
            }
            *out++ = ']';
            m_size += out - begin;
        }
    }

private:
    // Flushes first when the piece would overflow, and grows an empty buffer if even that is too
    // small; the returned pointer is valid only until the next call.
    char* room(qsizetype needed) {
        if (m_size + needed > m_buffer.size()) {
            flush();
            if (needed > m_buffer.size())
                m_buffer.resize(needed);
        }
        return m_buffer.data() + m_size;
    }

    // At most six bytes for each UTF-16 unit (\u001f).
    static constexpr qsizetype maxBytesPerUnit = 6;

    // Room for a whole row: its texts, quotes and separators.
    static qsizetype rowRoom(const ReportRow& texts) {
        // For a row of two texts, 4*2 covers their quotes and the ", " between them, and the last
        // 4 covers the brackets and the ", " before a later row.
        return texts.length() * maxBytesPerUnit + 4 * texts.count() + 4;
    }

    // The text in quotes, escaped and encoded, written at out; returns the end.
    static char* encode(QStringView text, char* out) {
        *out++ = '"';
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        while (p < end) {
            const char16_t c = *p++;
            // One byte for ASCII, two below 0x800 (é, U+00E9, becomes C3 A9), three for other
            // units outside the surrogate range, four for a high surrogate followed by a low one.
            if (c < 0x80) {
                if (c >= 0x20 && c != u'"' && c != u'\\')
                    *out++ = char(c);
                else
                    out = escape(c, out);
            } else if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (c < 0xD800 || c > 0xDFFF) {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
                // For the pair D83D DE00: 0x10000 + (0x3D << 10) + 0x200 gives 0x1F600.
                const char32_t code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (*p++ - 0xDC00);
                *out++ = char(0xF0 | (code >> 18));
                *out++ = char(0x80 | ((code >> 12) & 0x3F));
                *out++ = char(0x80 | ((code >> 6) & 0x3F));
                *out++ = char(0x80 | (code & 0x3F));
            } else {
                // A lone surrogate has no UTF-8 form: the replacement character stands for it.
                *out++ = char(0xEF);
                *out++ = char(0xBF);
                *out++ = char(0xBD);
            }
        }
        *out++ = '"';
        return out;
    }

    static char* escape(char16_t c, char* out) {
        *out++ = '\\';
        switch (c) {
        case u'"':
            *out++ = '"';
            break;
        case u'\\':
            *out++ = '\\';
            break;
        case u'\n':
            *out++ = 'n';
            break;
        case u'\r':
            *out++ = 'r';
            break;
        case u'\t':
            *out++ = 't';
            break;
        default:
            static constexpr char hex[] = "0123456789abcdef";
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xF];
        }
        return out;
    }

    const std::function<void(QByteArrayView)>& m_output;
    QByteArray m_buffer;
    qsizetype m_size = 0;
};

} // namespace

// Keeps only whether the sheet has rows, not the rows themselves; write fetches them from the
// workspace through sheetNumber.
void StatementJson::addFile(const Workspace& workspace, const OpenedFile& file,
                            QStringList messages) {
    const StatementSheet& sheet = workspace.sheet(file.sheetNumber);
    m_entries.push_back({file.path, file.sheetNumber, sheet.caption, file.loaded,
                         std::move(messages), sheet.details->captions(),
                         sheet.details->rows() > 0});
}

// True when no file was added, since all_of holds on an empty range.
bool StatementJson::allLoaded() const {
    return std::all_of(m_entries.cbegin(), m_entries.cend(),
                       [](const Entry& entry) { return entry.loaded; });
}

void StatementJson::write(const Workspace& workspace,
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
        out.raw(", \"messages\": ");
        out.strings(entry.messages);
        out.raw(", \"detailCaptions\": ");
        out.strings(entry.detailCaptions);
        out.raw(", \"rows\": ");
        // A sheet without rows writes an empty array without looking up its details again.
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
