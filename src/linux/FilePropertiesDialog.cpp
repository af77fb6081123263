/*
 * Builds a read-only dialog of one file's properties from QFileInfo. A form shows the path,
 * whether it is a folder or a file, the size for files only, the modification and creation times,
 * the permissions as a terminal shows them, and the owner and group. A Close button rejects the
 * dialog. Every value except the path is a plain-text label that can be selected by mouse, so file
 * names are never read as markup.
 */
#include "linux/FilePropertiesDialog.h"

#include "core/text/NumberText.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QString timeText(const QDateTime& time) {
    if (!time.isValid())
        return QStringLiteral("不明");
    // The Japanese locale gives Japanese weekday names for ddd. birthTime is invalid where the
    // file system keeps no creation time, and then the fixed text above is shown.
    return QLocale(QLocale::Japanese).toString(time, QStringLiteral("yyyy/MM/dd(ddd) HH:mm:ss"));
}

// "rw-r--r-- (644)", as a terminal shows it.
QString permissionsText(QFileDevice::Permissions permissions) {
    static constexpr struct {
        QFileDevice::Permission read, write, execute;
    } classes[] = {
        {QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner},
        {QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup},
        {QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther},
    };
    QString letters;
    QString octal;
    // Each class adds 4 for read, 2 for write and 1 for execute. For example, owner read and write
    // with group and others read only gives "rw-r--r--" and digits 6, 4, 4, so "rw-r--r-- (644)".
    for (const auto& c : classes) {
        letters += permissions.testFlag(c.read) ? u'r' : u'-';
        letters += permissions.testFlag(c.write) ? u'w' : u'-';
        letters += permissions.testFlag(c.execute) ? u'x' : u'-';
        octal += QString::number((permissions.testFlag(c.read) ? 4 : 0) +
                                 (permissions.testFlag(c.write) ? 2 : 0) +
                                 (permissions.testFlag(c.execute) ? 1 : 0));
    }
    return letters + QStringLiteral(" (") + octal + u')';
}

QLabel* valueLabel(const QString& text) {
    // The label is made without a parent; it gets one when the form is set on the dialog's layout.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const QFileInfo& file, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(file.fileName() + QStringLiteral(" のプロパティ"));

    auto* form = new QFormLayout;
    // A line edit, so that a long path can be scrolled and copied.
    auto* path = new QLineEdit(file.absoluteFilePath());
    path->setObjectName(QStringLiteral("path"));
    path->setReadOnly(true);
    // Keeps the start of a long path in view rather than its end.
    path->setCursorPosition(0);
    form->addRow(QStringLiteral("場所:"), path);
    form->addRow(QStringLiteral("種類:"), valueLabel(file.isDir() ? QStringLiteral("フォルダー")
                                                                  : QStringLiteral("ファイル")));
    if (!file.isDir())
        form->addRow(QStringLiteral("サイズ:"),
                     valueLabel(groupedNumber(file.size()) + QStringLiteral(" バイト")));
    form->addRow(QStringLiteral("更新日時:"), valueLabel(timeText(file.lastModified())));
    form->addRow(QStringLiteral("作成日時:"), valueLabel(timeText(file.birthTime())));
    form->addRow(QStringLiteral("アクセス権:"), valueLabel(permissionsText(file.permissions())));
    // A user or group missing from the system's lists shows as its number.
    const QString owner = file.owner().isEmpty() ? QString::number(file.ownerId()) : file.owner();
    const QString group = file.group().isEmpty() ? QString::number(file.groupId()) : file.group();
    form->addRow(QStringLiteral("所有者:"),
                 valueLabel(owner + QStringLiteral(" (グループ ") + group + u')'));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close is a reject role, so the dialog's result is always Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}
