#include "windows_console.h"

#include <windows.h>

namespace fuse::cli {

Utf8ConsoleOutput::Utf8ConsoleOutput() {
    const UINT found = GetConsoleOutputCP();  // 0 without a console
    if (found != 0 && found != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) found_ = found;
}

Utf8ConsoleOutput::~Utf8ConsoleOutput() {
    if (found_ != 0) SetConsoleOutputCP(found_);
}

}  // namespace fuse::cli
