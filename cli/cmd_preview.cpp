/*
 * Draws the sheets a print job would take and saves each as a PNG. The options and the output name
 * are checked before the input is opened; the preview is then planned from the reader, the sign
 * count and the margins, which tells how many sheets there are. Only then can a name without a
 * number be judged. The sheets are drawn and saved one by one, so a single image is held at a
 * time.
 */
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/numbered_name.h"
#include "cli/png_file.h"
#include "cli/print_source.h"
#include "model/palette.h"
#include "platform/quoted.h"
#include "print/sheet_preview.h"

namespace placardo::cli {
namespace {

constexpr int kDefaultDpi = 96;

}  // namespace

int RunPreview(const Args& args) {
    if (args.positionals().size() != 1 || !args.has("output"))
        return UsageError("preview", "one FILE and -o are needed");
    const std::string& path = args.positionals()[0];
    const std::string pattern = args.get("output");
    PrintRequest request;
    if (const std::string bad = ParseJobOptions(args, request); !bad.empty())
        return UsageError("preview", bad);
    int dpi = kDefaultDpi;
    if (args.has("dpi")) {
        const auto n = ParseIndex(args.get("dpi"));
        if (!n || *n < kMinPreviewDpi || *n > kMaxPreviewDpi)
            return UsageError(
                "preview", "--dpi takes a number from " + std::to_string(kMinPreviewDpi) + " to " +
                               std::to_string(kMaxPreviewDpi) + ", not " + Quoted(args.get("dpi")));
        dpi = static_cast<int>(*n);
    }
    std::string bad;
    const auto name = NumberedName::Parse(pattern, bad);
    if (!name) return UsageError("preview", bad);
    PrintSource file("preview", path);
    // Has to come before the reader, count and margins are used; a result other than 0 is already
    // the exit status.
    if (const int opened = file.Open(request)) return opened;
    const auto preview = SheetPreview::Of(file.reader(), file.count(), FactoryPalette(),
                                          request.options, file.margins());
    if (!preview) return Fail("preview", file.readError());
    const std::int64_t sheets = preview->sheets();
    // Without a number in the name, each sheet would go to the same file and replace the one
    // before.
    if (sheets > 1 && !name->numbered())
        return UsageError("preview", "the job takes " + std::to_string(sheets) +
                                         " sheets: name them with a %d for the sheet number, as "
                                         "sheet-%d.png");

    // Sheets count from 0 and file names from 1: sheet 0 of "sheet-%d.png" goes to sheet-1.png. An
    // error at the third sheet ends the run with the first two already saved.
    for (std::int64_t sheet = 0; sheet < sheets; ++sheet) {
        std::unique_ptr<Output> out;
        if (const int status = OpenOutput("preview", name->For(static_cast<long>(sheet + 1)),
                                          {path}, "a PNG", out))
            return status;
        std::string error;
        const QImage image = preview->Draw(sheet, dpi, error);
        // Looked at before the image, so that a record that cannot be read is reported as such
        // even if Draw still returned a picture.
        if (!file.readError().empty()) return Fail("preview", file.readError());
        if (image.isNull()) return Fail("preview", error);
        if (!SavePng(image, *out, error)) return Fail("preview", error);
    }
    file.WarnTrailingBytes();
    // Asked last, so that a warning about trailing bytes can count too.
    return Warned() ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
