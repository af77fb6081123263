#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;

// A column of buttons that share out its height: each is as wide as the column and its height
// div the number of buttons high, top to bottom.
class ButtonColumn : public QWidget {
    Q_OBJECT
public:
    explicit ButtonColumn(QWidget* parent = nullptr);

    void addButtons(const QStringList& captions);
    const QList<QPushButton*>& buttons() const { return m_buttons; }
    // Each button's caption whole: a small window scrolls rather than cut them.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutButtons();

    QList<QPushButton*> m_buttons;
};
