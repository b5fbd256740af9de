#pragma once
// A batch held in memory, read record by record as a print job reads the working file.

#include <vector>

#include "print/print_job.h"

namespace placardo::test {

inline ReadSignFn ReaderOf(const std::vector<Sign>& batch) {
    return [&batch](int index, Sign& sign) {
        if (index < 0 || index >= static_cast<int>(batch.size())) return false;
        sign = batch[static_cast<std::size_t>(index)];
        return true;
    };
}

}  // namespace placardo::test
