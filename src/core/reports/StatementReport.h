#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Workspace;
struct OpenedFile;

// The headless report of a batch: each file as it was read, then the summary list.
class StatementReport {
public:
    // Call right after each file, with the messages the user was shown for it.
    void addFile(const Workspace& workspace, const OpenedFile& file, QStringList messages);
    // Hands the document to output in pieces of a moderate size, one after another.
    void write(const Workspace& workspace, const std::function<void(QByteArrayView)>& output) const;
    bool allLoaded() const;

private:
    struct Entry {
        QString path;
        int sheetNumber = 0;
        QString sheet;
        bool loaded = false;
        bool resaved = false;
        QStringList messages;
        QStringList detailCaptions;
        // A sheet with rows is never read into again, so its rows are written at the end.
        bool hasRows = false;
    };
    std::vector<Entry> m_entries;
};
