/*
 * Creates the FIFO and starts its watchdog thread. The watchdog sleeps for kPatience unless
 * destruction wakes it sooner. Then it opens both ends without blocking, closes the writing end,
 * and keeps the reading end open until the destructor sets stopping.
 */
#include "support/fifo.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvek::test {
namespace {

constexpr std::chrono::seconds kPatience(3);

} // namespace

Fifo::Fifo() : path(dir.filePath(QStringLiteral("fifo"))) {
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    watchdog = std::thread(&Fifo::Watch, this);
}

Fifo::~Fifo() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_one();
    watchdog.join();
}

void Fifo::Watch() {
    std::unique_lock lock(mutex);
    // Returns at once when the Fifo is destroyed within the patience period, so a test that passes
    // quickly never touches the pipe.
    if (stop.wait_for(lock, kPatience, [this] { return stopping; })) {
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    const int reading = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writing = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writing >= 0) {
        ::close(writing);
    }
    stop.wait(lock, [this] { return stopping; });
    if (reading >= 0) {
        ::close(reading);
    }
}

} // namespace morvek::test
