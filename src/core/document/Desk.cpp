#include "document/Desk.h"

#include "document/TressilDoc.h"

namespace tressil {

namespace {

// Every desk action ends the same way: names refreshed, flag set, the match's place in
// the waiting list brought up to date.
void Changed(CTressilDoc& doc, CMatch& match) {
  doc.SetModifiedFlag(true);
  doc.matches.attente.Update(&match);
}

std::string& ArrivalOf(CMatch& match, int slot) {
  return slot == 1 ? match.heureArrivee1 : match.heureArrivee2;
}

std::int16_t PlayerOf(const CMatch& match, int slot) {
  if (slot == 1) return match.iJoueur1;
  if (slot == 2) return match.iJoueur2;
  return -1;
}

}  // namespace

// --- Arrivals and launches ---------------------------------------------------------------

bool ToggleArrival(CTressilDoc& doc, CMatch& match, int slot) {
  if (PlayerOf(match, slot) == -1) return false;
  std::string& arrival = ArrivalOf(match, slot);
  if (arrival.empty())
    arrival = FormatHHMM(Clock().Now());
  else
    arrival.clear();
  Changed(doc, match);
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
  Changed(doc, match);
  return true;
}

bool LaunchForSheet(CTressilDoc& doc, CMatch& match) {
  if (match.IsClosed()) return false;
  // Its launch time is the real one: the sheet only chooses the court.
  if (!match.IsInProgress()) match.Launch();
  Changed(doc, match);
  return true;
}

bool CancelLaunch(CTressilDoc& doc, CMatch& match) {
  if (!match.IsInProgress()) return false;
  match.heureLancement.clear();
  match.courtLancement.clear();
  Changed(doc, match);
  return true;
}

// --- The player sheet ----------------------------------------------------------------------

void PlayerSheetValidated(CTressilDoc& doc) { doc.SetModifiedFlag(true); }

}  // namespace tressil
