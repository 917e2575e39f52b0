#pragma once
// The day's file formats: the document's archive image (.tsl) and the exchange form shared
// with Plandor. Each reads into fresh objects, so a damaged file never touches a day.
#include <string>

#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil {

class CArchive;
class CXmlReader;

// The export form of one day, written whole to path (what Plandor reads). False when it
// could not be written; `reason` (when given) then holds the system's reason.
bool WriteExchangeDay(const std::string& path, CTournoi& tournoi, CMatches& matches,
                      CJoueurs& joueurs, std::string* reason = nullptr);
// The document-file form of one day: header, matches, waiting list, players.
void SerializeDay(CArchive& ar, CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs);
// Loads a .tsl image into the three objects given, which should be fresh. False when the
// archive is damaged; error (when given) then says why, and the objects hold a partial day
// to be thrown away.
bool LoadDayArchive(const std::string& bytes, CTournoi& tournoi, CMatches& matches,
                    CJoueurs& joueurs, std::string* error = nullptr);
std::string StoreDayArchive(CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs);
// Reads a day in the import form, as an import leaves it: names refreshed, columns from
// the courts. False (and nothing read) when the reader is not valid.
bool ReadExchangeDay(CXmlReader& reader, CTournoi& tournoi, CMatches& matches,
                     CJoueurs& joueurs);
// An exchange file that may be imported: readable, with a `planning` element whose header
// comes from Plandor in a version we read.
enum class ExchangeCheck { Ok, Unreadable, NotFromPlandor };
ExchangeCheck CheckExchangeFile(const std::string& bytes);
// The same on a reader, which is rewound after; `header` (when given) receives the header.
ExchangeCheck CheckExchangeReader(CXmlReader& reader, CTournoi* header = nullptr);
// The archive under planningFolder of the day of that exchange file holds exactly what
// importing it would write (nothing was recorded at the desk since): replacing it loses
// nothing.
bool ArchiveHoldsImport(const std::string& exchangeBytes, const std::string& planningFolder);

}  // namespace tressil
