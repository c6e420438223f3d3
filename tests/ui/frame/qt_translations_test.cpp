/*
 * Tests LoadQtTranslations. After loading, Qt's own dialog and button texts come out in German. A
 * folder without catalogues installs no translator and leaves the texts English. The fixture
 * deletes every translator it finds under the application, so each test starts from English.
 */
#include "support/printers.h"
#include "ui/frame/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// One translatable Qt text: the translation context, the English source handed to
// QCoreApplication::translate, and the German text expected once the catalogues are loaded.
struct QtText {
    const char* context;
    const char* source;
    QString german;
};

void PrintTo(const QtText& text, std::ostream* out) {
    *out << text.context << "/" << text.source;
}

// Every test leaves the application with Qt's English texts, as the other tests expect them.
class QtTranslationsTest : public testing::TestWithParam<QtText> {
protected:
    ~QtTranslationsTest() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

TEST_P(QtTranslationsTest, StandardDialogTextsAreGermanOnceLoaded) {
    const QtText& text = GetParam();
    // Guards the test: if the text were German before loading, the check after loading would prove
    // nothing.
    ASSERT_NE(QCoreApplication::translate(text.context, text.source), text.german);
    ASSERT_TRUE(LoadQtTranslations(*qApp));
    EXPECT_EQ(QCoreApplication::translate(text.context, text.source), text.german);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, QtTranslationsTest,
                         testing::Values(QtText{"QPlatformTheme", "Cancel", u"Abbrechen"_s},
                                         QtText{"QPlatformTheme", "Open", u"Öffnen"_s},
                                         QtText{"QFileDialog", "Look in:", u"Suchen in:"_s},
                                         QtText{"QPrintDialog", "Print", u"Drucken"_s},
                                         QtText{"QPrintPreviewDialog", "Print Preview",
                                                u"Druckvorschau"_s},
                                         QtText{"QColorDialog", "Select Color", u"Farbauswahl"_s}));

TEST_F(QtTranslationsTest, StandardButtonsSpeakGerman) {
    ASSERT_TRUE(LoadQtTranslations(*qApp));
    // The box is built after loading, so its standard buttons take their labels with the
    // translators already in place.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Abbrechen"_s);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), u"Speichern"_s);
}

// Without Qt's catalogues the program runs on with Qt's English texts.
TEST_F(QtTranslationsTest, AFolderWithoutCataloguesLeavesTheTextsEnglish) {
    const QTemporaryDir empty;
    // An empty temporary folder holds no catalogue, so loading reports false and, as the next
    // check shows, installs no translator.
    EXPECT_FALSE(LoadQtTranslations(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

} // namespace
} // namespace morvek::ui
