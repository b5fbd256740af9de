/*
 * Loads and saves a single sign as a file of exactly one record, with the record layout left to
 * SerializeSign and DeserializeSign.
 */
#include "batch/template_file.h"

#include "model/sign_record.h"
#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/quoted.h"

namespace placardo {

bool ReadTemplate(const std::string& path, Sign& sign, std::string& error) {
    const auto file = InputFile::Open(path, "template", error);
    if (!file) return false;
    // Stricter than RecordReader, which would accept one extra byte as a trailing remainder; here
    // both a shorter and a longer file are refused.
    if (file->size() != kSignRecordSize) {
        error = Quoted(path) + " is not a template: a template holds one sign of " +
                std::to_string(kSignRecordSize) + " bytes, this file has " +
                std::to_string(file->size());
        return false;
    }
    SignBytes bytes{};
    if (!file->ReadAt(0, {reinterpret_cast<char*>(bytes.data()), bytes.size()}, error))
        return false;
    // Assigned only after the whole record has been read, so a failure leaves the caller's sign
    // unchanged.
    sign = DeserializeSign(bytes.data());
    return true;
}

bool WriteTemplate(const std::string& path, const Sign& sign, std::string& error) {
    const SignBytes bytes = SerializeSign(sign);
    return WriteFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                               error);
}

}  // namespace placardo
