#include "platform/font_families.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <algorithm>
#include <map>
#include <set>

namespace placardo {
namespace {

// What a record stores must name a face: no family twice, no foundry suffix, no generic alias,
// and each name, asked for again, selects that family, or for the common faces the installed
// family fontconfig maps them onto (the tests' fonts.conf maps them onto Liberation).
TEST(InstalledFontFamilies, EachFamilyOnceByTheNameThatSelectsIt) {
    const std::map<std::string, QString> common = {{"Arial", "Liberation Sans"},
                                                   {"Times New Roman", "Liberation Serif"},
                                                   {"Courier New", "Liberation Mono"}};
    const std::vector<std::string> families = InstalledFontFamilies();
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
    for (const std::string& family : families) {
        EXPECT_EQ(family.find(" ["), std::string::npos) << family;
        const QString chosen = QFontInfo(QFont(QString::fromStdString(family))).family();
        const auto it = common.find(family);
        EXPECT_TRUE(
            chosen.startsWith(it == common.end() ? QString::fromStdString(family) : it->second))
            << family << " selects " << chosen.toStdString();
    }
    for (const auto& [face, target] : common)
        EXPECT_NE(std::find(families.begin(), families.end(), face), families.end()) << face;
    for (const char* alias : {"Sans Serif", "Serif", "Monospace"})
        EXPECT_EQ(std::find(families.begin(), families.end(), alias), families.end()) << alias;
}

}  // namespace
}  // namespace placardo
