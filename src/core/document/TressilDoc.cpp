#include "TressilDoc.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/Archive.h"
#include "document/DayExchange.h"
#include "document/DocumentText.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/FileUtil.h"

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
  if (historyWaiting_)
    TakeWaitingHistoryCopy();  // no copy of the day before it: the step cannot be told apart
  else if (keepHistory_)
    history_.Commit(*this, label);
  what.origin = actionOrigin_;
  MarkChanged(what);
}

void CTressilDoc::ChangedOutsideHistory(DayChange what) {
  if (RefusedReadOnly()) return;
  matches.RefreshPlayerNames(joueurs);
  RebaseHistory();
  MarkChanged(what);
}

void CTressilDoc::DeskDataChanged(DayChange what) {
  if (RefusedReadOnly()) return;
  if (keepHistory_) history_.FollowProposals(*this);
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
  recovery_.Check();  // the outcome of the previous write, done by now
  recovery_.Write();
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
  save_.Forget();
  // The work of the day that goes keeps its recovery file, if it still has one: it was
  // neither saved nor dropped by the desk.
  recovery_.Forget();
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
  const FileStamp identity = FileStamp::Of(path);
  std::string reason;
  const auto bytes = ReadWholeFile(path, 256ull << 20, &reason);
  if (!bytes) {
    questions_.ReportError(BoxWithReason(failure, path, "Le fichier ne peut pas être lu : " + reason));
    return false;
  }
  // Loaded apart, so that a damaged file leaves the current day as it was.
  CTournoi t;
  CMatches m;
  CJoueurs j;
  std::string error;
  if (!LoadDayArchive(*bytes, t, m, j, &error)) {
    questions_.ReportError(BoxWithReason(failure, path, "Fichier endommagé : " + error));
    return false;
  }
  DeskData desk = ReadDeskDataBeside(path, deskDataWarning_ = {});
  ReplaceWithDay(t, m, j);
  deskData = std::move(desk);
  SayDeskDataWarning();
  MarkUnmodified();
  title_ = tournoi.GetTitle();
  pathName_ = path;
  save_.Remember(path, identity);
  HoldDay();
  return true;
}

// ---- saving and recovery, in their own units ------------------------------------------

bool CTressilDoc::OnSaveDocument(const std::string& path) { return save_.SaveAs(path); }

bool CTressilDoc::SaveModified() { return save_.SaveModified(); }

bool CTressilDoc::LeaveDay() {
  TellAboutToReplace();
  return SaveModified();
}

std::string CTressilDoc::GetArchivePath() const {
  return tressil::GetArchivePath(paths_.planningFolder, tournoi);
}

bool CTressilDoc::OnFileSave() { return save_.ToArchive(CDaySave::Kind::Asked) == CDaySave::Result::Saved; }

bool CTressilDoc::OnAutoSave() {
  return save_.ToArchive(CDaySave::Kind::Automatic) == CDaySave::Result::Saved;
}

void CTressilDoc::EnableRecovery() { recovery_.Enable(); }

std::string CTressilDoc::GetRecoveryPath() const { return recovery_.Path(); }

void CTressilDoc::FlushRecovery() { recovery_.Flush(); }

void CTressilDoc::CheckRecovery() { recovery_.Check(); }

bool CTressilDoc::OfferRecovery() { return recovery_.Offer(); }

// ---- import and export, in their own unit --------------------------------------------

bool CTressilDoc::OnImportFile(const FileChooser& chooseFile) {
  return CDayExchange(*this).OnImportFile(chooseFile);
}

bool CTressilDoc::OnImportLocal() { return CDayExchange(*this).OnImportLocal(); }

bool CTressilDoc::ImportChosenFile(const std::string& path) {
  return CDayExchange(*this).ImportChosenFile(path);
}

bool CTressilDoc::ImportPlanning(const std::string& path, bool replace) {
  return CDayExchange(*this).ImportPlanning(path, replace);
}

bool CTressilDoc::ImportPlanning(const std::string& path, CXmlReader& reader, bool replace) {
  return CDayExchange(*this).ImportPlanning(path, reader, replace);
}

bool CTressilDoc::ConfirmArchiveOverwrite(const std::string& path) {
  return CDayExchange(*this).ConfirmArchiveOverwrite(path);
}

bool CTressilDoc::ReadPlanning(const std::string& path) {
  return CDayExchange(*this).ReadPlanning(path);
}

bool CTressilDoc::OnExportFile(const std::string& path) {
  return CDayExchange(*this).OnExportFile(path);
}

bool CTressilDoc::OnExportLocal() { return CDayExchange(*this).OnExportLocal(); }

std::string CTressilDoc::GetIncomingExchangePath() const {
  return paths_.tempFolder + "/" + kIncomingName;
}

std::string CTressilDoc::GetOutgoingExchangePath() const {
  return paths_.tempFolder + "/" + kOutgoingName;
}

bool CTressilDoc::CanImportLocal() const { return CanRead(GetIncomingExchangePath()); }

bool CTressilDoc::WritePlanning(const std::string& path, std::string* reason) {
  return WriteExchangeDay(path, tournoi, matches, joueurs, reason);
}

std::string CTressilDoc::GetExportFileName() const {
  return "TSL " + SafeFileName(tournoi.GetFileDate()) + ".pgx";
}


// ---- the desk's hold on its day -------------------------------------------------------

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
