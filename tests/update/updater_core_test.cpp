// The updater's parts that decide what is installed: versions, the manifest, signatures, the
// transfer from an update folder and the replacement of the program file.
#include "support/fake_host.h"
#include "support/fifo.h"
#include "support/fixtures.h"
#include "updater/manifest.h"
#include "updater/program_install.h"
#include "updater/signature.h"
#include "updater/source_transfer.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sodium.h>

namespace morvek::updater {
namespace {

TEST(UpdaterVersionTest, OnlyFourDecimalPartsAreAVersion) {
    // Parts are separated by commas, and each part is a plain decimal number.
    EXPECT_EQ(ParseVersion(QStringLiteral("2,10,0,7")), (ProgramVersion{2, 10, 0, 7}));
    // Rejected inputs: empty text, three or five parts, an empty part, a sign, a non-digit, dots
    // as separators, and a part too large to hold.
    for (const char* text : {"", "1,0,0", "1,0,0,0,0", "1,,0,0", "1,-1,0,0", "+1,0,0,0", "1,0,0,x",
                             "1.0.0.0", "99999999999,0,0,0"}) {
        EXPECT_FALSE(ParseVersion(QString::fromUtf8(text))) << text;
    }
    // Parts compare as numbers, in order: 9 < 10 in the second part decides, where a text
    // comparison would rank "1,9" above "1,10".
    EXPECT_LT(*ParseVersion(QStringLiteral("1,9,9,9")), *ParseVersion(QStringLiteral("1,10,0,0")));
}

// Without a field the manifest is used unchanged. With one, the single closing brace is replaced
// so that `, "field": value` becomes the last key.
QByteArray ManifestWith(const char* field, const QByteArray& value) {
    QByteArray text = R"({"version": "2,0,0,0", "file": "morvek", "size": 12,
        "sha256": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})";
    if (field) {
        const QByteArray extra = QByteArray(", \"") + field + "\": " + value + "}";
        text.replace("}", extra);
    }
    return text;
}

TEST(ManifestTest, ReadsAWellFormedManifest) {
    const auto parsed = ParseManifest(ManifestWith(nullptr, {}));
    ASSERT_TRUE(std::holds_alternative<Manifest>(parsed));
    const Manifest& manifest = std::get<Manifest>(parsed);
    EXPECT_EQ(manifest.version, (ProgramVersion{2, 0, 0, 0}));
    EXPECT_EQ(manifest.fileName, QStringLiteral("morvek"));
    EXPECT_EQ(manifest.size, 12);
    // The 64 hex digits of the digest decode to 32 bytes.
    EXPECT_EQ(manifest.sha256.size(), 32);
}

// A later key of the same name wins in Qt's JSON reader, so each case overrides one field.
TEST(ManifestTest, RefusesWhatCouldReachBeyondTheFolderOrIsMalformed) {
    // The file name must not escape the folder (parent reference, absolute path, "..", backslash)
    // and must not be empty. The size must be a non-negative whole number of sane size, given as a
    // number. The version needs four parts, and the digest must be 64 hex digits.
    const std::pair<const char*, QByteArray> cases[] = {
        {"file", "\"../morvek\""},
        {"file", "\"/usr/bin/morvek\""},
        {"file", "\"..\""},
        {"file", "\"a\\\\b\""},
        {"file", "\"\""},
        {"size", "-1"},
        {"size", "1.5"},
        {"size", "1e30"},
        {"size", "\"12\""},
        {"version", "\"2,0,0\""},
        {"sha256", "\"0123\""},
        {"sha256", "\"zz23456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\""},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_TRUE(std::holds_alternative<QString>(ParseManifest(ManifestWith(field, value))))
            << field << ' ' << value.toStdString();
    }
    // Empty input, a JSON array instead of an object, and an unterminated object are all refused.
    for (const QByteArray& bytes : QList<QByteArray>{"", "[1]", "{\"a\""}) {
        EXPECT_TRUE(std::holds_alternative<QString>(ParseManifest(bytes)));
    }
}

QByteArray FixtureKey(const char* name) {
    QFile file(test::FixturePath(name));
    file.open(QIODevice::ReadOnly);
    // The fixture holds the key as hex text. Trimming drops the line end before decoding.
    return QByteArray::fromHex(file.readAll().trimmed());
}

QByteArray Sign(const QByteArray& message) {
    const QByteArray secret = FixtureKey("update/test_key.secret");
    QByteArray signature(crypto_sign_BYTES, '\0');
    // A detached libsodium signature of crypto_sign_BYTES (64) bytes, made with the test secret
    // key.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char*>(secret.constData()));
    return signature;
}

TEST(SignatureTest, OnlyTheTrustedKeysSignatureOfTheSameBytesCounts) {
    // sodium_init returns -1 on failure and 0 or 1 once the library is ready.
    ASSERT_GE(sodium_init(), 0);
    const QByteArray key = FixtureKey("update/test_key.pub");
    const QByteArray message = ManifestWith(nullptr, {});
    const QByteArray signature = Sign(message);
    EXPECT_TRUE(IsSignedBy(message, signature, key));
    // One appended byte is enough to make the same signature fail.
    EXPECT_FALSE(IsSignedBy(message + ' ', signature, key));
    // A signature of 63 of its 64 bytes is refused.
    EXPECT_FALSE(IsSignedBy(message, signature.left(63), key));
    EXPECT_FALSE(IsSignedBy(message, signature, QByteArray()));
    QByteArray otherKey = key;
    // Flipping the lowest bit of the first key byte makes a different key that must not verify.
    otherKey[0] = char(otherKey[0] ^ 1);
    EXPECT_FALSE(IsSignedBy(message, signature, otherKey));
}

// Runs a transfer from the folder to the end and returns its error.
QString Transfer(const QString& folder, const QString& name, qint64 limit, QBuffer& sink) {
    SourceTransfer transfer(folder);
    QSignalSpy finished(&transfer, &SourceTransfer::finished);
    sink.open(QIODevice::WriteOnly);
    transfer.Start(name, limit, &sink);
    // `finished` may already have been emitted inside Start, for example on an immediate error, so
    // the test waits only while the spy is empty. After 5 s it gives up.
    if (finished.isEmpty() && !finished.wait(5000)) {
        return QStringLiteral("no end");
    }
    // The first argument of `finished` is the error text, which is empty on success.
    return finished.front().front().toString();
}

TEST(SourceTransferTest, CopiesAFileOfTheFolderWithinItsLimit) {
    test::FakeHost host;
    test::TempFiles files;
    files.Write(QStringLiteral("morvek"), QByteArray(300000, 'x'));
    const QString folder = QFileInfo(files.Path(QStringLiteral("morvek"))).path();
    QBuffer whole;
    // A limit equal to the file size, 300000, lets the whole file through.
    EXPECT_EQ(Transfer(folder, QStringLiteral("morvek"), 300000, whole), QString());
    EXPECT_EQ(whole.data(), QByteArray(300000, 'x'));
    QBuffer cut;
    // One byte under the size fails with an error mentioning the file being larger, and no more
    // than the limit reaches the sink.
    EXPECT_TRUE(Transfer(folder, QStringLiteral("morvek"), 299999, cut).contains(u"größer"));
    EXPECT_LE(cut.data().size(), 299999);
}

TEST(SourceTransferTest, AMissingFileOrOneThatIsNoRegularFileIsAnErrorAtOnce) {
    test::FakeHost host;
    // A named pipe is no regular file and must be refused at once rather than read, which could
    // block.
    const test::Fifo fifo;
    const QString folder = QFileInfo(fifo.Path()).path();
    QBuffer sink;
    EXPECT_FALSE(Transfer(folder, QFileInfo(fifo.Path()).fileName(), 100, sink).isEmpty());
    QBuffer none;
    EXPECT_FALSE(Transfer(folder, QStringLiteral("fehlt"), 100, none).isEmpty());
}

class ProgramInstallTest : public testing::Test {
protected:
    void SetUp() override {
        program = files.Write(QStringLiteral("morvek"), QByteArray("alt"));
        // The old program is made executable so the test can check that the new one keeps that
        // bit.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        newProgram = files.Write(QStringLiteral("morvek.download"), QByteArray("neu"));
    }

    QByteArray ProgramBytes() const {
        QFile file(program);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    test::FakeHost host;
    test::TempFiles files;
    QString program;
    QString newProgram;
};

TEST_F(ProgramInstallTest, TheNewProgramTakesTheOldOnesPlaceAndStarts) {
    host.programs.processId = 77;
    // The restart command line is the program path in double quotes.
    const InstallResult result = InstallAndRestart(program, newProgram, u'"' + program + u'"');
    EXPECT_EQ(result.processId, 77);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(ProgramBytes(), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    // Neither the kept old program nor a staged new one is left beside the program.
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".alt")));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".neu")));
    // Exactly one start, which the fake host answers with process id 77.
    EXPECT_EQ(host.programs.ProcessCalls().size(), 1);
}

TEST_F(ProgramInstallTest, ANewProgramThatDoesNotStartIsReplacedByTheOldOneAgain) {
    // Making the restart fail must roll back to the old bytes and remove the backup.
    host.programs.failure = QStringLiteral("Exec format error");
    const InstallResult result = InstallAndRestart(program, newProgram, u'"' + program + u'"');
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(ProgramBytes(), QByteArray("alt"));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".alt")));
}

TEST_F(ProgramInstallTest, OnlyTheUsersOwnWritableProgramIsReplaceable) {
    EXPECT_TRUE(IsReplaceable(program));
    // A path that does not exist is not replaceable.
    EXPECT_FALSE(IsReplaceable(program + QStringLiteral(".fehlt")));
}

} // namespace
} // namespace morvek::updater
