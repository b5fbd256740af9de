#include <iostream>
#include <string>

#include "batch/template_file.h"
#include "batch/text_import.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "platform/atomic_file.h"
#include "platform/quoted.h"

namespace placardo::cli {

int RunImport(const std::vector<std::string>& words) {
    std::string error;
    const auto args = Args::Parse(words, {"output"}, {}, error);
    if (!args) return Fail("import", error, kExitUsage);
    if (args->positionals().size() != 2 || !args->has("output"))
        return Fail("import", "usage: placardo-batch import DESIGN.tpl TEXT.txt -o OUT.plb", kExitUsage);
    const std::string& design = args->positionals()[0];
    const std::string& text = args->positionals()[1];
    const std::string output = args->get("output");
    for (const std::string& input : {design, text})
        if (IsSameFile(input, output))
            return Fail("import", "the output " + Quoted(output) + " is the input " + Quoted(input));

    Sign sign = EmptySign();
    if (!ReadTemplate(design, sign, error)) return Fail("import", error);
    AtomicFile file(output, error);
    if (!file.device()) return Fail("import", error);
    const AppendSign append = [&file](const Sign& s, std::string&) {
        const SignBytes bytes = SerializeSign(s);
        // A failed write fails the commit, which reports it.
        file.device()->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return true;
    };
    const auto report = ImportText(text, sign, append, error);
    if (!report) return Fail("import", error);  // the output stays as it was
    if (!file.Commit(error)) return Fail("import", error);

    std::cerr << "placardo-batch import: " << report->signs << " sign" << (report->signs == 1 ? "" : "s")
              << " from " << report->lines << " line" << (report->lines == 1 ? "" : "s") << " into "
              << Quoted(output) << '\n';
    const std::string warning = ImportWarning(text, *report);
    if (!warning.empty()) return Fail("import", "warning: " + warning, kExitWarning);
    return kExitOk;
}

}  // namespace placardo::cli
