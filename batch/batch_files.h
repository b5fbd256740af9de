#pragma once
// The files a batch works with, as the file dialogs chose them, and what the next file dialog
// is to list and check.

#include <cstdint>
#include <string>

namespace placardo {

// The kind of file a file dialog lists (index of its pattern and default extension); also the
// answer of "Select Batch Source": 0 "Manual Entry", 1 "Text File". A logo is drawn from a
// picture file.
enum : int16_t { kBatchSource = 0, kTextSource = 1, kTemplateSource = 2, kLogoSource = 3 };
inline constexpr int kFileSources = 4;

struct BatchFiles {
    std::string workFilePath;      // this editor's working file
    std::string batchFileInfo;     // the batch file being made or edited
    std::string textFileInfo;      // the text file to import
    std::string templateFileInfo;  // the template last loaded or saved
    int16_t source = kBatchSource;
    int16_t openExisting = 0;  // 1: the next file dialog names an existing file
    // Per kind of file, what the file dialogs list; a typed wildcard changes it for the run.
    std::string filePattern[kFileSources] = {"*.plb", "*.txt", "*.tpl", "*.svg"};
    std::string directory;  // where the file dialogs are, for the run; empty: the current one
};

}  // namespace placardo
