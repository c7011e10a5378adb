#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace quotiva {

// Base of every error the core raises. It carries the text shown to the user
// (UTF-8); callers catch the derived types. Which situation raises which type
// with which text is told in fehlerfaelle.h.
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

// A text that is not of the form a reader takes; Position is the 1-based
// byte position of the first character that does not belong (one past the
// end where the text stops too early).
class ESyntaxException : public Exception {
public:
    ESyntaxException(std::string meldung, std::size_t position) : Exception(std::move(meldung)), position_(position)
    {
    }
    std::size_t Position() const noexcept { return position_; }

private:
    std::size_t position_;
};

// Raised by checked arithmetic instead of wrapping.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Arithmetic overflow") {}
};

// A number read from a text lies outside the signed 64-bit range. An
// EIntOverflow with its text, so that whatever catches the overflow catches
// this too; only the German message (MeldungAufDeutsch) tells the two apart.
class EZahlZuGross : public EIntOverflow {};

// A number of a fraction's text that a digit takes outside the signed
// 64-bit range: a syntax error at that digit, which the page names in plain
// words as a number too large (MeldungAufDeutsch).
class EZahlZuGrossImText : public ESyntaxException {
public:
    using ESyntaxException::ESyntaxException;
};

// Raised instead of an integer division by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

}  // namespace quotiva
