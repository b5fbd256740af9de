#include "cli/record_messages.h"

#include "model/sign.h"
#include "platform/quoted.h"

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, long count, long index) {
    return Quoted(path) + " holds " + std::to_string(count) + " record" + (count == 1 ? "" : "s") +
           "; there is no record " + std::to_string(index);
}

std::string TrailingBytes(const std::string& path, std::size_t trailingBytes) {
    return Quoted(path) + " is not a whole number of " + std::to_string(kSignRecordSize) +
           "-byte records; the last " + std::to_string(trailingBytes) + " bytes are ignored";
}

}  // namespace placardo::cli
