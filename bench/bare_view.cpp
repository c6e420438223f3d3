// morvek-bare-view PAGE MARKER: shows one HTML file in a bare web view and creates MARKER when
// it has loaded; the start-up benchmark's baseline for the viewer's first page.

#include <QApplication>
#include <QFile>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) {
        QFile marker(arguments[2]);
        marker.open(QIODevice::WriteOnly);
    });
    view.load(QUrl::fromLocalFile(arguments[1]));
    view.resize(1024, 768);
    view.show();
    return QApplication::exec();
}
