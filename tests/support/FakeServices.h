#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/ProcessExit.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// Records every message and answers questions from a script (Yes when the script is empty).
class ScriptedDialogs : public Dialogs {
public:
    void showMessage(const QString& text) override { messages.append(text); }
    bool askYesNo(const QString& text) override {
        questions.append(text);
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void showError(const QString& text) override { errors.append(text); }

    QStringList messages;
    QStringList questions;
    QStringList errors;
    QList<bool> answers;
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
    QString temp;
    QString program = QStringLiteral("/opt/quillmark/bin/quillmark");
};
