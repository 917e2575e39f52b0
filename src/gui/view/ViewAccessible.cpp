/*
 * Exposes the planning view to screen readers as a list whose items are the match boxes, and sends
 * the events that keep a reader up to date. A factory installed once gives each CTressilView a
 * CPlanningAccessible, which makes a CBoxAccessible per box on demand and registers it, so the
 * same id is reused until the match list or its size changes. Each box looks its match up by index
 * on every call, so a box whose index is gone answers empty or reports itself invalid. On the view
 * side, NoteChanged gathers the keys of matches touched by a day change, and
 * NotifyAccessibleChanges rebuilds their name and description, compares them with the texts kept
 * in accessibleTexts_, and sends an event only where one differs; the first pass after a reset
 * only records the texts.
 */
#include "view/ViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <map>
#include <unordered_set>

#include "controls/QtStrings.h"
#include "document/DayChange.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/TressilView.h"

namespace tressil {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Null when the view is gone (the QPointer cleared), has no match list, or the index falls outside
// the list; every box method goes through it, so a box outliving its match answers empty instead
// of reading past the list.
const CMatch* MatchOf(const CTressilView* view, int index) {
  if (!view || !view->Matches() || index < 0 || std::size_t(index) >= view->Matches()->size())
    return nullptr;
  return &(*view->Matches())[std::size_t(index)];
}

// One match box. It names the match by its place in the list, which a day keeps; the view
// forgets the boxes when the day is replaced.
class CBoxAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CBoxAccessible(CTressilView* view, int index) : view_(view), index_(index) {}

  // A reader's "click" or "focus" makes the box current, as the arrow keys do.
  void* interface_cast(QAccessible::InterfaceType t) override {
    // Only the action interface is offered; any other interface type gets null.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    const CMatch* m = MatchOf(view_, index_);
    // Both accepted actions do the same thing; an unknown action name, or a match no longer in the
    // list, does nothing.
    if (!m || (name != pressAction() && name != setFocusAction())) return;
    // MatchOf hands out a const pointer while SelectMatch takes a mutable one.
    view_->SelectMatch(const_cast<CMatch*>(m));
    view_->setFocus(Qt::OtherFocusReason);
  }

  bool isValid() const override { return MatchOf(view_, index_) != nullptr; }
  // A box is no QObject; Qt knows it by the id it was registered under.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    // The handle of the view's top-level window.
    return view_ ? view_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // The view's own interface, the one PlanningFactory makes.
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const CMatch* m = MatchOf(view_, index_);
    if (!m) return {};
    if (t == QAccessible::Name) return BoxAccessibleName(*view_, *m);
    if (t == QAccessible::Description) return BoxAccessibleDescription(*view_, *m);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const CMatch* m = MatchOf(view_, index_);
    if (!m) return {};
    // BoxRect is in content coordinates: subtracting the scroll position gives viewport
    // coordinates, e.g. a box at y 400 with the view scrolled to y 300 sits at y 100, which is
    // then mapped to the screen.
    const QRect box = view_->BoxRect(*m).translated(-view_->ScrollPosition());
    return QRect(view_->viewport()->mapToGlobal(box.topLeft()), box.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const CMatch* m = MatchOf(view_, index_);
    if (!m) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    // Selected means this is the current match; focused also needs the view itself to hold the
    // keyboard focus.
    const bool current = view_->CurrentMatch() == m;
    s.selected = current;
    s.focused = current && view_->hasFocus();
    const QRect box = view_->BoxRect(*m).translated(-view_->ScrollPosition());
    // A box scrolled wholly out of the viewport is offscreen.
    s.offscreen = !view_->viewport()->rect().intersects(box);
    return s;
  }

 private:
  QPointer<CTressilView> view_;
  int index_;
};

// The view: a list of boxes. Box interfaces are made on demand and registered, so that a
// client keeps the same object for a box while the day stays.
class CPlanningAccessible : public QAccessibleWidget {
 public:
  explicit CPlanningAccessible(CTressilView* view) : QAccessibleWidget(view, QAccessible::List) {
    view->NoteAccessibleInterface();
  }
  // Deletes every registered box interface along with the view's.
  ~CPlanningAccessible() override { Forget(); }

  // Null once the view is being destroyed (its interface goes after it).
  CTressilView* View() const { return qobject_cast<CTressilView*>(widget()); }

  int childCount() const override {
    return View()->Matches() ? int(View()->Matches()->size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // A new list or a new size drops every registered box before one is handed out, so no old id
    // serves the new day; e.g. 40 matches replaced by 38 gives count_ 40 against 38, and Forget
    // runs.
    if (View()->Matches() != matches_ || std::size_t(childCount()) != count_) Forget();
    auto it = boxes_.find(index);
    if (it != boxes_.end()) {
      // A null here means the registered interface was deleted meanwhile, so a fresh box is made
      // below.
      if (auto* iface = QAccessible::accessibleInterface(it->second)) return iface;
    }
    auto* box = new CBoxAccessible(View(), index);
    // Qt takes ownership of the box; the map keeps only its id.
    boxes_[index] = QAccessible::registerAccessibleInterface(box);
    return box;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only boxes already made by child() are known here; any other interface gets -1.
    for (const auto& [index, id] : boxes_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    CTressilView* view = View();
    // x and y are screen coordinates: they go to the viewport, then to content coordinates, and
    // the first box containing the point wins.
    const QPoint local = view->viewport()->mapFromGlobal(QPoint(x, y));
    if (!view->viewport()->rect().contains(local) || !view->Matches()) return nullptr;
    const QPoint g = view->ToLogical(local);
    for (std::size_t i = 0; i < view->Matches()->size(); ++i)
      if (view->BoxRect((*view->Matches())[i]).contains(g)) return child(int(i));
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const CMatch* current = View()->CurrentMatch();
    if (!current || !View()->Matches()) return nullptr;
    const std::size_t i = View()->Matches()->IndexOf(current);
    // An index not below the size means the current match is not in the list.
    return i < View()->Matches()->size() ? child(int(i)) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    // Falls back to the resource string when the widget has no accessible name of its own.
    if (t == QAccessible::Name && s.isEmpty())
      s = LoadQString(IDS_PLANNING);
    return s;
  }

  // The boxes of a day that goes.
  void Forget() const {
    // Frees each registered box, then records the list and size that child() compares against.
    for (const auto& [index, id] : boxes_) QAccessible::deleteAccessibleInterface(id);
    boxes_.clear();
    // View() is null while the view is being destroyed, so null is recorded then.
    matches_ = View() ? View()->Matches() : nullptr;
    count_ = matches_ ? matches_->size() : 0;
  }

 private:
  // Mutable because the const child() may call Forget and fill the map.
  mutable std::map<int, QAccessible::Id> boxes_;
  mutable const CMatches* matches_ = nullptr;
  mutable std::size_t count_ = 0;
};

QAccessibleInterface* PlanningFactory(const QString& className, QObject* object) {
  // Only this class gets the planning interface; the static cast rests on the class-name and
  // widget checks.
  if (className == QLatin1String("tressil::CTressilView") && object && object->isWidgetType())
    return new CPlanningAccessible(static_cast<CTressilView*>(object));
  return nullptr;
}

QString PlayerName(const CTressilView& view, std::int16_t id, bool withFirstName) {
  // A negative id, no player list, or an empty name all read "à désigner".
  if (id < 0 || !view.Joueurs()) return CTressilView::tr("à désigner");
  const std::string name = view.Joueurs()->GetPlayerName(id, withFirstName);
  return name.empty() ? CTressilView::tr("à désigner") : Q(name);
}

}  // namespace

void InstallPlanningAccessibility() {
  // The static is initialised once, so the factory is installed on the first call only; the comma
  // yields true for it.
  static const bool installed = (QAccessible::installFactory(PlanningFactory), true);
  (void)installed;
}

QString BoxAccessibleName(const CTressilView& view, const CMatch& m) {
  QString court = Q(m.boite.court);
  // A column within the tournament's court list takes that court's name; otherwise the box's own
  // court string stays.
  if (view.Tournoi() && m.iColonne >= 0 && std::size_t(m.iColonne) < view.Tournoi()->courts.size())
    court = Q(view.Tournoi()->courts[std::size_t(m.iColonne)]);
  // Trimmed so that a missing description or draw label leaves no stray space.
  const QString event = (Q(m.labelEprDesc) + " " + Q(m.labelTab)).trimmed();
  QString name = CTressilView::tr("%1, %2, %3 : %4 contre %5")
                     .arg(court, Q(m.boite.heure), event, PlayerName(view, m.iJoueur1, true),
                          PlayerName(view, m.iJoueur2, true));
  // A match moved off the courts, or without a time, says nothing for them. Compiled once:
  // every box of a big day comes through here at its opening.
  static const QRegularExpression leadingCommas(QStringLiteral("^(, )+"));
  // With no court and no time the text starts ", , Simple : A contre B" and loses its leading
  // commas; with a court but no time "Court 1, , Simple" becomes "Court 1, Simple".
  name.remove(leadingCommas).replace(", , ", ", ");
  // The player Tab chose, which Space ticks in.
  const std::int16_t chosen = view.SelectedPlayer();
  // Only the current box tells of the chosen player, and only when he is one of its two.
  if (view.CurrentMatch() == &m && chosen >= 0 && (chosen == m.iJoueur1 || chosen == m.iJoueur2))
    name += CTressilView::tr(" ; joueur choisi : %1").arg(PlayerName(view, chosen, true));
  return name;
}

QString BoxAccessibleDescription(const CTressilView& view, const CMatch& m) {
  QStringList parts;
  // The first state that holds wins: postponed, then closed, in progress, waiting, and planned
  // otherwise.
  if (m.bReporte) {
    parts << CTressilView::tr("reporté");
  } else if (m.IsClosed()) {
    const std::int16_t w = m.boite.vainqueur;
    // A winner of -1 means none is recorded, so only the score is told.
    if (w != -1)
      parts << CTressilView::tr("terminé, vainqueur %1, %2")
                   .arg(PlayerName(view, w, false), Q(m.boite.score));
    else
      parts << CTressilView::tr("terminé, %1").arg(Q(m.boite.score));
  } else if (m.IsInProgress()) {
    parts << CTressilView::tr("en cours depuis %1").arg(Q(m.heureLancement));
  } else if (m.IsWaiting()) {
    parts << CTressilView::tr("en attente");
  } else {
    parts << CTressilView::tr("prévu");
  }
  // Arrivals are told only while the match is not closed, each only when its time is set.
  if (!m.IsClosed()) {
    if (!m.heureArrivee1.empty())
      parts << CTressilView::tr("%1 arrivé à %2")
                   .arg(PlayerName(view, m.iJoueur1, false), Q(m.heureArrivee1));
    if (!m.heureArrivee2.empty())
      parts << CTressilView::tr("%1 arrivé à %2")
                   .arg(PlayerName(view, m.iJoueur2, false), Q(m.heureArrivee2));
  }
  return parts.join(", ");
}

}  // namespace tressil

// --- The view's side: events for screen readers -------------------------------------------

namespace tressil {

bool CTressilView::AccessibleEventsWanted() const {
  return QAccessible::isActive() || accessibleAsked_;
}

void CTressilView::NotifyAccessibleFocus() {
  // Nothing is sent without a current match found in the list; the event names the current box by
  // its index.
  if (!AccessibleEventsWanted() || !current_ || !matches_) return;
  const std::size_t i = matches_->IndexOf(current_);
  if (i >= matches_->size()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(int(i));
  tellAccessibility(&focus);
}

void CTressilView::NoteChanged(const DayChange& what) {
  // Once all boxes are marked changed, the key list is dropped and no more keys are gathered until
  // NotifyAccessibleChanges clears the mark.
  if (what.replaced || what.wholeDay || !matches_ || !joueurs_) {
    accessibleAllChanged_ = true;
    accessibleChanged_.clear();
  }
  if (accessibleAllChanged_) return;
  accessibleChanged_.insert(accessibleChanged_.end(), what.matches.begin(), what.matches.end());
  if (what.players.empty()) return;
  // A player's name shows in the boxes he plays in, and in those of a nameless team of his.
  std::unordered_set<std::int16_t> named(what.players.begin(), what.players.end());
  for (std::size_t i = 0; i < joueurs_->size(); ++i) {
    const CJoueur& j = (*joueurs_)[i];
    if (!j.bEquipe) continue;
    // At most two team members are looked at; e.g. a count of 5 reads as 2, a negative one as 0.
    const int members = std::clamp<int>(j.nEquipier, 0, 2);
    for (int k = 0; k < members; ++k)
      if (what.players.end() !=
          std::find(what.players.begin(), what.players.end(), j.iEquipier[std::size_t(k)]))
        named.insert(j.id);
  }
  const std::vector<MatchKey> keys = matches_->Keys();
  // Keys and matches are paired by index; the loop stops at the shorter of the two.
  for (std::size_t i = 0; i < matches_->size() && i < keys.size(); ++i) {
    const CMatch& m = (*matches_)[i];
    if (named.count(m.iJoueur1) || named.count(m.iJoueur2)) accessibleChanged_.push_back(keys[i]);
  }
}

void CTressilView::NotifyAccessibleBox(std::size_t i, bool noted) {
  const CMatch& m = (*matches_)[i];
  std::pair<QString, QString> texts{BoxAccessibleName(*this, m),
                                    BoxAccessibleDescription(*this, m)};
  // On a recording pass (noted false) the texts are stored without sending any event.
  if (noted && texts.first != accessibleTexts_[i].first) {
    QAccessibleEvent e(this, QAccessible::NameChanged);
    e.setChild(int(i));
    tellAccessibility(&e);
  }
  if (noted && texts.second != accessibleTexts_[i].second) {
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    e.setChild(int(i));
    tellAccessibility(&e);
  }
  accessibleTexts_[i] = std::move(texts);
}

void CTressilView::ReleaseAccessibleTexts() {
  // While held, NotifyAccessibleChanges returns at once; releasing runs the pass that was held
  // back.
  if (!accessibleHeld_) return;
  accessibleHeld_ = false;
  NotifyAccessibleChanges();
}

void CTressilView::NotifyAccessibleChanges() {
  if (accessibleHeld_) return;
  // With no reader or no list, the stored texts are dropped and all is marked changed, so the next
  // pass starts by recording.
  if (!AccessibleEventsWanted() || !matches_) {
    accessibleTexts_.clear();
    accessibleAllChanged_ = true;
    accessibleChanged_.clear();
    return;
  }
  // The first time, the texts are only noted.
  const bool noted = accessibleTexts_.size() == matches_->size();
  std::vector<MatchKey> changed;
  changed.swap(accessibleChanged_);
  const bool all = accessibleAllChanged_ || !noted;
  accessibleAllChanged_ = false;
  // The previous and the new current boxes are both redone, since the chosen-player part of a name
  // belongs to the current box only.
  const std::optional<MatchKey> before = accessibleCurrent_;
  accessibleCurrent_.reset();
  if (current_) accessibleCurrent_ = matches_->KeyOf(*current_);
  if (all) {
    accessibleTexts_.resize(matches_->size());
    for (std::size_t i = 0; i < matches_->size(); ++i) NotifyAccessibleBox(i, noted);
    return;
  }
  // The boxes the day's changes named, and the current box then and now.
  if (before) changed.push_back(*before);
  if (accessibleCurrent_) changed.push_back(*accessibleCurrent_);
  std::vector<std::size_t> boxes;
  for (const MatchKey& key : changed) {
    if (const CMatch* m = matches_->FindByKey(key)) boxes.push_back(matches_->IndexOf(m));
  }
  std::sort(boxes.begin(), boxes.end());
  // A box named twice, by a key and as current, is redone once.
  boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
  for (std::size_t i : boxes)
    if (i < matches_->size()) NotifyAccessibleBox(i, true);
}

void CTressilView::ForgetAccessibleBoxes() {
  // The cast relies on the view's interface being the one PlanningFactory makes.
  if (!AccessibleEventsWanted()) return;
  if (auto* iface = QAccessible::queryAccessibleInterface(this))
    static_cast<CPlanningAccessible*>(iface)->Forget();
}

void CTressilView::ResetAccessibleBoxes() {
  // Stored texts and marks are cleared first, so the NotifyAccessibleChanges at the end is a full
  // recording pass; the reorder event tells clients the children changed.
  accessibleTexts_.clear();
  accessibleAllChanged_ = true;
  accessibleChanged_.clear();
  accessibleCurrent_.reset();
  if (!AccessibleEventsWanted()) return;
  ForgetAccessibleBoxes();
  QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
  tellAccessibility(&reorder);
  NotifyAccessibleChanges();
}

}  // namespace tressil
