/*
 * Lays the update request's texts into a fixed 2364-byte block at fixed offsets, and reads them
 * back. BuildUpdateRequest writes each text as UTF-16LE into a zeroed block, cut so that the last
 * unit of its area stays zero. ReadUpdateRequest stops each text at its first zero, at its area's
 * end or at the end of the bytes received.
 */
#include "update/update_request.h"

#include <QtEndian>
#include <algorithm>

namespace morvek::update {
namespace {

struct TextField {
    qsizetype offset;
    qsizetype size;
};

// The areas follow one another without gaps after 4 leading bytes: 4+200=204, 204+520=724, up to
// 1844+520=2364, the request size.
constexpr TextField kTitle{4, 200};
constexpr TextField kRestartCommandLine{204, 520};
constexpr TextField kFileVersion{724, 200};
constexpr TextField kFileName{924, 200};
constexpr TextField kInternalName{1124, 200};
constexpr TextField kWorkFolder{1324, 520};
constexpr TextField kProgramPath{1844, 520};

void Put(QByteArray& request, TextField field, const QString& text) {
    // A 200-byte area holds at most 99 characters, which leaves its last 2 bytes zero.
    const qsizetype characters = std::min(text.size(), field.size / 2 - 1);
    char* out = request.data() + field.offset;
    for (qsizetype i = 0; i < characters; ++i) {
        qToLittleEndian<quint16>(text.at(i).unicode(), out + 2 * i);
    }
}

QString Take(QByteArrayView request, TextField field) {
    QString text;
    for (qsizetype i = field.offset; i + 1 < field.offset + field.size; i += 2) {
        // A short request ends the text early instead of reading past its bytes.
        if (i + 1 >= request.size()) {
            break;
        }
        const auto unit = qFromLittleEndian<quint16>(request.data() + i);
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

QByteArray BuildUpdateRequest(const UpdateRequestFields& fields) {
    QByteArray request(kUpdateRequestSize, '\0');
    // The file name and internal name areas get the same fixed text.
    const QString fileName = QStringLiteral("Morvek_Static.exe");
    Put(request, kTitle, QStringLiteral("Software - Update"));
    Put(request, kRestartCommandLine, fields.restartCommandLine);
    Put(request, kFileVersion, fields.fileVersion);
    Put(request, kFileName, fileName);
    Put(request, kInternalName, fileName);
    Put(request, kWorkFolder, fields.workFolder);
    Put(request, kProgramPath, fields.programPath);
    return request;
}

UpdateRequestFields ReadUpdateRequest(QByteArrayView request) {
    return {Take(request, kRestartCommandLine), Take(request, kFileVersion),
            Take(request, kWorkFolder), Take(request, kProgramPath)};
}

} // namespace morvek::update
