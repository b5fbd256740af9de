#include "batch/batch_store.h"

#include "batch/record_store.h"
#include "batch/working_file.h"

namespace placardo {

std::optional<CopiedRecords> LoadBatch(const BatchFiles& files, std::string& error) {
    return CopyRecords(files.batchFileInfo, files.workFilePath, error);
}

bool SaveText(const BatchFiles& files, std::string& error) {
    return CopyRecords(files.workFilePath, files.batchFileInfo, error).has_value();
}

bool CloseText(const BatchFiles& files, std::string& error) {
    return RemoveWorkingFile(files.workFilePath, error);
}

std::optional<CreatedBatch> CreateBatch(const BatchFiles& files, Sign& sign, const CsvOptions* csv,
                                        const SignCheck& check, std::string& error) {
    const long before = RecordCount(files.workFilePath, error);
    if (before < 0) return std::nullopt;
    const AppendSign append = [&](const Sign& s, std::string& why) {
        if (check) check(s);
        return WriteSign(files.workFilePath, s, why);
    };
    std::optional<CreatedBatch> created;
    if (csv) {
        if (const auto report = ImportCsv(files.textFileInfo, *csv, sign, append, error))
            created = CreatedBatch{report->signs, CsvWarning(files.textFileInfo, *report)};
    } else if (const auto report = ImportText(files.textFileInfo, sign, append, error)) {
        created = CreatedBatch{report->signs, ImportWarning(files.textFileInfo, *report)};
    }
    if (!created) {
        std::string also;
        if (!TruncateRecords(files.workFilePath, before, also)) error += "; " + also;
    }
    return created;
}

}  // namespace placardo
