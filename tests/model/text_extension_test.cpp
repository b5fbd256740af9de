#include "model/text_extension.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/line_text.h"
#include "model/palette.h"
#include "model/sign_check.h"
#include "model/sign_fields.h"
#include "model/sign_record.h"
#include "model/stand_in.h"
#include "model/text_codec.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

// Whether the record would hold the sign with utf8 as line i.
bool Fits(const Sign& sign, int i, const std::string& utf8) {
    Sign trial = sign;
    SetLineText(trial, i, utf8);
    return FullTextsFit(trial);
}

// A sign as the editor starts one, with these texts on lines one above the other.
Sign SignOf(const std::vector<std::string>& texts) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.numLines = static_cast<int16_t>(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int line = static_cast<int>(i);
        s.lineBaseline[i] = 0.5f + 0.25f * static_cast<float>(i);
        EXPECT_TRUE(Fits(s, line, texts[i])) << texts[i];
        SetLineText(s, line, texts[i]);
    }
    return s;
}

std::vector<std::string> TextsOf(const Sign& s) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(LineCount(s)));
    for (int i = 0; i < LineCount(s); ++i) texts.push_back(LineText(s, i));
    return texts;
}

// What the version before full texts showed of a record: the fields alone.
std::vector<std::string> EarlierTexts(const SignBytes& bytes) {
    const SignField& f = FieldNamed("lineText");
    std::vector<std::string> texts;
    const Sign s = DeserializeSign(bytes.data());
    texts.reserve(static_cast<std::size_t>(LineCount(s)));
    for (int i = 0; i < LineCount(s); ++i)
        texts.push_back(Utf8FromWindows1252(FieldText(
            reinterpret_cast<const char*>(bytes.data() + f.offset + f.stride * std::size_t(i)),
            f.width)));
    return texts;
}

// What the version before full texts writes of a record it read: every text to its terminator.
SignBytes EarlierSave(const SignBytes& bytes) {
    Sign s = DeserializeSign(bytes.data());
    for (auto& full : s.lineFull) full[0] = '\0';
    return SerializeSign(s);
}

char* LineField(SignBytes& bytes, int i) {
    const SignField& f = FieldNamed("lineText");
    return reinterpret_cast<char*>(bytes.data() + f.offset + f.stride * std::size_t(i));
}

const std::vector<std::string> kMixed = {
    "\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k",                        // Łukasz Dvořák
    "Room 101",                                                  // Windows-1252 whole
    "\xC5\x9E\xC3\xBCkr\xC3\xBC Y\xC4\xB1ld\xC4\xB1z",           // Şükrü Yıldız
    "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9",  // Дмитрий
    "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82",                  // Νίκος
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",                          // שלום
    "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x9A\xBB",                 // 北京 and an emoji
};

TEST(StandIn, TransliteratesWhatTheSetLacks) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "Lodz"},
        {"\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k", "Lukasz Dvorak"},
        {"\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 "
         "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2",
         "Dmitrij Ivanov"},
        {"\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82", "Nikos"},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "????"},
        {"\xEF\xAC\x81le", "file"},                   // a ligature
        {"\xC5\x81 \xC3\x9F\xC2\xB5", "L \xDF\xB5"},  // ß and µ have no plainer form
    };
    for (const auto& [utf8, standIn] : cases) EXPECT_EQ(StandIn(utf8), standIn) << utf8;
    EXPECT_EQ(StandIn(std::string(40, 'a') + "\xD0\xA9\xD0\xA9\xD0\xA9").size(), 49u);
}

TEST(TextExtension, AWindows1252SignIsStoredAsBefore) {
    const Sign s = SignOf({"Caf\xC3\xA9 \xE2\x82\xAC", "\xC5\xB8ves", "Room 101"});
    EXPECT_EQ(FieldText(s.lineText[0]), "Caf\xE9 \x80");
    EXPECT_EQ(FieldText(s.lineText[1]), "\x9Fves");
    Sign plain = s;
    for (auto& full : plain.lineFull) full[0] = '\0';
    EXPECT_EQ(SerializeSign(s), SerializeSign(plain));
    const SignBytes bytes = SerializeSign(s);
    for (const TextRoom& room : TextRooms()) {
        const SignField& f = FieldNamed(room.field);
        for (int k = 0; k < f.count; ++k)
            for (std::size_t b = room.from; b < f.width; ++b)
                ASSERT_EQ(bytes[f.offset + f.stride * std::size_t(k) + b], 0) << room.field;
    }
}

TEST(TextExtension, MixedLinesReadBackWholeAndEarlierVersionsSeeStandIns) {
    const Sign s = SignOf(kMixed);
    const SignBytes bytes = SerializeSign(s);
    EXPECT_EQ(TextsOf(DeserializeSign(bytes.data())), kMixed);
    EXPECT_EQ(EarlierTexts(bytes),
              (std::vector<std::string>{"Lukasz Dvorak", "Room 101", "Sukru Yildiz", "Dmitrij",
                                        "Nikos", "????", "?? ?"}));
    EXPECT_TRUE(SignWarnings(DeserializeSign(bytes.data()), FactoryPalette()).empty());
    // Saved again unchanged, the record is the same bytes.
    EXPECT_EQ(SerializeSign(DeserializeSign(bytes.data())), bytes);
}

TEST(TextExtension, AnEarlierVersionsEditsNeverShowAStaleFullText) {
    const SignBytes bytes = SerializeSign(SignOf(kMixed));
    {
        // It rewrites the record: the full texts go and the stand-ins stay.
        const SignBytes saved = EarlierSave(bytes);
        EXPECT_EQ(TextsOf(DeserializeSign(saved.data())), EarlierTexts(bytes));
    }
    {
        // It writes a new text over line 3's field and leaves the bytes after it: that line
        // shows its own field, the others keep their full texts.
        SignBytes edited = bytes;
        std::memcpy(LineField(edited, 3), "Boris", 6);
        std::vector<std::string> want = kMixed;
        want[3] = "Boris";
        EXPECT_EQ(TextsOf(DeserializeSign(edited.data())), want);
    }
    {
        // It cuts line 5 and moves the lines below up: no line takes another's full text,
        // though "????" and "?? ?" stand for more than one text.
        SignBytes cut = bytes;
        const SignField& baseline = FieldNamed("lineBaseline");
        for (int i = 5; i < 6; ++i) {
            std::memcpy(LineField(cut, i), LineField(cut, i + 1), kTextWidth);
            std::memcpy(cut.data() + baseline.offset + 4 * std::size_t(i),
                        cut.data() + baseline.offset + 4 * std::size_t(i + 1), 4);
        }
        cut[FieldNamed("numLines").offset] = 6;
        const std::vector<std::string> texts = TextsOf(DeserializeSign(cut.data()));
        EXPECT_EQ(texts[5], "?? ?");
        EXPECT_EQ(texts[4], kMixed[4]);
    }
    {
        // A damaged byte in the room: every line shows its field, and nothing is reported.
        SignBytes damaged = bytes;
        const SignField& font = FieldNamed("lineFont");
        damaged[font.offset + font.stride * 2 + 40] ^= 0x20;
        const Sign read = DeserializeSign(damaged.data());
        EXPECT_EQ(TextsOf(read), EarlierTexts(bytes));
        EXPECT_TRUE(SignWarnings(read, FactoryPalette()).empty());
    }
}

TEST(TextExtension, TheRoomHoldsWhatTheReadmeSaysAndCutsPastIt) {
    struct Case {
        const char* letter;
        int letters;  // a line of them
        int whole;    // lines of it the room holds
    };
    const Case cases[] = {
        {"\xD0\x96", 49, 20},      // Ж
        {"\xE7\x8E\x8B", 49, 13},  // 王
        {"\xC5\x82"
         "aaaaaaaaa",
         5, 30},  // Polish: a tenth of the letters beyond Windows-1252
    };
    for (const Case& c : cases) {
        std::string line;
        for (int k = 0; k < c.letters; ++k) line += c.letter;
        Sign s = SignOf({});
        s.numLines = kMaxLines;
        int whole = 0;
        while (whole < kMaxLines && Fits(s, whole, line)) SetLineText(s, whole++, line);
        EXPECT_EQ(whole, c.whole) << c.letter;
        if (whole == kMaxLines) continue;
        EXPECT_FALSE(Fits(s, whole, line));
        const std::string cut = CutToFit(s, whole, line);
        EXPECT_LE(cut.size(), FullTextRoom(s, whole));
        EXPECT_GT(cut.size() + 3, FullTextRoom(s, whole));
        SetLineText(s, whole, cut);
        const Sign read = DeserializeSign(SerializeSign(s).data());
        for (int i = 0; i <= whole; ++i)
            EXPECT_EQ(LineText(read, i), i < whole ? line : cut) << c.letter << i;
        // A line the room cannot take at all keeps its stand-in; a Windows-1252 one still fits.
        EXPECT_EQ(FullTextRoom(s, whole + 1), 0u);
        EXPECT_EQ(CutToFit(s, whole + 1, line), Utf8FromWindows1252(StandIn(line)));
        EXPECT_TRUE(Fits(s, whole + 1, "Room 101"));
    }
}

TEST(TextExtension, AFaceNameReachingIntoItsTailLendsNoRoom) {
    Sign s = SignOf({});
    const std::size_t room = TextRoomBytes(s);
    CopyText(s.lineFont[4], std::string(32, 'F'));
    EXPECT_EQ(TextRoomBytes(s), room - (kFontWidth - 32));
    // Twenty lines of 49 Cyrillic letters and one of 5 fill all but 40 bytes of the room: 48
    // fewer, and they do not fit.
    std::string full;
    for (int k = 0; k < 49; ++k) full += "\xD0\x96";
    s.numLines = 21;
    for (int i = 0; i < 20; ++i) SetLineText(s, i, full);
    SetLineText(s, 20, full.substr(0, 10));
    EXPECT_FALSE(FullTextsFit(s));
    CopyText(s.lineFont[4], "Arial");
    EXPECT_TRUE(FullTextsFit(s));
}

TEST(LineText, AFieldChangedBehindTheFullTextWins) {
    Sign s = SignOf({kMixed[0]});
    CopyText(s.lineText[0], "Anna");
    EXPECT_EQ(LineText(s, 0), "Anna");
    EXPECT_FALSE(HasFullText(s, 0));
    // A decomposed letter is kept composed: "é" is then Windows-1252.
    SetLineText(s, 0, "Cafe\xCC\x81");
    EXPECT_EQ(FieldText(s.lineText[0]), "Caf\xE9");
    EXPECT_FALSE(HasFullText(s, 0));
}

}  // namespace
}  // namespace placardo
