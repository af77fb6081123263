#pragma once

#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/ProcessExit.h"
#include "services/Shell.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

// Records every message and answers questions from a script (Yes when the script is empty).
class ScriptedDialogs : public Dialogs {
public:
    void showMessage(const QString& text) override {
        messages.append(text);
        if (onMessage)
            onMessage();
    }
    bool askYesNo(const QString& text) override {
        questions.append(text);
        if (onQuestion)
            onQuestion();
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    // Unscripted, it answers as Enter would: No.
    bool askBeforeDeleting(const QString& text) override {
        deletionQuestions.append(text);
        if (onQuestion)
            onQuestion();
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    Answer askYesNoCancel(const QString& text) override {
        questions.append(text);
        return threeWayAnswers.isEmpty() ? Answer::Cancel : threeWayAnswers.takeFirst();
    }
    void showError(const QString& text) override { errors.append(text); }
    // Answers with the next scripted choice; an empty one is a cancelled dialog.
    QStringList chooseCsvFiles(const QString& folder, const QString& fileName) override {
        fileDialogs.append({folder, fileName});
        return choices.isEmpty() ? QStringList() : choices.takeFirst();
    }
    QString chooseCsvSaveFile(const QString& folder, const QString& fileName) override {
        fileDialogs.append({folder, fileName});
        return choices.isEmpty() ? QString() : choices.takeFirst().value(0);
    }
    // The next scripted choice is the path, then the account names when they are changed; a
    // name refused is shown as an error, and the user then cancels.
    ExportTarget
    chooseExportTarget(const QString& folder, const ExportTarget& offered,
                       const QStringList& filters,
                       const std::function<QString(const ExportTarget&)>& refusal) override {
        fileDialogs.append(
            QStringList{folder, offered.path, offered.cardAccount, offered.expenseAccount} +
            filters);
        if (choices.isEmpty())
            return {};
        const QStringList choice = choices.takeFirst();
        const ExportTarget chosen{choice.value(0), choice.value(1, offered.cardAccount),
                                  choice.value(2, offered.expenseAccount)};
        if (const QString why = refusal(chosen); !why.isEmpty()) {
            errors.append(why);
            return {};
        }
        return chosen;
    }

    QStringList messages;
    QStringList questions;
    QStringList deletionQuestions;
    QStringList errors;
    QList<bool> answers;
    QList<Answer> threeWayAnswers;
    QList<QStringList> choices;
    // Folder and file name each dialog started with (an export's: and account names, filters).
    QList<QStringList> fileDialogs;
    // Runs while a message shows, as events a user causes meanwhile would.
    std::function<void()> onMessage;
    std::function<void()> onQuestion;
};

// Records what the program asks of the desktop; shortcuts resolve through a table.
class FakeShell : public Shell {
public:
    QString GetSpecialFolder(int csidl) override {
        if (!folders.contains(csidl))
            throw ShellError(QStringLiteral("GetSpecialFolder Failed HRESULT=-2147024809"));
        return folders.value(csidl);
    }
    void ShellOpen(const QString& target) override { opened.append(target); }
    void ShellOpenBy(const QString& program, const QString& parameters) override {
        openedBy.append({program, parameters});
    }
    void ShowFileProperties(const QString& path) override { properties.append(path); }
    QString GetShortcutTarget(const QString& path) override { return shortcuts.value(path, path); }
    bool DeleteToRecycleBin(const QString& path) override {
        trashed.append(path);
        return deleting;
    }
    void ShowInFolder(const QString& path) override { shownInFolder.append(path); }
    void LauncherChanged(const QString& path) override { launchersChanged.append(path); }
    void PinDefaultApplication(const QString& mimeType, const QString& launcher) override {
        pinned.append({mimeType, launcher, QFile::exists(launcher)});
    }

    QMap<int, QString> folders{{Csidl::desktop, QStringLiteral("/home/user/Desktop/")}};
    QMap<QString, QString> shortcuts;
    QStringList opened;
    QList<QStringList> openedBy;
    QStringList properties;
    QStringList trashed;
    bool deleting = true;
    QStringList shownInFolder;
    QStringList launchersChanged;
    struct Pin {
        QString mimeType;
        QString launcher;
        bool launcherExisted;
        bool operator==(const Pin&) const = default;
    };
    QList<Pin> pinned;
};

class RecordingExit : public ProcessExit {
public:
    void exitNow(int code) override { codes.append(code); }
    QList<int> codes;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2025, 1, 10), QTime(9, 5, 7)};
};

class FakeEnvironment : public Environment {
public:
    QString tempFolder() const override { return temp; }
    QString programPath() const override { return program; }
    QString computerName() const override { return QStringLiteral("host-1"); }
    QString userName() const override { return QStringLiteral("hanako"); }
    QString temp;
    QString program = QStringLiteral("/opt/quillmark/bin/quillmark");
};
