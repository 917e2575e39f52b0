#pragma once
// Post-it reminders: a text shown at a time of day, once or every day, kept in their own
// file ("PostIt.xml" in the data folder), apart from any planning.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "rules/PostItStep.h"

namespace tressil {

class IMessagePort;

struct CPostIt {
  std::int32_t heure = 0;      // seconds since 1970-01-01 UTC; only the local hour and minute count
  std::string texte;
  std::int16_t frequence = 0;  // 0 once ("Une seule fois"), 1 every day ("Tous les jours")
  std::int16_t lu = 0;         // 1 once shown in its minute

  bool operator==(const CPostIt&) const = default;
};

// The local hour and minute of a post-it's time.
void LocalHourMinute(std::int32_t heure, int& hour, int& minute);
// The time value of hour:minute on the given local day.
std::int32_t MakeHeure(const LocalTime& day, int hour, int minute);

class CPostIts {
 public:
  enum class LoadResult {
    Loaded,      // the file was read (post-its without a valid time are kept apart)
    Missing,     // no file: an empty list, which may be written
    Unreadable,  // a file that cannot be read or is not a post-it file: keep it as it is
  };

  // Replaces the list with the file's post-its. Every `postit` element of the root is read,
  // whatever its `nb` says. One whose time is not a time is of no use here: it is in no
  // list and shown nowhere, but kept as it was and written back by Save.
  LoadResult Load(const std::string& path);
  // Writes the whole list (temporary file renamed over the old one). False when it failed.
  bool Save(const std::string& path, const std::string& productVersion);

  // The texts due at `now`, each followed by '\n', in list order. A due post-it is marked
  // read; a once-only one is removed. A read post-it whose minute has passed is unread
  // again, so an every-day post-it fires the next day.
  std::string TakeDueTexts(const LocalTime& now);

  void Add(CPostIt postIt);
  void RemoveAt(size_t index);
  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  const CPostIt& operator[](size_t index) const { return list_[index]; }

  // True when the list differs from the file it was loaded from or saved to.
  bool IsModified() const { return modified_; }

  // The dialog's line: "*" for every day, a tab, "HH:MM", a tab, the text; cut to 55
  // characters followed by "..." when longer.
  static std::string DisplayLine(const CPostIt& postIt);
  static constexpr size_t kDisplayChars = 55;

 private:
  struct KeptEntry {
    std::string heure, texte, frequence, lu;
  };
  std::vector<CPostIt> list_;
  std::vector<KeptEntry> kept_;
  bool modified_ = false;
};

// The post-it step of the 10-second check: load the file, take the due texts, write the
// file back only when the list changed, and hand the texts (empty or not) to `show`. A file
// that cannot be read is never written over; the messages list hears of it once until it
// reads again.
class CPostItFileStep : public IPostItStep {
 public:
  using ShowTexts = std::function<void(const std::string& texts)>;

  CPostItFileStep(std::string path, std::string productVersion, IMessagePort* messages,
                  ShowTexts show);
  void RunPostItStep(const LocalTime& now) override;

 private:
  std::string path_;
  std::string version_;
  IMessagePort* messages_;
  ShowTexts show_;
  bool reported_ = false;
};

}  // namespace tressil
