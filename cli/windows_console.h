#pragma once

namespace fuse::cli {

// While it lives, the console shows what the tool writes as UTF-8; it puts back the code page
// it found. The tool writes UTF-8 bytes, and a console left in its OEM code page would show the
// Cyrillic of the help text and of the messages as other letters. Does nothing without a
// console.
class Utf8ConsoleOutput {
public:
    Utf8ConsoleOutput();
    ~Utf8ConsoleOutput();
    Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
    Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

private:
    unsigned int found_ = 0;  // the code page to put back; 0 when nothing was changed
};

}  // namespace fuse::cli
