/*
 * Words the messages as strings for the caller to show; a count of 1 gives "1 record", while 0
 * gives "0 records".
 */
#include "cli/record_messages.h"

#include "model/parts.h"
#include "model/sign.h"
#include "platform/quoted.h"

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, SignIndex count, SignIndex index) {
    return Quoted(path) + " holds " + std::to_string(count) + " record" + (count == 1 ? "" : "s") +
           "; there is no record " + std::to_string(index);
}

std::string UnknownPart(const std::string& code) {
    std::string codes;
    // The comma goes before every name but the first, so none trails.
    for (int p = 0; p < kNumParts; ++p) codes += (p ? ", " : "") + std::string(partname[p]);
    return "unknown part " + Quoted(code) + "; the parts are: " + codes;
}

}  // namespace placardo::cli
