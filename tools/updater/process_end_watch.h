#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace morvek::updater {

// Reports when another process has ended: through a process descriptor where the system has
// them, otherwise by asking every 100 ms.
class ProcessEndWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcessEndWatch)

public:
    explicit ProcessEndWatch(QObject* parent = nullptr);
    ~ProcessEndWatch() override;

    void Watch(qint64 processId);

signals:
    void ended();

private:
    void AskWhetherEnded();

    qint64 watched = 0;
    int descriptor = -1;
    QSocketNotifier* notifier = nullptr;
    QTimer* poll = nullptr;
};

} // namespace morvek::updater
