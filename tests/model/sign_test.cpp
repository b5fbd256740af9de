/*
 * Pins down the sign record's 6600-byte layout, what loading and saving do to its bytes, and the
 * defaults InitSign gives. The layout test serializes a sign in which each entry carries its own
 * value and reads it back at fixed offsets, independently of the field table, which has its own
 * test for gaps and overlaps. Loading keeps texts byte for byte, but saving clears what follows a
 * terminator, so round trips are compared with that one difference in mind. A change to an offset
 * or a width here is a change to the format of stored signs.
 */
#include "model/sign.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>

#include "model/sign_fields.h"
#include "model/text_codec.h"

namespace placardo {
namespace {

int16_t Le16(const SignBytes& b, std::size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}
// The value is put together byte by byte, lowest first, so the check gives the same result on a
// machine of either byte order. bit_cast then takes the bits over without converting the number.
float LeFloat(const SignBytes& b, std::size_t at) {
    uint32_t u = 0;
    for (std::size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(b[at + k]) << (8 * k);
    return std::bit_cast<float>(u);
}
// Takes both the int indexes used when marking and the size_t ones used when reading back. The
// values are whole numbers far below 2^24, so a float holds them exactly and EXPECT_EQ is fair.
template <class I>
float F(int base, I i) {
    return static_cast<float>(base + static_cast<int>(i));
}
// Reads up to the first NUL, so it is only for fields known to have a terminator.
std::string Text(const SignBytes& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at));
}

// Every field gets a value that tells which entry it is, so a misplaced field shows.
Sign MarkedSign() {
    Sign s = EmptySign();
    // The two bytes of each count differ, so a swapped byte order would show: 0x0102 has to be
    // stored as 02 01.
    s.part = 0x0102;
    s.cropLines = 0x0304;
    s.numLines = 0x0506;
    s.numRules = 0x0708;
    for (int j = 0; j < kMaxRules; ++j) {
        s.rules[j] = {F(100, j), F(200, j), F(300, j), F(400, j), static_cast<int16_t>(500 + j)};
        CopyText(s.ruleColor[j], "rule" + std::to_string(j));
    }
    for (int i = 0; i < kMaxLines; ++i) {
        s.lineMargin[i] = F(1000, i);
        s.lineBaseline[i] = F(2000, i);
        s.lineSize[i] = F(3000, i);
        s.lineJustify[i] = static_cast<int16_t>(4000 + i);
        s.lineWeight[i] = static_cast<int16_t>(5000 + i);
        s.lineItalic[i] = static_cast<int16_t>(6000 + i);
        CopyText(s.lineText[i], "text" + std::to_string(i));
        CopyText(s.lineFont[i], "font" + std::to_string(i));
        CopyText(s.lineColor[i], "color" + std::to_string(i));
    }
    s.numSymbols = 0x090A;
    for (int i = 0; i < kMaxSymbols; ++i) {
        s.symbolMargin[i] = F(7000, i);
        s.symbolBaseline[i] = F(8000, i);
        s.symbolSize[i] = F(9000, i);
        s.symbolCategory[i] = static_cast<int16_t>(10000 + i);
        s.symbolJustify[i] = static_cast<int16_t>(11000 + i);
        s.symbolIndex[i] = static_cast<int16_t>(12000 + i);
        CopyText(s.symbolColor[i], "sym" + std::to_string(i));
    }
    CopyText(s.background, "back");
    CopyText(s.reservedColor, "reserved");
    return s;
}

TEST(SignRecord, EveryFieldAtItsOffsetLittleEndian) {
    const SignBytes b = SerializeSign(MarkedSign());
    ASSERT_EQ(b.size(), 6600u);
    EXPECT_EQ(b[0], 0x02);
    EXPECT_EQ(b[1], 0x01);
    EXPECT_EQ(Le16(b, 2), 0x0304);
    EXPECT_EQ(Le16(b, 4), 0x0506);
    EXPECT_EQ(Le16(b, 6), 0x0708);
    for (std::size_t j = 0; j < 5; ++j) {
        // A rule takes 18 bytes, four floats and a 16-bit flag with no padding. Five of them fill
        // 8 to 97, and the line margins begin at 98.
        const std::size_t r = 8 + 18 * j;
        EXPECT_EQ(LeFloat(b, r), F(100, j));
        EXPECT_EQ(LeFloat(b, r + 4), F(200, j));
        EXPECT_EQ(LeFloat(b, r + 8), F(300, j));
        EXPECT_EQ(LeFloat(b, r + 12), F(400, j));
        EXPECT_EQ(Le16(b, r + 16), 500 + static_cast<int>(j));
        EXPECT_EQ(Text(b, 6220 + 40 * j), "rule" + std::to_string(j));
    }
    // The line fields are stored as separate arrays, one after another: 30 floats from 98 end at
    // 218, where the baselines begin. The texts, fonts and colours likewise run on from 720 to
    // 2220, 4620 and 5820.
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(LeFloat(b, 98 + 4 * i), F(1000, i));
        EXPECT_EQ(LeFloat(b, 218 + 4 * i), F(2000, i));
        EXPECT_EQ(LeFloat(b, 338 + 4 * i), F(3000, i));
        EXPECT_EQ(Le16(b, 458 + 2 * i), 4000 + static_cast<int>(i));
        EXPECT_EQ(Text(b, 720 + 50 * i), "text" + std::to_string(i));
        EXPECT_EQ(Text(b, 2220 + 80 * i), "font" + std::to_string(i));
        EXPECT_EQ(Text(b, 4620 + 40 * i), "color" + std::to_string(i));
        // Weights and italic flags lie after the rule colours, away from the other line fields:
        // 6220 + 5 x 40 is 6420, and 30 values of two bytes lead to 6480.
        EXPECT_EQ(Le16(b, 6420 + 2 * i), 5000 + static_cast<int>(i));
        EXPECT_EQ(Le16(b, 6480 + 2 * i), 6000 + static_cast<int>(i));
    }
    // The symbol count sits between the line and symbol arrays, right after the justifications:
    // 458 + 30 x 2 = 518.
    EXPECT_EQ(Le16(b, 518), 0x090A);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(LeFloat(b, 520 + 4 * i), F(7000, i));
        EXPECT_EQ(LeFloat(b, 560 + 4 * i), F(8000, i));
        EXPECT_EQ(LeFloat(b, 600 + 4 * i), F(9000, i));
        EXPECT_EQ(Le16(b, 640 + 2 * i), 10000 + static_cast<int>(i));
        EXPECT_EQ(Le16(b, 660 + 2 * i), 11000 + static_cast<int>(i));
        EXPECT_EQ(Text(b, 5820 + 40 * i), "sym" + std::to_string(i));
        // The symbol index is also apart from its fellows: 6540 + 10 x 2 = 6560, where the last
        // colour starts and runs to the end at 6600.
        EXPECT_EQ(Le16(b, 6540 + 2 * i), 12000 + static_cast<int>(i));
    }
    EXPECT_EQ(Text(b, 680), "back");
    EXPECT_EQ(Text(b, 6560), "reserved");
}

TEST(SignRecord, FieldTableCoversEveryByteOnce) {
    // Counts how many fields claim each byte. A count of 0 is a gap and 2 an overlap, while at()
    // throws if a field reaches past the record's end.
    std::array<int, kSignRecordSize> owners{};
    for (const SignField& f : SignFields())
        for (int i = 0; i < f.count; ++i)
            for (std::size_t k = 0; k < f.width; ++k)
                ++owners.at(f.offset + f.stride * static_cast<std::size_t>(i) + k);
    for (std::size_t at = 0; at < kSignRecordSize; ++at) ASSERT_EQ(owners[at], 1) << "byte " << at;
}

// Loading keeps every byte; saving writes them back, but for what follows a text's terminator:
// "Copy" typed over "Miller" must not hand "ller" on to whoever gets the file.
TEST(SignRecord, ArbitraryBytesSurviveLoadAndSaveButForTextAfterItsTerminator) {
    std::mt19937 random(42);
    SignBytes original;
    for (auto& b : original) b = static_cast<uint8_t>(random());
    // Read as little-endian, the four bytes are 0x7FC00001. The low bit is the payload, which
    // would be lost if loading or saving replaced the value by a standard NaN.
    original[98] = 0x01;  // a NaN with a payload, at lineSize[0]
    original[99] = 0x00;
    original[100] = 0xC0;
    original[101] = 0x7F;
    // sizeof counts the inner NUL and the closing one, 13 bytes in all, so the copy takes the old
    // text behind "Copy" along.
    const char kOld[] = "Copy\0 Miller";
    std::memcpy(original.data() + 680, kOld, sizeof kOld);  // background
    std::memset(original.data() + 720, 'x', kTextWidth);    // lineText[0], no terminator

    const Sign loaded = DeserializeSign(original.data());
    EXPECT_EQ(std::memcmp(loaded.background, kOld, sizeof kOld), 0) << "read as it is";
    const SignBytes saved = SerializeSign(loaded);
    // Bytes are compared instead of floats, since a NaN never equals itself.
    EXPECT_TRUE(std::equal(saved.begin() + 98, saved.begin() + 102, original.begin() + 98));
    EXPECT_EQ(Text(saved, 680), "Copy");
    // 685 is 680 plus four letters and the terminator, the first byte that has to be cleared; the
    // field ends at 720.
    EXPECT_TRUE(std::all_of(saved.begin() + 685, saved.begin() + 680 + kColorWidth,
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(
        std::equal(saved.begin() + 720, saved.begin() + 720 + kTextWidth, original.begin() + 720))
        << "a text without a terminator is its whole field";
    // Saving has nothing left to clear the second time, so a loaded and resaved record no longer
    // changes.
    EXPECT_EQ(SerializeSign(DeserializeSign(saved.data())), saved);

    Sign typed = EmptySign();
    CopyText(typed.lineText[0], "Miller");
    CopyText(typed.lineText[0], "Copy");
    // "Copy" and its terminator cover positions 0 to 4, so position 5 still holds the last letter
    // of "Miller".
    EXPECT_EQ(typed.lineText[0][5], 'r') << "memory keeps it";
    const SignBytes written = SerializeSign(typed);
    // The range starts at 724, the terminator itself, and runs to the end of the text field.
    EXPECT_TRUE(std::all_of(written.begin() + 724, written.begin() + 720 + kTextWidth,
                            [](uint8_t b) { return b == 0; }));
}

TEST(InitSign, SetsEveryEntryAndLeavesPartColoursAndSelectionAlone) {
    // Starting from marked values, not an empty sign, means an entry InitSign skips keeps its mark
    // and fails the check below.
    Sign s = MarkedSign();
    s.part = 7;
    CopyText(s.background, "08 Fire Red");
    InitSign(s, "Helvetica");

    EXPECT_EQ(s.part, 7);
    EXPECT_STREQ(s.background, "08 Fire Red");
    EXPECT_STREQ(s.reservedColor, "reserved");
    EXPECT_EQ(s.cropLines, 0);
    EXPECT_EQ(s.numLines, 0);
    EXPECT_EQ(s.numSymbols, 0);
    EXPECT_EQ(s.numRules, 0);
    for (int j = 0; j < kMaxRules; ++j) {
        EXPECT_EQ(s.rules[j].top, 0.5f);
        EXPECT_EQ(s.rules[j].bottom, 0.75f);
        EXPECT_EQ(s.rules[j].left, 0.5f);
        EXPECT_EQ(s.rules[j].right, 2.0f);
        // The selection flag is the one member of a rule that keeps its mark, while its four edges
        // are reset.
        EXPECT_EQ(s.rules[j].selected, 500 + j);
        EXPECT_STREQ(s.ruleColor[j], "02 Black");
    }
    for (int i = 0; i < kMaxLines; ++i) {
        EXPECT_EQ(s.lineMargin[i], 0.5f);
        EXPECT_EQ(s.lineBaseline[i], 1.0f);
        EXPECT_EQ(s.lineSize[i], 0.5f);
        EXPECT_EQ(s.lineJustify[i], 0);
        EXPECT_EQ(s.lineWeight[i], 900);
        EXPECT_EQ(s.lineItalic[i], 0);
        EXPECT_STREQ(s.lineText[i], "Copy");
        EXPECT_STREQ(s.lineFont[i], "Helvetica");
        EXPECT_STREQ(s.lineColor[i], "02 Black");
    }
    for (int i = 0; i < kMaxSymbols; ++i) {
        EXPECT_EQ(s.symbolMargin[i], 0.5f);
        EXPECT_EQ(s.symbolBaseline[i], 0.75f);
        EXPECT_EQ(s.symbolSize[i], 0.75f);
        EXPECT_EQ(s.symbolCategory[i], 0) << "the first category with symbols is General";
        EXPECT_EQ(s.symbolJustify[i], 0);
        EXPECT_EQ(s.symbolIndex[i], 0);
        EXPECT_STREQ(s.symbolColor[i], "02 Black");
    }
}

TEST(InitSign, KeepsBytesAfterTheTerminator) {
    Sign s = EmptySign();
    std::memset(s.lineText[0], 'x', kTextWidth);
    InitSign(s, "Arial");
    EXPECT_STREQ(s.lineText[0], "Copy");
    // InitSign writes five bytes here, "Copy" and its NUL, and leaves the rest of the field alone.
    // Code that reads past the terminator would therefore meet old text.
    EXPECT_EQ(s.lineText[0][5], 'x');
}

TEST(InitSign, StartupColours) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    // InitSign leaves these two colours as they are, so a new sign needs this call as well.
    ApplyStartupColors(s);
    EXPECT_STREQ(s.background, "01 White");
    EXPECT_STREQ(s.reservedColor, "02 Black");
}

}  // namespace
}  // namespace placardo
