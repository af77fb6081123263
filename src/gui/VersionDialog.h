#pragma once

#include <QColor>
#include <QDialog>

// "バージョン情報": the program's icon beside the version text, with one OK button. Under the
// plain "Windows" look it paints a gradient of a random colour behind them, one colour for as
// long as it shows: every repaint, whole or in part, draws the same gradient.
class VersionDialog : public QDialog {
public:
    VersionDialog(QWidget* parent, const QString& text, bool paintGradient);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_paintGradient;
    QColor m_colour;
    bool m_downward;
};
