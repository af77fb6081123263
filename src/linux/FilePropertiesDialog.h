#pragma once

#include <QDialog>

class QFileInfo;

// A file's properties, read only, for desktops without a file manager that shows them.
class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QFileInfo& file, QWidget* parent = nullptr);
};
