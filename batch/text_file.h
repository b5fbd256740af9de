#pragma once
// A text file to import, read line by line in bounded pieces. Each line is UTF-8 when it is
// valid UTF-8 (a byte-order mark at the start is skipped) and Windows-1252 when not. CR LF, CR
// and LF each end a line; a last line without a line break counts whole.

#include <optional>
#include <string>

#include "batch/text_bytes.h"
#include "batch/text_decode.h"

namespace placardo {

class TextFile {
public:
    // False at the end of the file, or on a read failure or a file that is no text (error set).
    bool NextLine(TextLine& line, std::string& error);

private:
    friend std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error);
    explicit TextFile(TextBytes bytes) : bytes_(std::move(bytes)) {}

    TextBytes bytes_;
    std::string raw_;
};

std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error);
void CloseTextFile(std::optional<TextFile>& file);

}  // namespace placardo
