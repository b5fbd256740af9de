#pragma once
// The language of the windows' texts, chosen as the desktop chooses it.

#include <QString>
#include <QStringList>
#include <string>

class QCoreApplication;

namespace placardo {

// The first of the desktop's languages (most wanted first, as QLocale::uiLanguages() gives
// them: "de-AT", "fr") that has a catalogue among `available` ("de", "fr"); "en" when English
// comes first or none has one, since the texts in the code are English.
QString ChooseUiLanguage(const QStringList& wanted, const QStringList& available);

// The languages whose catalogues are built into the program.
QStringList CatalogueLanguages();

// Loads the program's catalogue and Qt's own (standard buttons) for the desktop's language;
// returns the language chosen.
QString InstallUiLanguage(QCoreApplication& app);

// A text of the code in the user's language: the English `source` under `context`.
std::string Translated(const char* context, const char* source);
// The same for a text that counts: "%n" is `n`. `plural` is the English text for any number but
// one, `singular` for one; a catalogue gives each number the form its language has for it.
std::string Translated(const char* context, const char* plural, const char* singular, int n);

}  // namespace placardo

namespace placardo {

// `text` with its lowest-numbered "%1" to "%9" replaced by `value`, so that a translation may put
// the value where its language wants it.
std::string WithArg(std::string text, std::string_view value);

}  // namespace placardo
