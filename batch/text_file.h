#pragma once
// A text file to import, read line by line in bounded pieces. Each line is UTF-8 when it is
// valid UTF-8 (a byte-order mark at the start is skipped) and Windows-1252 when not, or in the
// encoding the file is opened with. CR LF, CR
// and LF each end a line; a last line without a line break counts whole.

#include <memory>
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
    friend std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error,
                                                std::shared_ptr<const TextEncoding> encoding);
    TextFile(TextBytes bytes, std::shared_ptr<const TextEncoding> encoding)
        : bytes_(std::move(bytes)), encoding_(std::move(encoding)) {}

    TextBytes bytes_;
    std::shared_ptr<const TextEncoding> encoding_;
    std::string raw_;
};

// With an encoding every line is read in it.
std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error,
                                     std::shared_ptr<const TextEncoding> encoding = nullptr);
void CloseTextFile(std::optional<TextFile>& file);

// Whether the whole file, after a byte-order mark, is valid UTF-8; none when it cannot be read
// or is no text (error set).
std::optional<bool> IsUtf8File(const std::string& path, std::string& error);

}  // namespace placardo
