#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the window must close at once: the application told to quit, the session's end
// (SIGTERM, SIGHUP), or an interrupt from the terminal (SIGINT, SIGQUIT).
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
