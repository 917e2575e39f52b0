// Unsaved desk work kept beside the archive, as the document uses it: written after every
// change, said once when it fails, removed once saved or dropped, offered back at start-up.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "document/DayFormats.h"
#include "document/Recovery.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "text/ShownDate.h"
#include "text/Strings.h"

namespace tressil {
namespace {

// "16/12/2026 14:05" of a file time.
std::string LocalStamp(long long ns) {
  const std::time_t t = static_cast<std::time_t>(ns / 1000000000LL);
  std::tm local{};
  localtime_r(&t, &local);
  char when[32];
  std::strftime(when, sizeof when, "%d/%m/%Y %H:%M", &local);
  return when;
}

// A recovery file moved aside, with the desk data beside it.
bool RenameWithDeskData(const std::string& from, const std::string& to) {
  if (FileExists(DeskDataPathFor(from)))
    std::rename(DeskDataPathFor(from).c_str(), DeskDataPathFor(to).c_str());
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

void CDayRecovery::Enable() {
  if (!writer_) writer_ = std::make_unique<CRecoveryWriter>();
}

std::string CDayRecovery::Path() const { return RecoveryPathFor(doc_.GetArchivePath()); }

void CDayRecovery::Flush() {
  if (!writer_) return;
  writer_->Flush();
  Check();
}

void CDayRecovery::Check() {
  if (!writer_) return;
  const std::string reason = writer_->LastFailure();
  if (reason.empty()) {
    warned_ = false;
    return;
  }
  if (warned_) return;
  warned_ = true;
  doc_.messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_RECOVERY_WRITE_FAILED).c_str(),
                                                     Path().c_str(), reason.c_str()));
}

void CDayRecovery::Write() {
  // A day without matches is never saved either.
  if (!writer_ || doc_.matches.empty()) return;
  std::string bytes;
  try {
    bytes = StoreDayArchive(doc_.tournoi, doc_.matches, doc_.joueurs);
  } catch (const std::exception&) {  // out of memory: the next change tries again
    return;
  }
  if (bytes.empty()) return;
  const std::string path = Path();
  if (!path_.empty() && path_ != path) writer_->Remove(path_);
  path_ = path;
  writer_->Write(path, std::move(bytes));
  if (doc_.deskData.Empty())
    writer_->Remove(DeskDataPathFor(path));
  else
    writer_->Write(DeskDataPathFor(path), DeskDataBytes(doc_.deskData));
}

void CDayRecovery::Discard() {
  if (path_.empty()) return;
  for (const std::string& path : {path_, DeskDataPathFor(path_)}) {
    if (writer_) {
      writer_->Remove(path);
    } else {
      RemoveFile(path);
    }
  }
  path_.clear();
}

bool CDayRecovery::Restore(const std::string& recoveryPath) {
  const auto bytes = ReadWholeFile(recoveryPath);
  if (!bytes) return false;
  // Work taken back is to be saved: not on a day another desk holds, unless taken over.
  if (!doc_.HoldDayAt(ArchivePathOfRecovery(recoveryPath))) {
    doc_.readOnly_.reset();
    return false;
  }
  CTournoi t;
  CMatches m;
  CJoueurs j;
  if (!LoadDayArchive(*bytes, t, m, j)) return false;
  doc_.ReplaceWithDay(t, m, j);
  doc_.title_ = doc_.tournoi.GetTitle();
  doc_.pathName_ = ArchivePathOfRecovery(recoveryPath);
  // The day as the desk last knew it. Saved since by someone else: the first save asks.
  FileStamp known = FileStamp::Of(doc_.pathName_);
  if (known.exists && known.modifiedNs >= ModificationTime(recoveryPath)) known.inode = 0;
  doc_.save_.Remember(doc_.pathName_, known);
  doc_.messages_.ClearMessages();
  doc_.deskData = ReadDeskDataBeside(recoveryPath, doc_.deskDataWarning_ = {});
  doc_.SayDeskDataWarning();
  doc_.HoldDay();
  // Modified: saving it is the desk's choice, and the recovery file stays until then.
  DayChange restored;
  restored.origin = ChangeOrigin::File;
  restored.wholeDay = true;
  doc_.ChangedOutsideHistory(std::move(restored));
  if (path_.empty()) {
    path_ = recoveryPath;  // recovery off: the file found stays the day's
  } else if (path_ != recoveryPath) {
    writer_->Remove(recoveryPath);  // now written where this day's recovery belongs
    writer_->Remove(DeskDataPathFor(recoveryPath));
  }
  return true;
}

bool CDayRecovery::Offer() {
  CTressilDoc::ReplaceScope scope(doc_);
  struct Found {
    std::string path;
    long long modified;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator tournament(doc_.paths_.planningFolder, ec), end;
       !ec && tournament != end; tournament.increment(ec)) {
    if (!tournament->is_directory(ec)) continue;
    std::error_code inner;
    for (std::filesystem::directory_iterator day(tournament->path(), inner); !inner && day != end;
         day.increment(inner)) {
      const std::string path = day->path().string();
      const std::string name = day->path().filename().string();
      if (name.size() > 5 && name[0] == '.' && name.ends_with(".tmp")) {
        // What a desk killed in the middle of a write left: its next write would have taken
        // it over, but a gone desk writes no more.
        const std::string written =
            tournament->path().string() + "/" + name.substr(1, name.size() - 5);
        if (!ArchivePathOfRecovery(written).empty() && !RecoveryOwnerLive(written))
          RemoveFile(path);
        continue;
      }
      if (ArchivePathOfRecovery(path).empty() || !day->is_regular_file(inner)) continue;
      // Another desk at work on that day: its recovery file is none of ours.
      if (RecoveryOwnerLive(path)) continue;
      found.push_back({path, ModificationTime(path)});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.modified > b.modified; });

  for (const Found& f : found) {
    const std::string archive = ArchivePathOfRecovery(f.path);
    const long long dayModified = ModificationTime(archive);
    const bool dayChanged = dayModified >= f.modified;
    if (dayChanged && ReadWholeFile(archive) == ReadWholeFile(f.path) &&
        ReadWholeFile(DeskDataPathFor(archive)) == ReadWholeFile(DeskDataPathFor(f.path))) {
      RemoveFile(f.path);  // a save killed before it removed its recovery file: nothing new
      RemoveFile(DeskDataPathFor(f.path));
      continue;
    }
    const std::string aside = SetAsideName(f.path, f.modified);
    CTournoi header;
    {
      CMatches m;
      CJoueurs j;
      const auto bytes = ReadWholeFile(f.path);
      if (!bytes || !LoadDayArchive(*bytes, header, m, j)) {
        // Cannot happen with whole-file writes; kept all the same, never deleted.
        RenameWithDeskData(f.path, aside);
        continue;
      }
    }
    const std::string whenText = LocalStamp(f.modified);
    const char* when = whenText.c_str();
    const std::string asideName = aside.substr(aside.find_last_of('/') + 1);
    std::string question = FormatText(LoadString(IDS_RECOVERY_OFFER).c_str(),
                                      ShownDate(header.date).c_str(), when, asideName.c_str());
    if (dayChanged) {
      // Saved since, by the command line or another desk: taking these back must not
      // silently undo that.
      question += "\n\n" + FormatText(LoadString(IDS_RECOVERY_DAY_CHANGED).c_str(),
                                      LocalStamp(dayModified).c_str());
    }
    if (doc_.questions_.AskYesNo(question)) {
      if (Restore(f.path)) return true;
    }
    if (!RenameWithDeskData(f.path, aside)) {
      doc_.questions_.ReportError(f.path + "\n" + SystemReason(errno));
    }
  }
  return false;
}

}  // namespace tressil
