#pragma once
// What print, preview and test-sheet share: the device the pages go to, the job's options from
// the command line, and the sign file they are checked against, read one record at a time as
// the sheets need them.

#include <memory>
#include <optional>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/print_options.h"
#include "print/page_device.h"
#include "print/print_job.h"
#include "print/settings_file.h"

namespace placardo::cli {

struct PrintRequest {
    PrintOptions options;
    bool positionGiven = false;
    bool startGiven = false;
    bool next = false;  // the first position is the sheet's next free one, kept after the job
    std::optional<Margins> margins;  // else those of Placardo.ini
};

// Where the pages go, --pdf or --printer; null after saying why, with the status in `status`.
std::unique_ptr<PageDevice> OpenPageDevice(const char* command, const Args& args,
                                           const std::string& input, int& status);

// The job's options that need no file; "" when they are all right.
std::string ParseJobOptions(const Args& args, PrintRequest& request);
// Only those of kPaperOptions.
std::string ParsePaperOptions(const Args& args, PrintRequest& request);
// The margins given, else those of Placardo.ini.
Margins MarginsOf(const PrintRequest& request);
// The settings file the tool reads.
QString SettingsFileOfTool();

// The sign file of a job, opened and checked against its options. Stays where it was made: its
// reader refers to it.
class PrintSource {
public:
    PrintSource(const char* command, const std::string& path) : command_(command), path_(path) {}
    PrintSource(const PrintSource&) = delete;
    PrintSource& operator=(const PrintSource&) = delete;

    // 0, or the status after saying why: 1 when the file cannot be read, 2 when the options do
    // not fit it. A next position becomes the one Placardo.ini keeps for the first sign's part.
    int Open(PrintRequest& request);

    // Warns once about each damaged record it reads; a read that fails says why, and leaves
    // its reason in readError too.
    const ReadSignFn& reader() const { return reader_; }
    const std::string& readError() const { return readError_; }
    SignIndex count() const { return file_->count(); }
    Margins margins() const { return margins_; }
    // The warning for trailing bytes, said once the output is written.
    void WarnTrailingBytes() const;

private:
    const char* command_;
    std::string path_;
    std::optional<RecordReader> file_;
    ReadSignFn reader_;
    std::string readError_;
    SignIndex warnedUpTo_ = -1;
    int part_ = 0;
    Margins margins_;
};

}  // namespace placardo::cli
