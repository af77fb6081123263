#include "gui/QtJapaneseTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iterator>

namespace {

const QLocale japanese(QLocale::Japanese, QLocale::Japan);

// The file types Qt's catalogue lacks: Qt 6 moved them to a context of their own.
class FileTypeTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        static const std::pair<const char*, const char*> texts[] = {{"Folder", "フォルダ"},
                                                                    {"Drive", "ドライブ"},
                                                                    {"File", "ファイル"},
                                                                    {"%1 File", "%1 ファイル"}};
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const auto& [english, translated] : texts) {
            if (qstrcmp(sourceText, english) == 0)
                return QString::fromUtf8(translated);
        }
        return {};
    }
};

// The file dialog writes sizes and dates in the desktop's language (QLocale::system(), which a
// program cannot change): they are written again in Japanese.
class JapaneseFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        enum { sizeColumn = 1, dateColumn = 3 };
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        if (role != Qt::DisplayRole || !files || (column != sizeColumn && column != dateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (column == dateColumn)
            return japanese.toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QString() : japanese.formattedDataSize(files->size(file));
    }
};

// Gives every file dialog of the program its Japanese sizes and dates as it first shows.
class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new JapaneseFileDetails(dialog));
        }
        return false;
    }
};

} // namespace

void installQtJapaneseTranslations() {
    QCoreApplication* application = QCoreApplication::instance();
    // File types are named by the default locale's texts of the MIME database.
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(application);
    if (translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    QCoreApplication::installTranslator(new FileTypeTexts(application));
    application->installEventFilter(new FileDialogWatcher(application));
}
