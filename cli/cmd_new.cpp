#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "model/font_list.h"
#include "model/parts.h"
#include "platform/font_families.h"

namespace placardo::cli {
namespace {

std::string PartCodes() {
    std::string codes;
    for (int p = 0; p < kNumParts; ++p) codes += (p ? ", " : "") + std::string(partname[p]);
    return codes;
}

}  // namespace

int RunNew(const std::vector<std::string>& words) {
    std::string error;
    const auto args = Args::Parse(words, {"part", "output"}, {}, error);
    if (!args) return Fail("new", error, kExitUsage);
    if (!args->has("part") || !args->has("output") || !args->positionals().empty())
        return Fail("new", "usage: placardo-batch new --part CODE -o FILE.tpl", kExitUsage);

    const std::string code = args->get("part");
    const int part = FindPartByCode(code);
    if (part < 0) return Fail("new", "unknown part '" + code + "'; the parts are: " + PartCodes());

    const FontList fonts = BuildFontList(InstalledFontFamilies());
    Sign sign = EmptySign();
    InitSign(sign, fonts.curFont);
    ApplyStartupColors(sign);
    sign.part = static_cast<int16_t>(part);
    if (!WriteRecordFile(args->get("output"), {sign}, error)) return Fail("new", error);
    return kExitOk;
}

}  // namespace placardo::cli
