#pragma once
// A batch from a text file: every group of numLines lines of the file becomes one sign, a copy of
// the designed sign that carries those lines as its texts.

#include <functional>
#include <optional>
#include <string>

#include "batch/text_decode.h"
#include "model/sign.h"

namespace placardo {

struct ImportReport {
    long signs = 0;
    long lines = 0;               // of a text file; rows of a CSV file
    long cutLines = 0;            // longer than a text line holds, cut there
    long replacedCharacters = 0;  // control characters, bytes naming no character: '?'
    long firstReplacedSign = 0;   // the first sign and text line that got a '?', from 1
    int firstReplacedLine = 0;
    long roomCutLines = 0;      // cut to the room the record has for full texts
    long firstRoomCutSign = 0;  // the first sign and text line so cut, from 1
    int firstRoomCutLine = 0;
    long windows1252Lines = 0;      // not valid UTF-8, so read as Windows-1252
    long firstWindows1252Line = 0;  // from 1
    // What a line of the file is and what is cut in the words of the warning.
    const char* line = "line";
    const char* cut = "line";
};

// Counts what a line lost or how it was read; number is the line's, from 1.
void Tally(ImportReport& report, const TextLine& line, long number);

// Sets text line i of sign number signNumber (from 1) from an imported text, cut to the room the
// record has beside lines 0 .. i - 1 and the lines from `replaced` on, which are still to be
// set; counts the '?' and the cut.
void FillLine(ImportReport& report, Sign& sign, long signNumber, int i, int replaced,
              const TextLine& line);

using AppendSign = std::function<bool(const Sign& sign, std::string& error)>;

// Fills lineText[0 .. numLines - 1] of sign group by group and appends each sign. A final short
// group keeps the texts of the sign before it, so sign ends as the last sign appended. Refuses a
// sign without text lines and a file without lines; stops at the first failure (error set).
// encoding names the file's character set; "" reads each line as UTF-8 or Windows-1252.
std::optional<ImportReport> ImportText(const std::string& textPath, Sign& sign,
                                       const AppendSign& append, std::string& error,
                                       const std::string& encoding = "");

// What the user is told about cut lines, replaced characters and lines read as Windows-1252;
// empty when every line was read whole as UTF-8.
std::string ImportWarning(const std::string& textPath, const ImportReport& report);

}  // namespace placardo
