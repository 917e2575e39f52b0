#pragma once
// What the commands of tressil-cli share: console reporting and loading a day.
#include <optional>
#include <string>
#include <vector>

#include "document/Ports.h"
#include "model/Clock.h"

namespace tressil {
class CSettingsStore;
class CTressilDoc;
}

namespace tressil::cli {

// What the desk would show, kept for stderr. Nobody answers questions here (Ports.h), but
// --force says yes ahead to the one an import may ask (the day is archived already).
class ConsolePort : public IMessagePort, public IQuestionPort {
 public:
  explicit ConsolePort(bool force = false) : force_(force) {}
  void AddMessage(int icon, const std::string& text) override {
    if (CallsForAttention(icon)) errors.push_back(text);
  }
  void ClearMessages() override {}
  bool AskYesNo(const std::string& text) override {
    asked = true;
    return force_ || IQuestionPort::AskYesNo(text);
  }
  void ReportError(const std::string& text) override { errors.push_back(text); }

  std::vector<std::string> errors;
  bool asked = false;

 private:
  bool force_;
};

// "DD/MM/YYYY HH:MM", a real date and time (the --at of desk, check and board).
std::optional<LocalTime> ReadMoment(const std::string& text);

// Tabs and line ends separate columns and lines on the desk; a terminal gets one line.
std::string OneLine(std::string text);
// Writes the error on stderr; returns the exit status 1.
int Fail(const std::string& text);
// The errors the port collected, or the fallback when there are none; returns 1.
int FailWith(const ConsolePort& port, const std::string& fallback);
bool EndsWithTsl(const std::string& path);
// Loads the settings file of a data folder. One that cannot be read is moved aside first,
// with a warning on stderr, so that the defaults written next do not replace it.
void LoadDataSettings(CSettingsStore& settings, const std::string& path);

// Loads a .tsl, or an exchange file as an import leaves it (columns, names, no overlap
// resolution). A file of another name that is no exchange file is tried as a .tsl. The
// document must report its errors to `port`.
bool LoadDay(const std::string& path, CTressilDoc& doc, ConsolePort& port);

}  // namespace tressil::cli
