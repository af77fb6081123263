#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// A read-only text in a window of its own, with its line count; sized from the main window.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);
    ~TForm2() override;

    void clearText();
    void setText(const QString& text);
    void setStatus(const QString& status);
    QString status() const;
    QString text() const;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
