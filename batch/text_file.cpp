/*
 * Cuts a file's bytes into lines and passes each to DecodeText with a verdict on its UTF-8,
 * reached while reading. A negative byte value means end or failure, and only the error string
 * tells which.
 */
#include "batch/text_file.h"

#include "batch/text_encoding.h"

namespace placardo {

bool TextFile::NextLine(TextLine& line, std::string& error) {
    error.clear();
    raw_.clear();
    bool overlong = false;
    Utf8Check check;
    int c = bytes_.Next(error);
    if (c < 0) return false;
    for (; c >= 0 && c != '\n' && c != '\r'; c = bytes_.Next(error)) {
        // Bytes past kKeepBytes are checked too, so the verdict covers the whole line and not just
        // the part kept.
        check.Add(static_cast<unsigned char>(c));
        if (raw_.size() < kKeepBytes)
            raw_ += static_cast<char>(c);
        else
            overlong = true;
    }
    if (!error.empty()) return false;
    // Peek leaves a byte that is not LF for the next line: "a\rb" gives two lines, and "a\r\nb"
    // also two, not three.
    if (c == '\r' && bytes_.Peek(error) == '\n') bytes_.Next(error);
    if (!error.empty()) return false;
    DecodeText(raw_, check.Valid(), overlong, line, encoding_.get());
    return true;
}

std::optional<TextFile> OpenTextFile(const std::string& path, std::string& error,
                                     std::shared_ptr<const TextEncoding> encoding) {
    auto bytes = TextBytes::Open(path, "text file", error);
    if (!bytes) return std::nullopt;
    return TextFile(std::move(*bytes), std::move(encoding));
}

void CloseTextFile(std::optional<TextFile>& file) { file.reset(); }

std::optional<bool> IsUtf8File(const std::string& path, std::string& error) {
    auto bytes = TextBytes::Open(path, "data file", error);
    if (!bytes) return std::nullopt;
    Utf8Check check;
    for (int c; (c = bytes->Next(error)) >= 0;) {
        check.Add(static_cast<unsigned char>(c));
        if (check.Broken()) return false;
    }
    if (!error.empty()) return std::nullopt;
    return check.Valid();
}

}  // namespace placardo
