#pragma once
// Sums of money as a day keeps them: each amount of a player is a 32-bit float in the .tsl
// file, which keeps every sum to the cent only up to a bound (above it two neighbouring
// cents share one float). A sum typed at the desk or on the command line is refused when it
// would not come back as typed: more than two decimals, or beyond that bound.
#include <string>
#include <string_view>

namespace tressil {

// The largest sum kept exactly to the cent: below 2^17 a float's step is at most 1/128, so
// the nearest cent is always found again; above it the step is 1/64.
inline constexpr double kMaxAmount = 131071.99;
inline constexpr const char* kMaxAmountText = "131071.99";

enum class AmountProblem { None, TooManyDecimals, TooLarge };
// The sum of a text read as ReadAmount reads it (a sign, digits, one "." or ","), judged
// on its digits, not on the float it gives.
AmountProblem CheckAmount(std::string_view text);
// What is wrong, in the program's words; it names the bound. "" for None.
std::string AmountProblemText(AmountProblem problem);

}  // namespace tressil
