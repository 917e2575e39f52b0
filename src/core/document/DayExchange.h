#pragma once
// The day's exchange with Plandor as the document's workflows: a file from Plandor imported
// in place of the day (asked about first when it would replace an archived day), and the day
// written back for it with a line that says how it went. The document calls it; it never
// changes the day but through the document.
#include <string>

#include "document/TressilDoc.h"

namespace tressil {

class CXmlReader;

class CDayExchange {
 public:
  explicit CDayExchange(CTressilDoc& doc) : doc_(doc) {}

  // The document's workflows of the same names.
  bool OnImportFile(const CTressilDoc::FileChooser& chooseFile);
  bool OnImportLocal();
  bool ImportChosenFile(const std::string& path);
  bool ImportPlanning(const std::string& path, bool replace);
  bool ImportPlanning(const std::string& path, CXmlReader& reader, bool replace);
  bool ConfirmArchiveOverwrite(const std::string& path);
  bool ReadPlanning(const std::string& path);
  bool OnExportFile(const std::string& path);
  bool OnExportLocal();

 private:
  bool ConfirmArchiveOverwrite(const CTournoi& header);
  // Writes the day for Plandor at `path` and says so with `done` or `failed` and the reason;
  // a failure leaves no file there, so that Plandor never takes an older one for this export.
  bool ExportTo(const std::string& path, int done, int failed);

  CTressilDoc& doc_;
};

}  // namespace tressil
