#pragma once
// Saving the document's day with its on-disk checks: written whole to its archive, never
// over a file changed outside since this desk read or wrote it unless the desk says so, a
// failure said as fits the save (a box, one line for the timer, a question before leaving),
// and the desk's work kept aside when it cannot be saved. The document calls it; it never
// changes the day but through the document.
#include <string>

#include "model/FileStamp.h"

namespace tressil {

class CTressilDoc;

class CDaySave {
 public:
  explicit CDaySave(CTressilDoc& doc) : doc_(doc) {}
  CDaySave(const CDaySave&) = delete;
  CDaySave& operator=(const CDaySave&) = delete;

  // The save a user asks for, the timer's, and the one before the day is left.
  enum class Kind { Asked, Automatic, BeforeLeaving };
  enum class Result { Saved, Failed, Cancelled, KeptAside };
  // CTressilDoc::OnFileSave and OnAutoSave, and the save of SaveModified.
  Result ToArchive(Kind kind);
  // CTressilDoc::OnSaveDocument.
  bool SaveAs(const std::string& path);
  // CTressilDoc::SaveModified.
  bool SaveModified();
  // The file at path is as this document read or wrote it (or as it chose to take it).
  void Remember(const std::string& path, const FileStamp& stamp);
  // The day goes: no file to compare with, nothing said yet.
  void Forget();

 private:
  // The day written whole to path; false with the reason when it was not.
  bool WriteDay(const std::string& path, std::string& reason);
  void ReportFailure(Kind kind, const std::string& path, const std::string& reason);
  // After a failed save before leaving: offers to write the desk's day aside, beside the
  // day (SetAsideName) or in a folder the user picks; asked again while writing fails.
  void OfferKeepAside(std::string reason);
  // The desk's day written under a dated name, then the day on disk reopened.
  void KeepAsideAndReload(const std::string& path, const std::string& aside);
  // The file at path is not the one this document read or last wrote there.
  bool ChangedOnDisk(const std::string& path) const;

  CTressilDoc& doc_;
  std::string diskPath_;  // the file diskStamp_ describes; "" when none
  FileStamp diskStamp_;
  bool autosaveWarned_ = false;  // a failed autosave was posted; the next ones stay quiet
  bool outsideWarned_ = false;   // the autosave found the day changed outside, and said so
  std::string lastFailure_;      // the system's reason of the last failed save
};

}  // namespace tressil
