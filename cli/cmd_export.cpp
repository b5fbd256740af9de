/*
 * Turns the records of one file into .svg, .pdf or .png files, either one file a sign or a single
 * PDF for all of them. The options are parsed into a Request before the record file is opened; the
 * chosen record indexes and the output names are then worked out from it. One read callback maps a
 * position in that choice to a record and reports its damaged fields, and both ways of exporting
 * get their signs through it. Warnings do not stop the export but change the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/numbered_name.h"
#include "cli/output.h"
#include "cli/record_messages.h"
#include "model/palette.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "print/sign_export.h"

namespace placardo::cli {
namespace {

// Filled by ParseOptions. Without an index, all records of the file are exported.
struct Request {
    ExportOptions options;
    NumberedName name;
    std::optional<long> index;
};

// The options that need no file; "" when they are all right.
std::string ParseOptions(const Args& args, Request& request) {
    const std::string output = args.get("output");
    // Comes before the type check, since "-" has no ending and would get the less helpful message
    // about endings.
    if (output == Output::kStandardOutput)
        return "export writes files: name one ending in .svg, .pdf or .png";
    const auto type = ExportTypeOf(output);
    if (!type) return "-o names the type by its ending, .svg, .pdf or .png: " + Quoted(output);
    request.options.type = *type;
    std::string error;
    const auto name = NumberedName::Parse(output, error);
    if (!name) return error;
    request.name = *name;
    if (args.has("index")) {
        request.index = ParseIndex(args.get("index"));
        if (!request.index) return "--index takes a whole number from 0";
    }
    if (args.has("dpi")) {
        const auto dpi = ParseIndex(args.get("dpi"));
        // The range is checked on the long, so the cast to int below cannot cut the number short.
        // Without --dpi the default of ExportOptions stays.
        if (!dpi || *dpi < kMinExportDpi || *dpi > kMaxExportDpi)
            return "--dpi takes a whole number from " + std::to_string(kMinExportDpi) + " to " +
                   std::to_string(kMaxExportDpi) + ", not " + Quoted(args.get("dpi"));
        request.options.dpi = static_cast<int>(*dpi);
    }
    request.options.bleed = args.has("bleed");
    return "";
}

std::string Signs(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " sign: " : " signs: ");
}

}  // namespace

int RunExport(const Args& args) {
    if (args.positionals().size() != 1 || !args.has("output"))
        return UsageError("export", "one FILE and -o are needed");
    const std::string& path = args.positionals()[0];
    Request request;
    if (const std::string bad = ParseOptions(args, request); !bad.empty())
        return UsageError("export", bad);

    std::string error;
    const auto file = RecordReader::Open(path, error);
    if (!file) return Fail("export", error);
    std::vector<SignIndex> signs;
    if (request.index) {
        if (*request.index >= file->count())
            return Fail("export", NoSuchRecord(path, file->count(), *request.index));
        signs.push_back(*request.index);
    } else {
        for (SignIndex k = 0; k < file->count(); ++k) signs.push_back(k);
    }
    // One file a sign through the number in the name; without one, a PDF takes every sign.
    const bool series = request.name.numbered();
    // Needs the file's count, so it cannot be checked with the other options. Three signs to
    // room.svg are refused, while room.pdf takes all three and --index makes room.svg enough for
    // one.
    if (!series && signs.size() > 1 && request.options.type != ExportType::Pdf)
        return UsageError("export", Quoted(args.get("output")) + " names one file, but " +
                                        Quoted(path) + " holds " + std::to_string(signs.size()) +
                                        " signs: put %d in the name for their numbers, as "
                                        "room-%03d.svg, or choose one with --index");
    // Signs are numbered from 1, as the editor counts them.
    std::vector<std::string> outputs;
    // With --index 4 the file gets number 5, though warnings still call it record 4.
    if (series)
        for (const SignIndex index : signs) outputs.push_back(request.name.For(index + 1));
    else
        outputs.push_back(request.name.For(0));
    // Every name is checked before the first file is written, so a series cannot overwrite its own
    // source partway through.
    for (const std::string& output : outputs)
        if (Output::IsAnInput(output, {path}, error)) return UsageError("export", error);

    // Counts the whole file, not the choice, so a warning names its record even when --index
    // picked just one.
    const bool batch = file->count() > 1;
    const ReadRecordFn read = [&](SignIndex k, Sign& sign, std::string& readError) {
        // k is a position in signs, not a record index: with --index 4, k = 0 reads record 4 and k
        // = 1 is past the end. Running past the end returns false without touching readError.
        if (k < 0 || static_cast<std::size_t>(k) >= signs.size()) return false;
        const SignIndex index = signs[static_cast<std::size_t>(k)];
        const auto record = file->Read(index, readError);
        if (!record) return false;
        sign = *record;
        for (const std::string& warning : SignWarnings(sign, FactoryPalette()))
            Warn("export", (batch ? "record " + std::to_string(index) + ": " : "") + warning);
        return true;
    };
    if (!series && request.options.type == ExportType::Pdf) {
        int pages = 0;
        if (!ExportPdfFile(outputs[0], read, FactoryPalette(), request.options, pages, error))
            return Fail("export", error);
        std::cout << Signs(static_cast<std::size_t>(pages)) << outputs[0] << '\n';
    } else {
        // Also taken by a numbered PDF name, one file a sign. Outputs and signs run in step here,
        // so k serves for both. The first failure ends the loop, and files finished before it are
        // left in place.
        for (std::size_t k = 0; k < outputs.size(); ++k) {
            Sign sign = EmptySign();
            if (!read(static_cast<SignIndex>(k), sign, error)) return Fail("export", error);
            if (!ExportSignFile(outputs[k], sign, FactoryPalette(), request.options, error))
                return Fail("export", error);
            std::cout << Signs(1) << outputs[k] << '\n';
        }
    }
    if (file->trailingBytes() != 0)
        Warn("export", TrailingBytesWarning(path, file->trailingBytes()));
    // Has to follow the trailing bytes check, whose warning counts towards the status too.
    return Warned() ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
