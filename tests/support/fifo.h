#pragma once

#include <QString>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace morvek::test {

// A FIFO in a folder of its own. Code that opens it and waits for the other end is released
// after a few seconds (the watchdog opens both ends without blocking, then closes its writing
// end, so that a reader sees the end of the data), so that a test of code that wrongly waits
// fails instead of hanging.
class Fifo final {
public:
    Fifo();
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    const QString& Path() const { return path; }

private:
    void Watch();

    QTemporaryDir dir;
    QString path;
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::thread watchdog;
};

} // namespace morvek::test
