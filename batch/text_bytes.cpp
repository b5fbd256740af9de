/*
 * Feeds a text file to a parser byte by byte from a buffer that is refilled a piece at a time.
 * Open settles the byte-order mark and so where reading starts; after that Fill does all the
 * reading and passes each new piece through LooksLikeText. The NUL test acts on the piece at hand,
 * while the control-character counts add up over the file and are judged at its end.
 */
#include "batch/text_bytes.h"

#include <algorithm>

#include "platform/quoted.h"

namespace placardo {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;

}  // namespace

TextBytes::TextBytes(InputFile file, std::string path, std::uint64_t start)
    : file_(std::move(file)), path_(std::move(path)), offset_(start), piece_(kPieceBytes) {}

std::optional<TextBytes> TextBytes::Open(const std::string& path, const char* what,
                                         std::string& error) {
    auto file = InputFile::Open(path, what, error);
    if (!file) return std::nullopt;
    char bom[3] = {};
    // Reads no more than the file holds. The array starts as zeros, so a file shorter than a mark
    // cannot match it by accident.
    if (!file->ReadAt(0, {bom, static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), 3))},
                      error))
        return std::nullopt;
    if (std::string_view(bom, 3) == "\xEF\xBB\xBF") return TextBytes(std::move(*file), path, 3);
    if (std::string_view(bom, 2) == "\xFF\xFE" || std::string_view(bom, 2) == "\xFE\xFF") {
        error = Quoted(path) + " is UTF-16 text; save it as UTF-8 or Windows-1252 to import it";
        return std::nullopt;
    }
    return TextBytes(std::move(*file), path, 0);
}

bool TextBytes::LooksLikeText(std::string_view bytes, std::string& error) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            error = Quoted(path_) + " holds NUL bytes, so it does not look like a text file";
            return false;
        }
        if (b == '\n' || b == '\r') continue;
        // Bytes from 0x80 up count as ordinary, so accented text in UTF-8 or Windows-1252 does not
        // look like control characters.
        ++((b < 0x20 && b != '\t') || b == 0x7F ? controls_ : others_);
    }
    return true;
}

bool TextBytes::Fill(std::string& error) {
    const std::uint64_t left = file_.size() - offset_;
    // Reached for an empty file too, where 0 > 0 is false, so it simply ends without an error.
    // Equal counts also pass.
    if (left == 0) {
        if (controls_ > others_)
            error = Quoted(path_) +
                    " is mostly control characters, so it does not look like a text file";
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece_.size()));
    // Bytes still buffered move to the front, so Ahead can look past a piece's end.
    const std::size_t kept = end_ - at_;
    std::copy(piece_.begin() + static_cast<std::ptrdiff_t>(at_),
              piece_.begin() + static_cast<std::ptrdiff_t>(end_), piece_.begin());
    // Grows only when Ahead refills a part-used buffer: 10 bytes kept and 65536 new ones need
    // 65546. Peek refills only when nothing is left.
    if (piece_.size() < kept + n) piece_.resize(kept + n);
    if (!file_.ReadAt(offset_, {piece_.data() + kept, n}, error)) return false;
    if (!LooksLikeText({piece_.data() + kept, n}, error)) return false;
    offset_ += n;
    at_ = 0;
    end_ = kept + n;
    return true;
}

std::string_view TextBytes::Ahead(std::string& error) {
    // The result of Fill is not needed: at the end of the file the view is just shorter, and a
    // failure shows in error. The view points into piece_, so the next refill invalidates it.
    if (end_ - at_ < kPieceBytes) Fill(error);
    return {piece_.data() + at_, end_ - at_};
}

}  // namespace placardo
