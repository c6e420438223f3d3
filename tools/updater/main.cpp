// The updater: written and started by the viewer's update command, it installs a newer Morvek
// that carries the project's signature.
#include "updater_session.h"

#include <QApplication>

namespace {

QByteArray TrustedKey() {
    return QByteArray::fromHex(QByteArrayLiteral(MORVEK_UPDATE_PUBLIC_KEY));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    morvek::updater::UpdaterSession session(TrustedKey());
    if (!session.Start()) {
        return 1;
    }
    return QApplication::exec();
}
