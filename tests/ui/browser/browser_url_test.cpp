/*
 * Checks the conversions between the browser's URLs and the portal's path texts. AddressText turns
 * a reported URL into the text that is shown. LocalUrl and LocalPathOfUrl wrap a path in the
 * morvek scheme and recover it. UrlOfTarget keeps real addresses and turns paths into local URLs.
 */
#include "ui/browser/browser_url.h"

#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

struct AddressCase {
    const char* address; // as the browser reports it
    // The expected text, with percent escapes decoded, so that %5C appears as a backslash and %20
    // as a space.
    const char16_t* text;
};

class AddressTextTest : public testing::TestWithParam<AddressCase> {};

TEST_P(AddressTextTest, IsThePortalsTextForm) {
    EXPECT_EQ(AddressText(QUrl(QString::fromUtf8(GetParam().address))),
              QString::fromUtf16(GetParam().text));
}

// Morvek URLs lose their scheme but keep any fragment, and a drive path also loses its leading
// slash, so /C:%5Cportal%5CDatei0.htm becomes C:\portal\Datei0.htm. The other schemes keep their
// form and only have their escapes decoded, and an empty URL gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressTextTest,
    testing::Values(AddressCase{"morvek:/tmp/m/Datei0.htm", u"/tmp/m/Datei0.htm"},
                    AddressCase{"morvek:/tmp/m/Datei0.htm#unten", u"/tmp/m/Datei0.htm#unten"},
                    AddressCase{"morvek:/tmp/m/Dokumente%5CPreis%20liste.pdf",
                                u"/tmp/m/Dokumente\\Preis liste.pdf"},
                    AddressCase{"morvek:/C:%5Cportal%5CDatei0.htm", u"C:\\portal\\Datei0.htm"},
                    AddressCase{"c:%5Cdocs%5Cx.pdf", u"c:\\docs\\x.pdf"},
                    AddressCase{"c:%5Ctools%5Cx.exe#-a#-b", u"c:\\tools\\x.exe#-a#-b"},
                    AddressCase{"file:///home/anna/Br%C3%BCcke.pdf", u"/home/anna/Brücke.pdf"},
                    AddressCase{"prog:Mein%20Programm", u"prog:Mein Programm"},
                    AddressCase{"app:ok", u"app:ok"}, AddressCase{"res:/324", u"res:/324"},
                    AddressCase{"about:blank", u"about:blank"},
                    AddressCase{"https://example.org/a?b=1#c", u"https://example.org/a?b=1#c"},
                    AddressCase{"", u""}));

TEST(LocalUrlTest, ComesBackAsThePathItNames) {
    // The paths hold characters that a URL must escape (braces, a percent sign, a hash,
    // backslashes), so the round trip shows that none is lost or read as a fragment.
    for (const QString& path : {QStringLiteral("/tmp/Morvek{1}/Datei12.htm"),
                                QStringLiteral("C:\\Portal\\100% sicher #1.htm"),
                                QStringLiteral("\\\\server\\freigabe\\a.htm")}) {
        const QUrl url = LocalUrl(path);
        EXPECT_EQ(url.scheme(), u"morvek");
        EXPECT_EQ(LocalPathOfUrl(url), path);
        EXPECT_EQ(AddressText(url), path);
    }
}

// An address with a scheme passes through unchanged, while both a drive path and a Unix path
// become morvek URLs.
TEST(UrlOfTargetTest, KeepsAddressesAndMakesPathsLocal) {
    EXPECT_EQ(UrlOfTarget(QStringLiteral("http://example.org/x")),
              QUrl(QStringLiteral("http://example.org/x")));
    EXPECT_EQ(UrlOfTarget(QStringLiteral("C:\\a.htm")), LocalUrl(QStringLiteral("C:\\a.htm")));
    EXPECT_EQ(UrlOfTarget(QStringLiteral("/tmp/a.htm")), LocalUrl(QStringLiteral("/tmp/a.htm")));
}

TEST(LocalPathOfUrlTest, IsEmptyForOtherSchemes) {
    // Only morvek URLs name a local path, so http and prog URLs give an empty result.
    EXPECT_TRUE(LocalPathOfUrl(QUrl(QStringLiteral("http://example.org/x"))).isEmpty());
    EXPECT_TRUE(LocalPathOfUrl(QUrl(QStringLiteral("prog:Editor"))).isEmpty());
}

} // namespace
} // namespace morvek::ui
