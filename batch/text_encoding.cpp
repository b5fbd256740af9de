/*
 * Turns text in a named character set into UTF-8 through iconv. Open tries a new converter on a
 * sample of ASCII before handing it out, and Decode then runs each piece of text through that same
 * handle, resetting it first. Decode is const yet changes the handle's state, so one object must
 * not decode on two threads at once.
 */
#include "batch/text_encoding.h"

#include <cerrno>

#include "platform/quoted.h"

namespace placardo {
namespace {

constexpr const char* kOffered[] = {
    "Windows-1252", "Windows-1250", "Windows-1251", "Windows-1253", "Windows-1254", "Windows-1255",
    "Windows-1256", "Windows-1257", "Windows-1258", "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-5",
    "ISO-8859-7",   "ISO-8859-9",   "ISO-8859-13",  "ISO-8859-15",  "ISO-8859-16",  "KOI8-R",
    "KOI8-U",       "Shift_JIS",    "EUC-JP",       "GB18030",      "Big5",         "EUC-KR",
};

// What the readers look for in the file's own bytes.
constexpr std::string_view kAsciiProbe = "\t\n\r ,;\"AZaz09";

}  // namespace

std::shared_ptr<const TextEncoding> TextEncoding::Open(const std::string& name,
                                                       std::string& error) {
    const iconv_t cd = iconv_open("UTF-8", name.c_str());
    // iconv's way of saying no: the handle (iconv_t)-1.
    if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        error = "no encoding is named " + Quoted(name) + " (iconv -l lists the names known)";
        return nullptr;
    }
    // The object owns cd from here on, so the early return below closes it through the destructor.
    std::shared_ptr<const TextEncoding> encoding(new TextEncoding(cd, name));
    if (encoding->Decode(kAsciiProbe) != kAsciiProbe) {
        error = Quoted(name) + " does not keep ASCII's bytes as they are, so its lines cannot " +
                "be told apart; save the file as UTF-8";
        return nullptr;
    }
    return encoding;
}

TextEncoding::~TextEncoding() { iconv_close(cd_); }

std::string TextEncoding::Decode(std::string_view raw) const {
    std::string out;
    char buffer[256];
    // All-null arguments return the handle to its initial state, so a shift left by the previous
    // call cannot colour this text.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(cd_, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        // E2BIG only means the buffer is full: 300 ASCII bytes take two rounds, 256 and then 44,
        // with in and inLeft already standing at the rest.
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // An invalid or cut sequence: one byte of it stands for nothing, and reading goes on.
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    // Null input with an output buffer writes what the converter still holds back, such as a last
    // letter in Windows-1258 that waited for a combining mark.
    iconv(cd_, nullptr, nullptr, &to, &toLeft);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    return out;
}

bool OpenEncoding(const std::string& name, std::shared_ptr<const TextEncoding>& encoding,
                  std::string& error) {
    // Null has two meanings here, told apart by the result: true for no name, false for a failed
    // Open.
    encoding = name.empty() ? nullptr : TextEncoding::Open(name, error);
    return name.empty() || encoding;
}

std::span<const char* const> OfferedEncodings() { return kOffered; }

}  // namespace placardo
