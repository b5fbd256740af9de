#include "batch/batch_store.h"

#include "batch/record_store.h"
#include "batch/working_file.h"

namespace placardo {

std::optional<CopiedRecords> LoadBatch(const BatchFiles& files, std::string& error) {
    return CopyRecords(files.batchFileInfo, files.workFilePath, error, Links::Replace);
}

bool SaveText(const BatchFiles& files, std::string& error) {
    return CopyRecords(files.workFilePath, files.batchFileInfo, error).has_value();
}

bool CloseText(const BatchFiles& files, std::string& error) {
    return RemoveWorkingFile(files.workFilePath, error);
}

std::optional<ImportReport> CreateBatch(const BatchFiles& files, Sign& sign, std::string& error) {
    const long before = RecordCount(files.workFilePath, error);
    if (before < 0) return std::nullopt;
    const AppendSign append = [&files](const Sign& s, std::string& why) {
        return WriteSign(files.workFilePath, s, why);
    };
    auto report = ImportText(files.textFileInfo, sign, append, error);
    if (!report) {
        std::string also;
        if (!TruncateRecords(files.workFilePath, before, also)) error += "; " + also;
    }
    return report;
}

}  // namespace placardo
