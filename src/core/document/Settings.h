#pragma once
// The settings store: named text values in named sections, filled from the settings file at
// start-up and written back whole at exit. Reading a missing key stores the default given,
// so every key read during a run reaches the file.
//
// One lock guards the store: the mail worker thread records the last recipient while the
// interface thread reads other keys.
#include <map>
#include <mutex>
#include <string>

namespace tressil {

enum class SettingsLoad {
  Loaded,     // read, whole or (a damaged file) what could be
  Missing,    // no file: a first run
  Unreadable  // a file there, but nothing of it could be read
};

// Renames a settings file that cannot be read to "NAME.illisible-2026-12-16_14h05m12", so
// that the defaults written next do not replace it. The new name; "" when it could not be
// renamed.
std::string MoveAsideUnreadableSettings(const std::string& path);

class CSettingsStore {
 public:
  // Empties the store, then fills it from the file: any well-formed file whatever its line
  // layout; a damaged one line by line, damaged items skipped. A missing or unreadable file
  // leaves the store empty.
  SettingsLoad LoadSettings(const std::string& path);
  // Writes the whole store (a temporary file renamed over the old one, so a failed write
  // keeps the previous settings), then empties the store. False when the write failed;
  // `reason` then holds the system's reason.
  bool SaveSettings(const std::string& path, const std::string& productVersion,
                    std::string* reason = nullptr);

  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue);
  int GetSettingInt(const std::string& section, const std::string& key, int defaultValue);
  bool SetSetting(const std::string& section, const std::string& key, const std::string& value);
  bool SetSettingInt(const std::string& section, const std::string& key, int value);
  void ClearSettings();

  // Read-only look-ups that store nothing (tests, diagnostics).
  bool Contains(const std::string& section, const std::string& key) const;
  std::map<std::string, std::map<std::string, std::string>> Snapshot() const;

  // The usual decimal conversion: leading blanks, sign, digits; 0 when there are none.
  static int ToInt(const std::string& text);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

// The process-wide store.
CSettingsStore& Settings();

inline std::string GetSetting(const std::string& s, const std::string& k, const std::string& d) {
  return Settings().GetSetting(s, k, d);
}
inline int GetSettingInt(const std::string& s, const std::string& k, int d) {
  return Settings().GetSettingInt(s, k, d);
}
inline bool SetSetting(const std::string& s, const std::string& k, const std::string& v) {
  return Settings().SetSetting(s, k, v);
}
inline bool SetSettingInt(const std::string& s, const std::string& k, int v) {
  return Settings().SetSettingInt(s, k, v);
}

}  // namespace tressil
