#include "cli/record_messages.h"

#include "model/sign.h"
#include "platform/quoted.h"

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, long count, long index) {
    return Quoted(path) + " holds " + std::to_string(count) + " record" + (count == 1 ? "" : "s") +
           "; there is no record " + std::to_string(index);
}

}  // namespace placardo::cli
