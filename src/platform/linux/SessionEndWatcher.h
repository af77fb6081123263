#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the desktop session ends: the application told to quit, or SIGTERM/SIGHUP.
class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(QObject* parent = nullptr);
    ~SessionEndWatcher() override;

signals:
    void sessionEnding();

private:
    QSocketNotifier* m_notifier = nullptr;
};
