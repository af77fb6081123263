#include "linux/ExportFileDialog.h"

#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The filter that lists the file's type, as "OFX (*.ofx *.qfx)" lists "a.ofx"; the first when
// none does.
QString filterOf(const QStringList& filters, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const QString& filter : filters) {
        if (QDir::match(filter.section(u'(', -1).section(u')', 0, 0), name))
            return filter;
    }
    return filters.value(0);
}

} // namespace

ExportFileDialog::ExportFileDialog(QWidget* parent, const QString& folder,
                                   const ExportTarget& offered, const QStringList& filters,
                                   Refusal refusal, ShowError showError)
    : QFileDialog(parent, ExportTexts::dialogTitle, folder), m_refusal(std::move(refusal)),
      m_showError(std::move(showError)) {
    // The desktop's own dialog takes no fields of ours.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilters(filters);
    setAcceptMode(QFileDialog::AcceptSave);
    m_card = addAccountRow(ExportTexts::cardAccountLabel, ExportTexts::cardAccountName,
                           offered.cardAccount);
    m_expense = addAccountRow(ExportTexts::expenseAccountLabel, ExportTexts::expenseAccountName,
                              offered.expenseAccount);
    connect(this, &QFileDialog::filterSelected, this, &ExportFileDialog::followFilter);
    // The type offered is the last export's: the dialog opens with its format.
    const QString filter = filterOf(filters, offered.path);
    selectNameFilter(filter);
    followFilter(filter);
    selectFile(offered.path);
}

ExportFileDialog::AccountRow
ExportFileDialog::addAccountRow(const QString& label, const QString& name, const QString& value) {
    auto* edit = new QLineEdit(value, this);
    edit->setObjectName(name);
    edit->setAccessibleName(name);
    auto* caption = new QLabel(label, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setBuddy(edit);
    // Qt's file dialog lays its name and type out on a grid: the names go below them.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
    }
    return {caption, edit};
}

void ExportFileDialog::followFilter(const QString& filter) {
    // A name typed without its type takes the chosen filter's first one.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    setDefaultSuffix(
        star < 0 ? QString()
                 : filter.mid(star + 2).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0));
    // OFX writes the card's account alone, as the number an importer knows the account by.
    const bool ofx = exportFormatOf(QStringLiteral("x.") + defaultSuffix()) == ExportFormat::ofx;
    m_card.caption->setText(ofx ? ExportTexts::cardNumberLabel : ExportTexts::cardAccountLabel);
    m_card.edit->setAccessibleName(ofx ? ExportTexts::cardNumberName
                                       : ExportTexts::cardAccountName);
    m_card.edit->setToolTip(ofx ? ExportTexts::cardNumberTip : QString());
    m_card.edit->setAccessibleDescription(m_card.edit->toolTip());
    m_expense.caption->setVisible(!ofx);
    m_expense.edit->setVisible(!ofx);
}

ExportTarget ExportFileDialog::target() const {
    return {selectedFiles().value(0), m_card.edit->text(), m_expense.edit->text()};
}

void ExportFileDialog::accept() {
    const ExportTarget chosen = target();
    // Accepting a folder's name opens the folder.
    if (!chosen.path.isEmpty() && !QFileInfo(chosen.path).isDir()) {
        if (const QString why = m_refusal(chosen); !why.isEmpty()) {
            m_showError(why);
            return;
        }
    }
    QFileDialog::accept();
}
