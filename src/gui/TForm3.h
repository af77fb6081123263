#pragma once

#include <QDialog>

#include <memory>

struct ColumnChoice;

namespace Ui {
class TForm3;
}

// The print-column chooser: one row per column of the chosen list, ticked when printed. It
// works on the shared choice, so ticks left on "キャンセル" stay for the next print.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(QWidget* mainWindow, ColumnChoice& choice);
    ~TForm3() override;

    // Shows the choice modally; true for "次へ".
    bool choose(const QString& caption, int columnCount);

private:
    void showChoice();
    void CheckListBox1Click(int row);
    void CheckBox1Click(bool checked);
    void refreshCount();

    std::unique_ptr<Ui::TForm3> ui;
    ColumnChoice& m_choice;
};
