#pragma once

#include "services/Dialogs.h"

#include <QByteArray>
#include <QStringList>

#include <utility>

class ProcessExit;
class ViewState;

// Keeps what the user would have been shown, for the runs without a window: every question is
// answered as a user would who wants the files read and nothing else.
class MessageLog : public Dialogs {
public:
    void showMessage(const QString& text) override { m_messages.append(text); }
    bool askYesNo(const QString& text) override {
        m_messages.append(text);
        return true;
    }
    bool askBeforeDeleting(const QString& text) override {
        m_messages.append(text);
        return false;
    }
    Answer askYesNoCancel(const QString& text) override {
        m_messages.append(text);
        return Answer::Cancel;
    }
    void showError(const QString& text) override { m_messages.append(text); }
    QStringList chooseCsvFiles(const QString&, const QString&) override { return {}; }
    QString chooseCsvSaveFile(const QString&, const QString&) override { return {}; }
    ExportTarget chooseExportTarget(const QString&, const ExportTarget&, const QStringList&,
                                    const std::function<QString(const ExportTarget&)>&) override {
        return {};
    }
    QStringList take() { return std::exchange(m_messages, {}); }
    // For standard error: one message after another.
    QByteArray takeAsLines() {
        QByteArray lines;
        for (const QString& message : take())
            lines += message.toUtf8() + '\n';
        return lines;
    }

private:
    QStringList m_messages;
};

// Opens the files as the command line opens them beside a shown window, keeping the messages in
// log: true when every file was read.
bool openQuietly(ViewState& view, MessageLog& log, ProcessExit& exit, const QStringList& files);
