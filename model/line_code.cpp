/*
 * Encodes a line's text as a QR, Data Matrix, Code 128 or EAN-13 symbol through libzint, sizes it
 * in pixels, and reports lines whose code cannot be made or would be too small to scan. The line's
 * font name selects the kind. EncodeLineCode refuses unfit text itself, then copies libzint's
 * modules into a row-by-row grid that LineCodeBoxOf scales to a height. LineCodeProblem repeats
 * that scaling rule to judge one line, and LineCodeWarnings words the results for a whole sign.
 */
#include "model/line_code.h"

#include <zint.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "model/device_units.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// Lets unique_ptr free the symbol on whichever return EncodeLineCode takes after creating it.
struct SymbolDelete {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

struct Symbology {
    int zint;
    int quietSide;
    int quietRight;
    int quietEnds;
};

// The quiet zones each symbology's standard asks for, in modules.
Symbology SymbologyOf(LineCodeKind kind) {
    switch (kind) {
        case LineCodeKind::Qr:
            return {BARCODE_QRCODE, 4, 4, 4};
        case LineCodeKind::DataMatrix:
            return {BARCODE_DATAMATRIX, 1, 1, 1};
        case LineCodeKind::Code128:
            return {BARCODE_CODE128, 10, 10, 0};
        case LineCodeKind::Ean13:
            break;
    }
    return {BARCODE_EANX, 11, 7, 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The reasons are the program's own; libzint's texts carry its error numbers.
std::optional<std::string> TextProblem(LineCodeKind kind, std::string_view text) {
    if (kind == LineCodeKind::Ean13) {
        if (!std::all_of(text.begin(), text.end(), IsDigit)) return "EAN-13 takes digits only";
        if (text.size() != 12 && text.size() != 13)
            return "EAN-13 takes 12 digits, or 13 with the check digit";
        if (text.size() == 13) {
            int sum = 0;
            // Weights alternate 1 and 3: for 123456789012 the sum is 26 + 3 x 22 = 92, so the
            // check digit is 10 - 2 = 8. The outer % 10 turns the 10 of a sum ending in 0 into 0.
            // The digits test above has to come first, as the subtraction relies on it.
            for (std::size_t i = 0; i < 12; ++i) sum += (text[i] - '0') * (i % 2 ? 3 : 1);
            if (text[12] - '0' != (10 - sum % 10) % 10)
                return "the check digit of this EAN-13 is wrong (it would be " +
                       std::to_string((10 - sum % 10) % 10) + ")";
        }
    }
    if (kind == LineCodeKind::Code128) {
        // Code 128 holds ISO 8859-1: Windows-1252's 0x80 to 0x9F are other characters there.
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x80 && byte <= 0x9F)
                return "Code 128 cannot hold " +
                       Quoted(Utf8FromWindows1252(std::string_view(&c, 1)));
        }
    }
    return std::nullopt;
}

std::string Inches(float inches) {
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, inches, std::chars_format::fixed, 2);
    return std::string(digits, end.ec == std::errc() ? end.ptr : digits);
}

}  // namespace

std::optional<LineCodeKind> LineCodeOf(std::string_view face) {
    // The position in kLineCodeFaces becomes the enum value, so both must keep the same order;
    // EncodeLineCode indexes the table the other way round.
    for (std::size_t i = 0; i < kLineCodeFaces.size(); ++i)
        if (face == kLineCodeFaces[i]) return static_cast<LineCodeKind>(i);
    return std::nullopt;
}

LineCode EncodeLineCode(LineCodeKind kind, std::string_view text) {
    LineCode code;
    code.kind = kind;
    const Symbology symbology = SymbologyOf(kind);
    code.quietSide = symbology.quietSide;
    code.quietRight = symbology.quietRight;
    code.quietEnds = symbology.quietEnds;
    if (text.empty()) {
        code.error = "there is no text to encode";
        return code;
    }
    if (auto problem = TextProblem(kind, text)) {
        code.error = std::move(*problem);
        return code;
    }
    const std::unique_ptr<zint_symbol, SymbolDelete> symbol(ZBarcode_Create());
    if (!symbol) {
        code.error = "out of memory";
        return code;
    }
    symbol->symbology = symbology.zint;
    // UNICODE_MODE makes libzint read the input as UTF-8, which is why the Windows-1252 text is
    // converted below.
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    if (kind == LineCodeKind::Qr) symbol->option_1 = 2;  // error correction level M
    const std::string utf8 = Utf8FromWindows1252(text);
    const int status =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.data()),
                        static_cast<int>(utf8.size()));
    // Statuses below ZINT_ERROR are success or warnings; the symbol exists and is used.
    if (status >= ZINT_ERROR) {
        std::string reason = symbol->errtxt;
        // "Error 123: Input too long" reads as the program's reason without libzint's number.
        if (const auto colon = reason.find(": "); colon != std::string::npos)
            reason.erase(0, colon + 2);
        code.error = std::string(kLineCodeFaces[static_cast<std::size_t>(kind)]) +
                     " cannot hold this text (" + reason + ")";
        return code;
    }
    code.columns = symbol->width;
    code.rows = symbol->rows;
    code.dark.resize(static_cast<std::size_t>(code.columns) * static_cast<std::size_t>(code.rows));
    // libzint packs eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
    for (int r = 0; r < code.rows; ++r)
        for (int c = 0; c < code.columns; ++c)
            code.dark[static_cast<std::size_t>(r) * static_cast<std::size_t>(code.columns) +
                      static_cast<std::size_t>(c)] =
                (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    // A bar code's rows are one row of bars; libzint may split it for its guard bars.
    if (IsBarCode(kind)) {
        // A column is dark if it is dark in at least one row. The result goes to a separate vector
        // because the loops still read the full grid.
        std::vector<bool> bars(static_cast<std::size_t>(code.columns));
        for (int c = 0; c < code.columns; ++c)
            for (int r = 0; r < code.rows; ++r)
                bars[static_cast<std::size_t>(c)] =
                    bars[static_cast<std::size_t>(c)] || code.Dark(r, c);
        code.dark = std::move(bars);
        code.rows = 1;
    }
    return code;
}

LineCodeBox LineCodeBoxOf(const LineCode& code, int height) {
    LineCodeBox box;
    // Without rows there is nothing to size, and the division below would be by zero.
    if (code.rows <= 0) return box;
    const bool bars = IsBarCode(code.kind);
    // Whole pixels per module: a 21-row code at height 100 gets 4, so its box is 84 high. Below 21
    // the module stays 1 and the box is taller than the height asked for. Bars can keep the full
    // height, since it need not be a multiple of the module.
    box.module = std::max(1, height / (bars ? kBarModules : code.rows));
    box.width = code.columns * box.module;
    box.height = bars ? std::max(height, kBarModules) : code.rows * box.module;
    return box;
}

int MinModulePixels(LineCodeKind kind) { return kind == LineCodeKind::DataMatrix ? 3 : 2; }

std::optional<std::string> LineCodeProblem(const Sign& sign, int line) {
    const auto kind = LineCodeOf(FieldText(sign.lineFont[line]));
    const std::string_view text = FieldText(sign.lineText[line]);
    if (!kind || text.empty()) return std::nullopt;
    const LineCode code = EncodeLineCode(*kind, text);
    if (!code.error.empty()) return code.error;
    // On screen at the first scale, where modules are fewest pixels.
    const float pixelsPerInch = 72.0f * scale[PartOf(sign)];
    const int height = TruncToDevice(sign.lineSize[line] * pixelsPerInch);
    const bool bars = IsBarCode(*kind);
    const int modulesTall = bars ? kBarModules : code.rows;
    const int pixels = MinModulePixels(*kind);
    // The integer division matches LineCodeBoxOf. 21 rows at 2 pixels need 42: a height of 41
    // gives 1 and fails. At 72 pixels an inch, 42 is 0.583 in, which the message gives as 0.59,
    // because 0.58 would truncate to 41 again.
    if (height / modulesTall >= pixels) return std::nullopt;
    // Rounded up to what the message shows, so the size it names is enough.
    const float least =
        std::ceil(static_cast<float>(modulesTall * pixels) / pixelsPerInch * 100) / 100;
    return "this " + std::string(kLineCodeFaces[static_cast<std::size_t>(*kind)]) +
           " needs a size of at least " + Inches(least) + " in to scan";
}

// LineCodeProblem returns a plain reason for two different failures, so a faulty line is encoded
// again to tell text that does not fit from a code that is too small. Dereferencing LineCodeOf
// holds because a problem arises just for a line whose font is a code face.
std::vector<std::string> LineCodeWarnings(const Sign& sign) {
    std::vector<std::string> warnings;
    for (int i = 0; i < LineCount(sign); ++i) {
        const auto problem = LineCodeProblem(sign, i);
        if (!problem) continue;
        const std::string face(FieldText(sign.lineFont[i]));
        std::string warning = "line " + std::to_string(i + 1) + " ";
        warning += Quoted(Utf8FromWindows1252(FieldText(sign.lineText[i])));
        // A text the code cannot hold is drawn as text; one too small still draws as the code.
        const bool encoded =
            EncodeLineCode(*LineCodeOf(face), FieldText(sign.lineText[i])).error.empty();
        warning += encoded ? " as " : " cannot be drawn as ";
        warning += face;
        warning += encoded ? " will not scan: " : " (";
        warning += *problem;
        if (!encoded) warning += "); it is drawn as text";
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

}  // namespace placardo
