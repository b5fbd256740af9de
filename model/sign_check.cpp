/*
 * Bounds the values of a sign record for its readers and lists in words what is out of range.
 * SignWarnings passes the fields in use to one Checker, which collects a message for each failed
 * test, and takes the list at the end. Its loops run on the same clamped counts that LineCount,
 * SymbolCount and RuleCount give to readers, so a damaged count cannot lead the checks past an
 * array.
 */
#include "model/sign_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/catalogue.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/quoted.h"
#include "platform/surface.h"

namespace placardo {
namespace {

// A count of 35 lines becomes 30 and a count of -3 becomes 0. The explicit int is needed because
// the arguments have two different types.
int Clamp(int16_t count, int limit) { return std::clamp<int>(count, 0, limit); }

std::string Inches(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// Holds the palette by reference, so the palette must outlive it. Messages keep the order of the
// calls.
class Checker {
public:
    explicit Checker(const Palette& palette) : palette_(palette) {}

    // The message names the count that readers will use, taken from the same Clamp they go
    // through.
    void Count(const char* name, int16_t value, int limit) {
        if (value < 0 || value > limit)
            Add(std::string(name) + " is " + std::to_string(value) + ", outside 0.." +
                std::to_string(limit) + "; " + std::to_string(Clamp(value, limit)) + " are used");
    }
    void OneOf(const std::string& name, int16_t value, std::initializer_list<int> allowed) {
        if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            Add(name + " is " + std::to_string(value) + ", not one of its values");
    }
    // In inches: past kMaxDrawnInches a render bounds it to the device's range.
    void Measure(const std::string& name, float value) {
        // This test has to come first: a NaN compares false with everything, so the range test
        // below would let it pass without a word. Exactly 54 inches either way gives no warning.
        if (!std::isfinite(value))
            Add(name + " is not a finite number");
        else if (std::fabs(value) > kMaxDrawnInches)
            Add(name + " is " + Inches(value) + " inches, beyond the " + Inches(kMaxDrawnInches) +
                " a render can draw; it is drawn bounded");
    }
    template <std::size_t N>
    void Text(const std::string& name, const char (&field)[N]) {
        // N is deduced from the array, so the check covers the field's declared width and a
        // pointer cannot be passed by mistake.
        if (!HasTerminator(field, N))
            Add(name + " has no terminating NUL; its " + std::to_string(N) + " bytes are used");
    }
    template <std::size_t N>
    void Color(const std::string& name, const char (&field)[N]) {
        Text(name, field);
        const std::string_view text = FieldText(field);
        // Index 0 can stand for the palette's first colour or for a name that was not found, so
        // the text is compared with the first name to tell the two apart. A colour without a
        // terminator can get two warnings, one from Text and one from here.
        const int16_t index = GetColorIndex(palette_, text);
        if (index == 0 && text != FieldText(palette_.colors[0].name))
            Add(name + " " + Quoted(Utf8FromWindows1252(text), '"') +
                " is not in the palette; drawn as " +
                std::string(FieldText(palette_.colors[0].name)));
    }
    void Add(std::string warning) { warnings_.push_back(std::move(warning)); }
    // Moves the list out, so it is called once, after the last check.
    std::vector<std::string> Take() { return std::move(warnings_); }

private:
    const Palette& palette_;
    std::vector<std::string> warnings_;
};

}  // namespace

int LineCount(const Sign& sign) { return Clamp(sign.numLines, kMaxLines); }
int SymbolCount(const Sign& sign) { return Clamp(sign.numSymbols, kMaxSymbols); }
int RuleCount(const Sign& sign) { return Clamp(sign.numRules, kMaxRules); }

// A user part's number does not count as in range here: just 0..12 pass, and anything else becomes
// part 0.
int PartOf(const Sign& sign) { return sign.part >= 0 && sign.part < kNumParts ? sign.part : 0; }

int JustifyOf(int16_t justify) { return justify >= 0 && justify <= 2 ? justify : 0; }

std::vector<std::string> SignWarnings(const Sign& sign, const Palette& palette) {
    Checker c(palette);
    if (sign.part < 0 || sign.part >= kNumParts)
        c.Add("part is " + std::to_string(sign.part) + ", outside 0.." +
              std::to_string(kNumParts - 1) + "; part 0 is used");
    c.OneOf("cropLines", sign.cropLines, {0, 1});
    c.Count("numLines", sign.numLines, kMaxLines);
    c.Count("numSymbols", sign.numSymbols, kMaxSymbols);
    c.Count("numRules", sign.numRules, kMaxRules);
    c.Color("background", sign.background);
    c.Text("reservedColor", sign.reservedColor);

    // Slots past the count are not drawn as elements, so damage in them is not reported.
    for (int i = 0; i < LineCount(sign); ++i) {
        c.Measure(Indexed("lineMargin", i), sign.lineMargin[i]);
        c.Measure(Indexed("lineBaseline", i), sign.lineBaseline[i]);
        c.Measure(Indexed("lineSize", i), sign.lineSize[i]);
        c.OneOf(Indexed("lineJustify", i), sign.lineJustify[i], {0, 1, 2});
        c.OneOf(Indexed("lineWeight", i), sign.lineWeight[i], {kWeightPlain, kWeightBold});
        c.OneOf(Indexed("lineItalic", i), sign.lineItalic[i], {0, 1});
        c.Text(Indexed("lineText", i), sign.lineText[i]);
        c.Text(Indexed("lineFont", i), sign.lineFont[i]);
        c.Color(Indexed("lineColor", i), sign.lineColor[i]);
    }
    for (int i = 0; i < SymbolCount(sign); ++i) {
        c.Measure(Indexed("symbolMargin", i), sign.symbolMargin[i]);
        c.Measure(Indexed("symbolBaseline", i), sign.symbolBaseline[i]);
        c.Measure(Indexed("symbolSize", i), sign.symbolSize[i]);
        c.OneOf(Indexed("symbolJustify", i), sign.symbolJustify[i], {0, 1, 2});
        const int16_t category = sign.symbolCategory[i];
        // The category is tested before it is used as an index into NumSymbol, which a damaged
        // value would overrun. Logos are split off in between because their numbers are looked up
        // in this machine's library, not compared with a symbol count.
        if (category < 0 || category >= kNumCategories)
            c.Add(Indexed("symbolCategory", i) + " is " + std::to_string(category) +
                  ", outside 0.." + std::to_string(kNumCategories - 1));
        else if (category == kLogoCategory) {
            if (!HoldsLogo(sign.symbolIndex[i]))
                c.Add(Indexed("symbolIndex", i) + " is logo " +
                      std::to_string(sign.symbolIndex[i]) +
                      ", which this machine's logo library does not hold: drawn as an outlined "
                      "box");
        } else if (sign.symbolIndex[i] < 0 || sign.symbolIndex[i] >= NumSymbol[category])
            c.Add(Indexed("symbolIndex", i) + " is " + std::to_string(sign.symbolIndex[i]) +
                  ", beyond the " + std::to_string(NumSymbol[category]) +
                  " symbols of its category");
        c.Color(Indexed("symbolColor", i), sign.symbolColor[i]);
    }
    for (int j = 0; j < RuleCount(sign); ++j) {
        const Rule& r = sign.rules[j];
        const std::string name = Indexed("rules", j);
        c.Measure(name + ".top", r.top);
        c.Measure(name + ".bottom", r.bottom);
        c.Measure(name + ".left", r.left);
        c.Measure(name + ".right", r.right);
        // A rule's colour lives in an array beside the rules, under the same index.
        c.Color(Indexed("ruleColor", j), sign.ruleColor[j]);
    }
    return c.Take();
}

}  // namespace placardo
