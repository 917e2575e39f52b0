/*
 * Lays out and paints the day's planning on a scroll area, whose offset is removed by translating
 * the painter so drawing and hit tests work in grid coordinates from the origin corner. When given
 * the whole document, the view registers a day listener and must remove it before the document or
 * the view goes. Drawing also works out which courts have no match in progress and signals the
 * list only when it differs from the last one.
 */
#include "view/TressilView.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

#include "document/Ports.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/Drawing.h"
#include "view/DrawingValues.h"
#include "view/MatchDlg.h"
#include "dialogs/JoueursDlg.h"
#include "view/ViewAccessible.h"
#include "view/ViewIcons.h"

namespace tressil {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Orders without case first and breaks ties by code point, so "A" and "a" compare unequal and "A"
// (0x41) comes before "a" (0x61); the order is then total and repeatable.
bool LessIgnoringCase(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

}  // namespace

CTressilView::CTressilView(QWidget* parent) : QAbstractScrollArea(parent) {
  // The settings are loaded before UpdateScrollBars and any drawing read the column width.
  DrawingValues().Load();
  // The desk can work the grid from the keyboard (ViewKeyboard.cpp).
  setFocusPolicy(Qt::StrongFocus);
  InstallPlanningAccessibility();
  tellAccessibility = [](QAccessibleEvent* event) { QAccessible::updateAccessibility(event); };
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  UpdateScrollBars();
  StartTimers();
  // Without a full document the player sheet is not opened and the hook returns false.
  openPlayerSheet = [this](std::int16_t id) {
    return doc_ && OpenPlayerSheet(this, *doc_, id);
  };
  openMatchSheet = [this](CMatch& match) {
    if (!doc_) return false;
    CMatchDlg sheet(this, *doc_, match);
    // The sheet's own player button goes through OpenPlayerSheetOf, so an OK there marks the day
    // modified at once.
    sheet.openPlayerSheet = [this](std::int16_t id) { return OpenPlayerSheetOf(id); };
    return sheet.exec() == QDialog::Accepted;
  };
}

CTressilView::~CTressilView() {
  // The listener is removed first so the document never calls back into a view being destroyed.
  StopListening();
  DrawingValues().Save();
}

void CTressilView::StopListening() {
  if (doc_ && dayListener_) doc_->RemoveDayListener(dayListener_);
  // Reset even when nothing was removed, so a second call does nothing.
  dayListener_ = 0;
}

void CTressilView::DropDay() {
  ClearSelection();
  // The boxes' interfaces and texts belong to the day that goes; the new one is announced
  // when it is laid out.
  accessibleTexts_.clear();
  ForgetAccessibleBoxes();
}

// The selection and the listener go before the pointers change: current_ and the listener both
// belong to the previous day, and doc_ is nulled because these three alone do not allow the desk's
// commands.
void CTressilView::SetDocument(CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs) {
  ClearSelection();
  StopListening();
  doc_ = nullptr;
  tournoi_ = &tournoi;
  matches_ = &matches;
  joueurs_ = &joueurs;
  freeCourtsKnown_ = false;  // the next drawing announces the list of this day
  ResetAccessibleBoxes();
  viewport()->update();
}

void CTressilView::SetDocument(CTressilDoc& doc) {
  // The three-part overload nulls doc_, so doc_ must be set after it, not before.
  SetDocument(doc.tournoi, doc.matches, doc.joueurs);
  doc_ = &doc;
  DayListener listener;
  listener.aboutToReplace = [this](const CTressilDoc&) { DropDay(); };
  // A replaced day is laid out again in full; a change made by the desk's own commands redraws
  // without touching the status bar; any other origin (undo, redo, another thread) goes through
  // OnDayRestored.
  listener.changed = [this](const CTressilDoc&, const DayChange& what) {
    if (what.replaced) {
      OnInitialUpdate();
      ShowSummary();
      Q_EMIT deskStateChanged();
    } else if (what.origin == ChangeOrigin::Desk) {
      NoteChanged(what);
      Changed();  // the status bar stays as the desk's own command left it
    } else {
      NoteChanged(what);
      OnDayRestored();
    }
  };
  // The id is what StopListening hands back to the document.
  dayListener_ = doc.AddDayListener(std::move(listener));
}

void CTressilView::ClearDocument() {
  ClearSelection();
  StopListening();
  doc_ = nullptr;
  tournoi_ = nullptr;
  matches_ = nullptr;
  joueurs_ = nullptr;
  freeCourtsKnown_ = false;
  ResetAccessibleBoxes();
  viewport()->update();
}

int CTressilView::ColumnWidth() const { return DrawingValues().pxLargeur; }

void CTressilView::OnInitialUpdate() {
  // The day was replaced: nothing may point into the old one.
  ClearSelection();
  ResetAccessibleBoxes();
  if (!HasDocument()) return;
  // Any moved box both warns and rebases the history, so undo cannot step back to overlapping
  // columns.
  if (matches_->ResolveOverlaps()) {
    if (port_) port_->AddMessage(ICON_WARNING, LoadString(IDS_OVERLAPS_MOVED));
    // The boxes' new columns are where the desk's history starts, not a step of it.
    if (doc_) doc_->RebaseHistory();
  }

  // One pixel per minute plus a 50-pixel margin on the right: with debut 480, fin 1200, 8 columns
  // of 100 px, the area is 50+800+50 = 900 by 20+720 = 740. An empty day only has the hour labels'
  // width.
  if (!matches_->empty())
    scrollSize_ = QSize(kOriginX + ColumnWidth() * matches_->GetColumnCount() + 50,
                        kOriginY + int(matches_->fin) - int(matches_->debut));
  else
    scrollSize_ = QSize(kOriginX, 0);
  UpdateScrollBars();

  const QString code = Q(tournoi_->type);
  Q_EMIT federationChanged(code, ViewIcon(FederationIcon(tournoi_->type)));
  Q_EMIT titleChanged(Q(tournoi_->GetTitle()));
  Q_EMIT captionChanged(Q(tournoi_->GetLabel()));
  viewport()->update();
}

void CTressilView::OnDraw(QPainter& p, const QRect& area) {
  if (!HasDocument()) return;
  const CTournoi& tournoi = *tournoi_;
  const CMatches& matches = *matches_;
  CDrawContext ctx = CDrawContext::Current(palette());
  ctx.recorder = recorder_;
  // What the desk data says on the boxes (calls, players' proposals), found once per
  // drawing: few matches have any at a time.
  std::unordered_map<const CMatch*, QString> calls;
  // The desk words are gathered only while the document's match count equals the drawn one.
  if (doc_ && doc_->matches.size() == matches.size()) {
    const DeskData& desk = doc_->deskData;
    auto words = [&](const MatchKey& key) {
      const CMatch* m = matches.FindByKey(key);
      // A match named by several calls or proposals is looked up once; the first text found stays.
      if (!m || calls.count(m)) return;
      const std::string text = DeskWordsOnTheBox(desk, *m, key);
      if (!text.empty()) calls.emplace(m, Q(text));
    };
    for (const MatchCalls& c : desk.calls) words(c.match);
    for (const Proposal& proposal : desk.proposals.Waiting()) words(proposal.match);
    ctx.calls = &calls;
  }
  const int w = ctx.values.pxLargeur;

  // Every court is free until a match in progress is found on it.
  QStringList free;
  free.reserve(qsizetype(tournoi.courts.size()) + 1);
  for (const auto& court : tournoi.courts) free.append(Q(court));
  std::stable_sort(free.begin(), free.end(), LessIgnoringCase);

  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  p.setPen(ctx.windowText);
  DrawCourtHeaders(p, tournoi, kOriginX, kOriginY, w, ctx);
  // The hours span every column, including those that ResolveOverlaps added beyond the courts.
  const int columns = std::max(int(tournoi.courts.size()), matches.GetColumnCount());
  const QPoint origin(kOriginX, kOriginY);
  DrawHours(p, matches, origin, w * columns, ctx);

  const int d = matches.duree;
  for (const auto& m : matches) {
    const int x = kOriginX + int(m->iColonne) * w;
    const int top = kOriginY + int(m->GetStartTime()) - int(matches.debut);
    // A null area draws every box; otherwise a box is drawn only when its column-wide, duree-tall
    // rectangle meets the area.
    if (area.isNull() || area.intersects(QRect(x, top, w, d))) {
      const int rank = int(matches.attente.GetPosition(m.get()));
      const QString estimate =
          doc_ ? Q(BoxEstimateText(doc_->Forecast().Of(*m), *m)) : QString();
      DrawBox(p, *m, matches, origin, rank, ctx, estimate);
    }
    // Checked for every match, drawn or not, so a partial repaint still finds the same free
    // courts.
    if (m->IsInProgress()) {
      const QString court = Q(m->courtLancement);
      for (qsizetype i = 0; i < free.size(); ++i) {
        // Only the first entry that matches without case is removed, once per match in progress.
        if (QString::compare(free[i], court, Qt::CaseInsensitive) == 0) {
          free.removeAt(i);
          break;
        }
      }
    }
  }
  p.restore();

  if (free.isEmpty()) free.append(Q(LoadString(IDS_NONE_FREE)));
  // The list is signalled on the first drawing after a document change and afterwards only when it
  // differs.
  if (!freeCourtsKnown_ || free != freeCourts_) {
    freeCourts_ = free;
    freeCourtsKnown_ = true;
    Q_EMIT freeCourtsChanged(freeCourts_);
  }
}

QPoint CTressilView::ScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CTressilView::ScrollTo(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

QPoint CTressilView::ToLogical(QPoint client) const { return client + ScrollPosition(); }

CMatch* CTressilView::MatchAt(QPoint client, bool highlight) {
  if (!HasDocument()) return nullptr;
  // Relative to the grid's origin: a point over the hour labels or the court headings gives
  // negative coordinates.
  const QPoint g = ToLogical(client) - QPoint(kOriginX, kOriginY);
  return matches_->FindMatchAt(g.x(), g.y(), ColumnWidth(), highlight);
}

std::int16_t CTressilView::PlayerAt(QPoint client, bool highlight) {
  if (!HasDocument()) return -1;
  const QPoint g = ToLogical(client) - QPoint(kOriginX, kOriginY);
  return matches_->FindPlayerAt(g.x(), g.y(), ColumnWidth(), highlight);
}

void CTressilView::UpdateScrollBars() {
  const QSize page = viewport()->size();
  horizontalScrollBar()->setPageStep(std::max(1, page.width()));
  verticalScrollBar()->setPageStep(std::max(1, page.height()));
  // The range is clamped at 0, so a viewport larger than the area does not scroll; a 900-wide area
  // in a 600-wide viewport scrolls from 0 to 300.
  horizontalScrollBar()->setRange(0, std::max(0, scrollSize_.width() - page.width()));
  verticalScrollBar()->setRange(0, std::max(0, scrollSize_.height() - page.height()));
}

void CTressilView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QPoint offset = ScrollPosition();
  // The painter and the damaged rectangle are both shifted by the scroll offset, so OnDraw
  // compares boxes with the area in grid coordinates.
  p.translate(-offset);
  OnDraw(p, event->rect().translated(offset));
  // The focus frame: where the keys act, as plain to see as the selection: two pixels of
  // the highlight colour just inside the box, drawn as bands so that no pen rounding thins it.
  if (hasFocus() && current_) {
    const QRect r = BoxRect(*current_).adjusted(1, 1, -1, -1);
    const QColor c = palette().color(QPalette::Highlight);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 2), c);
    // QRect's bottom and right are inclusive, so starting at bottom() - 1 and right() - 1 keeps
    // each two-pixel band inside the box.
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), c);
    p.fillRect(QRect(r.left(), r.top(), 2, r.height()), c);
    p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), c);
  }
}

void CTressilView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// The whole viewport is repainted rather than scrolled, since paintEvent reads the offset from the
// scroll bars each time.
void CTressilView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace tressil
