#include "document/Desk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "document/DeskData.h"
#include "document/TressilDoc.h"
#include "rules/Fields.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// Every desk action ends the same way: the match's place in the waiting list brought up to
// date, then names refreshed, the action recorded as one step of the history under `label`
// and the day marked modified, so that what the change listeners see (recovery file,
// history, board) is the whole action.
void Changed(CTressilDoc& doc, const std::string& label, CMatch& match, CMatch* next = nullptr) {
  doc.matches.attente.Update(&match);
  if (next) doc.matches.attente.Update(next);
  // A match launched, ended or postponed is no longer called: in the same step, so that
  // undo brings the call back.
  DropEndedCalls(doc.deskData, doc.matches);
  doc.CommitDeskStep(label);
}

std::string StepName(int id, const std::string& a) {
  return FormatText(LoadString(id).c_str(), a.c_str());
}

std::string& ArrivalOf(CMatch& match, int slot) {
  return slot == 1 ? match.heureArrivee1 : match.heureArrivee2;
}

std::int16_t PlayerOf(const CMatch& match, int slot) {
  if (slot == 1) return match.iJoueur1;
  if (slot == 2) return match.iJoueur2;
  return -1;
}

// "H:M" with one or two digits each, as a count of minutes; -1 when the text is no time.
int Minutes(const std::string& text) {
  int part[2] = {0, 0};
  int digits = 0;
  int k = 0;
  for (char c : text) {
    if (c == ':' && k == 0 && digits > 0) {
      k = 1;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 2) {
      part[k] = part[k] * 10 + (c - '0');
      ++digits;
    } else {
      return -1;
    }
  }
  if (k != 1 || digits == 0 || part[0] > 23 || part[1] > 59) return -1;
  return part[0] * 60 + part[1];
}

// The part of "Weekday DD/MM/YYYY" after its first blank is `now`'s date.
bool IsDayOf(const CTournoi& tournoi, const LocalTime& now) {
  const auto blank = tournoi.date.find(' ');
  if (blank == std::string::npos) return false;
  return tournoi.date.compare(blank + 1, std::string::npos, FormatDDMMYYYY(now)) == 0;
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Places the carried player (or, with none, only takes this match's players out) in the
// next match: every slot holding one of this match's players is emptied, then the carried
// player takes slot 1 when it is free, else slot 2, and that slot's notice is the one given
// him. An emptied slot loses its arrival; a carried player who was in already keeps his
// own arrival, even when he moves to the other slot. False when the next match would
// change but has started: it is then left as it was.
bool CarryIntoNext(const CMatch& match, CMatch& next, std::int16_t carried, bool told) {
  struct Slot {
    std::int16_t id;
    std::int16_t prevenu;
    std::string arrivee;
    bool alerte;
  };
  Slot slots[2] = {{next.iJoueur1, next.boite.bPrevenu1, next.heureArrivee1, next.bAlerteRetard1},
                   {next.iJoueur2, next.boite.bPrevenu2, next.heureArrivee2, next.bAlerteRetard2}};
  Slot own{carried, static_cast<std::int16_t>(told ? 1 : 0), {}, false};
  for (Slot& s : slots) {
    if (s.id == -1 || (s.id != match.iJoueur1 && s.id != match.iJoueur2)) continue;
    if (s.id == carried) {
      own.arrivee = s.arrivee;
      own.alerte = s.alerte;
    }
    s.id = -1;
    s.arrivee.clear();
    s.alerte = false;
  }
  if (carried != -1) {
    Slot& free = slots[0].id == -1 ? slots[0] : slots[1];
    if (free.id == -1) free = own;
  }
  auto same = [](const Slot& s, std::int16_t id, std::int16_t prevenu, const std::string& arrivee,
                 bool alerte) {
    return s.id == id && s.prevenu == prevenu && s.arrivee == arrivee && s.alerte == alerte;
  };
  if (same(slots[0], next.iJoueur1, next.boite.bPrevenu1, next.heureArrivee1,
           next.bAlerteRetard1) &&
      same(slots[1], next.iJoueur2, next.boite.bPrevenu2, next.heureArrivee2,
           next.bAlerteRetard2))
    return true;
  if (next.IsStarted()) return false;
  next.iJoueur1 = slots[0].id;
  next.boite.bPrevenu1 = slots[0].prevenu;
  next.heureArrivee1 = slots[0].arrivee;
  next.bAlerteRetard1 = slots[0].alerte;
  next.iJoueur2 = slots[1].id;
  next.boite.bPrevenu2 = slots[1].prevenu;
  next.heureArrivee2 = slots[1].arrivee;
  next.bAlerteRetard2 = slots[1].alerte;
  return true;
}

}  // namespace

// --- Arrivals and launches ---------------------------------------------------------------

bool ToggleArrival(CTressilDoc& doc, CMatch& match, int slot) {
  if (PlayerOf(match, slot) == -1) return false;
  std::string& arrival = ArrivalOf(match, slot);
  const std::string name = doc.joueurs.GetPlayerName(PlayerOf(match, slot), true);
  const int step = arrival.empty() ? IDS_STEP_ARRIVAL : IDS_STEP_ARRIVAL_CLEARED;
  if (arrival.empty())
    arrival = FormatHHMM(Clock().Now());
  else
    arrival.clear();
  Changed(doc, StepName(step, name), match);
  return true;
}

bool ArrivalNeedsPlayerSheet(const CTressilDoc& doc, const CMatch& match, int slot) {
  const std::int16_t id = PlayerOf(match, slot);
  if (id == -1) return false;
  const std::string& arrival = slot == 1 ? match.heureArrivee1 : match.heureArrivee2;
  if (!arrival.empty()) return false;
  if ((slot == 1 ? match.bEntrant1 : match.bEntrant2) != 0) return true;
  const CJoueur* player = doc.joueurs.FindById(id);
  return player && player->solde != 0.0f;
}

bool LaunchMatch(CTressilDoc& doc, CMatch& match, const std::string& court) {
  if (match.IsClosed()) return false;
  match.Launch();
  match.courtLancement = court.empty() ? match.boite.court : court;
  Changed(doc,
          FormatText(LoadString(IDS_STEP_LAUNCH).c_str(), match.boite.heure.c_str(),
                     match.courtLancement.c_str()),
          match);
  return true;
}

bool CallMatch(CTressilDoc& doc, CMatch& match, const std::string& court) {
  if (match.IsStarted() || court.empty()) return false;
  if (!doc.deskData.AddCall(doc.matches.KeyOf(match), FormatHHMM(Clock().Now()), court))
    return false;
  Changed(doc,
          FormatText(LoadString(IDS_STEP_CALL).c_str(), match.boite.heure.c_str(), court.c_str()),
          match);
  return true;
}

bool LaunchForSheet(CTressilDoc& doc, CMatch& match) {
  if (match.IsClosed()) return false;
  // Its launch time is the real one: the sheet only chooses the court.
  if (!match.IsInProgress()) match.Launch();
  Changed(doc, StepName(IDS_STEP_LAUNCH_SHEET, match.boite.heure), match);
  return true;
}

bool CancelLaunch(CTressilDoc& doc, CMatch& match) {
  if (!match.IsInProgress()) return false;
  match.heureLancement.clear();
  match.courtLancement.clear();
  Changed(doc, StepName(IDS_STEP_CANCEL_LAUNCH, match.boite.heure), match);
  return true;
}

// --- The match sheet -----------------------------------------------------------------------

MatchSheetValues OpenMatchSheet(const CMatch& match) {
  MatchSheetValues v;
  v.heureLancement = match.heureLancement;
  v.courtLancement = match.courtLancement;
  v.heureArrivee1 = match.heureArrivee1;
  v.heureArrivee2 = match.heureArrivee2;
  v.heureFin = match.heureFin;
  const std::int16_t w = match.boite.vainqueur;
  if (w != -1 && w == match.iJoueur1)
    v.winner = 1;
  else if (w != -1 && w == match.iJoueur2)
    v.winner = 2;
  v.score = match.boite.score;
  if (Contains(v.score, "WO")) {
    v.score.clear();
    v.wo = true;
  }
  if (auto at = v.score.find("VD"); at != std::string::npos) {
    v.score.erase(at);
    v.vd = true;
  }
  if (auto at = v.score.find("AB"); at != std::string::npos) {
    v.score.erase(at);
    v.ab = true;
  }
  // Without a winner the score part is empty and greyed.
  if (v.winner == 0) {
    v.score.clear();
    v.wo = v.ab = v.vd = false;
  }
  v.bPrevenu = match.boite.bPrevenu == 1;
  v.bReporte = match.bReporte != 0;
  v.note = match.boite.note;
  return v;
}

void ValidateMatchSheet(CTressilDoc& doc, CMatch& match, const MatchSheetValues& values) {
  // The step is named after what the desk came for: a postponement, a result, or the rest.
  const bool postponed = values.bReporte && !match.bReporte;
  const std::string scoreBefore = match.boite.score;
  const std::int16_t winnerBefore = match.boite.vainqueur;
  match.heureLancement = values.heureLancement;
  match.courtLancement = values.courtLancement;
  match.heureArrivee1 = values.heureArrivee1;
  match.heureArrivee2 = values.heureArrivee2;
  match.heureFin = values.heureFin;
  match.boite.bPrevenu = values.bPrevenu ? 1 : 0;
  match.bReporte = values.bReporte ? 1 : 0;

  bool vd = values.vd;
  if (values.resultEdited) {
    match.boite.vainqueur = -1;
    if (values.winner == 1) match.boite.vainqueur = match.iJoueur1;
    if (values.winner == 2) match.boite.vainqueur = match.iJoueur2;
    std::string score = FormatScore(values.score);
    if (score.empty() && values.ab) score = "0/0";
    const auto first = score.find_first_not_of(' ');
    score = first == std::string::npos
                ? std::string()
                : score.substr(first, score.find_last_not_of(' ') - first + 1);
    if (values.wo) score = "WO";
    if (values.ab) score += " AB";
    if (values.vd) score += " VD";
    match.boite.score = score;
  } else {
    // The result as stored decides what is carried.
    vd = Contains(match.boite.score, "VD") && !Contains(match.boite.score, "WO");
  }

  // A stored winner who is not one of the players: the desk did not decide it, nothing
  // is carried.
  const std::int16_t stored = match.boite.vainqueur;
  const bool foreignWinner =
      !values.resultEdited && stored != -1 && stored != match.iJoueur1 && stored != match.iJoueur2;
  CMatch* next = foreignWinner ? nullptr : FindNextMatch(doc, match);
  if (next) {
    const std::int16_t w = match.boite.vainqueur;
    std::int16_t carried = -1;
    if (w != -1 && (w == match.iJoueur1 || w == match.iJoueur2)) {
      carried = w;
      if (vd) carried = w == match.iJoueur1 ? match.iJoueur2 : match.iJoueur1;
    }
    if (!CarryIntoNext(match, *next, carried, values.bPrevenu)) {
      const std::string name1 = doc.joueurs.GetPlayerName(next->iJoueur1, true);
      const std::string name2 = doc.joueurs.GetPlayerName(next->iJoueur2, true);
      doc.Messages().AddMessage(
          ICON_WARNING, FormatText(LoadString(IDS_NEXT_MATCH_STARTED).c_str(),
                                   next->boite.heure.c_str(), name1.c_str(), name2.c_str()));
    }
  }

  match.boite.note = values.note;
  std::string label;
  if (postponed) {
    label = StepName(IDS_STEP_POSTPONE, match.boite.heure);
  } else if (match.boite.score != scoreBefore || match.boite.vainqueur != winnerBefore) {
    label = FormatText(LoadString(IDS_STEP_RESULT).c_str(),
                       doc.joueurs.GetPlayerName(match.iJoueur1, false).c_str(),
                       doc.joueurs.GetPlayerName(match.iJoueur2, false).c_str());
  } else {
    label = StepName(IDS_STEP_MATCH_SHEET, match.boite.heure);
  }
  Changed(doc, label, match, next);
}

CMatch* FindNextMatch(CTressilDoc& doc, const CMatch& match) {
  // A next box without a date is no next match on this day.
  if (match.prochain.date.empty() || match.prochain.date != match.boite.date) return nullptr;
  CMatch* next = doc.matches.FindByBox(match.iEpreuve, match.prochain.iTableau, match.prochain.id);
  return next == &match ? nullptr : next;
}

// --- The player sheet ----------------------------------------------------------------------

namespace {
// The texts of the sheet and where the player keeps them.
struct SheetText {
  std::string PlayerSheetValues::*value;
  std::string CJoueur::*player;
};
constexpr SheetText kSheetTexts[] = {
    {&PlayerSheetValues::nom, &CJoueur::nom},
    {&PlayerSheetValues::prenom, &CJoueur::prenom},
    {&PlayerSheetValues::club, &CJoueur::club},
    {&PlayerSheetValues::nationalite, &CJoueur::nationalite},
    {&PlayerSheetValues::dateNais, &CJoueur::dateNais},
    {&PlayerSheetValues::licence, &CJoueur::licence},
    {&PlayerSheetValues::adresse1, &CJoueur::adresse1},
    {&PlayerSheetValues::adresse2, &CJoueur::adresse2},
    {&PlayerSheetValues::codePostal, &CJoueur::codePostal},
    {&PlayerSheetValues::ville, &CJoueur::ville},
    {&PlayerSheetValues::telephone1, &CJoueur::telephone1},
    {&PlayerSheetValues::telephone2, &CJoueur::telephone2},
    {&PlayerSheetValues::email, &CJoueur::email},
    {&PlayerSheetValues::commentaire, &CJoueur::commentaire},
};
}  // namespace

PlayerSheetValues OpenPlayerSheet(const CJoueur& p) {
  PlayerSheetValues v;
  for (const SheetText& t : kSheetTexts) v.*t.value = p.*t.player;
  v.clastSimple = p.clastSimple;
  v.clastDouble = p.clastDouble;
  v.etranger = p.etranger != 0;
  v.assimile = p.assimile != 0;
  v.certificat = p.bCertificat != 0;
  v.solde = p.solde;
  v.montantCheque = p.montantCheque;
  v.montantEspece = p.montantEspece;
  return v;
}

namespace {
float Cents(double amount) { return static_cast<float>(std::round(amount * 100.0) / 100.0); }
float& PaidIn(PlayerSheetValues& v, PaidBy means) {
  return means == PaidBy::Cash ? v.montantEspece : v.montantCheque;
}
}  // namespace

void MoveBalanceTo(PlayerSheetValues& v, PaidBy means) {
  float& paid = PaidIn(v, means);
  paid = Cents(double{paid} + v.solde);
  v.solde = 0.0f;
}

void TakePayment(PlayerSheetValues& v, PaidBy means, float amount) {
  float& paid = PaidIn(v, means);
  paid = Cents(double{paid} + amount);
  v.solde = std::max(0.0f, Cents(double{v.solde} - amount));
}

void WritePlayerSheet(CJoueur& p, const PlayerSheetValues& v) {
  p.bModifie = 1;
  for (const SheetText& t : kSheetTexts) p.*t.player = v.*t.value;
  if (!p.bEquipe) {
    p.clastSimple = v.clastSimple;
    p.clastDouble = v.clastDouble;
    p.bCertificat = v.certificat ? 1 : 0;
  }
  p.etranger = v.etranger ? 1 : 0;
  p.assimile = v.assimile ? 1 : 0;
  p.solde = v.solde;
  p.montantCheque = v.montantCheque;
  p.montantEspece = v.montantEspece;
}

void PlayerSheetValidated(CTressilDoc& doc, std::int16_t playerId) {
  const std::string name = doc.joueurs.GetPlayerName(playerId, true);
  doc.CommitDeskStep(playerId == -1 || name.empty() ? LoadString(IDS_STEP_ANY_PLAYER_SHEET)
                                                    : StepName(IDS_STEP_PLAYER_SHEET, name));
}

// --- The 10-second checks -----------------------------------------------------------------

void RunChecks(CTressilDoc& doc, const LocalTime& now, int threshold) {
  if (!IsDayOf(doc.tournoi, now)) return;
  const int nowMinutes = now.hour * 60 + now.minute;
  // Minutes since that time; false when the text is no time.
  auto elapsedAtLeast = [&](const std::string& time) {
    const int m = Minutes(time);
    return m >= 0 && nowMinutes - m >= threshold;
  };

  std::vector<char> planned(doc.tournoi.courts.size(), 0);
  int busy = 0;
  int ready = 0;
  CMatch* const first = doc.matches.attente.empty() ? nullptr : doc.matches.attente[0];
  CMatch* candidate = nullptr;
  // Players who do not enter the draw at a match of theirs, marked by id and set in one
  // pass over the list afterwards (a lookup per match would scan the list each time).
  std::vector<bool> certified(65536, false);
  auto slotOf = [](std::int16_t id) { return static_cast<std::uint16_t>(id); };
  for (const auto& owned : doc.matches) {
    CMatch& m = *owned;
    if (!m.bEntrant1 && m.iJoueur1 != -1) certified[slotOf(m.iJoueur1)] = true;
    if (!m.bEntrant2 && m.iJoueur2 != -1) certified[slotOf(m.iJoueur2)] = true;

    // A day without courts plans none.
    const auto court = static_cast<std::size_t>(doc.tournoi.GetCourtIndex(m.boite.court));
    if (court < planned.size()) planned[court] = 1;

    if (m.IsInProgress()) ++busy;
    if (m.IsWaiting()) {
      ++ready;
      if (&m == first) candidate = &m;
    } else {
      m.bAlerteLancement = false;
    }

    // A postponed match is not played today: nobody is late for it.
    if (m.boite.vainqueur != -1 || m.bReporte) continue;
    const bool late1 = m.heureArrivee1.empty() && !m.nomJoueur1.empty() && !m.bAlerteRetard1;
    const bool late2 = m.heureArrivee2.empty() && !m.nomJoueur2.empty() && !m.bAlerteRetard2;
    if ((!late1 && !late2) || !elapsedAtLeast(m.boite.heure)) continue;
    const std::string text = LoadString(IDS_PLAYER_LATE);
    if (late1) {
      doc.Messages().AddMessage(ICON_WARNING, FormatText(text.c_str(), m.nomJoueur1.c_str(),
                                                         m.boite.heure.c_str()));
      m.bAlerteRetard1 = true;
    }
    if (late2) {
      doc.Messages().AddMessage(ICON_WARNING, FormatText(text.c_str(), m.nomJoueur2.c_str(),
                                                         m.boite.heure.c_str()));
      m.bAlerteRetard2 = true;
    }
  }

  // The first player of an id is the one a lookup finds.
  std::vector<bool> seen(65536, false);
  for (const auto& j : doc.joueurs) {
    const auto id = slotOf(j->id);
    if (seen[id]) continue;
    seen[id] = true;
    if (certified[id]) j->bCertificat = 1;
  }

  int plannedCourts = 0;
  for (char p : planned) plannedCourts += p;
  if (busy < plannedCourts && ready > 0 && candidate && !candidate->bAlerteLancement &&
      elapsedAtLeast(candidate->GetLaterArrival())) {
    doc.Messages().AddMessage(
        ICON_WARNING,
        FormatText(LoadString(IDS_CAN_LAUNCH).c_str(), candidate->boite.heure.c_str(),
                   candidate->nomJoueur1.c_str(), candidate->nomJoueur2.c_str()));
    candidate->bAlerteLancement = true;
  }
}

}  // namespace tressil
