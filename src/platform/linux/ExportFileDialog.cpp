/*
 * Builds the export's save dialog on Qt's own file dialog and adds two account-name rows under its
 * grid. The constructor ties the chosen file type to the default suffix and preselects the offered
 * path. target() reads the file and both names. accept() asks the refusal callback and, when it
 * gives a reason, shows it and stays open.
 */
#include "platform/linux/ExportFileDialog.h"

#include "core/reports/ExportTexts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

ExportFileDialog::ExportFileDialog(QWidget* parent, const QString& folder,
                                   const ExportTarget& offered, const QStringList& filters,
                                   Refusal refusal, ShowError showError)
    : QFileDialog(parent, ExportTexts::dialogTitle, folder), m_refusal(std::move(refusal)),
      m_showError(std::move(showError)) {
    // The desktop's own dialog takes no fields of ours.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters(filters);
    setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its type takes the chosen filter's first one.
    const auto followFilter = [this](const QString& filter) {
        // Example: "CSV (*.csv)" leaves "csv)" after the "*.", and the cut at the first space or
        // ")" gives "csv"; a filter without "*." clears the suffix.
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        setDefaultSuffix(star < 0 ? QString()
                                  : filter.mid(star + 2).section(
                                        QRegularExpression(QStringLiteral("[ )]")), 0, 0));
    };
    connect(this, &QFileDialog::filterSelected, this, followFilter);
    // Sets the first filter's suffix now; with no filters the suffix stays empty.
    followFilter(filters.value(0));
    selectFile(offered.path);
    m_card = addAccountRow(ExportTexts::cardAccountLabel, ExportTexts::cardAccountName,
                           offered.cardAccount);
    m_expense = addAccountRow(ExportTexts::expenseAccountLabel, ExportTexts::expenseAccountName,
                              offered.expenseAccount);
}

QLineEdit* ExportFileDialog::addAccountRow(const QString& label, const QString& name,
                                           const QString& value) {
    auto* edit = new QLineEdit(value, this);
    // Both names let the field be found and read out by name.
    edit->setObjectName(name);
    edit->setAccessibleName(name);
    auto* caption = new QLabel(label, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setBuddy(edit);
    // Qt's file dialog lays its name and type out on a grid: the names go below them.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // Rows go below the grid's last row; without a grid layout the fields are not placed, but
        // target() still reads them.
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
    }
    return edit;
}

ExportTarget ExportFileDialog::target() const {
    return {selectedFiles().value(0), m_card->text(), m_expense->text()};
}

void ExportFileDialog::accept() {
    const ExportTarget chosen = target();
    // Accepting a folder's name opens the folder.
    if (!chosen.path.isEmpty() && !QFileInfo(chosen.path).isDir()) {
        // An empty path or a folder skips the refusal; an empty reason lets the dialog close.
        if (const QString why = m_refusal(chosen); !why.isEmpty()) {
            m_showError(why);
            return;
        }
    }
    QFileDialog::accept();
}
