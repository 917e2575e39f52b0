#pragma once
// The planning document: one day (header, matches with their waiting list, players), kept
// as a .tsl file in an archive organised by tournament and day, filled by imports from
// Plandor and written back for it as an exchange file.
//
// Questions and reports go through the ports, the time through Clock(), the current-day
// setting through the settings store given: the workflows run the same with a screen and
// without one. Nothing here throws; operations report success as booleans.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DayChange.h"
// The day's names and file formats come with the document for its callers.
#include "document/DayFormats.h"
#include "document/DayNames.h"
#include "document/History.h"
#include "document/DayLock.h"
#include "document/DaySave.h"
#include "document/DeskData.h"
#include "document/Ports.h"
#include "document/Recovery.h"
#include "forecast/ForecastKeeper.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil {

class CArchive;
class CSettingsStore;
class CXmlReader;

// Folders the document works in, fixed by whoever creates it; '/' separators.
struct DocumentPaths {
  std::string planningFolder;  // root of the archive: data folder + "/Planning"
  std::string tempFolder;      // where Plandor and Tressil meet on one machine
};

class CTressilDoc {
 public:
  // Chooses a file; nullopt when the user cancels.
  using FileChooser = std::function<std::optional<std::string>()>;

  CTressilDoc(DocumentPaths paths, IMessagePort& messages, IQuestionPort& questions);
  // Tests give a settings store of their own.
  CTressilDoc(DocumentPaths paths, IMessagePort& messages, IQuestionPort& questions,
              CSettingsStore& settings);
  CTressilDoc(const CTressilDoc&) = delete;
  CTressilDoc& operator=(const CTressilDoc&) = delete;

  CTournoi tournoi;
  CMatches matches;  // holds the waiting list, matches.attente
  CJoueurs joueurs;
  // What the desk records that Plandor does not know (DeskData.h): kept beside the day.
  DeskData deskData;
  // The last save of this day failed. Every later save tries again all the same: a disk
  // that was full may have room now.
  bool bEchecSauvegarde = false;

  const DocumentPaths& Paths() const { return paths_; }
  // Where the day's workflows and the desk's actions report.
  IMessagePort& Messages() const { return messages_; }

  // The platform's document state.
  const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& GetPathName() const { return pathName_; }
  void SetPathName(const std::string& path) { pathName_ = path; }
  bool IsModified() const { return modified_; }

  // Every change to the day ends with one of these, once the whole change is made. Each
  // refreshes nomJoueur1/nomJoueur2 from the players (of the matches a desk step names when
  // it names no player, else of every match); a change then marks the day modified, writes
  // it to its recovery file (with recovery on) and tells the listeners.
  // On a read-only day a change is refused instead (ReadOnlyHolder).
  //
  // A desk action is whole: it becomes one step of the history named `label` (when it
  // changed anything). Its origin is the desk's, or that of the ActionsFrom under way.
  void CommitDeskStep(const std::string& label, DayChange what = {});
  // The day changed outside the desk's steps (the demo's morning, the layout of overlapping
  // matches): the next step starts from it, nothing of it is undone.
  void ChangedOutsideHistory(DayChange what);
  // The desk data changed by no desk action (a player's proposal came or was refused, a new
  // code of the day): kept with the day's unsaved work (modified, recovery file) and told,
  // never undone.
  void DeskDataChanged(DayChange what);
  // The day as it stands is saved or freshly read: not modified, where the history starts.
  void MarkUnmodified();
  // The older form of the last two: true is a change of the whole day outside the history.
  void SetModifiedFlag(bool modified = true);

  // A workflow under way is replacing the day: it is not whole yet, and its listeners hear
  // of the new one when the workflow ends.
  bool Replacing() const { return replaceDepth_ > 0 && replacePending_; }

  // Listeners, told in the order added. Remove one before it goes.
  DayListenerId AddDayListener(DayListener listener);
  void RemoveDayListener(DayListenerId id);
  // Simpler forms: told after every change that is not a replacement, and after the day is
  // replaced whole (new, open, import) respectively.
  using ChangeListener = std::function<void(const CTressilDoc&)>;
  void AddChangeListener(ChangeListener listener);
  void AddReplaceListener(ChangeListener listener);

  // The expected start times as shown (ForecastKeeper.h), made again at every change of the
  // day and when it is replaced, at the clock's time; none on a day that is not the clock's.
  const CForecastKeeper& Forecast() const { return forecast_; }
  // The desk's minute: forecasts again at `now`. True, and the forecast listeners told, when
  // something shown moved.
  bool RefreshForecast(const LocalTime& now);
  void AddForecastListener(ChangeListener listener);
  // Desk actions applied while one lives are told as coming from `origin`.
  class ActionsFrom {
   public:
    ActionsFrom(CTressilDoc& doc, ChangeOrigin origin);
    ~ActionsFrom();
    ActionsFrom(const ActionsFrom&) = delete;
    ActionsFrom& operator=(const ActionsFrom&) = delete;

   private:
    CTressilDoc& doc_;
    ChangeOrigin before_;
  };

  // The desk's history of this day (History.h): emptied when the day is replaced or
  // emptied, kept across saves.
  const CDeskHistory& History() const { return history_; }
  // The last step undone (the next one redone): the day as before (after) it, marked
  // modified, and "Annulé : ..." ("Rétabli : ...") posted. False when there is none.
  bool Undo();
  bool Redo();
  // The day changed outside the desk's steps without being a change of its own to tell
  // (overlapping matches moved as the day is laid out): the next step starts from it.
  void RebaseHistory() {
    if (!keepHistory_) return;
    if (historyHeld_) {
      historyWaiting_ = true;
      return;
    }
    history_.Rebase(*this);
  }
  // While the desk opens, the history's copy of the day waits for the window's first paint:
  // on a big day it costs as much as reading the day. Let go, the copy waiting is taken; a
  // desk action takes it before its first change in any case, so every step is undoable.
  void HoldHistoryCopy() { historyHeld_ = true; }
  void ReleaseHistoryCopy() {
    historyHeld_ = false;
    TakeWaitingHistoryCopy();
  }
  void TakeWaitingHistoryCopy() {
    if (!historyWaiting_) return;
    historyWaiting_ = false;
    if (keepHistory_) history_.Rebase(*this);
  }
  // Forgets the steps: the day as it stands is where the history starts (the demo day's
  // prepared morning is no desk work to undo).
  void ClearHistory() {
    history_.Clear();
    RebaseHistory();
  }
  // For a run that never undoes (tressil-cli): no history is kept. Its copy of the whole
  // day, taken after every change, would cost an import of a big day as much again.
  void KeepNoHistory() {
    keepHistory_ = false;
    history_.Clear();
  }

  // Unsaved work kept on disk (Recovery.h). Off until asked for: the desk turns it on, tools
  // and tests that only read days need not.
  void EnableRecovery();
  // RecoveryPathFor(GetArchivePath()).
  std::string GetRecoveryPath() const;
  // Waits until the recovery file holds the last change, then reports as CheckRecovery.
  void FlushRecovery();
  // A recovery write that failed posts one warning with the reason, once until a write
  // works again. Called after each change and by the desk's periodic checks: the writes
  // finish on a worker thread.
  void CheckRecovery();
  // Start-up: each recovery file under the planning folder is offered (question
  // IDS_RECOVERY_OFFER, newest first). Yes opens it as the modified day and stops; No keeps
  // it aside under a dated name (SetAsideName). One older than its day is offered with a
  // word that the day changed since, and its first save asks before replacing the day; only
  // one that holds exactly the day (a save killed before it removed its recovery file) is
  // removed. True when a day was restored (its listeners were told).
  bool OfferRecovery();

  // The desk holds the day it shows with a lock file (DayLock.h), so that tressil-cli does
  // not write it behind its back. A day a live desk elsewhere holds is taken over only when
  // the user says so (question IDS_DAY_HELD_ASK); else it is shown read-only: a change is
  // refused (IDS_READ_ONLY_REFUSED) and the day on disk shown again. It stays read-only
  // until a day is opened again. A desk whose lock another took over is warned once.
  void EnableDeskLock();
  // The live desk that holds the day this one shows read-only; nullopt when editable.
  const std::optional<DeskLockOwner>& ReadOnlyHolder() const { return readOnly_; }
  // A change refused because the day is read-only: the caller reloads the day from disk
  // (ReloadReadOnly) once its own work on the view is done. Unset, it is reloaded at once.
  std::function<void()> onReadOnlyEdit;
  // The read-only day read again from disk; onDayReloaded is then called.
  void ReloadReadOnly();
  // Called when an explicit save found the day changed outside and the desk chose to keep
  // its own day aside: the day on disk was reopened (its listeners were told).
  std::function<void()> onDayReloaded;

  // Contents deleted, not modified, titled "Planning vide".
  bool OnNewDocument();
  // Loads the .tsl at path into a fresh day and, only when the whole file was read,
  // replaces the current one (title from the header, path recorded, not modified). A file
  // that cannot be read or is damaged is reported through ReportError and changes nothing.
  bool OnOpenDocument(const std::string& path);
  // Records the path, then writes the archive whole (temporary file renamed over the old
  // one). On success the document is no longer modified; a failure is reported through
  // ReportError and the old file stays as it was. No check of changes made outside: the
  // caller holds the day (CDayWriteLock) since it read it.
  bool OnSaveDocument(const std::string& path);
  // Empties the waiting list, deletes matches and players, clears the header and
  // bEchecSauvegarde; the day frame of the match list stays. The listeners hear of it as of
  // a day replaced (by an empty one).
  void DeleteContents();
  void Serialize(CArchive& ar);

  // Before closing, opening another day, importing or emptying: question 136 when modified.
  // False when what asked for it must not go on: the user cancelled, at this question or
  // at the outside-change question, or the save failed. A failed save leaves the desk on
  // its day and offers to keep it aside (IDS_SAVE_FAILED_KEEP): under a dated name beside
  // the day, or in a folder the user picks; Cancel keeps nothing aside.
  bool SaveModified();
  // The same before another day replaces this one (open, old day, import, new day): the
  // listeners are first told that the day is about to go, so that nothing of it is held
  // while a question box lets timers and paints run. Cancelled, the day simply stays.
  bool LeaveDay();
  // Command 57603: nothing without matches; else the archive folder is created and the day
  // written to its archive path. A failure is reported in a box, each time. When the file
  // on disk is no longer the one this document read or last wrote (changed outside), the
  // desk is asked (IDS_OUTSIDE_CHANGE): Yes replaces it, No keeps the desk's day aside
  // under a dated name and reopens the day on disk, Cancel saves nothing. True when the
  // day was written to its archive.
  bool OnFileSave();
  // The autosave: the same save, but a failure posts one warning line in the messages list
  // (once until a save works again) instead of a box every few minutes, and a day changed
  // outside is never replaced: one warning, and the recovery file keeps the desk's work.
  bool OnAutoSave();
  bool CanFileSave() const { return IsModified(); }
  // Opens an archived day and clears the messages, then tells the listeners.
  bool OpenPlanning(const std::string& path);
  std::string GetArchivePath() const;

  // Command 32815: opens the day named by docCourant.
  bool OnCurrentPlanning();
  bool CanCurrentPlanning() const;      // docCourant is not empty
  bool IsCurrentPlanningChecked() const;  // docCourant is this document's path

  // Import. OnImportFile asks to save the current day, then for a file, checks that it
  // comes from Plandor (error 148) and imports it. OnImportLocal does the same with the
  // incoming temporary exchange file. True when the day was replaced (the listeners were
  // told).
  bool OnImportFile(const FileChooser& chooseFile);
  bool OnImportLocal();
  bool CanImportLocal() const;  // the incoming temporary exchange file can be read
  // The provenance test and the import of a chosen file (steps after the file dialog).
  bool ImportChosenFile(const std::string& path);
  // The common import: question 135 for a day archived already, then the day replaced,
  // saved, reported (134) and recorded as docCourant. A file that cannot be read as an
  // exchange file from Plandor keeps the current day and posts an error.
  bool ImportPlanning(const std::string& path, bool replace = true);
  // The same on the file already read (the reader is rewound first): a caller that looked
  // at the header itself does not read the file twice. The reader is closed once the day is
  // read from it.
  bool ImportPlanning(const std::string& path, CXmlReader& reader, bool replace = true);
  // False when the day of that file is archived and the user does not want it replaced.
  bool ConfirmArchiveOverwrite(const std::string& path);
  // Reads the file into the document (import form); in every case the document is then
  // marked not modified and the columns assigned. False when the file is not readable XML.
  bool ReadPlanning(const std::string& path);

  // Export: the export form, written whole. False when it could not be written; `reason`
  // then holds the system's reason.
  bool WritePlanning(const std::string& path, std::string* reason = nullptr);
  // Command 32810 after the save dialog: an empty path means cancelled. Posts 155 or 156;
  // after a failure no file is left at the path.
  bool OnExportFile(const std::string& path);
  // Command 32818: the outgoing temporary exchange file; posts 157 or 158.
  bool OnExportLocal();
  bool CanExport() const { return !matches.empty(); }
  // Initial name offered by the save dialog: "TSL " + GetFileDate() + ".pgx".
  std::string GetExportFileName() const;

  std::string GetIncomingExchangePath() const;  // tempFolder/PLD-TSL.pgx
  std::string GetOutgoingExchangePath() const;  // tempFolder/TSL-PLD.pgx

 private:
  // The document's workflows of their own units work on its day through what follows.
  friend class CDayExchange;
  friend class CDayRecovery;
  friend class CDaySave;
  void HoldDay();
  // Holds path for this desk; false when the user chose to leave it to the live desk that
  // holds it (read-only).
  bool HoldDayAt(const std::string& path);
  bool ReplaceWithDay(CTournoi& t, CMatches& m, CJoueurs& j);
  // A workflow that may replace the day: the listeners hear of a replacement once, when the
  // outermost one ends, after its title, path and messages are set.
  class ReplaceScope {
   public:
    explicit ReplaceScope(CTressilDoc& doc) : doc_(doc) { ++doc_.replaceDepth_; }
    ~ReplaceScope();
    ReplaceScope(const ReplaceScope&) = delete;
    ReplaceScope& operator=(const ReplaceScope&) = delete;

   private:
    CTressilDoc& doc_;
  };
  // The listeners told that the day goes; the workflow's end tells them of the new one.
  void AboutToReplace();
  void TellAboutToReplace();
  // The day emptied, its listeners told first that it goes.
  void ClearDay();
  // A change refused on a read-only day (said, and the day on disk shown again).
  bool RefusedReadOnly();
  // The end of every change: modified, recovery file, listeners.
  void MarkChanged(const DayChange& what);
  void Tell(const DayChange& what);
  bool UpdateForecast(const LocalTime& now);
  // Said again after the messages list is cleared: the day's desk data could not be read.
  void SayDeskDataWarning();
  std::string deskDataWarning_;
  CSettingsStore& settings_;
  DocumentPaths paths_;
  IMessagePort& messages_;
  IQuestionPort& questions_;
  std::string title_;
  std::string pathName_;
  bool modified_ = false;
  std::vector<ChangeListener> forecastListeners_;
  CForecastKeeper forecast_;
  struct Listener {
    DayListenerId id;
    std::shared_ptr<const DayListener> calls;
  };
  std::vector<Listener> listeners_;
  DayListenerId nextListener_ = 1;
  int replaceDepth_ = 0;
  bool replacePending_ = false;  // the day was replaced in the workflow under way
  ChangeOrigin actionOrigin_ = ChangeOrigin::Desk;
  CDeskHistory history_;
  bool keepHistory_ = true;
  bool historyHeld_ = false;     // HoldHistoryCopy
  bool historyWaiting_ = false;  // a copy is owed once let go
  CDayRecovery recovery_{*this};
  CDaySave save_{*this};
  std::unique_ptr<CDeskLock> deskLock_;
  std::string heldElsewhereWarned_;  // the day another desk holds, once said
  std::optional<DeskLockOwner> readOnly_;  // the live desk that holds the day shown
  std::string readOnlyPath_;
};

}  // namespace tressil
