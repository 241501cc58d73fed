#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace fuse::testing {

// A row of a table of test cases: it starts with its name, which GoogleTest prints for the row
// and appends to the test's name, so that a failure says which case broke. A row type derives
// from this and lists its own fields after the name: {"Copper10", "10", 80.0, "0.25"}.
struct NamedCase {
    std::string name;
};

template <class Row>
requires std::derived_from<Row, NamedCase>
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto kCaseName = [](const auto& info) { return info.param.name; };

}  // namespace fuse::testing
