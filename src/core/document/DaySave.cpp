// Saving the document's day: whole-file writes, the check against a change made outside,
// and what a failure leaves to the desk.
#include "document/DaySave.h"

#include <chrono>
#include <exception>
#include <string>

#include "document/DayFormats.h"
#include "document/DayLock.h"
#include "document/DayNames.h"
#include "document/DocumentText.h"
#include "document/Recovery.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "text/ShownDate.h"
#include "text/Strings.h"

namespace tressil {
namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool CDaySave::WriteDay(const std::string& path, std::string& reason) {
  std::string bytes;
  try {
    bytes = StoreDayArchive(doc_.tournoi, doc_.matches, doc_.joueurs);
  } catch (const std::exception&) {  // out of memory
    bytes.clear();
  }
  reason = "mémoire insuffisante";
  // The desk data first: the day's own file, written last, is what tells a save happened.
  return !bytes.empty() && WriteDeskDataBeside(path, doc_.deskData, &reason) &&
         WriteFileAtomic(path, bytes, &reason);
}

bool CDaySave::SaveAs(const std::string& path) {
  doc_.pathName_ = path;
  std::string reason;
  if (!WriteDay(path, reason)) {
    doc_.questions_.ReportError(BoxWithReason(LoadString(IDS_SAVE_FAILED), path, reason));
    return false;
  }
  Remember(path, FileStamp::Of(path));
  doc_.MarkUnmodified();
  doc_.recovery_.Discard();
  doc_.HoldDay();
  return true;
}

bool CDaySave::SaveModified() {
  if (!doc_.IsModified()) return true;
  switch (doc_.questions_.AskYesNoCancel(FormatText(LoadString(IDS_SAVE_CHANGES_QUESTION).c_str(),
                                                    LoadString(IDS_SAVE_CHANGES).c_str(),
                                                    doc_.title_.c_str()))) {
    case Answer::Cancel:
      return false;
    case Answer::Yes:
      switch (ToArchive(Kind::BeforeLeaving)) {
        case Result::Saved:
        case Result::KeptAside:  // the desk's work is in a file of its own now
          return true;
        case Result::Cancelled:
          return false;
        case Result::Failed:
          // What asked for the save (quit, another day, an import) does not happen: the
          // desk stays on its day, whose work is still in its recovery file.
          OfferKeepAside(lastFailure_);
          return false;
      }
      return false;
    case Answer::No:
      doc_.recovery_.Discard();
      return true;
  }
  return true;
}

void CDaySave::OfferKeepAside(std::string reason) {
  const std::string path = doc_.GetArchivePath();
  const std::string aside = SetAsideName(RecoveryPathFor(path), NowNs());
  const std::string asideName = aside.substr(aside.find_last_of('/') + 1);
  for (;;) {
    const std::string question =
        FormatText(LoadString(IDS_SAVE_FAILED_KEEP).c_str(), ShownDate(doc_.tournoi.date).c_str(),
                   reason.c_str(), asideName.c_str());
    std::string target;
    switch (doc_.questions_.AskYesNoCancel(question)) {
      case Answer::Cancel:
        return;
      case Answer::Yes:
        target = aside;
        break;
      case Answer::No: {
        const auto folder = doc_.questions_.ChooseFolder(LoadString(IDS_KEEP_ASIDE_FOLDER));
        if (!folder || folder->empty()) continue;  // back to the question
        target = *folder + "/" + asideName;
        break;
      }
    }
    // A free name there too: something kept earlier is never replaced.
    if (FileExists(target)) target = SetAsideName(target, NowNs());
    std::string why;
    if (WriteDay(target, why)) {
      doc_.messages_.AddMessage(
          ICON_WARNING, FormatText(LoadString(IDS_SAVE_KEPT_ASIDE).c_str(), target.c_str()));
      return;
    }
    reason = target + " : " + why;  // asked again, with what went wrong this time
  }
}

void CDaySave::ReportFailure(Kind kind, const std::string& path, const std::string& reason) {
  doc_.bEchecSauvegarde = true;
  lastFailure_ = reason;
  // Before leaving the day, the question that follows says it, with what can be done.
  if (kind == Kind::BeforeLeaving) return;
  if (kind == Kind::Asked) {
    doc_.questions_.ReportError(BoxWithReason(LoadString(IDS_SAVE_FAILED), path, reason));
    return;
  }
  // The timer comes back every few minutes: one line says it, until a save works again.
  if (autosaveWarned_) return;
  autosaveWarned_ = true;
  doc_.messages_.AddMessage(ICON_WARNING, FormatText(LoadString(IDS_AUTOSAVE_FAILED).c_str(),
                                                     path.c_str(), reason.c_str()));
}

CDaySave::Result CDaySave::ToArchive(Kind kind) {
  // A day without matches is not saved: there is nothing in it to lose.
  if (doc_.matches.empty()) return kind == Kind::BeforeLeaving ? Result::Saved : Result::Failed;
  const std::string folder = doc_.paths_.planningFolder + "/" +
                             GetArchiveFolderName(doc_.tournoi.clubNom, doc_.tournoi.nom);
  const std::string path = doc_.GetArchivePath();
  doc_.pathName_ = path;
  bool overwrite = false;
  for (;;) {
    std::string reason;
    if (!MakeDirectories(folder, &reason)) {
      ReportFailure(kind, path, reason);
      return Result::Failed;
    }
    {
      // Checked and written in one hold, so no command-line write slips in between.
      CDayWriteLock lock(path);
      if (overwrite || !ChangedOnDisk(path)) {
        if (!WriteDay(path, reason)) {
          ReportFailure(kind, path, reason);
          return Result::Failed;
        }
        Remember(path, FileStamp::Of(path));
        break;
      }
    }
    // Changed outside since this desk read or wrote it. The question is asked without the
    // hold: a command line waiting for it would hang on the desk's answer.
    if (kind == Kind::Automatic) {
      if (!outsideWarned_) {
        doc_.messages_.AddMessage(
            ICON_WARNING, FormatText(LoadString(IDS_OUTSIDE_CHANGE_AUTOSAVE).c_str(), path.c_str(),
                                     doc_.recovery_.Path().c_str()));
      }
      outsideWarned_ = true;
      return Result::Failed;
    }
    const std::string aside = SetAsideName(RecoveryPathFor(path), NowNs());
    const std::string question =
        FormatText(LoadString(IDS_OUTSIDE_CHANGE).c_str(), ShownDate(doc_.tournoi.date).c_str(),
                   aside.substr(aside.find_last_of('/') + 1).c_str());
    switch (doc_.questions_.AskYesNoCancel(question)) {
      case Answer::Cancel:
        return Result::Cancelled;
      case Answer::No:
        KeepAsideAndReload(path, aside);
        // Not kept when the file aside could not be written: the desk's day stays.
        return doc_.IsModified() ? Result::Cancelled : Result::KeptAside;
      case Answer::Yes:
        overwrite = true;
        break;
    }
  }
  doc_.MarkUnmodified();
  doc_.recovery_.Discard();
  doc_.HoldDay();
  if (doc_.bEchecSauvegarde) {
    doc_.messages_.AddMessage(ICON_INFO,
                              FormatText(LoadString(IDS_SAVE_WORKS_AGAIN).c_str(), path.c_str()));
  }
  doc_.bEchecSauvegarde = false;
  autosaveWarned_ = false;
  outsideWarned_ = false;
  return Result::Saved;
}

void CDaySave::KeepAsideAndReload(const std::string& path, const std::string& aside) {
  CTressilDoc::ReplaceScope scope(doc_);
  std::string reason;
  if (!WriteDay(aside, reason)) {
    doc_.questions_.ReportError(BoxWithReason(LoadString(IDS_SAVE_FAILED), aside, reason));
    return;
  }
  doc_.recovery_.Discard();  // the desk's work is in the file aside now
  if (!doc_.OnOpenDocument(path)) {
    // Nothing readable there any more: the desk's day stays, and its next save writes it.
    Remember(path, FileStamp::Of(path));
    return;
  }
  doc_.messages_.AddMessage(ICON_INFO,
                            FormatText(LoadString(IDS_KEPT_ASIDE).c_str(), aside.c_str()));
  if (doc_.onDayReloaded) doc_.onDayReloaded();
}

bool CDaySave::ChangedOnDisk(const std::string& path) const {
  // A day this document never read or wrote there (a new import) has nothing to compare.
  if (diskPath_ != path) return false;
  // Gone, or something else than a file: nothing there to lose by writing.
  const FileStamp now = FileStamp::Of(path);
  return now.regular && now != diskStamp_;
}

void CDaySave::Remember(const std::string& path, const FileStamp& stamp) {
  diskPath_ = path;
  diskStamp_ = stamp;
}

void CDaySave::Forget() {
  autosaveWarned_ = false;
  outsideWarned_ = false;
  diskPath_.clear();
}

}  // namespace tressil
