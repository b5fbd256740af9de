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

QString Resolved(const QString& name) { return WithoutFoundry(QFontInfo(QFont(name)).family()); }

// An alias resolves to another family; a real family, asked for by its plain name, to itself.
bool SelectsItself(const QString& name) { return Resolved(name) == name; }

// The faces signs are usually set in, which fontconfig maps onto metric-compatible families.
// A name any unknown family would also fall back to stands for nothing installed.
constexpr const char* kCommonFaces[] = {"Arial", "Times New Roman", "Courier New"};

}  // namespace

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) {
        const QString name = WithoutFoundry(family);
        std::string plain = name.toStdString();
        if (std::find(families.begin(), families.end(), plain) != families.end()) continue;
        if (SelectsItself(name)) families.push_back(std::move(plain));
    }
    const QString fallback = Resolved(QStringLiteral("placardo no such family"));
    for (const char* face : kCommonFaces) {
        const QString target = Resolved(QLatin1String(face));
        const bool installed =
            std::find(families.begin(), families.end(), target.toStdString()) != families.end();
        if (!installed || target == fallback) continue;
        if (std::find(families.begin(), families.end(), face) != families.end()) continue;
        families.insert(std::lower_bound(families.begin(), families.end(), std::string(face)),
                        face);
    }
    return families;
}

}  // namespace placardo
