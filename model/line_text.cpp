#include "model/line_text.h"

#include <QString>

#include "model/stand_in.h"
#include "model/text_codec.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

// The bytes of the first `chars` characters.
std::size_t BytesOfChars(std::string_view utf8, std::size_t chars) {
    std::size_t i = 0;
    // A cut at the returned offset falls between code points, not inside a UTF-8 sequence; a
    // shorter text gives its whole size.
    for (std::size_t n = 0; n < chars && i < utf8.size(); ++n) NextCodePoint(utf8, i);
    return i;
}

}  // namespace

bool HasFullText(const Sign& sign, int i) {
    const std::string_view full = FieldText(sign.lineFull[i]);
    return !full.empty() && StandIn(full) == FieldText(sign.lineText[i]);
}

std::string LineText(const Sign& sign, int i) {
    if (HasFullText(sign, i)) return std::string(FieldText(sign.lineFull[i]));
    return Utf8FromWindows1252(FieldText(sign.lineText[i]));
}

std::string LineTextForm(std::string_view utf8) {
    // A text of Windows-1252 characters is composed already: the set has no combining mark.
    if (SpelledInWindows1252(utf8))
        return std::string(utf8.substr(0, BytesOfChars(utf8, kTextWidth - 1)));
    // Composing comes before the cut, so an e with a combining acute counts as one character of
    // the limit, not two.
    const std::string composed = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
                                     .normalized(QString::NormalizationForm_C)
                                     .toStdString();
    return composed.substr(0, BytesOfChars(composed, kTextWidth - 1));
}

void SetLineText(Sign& sign, int i, std::string_view utf8) {
    const std::string text = LineTextForm(utf8);
    if (SpelledInWindows1252(text)) {
        CopyText(sign.lineText[i], Windows1252FromUtf8(text));
        sign.lineFull[i][0] = '\0';
        return;
    }
    CopyText(sign.lineText[i], StandIn(text));
    CopyText(sign.lineFull[i], text);
}

}  // namespace placardo
