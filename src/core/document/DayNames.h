#pragma once
// The day's names on disk: archive folders from the club and tournament names, and the
// day's file in the archive.
#include <string>

#include "model/Tournoi.h"

namespace tressil {

// Name normalisation of archive folders: Windows-1252 letters lower-cased, French accented
// letters to their base letter, ASCII letters and digits kept, anything else a blank, blanks
// trimmed at both ends (inner runs stay).
std::string NormalizeName(const std::string& text);
// Lower-cases, then upper-cases the first character and every character after a blank.
std::string CapitalizeWords(const std::string& text);
// "CLUB - Tournament": "T.C. Saint-Éloi", "Open d'été" give "T C  SAINT ELOI - Open D Ete".
std::string GetArchiveFolderName(const std::string& clubNom, const std::string& nom);
// planningFolder/folder/GetFileDate().tsl of that header.
std::string GetArchivePath(const std::string& planningFolder, const CTournoi& tournoi);

}  // namespace tressil
