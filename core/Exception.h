#pragma once

#include <stdexcept>
#include <string>

// The error family the program reports in its error box. Each error carries only
// its message; the class tells what went wrong.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message)
        : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is no number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// A value beyond the range of a double.
class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError("Floating point overflow") {}
};
