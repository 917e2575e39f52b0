#include "TressilDoc.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "document/Archive.h"
#include "document/DocumentText.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "text/ShownDate.h"
#include "model/Cp1252.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil {
namespace {

std::string EmptyDocumentTitle() {
  // Second field of the document template string.
  const std::string tmpl = LoadString(IDS_DOC_TEMPLATE);
  const auto a = tmpl.find('\n');
  if (a == std::string::npos) return tmpl;
  const auto b = tmpl.find('\n', a + 1);
  return tmpl.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

std::string WithReason(const std::string& message, const std::string& path,
                       const std::string& reason) {
  std::string text = message + "\n" + path;
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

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

// ---- the document ---------------------------------------------------------------------

CTressilDoc::CTressilDoc(DocumentPaths paths, IMessagePort& messages, IQuestionPort& questions)
    : CTressilDoc(std::move(paths), messages, questions, Settings()) {}

CTressilDoc::CTressilDoc(DocumentPaths paths, IMessagePort& messages, IQuestionPort& questions,
                         CSettingsStore& settings)
    : settings_(settings),
      paths_(std::move(paths)),
      messages_(messages),
      questions_(questions),
      title_(EmptyDocumentTitle()) {}

// ---- the day's state and its listeners ----------------------------------------------

bool DayChange::Touches(const MatchKey& key) const {
  // A player's name shows in every match he plays.
  return replaced || wholeDay || !players.empty() ||
         std::find(matches.begin(), matches.end(), key) != matches.end();
}

bool CTressilDoc::RefusedReadOnly() {
  if (!readOnly_) return false;
  // Another desk holds the day: the change is not kept; the day on disk comes back.
  messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_READ_ONLY_REFUSED).c_str(),
                                                readOnly_->host.c_str(), readOnly_->pid));
  modified_ = false;
  if (onReadOnlyEdit) {
    onReadOnlyEdit();
  } else {
    ReloadReadOnly();
  }
  return true;
}

void CTressilDoc::CommitDeskStep(const std::string& label, DayChange what) {
  if (RefusedReadOnly()) return;
  // Names come from the players: a step that names its matches and no player (most desk
  // actions) refreshes those matches only, not the 2,000 of a big day.
  if (what.wholeDay || what.replaced || !what.players.empty() || what.matches.empty())
    matches.RefreshPlayerNames(joueurs);
  else
    matches.RefreshPlayerNames(joueurs, what.matches);
  if (keepHistory_) history_.Commit(*this, label);
  what.origin = actionOrigin_;
  MarkChanged(what);
}

void CTressilDoc::ChangedOutsideHistory(DayChange what) {
  if (RefusedReadOnly()) return;
  matches.RefreshPlayerNames(joueurs);
  RebaseHistory();
  MarkChanged(what);
}

void CTressilDoc::MarkUnmodified() {
  matches.RefreshPlayerNames(joueurs);
  RebaseHistory();
  modified_ = false;
}

void CTressilDoc::SetModifiedFlag(bool modified) {
  if (!modified) {
    MarkUnmodified();
    return;
  }
  DayChange what;
  what.wholeDay = true;
  ChangedOutsideHistory(std::move(what));
}

void CTressilDoc::MarkChanged(const DayChange& what) {
  modified_ = true;
  CheckRecovery();  // the outcome of the previous write, done by now
  WriteRecovery();
  Tell(what);
}

void CTressilDoc::Tell(const DayChange& what) {
  // A change inside a workflow that replaces the day is told as part of the replacement.
  if (replaceDepth_ > 0 && replacePending_ && !what.replaced) return;
  // The expected start times follow the day before anyone looks at it.
  if (what.replaced) forecast_.Clear();
  UpdateForecast(Clock().Now());
  // Copied: a listener may add or remove listeners.
  std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                     [&](const Listener& o) { return o.id == l.id; });
    if (present && l.calls->changed) l.calls->changed(*this, what);
  }
}

DayListenerId CTressilDoc::AddDayListener(DayListener listener) {
  const DayListenerId id = nextListener_++;
  listeners_.push_back({id, std::make_shared<const DayListener>(std::move(listener))});
  return id;
}

void CTressilDoc::RemoveDayListener(DayListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void CTressilDoc::AddChangeListener(ChangeListener listener) {
  AddDayListener({{}, [listener = std::move(listener)](const CTressilDoc& doc, const DayChange& c) {
                    if (!c.replaced) listener(doc);
                  }});
}

void CTressilDoc::AddReplaceListener(ChangeListener listener) {
  AddDayListener({{}, [listener = std::move(listener)](const CTressilDoc& doc, const DayChange& c) {
                    if (c.replaced) listener(doc);
                  }});
}

CTressilDoc::ReplaceScope::~ReplaceScope() {
  if (--doc_.replaceDepth_ > 0 || !doc_.replacePending_) return;
  doc_.replacePending_ = false;
  DayChange what;
  what.origin = ChangeOrigin::File;
  what.replaced = true;
  what.wholeDay = true;
  doc_.Tell(what);
}

CTressilDoc::ActionsFrom::ActionsFrom(CTressilDoc& doc, ChangeOrigin origin)
    : doc_(doc), before_(doc.actionOrigin_) {
  doc_.actionOrigin_ = origin;
}

CTressilDoc::ActionsFrom::~ActionsFrom() { doc_.actionOrigin_ = before_; }

// ---- the desk's history ---------------------------------------------------------------

bool CTressilDoc::Undo() {
  const std::string text = history_.UndoText();
  DayChange what;
  what.origin = ChangeOrigin::History;
  if (!history_.Undo(*this, &what)) return false;
  if (!RefusedReadOnly()) {
    matches.RefreshPlayerNames(joueurs);
    MarkChanged(what);
  }
  messages_.AddMessage(ICON_INFO, FormatText(LoadString(IDS_UNDONE).c_str(), text.c_str()));
  return true;
}

bool CTressilDoc::Redo() {
  const std::string text = history_.RedoText();
  DayChange what;
  what.origin = ChangeOrigin::History;
  if (!history_.Redo(*this, &what)) return false;
  if (!RefusedReadOnly()) {
    matches.RefreshPlayerNames(joueurs);
    MarkChanged(what);
  }
  messages_.AddMessage(ICON_INFO, FormatText(LoadString(IDS_REDONE).c_str(), text.c_str()));
  return true;
}

// ---- recovery of unsaved work ---------------------------------------------------------

void CTressilDoc::EnableRecovery() {
  if (!recovery_) recovery_ = std::make_unique<CRecoveryWriter>();
}

std::string CTressilDoc::GetRecoveryPath() const { return RecoveryPathFor(GetArchivePath()); }

void CTressilDoc::FlushRecovery() {
  if (!recovery_) return;
  recovery_->Flush();
  CheckRecovery();
}

void CTressilDoc::CheckRecovery() {
  if (!recovery_) return;
  const std::string reason = recovery_->LastFailure();
  if (reason.empty()) {
    recoveryWarned_ = false;
    return;
  }
  if (recoveryWarned_) return;
  recoveryWarned_ = true;
  messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_RECOVERY_WRITE_FAILED).c_str(),
                                                GetRecoveryPath().c_str(), reason.c_str()));
}

void CTressilDoc::WriteRecovery() {
  // A day without matches is never saved either.
  if (!recovery_ || matches.empty()) return;
  std::string bytes;
  try {
    bytes = StoreDayArchive(tournoi, matches, joueurs);
  } catch (const std::exception&) {  // out of memory: the next change tries again
    return;
  }
  if (bytes.empty()) return;
  const std::string path = GetRecoveryPath();
  if (!recoveryPath_.empty() && recoveryPath_ != path) recovery_->Remove(recoveryPath_);
  recoveryPath_ = path;
  recovery_->Write(path, std::move(bytes));
  if (deskData.Empty())
    recovery_->Remove(DeskDataPathFor(path));
  else
    recovery_->Write(DeskDataPathFor(path), DeskDataBytes(deskData));
}

void CTressilDoc::DiscardRecovery() {
  if (recoveryPath_.empty()) return;
  for (const std::string& path : {recoveryPath_, DeskDataPathFor(recoveryPath_)}) {
    if (recovery_) {
      recovery_->Remove(path);
    } else {
      RemoveFile(path);
    }
  }
  recoveryPath_.clear();
}

bool CTressilDoc::RestoreRecovery(const std::string& recoveryPath) {
  const auto bytes = ReadWholeFile(recoveryPath);
  if (!bytes) return false;
  // Work taken back is to be saved: not on a day another desk holds, unless taken over.
  if (!HoldDayAt(ArchivePathOfRecovery(recoveryPath))) {
    readOnly_.reset();
    return false;
  }
  CTournoi t;
  CMatches m;
  CJoueurs j;
  if (!LoadDayArchive(*bytes, t, m, j)) return false;
  ReplaceWithDay(t, m, j);
  title_ = tournoi.GetTitle();
  pathName_ = ArchivePathOfRecovery(recoveryPath);
  // The day as the desk last knew it. Saved since by someone else: the first save asks.
  DiskIdentity known = IdentityOf(pathName_);
  if (known.exists && known.modified >= ModificationTime(recoveryPath)) known.inode = 0;
  RememberDisk(pathName_, known);
  messages_.ClearMessages();
  deskData = ReadDeskDataBeside(recoveryPath, deskDataWarning_ = {});
  SayDeskDataWarning();
  HoldDay();
  // Modified: saving it is the desk's choice, and the recovery file stays until then.
  DayChange restored;
  restored.origin = ChangeOrigin::File;
  restored.wholeDay = true;
  ChangedOutsideHistory(std::move(restored));
  if (recoveryPath_.empty()) {
    recoveryPath_ = recoveryPath;  // recovery off: the file found stays the day's
  } else if (recoveryPath_ != recoveryPath) {
    recovery_->Remove(recoveryPath);  // now written where this day's recovery belongs
    recovery_->Remove(DeskDataPathFor(recoveryPath));
  }
  return true;
}

bool CTressilDoc::OfferRecovery() {
  ReplaceScope scope(*this);
  struct Found {
    std::string path;
    long long modified;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator tournament(paths_.planningFolder, ec), end;
       !ec && tournament != end; tournament.increment(ec)) {
    if (!tournament->is_directory(ec)) continue;
    std::error_code inner;
    for (std::filesystem::directory_iterator day(tournament->path(), inner);
         !inner && day != end; day.increment(inner)) {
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
    if (questions_.AskYesNo(question)) {
      if (RestoreRecovery(f.path)) return true;
    }
    if (!RenameWithDeskData(f.path, aside)) {
      questions_.ReportError(f.path + "\n" + SystemReason(errno));
    }
  }
  return false;
}

bool CTressilDoc::OnNewDocument() {
  ReplaceScope scope(*this);
  ClearDay();
  MarkUnmodified();
  pathName_.clear();
  title_ = EmptyDocumentTitle();
  HoldDay();
  return true;
}

void CTressilDoc::DeleteContents() {
  ReplaceScope scope(*this);
  ClearDay();
}

void CTressilDoc::AboutToReplace() {
  replacePending_ = true;
  TellAboutToReplace();
}

void CTressilDoc::TellAboutToReplace() {
  std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                     [&](const Listener& o) { return o.id == l.id; });
    if (present && l.calls->aboutToReplace) l.calls->aboutToReplace(*this);
  }
}

void CTressilDoc::ClearDay() {
  AboutToReplace();
  matches.DeleteAll();  // the waiting list first, then the matches
  joueurs.DeleteAll();
  tournoi.Clear();
  deskData = {};
  bEchecSauvegarde = false;
  history_.Clear();
  autosaveWarned_ = false;
  outsideWarned_ = false;
  diskPath_.clear();
  // The work of the day that goes keeps its recovery file, if it still has one: it was
  // neither saved nor dropped by the desk.
  recoveryPath_.clear();
}

void CTressilDoc::Serialize(CArchive& ar) { SerializeDay(ar, tournoi, matches, joueurs); }

bool CTressilDoc::ReplaceWithDay(CTournoi& t, CMatches& m, CJoueurs& j) {
  ClearDay();
  tournoi = std::move(t);
  matches = std::move(m);  // the waiting list moves along and still points at these matches
  joueurs = std::move(j);
  return true;
}

bool CTressilDoc::OnOpenDocument(const std::string& path) {
  ReplaceScope scope(*this);
  const std::string failure = LoadString(IDS_OPEN_FAILED);
  // Taken before reading: a change made meanwhile then shows at the next save.
  const DiskIdentity identity = IdentityOf(path);
  std::string reason;
  const auto bytes = ReadWholeFile(path, 256ull << 20, &reason);
  if (!bytes) {
    questions_.ReportError(WithReason(failure, path, "Le fichier ne peut pas être lu : " + reason));
    return false;
  }
  // Loaded apart, so that a damaged file leaves the current day as it was.
  CTournoi t;
  CMatches m;
  CJoueurs j;
  std::string error;
  if (!LoadDayArchive(*bytes, t, m, j, &error)) {
    questions_.ReportError(WithReason(failure, path, "Fichier endommagé : " + error));
    return false;
  }
  DeskData desk = ReadDeskDataBeside(path, deskDataWarning_ = {});
  ReplaceWithDay(t, m, j);
  deskData = std::move(desk);
  SayDeskDataWarning();
  MarkUnmodified();
  title_ = tournoi.GetTitle();
  pathName_ = path;
  RememberDisk(path, identity);
  HoldDay();
  return true;
}

bool CTressilDoc::WriteDay(const std::string& path, std::string& reason) {
  std::string bytes;
  try {
    bytes = StoreDayArchive(tournoi, matches, joueurs);
  } catch (const std::exception&) {  // out of memory
    bytes.clear();
  }
  reason = "mémoire insuffisante";
  // The desk data first: the day's own file, written last, is what tells a save happened.
  return !bytes.empty() && WriteDeskDataBeside(path, deskData, &reason) &&
         WriteFileAtomic(path, bytes, &reason);
}

bool CTressilDoc::OnSaveDocument(const std::string& path) {
  pathName_ = path;
  std::string reason;
  if (!WriteDay(path, reason)) {
    questions_.ReportError(WithReason(LoadString(IDS_SAVE_FAILED), path, reason));
    return false;
  }
  RememberDisk(path, IdentityOf(path));
  MarkUnmodified();
  DiscardRecovery();
  HoldDay();
  return true;
}

bool CTressilDoc::SaveModified() {
  if (!IsModified()) return true;
  switch (questions_.AskYesNoCancel(FormatText(LoadString(IDS_SAVE_CHANGES_QUESTION).c_str(),
                                                   LoadString(IDS_SAVE_CHANGES).c_str(),
                                                   title_.c_str()))) {
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      switch (SaveToArchive(SaveKind::BeforeLeaving)) {
        case SaveResult::Saved:
        case SaveResult::KeptAside:  // the desk's work is in a file of its own now
          return true;
        case SaveResult::Cancelled:
          return false;
        case SaveResult::Failed:
          // What asked for the save (quit, another day, an import) does not happen: the
          // desk stays on its day, whose work is still in its recovery file.
          OfferKeepAside(lastSaveFailure_);
          return false;
      }
      return false;
    case Answer::No:
      DiscardRecovery();
      return true;
  }
  return true;
}

bool CTressilDoc::LeaveDay() {
  TellAboutToReplace();
  return SaveModified();
}

void CTressilDoc::OfferKeepAside(std::string reason) {
  const std::string path = GetArchivePath();
  const std::string aside = SetAsideName(RecoveryPathFor(path), NowNs());
  const std::string asideName = aside.substr(aside.find_last_of('/') + 1);
  for (;;) {
    const std::string question =
        FormatText(LoadString(IDS_SAVE_FAILED_KEEP).c_str(), ShownDate(tournoi.date).c_str(),
                   reason.c_str(), asideName.c_str());
    std::string target;
    switch (questions_.AskYesNoCancel(question)) {
      case Answer::Cancel:
        return;
      case Answer::Yes:
        target = aside;
        break;
      case Answer::No: {
        const auto folder = questions_.ChooseFolder(LoadString(IDS_KEEP_ASIDE_FOLDER));
        if (!folder || folder->empty()) continue;  // back to the question
        target = *folder + "/" + asideName;
        break;
      }
    }
    // A free name there too: something kept earlier is never replaced.
    if (FileExists(target)) target = SetAsideName(target, NowNs());
    std::string why;
    if (WriteDay(target, why)) {
      messages_.AddMessage(ICON_WARNING,
                           FormatText(LoadString(IDS_SAVE_KEPT_ASIDE).c_str(), target.c_str()));
      return;
    }
    reason = target + " : " + why;  // asked again, with what went wrong this time
  }
}

std::string CTressilDoc::GetArchivePath() const {
  return tressil::GetArchivePath(paths_.planningFolder, tournoi);
}

bool CTressilDoc::OnFileSave() { return SaveToArchive(SaveKind::Asked) == SaveResult::Saved; }

bool CTressilDoc::OnAutoSave() {
  return SaveToArchive(SaveKind::Automatic) == SaveResult::Saved;
}

void CTressilDoc::ReportSaveFailure(SaveKind kind, const std::string& path,
                                    const std::string& reason) {
  bEchecSauvegarde = true;
  lastSaveFailure_ = reason;
  // Before leaving the day, the question that follows says it, with what can be done.
  if (kind == SaveKind::BeforeLeaving) return;
  if (kind == SaveKind::Asked) {
    questions_.ReportError(WithReason(LoadString(IDS_SAVE_FAILED), path, reason));
    return;
  }
  // The timer comes back every few minutes: one line says it, until a save works again.
  if (autosaveWarned_) return;
  autosaveWarned_ = true;
  messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_AUTOSAVE_FAILED).c_str(),
                                                path.c_str(), reason.c_str()));
}

CTressilDoc::SaveResult CTressilDoc::SaveToArchive(SaveKind kind) {
  // A day without matches is not saved: there is nothing in it to lose.
  if (matches.empty())
    return kind == SaveKind::BeforeLeaving ? SaveResult::Saved : SaveResult::Failed;
  const std::string folder =
      paths_.planningFolder + "/" + GetArchiveFolderName(tournoi.clubNom, tournoi.nom);
  const std::string path = GetArchivePath();
  pathName_ = path;
  bool overwrite = false;
  for (;;) {
    std::string reason;
    if (!MakeDirectories(folder, &reason)) {
      ReportSaveFailure(kind, path, reason);
      return SaveResult::Failed;
    }
    {
      // Checked and written in one hold, so no command-line write slips in between.
      CDayWriteLock lock(path);
      if (overwrite || !ChangedOnDisk(path)) {
        if (!WriteDay(path, reason)) {
          ReportSaveFailure(kind, path, reason);
          return SaveResult::Failed;
        }
        RememberDisk(path, IdentityOf(path));
        break;
      }
    }
    // Changed outside since this desk read or wrote it. The question is asked without the
    // hold: a command line waiting for it would hang on the desk's answer.
    if (kind == SaveKind::Automatic) {
      if (!outsideWarned_) {
        messages_.AddMessage(ICON_WARNING,
                             FormatText(LoadString(IDS_OUTSIDE_CHANGE_AUTOSAVE).c_str(),
                                        path.c_str(), GetRecoveryPath().c_str()));
      }
      outsideWarned_ = true;
      return SaveResult::Failed;
    }
    const std::string aside = SetAsideName(RecoveryPathFor(path), NowNs());
    const std::string question =
        FormatText(LoadString(IDS_OUTSIDE_CHANGE).c_str(), ShownDate(tournoi.date).c_str(),
                   aside.substr(aside.find_last_of('/') + 1).c_str());
    switch (questions_.AskYesNoCancel(question)) {
      case Answer::Cancel:
        return SaveResult::Cancelled;
      case Answer::No:
        KeepAsideAndReload(path, aside);
        // Not kept when the file aside could not be written: the desk's day stays.
        return IsModified() ? SaveResult::Cancelled : SaveResult::KeptAside;
      case Answer::Yes:
        overwrite = true;
        break;
    }
  }
  MarkUnmodified();
  DiscardRecovery();
  HoldDay();
  if (bEchecSauvegarde) {
    messages_.AddMessage(ICON_INFO, FormatText(LoadString(IDS_SAVE_WORKS_AGAIN).c_str(),
                                               path.c_str()));
  }
  bEchecSauvegarde = false;
  autosaveWarned_ = false;
  outsideWarned_ = false;
  return SaveResult::Saved;
}

void CTressilDoc::KeepAsideAndReload(const std::string& path, const std::string& aside) {
  ReplaceScope scope(*this);
  std::string reason;
  if (!WriteDay(aside, reason)) {
    questions_.ReportError(WithReason(LoadString(IDS_SAVE_FAILED), aside, reason));
    return;
  }
  DiscardRecovery();  // the desk's work is in the file aside now
  if (!OnOpenDocument(path)) {
    // Nothing readable there any more: the desk's day stays, and its next save writes it.
    RememberDisk(path, IdentityOf(path));
    return;
  }
  messages_.AddMessage(ICON_INFO, FormatText(LoadString(IDS_KEPT_ASIDE).c_str(), aside.c_str()));
  if (onDayReloaded) onDayReloaded();
}

CTressilDoc::DiskIdentity CTressilDoc::IdentityOf(const std::string& path) {
  struct stat st {};
  DiskIdentity id;
  if (::stat(path.c_str(), &st) != 0) return id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return id;
}

bool CTressilDoc::ChangedOnDisk(const std::string& path) const {
  // A day this document never read or wrote there (a new import) has nothing to compare.
  if (diskPath_ != path) return false;
  // Gone, or something else than a file: nothing there to lose by writing.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return !(IdentityOf(path) == diskIdentity_);
}

void CTressilDoc::RememberDisk(const std::string& path, DiskIdentity identity) {
  diskPath_ = path;
  diskIdentity_ = identity;
}

void CTressilDoc::EnableDeskLock() {
  if (!deskLock_) deskLock_ = std::make_unique<CDeskLock>();
  HoldDay();
}

void CTressilDoc::HoldDay() { HoldDayAt(pathName_); }

bool CTressilDoc::HoldDayAt(const std::string& path) {
  if (!deskLock_) return true;
  if (path.empty()) {
    deskLock_->Release();
    readOnly_.reset();
    return true;
  }
  // Chosen for this day already: it stays so until a day is opened again.
  if (readOnly_ && readOnlyPath_ == path) return false;
  readOnly_.reset();
  // Held by this desk until now (or lost already, and said).
  const bool heldBefore = deskLock_->HeldPath() == path || heldElsewhereWarned_ == path;
  DeskLockOwner other;
  if (deskLock_->Acquire(path, &other)) return true;
  if (heldBefore) {
    // Taken over by another desk since: its saves and ours are checked against each other.
    if (heldElsewhereWarned_ != path) {
      heldElsewhereWarned_ = path;  // once, not at every save
      messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_DAY_HELD_DESK).c_str(),
                                                    other.host.c_str(), other.pid));
    }
    return true;
  }
  // A live desk holds the day: it is taken over only when the user says so.
  const std::string question = FormatText(LoadString(IDS_DAY_HELD_ASK).c_str(), path.c_str(),
                                          other.host.c_str(), other.pid);
  if (questions_.AskYesNo(question) && deskLock_->Acquire(path, &other, true)) return true;
  readOnly_ = other;
  readOnlyPath_ = path;
  return false;
}

void CTressilDoc::ReloadReadOnly() {
  ReplaceScope scope(*this);
  if (!readOnly_ || pathName_.empty()) return;
  if (OnOpenDocument(pathName_) && onDayReloaded) onDayReloaded();
}

bool CTressilDoc::OpenPlanning(const std::string& path) {
  ReplaceScope scope(*this);
  // Opened again, a day held by another desk is asked about again.
  const auto readOnly = readOnly_;
  const std::string readOnlyPath = readOnlyPath_;
  const std::string warned = heldElsewhereWarned_;
  readOnly_.reset();
  heldElsewhereWarned_.clear();
  if (!OnOpenDocument(path)) {
    readOnly_ = readOnly;
    readOnlyPath_ = readOnlyPath;
    heldElsewhereWarned_ = warned;
    return false;
  }
  title_ = tournoi.GetTitle();
  pathName_ = path;
  messages_.ClearMessages();
  SayDeskDataWarning();
  return true;
}

void CTressilDoc::SayDeskDataWarning() {
  if (!deskDataWarning_.empty()) messages_.AddMessage(ICON_WARNING, deskDataWarning_);
}

bool CTressilDoc::OnCurrentPlanning() {
  const std::string current = settings_.GetSetting("general", "docCourant", "");
  if (current.empty()) return false;
  return OpenPlanning(current);
}

bool CTressilDoc::CanCurrentPlanning() const {
  return !settings_.GetSetting("general", "docCourant", "").empty();
}

bool CTressilDoc::IsCurrentPlanningChecked() const {
  const std::string current = settings_.GetSetting("general", "docCourant", "");
  return !current.empty() && current == pathName_;
}

}  // namespace tressil
