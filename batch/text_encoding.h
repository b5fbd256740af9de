#pragma once
// A data file's character set when the user names one (Windows-1250, ISO-8859-2, KOI8-R, and
// the rest glibc's iconv knows), read into UTF-8 line by line. Without one, each line is UTF-8
// when it is valid UTF-8 and Windows-1252 when not (text_decode.h).

#include <iconv.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace placardo {

class TextEncoding {
public:
    // Refuses a name iconv does not know, and an encoding that does not keep ASCII's bytes
    // (UTF-16, say), whose line ends and delimiters the readers could not find.
    static std::shared_ptr<const TextEncoding> Open(const std::string& name, std::string& error);
    ~TextEncoding();
    TextEncoding(const TextEncoding&) = delete;
    TextEncoding& operator=(const TextEncoding&) = delete;

    // The bytes as UTF-8; each byte that starts no character of the encoding is U+FFFD.
    std::string Decode(std::string_view raw) const;
    const std::string& Name() const { return name_; }

private:
    TextEncoding(iconv_t cd, std::string name) : cd_(cd), name_(std::move(name)) {}
    iconv_t cd_;
    std::string name_;
};

// Opens the named encoding into encoding; "" opens none, for reading by UTF-8 or Windows-1252.
bool OpenEncoding(const std::string& name, std::shared_ptr<const TextEncoding>& encoding,
                  std::string& error);

// The encodings the editor offers for a file that is not UTF-8, Windows-1252 first.
std::span<const char* const> OfferedEncodings();

}  // namespace placardo
