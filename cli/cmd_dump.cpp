#include <iostream>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/record_messages.h"
#include "cli/sign_json.h"
#include "model/palette.h"

namespace placardo::cli {

int RunDump(const std::vector<std::string>& words) {
    std::string error;
    const auto args = Args::Parse(words, {"index"}, {}, error);
    if (!args) return Fail("dump", error, kExitUsage);
    if (args->positionals().size() != 1)
        return Fail("dump", "usage: placardo-batch dump FILE [--index N]", kExitUsage);
    const std::string& path = args->positionals()[0];

    std::optional<long> index;
    if (args->has("index")) {
        index = ParseIndex(args->get("index"));
        if (!index) return Fail("dump", "--index takes a whole number from 0", kExitUsage);
    }

    const auto file = ReadRecordFile(path, error);
    if (!file) return Fail("dump", error);
    const long count = static_cast<long>(file->records.size());
    if (index && *index >= count)
        return Fail("dump", NoSuchRecord(path, count, *index));

    std::cout << RecordsJson(file->records, index, FactoryPalette()) << '\n';

    if (file->trailingBytes != 0)
        return Fail("dump", TrailingBytes(path, file->trailingBytes));
    return kExitOk;
}

}  // namespace placardo::cli
