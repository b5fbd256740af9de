// Every catalogue against the texts the programs show: the menus' and dialog templates' texts
// all translated, each menu's mnemonics unique, the catalogue's own file with nothing left
// unfinished.

#include "model/catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include "gtest/gtest.h"
#include "install/dialog_templates.h"
#include "platform/menu.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/menus.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// The languages the programs speak besides English; a new catalogue joins this table.
const char* const kLanguages[] = {"de", "es", "fr", "pl"};

// Each TEST_P of this fixture runs once per language code in kLanguages, with that language's
// catalogue installed for the length of the test. Tests can therefore ask either the translator
// itself or QCoreApplication::translate.
class CatalogueTest : public testing::TestWithParam<const char*> {
protected:
    // For "de" this loads placardo_de from the resources under :/i18n. The assertion is fatal, so
    // when a catalogue fails to load the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(translator_.load(QStringLiteral("placardo_") + QLatin1String(GetParam()),
                                     QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator_);
    }
    // The application does not own the translator, and one left installed would carry this
    // language into the next test.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    // Asks the translator directly, since QCoreApplication::translate falls back to the source
    // text and would hide a gap. A translation spelled like the English still counts as present.
    bool Has(const char* context, const char* text) const {
        return !translator_.translate(context, text).isEmpty();
    }

    QTranslator translator_;
};

// Ties the hand-kept table to the catalogues the program reports, so a language in only one of
// them fails here. Only the reported list is sorted, so kLanguages has to stay in alphabetical
// order.
TEST(CatalogueLanguagesTest, AreThoseOfTheTable) {
    QStringList table;
    for (const char* language : kLanguages) table << QLatin1String(language);
    QStringList built = CatalogueLanguages();
    built.sort();
    EXPECT_EQ(built, table);
}

TEST_P(CatalogueTest, TranslatesEveryTextOfTheMenus) {
    for (const MenuRow& row : FindMenuTemplate("SignMainMenu")->rows) {
        // Placeholders, which the fonts and the parts' labels replace.
        const bool placeholder = row.id == cmd::kFontPlaceholder ||
                                 (row.id >= cmd::kFirstPart && row.id <= cmd::kLastPart);
        // Rows without a text have nothing to look up.
        if (row.text && !placeholder) {
            EXPECT_TRUE(Has("Menu", row.text)) << row.text;
        }
    }
}

TEST_P(CatalogueTest, TranslatesEveryTextOfTheDialogTemplates) {
    // The two installer templates are added by hand to those of DialogTemplates(). Their addresses
    // are used after the loop that collects them, so the templates have to outlive it.
    std::vector<const DialogTemplate*> templates{&install::kDirInputDlg, &install::kInstallDlg};
    for (const DialogTemplate& t : DialogTemplates()) templates.push_back(&t);
    for (const DialogTemplate* t : templates) {
        if (t->caption) {
            EXPECT_TRUE(Has("Dialog", t->caption)) << t->caption;
        }
        if (t->title) {
            EXPECT_TRUE(Has("Dialog", t->title)) << t->title;
        }
        for (const DialogControl& c : t->controls) {
            // Null and empty texts are both passed over, while a caption, title or name is skipped
            // only when null.
            if (c.text && *c.text) {
                EXPECT_TRUE(Has("Dialog", c.text)) << c.text;
            }
            if (c.name) {
                EXPECT_TRUE(Has("Dialog", c.name)) << c.name;
            }
        }
    }
}

// The pictograms' names as the symbol dialog lists them, and the categories': each translated,
// a catalogue code after four spaces ("    RS-101") kept as it is.
TEST_P(CatalogueTest, TranslatesEverySymbolNameKeepingItsCode) {
    for (int16_t category = 0; category < kNumCategories; ++category) {
        EXPECT_TRUE(Has("Symbol", symbolType[category])) << symbolType[category];
        // The logo category's own name has been checked above; only its entries are left out.
        if (category == kLogoCategory) continue;  // the user's own names
        const char* const* names = GetSymbolType(category);
        for (const int16_t i : ListedSymbols(category)) {
            // Fatal, because the lookup below would return the English for a missing name, and its
            // code would then match itself.
            ASSERT_TRUE(Has("Symbol", names[i])) << names[i];
            const std::string english = names[i];
            const std::string said = QCoreApplication::translate("Symbol", names[i]).toStdString();
            // The suffix compared starts at the four spaces, so for a name ending in "    RS-101"
            // both the spacing and the code must survive. A name without a code must not gain such
            // a gap in translation.
            const auto code = english.find("    ");
            if (code == std::string::npos) {
                EXPECT_EQ(said.find("    "), std::string::npos) << said;
            } else {
                EXPECT_TRUE(said.ends_with(english.substr(code))) << said;
            }
        }
    }
}

// The letter after '&', lower case; none when the text has no mnemonic.
QChar Mnemonic(const QString& text) {
    // "&File" gives 'f'. A text ending in its only '&' has no letter after it and gives the null
    // QChar.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Each menu level has its own set, so a submenu may reuse a letter of its parent. The path grows
// with the recursion, as in "bar > &File", to place a failure.
void ExpectUniqueMnemonics(const Menu& menu, const std::string& path) {
    QSet<QChar> seen;
    for (int i = 0; i < menu.Count(); ++i) {
        const Menu::Item& item = menu.At(i);
        const QString text = QString::fromStdString(item.text);
        if (const QChar letter = Mnemonic(text); !letter.isNull()) {
            EXPECT_FALSE(seen.contains(letter)) << path << ": " << item.text << " repeats a letter";
            seen.insert(letter);
        }
        if (item.popup) ExpectUniqueMnemonics(*item.popup, path + " > " + item.text);
    }
}

// Uniqueness is checked on the menu as built, the keeping of mnemonics on the template's rows.
// Only a lost mnemonic fails here; one that the translation adds does not.
TEST_P(CatalogueTest, GivesEveryMenuMnemonicsOfItsOwnAndKeepsEveryMnemonic) {
    const auto menu = Menu::FromTemplate(*FindMenuTemplate("SignMainMenu"));
    ExpectUniqueMnemonics(*menu, "bar");
    for (const MenuRow& row : FindMenuTemplate("SignMainMenu")->rows)
        if (row.text && Mnemonic(QString::fromUtf8(row.text)) != QChar()) {
            EXPECT_NE(Mnemonic(QCoreApplication::translate("Menu", row.text)), QChar()) << row.text;
        }
}

TEST_P(CatalogueTest, GivesEveryDialogMnemonicsOfItsOwn) {
    std::vector<const DialogTemplate*> templates{&install::kDirInputDlg, &install::kInstallDlg};
    for (const DialogTemplate& t : DialogTemplates()) templates.push_back(&t);
    for (const DialogTemplate* t : templates) {
        // One set per dialog: all its controls share the letters, whichever group they stand in.
        QSet<QChar> seen;
        for (const DialogControl& c : t->controls) {
            if (!c.text || !*c.text) continue;
            const QChar english = Mnemonic(QString::fromUtf8(c.text));
            const QChar letter = Mnemonic(QCoreApplication::translate("Dialog", c.text));
            // Compared in both directions, so a translation may neither drop a mnemonic nor add
            // one.
            EXPECT_EQ(english.isNull(), letter.isNull()) << t->name << ": " << c.text;
            // Null letters must stay out of the set, or the second control without a mnemonic
            // would count as a repeat.
            if (letter.isNull()) continue;
            EXPECT_FALSE(seen.contains(letter)) << t->name << " " << t->number << ": " << c.text;
            seen.insert(letter);
        }
    }
}

// The .ts file itself: lupdate marks a text it found new or changed "unfinished".
TEST_P(CatalogueTest, LeavesNothingUnfinished) {
    // Reads the .ts in the source tree, not the catalogue loaded from the resources.
    QFile file(QStringLiteral(PLACARDO_SOURCE_DIR "/translations/placardo_%1.ts")
                   .arg(QLatin1String(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Kept to name the text in failures of the translation that follows it. Reading the
        // element leaves the reader on its end tag, so the next lookup does not match.
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // The attributes have to be read before the element's text, which moves the reader on.
            // Any type at all fails, not just "unfinished".
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            EXPECT_TRUE(type.isEmpty()) << source.toStdString() << " is " << type.toStdString();
            // A counted text's forms are child elements, each of which must be there.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            EXPECT_FALSE(text.trimmed().isEmpty()) << source.toStdString();
        }
    }
    // Malformed XML also ends the loop, so it must be told apart from a file read to its end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A file with no translation element would otherwise pass without a single check.
    EXPECT_GT(messages, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace placardo
