// What the number reader takes of a typed text: for the tests and the fuzz target, which compare
// it with a reference reader, and not for the program, which needs only the number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <version>

namespace quorvant::detail {

// The prefix (after blanks are dropped) that readNumber converts; empty when no digit was read.
std::string acceptedPrefix(std::string_view text);

// The value of a decimal number as the scanner accepts it (an optional minus, digits with at most
// one point, an optional exponent), correctly rounded; nullopt when it is beyond a double's range
// (too large, or too small for a nonzero value). decimalValue is the one the reader uses:
// from_chars where the C++ library has it for a double, else the stand-in, strtod's reading,
// which the fuzz target holds against from_chars wherever both are there.
std::optional<double> decimalValue(std::string_view number);
std::optional<double> decimalStandIn(std::string_view number);
#ifdef __cpp_lib_to_chars
std::optional<double> decimalFromChars(std::string_view number);
#endif

} // namespace quorvant::detail
