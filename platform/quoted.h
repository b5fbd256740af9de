#pragma once
// Outside text (file names, record fields) quoted for a message on a terminal: control
// characters, C1 controls and bytes that are not UTF-8 are escaped, so the text can neither
// move the cursor nor start a line that looks like a message of its own.

#include <string>
#include <string_view>

namespace placardo {

// quote + text + quote; escapes: \n \r \t \\, \" or \' for the quote, \xNN for the rest.
std::string Quoted(std::string_view text, char quote = '\'');

}  // namespace placardo
