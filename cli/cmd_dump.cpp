/*
 * Prints the signs of one record file as JSON, to standard output unless another output is named.
 * The arguments are checked first, then the output and the record file are opened, and records are
 * then pulled one at a time through a callback while the text goes out through a second one. Both
 * callbacks work on the same output, and the record callback checks its failure state before each
 * read. The output is committed only once writing and reading have both succeeded.
 */
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/record_messages.h"
#include "model/palette.h"
#include "model/sign_check.h"
#include "model/sign_json.h"
#include "platform/quoted.h"

namespace placardo::cli {

int RunDump(const Args& args) {
    if (args.positionals().size() != 1) return UsageError("dump", "one FILE to dump");
    const std::string& path = args.positionals()[0];

    std::optional<long> index;
    if (args.has("index")) {
        index = ParseIndex(args.get("index"));
        if (!index) return UsageError("dump", "--index takes a whole number from 0");
    }

    std::unique_ptr<Output> out;
    if (const int status =
            OpenOutput("dump", args.get("output", Output::kStandardOutput), {path}, nullptr, out))
        return status;
    std::string error;
    const auto file = RecordReader::Open(
        path, error, IsTemplateName(path) ? EmptyFile::Refused : EmptyFile::NoRecords);
    if (!file) return Fail("dump", error);
    // Indexes count from 0: of three records, 2 is the last and 3 is refused.
    if (index && *index >= file->count())
        return Fail("dump", NoSuchRecord(path, file->count(), *index));
    // A template is one sign, an object; a batch is a list, however many signs it holds.
    const bool isTemplate = IsTemplateName(path);
    if (isTemplate && !index) {
        if (file->count() > 1)
            Warn("dump", Quoted(path) + " holds " + std::to_string(file->count()) +
                             " records where a template holds one; the first is shown (--index N "
                             "for the others)");
        // From here a template is handled like a batch given --index 0.
        index = 0;
    }

    // A closed pipe or a full disk ends the dump at the record that could not be written.
    const auto record = [&](std::size_t i) -> std::optional<Sign> {
        if (out->failure() != 0) return std::nullopt;
        std::optional<Sign> sign = file->Read(static_cast<SignIndex>(i), error);
        if (sign) {
            if (const std::size_t damaged = SignWarnings(*sign, FactoryPalette()).size())
                Warn("dump",
                     (isTemplate ? std::string("the record") : "record " + std::to_string(i)) +
                         " has " + std::to_string(damaged) +
                         (damaged == 1 ? " damaged field" : " damaged fields") +
                         ", named in its \"warnings\"");
        }
        return sign;
    };
    const bool read =
        WriteRecordsJson(static_cast<std::size_t>(file->count()), index, FactoryPalette(), record,
                         [&](std::string_view text) {
                             out->device()->write(text.data(), static_cast<qint64>(text.size()));
                         });
    // Tested before read: after a failed write the record callback gives up without setting error,
    // so the other order could report a failure with no message.
    if (out->failure() != 0) {
        out->Abandon("", error);
        return Fail("dump", error);
    }
    if (!read) return Fail("dump", error);
    if (!out->Commit(error)) return Fail("dump", error);

    if (file->trailingBytes() != 0) Warn("dump", TrailingBytesWarning(path, file->trailingBytes()));
    return kExitOk;
}

}  // namespace placardo::cli
