#include "batch/text_file.h"

#include <algorithm>
#include <string_view>

#include "platform/quoted.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;
// Enough raw bytes for kImportLineChars characters of up to four bytes each, and one more
// byte to tell that the line goes on.
constexpr std::size_t kKeepBytes = kImportLineChars * 4 + 1;

// Checks a stream of bytes for well-formed UTF-8, piece by piece.
class Utf8Check {
public:
    bool Add(std::string_view bytes) {
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (need_ > 0) {
                if (b < lo_ || b > hi_) return valid_ = false;
                --need_;
                lo_ = 0x80;
                hi_ = 0xBF;
                continue;
            }
            if (b < 0x80) continue;
            lo_ = 0x80;
            hi_ = 0xBF;
            if (b >= 0xC2 && b <= 0xDF)
                need_ = 1;
            else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                if (b == 0xE0) lo_ = 0xA0;  // no overlong forms
                if (b == 0xED) hi_ = 0x9F;  // no surrogates
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                if (b == 0xF0) lo_ = 0x90;
                if (b == 0xF4) hi_ = 0x8F;  // nothing above U+10FFFF
            } else
                return valid_ = false;
        }
        return true;
    }
    bool Valid() const { return valid_ && need_ == 0; }

private:
    bool valid_ = true;
    int need_ = 0;
    unsigned char lo_ = 0x80;
    unsigned char hi_ = 0xBF;
};

// The length of the UTF-8 sequence that starts at text[at], or 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
    if (at + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

TextFile::TextFile(InputFile file, bool utf8, std::uint64_t start)
    : file_(std::move(file)), utf8_(utf8), offset_(start), piece_(kPieceBytes) {}

bool TextFile::Fill(std::string& error) {
    const std::uint64_t left = file_.size() - offset_;
    if (left == 0) return false;
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece_.size()));
    if (!file_.ReadAt(offset_, {piece_.data(), n}, error)) return false;
    offset_ += n;
    at_ = 0;
    end_ = n;
    return true;
}

int TextFile::Peek(std::string& error) {
    if (at_ == end_ && !Fill(error)) return -1;
    return static_cast<unsigned char>(piece_[at_]);
}

int TextFile::Next(std::string& error) {
    const int c = Peek(error);
    if (c >= 0) ++at_;
    return c;
}

bool TextFile::NextLine(TextLine& line, std::string& error) {
    error.clear();
    std::string raw;
    bool overlong = false;
    int c = Next(error);
    if (c < 0) return false;
    for (; c >= 0 && c != '\n' && c != '\r'; c = Next(error)) {
        if (raw.size() < kKeepBytes)
            raw += static_cast<char>(c);
        else
            overlong = true;
    }
    if (!error.empty()) return false;
    if (c == '\r' && Peek(error) == '\n') ++at_;
    if (!error.empty()) return false;
    Decode(raw, overlong, line);
    return true;
}

void TextFile::Decode(const std::string& raw, bool overlong, TextLine& line) const {
    line.text.clear();
    line.replaced = 0;
    std::size_t at = 0;
    while (at < raw.size() && line.text.size() < kImportLineChars) {
        const std::size_t n = utf8_ ? SequenceLength(raw, at) : 1;
        const std::string_view one(raw.data() + at, n);
        char byte = utf8_ ? Windows1252FromUtf8(one).front() : one.front();
        if (byte == '\0' || (byte == '?' && one != "?")) {
            byte = '?';
            ++line.replaced;
        }
        line.text += byte;
        at += n;
    }
    line.cut = overlong || at < raw.size();
}

std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error) {
    auto file = InputFile::Open(path, "text file", error);
    if (!file) return std::nullopt;
    char bom[3] = {};
    if (!file->ReadAt(0, {bom, static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), 3))},
                      error))
        return std::nullopt;
    if (std::string_view(bom, 3) == "\xEF\xBB\xBF") return TextFile(std::move(*file), true, 3);
    if (std::string_view(bom, 2) == "\xFF\xFE" || std::string_view(bom, 2) == "\xFE\xFF") {
        error = Quoted(path) + " is UTF-16 text; save it as UTF-8 or Windows-1252 to import it";
        return std::nullopt;
    }

    // Windows-1252 text is seldom valid UTF-8, so the whole file decides, before a line is taken.
    Utf8Check check;
    std::vector<char> piece(kPieceBytes);
    for (std::uint64_t at = 0; at < file->size(); at += piece.size()) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(file->size() - at, piece.size()));
        if (!file->ReadAt(at, {piece.data(), n}, error)) return std::nullopt;
        if (!check.Add({piece.data(), n})) break;
    }
    const bool utf8 = check.Valid();
    return TextFile(std::move(*file), utf8, 0);
}

void CloseTextFile(std::optional<TextFile>& file) { file.reset(); }

}  // namespace placardo
