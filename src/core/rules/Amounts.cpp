#include "rules/Amounts.h"

#include <cstddef>

#include "text/Strings.h"

namespace tressil {

AmountProblem CheckAmount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Euros and cents from the digits themselves: "99999999999" must not pass as the float
  // it would round to.
  std::string whole, cents;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (point) {
        cents += c;
      } else if (!(whole.empty() && c == '0')) {
        whole += c;
      }
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Trailing zeros say nothing more: "12,500" is 12.50.
  while (!cents.empty() && cents.back() == '0') cents.pop_back();
  const std::size_t decimals = cents.size();
  if (decimals > 2) return AmountProblem::TooManyDecimals;
  // kMaxAmount is 131071.99: six whole digits at most, and the euros at most 131071.
  if (whole.size() > 6 || (whole.size() == 6 && whole > "131071")) return AmountProblem::TooLarge;
  return AmountProblem::None;
}

std::string AmountProblemText(AmountProblem problem) {
  switch (problem) {
    case AmountProblem::None:
      return {};
    case AmountProblem::TooManyDecimals:
      return LoadString(IDS_AMOUNT_DECIMALS);
    case AmountProblem::TooLarge:
      return FormatText(LoadString(IDS_AMOUNT_TOO_LARGE).c_str(), kMaxAmountText);
  }
  return {};
}

}  // namespace tressil
