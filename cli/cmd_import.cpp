#include <iostream>
#include <string>

#include "batch/record_file.h"
#include "batch/template_file.h"
#include "batch/text_import.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "platform/quoted.h"

namespace placardo::cli {

int RunImport(const Args& args) {
    if (args.positionals().size() != 2 || !args.has("output"))
        return UsageError("import", "a design, a text file and -o are needed");
    const std::string& design = args.positionals()[0];
    const std::string& text = args.positionals()[1];

    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("import", args.get("output"), {design, text}, "a batch", out))
        return status;
    std::string error;
    Sign sign = EmptySign();
    if (!ReadTemplate(design, sign, error)) return Fail("import", error);
    // The first write that fails ends the import, saying why.
    const AppendSign append = [&out](const Sign& s, std::string& why) {
        WriteRecords(*out->device(), {s});
        return out->failure() == 0 || out->Abandon("", why);
    };
    const auto report = ImportText(text, sign, append, error);
    if (!report) return Fail("import", error);  // the output stays as it was
    if (!out->Commit(error)) return Fail("import", error);

    std::cerr << "placardo-batch import: " << report->signs << " sign"
              << (report->signs == 1 ? "" : "s") << " from " << report->lines << " line"
              << (report->lines == 1 ? "" : "s") << '\n';
    const std::string warning = ImportWarning(text, *report);
    if (!warning.empty()) Warn("import", warning);
    return kExitOk;
}

}  // namespace placardo::cli
