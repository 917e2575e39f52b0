/*
 * Helpers shared by the command-line commands: where data, settings and temporary files live, how
 * an error reaches stderr as one prefixed line, and how a day file is loaded. LoadDay chooses
 * between an exchange file and a .tsl by extension and then by content, reporting through the
 * ConsolePort's error list, which FailWith prints. ReadMoment turns the --at text into a checked
 * LocalTime with its weekday.
 */
#include "CliCommon.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Commands.h"
#include "document/DayFormats.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "text/Strings.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil::cli {

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME wins when set and non-empty; with neither it nor HOME, the folder goes under the
  // current directory.
  if (xdg && *xdg) return std::string(xdg) + "/Tressil";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/Tressil";
}

std::string DataFolder(std::string option) {
  if (option.empty()) option = DefaultDataFolder();
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(option, ec);
  // Made absolute and normalized when possible; on error the text stays as given. Trailing slashes
  // are then cut but a lone "/" is kept, so "/srv/day/" becomes "/srv/day".
  if (!ec) option = absolute.lexically_normal().string();
  while (option.size() > 1 && option.back() == '/') option.pop_back();
  return option;
}

void LoadDataSettings(CSettingsStore& settings, const std::string& path) {
  // Only a file that exists but cannot be read is moved aside; an empty result from the move
  // leaves nothing to report.
  if (settings.LoadSettings(path) != SettingsLoad::Unreadable) return;
  const std::string aside = MoveAsideUnreadableSettings(path);
  if (aside.empty()) return;
  std::cerr << "tressil-cli: "
            << OneLine(FormatText(LoadString(IDS_SETTINGS_UNREADABLE).c_str(), path.c_str(),
                                  aside.c_str()))
            << "\n";
}

std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string t = tmp && *tmp ? tmp : "/tmp";
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  return t;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

int Fail(const std::string& text) {
  std::cerr << "tressil-cli: " << OneLine(text) << "\n";
  return 1;
}

int FailWith(const ConsolePort& port, const std::string& fallback) {
  if (port.errors.empty()) return Fail(fallback);
  // Each collected error gets its own prefixed line.
  for (const auto& e : port.errors) Fail(e);
  return 1;
}

bool EndsWithTsl(const std::string& path) {
  // Case is ignored, so "DAY.TSL" counts; a path under four characters never does.
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".tsl";
}

bool LoadDay(const std::string& path, CTressilDoc& doc, ConsolePort& port) {
  if (!EndsWithTsl(path)) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
      port.errors.push_back("Le fichier " + path + " ne peut pas être lu.");
      return false;
    }
    // Read once: the check and the day come from the same reader.
    CXmlReader reader = CXmlReader::FromBytes(std::move(*bytes));
    // Any result other than Unreadable is read as an exchange day; otherwise the same file is
    // tried as a .tsl, and on failure its errors are replaced by one message naming both formats.
    if (CheckExchangeReader(reader) != ExchangeCheck::Unreadable)
      return ReadExchangeDay(reader, doc.tournoi, doc.matches, doc.joueurs);
    if (!doc.OnOpenDocument(path)) {
      port.errors.clear();
      port.errors.push_back("Le fichier " + path +
                            " n'est ni un fichier d'échange ni un planning Tressil.");
      return false;
    }
    return true;
  }
  return doc.OnOpenDocument(path);
}

std::optional<LocalTime> ReadMoment(const std::string& text) {
  int d, mo, y, h, mi;
  char tail;
  // Exactly 16 characters are required and the trailing %c must match nothing, so "1/3/2024 9:05"
  // or text after the minutes is refused.
  if (text.size() != 16 ||
      std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d%c", &d, &mo, &y, &h, &mi, &tail) != 5)
    return std::nullopt;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || h < 0 ||
      mi < 0)
    return std::nullopt;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // February allows 29 in the table, so the leap rule decides: 2024 passes, 1900 does not.
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  // Sakamoto's weekday, 0 = Sunday.
  static const int kT[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int yy = mo < 3 ? y - 1 : y;
  // Example: 01/03/2024 gives yy = 2024 and 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5,
  // a Friday; yy is never negative since y is at least 1.
  const int wd = (yy + yy / 4 - yy / 100 + yy / 400 + kT[mo - 1] + d) % 7;
  return LocalTime{y, mo, d, h, mi, 0, wd};
}

}  // namespace tressil::cli
