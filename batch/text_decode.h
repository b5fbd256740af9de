#pragma once
// One text line or cell of an imported file, from its raw bytes to the UTF-8 text of a sign's
// line: read as UTF-8 when those bytes are valid UTF-8, else as Windows-1252, so one stray byte
// costs its own line and not the whole file.

#include <string>
#include <string_view>

namespace placardo {

// As many characters as a text line of a sign holds.
inline constexpr std::size_t kImportLineChars = 49;
// Enough raw bytes for kImportLineChars characters of up to four bytes each, and one more
// byte to tell that the text goes on.
inline constexpr std::size_t kKeepBytes = kImportLineChars * 4 + 1;

struct TextLine {
    std::string text;          // UTF-8, at most kImportLineChars characters
    bool cut = false;          // the text was longer and lost its end
    long replaced = 0;         // control characters, and bytes that name no character: '?'
    bool windows1252 = false;  // not valid UTF-8, so read as Windows-1252
};

// Checks a stream of bytes for well-formed UTF-8, piece by piece.
class Utf8Check {
public:
    void Add(unsigned char b);
    bool Valid() const { return valid_ && need_ == 0; }
    // A byte so far broke the form, whatever follows.
    bool Broken() const { return !valid_; }
    void Reset() { *this = Utf8Check(); }

private:
    bool valid_ = true;
    int need_ = 0;
    unsigned char lo_ = 0x80;
    unsigned char hi_ = 0xBF;
};

class TextEncoding;

// raw holds at most kKeepBytes of the text; overlong says that more followed. With an encoding
// the text is read in it, else as UTF-8 when utf8 says it is valid UTF-8 and as Windows-1252
// when not.
void DecodeText(std::string_view raw, bool utf8, bool overlong, TextLine& line,
                const TextEncoding* encoding = nullptr);

}  // namespace placardo
