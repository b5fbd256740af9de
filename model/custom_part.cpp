/*
 * Turns a part as the user wrote it into a checked layout in inches, and reads and writes the text
 * it is kept as. ParsePartText sorts lines into fields without judging the values; CompilePart
 * trims them, reads paper, orientation, insert, radius and positions in that order, and ends with
 * CheckLayout, which needs the sizes and corners already set. The readers share Lengths for values
 * with a unit. A step that fails fills the caller's error and stops the rest. PartText and
 * ParsePartText both go by kPartKeys, so they agree on the keys.
 */
#include "model/custom_part.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace placardo {
namespace {

constexpr float kMmPerInch = 25.4f;
// Longer than any paper a printer takes, and short of what float inches lose precision at.
constexpr float kMaxLength = 100.0f;
// Inserts that only touch, or meet the paper's edge, are fine: a thousandth of a millimetre.
constexpr float kTouch = 0.00004f;

struct NamedPaper {
    const char* name;
    PaperSize size;
    float width;
    float height;
};
// Names are lower case because ReadPaper compares them with lowered text. Sizes stand upright, the
// shorter side as the width; SheetWidth and SheetHeight do the turning.
constexpr NamedPaper kPapers[] = {
    {"letter", PaperSize::Letter, 8.5f, 11.0f},
    {"legal", PaperSize::Legal, 8.5f, 14.0f},
    {"a4", PaperSize::A4, 210.0f / kMmPerInch, 297.0f / kMmPerInch},
    {"a5", PaperSize::A5, 148.0f / kMmPerInch, 210.0f / kMmPerInch},
};

// A carriage return counts as a blank, so a file with CRLF line ends, which ParsePartText splits
// at '\n' alone, leaves none on its values.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::string Lower(std::string text) {
    // tolower is undefined for a negative char, which a byte of UTF-8 text can be, hence the cast
    // to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Numbers separated by any of seps, the whole ending in "mm" or "in": count of them, or any
// even number when count is 0 (the corners' pairs). In inches; metric says which unit it was.
std::optional<std::vector<float>> Lengths(const char* key, const std::string& value,
                                          std::string_view seps, std::size_t count, bool& metric,
                                          std::string& error) {
    const std::string text = Lower(Trim(value));
    const auto fault = [&](const std::string& why) {
        error = std::string(key) + " = " + value + ": " + why;
        return std::nullopt;
    };
    if (text.size() < 2 || (!text.ends_with("mm") && !text.ends_with("in")))
        return fault("give the unit at the end, mm or in");
    metric = text.ends_with("mm");
    std::vector<float> lengths;
    const char* at = text.c_str();
    // The unit's two letters are left out so that they are not taken for a separator; the blank in
    // "55 mm" is skipped inside the loop.
    const char* end = at + text.size() - 2;
    while (at < end) {
        // Not strtof: "0x55" would read as a hexadecimal number, not 0 by 55.
        float v = 0.0f;
        const auto [stop, fault_] = std::from_chars(at, end, v);
        const char* next = stop;
        if (fault_ != std::errc() || !std::isfinite(v) || v < 0.0f || v > kMaxLength * kMmPerInch)
            return fault("a length is a number from 0 to " +
                         std::to_string(static_cast<int>(kMaxLength)) + " inches");
        lengths.push_back(metric ? v / kMmPerInch : v);
        // Blanks part two numbers when the separators include a space.
        const char* blank = next;
        at = next;
        while (at < end && (*at == ' ' || *at == '\t')) ++at;
        // With ", ;" the blank in "11 110" is itself the separator, so the next number starts at
        // once; in "15 , 11" the comma after the blank is still consumed. With "x" as the
        // separator, "90 55mm" is refused.
        const bool spaced = at != blank && seps.find(' ') != std::string_view::npos;
        if (at < end && !(spaced && seps.find(*at) == std::string_view::npos)) {
            if (seps.find(*at) == std::string_view::npos) return fault("this is not a length list");
            ++at;
            while (at < end && (*at == ' ' || *at == '\t')) ++at;
        }
    }
    if (lengths.empty() || (count ? lengths.size() != count : lengths.size() % 2 != 0))
        return fault(count ? "it takes " + std::to_string(count) + " lengths"
                           : "it takes X,Y pairs");
    // The bound inside the loop is 2540 in either unit, so 300in gets that far and is stopped
    // here, where the lengths are in inches.
    for (const float v : lengths)
        if (v > kMaxLength) return fault("a length is at most 100 inches");
    return lengths;
}

// Rounding to 0.01 mm or 0.0001 in hides what the conversion to float inches and back adds, and %g
// drops trailing zeros: 210 mm is kept as about 8.26772 and shown as 210 again.
std::string Shown(float inches, bool metric) {
    char text[32];
    const double v =
        metric ? std::round(inches * kMmPerInch * 100) / 100 : std::round(inches * 10000) / 10000;
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Positions count from 0 in the code and from 1 in messages. The position must be an index into
// corners.
std::string Where(const CustomPart& p, int position) {
    const SheetPoint c = p.corners[static_cast<std::size_t>(position)];
    return "position " + std::to_string(position + 1) + " (at " + Shown(c.x, p.metric) + "," +
           Shown(c.y, p.metric) + (p.metric ? " mm)" : " in)");
}

bool ReadPaper(const PartFields& f, CustomPart& p, std::string& error) {
    const std::string paper = Lower(Trim(f.paper));
    for (const NamedPaper& n : kPapers)
        if (paper == n.name) {
            p.paper = n.size;
            p.paperWidth = n.width;
            p.paperHeight = n.height;
            return true;
        }
    if (paper.empty()) {
        error = "paper: give a4, a5, letter, legal or a size such as 210x297mm";
        return false;
    }
    bool metric = false;
    // The unit found here is dropped: messages about the layout use the insert's unit, not the
    // paper's.
    const auto size = Lengths("paper", f.paper, "x", 2, metric, error);
    if (!size) {
        error += " (or a4, a5, letter, legal)";
        return false;
    }
    p.paper = PaperSize::Custom;
    // 297x210mm and 210x297mm give the same upright paper; orientation alone decides which side
    // runs across.
    p.paperWidth = std::min((*size)[0], (*size)[1]);
    p.paperHeight = std::max((*size)[0], (*size)[1]);
    return true;
}

bool ReadGrid(const PartFields& f, CustomPart& p, std::string& error) {
    int across = 0;
    int down = 0;
    char tail = 0;
    const std::string grid = Lower(Trim(f.grid));
    // The extra %c catches trailing text: "2x5" converts two items, "2x5mm" three and is refused.
    // Both numbers are bounded before they are multiplied, so the product stays within 40000 and
    // cannot overflow an int.
    if (std::sscanf(grid.c_str(), "%dx%d%c", &across, &down, &tail) != 2 || across < 1 ||
        down < 1 || across > kMaxCustomPositions || down > kMaxCustomPositions ||
        across * down > kMaxCustomPositions) {
        error = "grid = " + f.grid + ": give ACROSSxDOWN, such as 2x5, at most " +
                std::to_string(kMaxCustomPositions) + " positions in all";
        return false;
    }
    bool metric = false;
    const auto origin =
        Lengths("origin", f.origin.empty() ? "0,0in" : f.origin, ",", 2, metric, error);
    if (!origin) return false;
    const bool single = across == 1 && down == 1;
    // A single position needs no step. For a larger grid a missing step goes to Lengths empty and
    // fails there for want of a unit.
    const auto step =
        Lengths("step", f.step.empty() && single ? "0,0in" : f.step, ",", 2, metric, error);
    if (!step) return false;
    // Positions run along a row first. With grid 2x5, origin 15,11mm and step 95,55mm, position 2
    // lies at 110,11 and position 3 at 15,66. Multiplying the step, not adding it up, keeps
    // rounding from growing along the grid.
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            p.corners.push_back({(*origin)[0] + static_cast<float>(column) * (*step)[0],
                                 (*origin)[1] + static_cast<float>(row) * (*step)[1]});
    return true;
}

bool ReadCorners(const PartFields& f, CustomPart& p, std::string& error) {
    bool metric = false;
    const auto list = Lengths("corners", f.corners, ", ;", 0, metric, error);
    if (!list) return false;
    if (list->size() / 2 > kMaxCustomPositions) {
        error = "corners: at most " + std::to_string(kMaxCustomPositions) + " positions";
        return false;
    }
    // Reading two at a time stays in bounds because Lengths, given a count of 0, refuses an odd
    // number of lengths.
    for (std::size_t k = 0; k < list->size(); k += 2)
        p.corners.push_back({(*list)[k], (*list)[k + 1]});
    return true;
}

// Only the right and bottom edges are tested, since Lengths refuses negative numbers and no corner
// can lie left of or above the paper. The first fault found is the one reported.
bool CheckLayout(const CustomPart& p, std::string& error) {
    const float w = SheetWidth(p);
    const float h = SheetHeight(p);
    const std::string unit = p.metric ? " mm" : " in";
    for (std::size_t i = 0; i < p.corners.size(); ++i) {
        const SheetPoint c = p.corners[i];
        const int n = static_cast<int>(i);
        // "its right edge is 8.6 in across, the paper 8.5 in wide"
        const auto leaves = [&](const char* edge, float at, const char* way, float paper,
                                const char* size) {
            error = Where(p, n);
            error.append(" leaves the paper: its ").append(edge).append(" edge is ");
            error.append(Shown(at, p.metric)).append(unit).append(" ").append(way);
            error.append(", the paper ").append(Shown(paper, p.metric)).append(unit);
            error.append(" ").append(size);
            return false;
        };
        if (c.x + p.width > w + kTouch) return leaves("right", c.x + p.width, "across", w, "wide");
        if (c.y + p.height > h + kTouch) return leaves("bottom", c.y + p.height, "down", h, "high");
        for (std::size_t j = 0; j < i; ++j) {
            const SheetPoint o = p.corners[j];
            // Inserts are all one size, so two overlap when their corners are closer than the
            // width across and closer than the height down. At 90 mm wide, corners 90 mm apart
            // touch and pass.
            if (std::abs(c.x - o.x) < p.width - kTouch && std::abs(c.y - o.y) < p.height - kTouch) {
                error = Where(p, n) + " overlaps " + Where(p, static_cast<int>(j)) +
                        ": the inserts are " + Shown(p.width, p.metric) + " x " +
                        Shown(p.height, p.metric) + unit;
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// A field left out here would be neither trimmed nor checked by CompilePart, nor read or written
// as text. Keys stay lower case, as ParsePartText lowers what it looks up.
const std::array<PartKey, 9> kPartKeys{{
    {"name", &PartFields::name},
    {"paper", &PartFields::paper},
    {"orientation", &PartFields::orientation},
    {"insert", &PartFields::insert},
    {"grid", &PartFields::grid},
    {"origin", &PartFields::origin},
    {"step", &PartFields::step},
    {"corners", &PartFields::corners},
    {"radius", &PartFields::radius},
}};

float SheetWidth(const CustomPart& part) {
    return part.landscape ? part.paperHeight : part.paperWidth;
}

float SheetHeight(const CustomPart& part) {
    return part.landscape ? part.paperWidth : part.paperHeight;
}

std::optional<CustomPart> CompilePart(const PartFields& fields, std::string& error) {
    CustomPart p;
    p.fields = fields;
    for (const auto& [key, member] : kPartKeys) {
        p.fields.*member = Trim(fields.*member);
        // One line a key in the part's file.
        if (std::any_of((p.fields.*member).begin(), (p.fields.*member).end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            error = std::string(key) + ": a value holds no control characters";
            return std::nullopt;
        }
    }
    const PartFields& f = p.fields;
    if (!ReadPaper(f, p, error)) return std::nullopt;
    const std::string orientation = Lower(f.orientation);
    if (orientation != "" && orientation != "portrait" && orientation != "landscape") {
        error = "orientation = " + f.orientation + ": give portrait or landscape";
        return std::nullopt;
    }
    p.landscape = orientation == "landscape";
    // The "?" stands in for a missing insert: it has no unit, so Lengths refuses it, and the
    // message has something to quote. This call also sets p.metric.
    const auto insert =
        Lengths("insert", f.insert.empty() ? "?" : f.insert, "x", 2, p.metric, error);
    if (!insert) return std::nullopt;
    p.width = (*insert)[0];
    p.height = (*insert)[1];
    // Lengths lets 0 through because an origin or a step may hold it.
    if (p.width <= 0.0f || p.height <= 0.0f) {
        error = "insert = " + f.insert + ": an insert's width and height are above 0";
        return std::nullopt;
    }
    if (!f.radius.empty()) {
        bool metric = false;
        const auto r = Lengths("radius", f.radius, "", 1, metric, error);
        if (!r) return std::nullopt;
        p.radius = (*r)[0];
        // On a 90x55mm insert the radius may reach 27.5 mm, where the rounded corners of the short
        // side meet.
        if (p.radius * 2 > std::min(p.width, p.height)) {
            error = "radius = " + f.radius + ": more than half the insert's shorter side";
            return std::nullopt;
        }
    }
    // Equal means both given or both missing, and either is refused.
    if (f.grid.empty() == f.corners.empty()) {
        error = "give the positions either as a grid (with origin and step) or as corners";
        return std::nullopt;
    }
    if (f.grid.empty() && (!f.origin.empty() || !f.step.empty())) {
        error = "origin and step go with a grid, not with corners";
        return std::nullopt;
    }
    if (!(f.grid.empty() ? ReadCorners(f, p, error) : ReadGrid(f, p, error))) return std::nullopt;
    if (!CheckLayout(p, error)) return std::nullopt;
    return p;
}

std::optional<PartFields> ParsePartText(const std::string& text, std::string& error) {
    PartFields fields;
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        // A last line without '\n' ends at the text's end; start then passes the size and the loop
        // stops.
        std::size_t eol = text.find('\n', start);
        if (eol == std::string::npos) eol = text.size();
        const std::string row = Trim(std::string_view(text).substr(start, eol - start));
        start = eol + 1;
        // '#' opens a comment only at the start of a row; further on it belongs to the value.
        // Skipped rows still count in the line number.
        if (row.empty() || row[0] == '#') continue;
        const std::size_t eq = row.find('=');
        const std::string key = eq == std::string::npos ? row : Lower(Trim(row.substr(0, eq)));
        const auto it = std::find_if(kPartKeys.begin(), kPartKeys.end(),
                                     [&](const PartKey& k) { return key == k.key; });
        if (eq == std::string::npos || it == kPartKeys.end()) {
            error = "line " + std::to_string(line) + " is no \"key = value\" of a part: " + row;
            return std::nullopt;
        }
        // The split is at the first '=', so "name = A=B" keeps "A=B". A key given twice keeps its
        // last value.
        fields.*(it->field) = Trim(row.substr(eq + 1));
    }
    return fields;
}

// Keys without a value are left out, and ParsePartText skips the heading as a comment, so the text
// reads back to the same fields if they come trimmed and checked from CompilePart.
std::string PartText(const PartFields& fields) {
    std::string text = "# A sheet of inserts for Placardo; see README's \"Parts of your own\".\n";
    for (const auto& [key, member] : kPartKeys)
        if (!(fields.*member).empty()) text += std::string(key) + " = " + fields.*member + "\n";
    return text;
}

}  // namespace placardo
