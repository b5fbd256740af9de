#pragma once
// A text file to import, read line by line in bounded pieces: UTF-8 (with or without a
// byte-order mark) or, when it is not valid UTF-8, Windows-1252. CR LF, CR and LF each end a
// line; a last line without a line break counts whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_file.h"

namespace placardo {

// As many characters as a text line of a sign holds.
inline constexpr std::size_t kImportLineChars = 49;

struct TextLine {
    std::string text;   // Windows-1252, at most kImportLineChars bytes
    bool cut = false;   // the line was longer and lost its end
    long replaced = 0;  // characters with no Windows-1252 byte (or NUL), kept as '?'
};

class TextFile {
public:
    // False at the end of the file, or on a read failure (error set).
    bool NextLine(TextLine& line, std::string& error);
    bool utf8() const { return utf8_; }

private:
    friend std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error);
    TextFile(InputFile file, bool utf8, std::uint64_t start);
    // The next byte, or -1 at the end or on a failure.
    int Next(std::string& error);
    int Peek(std::string& error);
    bool Fill(std::string& error);
    void Decode(const std::string& raw, bool overlong, TextLine& line) const;

    InputFile file_;
    bool utf8_;
    std::uint64_t offset_;  // of the next piece to read
    std::vector<char> piece_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error);
void CloseTextFile(std::optional<TextFile>& file);

}  // namespace placardo
