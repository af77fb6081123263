#pragma once

#include <QIdentityProxyModel>

struct DisplayOptions;
class QPixmap;

// A header's sort mark, 16 by 16: 0 empty, 1 a silver triangle up in the upper half, 2 down in
// the lower half.
QPixmap sortMarkImage(int imageIndex);

// How a list looks over its model: the row or column stripes the options ask for, and each
// header's sort mark.
class ReportListDisplay : public QIdentityProxyModel {
    Q_OBJECT
public:
    ReportListDisplay(const DisplayOptions& options, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DisplayOptions& m_options;
};
