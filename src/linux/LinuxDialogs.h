/*
 * Declares the desktop implementation of Dialogs, whose boxes and file dialogs open over the
 * window given by setParentWindow.
 */
#pragma once

#include "services/Dialogs.h"

class QWidget;

// Message boxes of the desktop, captioned with the program's title.
class LinuxDialogs : public Dialogs {
public:
    void setParentWindow(QWidget* parent) { m_parent = parent; }
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool askBeforeDeleting(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;
    void showError(const QString& text) override;
    QStringList chooseCsvFiles(const QString& folder, const QString& fileName) override;
    QString chooseCsvSaveFile(const QString& folder, const QString& fileName) override;
    ExportTarget
    chooseExportTarget(const QString& folder, const ExportTarget& offered,
                       const QStringList& filters,
                       const std::function<QString(const ExportTarget&)>& refusal) override;

private:
    // Null until setParentWindow is called. Boxes shown before that have no parent window.
    QWidget* m_parent = nullptr;
};
