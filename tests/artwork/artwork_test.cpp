/*
 * Draws the artwork programs and holds the results against figures written beside them. The
 * parameterised tests run once for each row of a table: the text is counted word by word, and
 * separately drawn onto a recording surface whose fills, lines and extent are compared with the
 * row. The image tests render chosen programs to pixels and sample single points, so Render has to
 * come before At, which uses the scale and baseline it left. The last test examines the recorded
 * outlines of one program directly.
 */
#include "artwork/artwork.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"
#include "symbols/tokenizer.h"

namespace placardo {
namespace {

// Neither colour is kBlack or kWhite, which a SymbolState starts with, so a fill left in a default
// colour fails the colour test instead of passing for ink or background.
constexpr ColorRef kSymbolColor = MakeColor(0, 0, 255);
constexpr ColorRef kBackColor = MakeColor(255, 0, 0);

// The counts are matched exactly, the box to within a unit. fills includes the background fills:
// do_not_enter has 2, of which 1 is in the background colour. A box may start off the origin:
// circle runs from -0.5 to 74.5 across.
struct Program {
    const char* name;
    const char* text;
    int16_t category;
    int16_t index;
    float left, bottom, width, height;  // the box, artwork units
    int fills;
    int backgroundFills;
    int strokes;
    std::set<float> widths;  // as written before setlinewidth
};
// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as the raw bytes of the struct.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// In place of an index: the program's place in its category's list is looked up.
constexpr int16_t kByName = -1;

// A fixed index is a position in the category's list, so a symbol inserted ahead of it makes
// IsWhatTheCatalogueDraws fail until the row is renumbered; a kByName row is free of that. The
// last column holds distinct widths: men makes 5 strokes in 2 widths.
const Program kPrograms[] = {
    {"arrow_down", artwork::arrow_down, 0, 0, 0, 0, 72.6f, 72, 1, 0, 1, {0}},
    {"arrow_left", artwork::arrow_left, 0, 1, 0, 0, 72, 72.6f, 1, 0, 1, {0}},
    {"arrow_right", artwork::arrow_right, 0, 2, 0, 0, 72, 72.6f, 1, 0, 1, {0}},
    {"arrow_up", artwork::arrow_up, 0, 3, 0, 0, 72.6f, 72, 1, 0, 1, {0}},
    {"circle", artwork::circle, 0, 4, -0.5f, -1.5f, 75, 75, 1, 0, 0, {}},
    {"diamond", artwork::diamond, 0, 5, 0, 0, 72, 72, 1, 0, 0, {}},
    {"do_not_enter", artwork::do_not_enter, 0, 6, 0, 0, 72, 72, 2, 1, 2, {1}},
    {"entry_exit", artwork::entry_exit, 0, 7, 0, 0, 72, 71.4f, 3, 0, 0, {}},
    {"fire_exit", artwork::fire_exit, 0, 8, 0, 0, 82.7f, 72.5f, 5, 1, 0, {}},
    {"handicapped", artwork::handicapped, 0, 9, 0, 0, 63.5f, 72.1f, 2, 0, 0, {}},
    {"men", artwork::men, 0, 10, 0, 0, 27.6f, 71.2f, 2, 0, 5, {1, 2.4f}},
    {"no_smoking", artwork::no_smoking, 0, 11, 0, 0, 72, 72, 6, 0, 8, {0.2f, 8.6f}},
    {"restroom", artwork::restroom, 0, 12, 0, 0, 73, 67.7f, 5, 0, 1, {1}},
    {"smoking", artwork::smoking, 0, 13, 0, 0, 71.5f, 71.6f, 10, 0, 5, {0}},
    {"square", artwork::square, 0, 14, 0, 0, 72, 71.5f, 1, 0, 0, {}},
    {"stairs", artwork::stairs, 0, 15, 0, 0, 72.1f, 72, 2, 0, 1, {0}},
    {"triangle", artwork::triangle, 0, 16, 0, 0, 72, 72, 1, 0, 0, {}},
    {"women", artwork::women, 0, 17, 0, 0, 32.6f, 71.4f, 2, 0, 5, {1, 2}},
    {"uk_alarm", artwork::uk_alarm, 5, 0, 0, 0, 72, 72, 15, 14, 0, {}},
    {"board_room", artwork::board_room, 5, 1, 0, 0, 72, 72, 23, 12, 0, {}},
    {"escape_left", artwork::escape_left, 5, 2, 0, 0, 162.6f, 72.4f, 7, 3, 0, {}},
    {"escape_right", artwork::escape_right, 5, 3, 0, 0, 162.7f, 72.4f, 7, 3, 0, {}},
    {"accessible_toilet", artwork::accessible_toilet, 0, 22, 0, 0, 125.8f, 67.7f, 8, 0, 0, {}},
    {"all_gender_toilet", artwork::all_gender_toilet, 0, 23, 0, 0, 94.7f, 67.5f, 6, 0, 0, {}},
    {"arrow_down_left", artwork::arrow_down_left, 0, 24, 0, 0, 72, 72, 1, 0, 0, {}},
    {"arrow_down_right", artwork::arrow_down_right, 0, 25, 0, 0, 72, 72, 1, 0, 0, {}},
    {"arrow_up_left", artwork::arrow_up_left, 0, 26, 0, 0, 72, 72, 1, 0, 0, {}},
    {"arrow_up_right", artwork::arrow_up_right, 0, 27, 0, 0, 72, 72, 1, 0, 0, {}},
    {"electrical_hazard", artwork::electrical_hazard, 0, 28, 0, 0, 69.2f, 61, 3, 1, 0, {}},
    {"exit_door", artwork::exit_door, 0, 29, 0, 0, 72, 72.4f, 6, 2, 0, {}},
    {"general_warning", artwork::general_warning, 0, 30, 0, 0, 69.2f, 61, 4, 1, 0, {}},
    {"stairs_down", artwork::stairs_down, 0, 31, 0, 0, 72, 62.6f, 2, 0, 0, {}},
    {"stairs_up", artwork::stairs_up, 0, 32, 0, 0, 72, 60, 2, 0, 0, {}},
    {"wet_floor", artwork::wet_floor, 0, 33, 0, 0, 69.1f, 61, 7, 1, 0, {}},
    {"no_lift_in_fire", artwork::no_lift_in_fire, 2, 6, 0, 0, 71.8f, 71.8f, 9, 3, 2, {8.6f}},
    {"refuge_area", artwork::refuge_area, 2, 7, 0, 0, 72, 72, 3, 2, 0, {}},
    {"ev_charging", artwork::ev_charging, 3, 6, 0, 0, 68, 66, 7, 2, 0, {}},
    {"cctv", artwork::cctv, 7, 8, 0, 14, 74, 52.2f, 5, 0, 0, {}},
    {"no_food_or_drink", artwork::no_food_or_drink, 7, 9, 0, 0, 71.8f, 71.8f, 4, 1, 2, {8.6f}},
    {"defibrillator", artwork::defibrillator, 1, 0, 0, 2, 72, 66, 3, 2, 0, {}},
    {"eye_wash", artwork::eye_wash, 1, 1, 0, 0, 67.2f, 70.9f, 6, 1, 0, {}},
    {"first_aid", artwork::first_aid, 1, 2, 0, 0, 72, 72, 2, 1, 0, {}},
    {"hospital", artwork::hospital, 1, 3, 0, 0, 72, 72, 2, 1, 0, {}},
    {"pharmacy", artwork::pharmacy, 1, 4, 0, 0, 69.8f, 68.9f, 4, 0, 0, {}},
    {"stretcher", artwork::stretcher, 1, 5, 0, 0, 104, 68.6f, 7, 0, 0, {}},
    {"assembly_point", artwork::assembly_point, 2, 0, 0, 0, 72, 72, 11, 10, 0, {}},
    {"emergency_telephone", artwork::emergency_telephone, 2, 1, 0, 0, 72, 72, 5, 4, 0, {}},
    {"fire_alarm", artwork::fire_alarm, 2, 2, 0, 0, 72, 72, 6, 1, 0, {}},
    {"fire_blanket", artwork::fire_blanket, 2, 3, 0, 4.9f, 72, 67.1f, 9, 2, 0, {}},
    {"fire_extinguisher", artwork::fire_extinguisher, 2, 4, 0, 0, 72, 72, 7, 1, 0, {}},
    {"fire_hose", artwork::fire_hose, 2, 5, 0, 0, 71.6f, 72, 4, 1, 0, {}},
    {"bicycle", artwork::bicycle, 3, 0, 0, 0, 114, 69.8f, 15, 0, 0, {}},
    {"bus", artwork::bus, 3, 1, 0, 0, 72, 72, 11, 5, 0, {}},
    {"escalator", artwork::escalator, 3, 2, 0, 0, 72, 70.8f, 4, 0, 0, {}},
    {"lift", artwork::lift, 3, 3, 0, 0, 72, 72, 6, 3, 0, {}},
    {"parking", artwork::parking, 3, 4, 0, 0, 72, 72, 3, 1, 0, {}},
    {"taxi", artwork::taxi, 3, 5, 0, 0, 69.8f, 72, 16, 11, 0, {}},
    {"cafeteria", artwork::cafeteria, 4, 0, 0, 0, 62.2f, 69.8f, 6, 0, 0, {}},
    {"computer_room", artwork::computer_room, 4, 1, 0, 0, 66, 72, 16, 13, 0, {}},
    {"information", artwork::information, 4, 2, 0, 0, 72, 72, 3, 2, 0, {}},
    {"laboratory", artwork::laboratory, 4, 3, 0, 0, 58.8f, 72, 4, 1, 0, {}},
    {"lecture_hall", artwork::lecture_hall, 4, 4, 0, 0, 72, 72, 9, 1, 0, {}},
    {"library", artwork::library, 4, 5, 0, 0, 72, 66, 10, 4, 0, {}},
    {"baby_change", artwork::baby_change, 7, 0, 0, 0, 84, 67.4f, 7, 0, 0, {}},
    {"drinking_water", artwork::drinking_water, 7, 1, 0, 0, 51, 71.5f, 6, 1, 0, {}},
    {"hearing_loop", artwork::hearing_loop, 7, 2, 0, 3.6f, 67, 67.4f, 6, 1, 0, {}},
    {"lockers", artwork::lockers, 7, 3, 0, 0, 72, 72, 15, 12, 0, {}},
    {"no_mobile_phones",
     artwork::no_mobile_phones,
     7,
     4,
     0.2f,
     0.5f,
     71.3f,
     71.3f,
     4,
     3,
     2,
     {8.6f}},
    {"recycling", artwork::recycling, 7, 5, 0, 1, 70.8f, 67, 6, 0, 0, {}},
    {"telephone", artwork::telephone, 7, 6, 0, 4.1f, 65.5f, 66.7f, 3, 0, 0, {}},
    {"wifi", artwork::wifi, 7, 7, 0, 0, 94.3f, 72.2f, 4, 0, 0, {}},
    {"staff_only", artwork::staff_only, 0, kByName, 0, 0, 67.6f, 72, 8, 4, 0, {}},
    {"ramp", artwork::ramp, 0, kByName, 0, 0, 72, 67.2f, 3, 0, 0, {}},
    {"waiting_room", artwork::waiting_room, 7, kByName, 0, 0, 72, 71, 9, 1, 0, {}},
    {"mail_room", artwork::mail_room, 7, kByName, 0, 12, 72, 48, 2, 1, 0, {}},
    {"quiet_room", artwork::quiet_room, 7, kByName, 0, 0, 54.6f, 70.9f, 7, 4, 0, {}},
    {"parent_room", artwork::parent_room, 7, kByName, 0, 0, 32, 72, 7, 4, 0, {}},
    {"shower", artwork::shower, 7, kByName, 0, 2.2f, 77, 69.8f, 17, 0, 0, {}},
    {"restaurant", artwork::restaurant, 7, kByName, 0, 0, 50, 72, 3, 0, 0, {}},
    {"kitchenette", artwork::kitchenette, 7, kByName, 0, 0, 68.7f, 67.7f, 9, 0, 0, {}},
    {"no_dogs", artwork::no_dogs, 7, kByName, 0, 0, 71.8f, 71.8f, 3, 1, 2, {8.6f}},
    {"safety_shower", artwork::safety_shower, 1, kByName, 0, 0, 72, 72, 14, 13, 0, {}},
    {"hand_washing", artwork::hand_washing, 1, kByName, 0, 0, 72, 72, 19, 18, 0, {}},
};

// The number a program appended to its category's list has there, whatever came before it.
int16_t IndexOf(const Program& p) {
    if (p.index != kByName) return p.index;
    CatalogueState catalogue;
    for (int16_t i = 0; i < NumSymbol[p.category]; ++i) {
        GetSymbol(catalogue, i, p.category);
        // Addresses are compared, not characters: the catalogue has to point at the very text the
        // row names, and an equal copy elsewhere would not be found.
        if (catalogue.CurSymbol == p.text) return i;
    }
    return kByName;
}

// What the words of a program add up to, read with the engine's own tokenizer.
struct TextFacts {
    int fills = 0;
    int strokes = 0;
    std::set<float> widths;
    int longestRun = 0;
    int longestPath = 0;
    int deepestSave = 0;
};

// Nothing is drawn here: numbers build up a run, the next word that is not a number closes it, and
// operators are tallied as written. The tests can then compare what the text says with what
// drawing it records.
TextFacts ReadFacts(const char* text) {
    TextFacts facts;
    const char* input = text;
    char word[kWordSize];
    int isNumber = 0, isOperator = 0, run = 0, path = 0, depth = 0;
    float first = 0;
    int more = 1;
    while (more) {
        more = Next(input, word, isNumber, isOperator);
        if (isNumber) {
            // Keeps the number that opens a run until its operator arrives on a later pass: "0.2
            // SETLINEWIDTH" sets first to 0.2, then adds 0.2 to widths. A number word without a
            // value, such as "-", leaves first as it was.
            if (run == 0) first = NumberValue(word).value_or(first);
            // The tokenizer classes the empty word as a number; counting it would lengthen the run
            // by an operand that is not there.
            if (word[0] != '\0') ++run;
            continue;
        }
        // Stands before the operator check because a word that is neither number nor operator ends
        // a run too.
        facts.longestRun = std::max(facts.longestRun, run);
        run = 0;
        if (!isOperator) continue;
        const std::string op = word;
        if (op == "NEWPATH") path = 0;
        // An operator counts as one element however many numbers it takes, and CLOSEPATH counts
        // too: NEWPATH, MOVETO, two LINETOs and CLOSEPATH make 4. FILL and STROKE do not reset the
        // count; only NEWPATH does.
        if (op == "MOVETO" || op == "LINETO" || op == "CURVETO" || op == "CLOSEPATH")
            facts.longestPath = std::max(facts.longestPath, ++path);
        if (op == "GSAVE") facts.deepestSave = std::max(facts.deepestSave, ++depth);
        if (op == "GRESTORE") --depth;
        if (op == "FILL") ++facts.fills;
        if (op == "STROKE") ++facts.strokes;
        if (op == "SETLINEWIDTH") facts.widths.insert(first);
    }
    return facts;
}

// Drawn at size 1 with the box's origin one inch right of and two inches below the device's
// top left, at 720 dots per inch: ten dots per artwork unit.
constexpr int kDpi = 720;
constexpr float kDotsPerUnit = kDpi / 72.0f;
// Undoes the one-inch offset and the scale: dot 1080 is (1080 - 720) / 10 = 36, the middle of a
// 72-unit box.
float UnitX(int x) { return static_cast<float>(x - kDpi) / kDotsPerUnit; }
// Device y grows downward and artwork y upward, hence the reversed subtraction: dot 1440 is unit 0
// and dot 720 is unit 72.
float UnitY(int y) { return static_cast<float>(2 * kDpi - y) / kDotsPerUnit; }

// Starts inside out, so the first point added sets all four sides. If nothing is painted the sides
// stay at their huge starting values and the box comparison fails.
struct Extent {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    void Add(float x, float y, float reach) {
        left = std::min(left, x - reach);
        right = std::max(right, x + reach);
        bottom = std::min(bottom, y - reach);
        top = std::max(top, y + reach);
    }
};

class Artwork : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override {
        SymbolState state;
        state.BackColor = kBackColor;
        state.printresX = state.printresY = kDpi;
        // The origin of 1 inch across and 2 inches down is what UnitX and UnitY subtract again, as
        // kDpi and 2 * kDpi; they have to change together.
        PrintSym(state, surface_, 1.0f, 2.0f, GetParam().text, 1.0f, kSymbolColor, kTargetPrinter);
    }
    RecordingSurface surface_;
};

// Six numbers in a row is as many as the engine has operand slots (kOperandSlots), and 49 path
// elements is half of kPathElements. The limits are written out here and do not follow those
// constants.
TEST_P(Artwork, KeepsTheLanguageLimits) {
    const TextFacts facts = ReadFacts(GetParam().text);
    EXPECT_LE(facts.longestRun, 6);
    EXPECT_LE(facts.longestPath, 49);
    EXPECT_LE(facts.deepestSave, 2);
    EXPECT_EQ(facts.fills, GetParam().fills);
    EXPECT_EQ(facts.strokes, GetParam().strokes);
    // Floats are compared exactly, so 8.6 read from the text has to give the same float as 8.6f in
    // the table.
    EXPECT_EQ(facts.widths, GetParam().widths);
    // The tokenizer takes a line feed for an ordinary word character, so one between two words
    // would join them into a single word, and an operator next to it would no longer be
    // recognised.
    EXPECT_EQ(std::strchr(GetParam().text, '\n'), nullptr) << "lines end with CR alone";
}

TEST_P(Artwork, PaintsItsFillsInTheRightColours) {
    const auto regions = surface_.All<RecordedPolygonRegion>();
    ASSERT_EQ(static_cast<int>(regions.size()), GetParam().fills);
    const auto background = std::count_if(
        regions.begin(), regions.end(), [](const auto& r) { return r.brush.color == kBackColor; });
    EXPECT_EQ(background, GetParam().backgroundFills);
    // The background count alone would let a fill in some third colour through; this check closes
    // that gap.
    for (const auto& r : regions)
        EXPECT_TRUE(r.brush.color == kBackColor || r.brush.color == kSymbolColor);
}

TEST_P(Artwork, FillsItsBoxAndStaysInside) {
    const Program& p = GetParam();
    Extent painted;
    for (const auto& region : surface_.All<RecordedPolygonRegion>())
        for (const DevicePoint& pt : region.points) painted.Add(UnitX(pt.x), UnitY(pt.y), 0);
    for (const auto& line : surface_.DrawnLines()) {
        // A line is painted half its pen width to either side of its centre: a pen 86 dots wide
        // reaches 43 dots, or 4.3 units.
        const float reach = static_cast<float>(line.pen.width) / 2 / kDotsPerUnit;
        painted.Add(UnitX(line.from.x), UnitY(line.from.y), reach);
        painted.Add(UnitX(line.to.x), UnitY(line.to.y), reach);
    }
    // Within a unit of every side: nothing strays out, nothing is drawn short of its box.
    constexpr float kNear = 1.0f;
    EXPECT_NEAR(painted.left, p.left, kNear);
    EXPECT_NEAR(painted.bottom, p.bottom, kNear);
    EXPECT_NEAR(painted.right, p.left + p.width, kNear);
    EXPECT_NEAR(painted.top, p.bottom + p.height, kNear);

    // The catalogue's width factor describes the drawing: the first 22 programs as their
    // catalogue always gave it (some drawings differ slightly); the later ones start at x = 0 and
    // end where the factor says, as a share of the 72-unit box the painters scale to the size.
    const int16_t index = IndexOf(p);
    const float factor = SymbolWidthFactor(p.category, index);
    // Indices below 18 in category 0 and the four programs of category 5 make up the 22. Their
    // factor is checked as width over height, with 11 percent of leeway: escape_left gives about
    // 162.6 / 72.4 = 2.25.
    if ((p.category == 0 && index < 18) || p.category == 5) {
        const float drawn = (painted.right - painted.left) / (painted.top - painted.bottom);
        EXPECT_NEAR(drawn / factor, 1.0f, 0.11f) << "drawn " << drawn << ", catalogue " << factor;
    } else {
        EXPECT_NEAR(painted.left, 0, 0.5f);
        // Height plays no part here. cctv is 74 units wide and 52.2 high, so width over height
        // would be 1.42, while the factor has to be about 74 / 72 = 1.03.
        EXPECT_NEAR(painted.right, factor * 72, 0.5f) << "catalogue " << factor;
    }
}

TEST_P(Artwork, IsWhatTheCatalogueDraws) {
    CatalogueState catalogue;
    const int16_t index = IndexOf(GetParam());
    // Stops the test before GetSymbol is asked for position -1.
    ASSERT_NE(index, kByName) << "not in its category's list";
    GetSymbol(catalogue, index, GetParam().category);
    EXPECT_EQ(catalogue.CurSymbol, GetParam().text);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllPrograms, Artwork, ::testing::ValuesIn(kPrograms),
                         [](const auto& param) { return std::string(param.param.name); });

// Rendered on an image: what a point of the artwork shows.
class ArtworkImage : public ::testing::Test {
protected:
    // size in inches for the box's 72 units, as the sign gives it.
    void Render(const char* text, ColorRef symbol, ColorRef back, float widthUnits = 80,
                int dpi = 300, float size = 1.0f) {
        // At the defaults this is 300 / 72, about 4.17 dots per unit; half an inch at 150 dots per
        // inch gives 1.04.
        dotsPerUnit_ = static_cast<float>(dpi) * size / 72;
        const int height = static_cast<int>(72 * dotsPerUnit_);
        image_ = QImage(static_cast<int>(widthUnits * dotsPerUnit_) + 20, height + 20,
                        QImage::Format_RGB32);
        // Green is the bare sheet. No test draws in it, so a hole can be told from a painted
        // background.
        image_.fill(QColor(0, 255, 0));
        QPainter painter(&image_);
        PainterSurface surface(painter);
        // A fresh state for each rendering, so no line width or colour carries over from the
        // program before.
        SymbolState state;
        state.BackColor = back;
        state.printresX = state.printresY = static_cast<int16_t>(dpi);
        const auto inches = [dpi](int dots) {
            return static_cast<float>(dots) / static_cast<float>(dpi);
        };
        PrintSym(state, surface, inches(10), inches(height + 10), text, size, symbol,
                 kTargetPrinter);
        bottom_ = height + 10;
    }
    ColorRef At(float x, float y) const {
        // Finds the pixel past the 10-dot margin, counting y up from the baseline: at 4.17 dots
        // per unit, x = 15 is 62.5 dots, cut to 62, so pixel 72. The point has to lie within the
        // width given to Render.
        const QRgb c = image_.pixel(10 + static_cast<int>(x * dotsPerUnit_),
                                    bottom_ - static_cast<int>(y * dotsPerUnit_));
        return MakeColor(static_cast<uint32_t>(qRed(c)), static_cast<uint32_t>(qGreen(c)),
                         static_cast<uint32_t>(qBlue(c)));
    }
    QImage image_;
    float dotsPerUnit_ = 1;
    int bottom_ = 0;
};

TEST_F(ArtworkImage, DoNotEnterBarShowsTheSignBackground) {
    constexpr ColorRef kRed = MakeColor(255, 0, 0);
    // With white ink on a red sign, red at the bar shows that it was painted; a mere hole in the
    // disc would show the green sheet.
    Render(artwork::do_not_enter, kWhite, kRed);
    EXPECT_EQ(At(36, 36), kRed);    // the bar
    EXPECT_EQ(At(36, 60), kWhite);  // the disc above it
    EXPECT_EQ(At(36, 12), kWhite);  // and below
}

// Points where a hole or a missing part would show: an even-odd fill that cancels a shape
// shows the sheet (green) instead of the symbol or background colour.
struct Probe {
    const char* name;
    const char* text;
    float x, y;
    bool symbol;  // else the background colour
};

const Probe kProbes[] = {
    {"entry_exit_left", artwork::entry_exit, 15, 36, true},
    {"entry_exit_right", artwork::entry_exit, 57, 36, true},
    {"handicapped_wheel", artwork::handicapped, 24.5f, 3.2f, true},
    {"handicapped_seat", artwork::handicapped, 30, 30.7f, true},
    {"handicapped_head", artwork::handicapped, 21.5f, 64, true},
    {"men_chest", artwork::men, 13.8f, 45, true},
    {"men_head", artwork::men, 13.8f, 65.4f, true},
    {"women_skirt", artwork::women, 16.3f, 25, true},
    {"no_smoking_ring", artwork::no_smoking, 36, 67.6f, true},
    {"no_smoking_bar", artwork::no_smoking, 36, 36, true},
    {"fire_exit_flame_core", artwork::fire_exit, 12, 42, false},
    {"fire_exit_stair", artwork::fire_exit, 40, 15, true},
    {"uk_alarm_centre", artwork::uk_alarm, 36, 36, false},
    {"uk_alarm_ring", artwork::uk_alarm, 36, 49.2f, false},
    {"uk_alarm_between", artwork::uk_alarm, 36, 46, true},
    {"board_room_table", artwork::board_room, 36, 24, false},
    {"board_room_head", artwork::board_room, 29, 43.5f, false},
    {"escape_left_door", artwork::escape_left, 150, 60, false},
    {"escape_left_arrow", artwork::escape_left, 60, 36, false},
    {"escape_right_door", artwork::escape_right, 12, 60, false},
    {"smoking_tray", artwork::smoking, 36, 7, true},
    {"staff_only_badge", artwork::staff_only, 51, 37, false},
    {"staff_only_door_knob", artwork::staff_only, 27, 36, false},
    {"mail_room_flap_edge", artwork::mail_room, 36, 31, false},
    {"mail_room_body", artwork::mail_room, 36, 20, true},
    {"quiet_room_finger", artwork::quiet_room, 47.6f, 32, true},
    {"quiet_room_lips_clear_of_it", artwork::quiet_room, 43.6f, 35, false},
    {"waiting_room_clock_face", artwork::waiting_room, 60, 53, false},
    // A prohibition's bar is set off from what it crosses by the background, 5.3 units from its
    // middle, where what it crosses goes on.
    {"no_food_or_drink_bar_gap", artwork::no_food_or_drink, 22.25f, 42.25f, false},
    {"no_food_or_drink_cup", artwork::no_food_or_drink, 20, 40, true},
    {"no_mobile_phones_bar_gap", artwork::no_mobile_phones, 26.25f, 38.25f, false},
    {"no_lift_in_fire_bar_gap", artwork::no_lift_in_fire, 43.75f, 35.75f, false},
    {"no_lift_in_fire_figure", artwork::no_lift_in_fire, 40.5f, 22.5f, true},
    {"no_lift_in_fire_up", artwork::no_lift_in_fire, 47.4f, 47, true},
    {"no_lift_in_fire_between_up_and_down", artwork::no_lift_in_fire, 47.4f, 44.5f, false},
    {"drinking_water_glass_under_the_drop", artwork::drinking_water, 35, 8, true},
    {"defibrillator_cross", artwork::defibrillator, 54, 53, false},
    {"emergency_telephone_cross", artwork::emergency_telephone, 52.5f, 52.5f, false},
    {"assembly_point_woman_head", artwork::assembly_point, 36, 51.9f, false},
    {"all_gender_toilet_hem", artwork::all_gender_toilet, 47.3f, 24.6f, true},
    {"taxi_sign_word", artwork::taxi, 46.4f, 66, false},
    // Just over the slope where the wheel stands: the wheel rests on it, no gap under it.
    {"ramp_wheel_on_the_slope", artwork::ramp, 26.7f, 7.0f, true},
};

TEST_F(ArtworkImage, ProbesShowTheRightColour) {
    constexpr ColorRef kInk = MakeColor(0, 0, 128);
    constexpr ColorRef kSign = MakeColor(255, 255, 0);
    for (const Probe& p : kProbes) {
        // The width of 170 units makes room for the escape signs, which are over 162 units wide
        // and probed as far out as x = 150; at the default 80 that point would be outside the
        // image.
        Render(p.text, kInk, kSign, 170);
        EXPECT_EQ(At(p.x, p.y), p.symbol ? kInk : kSign) << p.name;
    }
}

// A diagonal arrow is as heavy as Arrow Up: a shaft 26.2 units wide across its middle, ink
// 12.5 units either side of its axis and none 14 units out, and its tip in the corner.
TEST_F(ArtworkImage, DiagonalArrowIsAsHeavyAsTheStraightOne) {
    constexpr ColorRef kInk = MakeColor(0, 0, 128);
    constexpr ColorRef kSign = MakeColor(255, 255, 0);
    Render(artwork::arrow_up, kInk, kSign);
    // The axis is at 36.3, half of the arrow's 72.6 units. Half the 26.2-unit shaft is 13.1, so
    // 12.5 lies just inside the edge and 14 just outside.
    EXPECT_EQ(At(36.3f - 12.5f, 18), kInk);
    EXPECT_EQ(At(36.3f + 12.5f, 18), kInk);
    EXPECT_NE(At(36.3f - 14, 18), kInk);
    EXPECT_NE(At(36.3f + 14, 18), kInk);
    Render(artwork::arrow_up_left, kInk, kSign);
    // The axis runs to the top left corner along x + y = 72, and 49.5 + 22.5 lies on it. Adding
    // the same amount to both coordinates moves square to the axis, by that amount times the root
    // of 2, so the offsets are divided by it: 12.5 units becomes 8.84 each way.
    const auto across = [](float off) { return std::pair{49.5f + off, 22.5f + off}; };
    for (const float off : {-12.5f / std::sqrt(2.0f), 12.5f / std::sqrt(2.0f)}) {
        const auto [x, y] = across(off);
        EXPECT_EQ(At(x, y), kInk) << off;
    }
    for (const float off : {-14 / std::sqrt(2.0f), 14 / std::sqrt(2.0f)}) {
        const auto [x, y] = across(off);
        EXPECT_NE(At(x, y), kInk) << off;
    }
    EXPECT_EQ(At(0.5f, 71.5f), kInk) << "the tip";
}

// The fire-equipment signs carry one flame, the same size in the same top right corner.
TEST_F(ArtworkImage, FireEquipmentShowsItsFlameTopRight) {
    constexpr ColorRef kInk = MakeColor(0, 0, 128);
    constexpr ColorRef kSign = MakeColor(255, 255, 0);
    const std::pair<const char*, const char*> signs[] = {
        {"fire_alarm", artwork::fire_alarm},
        {"fire_extinguisher", artwork::fire_extinguisher},
        {"fire_hose", artwork::fire_hose},
        {"fire_blanket", artwork::fire_blanket},
    };
    for (const auto& [name, text] : signs) {
        Render(text, kInk, kSign);
        EXPECT_EQ(At(57.75f, 52.1f), kInk) << name << ": the flame's left tongue";
        EXPECT_EQ(At(64, 50.6f), kSign) << name << ": the flame's core";
        // Either the bare sheet or the sign's colour passes here; only ink would mean that
        // something runs into the flame.
        EXPECT_NE(At(64, 38), kInk) << name << ": under the flame";
    }
}

// The gaps between arms and body and between the legs stay open on a small sign on the screen:
// half an inch high at 150 dots per inch, about one dot per unit. The figures paint no
// background, so a gap shows whatever lies under it.
TEST_F(ArtworkImage, FigureGapsStayOpenWhenSmall) {
    constexpr ColorRef kInk = MakeColor(0, 0, 128);
    constexpr ColorRef kSign = MakeColor(255, 255, 0);
    // The symbol flag goes unread for these points: the test asks only that they are not ink,
    // since the sheet shows through the gaps and not the sign's colour.
    const Probe gaps[] = {
        {"men_left_arm", artwork::men, 5.9f, 40, false},
        {"men_right_arm", artwork::men, 21.7f, 40, false},
        {"men_legs", artwork::men, 13.8f, 16, false},
        {"women_left_arm", artwork::women, 8.8f, 44, false},
        {"women_right_arm", artwork::women, 23.8f, 44, false},
        {"women_legs", artwork::women, 16.3f, 10, false},
    };
    for (const Probe& p : gaps) {
        Render(p.text, kInk, kSign, 40, 150, 0.5f);
        EXPECT_NE(At(p.x, p.y), kInk) << p.name;
    }
}

// True when each segment has its ends strictly on opposite sides of the other's line. The
// diagonals (0,0)-(10,10) and (0,10)-(10,0) give products of -1 both times and cross. Segments
// that merely touch, or lie along one line, give a product of 0 and do not count.
bool Crosses(DevicePoint a, DevicePoint b, DevicePoint c, DevicePoint d) {
    const auto side = [](DevicePoint o, DevicePoint p, DevicePoint q) {
        const long long v = static_cast<long long>(p.x - o.x) * (q.y - o.y) -
                            static_cast<long long>(p.y - o.y) * (q.x - o.x);
        return (v > 0) - (v < 0);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The running figure's head stands clear of its shoulders, as the other figures' heads do, and
// its outline never crosses itself (a crossing fills as a sliver of background).
TEST(FireExit, HeadStandsClearOfASimpleBodyOutline) {
    RecordingSurface surface;
    SymbolState state;
    state.BackColor = kBackColor;
    state.printresX = state.printresY = kDpi;
    PrintSym(state, surface, 1.0f, 2.0f, artwork::fire_exit, 1.0f, kSymbolColor, kTargetPrinter);
    const auto regions = surface.All<RecordedPolygonRegion>();
    // Guards the indexing below, which relies on the order of the program's fills: the head is the
    // fourth and the body the fifth.
    ASSERT_EQ(regions.size(), 5u);
    const std::vector<DevicePoint>& head = regions[3].points;
    const std::vector<DevicePoint>& body = regions[4].points;

    double nearest = 1e9;
    // The distance is taken between the outlines' points, in dots, and divided by 10 for units:
    // the limit of 2.4 is 24 dots.
    for (const DevicePoint& h : head)
        for (const DevicePoint& b : body)
            nearest = std::min(nearest, std::hypot(h.x - b.x, h.y - b.y));
    EXPECT_GT(nearest / kDotsPerUnit, 2.4) << "units between head and body";

    const std::size_t n = body.size();
    // Tests each pair of edges once, edge i running from point i to the next. Starting at i + 2
    // leaves out the neighbour that shares a point. Only edge j can be the closing one and needs
    // the wrap to point 0; i + 1 stays below n whenever the inner loop runs.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and the closing edge are neighbours as well, meeting at point 0.
            if (i == 0 && j == n - 1) continue;
            EXPECT_FALSE(Crosses(body[i], body[i + 1], body[j], body[(j + 1) % n]))
                << "edges " << i << " and " << j;
        }
}

}  // namespace
}  // namespace placardo
