/*
 * Turns a loaded day into ordered JSON: the tournament header, the matches with their waiting
 * list, and the players. The JSON members keep the records' member names and order. This JSON is
 * what dump prints and what the desk command compares before and after an action. DayToJson is the
 * one function called from outside; it builds each part with Tournoi, Match (which nests Boite
 * twice) and Joueur. One-character members go through Char to become UTF-8, and float amounts go
 * through Amount.
 */
#include "PlanningJson.h"

#include <cmath>
#include <string>

#include "model/Cp1252.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil::cli {
namespace {

using Json = nlohmann::ordered_json;

// One-character members hold a Windows-1252 byte.
std::string Char(char c) { return Cp1252ToUtf8(std::string(1, c)); }

// Amounts with two decimals; NaN and infinities (only a damaged file holds them) as null.
Json Amount(float v) {
  // A non-finite amount becomes null, so a damaged file still dumps as valid JSON.
  if (!std::isfinite(v)) return nullptr;
  // The value is widened to double before scaling, so the product is not rounded at float
  // precision: 12.3456f gives 1234.56, which rounds to 1235 and then to 12.35.
  return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

// The same fields serve both "boite" and "prochain", so a match's own box and the next match's box
// read alike.
Json Boite(const CBoite& b) {
  return Json{{"id", b.id},
              {"vainqueur", b.vainqueur},
              {"iTableau", b.iTableau},
              {"date", b.date},
              {"heure", b.heure},
              {"score", b.score},
              {"court", b.court},
              {"formatMatch", Char(b.formatMatch)},
              {"bPrevenu", b.bPrevenu},
              {"bPrevenu1", b.bPrevenu1},
              {"bPrevenu2", b.bPrevenu2},
              {"note", b.note}};
}

// The key is passed in rather than computed here, because it comes from Keys() for the whole list;
// "cle" is the text the desk command accepts to name a match.
Json Match(const CMatch& m, const MatchKey& key) {
  return Json{{"cle", FormatMatchKey(key)},
              {"duree", m.duree},
              {"debut", m.debut},
              {"fin", m.fin},
              {"heureArrivee1", m.heureArrivee1},
              {"heureArrivee2", m.heureArrivee2},
              {"heureLancement", m.heureLancement},
              {"courtLancement", m.courtLancement},
              {"heureFin", m.heureFin},
              {"bReporte", m.bReporte},
              {"iEpreuve", m.iEpreuve},
              {"iColonne", m.iColonne},
              {"labelTab", m.labelTab},
              {"idTab", m.idTab},
              {"labelEpr", m.labelEpr},
              {"labelEprDesc", m.labelEprDesc},
              {"idEpr", m.idEpr},
              {"iJoueur1", m.iJoueur1},
              {"iJoueur2", m.iJoueur2},
              {"nomJoueur1", m.nomJoueur1},
              {"nomJoueur2", m.nomJoueur2},
              {"bEntrant1", m.bEntrant1},
              {"bEntrant2", m.bEntrant2},
              {"boite", Boite(m.boite)},
              {"prochain", Boite(m.prochain)}};
}

Json Joueur(const CJoueur& j) {
  Json equipiers = Json::array();
  // Every slot of iEquipier is written, whatever nEquipier holds; nEquipier appears beside it as
  // its own member.
  for (std::int16_t e : j.iEquipier) equipiers.push_back(e);
  return Json{{"bEquipe", j.bEquipe},
              {"bCertificat", j.bCertificat},
              {"bModifie", j.bModifie},
              {"id", j.id},
              {"licence", j.licence},
              {"nom", j.nom},
              {"prenom", j.prenom},
              {"adresse1", j.adresse1},
              {"adresse2", j.adresse2},
              {"codePostal", j.codePostal},
              {"ville", j.ville},
              {"telephone1", j.telephone1},
              {"telephone2", j.telephone2},
              {"dateNais", j.dateNais},
              {"solde", Amount(j.solde)},
              {"clastSimple", j.clastSimple},
              {"clastDouble", j.clastDouble},
              {"sexe", Char(j.sexe)},
              {"club", j.club},
              {"email", j.email},
              {"inscription", j.inscription},
              {"commentaire", j.commentaire},
              {"soldeType", Char(j.soldeType)},
              {"nationalite", j.nationalite},
              {"etranger", j.etranger},
              {"assimile", j.assimile},
              {"montantCheque", Amount(j.montantCheque)},
              {"montantEspece", Amount(j.montantEspece)},
              {"nEquipier", j.nEquipier},
              {"iEquipier", equipiers}};
}

Json Tournoi(const CTournoi& t) {
  return Json{{"src", t.src},
              {"date", t.date},
              {"iJour", t.iJour},
              {"version", t.version},
              {"id", t.id},
              {"type", t.type},
              {"nom", t.nom},
              {"clubNom", t.clubNom},
              {"dateDebut", t.dateDebut},
              {"dateFin", t.dateFin},
              {"epreuves", t.epreuves},
              {"courts", t.courts}};
}

}  // namespace

// keys[i] is read for each index below size(), so Keys() must give one key per match in the list's
// order.
Json DayToJson(const CTournoi& tournoi, const CMatches& matches, const CJoueurs& joueurs) {
  Json list = Json::array();
  const std::vector<MatchKey> keys = matches.Keys();
  for (std::size_t i = 0; i < matches.size(); ++i) list.push_back(Match(matches[i], keys[i]));
  Json attente = Json::array();
  // Waiting matches are written as indexes into the list: an attente entry of 2 means
  // matches.list[2].
  for (const CMatch* m : matches.attente) attente.push_back(matches.IndexOf(m));
  Json players = Json::array();
  for (const auto& j : joueurs) players.push_back(Joueur(*j));
  // The nesting sets the change paths the desk command prints, such as
  // matches.list[3].heureArrivee1.
  return Json{{"tournoi", Tournoi(tournoi)},
              {"matches",
               Json{{"duree", matches.duree},
                    {"debut", matches.debut},
                    {"fin", matches.fin},
                    {"list", list}}},
              {"attente", attente},
              {"joueurs", players}};
}

}  // namespace tressil::cli
