// The desk's work in the planning view: clicks, the status-bar summaries, the match
// commands, and the context menu. Every change to a match is a desk action of the core,
// whose rules also say which commands are enabled.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/Commands.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/DeskData.h"
#include "document/Ports.h"
#include "document/TressilDoc.h"
#include "model/Cp1252.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/TressilView.h"

namespace tressil {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The desk's action on a match; its rules are the core's, for the commands' state too.
DeskAction On(const CTressilDoc& doc, const CMatch& m, DeskActionKind kind, int slot = 0,
              std::string court = {}) {
  DeskAction a;
  a.kind = kind;
  a.match = doc.matches.KeyOf(m);
  a.slot = slot;
  a.court = std::move(court);
  return a;
}

bool Allowed(const CTressilDoc& doc, const DeskAction& a) { return CheckDeskAction(doc, a).Done(); }

// A refusal (the day changed under a command) is told in the messages list.
void Apply(CTressilDoc& doc, IMessagePort* port, const DeskAction& a) {
  const DeskOutcome outcome = ApplyDeskAction(doc, a);
  if (!outcome.Done() && port) port->AddMessage(ICON_WARNING, outcome.reason);
}

QString MatchSummary(const CMatch& m) {
  // The format is one Windows-1252 byte.
  const std::string format = Cp1252ToUtf8(std::string(1, m.boite.formatMatch));
  std::string text = FormatText(LoadString(IDS_MATCH_INFO).c_str(), m.labelEprDesc.c_str(),
                                m.labelTab.c_str(), '%');
  // %c took a placeholder byte: put the format's character (UTF-8) in its place.
  const auto at = text.rfind('%');
  if (at != std::string::npos) text.replace(at, 1, format);
  text += "    ";
  if (!m.IsStarted())
    text += FormatText(LoadString(IDS_MATCH_PLANNED).c_str(), m.boite.heure.c_str());
  else if (m.IsInProgress())
    text += FormatText(LoadString(IDS_MATCH_LAUNCHED).c_str(), m.heureLancement.c_str());
  else
    text += FormatText(LoadString(IDS_MATCH_ENDED).c_str(), m.heureFin.c_str());
  return Q(text);
}

}  // namespace

void CTressilView::ClearSelection() {
  current_ = nullptr;
  selected_ = -1;
}

int CTressilView::SelectedSlot() const {
  if (!current_ || selected_ < 0) return 0;
  if (selected_ == current_->iJoueur1) return 1;
  if (selected_ == current_->iJoueur2) return 2;
  return 0;
}

void CTressilView::SelectAt(QPoint client) {
  if (!HasDocument()) return;
  matches_->ClearHighlights();
  current_ = MatchAt(client, false);
  selected_ = PlayerAt(client, true);
  // Where two boxes touch, the player found may belong to the next match over an empty
  // half of this one: only this match's own players are selected.
  if (selected_ >= 0 && SelectedSlot() == 0) {
    matches_->ClearHighlights();
    selected_ = -1;
  }
  QString text = LoadQString(IDS_READY);
  if (selected_ >= 0) text = Q(joueurs_->GetSummary(selected_, tournoi_->type));
  viewport()->update();
  Q_EMIT statusTextChanged(text);
  NotifyAccessibleFocus();
  Q_EMIT deskStateChanged();
}

void CTressilView::ShowMatchInfo(QPoint client) {
  if (!HasDocument()) return;
  matches_->ClearHighlights();
  CMatch* m = MatchAt(client, true);
  current_ = m;
  QString text = LoadQString(IDS_READY);
  if (m) text = MatchSummary(*m);
  viewport()->update();
  Q_EMIT statusTextChanged(text);
  NotifyAccessibleFocus();
  Q_EMIT deskStateChanged();
}

void CTressilView::ShowSummary() {
  QString text = LoadQString(IDS_READY);
  if (HasDocument() && selected_ >= 0)
    text = Q(joueurs_->GetSummary(selected_, tournoi_->type));
  else if (current_)
    text = MatchSummary(*current_);
  Q_EMIT statusTextChanged(text);
}

void CTressilView::OnDayRestored() {
  if (!HasDocument()) return;
  ShowSummary();
  Changed();
}

bool CTressilView::IsCommandEnabled(int id) const {
  if (!doc_) return false;
  switch (id) {
    case ID_PLAYER_ARRIVED:
      return SelectedSlot() != 0 &&
             Allowed(*doc_, On(*doc_, *current_, DeskActionKind::Arrival, SelectedSlot()));
    case ID_PLAYER_SHEET:
      return selected_ >= 0;
    case ID_MATCH_SHEET:
      return current_ != nullptr;
    case ID_LAUNCH_PLANNED:
      return current_ && Allowed(*doc_, On(*doc_, *current_, current_->IsInProgress()
                                                          ? DeskActionKind::CancelLaunch
                                                          : DeskActionKind::Launch));
    case ID_LAUNCH_OTHER:
      return current_ && Allowed(*doc_, On(*doc_, *current_, DeskActionKind::LaunchForSheet));
    case ID_CALL_COURT:
      return current_ && Allowed(*doc_, On(*doc_, *current_, DeskActionKind::Call, 0, CallCourt()));
    default:
      break;
  }
  const int court = id - kFirstCourtCommand;
  return current_ && court >= 0 && court < int(tournoi_->courts.size()) &&
         Allowed(*doc_, On(*doc_, *current_, DeskActionKind::Launch, 0,
                           tournoi_->courts[std::size_t(court)]));
}

bool CTressilView::IsCommandChecked(int id) const {
  if (id == ID_PLAYER_ARRIVED) {
    switch (SelectedSlot()) {
      case 1:
        return !current_->heureArrivee1.empty();
      case 2:
        return !current_->heureArrivee2.empty();
      default:
        return false;
    }
  }
  // A court is in use when the free-courts list does not hold its whole name.
  const int court = id - kFirstCourtCommand;
  if (!tournoi_ || court < 0 || court >= int(tournoi_->courts.size())) return false;
  const QString name = Q(tournoi_->courts[std::size_t(court)]);
  for (const QString& free : freeCourts_)
    if (QString::compare(free, name, Qt::CaseInsensitive) == 0) return false;
  return true;
}

QString CTressilView::LaunchItemText() const {
  const bool cancel = current_ && current_->IsInProgress();
  return LoadQString(cancel ? IDS_LAUNCH_CANCEL : IDS_LAUNCH_PLANNED);
}

bool CTressilView::RunCommand(int id) {
  if (!IsCommandEnabled(id)) return false;
  switch (id) {
    case ID_PLAYER_ARRIVED:
      OnPlayerArrived();
      break;
    case ID_PLAYER_SHEET:
      OpenPlayerSheetOf(selected_);
      viewport()->update();
      Q_EMIT deskStateChanged();
      break;
    case ID_MATCH_SHEET:
      OnMatchSheet();
      break;
    case ID_LAUNCH_PLANNED:
      OnLaunchPlanned();
      break;
    case ID_LAUNCH_OTHER:
      OnLaunchOther();
      break;
    case ID_CALL_COURT:
      OnCallCourt();
      break;
    default:
      OnLaunchOnCourt(id - kFirstCourtCommand);
      break;
  }
  return true;
}

void CTressilView::Changed() {
  viewport()->update();
  NotifyAccessibleChanges();
  Q_EMIT deskStateChanged();
}

void CTressilView::OnPlayerArrived() {
  CMatch& m = *current_;
  const int slot = SelectedSlot();
  // Money or papers due: the sheet first; the arrival is stamped whatever its outcome.
  if (ArrivalNeedsPlayerSheet(*doc_, m, slot)) OpenPlayerSheetOf(selected_);
  if (current_ != &m) return;  // the day went meanwhile
  Apply(*doc_, port_, On(*doc_, m, DeskActionKind::Arrival, slot));
  Changed();
}

bool CTressilView::OpenPlayerSheetOf(std::int16_t id) {
  if (!openPlayerSheet || id < 0) return false;
  const bool ok = openPlayerSheet(id);
  if (ok && doc_) PlayerSheetValidated(*doc_, id);
  // The status bar shows the sheet as saved (licence, certificate), not as it was.
  if (ok && HasDocument()) ShowSummary();
  return ok;
}

void CTressilView::OnMatchSheet() {
  // The sheet validates through the desk itself; the view only redraws, whatever the end.
  if (openMatchSheet && current_) openMatchSheet(*current_);
  Changed();
}

void CTressilView::OnLaunchPlanned() {
  Apply(*doc_, port_, On(*doc_, *current_, current_->IsInProgress() ? DeskActionKind::CancelLaunch
                                                             : DeskActionKind::Launch));
  Changed();
}

void CTressilView::OnLaunchOther() {
  // Stamped now; the court is chosen in the sheet.
  Apply(*doc_, port_, On(*doc_, *current_, DeskActionKind::LaunchForSheet));
  Changed();
  OnMatchSheet();
}

void CTressilView::OnLaunchOnCourt(int index) {
  Apply(*doc_, port_,
        On(*doc_, *current_, DeskActionKind::Launch, 0, tournoi_->courts[std::size_t(index)]));
  Changed();
}

std::string CTressilView::CallCourt() const {
  if (!current_) return {};
  const LatestCall latest = LatestCallOf(doc_->deskData, doc_->matches.KeyOf(*current_));
  if (latest.n > 0) return latest.call.court;
  if (!current_->boite.court.empty()) return current_->boite.court;
  return tournoi_->courts.empty() ? std::string() : tournoi_->courts.front();
}

void CTressilView::OnCallCourt() {
  CMatch& m = *current_;
  const std::string court = chooseCallCourt ? chooseCallCourt(m, CallCourt()) : CallCourt();
  if (court.empty() || current_ != &m) return;  // cancelled, or the day went meanwhile
  const DeskOutcome outcome = ApplyDeskAction(*doc_, On(*doc_, m, DeskActionKind::Call, 0, court));
  if (!outcome.Done() && port_) port_->AddMessage(ICON_WARNING, outcome.reason);
  Changed();
  if (outcome.Done() && onCalled) onCalled(SpokenCallText(m, court));
}

QMenu* CTressilView::BuildContextMenu() {
  if (!current_) return nullptr;
  auto* menu = new QMenu(this);
  auto add = [this](QMenu* into, int id, const QString& text) {
    QAction* a = into->addAction(TressilIcon(id), text);
    a->setData(id);
    a->setEnabled(IsCommandEnabled(id));
    return a;
  };
  QAction* arrived = add(menu, ID_PLAYER_ARRIVED, tr("&Joueur arrivé"));
  arrived->setCheckable(true);
  arrived->setChecked(IsCommandChecked(ID_PLAYER_ARRIVED));
  add(menu, ID_PLAYER_SHEET, tr("&Fiche joueur ...\tCtrl+J"));
  menu->addSeparator();
  QMenu* launch = menu->addMenu(tr("&Lancer le match"));
  launch->setEnabled(IsCommandEnabled(ID_LAUNCH_OTHER));
  add(launch, ID_LAUNCH_PLANNED, LaunchItemText());
  launch->addSeparator();
  for (std::size_t i = 0; i < tournoi_->courts.size(); ++i) {
    const int id = kFirstCourtCommand + int(i);
    // A court name is shown as it stands: a '&' in it is no mnemonic.
    QAction* court = add(launch, id, Q(tournoi_->courts[i]).replace('&', "&&"));
    court->setCheckable(true);
    court->setChecked(IsCommandChecked(id));
  }
  launch->addSeparator();
  add(launch, ID_LAUNCH_OTHER, tr("&Autre court ..."));
  add(menu, ID_CALL_COURT, tr("Appeler sur le &court ...\tCtrl+K"));
  add(menu, ID_MATCH_SHEET, tr("Fiche &match ...\tCtrl+M"));
  connect(menu, &QMenu::triggered, this, [this](QAction* a) {
    if (a->data().isValid()) RunCommand(a->data().toInt());
  });
  return menu;
}

void CTressilView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    SelectAt(p);
    if (current_ && selected_ < 0) ShowMatchInfo(p);
  } else if (event->button() == Qt::RightButton) {
    SelectAt(p);
  }
  QAbstractScrollArea::mousePressEvent(event);
}

void CTressilView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && HasDocument()) {
    // The press before it chose this match already; a double click alone chooses it too.
    current_ = MatchAt(p, false);
    selected_ = -1;
    RunCommand(ID_MATCH_SHEET);
    ShowMatchInfo(p);
  }
  QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void CTressilView::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the menu opens at the current box, not under the mouse.
  if (event->reason() == QContextMenuEvent::Keyboard) {
    OpenContextMenuAtBox();
    return;
  }
  QMenu* menu = BuildContextMenu();
  if (!menu) return;
  menu->exec(event->globalPos());
  delete menu;
}

}  // namespace tressil
