#pragma once

#include <QString>

#include <ostream>

// Lets test failures show texts rather than UTF-16 units. Every test file
// that compares QStrings includes this, so all of them print alike.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
