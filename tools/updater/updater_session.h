#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace morvek::update {
class CommServer;
struct CommMessage;
} // namespace morvek::update

namespace morvek::updater {

class UpdateJob;
class UpdaterWindow;

// The updater's run: listens for the viewer's request, runs the update in its window and, in
// every ending, asks a viewer to delete the updater's file, so that no work folder stays. Run
// unattended (the environment variable MORVEK_UPDATE_UNATTENDED naming a report file) it asks
// nothing, writes every message as a line into the report and ends by itself.
class UpdaterSession final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdaterSession)

public:
    explicit UpdaterSession(const QByteArray& trustedKey, QObject* parent = nullptr);
    ~UpdaterSession() override;

    // False when the updater's server cannot listen.
    bool Start();

private:
    void OnMessage(const update::CommMessage& message);
    void Say(const QString& text);
    void OnFinished(const QString& message);
    void QuitWhenDone();

    QString reportPath;
    update::CommServer* server;
    UpdaterWindow* window;
    UpdateJob* job;
    bool started = false;
    bool ended = false;
    bool windowClosed = false;
    bool cleanupSent = false;
};

} // namespace morvek::updater
