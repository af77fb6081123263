/*
 * Shows the three kinds of modal message box over the window set as parent, and supplies the
 * system clock and Qt's temporary and program paths.
 */
#include "platform/linux/LinuxServices.h"

#include "app/AppTexts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

QMessageBox::StandardButton showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, AppTexts::title, text, buttons, parent);
    // Statement texts reach these boxes: show them as plain text, never as markup.
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the box closes; its result is the standard button that closed it.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void LinuxDialogs::showMessage(const QString& text) {
    showBox(m_parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool LinuxDialogs::askYesNo(const QString& text) {
    // Only Yes gives true; No or any other way out gives false.
    return showBox(m_parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void LinuxDialogs::showError(const QString& text) {
    showBox(m_parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QString LinuxEnvironment::tempFolder() const {
    // Returned as Qt gives it, which may be empty.
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString LinuxEnvironment::programPath() const {
    return QCoreApplication::applicationFilePath();
}
