#pragma once
// The heaviest sign the editor shows: every element in use, for the paint and editing benchmarks.

#include "model/sign.h"

namespace placardo::bench {

// 30 lines, 10 symbols and 5 rules on the largest screen part.
Sign FullSign();

}  // namespace placardo::bench
