#pragma once
// A day for the court board: courts 1 to 3, a match in progress away from its planned
// court, five coming on court 1, a postponed one, four results (plain, WO, AB, VD), a team,
// and every private field of every player and match filled with a text the board must
// never show.
#include <memory>
#include <string>
#include <vector>

#include "DeskTestUtil.h"
#include "document/Desk.h"

class BoardDayTest : public DeskTest {
 protected:
  // Texts that only private fields hold.
  std::vector<std::string> privateTexts;

  tressil::CJoueur& AddFullPlayer(std::int16_t id, const std::string& nom,
                                  const std::string& club) {
    tressil::CJoueur& j = AddPlayer(id, nom, 12.5f);
    j.club = club;
    const std::string k = std::to_string(id);
    j.licence = "LICPRIV" + k;
    j.dateNais = "03/04/19" + std::to_string(50 + id);
    j.telephone1 = "06PRIV" + k;
    j.telephone2 = "07PRIV" + k;
    j.adresse1 = "ADRPRIV1 " + k;
    j.adresse2 = "ADRPRIV2 " + k;
    j.codePostal = "CPPRIV" + k;
    j.ville = "VILLEPRIV" + k;
    j.email = "mailpriv" + k + "@example.org";
    j.clastSimple = "CLASTPRIV" + k;
    j.clastDouble = "CLADPRIV" + k;
    j.commentaire = "COMMENTPRIV" + k;
    j.nationalite = "NATPRIV" + k;
    j.bCertificat = 1;
    j.solde = 987.25f;
    j.montantCheque = 321.5f;
    j.montantEspece = 654.75f;
    for (const std::string* s : {&j.licence, &j.dateNais, &j.telephone1, &j.telephone2,
                                 &j.adresse1, &j.adresse2, &j.codePostal, &j.ville, &j.email,
                                 &j.clastSimple, &j.clastDouble, &j.commentaire,
                                 &j.nationalite})
      privateTexts.push_back(*s);
    return j;
  }

  tressil::CMatch& AddBoardMatch(const std::string& heure, const std::string& court,
                                 std::int16_t p1, std::int16_t p2) {
    tressil::CMatch& m = AddMatch(heure, court, p1, p2);
    m.labelEprDesc = "Simple Messieurs";
    m.labelEpr = "SM";
    m.labelTab = "Tableau final";
    m.boite.note = "NOTEPRIV" + std::to_string(doc->matches.size());
    privateTexts.push_back(m.boite.note);
    return m;
  }

  // The board's id of the match at that index: its key.
  std::string Id(std::size_t index) const {
    return tressil::FormatMatchKey(doc->matches.KeyOf(doc->matches[index]));
  }

  // Match indexes, in list order.
  enum : std::size_t { kAway, kNext14, kNext10, kNext12, kNext11, kNext13, kPostponed, kPlain,
                       kWo, kAb, kVd, kTeam };

  void BuildDay() {
    doc->tournoi.nom = "Open d'\xC3\xA9t\xC3\xA9";
    doc->tournoi.clubNom = "TC Saint-R\xC3\xA9my";
    for (std::int16_t id = 1; id <= 24; ++id)
      AddFullPlayer(id, "JOUEUR" + std::to_string(id), "Club " + std::to_string(id));
    // Team 30 (no club of its own: its first member's) against team 31.
    for (std::int16_t id : {30, 31}) {
      tressil::CJoueur& t = AddFullPlayer(id, id == 30 ? "" : "LES AS", "");
      t.bEquipe = 1;
      t.nEquipier = 2;
      t.iEquipier[0] = static_cast<std::int16_t>(id == 30 ? 21 : 23);
      t.iEquipier[1] = static_cast<std::int16_t>(id == 30 ? 22 : 24);
    }
    AddBoardMatch("09:00", "Court 1", 1, 2);   // launched on court 2
    AddBoardMatch("14:00", "Court 1", 3, 4);   // court 1's five, out of order
    AddBoardMatch("10:00", "Court 1", 5, 6);
    AddBoardMatch("12:00", "Court 1", 7, 8);
    AddBoardMatch("11:00", "Court 1", 9, 10);
    AddBoardMatch("13:00", "Court 1", 11, 12);
    AddBoardMatch("15:00", "Court 3", 13, 14).bReporte = 1;
    auto result = [&](std::int16_t a, std::int16_t b, const char* end, int winner,
                      const char* score) {
      tressil::CMatch& m = AddBoardMatch("08:00", "Court 3", a, b);
      m.heureLancement = "08:00";
      m.courtLancement = "Court 3";
      m.heureFin = end;
      m.boite.vainqueur = winner == 1 ? a : b;
      m.boite.score = score;
    };
    result(15, 16, "09:30", 1, "6/3 6/4");
    result(17, 18, "09:10", 2, "WO");
    result(19, 20, "09:50", 1, "6/2 1/0 AB");
    result(1, 3, "09:20", 2, "6/4 6/4 VD");
    AddBoardMatch("16:00", "Court 2", 30, 31);
    doc->SetModifiedFlag(true);
    SetTime("10:01");
    ASSERT_TRUE(tressil::LaunchMatch(*doc, doc->matches[kAway], "Court 2"));
  }
};
