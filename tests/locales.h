#pragma once
// The languages the editor speaks, as the locale the dialogs take their numbers' form from
// (QLocale::setDefault, so that no system locale need be installed).

#include <QLocale>
#include <string>

namespace placardo::test {

struct Language {
    QLocale::Language language;
    char separator;  // the decimal separator its numbers are written with
};
inline constexpr Language kLanguages[] = {{QLocale::English, '.'},
                                          {QLocale::German, ','},
                                          {QLocale::French, ','},
                                          {QLocale::Spanish, ','},
                                          {QLocale::Polish, ','}};

// A number written with the point, as the language writes it.
inline std::string In(const Language& l, std::string text) {
    for (char& c : text)
        if (c == '.') c = l.separator;
    return text;
}

// The default locale for as long as it lives, then the one before.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    explicit DefaultLocale(const Language& l) : DefaultLocale(QLocale(l.language)) {}
    ~DefaultLocale() { QLocale::setDefault(before_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale before_;
};

}  // namespace placardo::test
