/*
 * Post-it reminders are read from an XML file into a list of CPostIt values. Entries whose time
 * leaf is not a number go to a separate kept list, and Save writes them back unchanged after the
 * others. A modified flag records whether the list now differs from the file. TakeDueTexts
 * compares each post-it's local hour and minute with the current time, collects the due texts, and
 * then either marks each one read or erases it. CPostItFileStep does load, take and save, in that
 * order, on every check: it writes only when something changed, never writes when the load failed,
 * and then passes the texts to its callback.
 */
#include "rules/PostIts.h"

#include <ctime>

#include "document/Ports.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// A time leaf holds a decimal number, possibly signed; anything else is no time at all.
bool IsTimeText(const std::string& text) {
  // Only the start of the text is checked: optional blanks, at most one sign, then a digit.
  // Whatever follows the first digit is not looked at, so " 12x" passes, while "", "-" and "x1" do
  // not.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Characters (not bytes) of a UTF-8 text up to `limit`; the byte length of that prefix.
size_t PrefixBytes(const std::string& text, size_t limit, size_t& characters) {
  // A character is a lead byte plus the continuation bytes (10xxxxxx) that follow it. For example,
  // limit 2 on "éab" (é takes two bytes) returns 3 with characters set to 2. A text shorter than
  // the limit returns its full size and its own character count.
  characters = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (characters == limit) return i;
    ++characters;
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

// The stored seconds are turned into local time with the POSIX localtime_r, and only the hour and
// minute are kept. The date part is dropped, which is why a post-it recurs at the same clock time
// whatever day it was created.
void LocalHourMinute(std::int32_t heure, int& hour, int& minute) {
  const std::time_t t = heure;
  std::tm tm{};
  localtime_r(&t, &tm);
  hour = tm.tm_hour;
  minute = tm.tm_min;
}

// Setting tm_isdst to -1 lets mktime decide whether summer time applies on that day; seconds are
// left at 0. mktime also normalises fields that are out of range, so minute 75 becomes 15 minutes
// into the next hour. The result is narrowed to 32 bits.
std::int32_t MakeHeure(const LocalTime& day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = day.year - 1900;
  tm.tm_mon = day.month - 1;
  tm.tm_mday = day.day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return static_cast<std::int32_t>(std::mktime(&tm));
}

CPostIts::LoadResult CPostIts::Load(const std::string& path) {
  // Everything is cleared before the file is opened, so a Missing or Unreadable result leaves an
  // empty list that is not marked modified.
  list_.clear();
  kept_.clear();
  modified_ = false;
  if (!FileExists(path)) return LoadResult::Missing;
  CXmlReader reader(path);
  if (!reader.IsOpen() || !reader.EnterElement("postits")) return LoadResult::Unreadable;
  // `nb` is not trusted: a file without it would otherwise give 32,767 blank post-its.
  while (reader.EnterElement("postit")) {
    KeptEntry raw;
    raw.heure = reader.GetElement("heure");
    raw.texte = reader.GetElement("texte");
    raw.frequence = reader.GetElement("frequence");
    raw.lu = reader.GetElement("lu");
    reader.LeaveElement();
    if (!IsTimeText(raw.heure)) {
      // Of no use here, but someone's: written back as it was with the list.
      kept_.push_back(std::move(raw));
      continue;
    }
    // The parsed value keeps only its low 16 bits, read back as signed, so "65535" gives -1 and
    // "65536" gives 0.
    auto leaf = [](const std::string& text) {  // a missing leaf reads 0
      return text.empty()
                 ? std::int16_t{0}
                 : static_cast<std::int16_t>(
                       static_cast<std::uint16_t>(CXmlReader::ParseInt(text) & 0xFFFF));
    };
    CPostIt p;
    p.texte = std::move(raw.texte);
    // Only the low 32 bits are kept, read back as signed: "4294967295" gives -1.
    p.heure = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(CXmlReader::ParseInt(raw.heure) & 0xFFFFFFFF));
    p.frequence = leaf(raw.frequence);
    p.lu = leaf(raw.lu);
    // 32767 is read as 0 for both leaves, so that value is never kept in a loaded post-it.
    if (p.frequence == 32767) p.frequence = 0;
    if (p.lu == 32767) p.lu = 0;
    list_.push_back(std::move(p));
  }
  reader.LeaveElement();
  return LoadResult::Loaded;
}

bool CPostIts::Save(const std::string& path, const std::string& productVersion) {
  CXmlWriter w(path);
  if (!w.IsOpen()) return false;
  w.WriteDeclaration();
  w.OpenElement("postits");
  w.WriteAttribute("version", productVersion);
  // The kept entries are counted in nb too. The count is capped at 32767 so that it fits the int16
  // overload, and Load ignores it anyway.
  const size_t count = list_.size() + kept_.size();
  w.WriteAttribute("nb", static_cast<std::int16_t>(count > 32767 ? 32767 : count));
  for (const CPostIt& p : list_) {
    w.OpenElement("postit");
    w.WriteElement("heure", p.heure);
    w.WriteElement("texte", p.texte);
    w.WriteElement("frequence", p.frequence);
    w.WriteElement("lu", p.lu);
    w.CloseElement();
  }
  // Kept entries always come after the usable ones, in the order they were loaded. Their strings
  // go back exactly as they were read.
  for (const KeptEntry& k : kept_) {
    w.OpenElement("postit");
    w.WriteElement("heure", k.heure);
    w.WriteElement("texte", k.texte);
    w.WriteElement("frequence", k.frequence);
    w.WriteElement("lu", k.lu);
    w.CloseElement();
  }
  w.CloseAllElements();
  if (!w.Close()) return false;
  // The modified flag is cleared only once Close succeeds, so after a failed write the list still
  // counts as changed and the next step tries again.
  modified_ = false;
  return true;
}

std::string CPostIts::TakeDueTexts(const LocalTime& now) {
  std::string texts;
  // For example, take an every-day post-it at 08:30. The 10-second check sees it several times
  // during 08:30: the first time adds its text and sets lu to 1, and the later times skip it. At
  // 08:31 lu goes back to 0, ready for the next day.
  for (auto it = list_.begin(); it != list_.end();) {
    int hour = 0, minute = 0;
    LocalHourMinute(it->heure, hour, minute);
    const bool thisMinute = hour == now.hour && minute == now.minute;
    if (!thisMinute) {
      // Its minute is over: an every-day post-it is armed for the next day.
      if (it->lu != 0) {
        it->lu = 0;
        modified_ = true;
      }
      ++it;
      continue;
    }
    if (it->lu != 0) {
      ++it;
      continue;
    }
    texts += it->texte;
    texts += '\n';
    modified_ = true;
    if (it->frequence == 0) {
      // erase returns the iterator to the next post-it, so no entry is skipped.
      it = list_.erase(it);
    } else {
      it->lu = 1;
      ++it;
    }
  }
  return texts;
}

void CPostIts::Add(CPostIt postIt) {
  list_.push_back(std::move(postIt));
  modified_ = true;
}

void CPostIts::RemoveAt(size_t index) {
  // An index past the end is ignored and does not mark the list as modified.
  if (index >= list_.size()) return;
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
  modified_ = true;
}

std::string CPostIts::DisplayLine(const CPostIt& p) {
  int hour = 0, minute = 0;
  LocalHourMinute(p.heure, hour, minute);
  LocalTime t;
  t.hour = hour;
  t.minute = minute;
  // A once-only post-it starts with an empty field, so the line begins with the tab.
  std::string line = std::string(p.frequence != 0 ? "*" : "") + '\t' + FormatHHMM(t) + '\t' + p.texte;
  size_t characters = 0;
  // The 55-character limit counts the whole line, marker, tabs and HH:MM included. A 60-character
  // line becomes its first 55 characters followed by "...".
  const size_t cut = PrefixBytes(line, kDisplayChars, characters);
  if (cut < line.size()) line = line.substr(0, cut) + "...";
  return line;
}

// ---------------------------------------------------------------------------------------

CPostItFileStep::CPostItFileStep(std::string path, std::string productVersion,
                                 IMessagePort* messages, ShowTexts show)
    : path_(std::move(path)),
      version_(std::move(productVersion)),
      messages_(messages),
      show_(std::move(show)) {}

void CPostItFileStep::RunPostItStep(const LocalTime& now) {
  // A fresh list is loaded on every call, so edits written to the file between checks are picked
  // up. A missing file gives an empty list: no text is due, nothing changes and nothing is
  // written.
  CPostIts list;
  std::string texts;
  if (list.Load(path_) == CPostIts::LoadResult::Unreadable) {
    if (!reported_ && messages_)
      messages_->AddMessage(ICON_WARNING,
                            FormatText(LoadString(IDS_POSTIT_FILE_UNREADABLE).c_str(), path_.c_str()));
    reported_ = true;
  } else {
    // A successful read resets the flag, so a later unreadable file is reported again.
    reported_ = false;
    texts = list.TakeDueTexts(now);
    if (list.IsModified()) list.Save(path_, version_);
  }
  // The callback is called on every run, with an empty string when nothing is due or when the file
  // could not be read.
  if (show_) show_(texts);
}

}  // namespace tressil
