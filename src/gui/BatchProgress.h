#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;
class QStatusBar;

// A progress bar in the status bar for a batch of files that takes a while: "3 / 30" and the
// name of the file being read. Short batches never show it, so that it does not flicker.
class BatchProgress : public QObject {
public:
    explicit BatchProgress(QStatusBar* statusBar);

    void started();
    void progress(int file, int count, const QString& name);
    void finished();

private:
    void show();

    QWidget* m_box;
    QProgressBar* m_bar;
    QLabel* m_name;
    QTimer m_delay;
    int m_file = 0;
    int m_count = 0;
    QString m_fileName;
};
