#include "platform/font_families.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

namespace placardo {
namespace {

// "Nimbus Sans [urw]" is "Nimbus Sans" as one foundry ships it.
QString WithoutFoundry(const QString& family) {
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    return open > 0 && family.endsWith(QLatin1Char(']')) ? family.left(open) : family;
}

// An alias resolves to another family; a real family, asked for by its plain name, to itself.
bool SelectsItself(const QString& name) {
    return WithoutFoundry(QFontInfo(QFont(name)).family()) == name;
}

}  // namespace

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) {
        const QString name = WithoutFoundry(family);
        std::string plain = name.toStdString();
        if (std::find(families.begin(), families.end(), plain) != families.end()) continue;
        if (SelectsItself(name)) families.push_back(std::move(plain));
    }
    return families;
}

}  // namespace placardo
