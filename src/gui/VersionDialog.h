#pragma once

#include <QDialog>

// "バージョン情報": the program's icon beside the version text, with one OK button. Under the
// plain "Windows" look it paints a gradient of a random colour behind them.
class VersionDialog : public QDialog {
public:
    VersionDialog(QWidget* parent, const QString& text, bool paintGradient);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_paintGradient;
};
