#pragma once
// A batch held in memory, read record by record as a print job reads the working file; and a
// batch file on disk that another program cuts short while the job runs.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "batch/record_file.h"
#include "print/print_job.h"

namespace placardo::test {

inline ReadSignFn ReaderOf(const std::vector<Sign>& batch) {
    return [&batch](SignIndex index, Sign& sign, std::string&) {
        if (index < 0 || index >= static_cast<int>(batch.size())) return false;
        sign = batch[static_cast<std::size_t>(index)];
        return true;
    };
}

// The file is cut to `keep` records once the first sheet is done; its records are read through
// the record reader the print commands use, which then finds the file shorter than it was when
// opened.
class ShrinkingBatch {
public:
    ShrinkingBatch(const std::string& path, const std::vector<Sign>& signs, off_t keep)
        : file_(Written(path, signs)) {
        monitor.sheetDone = [path, keep](int sheets, int) {
            if (sheets == 1 &&
                ::truncate(path.c_str(), keep * static_cast<off_t>(kSignRecordSize)) != 0)
                std::abort();
        };
        read = [this](SignIndex index, Sign& sign, std::string& why) {
            return file_ && file_->ReadInto(index, sign, why);
        };
    }
    ShrinkingBatch(const ShrinkingBatch&) = delete;
    ShrinkingBatch& operator=(const ShrinkingBatch&) = delete;

    ReadSignFn read;
    PrintMonitor monitor;

private:
    static std::optional<RecordReader> Written(const std::string& path,
                                               const std::vector<Sign>& signs) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (const Sign& s : signs) {
                const SignBytes bytes = SerializeSign(s);
                out.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
            }
        }
        std::string error;
        return RecordReader::Open(path, error);
    }

    std::optional<RecordReader> file_;
};

}  // namespace placardo::test
