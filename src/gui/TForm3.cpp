/*
 * Lets the user tick which columns to print, editing a ColumnChoice held by reference, so each
 * tick lands in the caller's object at once. choose() titles the dialog, rebuilds the rows from
 * the choice's captions and ticks, and runs it modally. Row clicks and the all-columns box then
 * flip ticks and refresh the ticked count in Panel1.
 */
#include "gui/TForm3.h"

#include "ui_TForm3.h"

#include "core/print/ColumnChoice.h"
#include "core/print/PrintTexts.h"
#include "core/sheets/ViewState.h"

TForm3::TForm3(QWidget* mainWindow, ColumnChoice& choice)
    : QDialog(mainWindow), ui(std::make_unique<Ui::TForm3>()), m_choice(choice) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(mainWindow->width() * 3 / 4, mainWindow->height() * 3 / 4);
    ui->Button1->setText(PrintTexts::chooserNext);
    ui->Button2->setText(PrintTexts::chooserCancel);
    ui->Panel1->clear();
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
    // One click on a row, on its text or its box, flips its tick once.
    connect(ui->CheckListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CheckListBox1Click(ui->CheckListBox1->row(item)); });
    connect(ui->CheckBox1, &QCheckBox::clicked, this, &TForm3::CheckBox1Click);
}

TForm3::~TForm3() = default;

bool TForm3::choose(const QString& caption, int columnCount) {
    setWindowTitle(caption);
    ui->CheckBox1->setText(PrintTexts::allColumns.arg(columnCount));
    // The box shows the stored allChecked flag, which single row clicks never change, so it can
    // stay checked after a row is unticked.
    ui->CheckBox1->setChecked(m_choice.allChecked);
    showChoice();
    return exec() == QDialog::Accepted;
}

void TForm3::showChoice() {
    ui->CheckListBox1->clear();
    // Rows follow captions and read ticks by the same index, so ticks must have at least as many
    // entries as captions.
    for (int row = 0; row < m_choice.captions.size(); ++row) {
        auto* item = new QListWidgetItem(m_choice.captions[row], ui->CheckListBox1);
        // Drawn with its box, but ticked only through the row click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(m_choice.ticks[row] ? Qt::Checked : Qt::Unchecked);
    }
    refreshCount();
}

void TForm3::CheckListBox1Click(int row) {
    // A row outside the ticks, such as -1 for an item not in the list, is ignored.
    if (row < 0 || row >= m_choice.ticks.size())
        return;
    m_choice.ticks[row] = !m_choice.ticks[row];
    ui->CheckListBox1->item(row)->setCheckState(m_choice.ticks[row] ? Qt::Checked : Qt::Unchecked);
    refreshCount();
}

void TForm3::CheckBox1Click(bool checked) {
    // Sets every tick to the box's new state and redraws each row to match, so the count shows all
    // or none.
    m_choice.allChecked = checked;
    for (int row = 0; row < m_choice.ticks.size(); ++row) {
        m_choice.ticks[row] = checked;
        ui->CheckListBox1->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    refreshCount();
}

void TForm3::refreshCount() {
    ui->Panel1->setText(PrintTexts::columnCount.arg(tickedCount(m_choice)));
}
