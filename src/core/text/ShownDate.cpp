/*
 * Rewrites a date text for display in two independent steps. If the first word equals one of the
 * seven French weekday names from string 181, it is replaced by the name at the same position in
 * the loaded, possibly translated, list. If the last word reads as day/month/year, it is rewritten
 * with the loaded date format. Text that matches neither step is returned unchanged.
 */
#include "text/ShownDate.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "text/Strings.h"

namespace tressil {

namespace {

// The seven weekday names of a list "/Dimanche/Lundi/.../Samedi/" (string 181).
std::vector<std::string> Weekdays(const std::string& list) {
  // Empty pieces are skipped, so the leading and trailing "/" add no names; "/A//B/" gives two
  // names.
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from < list.size()) {
    const std::size_t to = std::min(list.find('/', from), list.size());
    if (to > from) names.push_back(list.substr(from, to - from));
    from = to + 1;
  }
  return names;
}

// "DD/MM/YYYY" read whole; false for anything else.
bool ReadDayMonthYear(std::string_view word, int out[3]) {
  // Each of the three parts must be 1 to 4 characters long and be read entirely by from_chars.
  // Values are not range-checked, so "31/13/2010" is accepted; "19/06/2010" gives 19, 6, 2010.
  int k = 0;
  std::size_t from = 0;
  for (; k < 3; ++k) {
    const std::size_t to = k < 2 ? word.find('/', from) : word.size();
    if (to == std::string_view::npos || to == from || to - from > 4) return false;
    const auto [end, error] = std::from_chars(word.data() + from, word.data() + to, out[k]);
    if (error != std::errc() || end != word.data() + to) return false;
    from = to + 1;
  }
  return true;
}

}  // namespace

std::string ShownDate(std::string_view date) {
  std::string out(date);
  // Plandor names the weekday in French.
  const std::size_t blank = out.find(' ');
  const std::vector<std::string> french = Weekdays(FrenchString(181));
  const std::vector<std::string> shown = Weekdays(LoadString(181));
  // The weekday step runs only when both lists hold exactly seven names. compare matches only when
  // the whole first word equals the name.
  if (blank != std::string::npos && french.size() == 7 && shown.size() == 7) {
    for (std::size_t i = 0; i < 7; ++i) {
      if (out.compare(0, blank, french[i]) == 0) {
        out.replace(0, blank, shown[i]);
        break;
      }
    }
  }
  // With no blank, the whole text counts as the last word, so "19/06/2010" on its own is
  // reformatted as well.
  const std::size_t last = out.rfind(' ');
  const std::size_t start = last == std::string::npos ? 0 : last + 1;
  int dmy[3] = {0, 0, 0};
  if (ReadDayMonthYear(std::string_view(out).substr(start), dmy))
    out.replace(start, std::string::npos,
                FormatText(LoadString(IDS_SHOWN_DATE).c_str(), dmy[0], dmy[1], dmy[2]));
  return out;
}

}  // namespace tressil
