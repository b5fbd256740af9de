#pragma once
// The batch-level operations on the files a batch works with: the working file made empty,
// filled from a batch file or a text file, saved over the batch file and deleted. Work that
// keepGoing abandons fails with no error and leaves every file as it was.

#include <functional>
#include <optional>
#include <string>

#include "batch/batch_files.h"
#include "batch/copy_records.h"
#include "batch/csv_import.h"
#include "batch/text_import.h"
#include "model/sign.h"

namespace placardo {

// The batch file's records become the working file's (a fresh copy each time); the batch file's
// stamp is kept.
std::optional<CopiedRecords> LoadBatch(BatchFiles& files, std::string& error,
                                       const KeepGoing& keepGoing = {});
// Replaces the batch file by the working file, atomically: on any failure the batch file is as
// it was. The stamp of the file written is kept.
bool SaveText(BatchFiles& files, std::string& error, const KeepGoing& keepGoing = {});
// The file at path now, its symlinks followed as the writer follows them.
FileStamp StampOf(const std::string& path);
// Whether the batch file is no longer what this editor last read or wrote: another editor or
// program has saved over it since.
bool ChangedOnDisk(const BatchFiles& files);
// Deletes the working file and the batch name beside it; what is already gone is no failure.
bool CloseText(const BatchFiles& files, std::string& error);

struct CreatedBatch {
    long signs = 0;
    std::string warning;  // what the import lost or changed; empty when nothing
};

// Sees each sign before it is appended.
using SignCheck = std::function<void(const Sign& sign)>;

// Appends the signs made from the text file to the working file, or with csv those of the rows
// of a CSV file; on a failure, or when keepGoing abandons it, the working file is cut back to
// what it held before.
std::optional<CreatedBatch> CreateBatch(const BatchFiles& files, Sign& sign, const CsvOptions* csv,
                                        const SignCheck& check, std::string& error,
                                        const KeepGoing& keepGoing = {});

}  // namespace placardo
