// The planning worked from the keyboard: moving the current match through the grid,
// choosing its players, and the same commands as the clicks.
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/Commands.h"
#include "model/Matches.h"
#include "view/TressilView.h"

namespace tressil {

namespace {

// The boxes of one column, by start time (list order among equal times).
std::vector<CMatch*> Column(const CMatches& matches, int column) {
  std::vector<CMatch*> boxes;
  for (const auto& m : matches)
    if (m->iColonne == column) boxes.push_back(m.get());
  std::stable_sort(boxes.begin(), boxes.end(), [](const CMatch* a, const CMatch* b) {
    return a->GetStartTime() < b->GetStartTime();
  });
  return boxes;
}

}  // namespace

QRect CTressilView::BoxRect(const CMatch& match) const {
  const int w = ColumnWidth();
  const int top = kOriginY + int(match.GetStartTime()) - int(matches_ ? matches_->debut : 0);
  return QRect(kOriginX + int(match.iColonne) * w, top, w, matches_ ? int(matches_->duree) : 0);
}

CMatch* CTressilView::Neighbour(int key) const {
  if (!HasDocument() || matches_->empty()) return nullptr;
  if (!current_) {
    CMatch* first = nullptr;
    for (const auto& m : *matches_) {
      if (!first || m->iColonne < first->iColonne ||
          (m->iColonne == first->iColonne && m->GetStartTime() < first->GetStartTime()))
        first = m.get();
    }
    return first;
  }
  const long start = current_->GetStartTime();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const std::vector<CMatch*> boxes = Column(*matches_, current_->iColonne);
      const auto at = std::find(boxes.begin(), boxes.end(), current_);
      if (at == boxes.end()) return current_;
      std::size_t i = std::size_t(at - boxes.begin());
      const long page = std::max(1, viewport()->height());  // a minute per pixel
      if (key == Qt::Key_Up && i > 0) --i;
      if (key == Qt::Key_Down && i + 1 < boxes.size()) ++i;
      if (key == Qt::Key_Home) i = 0;
      if (key == Qt::Key_End) i = boxes.size() - 1;
      if (key == Qt::Key_PageDown) {
        std::size_t j = i;
        while (j + 1 < boxes.size() && boxes[j + 1]->GetStartTime() <= start + page) ++j;
        i = j == i && i + 1 < boxes.size() ? i + 1 : j;
      }
      if (key == Qt::Key_PageUp) {
        std::size_t j = i;
        while (j > 0 && boxes[j - 1]->GetStartTime() >= start - page) --j;
        i = j == i && i > 0 ? i - 1 : j;
      }
      return boxes[i];
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
      int last = 0;
      for (const auto& m : *matches_) last = std::max(last, int(m->iColonne));
      const int step = key == Qt::Key_Left ? -1 : 1;
      // An empty column is passed over.
      for (int c = current_->iColonne + step; c >= 0 && c <= last; c += step) {
        CMatch* nearest = nullptr;
        long best = 0;
        for (CMatch* m : Column(*matches_, c)) {
          const long gap = std::labs(long(m->GetStartTime()) - start);
          if (!nearest || gap < best) {
            nearest = m;
            best = gap;
          }
        }
        if (nearest) return nearest;
      }
      return current_;
    }
    default:
      return current_;
  }
}

void CTressilView::EnsureVisible(const QRect& logical) {
  const int margin = 10;
  const QSize page = viewport()->size();
  QPoint to = ScrollPosition();
  if (logical.right() + margin >= to.x() + page.width())
    to.setX(logical.right() + margin - page.width() + 1);
  if (logical.left() - margin < to.x()) to.setX(logical.left() - margin);
  if (logical.bottom() + margin >= to.y() + page.height())
    to.setY(logical.bottom() + margin - page.height() + 1);
  // The hour labels above the box stay in sight with it.
  if (logical.top() - kOriginY < to.y()) to.setY(logical.top() - kOriginY);
  ScrollTo(QPoint(std::max(0, to.x()), std::max(0, to.y())));
}

void CTressilView::SelectMatch(CMatch* match) {
  if (!match || !HasDocument()) return;
  matches_->ClearHighlights();
  current_ = match;
  selected_ = -1;
  match->bSelection = true;
  EnsureVisible(BoxRect(*match));
  viewport()->update();
  ShowSummary();
  NotifyAccessibleChanges();
  NotifyAccessibleFocus();
  Q_EMIT deskStateChanged();
}

bool CTressilView::SelectSlot(int slot) {
  if (!current_ || (slot != 1 && slot != 2)) return false;
  const std::int16_t id = slot == 1 ? current_->iJoueur1 : current_->iJoueur2;
  if (id < 0) return false;
  matches_->ClearHighlights();
  current_->bSelection1 = slot == 1;
  current_->bSelection2 = slot == 2;
  selected_ = id;
  EnsureVisible(BoxRect(*current_));
  viewport()->update();
  ShowSummary();
  // The box's name says the player chosen: a screen reader hears it.
  NotifyAccessibleChanges();
  NotifyAccessibleFocus();
  Q_EMIT deskStateChanged();
  return true;
}

bool CTressilView::CyclePlayer(bool forward) {
  if (!current_) return false;
  // Tab: the match, player 1, player 2, then on out of the grid; Shift+Tab the other way.
  const int now = SelectedSlot();
  const int first = forward ? 1 : 2;
  if (now == 0) return SelectSlot(first) || SelectSlot(3 - first);
  if (now == first) return SelectSlot(3 - first);
  return false;
}

void CTressilView::OpenContextMenuAtBox() {
  // One menu for the key press and the platform's own context-menu event of that key.
  if (keyboardMenu_.isValid() && keyboardMenu_.elapsed() < 300) return;
  keyboardMenu_.start();
  if (!current_) return;
  QMenu* menu = BuildContextMenu();
  if (!menu) return;
  const QRect box = BoxRect(*current_).translated(-ScrollPosition());
  menu->exec(viewport()->mapToGlobal(QPoint(box.left() + box.width() / 2, box.center().y())));
  delete menu;
}

bool CTressilView::event(QEvent* event) {
  // Tab and Shift+Tab choose a player of the current match; past the players, they move
  // the focus on as everywhere. Ctrl+Tab leaves the grid at once.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    if (tab && (key->modifiers() & Qt::AltModifier)) return QAbstractScrollArea::event(event);
    if (tab && (key->modifiers() & Qt::ControlModifier)) {
      focusNextPrevChild(forward);
      event->accept();
      return true;
    }
    if (tab && CyclePlayer(forward)) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void CTressilView::keyPressEvent(QKeyEvent* event) {
  if (!HasDocument()) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (mods != Qt::NoModifier) break;
      SelectMatch(Neighbour(key));
      return;
    case Qt::Key_Space:
      if (mods != Qt::NoModifier) break;
      RunCommand(ID_PLAYER_ARRIVED);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods != Qt::NoModifier) break;
      RunCommand(ID_MATCH_SHEET);
      return;
    case Qt::Key_Escape:
      // From a chosen player back to his match.
      if (mods != Qt::NoModifier || SelectedSlot() == 0) break;
      SelectMatch(current_);
      return;
    case Qt::Key_Menu:
      OpenContextMenuAtBox();
      return;
    case Qt::Key_F10:
      if (mods != Qt::ShiftModifier) break;
      OpenContextMenuAtBox();
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void CTressilView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Come back by Tab, the grid starts again from the match, its players still ahead.
  const bool tabbedIn = event->reason() == Qt::TabFocusReason ||
                        event->reason() == Qt::BacktabFocusReason;
  if (tabbedIn && SelectedSlot() != 0) SelectMatch(current_);
  viewport()->update();
}

void CTressilView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace tressil
