/*
 * Writes a template holding a single new sign of a chosen part, optionally laid out by one of the
 * part's standard formats. The part and the format are checked before the output is opened. The
 * sign then takes its defaults, colours and part in that order, and the format, when given, is
 * filled in last, on top of them.
 */
#include <optional>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/record_messages.h"
#include "model/font_list.h"
#include "model/formats.h"
#include "model/parts.h"
#include "platform/font_families.h"
#include "platform/quoted.h"

namespace placardo::cli {

int RunNew(const Args& args) {
    if (!args.has("part") || !args.has("output") || !args.positionals().empty())
        return UsageError("new", "--part and -o are needed, and nothing else");
    const std::string code = args.get("part");
    const int part = FindPartByCode(code);
    if (part < 0) return UsageError("new", UnknownPart(code));

    // Stays empty without --format, which is not the same as format 0: the sign then keeps what
    // InitSign and the startup colours gave it.
    std::optional<long> format;
    if (args.has("format")) {
        const std::size_t count = StandardFormats(part).size();
        format = ParseIndex(args.get("format"));
        // Formats count from 0, so a part with 3 of them takes 0 to 2. A negative number would
        // become a huge one in the cast and fail the same test.
        if (!format || static_cast<std::size_t>(*format) >= count)
            return UsageError("new", "--format must be a format of part " + PartCode(part) +
                                         ", which has " + std::to_string(count) +
                                         " standard formats, 0 to " + std::to_string(count - 1) +
                                         " (not " + Quoted(args.get("format")) + ")");
    }

    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("new", args.get("output"), {}, "a template", out))
        return status;
    const FontList fonts = BuildFontList(InstalledFontFamilies());
    Sign sign = EmptySign();
    InitSign(sign, fonts.curFont);
    ApplyStartupColors(sign);
    // Set after InitSign, so that nothing written there can replace the chosen part.
    sign.part = static_cast<int16_t>(part);
    if (format) {
        // As choosing the preview does: no preview painted first, so the symbols keep the
        // categories InitSign gave them.
        SymbolBases tempSymbolBase;
        for (int i = 0; i < kMaxSymbols; ++i) tempSymbolBase[i] = sign.symbolCategory[i];
        FillFormat(sign, part, static_cast<int>(*format), true, fonts.curFont, tempSymbolBase);
    }
    WriteRecords(*out->device(), {sign});
    std::string error;
    if (!out->Commit(error)) return Fail("new", error);
    return kExitOk;
}

}  // namespace placardo::cli
