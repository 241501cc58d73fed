#pragma once

#include <string>

#include "command_line.h"

namespace fuse::cli {

// The table of results: a row per input (or per value of the default series), a column per
// material, under a header with the materials' names. Aligned columns, or CSV (RFC 4180: CRLF
// line ends, fields quoted where they hold a comma, a quote or a line break).
struct Table {
    std::string text;
    bool errors = false;  // some cell holds an arithmetic fault, or the table has no rows
    std::string message;  // for standard error: why a table has no rows
};

Table MakeTable(const Options& options);

}  // namespace fuse::cli
