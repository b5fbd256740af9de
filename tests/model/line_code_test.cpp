/*
 * Checks how a line of a sign becomes a QR code or bar code: the font name picks the kind,
 * EncodeLineCode yields the modules, and LineCodeBoxOf fits them to a height in whole units.
 * LineCodeProblem works on a complete sign and gives the reason a line cannot be used, either its
 * text or its size. The encoder is tested directly for its geometry, and the refusals go through a
 * one-line sign built by OneLine.
 */
#include "model/line_code.h"

#include <gtest/gtest.h>

#include "model/sign.h"
#include "model/text_codec.h"

namespace placardo {
namespace {

constexpr int16_t kPls44 = 1;  // 54 screen pixels an inch at the first scale

Sign OneLine(std::string_view face, std::string_view text, float size) {
    Sign s = EmptySign();
    // InitSign has to come first, as it resets the line count, fonts, texts and sizes set below.
    // It leaves the part alone, which is why that is set by hand.
    InitSign(s, "Arial");
    s.part = kPls44;
    s.numLines = 1;
    CopyText(s.lineFont[0], face);
    CopyText(s.lineText[0], text);
    s.lineSize[0] = size;
    return s;
}

TEST(LineCode, FacesNameTheCodesAndNothingElse) {
    EXPECT_EQ(LineCodeOf("QR Code"), LineCodeKind::Qr);
    EXPECT_EQ(LineCodeOf("EAN-13"), LineCodeKind::Ean13);
    EXPECT_EQ(LineCodeOf("qr code"), std::nullopt);
    EXPECT_EQ(LineCodeOf("Arial"), std::nullopt);
    EXPECT_FALSE(LineCodeProblem(OneLine("Arial", "4006381333932", 0.01f), 0))
        << "a line of text is never refused as a code";
}

TEST(LineCode, QrUsesErrorCorrectionM) {
    // 21 alphanumeric characters fill a version 1 symbol at level L, not at M.
    const LineCode code = EncodeLineCode(LineCodeKind::Qr, "ABCDEFGHIJKLMNOPQRSTU");
    ASSERT_EQ(code.error, "");
    // Version 1 is 21 modules a side and version 2 is 25. Level M leaves version 1 room for 20
    // alphanumeric characters, so the 21 here force the next version.
    EXPECT_EQ(code.columns, 25);
    EXPECT_EQ(code.rows, 25);
    EXPECT_EQ(code.quietSide, 4);
    // (0,0) and (6,6) are opposite corners of the finder's dark outer ring, and (1,1) lies in the
    // light ring inside it.
    EXPECT_TRUE(code.Dark(0, 0) && code.Dark(6, 6) && !code.Dark(1, 1)) << "a finder pattern";
}

TEST(LineCode, BarCodesAreOneRowOfBars) {
    const LineCode ean = EncodeLineCode(LineCodeKind::Ean13, "400638133393");
    ASSERT_EQ(ean.error, "");
    EXPECT_EQ(ean.rows, 1);
    // 95 is 3 for the start guard, 42 for six digits, 5 for the centre guard, 42 for six more
    // digits and 3 for the end guard.
    EXPECT_EQ(ean.columns, 95);
    EXPECT_EQ(ean.quietSide, 11);
    EXPECT_EQ(ean.quietRight, 7);
    const LineCodeBox box = LineCodeBoxOf(ean, 205);
    EXPECT_EQ(box.module, 205 / kBarModules);
    EXPECT_EQ(box.width, 95 * box.module);
    EXPECT_EQ(box.height, 205) << "bars are the line's height";

    // Eight bytes fit version 1 at level M, hence 21 modules; 2 units each make 42 of the 50
    // available.
    const LineCodeBox square = LineCodeBoxOf(EncodeLineCode(LineCodeKind::Qr, "Room 101"), 50);
    EXPECT_EQ(square.module, 2) << "whole units: 50 / 21";
    EXPECT_EQ(square.height, 42);
    EXPECT_EQ(square.width, 42);
}

struct Refusal {
    std::string_view face;
    std::string text;  // Windows-1252
    std::string reason;
};

TEST(LineCode, TextsASymbologyCannotHoldAreRefusedWithTheReason) {
    // The check digit for 400638133393: the digits in odd places sum to 20, those in even places
    // to 23, and 20 + 3 x 23 = 89 needs 1 to reach 90.
    const Refusal refusals[] = {
        {"EAN-13", "40063813339A", "EAN-13 takes digits only"},
        {"EAN-13", "12345", "EAN-13 takes 12 digits, or 13 with the check digit"},
        {"EAN-13", "4006381333932", "the check digit of this EAN-13 is wrong (it would be 1)"},
        {"Code 128", Windows1252FromUtf8("5 €"), "Code 128 cannot hold '€'"},
    };
    for (const Refusal& r : refusals) {
        // Size 2 is large enough that the text, not the size, is the reason given.
        EXPECT_EQ(LineCodeProblem(OneLine(r.face, r.text, 2.0f), 0), r.reason) << r.text;
        EXPECT_EQ(EncodeLineCode(*LineCodeOf(r.face), r.text).dark.size(), 0u);
    }
    EXPECT_FALSE(LineCodeProblem(OneLine("Code 128", Windows1252FromUtf8("Café"), 2.0f), 0))
        << "Latin-1 letters are Code 128's";
}

// At 1 in a QR code's modules may be 27 (54 pixels, two each): version 2, 26 bytes at level M.
TEST(LineCode, TheSizeBoundsTheTextToWhatScansOnScreen) {
    EXPECT_FALSE(LineCodeProblem(OneLine("QR Code", std::string(26, 'a'), 1.0f), 0));
    const std::string longer(27, 'a');
    // 27 bytes need version 3, 29 modules a side. Two pixels each make 58, and 58 / 54 is 1.074,
    // rounded up to 1.08 so that the size named is enough.
    EXPECT_EQ(LineCodeProblem(OneLine("QR Code", longer, 1.0f), 0),
              "this QR Code needs a size of at least 1.08 in to scan");
    EXPECT_FALSE(LineCodeProblem(OneLine("QR Code", longer, 1.08f), 0))
        << "the size the message names is enough";
    // A bar's width follows from the line's height, as height / kBarModules, so it is the size
    // that has to grow. At 54 pixels an inch, 1.49 in is just over 80 pixels.
    EXPECT_EQ(LineCodeProblem(OneLine("EAN-13", "400638133393", 1.0f), 0),
              "this EAN-13 needs a size of at least 1.49 in to scan")
        << "bars two pixels wide";
}

}  // namespace
}  // namespace placardo
