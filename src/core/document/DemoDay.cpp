#include "DemoDay.h"

#include <regex>

#include "text/Strings.h"
#include "model/Cp1252.h"

namespace tressil {

std::string WeekdayName(int weekday) {
  // "/Dimanche/Lundi/.../Samedi/"
  const std::string list = LoadString(181);
  int index = 0;
  size_t start = 1;
  while (start < list.size()) {
    size_t end = list.find('/', start);
    if (end == std::string::npos) break;
    if (index == ((weekday % 7) + 7) % 7) return list.substr(start, end - start);
    ++index;
    start = end + 1;
  }
  return "";
}

std::string RedateExchangeFile(const std::string& bytes, const LocalTime& today) {
  std::smatch m;
  static const std::regex kDate(R"re(<planning[^>]*\bdate="([^" ]*) (\d\d/\d\d/\d{4})")re");
  if (!std::regex_search(bytes, m, kDate)) return "";
  const std::string oldWeekday = m[1].str();
  const std::string oldDate = m[2].str();
  const std::string newDate = FormatDDMMYYYY(today);
  std::string out;
  out.reserve(bytes.size());
  size_t pos = 0;
  for (;;) {
    size_t at = bytes.find(oldDate, pos);
    if (at == std::string::npos) break;
    out.append(bytes, pos, at - pos);
    out += newDate;
    pos = at + oldDate.size();
  }
  out.append(bytes, pos, std::string::npos);
  const std::string oldAttr = "date=\"" + oldWeekday + " " + newDate + "\"";
  const std::string newAttr =
      "date=\"" + Utf8ToCp1252(WeekdayName(today.weekday)) + " " + newDate + "\"";
  size_t at = out.find(oldAttr);
  if (at != std::string::npos) out.replace(at, oldAttr.size(), newAttr);
  return out;
}

}  // namespace tressil
