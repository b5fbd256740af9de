#include "platform/font_families.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <algorithm>
#include <set>

namespace placardo {
namespace {

// What a record stores must name a face: no family twice, no foundry suffix, no generic alias,
// and each name, asked for again, selects that family.
TEST(InstalledFontFamilies, EachFamilyOnceByTheNameThatSelectsIt) {
    const std::vector<std::string> families = InstalledFontFamilies();
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
    for (const std::string& family : families) {
        EXPECT_EQ(family.find(" ["), std::string::npos) << family;
        const QString chosen = QFontInfo(QFont(QString::fromStdString(family))).family();
        EXPECT_TRUE(chosen.startsWith(QString::fromStdString(family))) << family;
    }
    for (const char* alias : {"Sans Serif", "Serif", "Monospace"})
        EXPECT_EQ(std::find(families.begin(), families.end(), alias), families.end()) << alias;
}

}  // namespace
}  // namespace placardo
