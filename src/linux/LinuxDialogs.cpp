/*
 * Implements Dialogs with Qt widgets. Every message and question goes through showBox: a modal
 * QMessageBox titled with the program's title, over the window set by setParentWindow, that
 * returns the button chosen. The CSV choices run a modal QFileDialog and the export choice runs
 * ExportFileDialog. Each answers with an empty list, string or target when cancelled.
 */
#include "linux/LinuxDialogs.h"

#include "core/text/AppTexts.h"
#include "linux/ExportFileDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton
showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    // The box lives on the stack for the length of the modal exec, so no deletion is needed.
    QMessageBox box(icon, AppTexts::title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Statement texts reach these boxes: show them as plain text, never as markup.
    box.setTextFormat(Qt::PlainText);
    // A box shown while a file is read waits for the user: no busy cursor over it.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // exec returns the standard button pressed, or the escape button's when the box is closed.
    const auto answer = QMessageBox::StandardButton(box.exec());
    QApplication::restoreOverrideCursor();
    return answer;
}

} // namespace

void LinuxDialogs::showMessage(const QString& text) {
    showBox(m_parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool LinuxDialogs::askYesNo(const QString& text) {
    return showBox(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool LinuxDialogs::askBeforeDeleting(const QString& text) {
    // No is the default button, so pressing Enter keeps the item rather than deleting it.
    return showBox(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

Answer LinuxDialogs::askYesNoCancel(const QString& text) {
    switch (showBox(m_parent, QMessageBox::Question, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, such as closing the box, counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

void LinuxDialogs::showError(const QString& text) {
    showBox(m_parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QStringList LinuxDialogs::chooseCsvFiles(const QString& folder, const QString& fileName) {
    QFileDialog dialog(m_parent, QString(), folder, QStringLiteral("CSV (*.csv)"));
    // Only existing files can be chosen, several at once. A cancelled dialog gives an empty list.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString LinuxDialogs::chooseCsvSaveFile(const QString& folder, const QString& fileName) {
    QFileDialog dialog(m_parent, QString(), folder, QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(fileName);
    // Only the first selected file is returned; a cancelled dialog gives an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

ExportTarget
LinuxDialogs::chooseExportTarget(const QString& folder, const ExportTarget& offered,
                                 const QStringList& filters,
                                 const std::function<QString(const ExportTarget&)>& refusal) {
    // A refused name is shown as a warning box over the same parent, while the export dialog stays
    // open.
    ExportFileDialog dialog(m_parent, folder, offered, filters, refusal,
                            [this](const QString& why) {
                                showBox(m_parent, QMessageBox::Warning, why, QMessageBox::Ok);
                            });
    return dialog.exec() == QDialog::Accepted ? dialog.target() : ExportTarget();
}
