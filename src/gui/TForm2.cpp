/*
 * A dialog that shows a plain text in Memo1 and a status line in Panel1, each set and read back
 * through its own method pair; Button1 closes it as accepted.
 */
#include "gui/TForm2.h"

#include "ui_TForm2.h"

#include "core/text/TextDialogTexts.h"

// mainWindow is dereferenced, so it must not be null; the dialog starts at two thirds of its size,
// e.g. 1200×900 gives 800×600.
TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->Button1->setText(TextDialogTexts::close);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    resize(mainWindow->width() * 2 / 3, mainWindow->height() * 2 / 3);
}

TForm2::~TForm2() = default;

void TForm2::clearText() {
    ui->Memo1->clear();
}

void TForm2::setText(const QString& text) {
    ui->Memo1->setPlainText(text);
}

void TForm2::setStatus(const QString& status) {
    ui->Panel1->setText(status);
}

QString TForm2::status() const {
    return ui->Panel1->text();
}

QString TForm2::text() const {
    return ui->Memo1->toPlainText();
}
