/*
 * Builds signs that differ only in a numbered first text line, writes them to files as bare
 * back-to-back records and reads the numbers back, so tests can check which records a file holds
 * and in what order.
 */
#include "tests/batch/batch_fixture.h"

#include "model/sign_record.h"
#include "model/text_codec.h"

namespace placardo::test {

Sign Numbered(int n) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    s.numLines = 1;
    CopyText(s.lineText[0], "sign " + std::to_string(n));
    return s;
}

void PutRecords(const std::string& path, const std::vector<int>& numbers, const std::string& tail) {
    std::string bytes;
    for (const int n : numbers) {
        const SignBytes b = SerializeSign(Numbered(n));
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    Put(path, bytes + tail);
}

std::vector<int> Numbers(const std::string& path) {
    const std::string bytes = Slurp(path);
    std::vector<int> numbers;
    // A partial record at the end is left out, so a tail from PutRecords adds no number.
    for (std::size_t at = 0; at + kSignRecordSize <= bytes.size(); at += kSignRecordSize) {
        const Sign s = DeserializeSign(reinterpret_cast<const uint8_t*>(bytes.data() + at));
        const std::string_view text = FieldText(s.lineText[0]);
        numbers.push_back(text.starts_with("sign ") ? std::stoi(std::string(text.substr(5))) : -1);
    }
    return numbers;
}

}  // namespace placardo::test
