/*
 * Picks one language from the desktop's wishes and the built-in catalogues, then installs
 * translators on the application for it. Later lookups go through QCoreApplication, so texts
 * fetched before InstallUiLanguage runs come back in English. The lookups return UTF-8
 * std::string, whose numbered places WithArg fills one call at a time.
 */
#include "translations/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace placardo {
namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

}  // namespace

QString ChooseUiLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& tag : wanted) {
        // Only the part before the first hyphen counts, so "de-AT" becomes "de" and matches
        // placardo_de.qm.
        QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
        // English needs no catalogue, so it must end the search here: with "en-US", "de" wanted,
        // going on would pick German.
        if (language == QLatin1String("en")) break;
        if (available.contains(language)) return language;
    }
    return QStringLiteral("en");
}

QStringList CatalogueLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kCatalogues).entryList({QStringLiteral("placardo_*.qm")}))
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

QString InstallUiLanguage(QCoreApplication& app) {
    QString language = ChooseUiLanguage(QLocale::system().uiLanguages(), CatalogueLanguages());
    if (language == QLatin1String("en")) return language;
    // The application owns the translator as its parent, which keeps it alive while installed.
    auto* ours = new QTranslator(&app);
    if (ours->load(QStringLiteral("placardo_") + language, kCatalogues))
        QCoreApplication::installTranslator(ours);
    // Qt's own texts come with the distribution's Qt; without them the buttons stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

std::string Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

std::string Translated(const char* context, const char* plural, const char* singular, int n) {
    // The singular is the key's disambiguation, which tells the two English forms apart for
    // lupdate and translators alike.
    const QString text = QCoreApplication::translate(context, plural, singular, n);
    const QString untranslated =
        QString::fromUtf8(plural).replace(QLatin1String("%n"), QString::number(n));
    // Without a translation, "%n files" with 1 gives "1 files", equal to the filled-in plural, so
    // the singular is used instead.
    if (n == 1 && text == untranslated)
        return QString::fromUtf8(singular)
            .replace(QLatin1String("%n"), QString::number(n))
            .toStdString();
    return text.toStdString();
}

}  // namespace placardo

namespace placardo {

std::string WithArg(std::string text, std::string_view value) {
    // One call fills one place: "%1 of %2" with "3" gives "3 of %2", and the next call fills %2.
    for (char digit = '1'; digit <= '9'; ++digit)
        if (const auto at = text.find(std::string{'%', digit}); at != std::string::npos)
            return text.replace(at, 2, value);
    return text;
}

}  // namespace placardo
