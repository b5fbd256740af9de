#pragma once
// The bytes of a text file to import, read in bounded pieces after its UTF-8 byte-order mark.
// A UTF-16 file is refused at once; a file holding a NUL byte, or more control characters than
// anything else, does not look like a text file and is refused when the reader meets it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_file.h"

namespace placardo {

class TextBytes {
public:
    // what names the kind of file in messages ("text file", "CSV file").
    static std::optional<TextBytes> Open(const std::string& path, const char* what,
                                         std::string& error);

    // The next byte, or -1 at the end of the file or on a failure (error set).
    int Next(std::string& error) {
        const int c = Peek(error);
        if (c >= 0) ++at_;
        return c;
    }
    int Peek(std::string& error) {
        if (at_ == end_ && !Fill(error)) return -1;
        return static_cast<unsigned char>(piece_[at_]);
    }
    // The bytes read ahead, up to a piece of them, for a look before parsing.
    std::string_view Ahead(std::string& error);

private:
    TextBytes(InputFile file, std::string path, std::uint64_t start);
    bool Fill(std::string& error);
    bool LooksLikeText(std::string_view bytes, std::string& error);

    InputFile file_;
    std::string path_;
    std::uint64_t offset_;  // of the next piece to read
    std::vector<char> piece_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::uint64_t controls_ = 0;  // bytes below 0x20 but tab and line ends, and DEL
    std::uint64_t others_ = 0;    // the rest but line ends
};

}  // namespace placardo
