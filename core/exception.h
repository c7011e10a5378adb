#pragma once

#include <exception>
#include <string>
#include <utility>

#include "core/meldungen.h"

namespace quotiva {

// Base of every error the core raises. It carries the text shown to the user
// (UTF-8); callers catch the derived types.
class Exception : public std::exception {
public:
    explicit Exception(std::string meldung) : meldung_(std::move(meldung)) {}
    const char* what() const noexcept override { return meldung_.c_str(); }

private:
    std::string meldung_;
};

class ENennerNullException : public Exception {
public:
    using Exception::Exception;
};

class EPeriodeZuLangException : public Exception {
public:
    using Exception::Exception;
};

class EGanzzahlUeberlaufException : public Exception {
public:
    using Exception::Exception;
};

// Raised by checked arithmetic instead of wrapping.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception(std::string(MeldungArithmeticOverflow)) {}
};

// Raised instead of an integer division by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception(std::string(MeldungDivisionByZero)) {}
};

}  // namespace quotiva
