#include "RemovableDisk.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "document/DayFormats.h"
#include "document/DocumentText.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"
#include "text/Strings.h"

namespace tressil {
namespace {

constexpr const char* kPlanningFolder = "Planning";

// The program's folder on a volume: the first eight characters of its name.
std::string ProgramFolderName() { return std::string(FrenchString(IDS_APP_NAME)).substr(0, 8); }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// folder/name, spelt as the volume already has it when it does.
std::string EntryPath(const std::string& folder, const std::string& name) {
  const std::string found = FindEntryIgnoringCase(folder, name);
  return folder + "/" + (found.empty() ? name : found);
}

std::string WithoutTrailingSlash(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

}  // namespace

std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(folder) / name, ec)) return name;
  std::vector<std::string> matches;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());  // the same one every time
}

std::string FindIncomingOnVolume(const std::string& root) {
  if (root.empty() || !IsDirectory(root)) return {};
  std::string path = WithoutTrailingSlash(root);
  for (const std::string& part : {ProgramFolderName(), std::string(kPlanningFolder),
                                  std::string(kIncomingName)}) {
    const std::string found = FindEntryIgnoringCase(path, part);
    if (found.empty()) return {};
    path += "/" + found;
  }
  return FileExists(path) ? path : std::string();
}

std::optional<std::string> PlandorPlanningOnVolume(const std::string& root) {
  const std::string path = FindIncomingOnVolume(root);
  if (path.empty()) return std::nullopt;
  const auto bytes = ReadWholeFile(path);
  if (!bytes || CheckExchangeFile(*bytes) != ExchangeCheck::Ok) return std::nullopt;
  CXmlReader reader = CXmlReader::FromBytes(*bytes);
  CTournoi header;
  header.ReadXml(reader);
  return header.date;
}

bool ImportFromVolume(CTressilDoc& doc, const std::string& root) {
  if (root.empty()) return false;
  const std::string path = FindIncomingOnVolume(root);
  if (path.empty()) {
    doc.Messages().AddMessage(ICON_ERROR, LoadString(IDS_NO_PLANNING_ON_DISK) + " " + root);
    return false;
  }
  return doc.ImportPlanning(path, true);
}

bool ExportToVolume(CTressilDoc& doc, const std::string& root) {
  if (root.empty()) return false;
  const std::string volume = WithoutTrailingSlash(root);
  const std::string programFolder = EntryPath(volume, ProgramFolderName());
  if (!IsDirectory(volume) || !MakeDirectories(programFolder)) {
    doc.Messages().AddMessage(ICON_ERROR,
                              FormatText(LoadString(IDS_DISK_UNREACHABLE).c_str(), root.c_str()));
    return false;
  }
  const std::string planningFolder = EntryPath(programFolder, kPlanningFolder);
  MakeDirectories(planningFolder);  // a file in the way makes the write fail below
  const std::string path = EntryPath(planningFolder, kOutgoingName);
  // Every entry on the way to the file reaches the stick before the desk is told so.
  const bool ok = doc.WritePlanning(path) && SyncDirectory(planningFolder) &&
                  SyncDirectory(programFolder) && SyncDirectory(volume);
  if (ok) {
    doc.Messages().AddMessage(ICON_INFO, LoadString(IDS_EXPORT_DISK_OK));
    return true;
  }
  // As for a chosen file: an older export at that place goes too, so that Plandor never
  // takes it for this one. A directory in the way is left alone.
  if (FileExists(path)) RemoveFile(path);
  doc.Messages().AddMessage(ICON_ERROR, LoadString(IDS_EXPORT_DISK_FAILED));
  return false;
}

}  // namespace tressil
