#pragma once
// Signs told apart by one field, and record files made of them, for the batch tests.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/sign.h"
#include "tests/file_bytes.h"

namespace placardo::test {

// A sign whose first text line is "sign N".
Sign Numbered(int n);
// The N of each record's first text line ("sign N"), -1 for another text.
std::vector<int> Numbers(const std::string& path);

// Records written back to back, as a batch file holds them, plus extra bytes.
void PutRecords(const std::string& path, const std::vector<int>& numbers,
                const std::string& tail = {});

struct TempDir {
    QTemporaryDir tmp;
    std::string root = tmp.path().toStdString();
    std::string operator/(const std::string& name) const { return root + "/" + name; }
};

}  // namespace placardo::test
