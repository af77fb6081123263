#pragma once

#include "platform/Dialogs.h"

#include <QFileDialog>

class QLineEdit;

// The save dialog of an export: Qt's own file dialog, so that it can take the two account names
// below the file's name and type; a name the chosen type refuses keeps it open with why.
class ExportFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using Refusal = std::function<QString(const ExportTarget&)>;
    using ShowError = std::function<void(const QString&)>;
    ExportFileDialog(QWidget* parent, const QString& folder, const ExportTarget& offered,
                     const QStringList& filters, Refusal refusal, ShowError showError);

    ExportTarget target() const;
    void accept() override;

private:
    QLineEdit* addAccountRow(const QString& label, const QString& name, const QString& value);

    Refusal m_refusal;
    ShowError m_showError;
    QLineEdit* m_card;
    QLineEdit* m_expense;
};
