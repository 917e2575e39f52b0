/*
 * Keeps the program's settings as sections of key-to-text pairs in one process-wide store guarded
 * by a mutex. Loading first reads the file as a well-formed document (an options root, sections
 * under it, keys with text under those). When that fails, a line-by-line reader keeps what it can,
 * and only its failure makes the load Unreadable. Both readers keep only names the writer could
 * put back as tags, and strip control characters from values. Saving moves the sections out of the
 * store into an XML writer.
 */
#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

#include "model/Cp1252.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil {
namespace {

// Names that the writer can put back as a tag: a hand-edited or damaged file may hold
// anything between '<' and '>'.
bool IsCleanName(const std::string& name) {
  // Up to 200 bytes, starting with a letter, '_' or a byte from 0x80 up, then letters, digits,
  // '_', '-', '.' or such bytes.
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
    // Example: "a\rb\x01c" keeps "abc".
    if (c >= 0x20 || c == '\t' || c == '\n') out += ch;
  }
  return out;
}

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// The structure of a well-formed file, whatever its line layout (one line from another tool,
// indented by hand): options > section > key with its text. False when the bytes are not
// a well-formed document with an `options` root.
bool ReadWellFormed(const std::string& bytes, Sections& out) {
  // `open` is the stack of tags entered: depth 1 is the options root, 2 a section, 3 a key whose
  // text gathers in `value`.
  std::vector<std::string> open;
  std::map<std::string, std::string>* section = nullptr;
  std::string key;
  std::string value;
  bool rootSeen = false;
  size_t pos = 0;
  auto skipPast = [&](const char* end) {
    const size_t at = bytes.find(end, pos);
    if (at == std::string::npos) return false;
    pos = at + std::char_traits<char>::length(end);
    return true;
  };
  while (pos < bytes.size()) {
    if (bytes[pos] != '<') {
      const size_t lt = bytes.find('<', pos);
      const size_t end = lt == std::string::npos ? bytes.size() : lt;
      const std::string_view text(bytes.data() + pos, end - pos);
      // Text counts only inside a key. Between sections or keys it is ignored, and outside the
      // root only spaces and the UTF-8 byte order mark may stand.
      if (open.size() == 3) {
        value += text;
      } else if (open.empty() && text.find_first_not_of(" \t\r\n\xEF\xBB\xBF") != text.npos) {
        return false;  // text outside the root
      }
      pos = end;
      continue;
    }
    if (bytes.compare(pos, 2, "<?") == 0) {
      if (!skipPast("?>")) return false;
      continue;
    }
    if (bytes.compare(pos, 4, "<!--") == 0) {
      if (!skipPast("-->")) return false;
      continue;
    }
    // Refusing the whole file here hands it to ReadLines.
    if (bytes.compare(pos, 9, "<![CDATA[") == 0) return false;  // never ours: read by lines
    if (bytes.compare(pos, 2, "<!") == 0) {
      if (!skipPast(">")) return false;  // a doctype: nothing of ours
      continue;
    }
    // A tag; '>' may stand inside a quoted attribute value.
    size_t end = pos + 1;
    char quote = 0;
    for (; end < bytes.size(); ++end) {
      const char c = bytes[end];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      } else if (c == '<') {
        // An unquoted '<' inside a tag, or no '>' before the end, means the bytes are not well
        // formed.
        return false;
      }
    }
    if (end >= bytes.size()) return false;
    const bool closing = bytes[pos + 1] == '/';
    // A self-closing tag such as "<key/>" ends in '/' and is never pushed.
    const bool empty = !closing && bytes[end - 1] == '/';
    const size_t nameStart = pos + (closing ? 2 : 1);
    size_t nameEnd = nameStart;
    while (nameEnd < end && !std::isspace(static_cast<unsigned char>(bytes[nameEnd])) &&
           bytes[nameEnd] != '/')
      ++nameEnd;
    const std::string name = bytes.substr(nameStart, nameEnd - nameStart);
    pos = end + 1;
    if (name.empty()) return false;
    if (closing) {
      // A closing tag must match the innermost open one: "<a><b></a>" fails the whole read.
      if (open.empty() || open.back() != name) return false;
      // A key is stored only under a kept section and with a clean name. Names and text are taken
      // as CP1252 and turned into UTF-8, and entities are decoded only when an '&' appears.
      if (open.size() == 3 && section && IsCleanName(Cp1252ToUtf8(key))) {
        const std::string text = value.find('&') == std::string::npos
                                     ? value
                                     : CXmlReader::DecodeEntities(value);
        std::string lines;  // CR LF as '\n', as the line reader gives it
        // Example: "a\r\nb" becomes "a\nb"; a lone '\r' stays here and CleanValue drops it.
        for (size_t i = 0; i < text.size(); ++i)
          if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
        (*section)[Cp1252ToUtf8(key)] = CleanValue(Cp1252ToUtf8(lines));
      }
      open.pop_back();
      continue;
    }
    if (open.empty()) {
      // A second root, or a root with another name, makes this reading fail.
      if (rootSeen || name != "options") return false;
      rootSeen = true;
    } else if (open.size() == 1) {
      const std::string utf8 = Cp1252ToUtf8(name);
      // A section with an unclean name gets no slot, and its keys are skipped with it.
      section = IsCleanName(utf8) ? &out[utf8] : nullptr;
      if (section) section->clear();  // a repeated section replaces the earlier one
    } else if (open.size() == 2) {
      // Elements deeper than a key are pushed, but their text is not added to the key's value.
      key = name;
      value.clear();
    }
    if (empty) {
      if (open.size() == 2 && section && IsCleanName(Cp1252ToUtf8(name)))
        (*section)[Cp1252ToUtf8(name)] = "";
      if (open.empty()) return false;  // an empty root holds nothing to keep
      continue;
    }
    open.push_back(name);
  }
  // A file cut off before its closing tags is refused here.
  return rootSeen && open.empty();
}

// The Part's own reader, line by line: what a damaged file still gives.
bool ReadLines(const std::string& path, Sections& loaded) {
  CXmlReader reader(path);
  // Without an options element nothing is taken, and the load counts as Unreadable.
  if (!reader.IsOpen() || !reader.FindElement("options")) return false;
  std::map<std::string, std::string>* current = nullptr;
  std::string name;
  for (;;) {
    int kind = reader.NextElementName(name);
    if (kind == 0) break;
    // Kind 1 opens a section; any other non-zero kind is a key of the current section, read with
    // its text.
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
  // True once the root is found, even when no key could be read.
  return true;
}

}  // namespace

std::string MoveAsideUnreadableSettings(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[64];
  // The stamp is the local time of the move; a taken name gets "-2" and up. "" is returned when
  // the rename fails, and the file then stays where it was.
  std::strftime(stamp, sizeof stamp, ".illisible-%Y-%m-%d_%Hh%Mm%S", &local);
  std::string aside = path + stamp;
  for (int n = 2; FileExists(aside) && n < 1000; ++n) aside = path + stamp + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  return aside;
}

CSettingsStore& Settings() {
  // Built once, on first use, even with several threads calling.
  static CSettingsStore store;
  return store;
}

int CSettingsStore::ToInt(const std::string& text) {
  auto v = CXmlReader::ParseInt(text);
  // Clamped to int: "3000000000" gives 2147483647.
  if (v > 2147483647) return 2147483647;
  if (v < -2147483647 - 1) return -2147483647 - 1;
  return static_cast<int>(v);
}

SettingsLoad CSettingsStore::LoadSettings(const std::string& path) {
  Sections loaded;
  SettingsLoad result = SettingsLoad::Loaded;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    // Without bytes, the result is Unreadable when the file is there and Missing when it is not;
    // either way the store ends empty.
    result = FileExists(path) ? SettingsLoad::Unreadable : SettingsLoad::Missing;
  } else if (!ReadWellFormed(*bytes, loaded)) {
    loaded.clear();
    // Damaged but partly readable: what ReadLines kept is used, and the result stays Loaded.
    if (!ReadLines(path, loaded)) result = SettingsLoad::Unreadable;
  }
  std::lock_guard lock(mutex_);
  // Everything held before is replaced, even after a failed load.
  sections_ = std::move(loaded);
  return result;
}

bool CSettingsStore::SaveSettings(const std::string& path, const std::string& productVersion,
                                  std::string* reason) {
  std::map<std::string, std::map<std::string, std::string>> all;
  {
    std::lock_guard lock(mutex_);
    // The store is left empty after a save, whether or not the write works.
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
  // A key read but never set is stored with its default, so the next save writes it.
  if (it == keys.end()) it = keys.emplace(key, defaultValue).first;
  return it->second;
}

int CSettingsStore::GetSettingInt(const std::string& section, const std::string& key,
                                  int defaultValue) {
  // The default goes through the store as text and comes back through ToInt.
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
  // Unlike GetSetting, this lookup adds nothing.
  std::lock_guard lock(mutex_);
  auto s = sections_.find(section);
  return s != sections_.end() && s->second.count(key) != 0;
}

std::map<std::string, std::map<std::string, std::string>> CSettingsStore::Snapshot() const {
  std::lock_guard lock(mutex_);
  // A copy is taken under the lock, so the caller reads it without holding mutex_.
  return sections_;
}

}  // namespace tressil
