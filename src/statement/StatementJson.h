#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class Workspace;
struct OpenedFile;

// The headless report of a batch: each file as it was read, then the summary list.
class StatementJson {
public:
    // Call right after each file, with the messages the user was shown for it.
    void addFile(const Workspace& workspace, const OpenedFile& file, QStringList messages);
    QByteArray toJson(const Workspace& workspace) const;
    bool allLoaded() const;

private:
    struct Entry {
        QString path;
        QString sheet;
        bool loaded = false;
        QStringList messages;
        QStringList detailCaptions;
        QString rowsJson; // written at once: the sheet may be read into again later
    };
    std::vector<Entry> m_entries;
};
