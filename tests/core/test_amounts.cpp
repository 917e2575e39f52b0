// The amount rule the command line and the player sheet share: a sum is taken only when the
// day's 32-bit amount gives it back as typed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/Amounts.h"
#include "rules/Fields.h"

using namespace tressil;

TEST(Amounts, RefusedBeyondTwoDecimalsOrTheBoundTheFileKeeps) {
  const struct {
    const char* text;
    AmountProblem expected;
  } cases[] = {
      {"0", AmountProblem::None},          {"12,5", AmountProblem::None},
      {"12.50", AmountProblem::None},      {"12,500", AmountProblem::None},
      {"131071.99", AmountProblem::None},  {"0131071", AmountProblem::None},
      {"-131071,99", AmountProblem::None}, {"", AmountProblem::None},
      {"12,345", AmountProblem::TooManyDecimals}, {"0.001", AmountProblem::TooManyDecimals},
      {"131072", AmountProblem::TooLarge}, {"131072.00", AmountProblem::TooLarge},
      {"99999999999", AmountProblem::TooLarge}, {"-200000", AmountProblem::TooLarge},
      {"1000000", AmountProblem::TooLarge},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckAmount(c.text), c.expected) << c.text;
  }
  EXPECT_NE(AmountProblemText(AmountProblem::TooLarge).find(kMaxAmountText), std::string::npos);
  EXPECT_NE(AmountProblemText(AmountProblem::TooManyDecimals).find("deux décimales"),
            std::string::npos);
  EXPECT_EQ(AmountProblemText(AmountProblem::None), "");
}

// The bound is the file's own: the cents up to it come back through a float as typed, and
// just above it two cents share one float.
TEST(Amounts, EveryCentUpToTheBoundComesBackExactlyAndNotBeyond) {
  char text[32];
  const long long last = 13107199;  // kMaxAmount in cents
  // Every cent of the top of the range, where the float's step is widest; a sample below.
  for (long long cents = 0; cents <= last; cents += cents < 10000000 ? 97 : 1) {
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    if (FormatAmount(ReadAmount(text)) != text) {
      ADD_FAILURE() << text << " comes back as " << FormatAmount(ReadAmount(text));
      break;
    }
  }
  EXPECT_EQ(CheckAmount(text), AmountProblem::None);
  bool lost = false;
  for (long long cents = last + 1; cents < last + 200 && !lost; ++cents) {
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    lost = FormatAmount(ReadAmount(text)) != text;
    EXPECT_EQ(CheckAmount(text), AmountProblem::TooLarge) << text;
  }
  EXPECT_TRUE(lost) << "a cent just above the bound is lost by the float";
}
