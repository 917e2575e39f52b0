#include "document/DeskAction.h"

#include <cmath>
#include <utility>

#include "document/TressilDoc.h"
#include "rules/Amounts.h"
#include "rules/Fields.h"
#include "model/Clock.h"

namespace tressil {

namespace {

DeskOutcome Refuse(DeskRefusal refusal, std::string reason) { return {refusal, std::move(reason)}; }

std::int16_t PlayerIn(const CMatch& m, int slot) {
  return slot == 1 ? m.iJoueur1 : slot == 2 ? m.iJoueur2 : std::int16_t{-1};
}

bool BothArrived(const CMatch& m) {
  return !m.heureArrivee1.empty() && !m.heureArrivee2.empty();
}

bool IsCourtOf(const CTournoi& tournoi, const std::string& court) {
  for (const auto& c : tournoi.courts)
    if (!c.empty() && c == court) return true;
  return false;
}

// The match sheet's rules on a result and the notice of the next match.
DeskOutcome CheckSheet(const CMatch& m, const MatchSheetValues& v) {
  if (v.winner < 0 || v.winner > 2) return Refuse(DeskRefusal::BadWinner, "vainqueur 1, 2 ou 0");
  if (v.resultEdited) {
    if (v.winner == 0) {
      // Without a winner the score part of the sheet is greyed and emptied.
      if (!v.score.empty() || v.wo || v.ab || v.vd)
        return Refuse(DeskRefusal::ResultWithoutWinner, "pas de score ni de wo/ab/vd sans vainqueur");
    } else {
      // The winner boxes are greyed while a player is unknown.
      if (m.iJoueur1 == -1 || m.iJoueur2 == -1)
        return Refuse(DeskRefusal::PlayersUnknown, "les deux joueurs du match ne sont pas connus");
      if (int{v.wo} + v.ab + v.vd > 1)
        return Refuse(DeskRefusal::OutcomesExclusive, "wo, ab et vd s'excluent");
      for (unsigned char c : v.score)
        if (!AcceptsKey(FieldKeys::Score, c))
          return Refuse(DeskRefusal::BadScore, "score invalide : " + v.score);
      if (!ScoreFits(v.score))
        return Refuse(DeskRefusal::ScoreTooLong,
                      "score trop long : " + std::to_string(kScoreMaxChars) + " caractères au plus");
      if (v.wo && !v.score.empty()) return Refuse(DeskRefusal::WalkOverScore, "un wo n'a pas de score");
    }
  }
  // Telling the winner of his next match: only when there is one, and a next match.
  if (v.bPrevenu && m.boite.bPrevenu != 1) {
    const bool winner = v.resultEdited ? v.winner != 0 : m.boite.vainqueur != -1;
    if (!winner) return Refuse(DeskRefusal::ToldWithoutWinner, "prévenir demande un vainqueur");
    if (m.prochain.date.empty())
      return Refuse(DeskRefusal::NoNextMatch, "pas de prochain match à annoncer");
  }
  return {};
}

// The sheet's values for a result typed at the command line, or a refusal.
DeskOutcome ResultSheet(const CMatch& m, const ResultValues& r, MatchSheetValues& v) {
  v = OpenMatchSheet(m);
  v.winner = r.winner;
  v.resultEdited = true;
  if (r.winner == 0) {
    if (r.wo || r.ab || r.vd || r.score)
      return Refuse(DeskRefusal::ResultWithoutWinner, "pas de score ni de wo/ab/vd sans vainqueur");
    if (r.told) return Refuse(DeskRefusal::ToldWithoutWinner, "prévenir demande un vainqueur");
    v.score.clear();
    v.wo = v.ab = v.vd = false;
    return {};
  }
  if (r.score) {
    if (r.wo && !r.score->empty()) return Refuse(DeskRefusal::WalkOverScore, "un wo n'a pas de score");
    v.score = *r.score;
  }
  if (r.wo) v.score.clear();
  v.wo = r.wo;
  v.ab = r.ab;
  v.vd = r.vd;
  if (r.told) {
    if (m.prochain.date.empty()) return Refuse(DeskRefusal::NoNextMatch, "pas de prochain match à annoncer");
    v.bPrevenu = true;
  }
  v.heureFin = FormatHHMM(Clock().Now());
  return CheckSheet(m, v);
}

// A sum the day's 32-bit amount would not give back to the cent, judged in cents so that
// the float of the bound itself passes.
bool BeyondBound(double sum) { return std::llround(sum * 100.0) > std::llround(kMaxAmount * 100.0); }

DeskOutcome TooLarge() {
  return Refuse(DeskRefusal::AmountTooLarge, AmountProblemText(AmountProblem::TooLarge));
}

DeskOutcome CheckAmounts(const PlayerSheetValues& v) {
  if (v.montantCheque < 0.0f || v.montantEspece < 0.0f)
    return Refuse(DeskRefusal::NegativeAmount, "un montant payé n'est jamais négatif");
  if (BeyondBound(v.montantCheque) || BeyondBound(v.montantEspece)) return TooLarge();
  return {};
}

// Checks the action and, when `doc` is given, does it. One body for both, so that what
// is checked is what is done.
DeskOutcome Run(const CTressilDoc& day, CTressilDoc* doc, const DeskAction& a) {
  using K = DeskActionKind;
  if (a.kind == K::Pay || a.kind == K::PlayerSheet) {
    const CJoueur* p = a.player == -1 ? nullptr : day.joueurs.FindById(a.player);
    if (!p) return Refuse(DeskRefusal::UnknownPlayer, "joueur inconnu : " + std::to_string(a.player));
    if (a.kind == K::Pay) {
      const PaymentValues& pay = a.pay;
      if ((pay.cash && *pay.cash < 0.0f) || (pay.cheque && *pay.cheque < 0.0f))
        return Refuse(DeskRefusal::NegativeAmount, "un montant payé n'est jamais négatif");
      // What is paid adds up: the total must still be kept to the cent.
      if ((pay.cash && BeyondBound(double{p->montantEspece} + *pay.cash)) ||
          (pay.cheque && BeyondBound(double{p->montantCheque} + *pay.cheque)))
        return TooLarge();
      // The box is greyed on a team's sheet.
      if (pay.certificate && p->bEquipe)
        return Refuse(DeskRefusal::TeamCertificate, "une équipe n'a pas de certificat");
      if (!doc) return {};
      CJoueur& player = *doc->joueurs.FindById(a.player);
      PlayerSheetValues v = OpenPlayerSheet(player);
      if (pay.cash) TakePayment(v, PaidBy::Cash, *pay.cash);
      if (pay.cheque) TakePayment(v, PaidBy::Cheque, *pay.cheque);
      if (pay.certificate) v.certificat = *pay.certificate;
      WritePlayerSheet(player, v);
      PlayerSheetValidated(*doc, a.player);
      return {};
    }
    for (const PlayerSheetPage& page : a.pages) {
      const CJoueur* q = page.player == -1 ? nullptr : day.joueurs.FindById(page.player);
      if (!q) return Refuse(DeskRefusal::UnknownPlayer, "joueur inconnu : " + std::to_string(page.player));
      if (auto bad = CheckAmounts(page.values); !bad.Done()) return bad;
      if (q->bEquipe && page.values.certificat != (q->bCertificat != 0))
        return Refuse(DeskRefusal::TeamCertificate, "une équipe n'a pas de certificat");
    }
    if (!doc) return {};
    for (const PlayerSheetPage& page : a.pages)
      WritePlayerSheet(*doc->joueurs.FindById(page.player), page.values);
    PlayerSheetValidated(*doc, a.player);
    return {};
  }

  const CMatch* m = day.matches.FindByKey(a.match);
  if (!m) return Refuse(DeskRefusal::UnknownMatch, "match inconnu : " + FormatMatchKey(a.match));
  CMatch* target = doc ? doc->matches.FindByKey(a.match) : nullptr;
  switch (a.kind) {
    case K::Arrival:
      if (PlayerIn(*m, a.slot) == -1)
        return Refuse(DeskRefusal::EmptySlot, "pas de joueur " + std::to_string(a.slot) + " dans ce match");
      // Once the match is on a court or over, its arrivals are what the sheet says.
      if (m->IsStarted()) return Refuse(DeskRefusal::Started, "ce match a commencé");
      if (doc) ToggleArrival(*doc, *target, a.slot);
      return {};
    case K::Launch:
    case K::LaunchForSheet:
      if (!a.court.empty() && !IsCourtOf(day.tournoi, a.court))
        return Refuse(DeskRefusal::UnknownCourt, "court inconnu : " + a.court);
      if (m->IsClosed()) return Refuse(DeskRefusal::Closed, "ce match est terminé ou reporté");
      // Both players there, or the match already on a court (it moves).
      if (!m->IsInProgress() && !BothArrived(*m))
        return Refuse(DeskRefusal::NotArrived, "les deux joueurs ne sont pas arrivés");
      if (a.kind == K::Launch && m->IsInProgress() && a.court.empty())
        return Refuse(DeskRefusal::AlreadyLaunched, "ce match est déjà lancé");
      if (doc && a.kind == K::Launch) LaunchMatch(*doc, *target, a.court);
      if (doc && a.kind == K::LaunchForSheet) LaunchForSheet(*doc, *target);
      return {};
    case K::Call: {
      if (!a.court.empty() && !IsCourtOf(day.tournoi, a.court))
        return Refuse(DeskRefusal::UnknownCourt, "court inconnu : " + a.court);
      if (m->IsClosed()) return Refuse(DeskRefusal::Closed, "ce match est terminé ou reporté");
      if (m->IsStarted()) return Refuse(DeskRefusal::Started, "ce match a commencé");
      if (m->iJoueur1 == -1 || m->iJoueur2 == -1)
        return Refuse(DeskRefusal::PlayersUnknown, "les deux joueurs du match ne sont pas connus");
      const std::string court = a.court.empty() ? m->boite.court : a.court;
      if (court.empty()) return Refuse(DeskRefusal::NoCourt, "pas de court prévu : choisir le court");
      if (LatestCallOf(day.deskData, a.match).n >= static_cast<int>(DeskData::kMaxCalls))
        return Refuse(DeskRefusal::CalledThrice, "ce match a déjà été appelé trois fois");
      if (doc) CallMatch(*doc, *target, court);
      return {};
    }
    case K::CancelLaunch:
      if (!m->IsInProgress()) return Refuse(DeskRefusal::NotInProgress, "ce match n'est pas en cours");
      if (doc) CancelLaunch(*doc, *target);
      return {};
    default:
      break;
  }
  MatchSheetValues v;
  if (a.kind == K::Result) {
    if (auto bad = ResultSheet(*m, a.result, v); !bad.Done()) return bad;
  } else if (a.kind == K::MatchSheet) {
    v = a.sheet;
    if (auto bad = CheckSheet(*m, v); !bad.Done()) return bad;
  } else {
    v = OpenMatchSheet(*m);
    if (a.kind == K::Postpone) v.bReporte = a.on;
    if (a.kind == K::Note) v.note = a.text;
  }
  if (doc) ValidateMatchSheet(*doc, *target, v);
  return {};
}

}  // namespace

DeskOutcome CheckDeskAction(const CTressilDoc& doc, const DeskAction& action) {
  return Run(doc, nullptr, action);
}

DeskOutcome ApplyDeskAction(CTressilDoc& doc, const DeskAction& action) {
  // Checked in full before the first change: a refused action changes nothing.
  if (auto refused = Run(doc, nullptr, action); !refused.Done()) return refused;
  // What the board's clients decided on a version of the board came over the network.
  CTressilDoc::ActionsFrom from(doc, action.boardVersion ? ChangeOrigin::Network : ChangeOrigin::Desk);
  // The step is told apart from the day as it stood just before it.
  doc.TakeWaitingHistoryCopy();
  return Run(doc, &doc, action);
}

// ---------------------------------------------------------------- CDeskQueue

CDeskQueue::~CDeskQueue() {
  if (self_) *self_ = nullptr;
}

void CDeskQueue::FollowDays(CTressilDoc& doc) {
  if (self_) *self_ = nullptr;  // a document followed before no longer reaches this queue
  self_ = std::make_shared<CDeskQueue*>(this);
  followed_ = &doc;
  DayListener listener;
  listener.changed = [self = std::weak_ptr<CDeskQueue*>(self_)](const CTressilDoc&,
                                                                 const DayChange& what) {
    const auto queue = self.lock();
    // Whatever waits was decided on the day that went, even for a match of the same key.
    if (queue && *queue && what.replaced) (*queue)->Cancel();
  };
  doc.AddDayListener(std::move(listener));
}

void CDeskQueue::SetWakeUp(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void CDeskQueue::Post(DeskAction action, Done done) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    if (entries_.empty()) wake = wake_;
    entries_.push_back({std::move(action), std::move(done)});
  }
  if (wake) wake();
}

std::deque<CDeskQueue::Entry> CDeskQueue::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(entries_, {});
}

std::size_t CDeskQueue::Pump(CTressilDoc& doc) {
  // A day half replaced is nobody's: what waits is refused once the new one is in.
  if (&doc == followed_ && doc.Replacing()) return 0;
  std::deque<Entry> batch = Take();
  for (Entry& e : batch) {
    const DeskOutcome outcome = ApplyDeskAction(doc, e.action);
    if (e.done) e.done(outcome);
  }
  return batch.size();
}

std::size_t CDeskQueue::Cancel() {
  std::deque<Entry> batch = Take();
  for (Entry& e : batch)
    if (e.done) e.done(Refuse(DeskRefusal::Cancelled, "la journée a changé"));
  return batch.size();
}

std::size_t CDeskQueue::Waiting() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace tressil
