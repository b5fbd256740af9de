/*
 * Moves sign records between the batch file, the working file and a text or CSV file, and keeps
 * the stamp that tells whether the batch file changed behind the editor's back. Loading and saving
 * both go through CopyRecords and then renew the stamp, which ChangedOnDisk later compares with a
 * new one. CreateBatch only appends to the working file, so it notes the record count first in
 * order to undo a partial import.
 */
#include "batch/batch_store.h"

#include <sys/stat.h>

#include "batch/record_store.h"
#include "batch/working_file.h"

namespace placardo {

std::optional<CopiedRecords> LoadBatch(BatchFiles& files, std::string& error,
                                       const KeepGoing& keepGoing) {
    // Taken before the copy: a change made while it reads is a change too.
    const FileStamp read = StampOf(files.batchFileInfo);
    auto copied =
        CopyRecords(files.batchFileInfo, files.workFilePath, error, Links::Replace, keepGoing);
    // Only a copy that succeeded renews the stamp; after a failure the earlier one still stands.
    if (copied) files.batchStamp = read;
    return copied;
}

bool SaveText(BatchFiles& files, std::string& error, const KeepGoing& keepGoing) {
    if (!CopyRecords(files.workFilePath, files.batchFileInfo, error, Links::Follow, keepGoing))
        return false;
    // Without a new stamp ChangedOnDisk would take this editor's own save for a foreign one.
    files.batchStamp = StampOf(files.batchFileInfo);
    return true;
}

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    // A file that cannot be examined gets the default stamp, exists false, so a batch file deleted
    // since it was read compares as changed.
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_size,
            st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec,
            st.st_ctim.tv_nsec};
}

bool ChangedOnDisk(const BatchFiles& files) {
    // With no stamp, nothing was read or written yet and there is nothing to compare, so the
    // answer is false.
    return files.batchStamp && StampOf(files.batchFileInfo) != *files.batchStamp;
}

bool CloseText(const BatchFiles& files, std::string& error) {
    return RemoveWorkingFile(files.workFilePath, error);
}

std::optional<CreatedBatch> CreateBatch(const BatchFiles& files, Sign& sign, const CsvOptions* csv,
                                        const SignCheck& check, std::string& error,
                                        const KeepGoing& keepGoing) {
    const long before = RecordCount(files.workFilePath, error);
    if (before < 0) return std::nullopt;
    long made = 0;
    const AppendSign append = [&](const Sign& s, std::string& why) {
        if (keepGoing && !keepGoing(made++, 0)) {
            // Clearing the reason is what makes an abandoned import fail with no error.
            why.clear();
            return false;
        }
        if (check) check(s);
        return WriteSign(files.workFilePath, s, why);
    };
    std::optional<CreatedBatch> created;
    if (csv) {
        CsvOptions options = *csv;
        options.encoding = files.textEncoding;
        if (const auto report = ImportCsv(files.textFileInfo, options, sign, append, error))
            created = CreatedBatch{report->signs, CsvWarning(files.textFileInfo, *report)};
    } else if (const auto report =
                   ImportText(files.textFileInfo, sign, append, error, files.textEncoding)) {
        created = CreatedBatch{report->signs, ImportWarning(files.textFileInfo, *report)};
    }
    // With 3 records before and 5 appended when the import fails, the file is cut back to 3.
    if (!created) {
        std::string also;
        if (!TruncateRecords(files.workFilePath, before, also)) error += "; " + also;
    }
    return created;
}

}  // namespace placardo
