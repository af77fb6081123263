#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The library's file and its two journals, looked at before SQLite opens them by name. They are
// looked up in the library's folder: a link among the folders above it is followed, as a user's
// own folders may be links, a link at one of the files never. Only regular files are taken, and
// each is opened without blocking, since a FIFO there would hold the program up for ever.
class LibraryFiles {
public:
    enum class Found { absent, regular, refused };

    explicit LibraryFiles(const QString& path);
    ~LibraryFiles();
    LibraryFiles(const LibraryFiles&) = delete;
    LibraryFiles& operator=(const LibraryFiles&) = delete;

    // Opens the folder; make makes it and those above it when missing, for the owner alone, and
    // gives it to the owner alone unless it is a link, whose target is someone else's to set.
    // False with errno set (ENOENT or ENOTDIR: there is no such folder) when it cannot be opened.
    bool openFolder(bool make);
    // The library's file, and its journals when it is there.
    Found find();
    // Makes the file for the owner alone, or gives the one there to the owner alone, once its
    // journals are found to be no links or other files: false when it cannot.
    bool make();
    // Removes the file make() made, when it is still empty and its journals hold nothing either:
    // a failed open leaves nothing behind. Another window may have taken the file up since.
    void removeMadeIfEmpty();
    // Why a file was refused or could not be made.
    const QString& why() const { return m_why; }

private:
    Found look(const QByteArray& name, int flags);
    bool refuse(const QByteArray& name, int error);
    bool holdsNothing(const QByteArray& name) const;

    const QByteArray m_folder;
    const QByteArray m_name;
    int m_folderFd = -1;
    bool m_made = false;
    dev_t m_madeDevice = 0;
    ino_t m_madeInode = 0;
    QString m_why;
};
