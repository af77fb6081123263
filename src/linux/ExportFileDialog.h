#pragma once

#include "services/Dialogs.h"

#include <QFileDialog>

class QLabel;
class QLineEdit;

// The save dialog of an export: Qt's own file dialog, so that it can take the two account names
// below the file's name and type; a name the chosen type refuses keeps it open with why. It opens
// with the type of the file offered; for OFX, which writes the card's account alone as its
// number, it asks for that number alone.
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
    struct AccountRow {
        QLabel* caption = nullptr;
        QLineEdit* edit = nullptr;
    };
    AccountRow addAccountRow(const QString& label, const QString& name, const QString& value);
    void followFilter(const QString& filter);

    Refusal m_refusal;
    ShowError m_showError;
    AccountRow m_card;
    AccountRow m_expense;
};
