/*
 * Checks the choice of the interface language and the two helpers that fill numbers and values
 * into texts. The choice is tested on plain lists, without touching the desktop's settings.
 * Counted texts are tried first without a translator, then with the German catalogue installed for
 * two lookups.
 */
#include "translations/ui_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "gtest/gtest.h"

namespace placardo {
namespace {

TEST(UiLanguageTest, TheFirstOfTheDesktopsLanguagesWithACatalogueWinsUntilEnglishComes) {
    const QStringList available{QStringLiteral("de"), QStringLiteral("fr")};
    struct Case {
        QStringList wanted;
        const char* chosen;
    };
    // The order of the wanted list decides, not that of the available one: the second case gives
    // "fr" although "de" is available first. A region is ignored ("de-AT" finds "de"), as is case,
    // and an empty list gives English.
    const Case cases[] = {
        {{QStringLiteral("de-AT"), QStringLiteral("fr")}, "de"},
        {{QStringLiteral("pt-BR"), QStringLiteral("fr-CA"), QStringLiteral("de")}, "fr"},
        // English first: the source texts, even when another catalogue comes later.
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
        {{QStringLiteral("pt-BR"), QStringLiteral("ja")}, "en"},
        {{QStringLiteral("DE")}, "de"},
        {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseUiLanguage(c.wanted, available), QLatin1String(c.chosen))
            << c.wanted.join(QLatin1Char(',')).toStdString();
}

TEST(UiLanguageTest, ACountedTextTakesTheFormOfItsNumber) {
    const char* plural = "%n signs were found";
    const char* singular = "%n sign was found";
    EXPECT_EQ(Translated("Test", plural, singular, 1), "1 sign was found");
    // Zero takes the plural in English.
    EXPECT_EQ(Translated("Test", plural, singular, 0), "0 signs were found");
    EXPECT_EQ(Translated("Test", plural, singular, 12), "12 signs were found");

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("placardo_de"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&german);
    const std::string one = Translated(
        "Placardo",
        "An unsaved batch of %n signs was found in %1, left by an editor that did not close it.",
        "An unsaved batch of %n sign was found in %1, left by an editor that did not close it.", 1);
    const std::string three = Translated(
        "Placardo",
        "An unsaved batch of %n signs was found in %1, left by an editor that did not close it.",
        "An unsaved batch of %n sign was found in %1, left by an editor that did not close it.", 3);
    // Removed before the checks, as the results are already held in strings.
    QCoreApplication::removeTranslator(&german);
    // The space after "Schild" matters: without it "Schilder" would match too.
    EXPECT_NE(one.find("mit 1 Schild "), std::string::npos) << one;
    EXPECT_NE(three.find("mit 3 Schildern "), std::string::npos) << three;
}

// Nested calls fill the placeholders in rising order: "A" replaces %1, then "B" the remaining %2.
// A text without a placeholder comes back unchanged.
TEST(UiLanguageTest, AValueGoesWhereTheLowestPlaceholderStands) {
    EXPECT_EQ(WithArg("%2 nach %1", "A"), "%2 nach A");
    EXPECT_EQ(WithArg(WithArg("%2 nach %1", "A"), "B"), "B nach A");
    EXPECT_EQ(WithArg("no place", "A"), "no place");
}

}  // namespace
}  // namespace placardo
