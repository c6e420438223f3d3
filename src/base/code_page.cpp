#include "base/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace morvek::base {
namespace {

constexpr const char* kWindows1252 = "windows-1252";

// Windows-1252 holds its characters above U+00FF at the bytes 0x80 to 0x9F.
std::optional<char> Windows1252ByteAbove0xFF(QChar c) {
    static const QString charactersFrom0x80 = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte < 0xA0; ++byte) {
            bytes += static_cast<char>(byte);
        }
        return DecodeWindows1252(bytes).value_or(QString());
    }();
    const qsizetype index = charactersFrom0x80.indexOf(c);
    if (c.unicode() <= 0xFF || index < 0) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + index);
}

using ByteTable = std::array<char16_t, 256>;

// The character of every byte, taken from the codec once: a single-byte code page decodes each
// byte to one character of its own, whatever stands around it. Empty without the codec.
const std::optional<ByteTable>& Windows1252Table() {
    static const std::optional<ByteTable> table = []() -> std::optional<ByteTable> {
        QStringDecoder decoder(kWindows1252);
        if (!decoder.isValid()) {
            return std::nullopt;
        }
        ByteTable characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const char one = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&one, 1));
            characters[static_cast<std::size_t>(byte)] =
                decoded.size() == 1 ? decoded[0].unicode() : char16_t{QChar::ReplacementCharacter};
        }
        return characters;
    }();
    return table;
}

} // namespace

QString DecodeLatin1(QByteArrayView bytes) {
    return QString::fromLatin1(bytes);
}

QByteArray EncodeLatin1(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bytes[i] = c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return bytes;
}

std::optional<QByteArray> EncodeLatin1OrWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() <= 0xFF) {
            bytes[i] = static_cast<char>(text[i].unicode());
        } else if (const std::optional<char> byte = Windows1252ByteAbove0xFF(text[i])) {
            bytes[i] = *byte;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<QString> DecodeWindows1252(QByteArrayView bytes) {
    const std::optional<ByteTable>& table = Windows1252Table();
    if (!table) {
        return std::nullopt;
    }
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        *out++ = (*table)[static_cast<unsigned char>(byte)];
    }
    return text;
}

std::optional<QByteArray> EncodeWindows1252(QStringView text) {
    QStringEncoder encoder(kWindows1252);
    if (!encoder.isValid()) {
        return std::nullopt;
    }
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        return bytes;
    }
    // The codec substitutes 0x1A for characters it cannot map; Windows writes "?" there, and
    // the bytes must match what a Windows workstation writes. So encode one code point at a
    // time, each with an encoder of its own (resetState keeps the error flag).
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        QStringEncoder single(kWindows1252);
        const QByteArray one = single.encode(text.mid(i, length));
        bytes += single.hasError() ? QByteArray(1, '?') : one;
        i += length;
    }
    return bytes;
}

} // namespace morvek::base
