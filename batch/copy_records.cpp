#include "batch/copy_records.h"

#include <algorithm>
#include <vector>

#include "model/sign.h"
#include "platform/atomic_file.h"
#include "platform/input_file.h"

namespace placardo {
namespace {

// Records moved per read and write; keeps memory flat in the file's size.
constexpr std::uint64_t kRecordsPerBlock = 64;

}  // namespace

std::optional<CopiedRecords> CopyRecords(const std::string& from, const std::string& to,
                                         std::string& error, Links links,
                                         const KeepGoing& keepGoing) {
    const auto source = InputFile::Open(from, "sign file", error);
    if (!source) return std::nullopt;
    AtomicFile target(to, error, links);
    if (!target.device()) return std::nullopt;

    const std::uint64_t records = source->size() / kSignRecordSize;
    std::vector<char> block(kRecordsPerBlock * kSignRecordSize);
    for (std::uint64_t k = 0; k < records; k += kRecordsPerBlock) {
        if (keepGoing && !keepGoing(static_cast<long>(k), static_cast<long>(records))) {
            error.clear();
            return std::nullopt;  // the target as it was
        }
        const std::uint64_t n = std::min(kRecordsPerBlock, records - k);
        const std::span<char> bytes(block.data(), n * kSignRecordSize);
        if (!source->ReadAt(k * kSignRecordSize, bytes, error)) return std::nullopt;
        target.device()->write(bytes.data(), static_cast<qint64>(bytes.size()));
        // A full disk ends the copy at once, not after reading all the rest.
        if (target.failure() != 0) {
            target.Abandon("", error);
            return std::nullopt;
        }
    }
    if (!target.Commit(error)) return std::nullopt;
    return CopiedRecords{static_cast<long>(records), source->size() % kSignRecordSize};
}

}  // namespace placardo
