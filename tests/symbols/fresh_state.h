#pragma once
// Every symbol engine test starts from the state of a freshly started program.
// Device points print as (x, y) in failures.

#include <gtest/gtest.h>

#include <ostream>

#include "symbols/symbol_state.h"

namespace placardo {

inline void PrintTo(const DevicePoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

class FreshSymState : public ::testing::Test {
protected:
    SymbolState state;
};

}  // namespace placardo
