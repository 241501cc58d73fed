#pragma once

#include <stdexcept>

namespace fuse {

// The three arithmetic faults that the calculation reports instead of producing a value.
// Their messages are what the user reads in the error report, so they are fixed texts.
class ArithmeticError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FloatingPointOverflow : public ArithmeticError {
public:
    FloatingPointOverflow() : ArithmeticError("Floating point overflow") {}
};

class InvalidFloatingPointOperation : public ArithmeticError {
public:
    InvalidFloatingPointOperation() : ArithmeticError("Invalid floating point operation") {}
};

class DivisionByZero : public ArithmeticError {
public:
    DivisionByZero() : ArithmeticError("Division by zero") {}
};

}  // namespace fuse
