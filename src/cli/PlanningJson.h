#pragma once
// A planning day as JSON: every stored member of every object under its own name.
#include <nlohmann/json.hpp>

namespace tressil {
class CTournoi;
class CMatches;
class CJoueurs;
}  // namespace tressil

namespace tressil::cli {

// {"tournoi": {...}, "matches": {"duree", "debut", "fin", "list": [...]},
//  "attente": [indexes into matches.list], "joueurs": [...]}
nlohmann::ordered_json DayToJson(const CTournoi& tournoi, const CMatches& matches,
                                 const CJoueurs& joueurs);

}  // namespace tressil::cli
