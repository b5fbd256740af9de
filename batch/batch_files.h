#pragma once
// The files a batch works with, as the file dialogs chose them, and what the next file dialog
// is to list and check.

#include <cstdint>
#include <optional>
#include <string>

namespace placardo {

// The kind of file a file dialog lists (index of its pattern and default extension); also the
// answer of "Select Batch Source": 0 "Manual Entry", 1 "Text File". The export dialog chooses
// among SVG, PDF and PNG; a logo is drawn from an SVG picture.
enum : int16_t {
    kBatchSource = 0,
    kTextSource = 1,
    kTemplateSource = 2,
    kSvgSource = 3,
    kPdfSource = 4,
    kPngSource = 5,
    kLogoSource = 6,
    kFileKindCount = 7
};

// What the editor is doing with a batch: no batch (a single sign), a new batch typed sign by
// sign, a new batch to be filled from a text file (before "&Create Batch"), a batch opened or
// created.
enum class BatchMode : int16_t { Single = 0, Typed = 1, TextFile = 2, Open = 3 };

// A file as it stood on disk: a file replaced or changed since no longer matches.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    // The change time, which no program sets back: a same-size change whose modification time
    // was restored (cp -p, rsync -t, touch -d) still moves it.
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

struct BatchFiles {
    std::string workFilePath;             // this editor's working file
    std::string batchFileInfo;            // the batch file being made or edited
    std::optional<FileStamp> batchStamp;  // the batch file when last read or written here
    std::string textFileInfo;             // the text file to import
    std::string templateFileInfo;         // the template last loaded or saved
    int16_t source = kBatchSource;
    int16_t openExisting = 0;  // 1: the next file dialog names an existing file
    // Per kind of file, what the file dialogs list (patterns separated by ';'); a typed wildcard
    // changes it for the run.
    std::string filePattern[kFileKindCount] = {"*.plb", "*.txt;*.csv", "*.tpl", "*.svg",
                                               "*.pdf", "*.png",       "*.svg"};
    std::string directory;       // where the file dialogs are, for the run; empty: the current one
    std::string exportFileInfo;  // the file the sign was last exported to
    int16_t exportSource = kSvgSource;  // the type the export dialog offers: the last chosen
    bool exportBleed = false;           // and whether the page takes the bleed
};

}  // namespace placardo
