#pragma once

#include <string>
#include <vector>

namespace fuse::testing {

struct ProgramResult {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when the program did not exit normally
};

// Runs `program` with `args`, feeding `input` to its standard input.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

}  // namespace fuse::testing
