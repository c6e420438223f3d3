// morvek-decode-write PAGE OUTPUT BYTES: reads PAGE, decodes it from ISO-8859-1 and writes
// BYTES bytes of its UTF-16LE text to OUTPUT; what any converter of the page has to do, as a
// whole process, the baseline of morvek-convert's figure.

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    QFile in(arguments[1]);
    QFile out(arguments[2]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 1;
    }
    const QString text = QString::fromLatin1(in.readAll());
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QByteArray bytes = encoder.encode(text);
    bytes.resize(arguments[3].toLongLong());
    return out.write(bytes) == bytes.size() ? 0 : 1;
}
