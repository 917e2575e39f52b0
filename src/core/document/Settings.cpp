#include "Settings.h"

#include <algorithm>
#include <cctype>

#include "model/XmlStream.h"

namespace tressil {
namespace {

// Names that the writer can put back as a tag: a hand-edited or damaged file may hold
// anything between '<' and '>'.
bool IsCleanName(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  auto c0 = static_cast<unsigned char>(name[0]);
  if (!(std::isalpha(c0) || c0 == '_' || c0 >= 0x80)) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    auto c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80;
  });
}

// Control characters other than tab and line feed do not belong in a setting.
std::string CleanValue(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 || c == '\t' || c == '\n') out += ch;
  }
  return out;
}

}  // namespace

CSettingsStore& Settings() {
  static CSettingsStore store;
  return store;
}

int CSettingsStore::ToInt(const std::string& text) {
  auto v = CXmlReader::ParseInt(text);
  if (v > 2147483647) return 2147483647;
  if (v < -2147483647 - 1) return -2147483647 - 1;
  return static_cast<int>(v);
}

void CSettingsStore::LoadSettings(const std::string& path) {
  std::map<std::string, std::map<std::string, std::string>> loaded;
  CXmlReader reader(path);
  if (reader.IsOpen() && reader.FindElement("options")) {
    std::map<std::string, std::string>* current = nullptr;
    std::string name;
    for (;;) {
      int kind = reader.NextElementName(name);
      if (kind == 0) break;
      if (kind == 1) {
        if (IsCleanName(name)) {
          current = &loaded[name];
          current->clear();
        } else {
          current = nullptr;  // the keys of a damaged section are skipped with it
        }
      } else {
        std::string value = reader.ReadText();
        if (current && IsCleanName(name)) (*current)[name] = CleanValue(value);
      }
    }
  }
  std::lock_guard lock(mutex_);
  sections_ = std::move(loaded);
}

bool CSettingsStore::SaveSettings(const std::string& path, const std::string& productVersion,
                                  std::string* reason) {
  std::map<std::string, std::map<std::string, std::string>> all;
  {
    std::lock_guard lock(mutex_);
    all.swap(sections_);
  }
  CXmlWriter writer(path);
  writer.WriteDeclaration();
  writer.OpenElement("options");
  writer.WriteAttribute("version", productVersion);
  for (const auto& [section, keys] : all) {
    writer.OpenElement(section);
    for (const auto& [key, value] : keys) writer.WriteElement(key, value);
    writer.CloseElement();
  }
  writer.CloseElement();
  writer.CloseAllElements();
  if (writer.Close()) return true;
  if (reason) *reason = writer.FailureReason();
  return false;
}

std::string CSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) {
  std::lock_guard lock(mutex_);
  auto& keys = sections_[section];
  auto it = keys.find(key);
  if (it == keys.end()) it = keys.emplace(key, defaultValue).first;
  return it->second;
}

int CSettingsStore::GetSettingInt(const std::string& section, const std::string& key,
                                  int defaultValue) {
  return ToInt(GetSetting(section, key, std::to_string(defaultValue)));
}

bool CSettingsStore::SetSetting(const std::string& section, const std::string& key,
                                const std::string& value) {
  std::lock_guard lock(mutex_);
  sections_[section][key] = value;
  return true;
}

bool CSettingsStore::SetSettingInt(const std::string& section, const std::string& key,
                                   int value) {
  return SetSetting(section, key, std::to_string(value));
}

void CSettingsStore::ClearSettings() {
  std::lock_guard lock(mutex_);
  sections_.clear();
}

bool CSettingsStore::Contains(const std::string& section, const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto s = sections_.find(section);
  return s != sections_.end() && s->second.count(key) != 0;
}

std::map<std::string, std::map<std::string, std::string>> CSettingsStore::Snapshot() const {
  std::lock_guard lock(mutex_);
  return sections_;
}

}  // namespace tressil
