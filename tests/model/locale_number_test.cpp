#include "model/locale_number.h"

#include <gtest/gtest.h>

#include "tests/locales.h"

namespace placardo {
namespace {

constexpr float kUntouched = -999.0f;

// German, the comma: read as the point is, in every form a measurement takes; a second
// separator, of either kind, is no number. English leaves the comma refused.
TEST(LocaleNumber, TheLocalesSeparatorReadsAsThePoint) {
    const struct {
        test::Language language;
        const char* text;
        bool accepted;
        float value;
    } cases[] = {
        {test::kLanguages[1], "2,5", true, 2.5f},     {test::kLanguages[1], "2.5", true, 2.5f},
        {test::kLanguages[1], "-0,75", true, -0.75f}, {test::kLanguages[1], ",5", true, 0.5f},
        {test::kLanguages[1], "1 1/2", true, 1.5f},   {test::kLanguages[1], "", true, 0.0f},
        {test::kLanguages[1], "2,5.0", false, 0},     {test::kLanguages[1], "2,,5", false, 0},
        {test::kLanguages[1], "1 1,5", false, 0},     {test::kLanguages[1], "x", false, 0},
        {test::kLanguages[0], "2,5", false, 0},       {test::kLanguages[0], "2.5", true, 2.5f},
    };
    for (const auto& c : cases) {
        const test::DefaultLocale locale(c.language);
        float v = kUntouched;
        EXPECT_EQ(ReadLocaleMeasure(c.text, &v), c.accepted ? 1 : 0) << '"' << c.text << '"';
        EXPECT_EQ(v, c.accepted ? c.value : kUntouched) << '"' << c.text << '"';
    }
}

// A separator of more than one byte in UTF-8, Arabic's, is shown and read back whole.
TEST(LocaleNumber, ASeparatorBeyondAsciiIsShownAndReadWhole) {
    const test::DefaultLocale locale(QLocale(QLocale::Arabic, QLocale::Egypt));
    const std::string separator = QLocale().decimalPoint().toStdString();
    ASSERT_GT(separator.size(), 1u);
    EXPECT_EQ(LocaleNumberText("   25.4"), "   25" + separator + "4");
    float v = kUntouched;
    EXPECT_EQ(ReadLocaleMeasure(LocaleNumberText("0.375"), &v), 1);
    EXPECT_EQ(v, 0.375f);
}

}  // namespace
}  // namespace placardo
