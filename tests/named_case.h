#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace fuse::testing {

// A row of a table of test cases starts with its name: GoogleTest prints the row as its name
// and appends the name to the test's, so that a failure says which case broke. A test file
// brings the printer in with `using testing::PrintTo;` beside its row types, and names its
// rows with kCaseName.
template <class Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string>;
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto kCaseName = [](const auto& info) { return info.param.name; };

}  // namespace fuse::testing
