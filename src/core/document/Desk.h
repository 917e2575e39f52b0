#pragma once
// The desk's work on the open day: arrivals, launches, the match sheet's validation, the
// player sheet's payments, and the 10-second checks. The planning view, the match sheet and
// tressil-cli all call these; none of them changes a match by itself.
//
// Every operation that changes the day updates the match's place in the waiting list, then
// records itself as one named step of the day's history (undo, redo) and marks the
// document modified (which refreshes the players' display names). The time comes
// from Clock(); warnings go to the document's message port. Nothing here throws.
#include <cstdint>
#include <string>

#include "model/Clock.h"

namespace tressil {

class CMatch;
class CTressilDoc;

// --- Arrivals and launches ---------------------------------------------------------------

// The arrival of player `slot` (1 or 2) of the match: stamped "HH:MM" when empty, emptied
// otherwise. False, and nothing changed, when the slot holds no player (id -1).
bool ToggleArrival(CTressilDoc& doc, CMatch& match, int slot);
// Whether ticking that player in must open his player sheet first: he has not arrived yet
// and enters the draw at this match or owes money (a player missing from the list owes
// nothing).
bool ArrivalNeedsPlayerSheet(const CTressilDoc& doc, const CMatch& match, int slot);

// Launch on the planned court (the box's court), or on `court` when it is not empty.
// False, and nothing changed, when the match is closed.
bool LaunchMatch(CTressilDoc& doc, CMatch& match, const std::string& court = {});
// The match called to `court`: one more call (DeskData) at the clock's time, as one step.
// Launching, ending or postponing the match ends its calls. False, and nothing changed,
// when the match has started, the court is empty or it was called DeskData::kMaxCalls times.
bool CallMatch(CTressilDoc& doc, CMatch& match, const std::string& court);
// "Autre court ...": the launch is stamped before the match sheet opens (the court is
// chosen there). A match already in progress keeps its time. The day is marked modified
// and the waiting list updated even when the sheet is then cancelled. False when closed.
bool LaunchForSheet(CTressilDoc& doc, CMatch& match);
// Launch time and court emptied. False when the match was not in progress.
bool CancelLaunch(CTressilDoc& doc, CMatch& match);

// --- The match sheet -----------------------------------------------------------------------

// The state of the match sheet's controls, as it opens and as it is validated.
struct MatchSheetValues {
  std::string heureLancement;  // caption of the launch box; "" when unchecked
  std::string courtLancement;  // the court combo's text
  std::string heureArrivee1;   // captions of the arrival boxes
  std::string heureArrivee2;
  std::string heureFin;        // the end-time label
  int winner = 0;              // 0 none, 1 = player 1 box, 2 = player 2 box
  std::string score;           // the score field as typed (no WO / AB / VD)
  bool wo = false;
  bool ab = false;
  bool vd = false;
  bool bPrevenu = false;       // the winner was told of his next call-up
  bool bReporte = false;       // postponed
  std::string note;
  // False while the desk has touched none of winner, score, wo, ab, vd: the stored
  // `score` and `vainqueur` are then kept as they are.
  bool resultEdited = false;
};

// What the sheet shows when it opens on the match: the stored score split into the field
// and the WO / AB / VD boxes, the winner box from `vainqueur`, and the rest as stored.
MatchSheetValues OpenMatchSheet(const CMatch& match);
// The sheet validated: writes the values to the match (score rule of the score field
// applied to an edited score), carries the winner (or, with VD, the loser) into the next
// match when it is played this day, marks the day modified and updates the waiting list
// for both matches. A next match already launched or closed is left alone with a warning.
void ValidateMatchSheet(CTressilDoc& doc, CMatch& match, const MatchSheetValues& values);
// The match the winner of `match` goes to on this day, or nullptr (another day, none
// found, or the match itself).
CMatch* FindNextMatch(CTressilDoc& doc, const CMatch& match);

// --- The player sheet ----------------------------------------------------------------------

class CJoueur;

// What the player sheet edits of one player. A team's sheet has one page per member: each
// page its own values.
struct PlayerSheetValues {
  std::string nom, prenom, club, nationalite, dateNais, licence;
  std::string adresse1, adresse2, codePostal, ville, telephone1, telephone2, email;
  std::string commentaire;
  std::string clastSimple, clastDouble;  // not edited on a team's page
  bool etranger = false;
  bool assimile = false;
  bool certificat = false;  // a team has none
  float solde = 0.0f;       // still due
  float montantCheque = 0.0f;
  float montantEspece = 0.0f;
};
PlayerSheetValues OpenPlayerSheet(const CJoueur& player);
// The sheet's ">>" buttons: the balance due is added to the cash (or cheque) paid and is
// then zero.
enum class PaidBy { Cash, Cheque };
void MoveBalanceTo(PlayerSheetValues& values, PaidBy means);
// A payment of `amount` by that means: recorded whole in what was paid so, and taken off
// the balance due, down to zero (amounts to the cent).
void TakePayment(PlayerSheetValues& values, PaidBy means, float amount);
// Writes the values to the player, marked changed at the desk (sent back to the referee).
// A team's rankings and certificate are left as they are.
void WritePlayerSheet(CJoueur& player, const PlayerSheetValues& values);

// A player sheet ended with OK: the day is marked modified at once (a payment made from
// the match sheet survives that sheet's Cancel). The step is named after the player whose
// sheet it was (-1: unnamed).
void PlayerSheetValidated(CTressilDoc& doc, std::int16_t playerId = -1);

// --- The 10-second checks -----------------------------------------------------------------

// Certificates, late players (string 166, once per player and match) and the match that
// can be launched (string 167, once per match), posted with the exclamation icon to the
// document's message port. Nothing on a day that is not `now`'s. `threshold` is the
// setting parametres/verif in minutes.
void RunChecks(CTressilDoc& doc, const LocalTime& now, int threshold);

}  // namespace tressil
