#include "platform/font_families.h"

#include <QFontDatabase>
#include <QStringList>

namespace placardo {

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
    return families;
}

}  // namespace placardo
