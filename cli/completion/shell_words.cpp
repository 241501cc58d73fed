#include "shell_words.h"

#include <algorithm>

namespace fuse::cli {
namespace {

bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || std::string_view("-_.,+/@%").find(c) != std::string_view::npos;
}

bool IsPlain(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return IsPlain(c); });
}

}  // namespace

std::string PosixQuoted(std::string_view word) {
    if (IsPlain(word)) return std::string(word);
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string BackslashQuoted(std::string_view word) {
    std::string quoted;
    for (const char c : word) {
        if (!IsPlain(c)) quoted += '\\';
        quoted += c;
    }
    return quoted;
}

std::string FishQuoted(std::string_view word) {
    if (IsPlain(word)) return std::string(word);
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\\' || c == '\'') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

std::string HelpLine(std::string_view help) {
    std::string line(help);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace fuse::cli
