#pragma once

#include <QString>
#include <QStringList>

#include <functional>

enum class Answer { Yes, No, Cancel };

// Where an export for accounting programs goes, and the account names it is written with.
struct ExportTarget {
    QString path;
    QString cardAccount;
    QString expenseAccount;
    bool operator==(const ExportTarget&) const = default;
};

// Message and question boxes; every message meant for the user goes through here.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with one OK button and no icon; returns when the user has closed it.
    virtual void showMessage(const QString& text) = 0;
    // A box with a question icon and Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The same, for a question whose Yes deletes the user's data: No is the default button, so a
    // hasty Enter keeps the data.
    virtual bool askBeforeDeleting(const QString& text) = 0;
    // A box with a question icon and Yes, No and Cancel; closing it is Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // A failure nothing else handled, shown with an error icon.
    virtual void showError(const QString& text) = 0;
    // The statement files the user chooses to open, starting in folder with fileName filled in;
    // empty when the user cancels.
    virtual QStringList chooseCsvFiles(const QString& folder, const QString& fileName) = 0;
    // The CSV file the user chooses to write, starting in folder with fileName filled in, after
    // agreeing to replace it when it exists; empty when the user cancels.
    virtual QString chooseCsvSaveFile(const QString& folder, const QString& fileName) = 0;
    // A file to write an export to, of one of the types of filters ("name (*.a *.b)"), starting
    // in folder with offered's file name and account names filled in, after agreeing to replace
    // it when it exists; refusal(target) says why the names don't suit the chosen file's type
    // (empty when they do) while the dialog stays open. The path is empty when the user cancels.
    virtual ExportTarget
    chooseExportTarget(const QString& folder, const ExportTarget& offered,
                       const QStringList& filters,
                       const std::function<QString(const ExportTarget&)>& refusal) = 0;
};
