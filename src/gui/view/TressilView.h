#pragma once
// The planning of the day as a grid: one column per court, one pixel per minute downwards,
// court headings on top, hours on both sides and the match boxes. The view reads the
// document's data and never owns it; it reports to the frame through signals and to the
// messages list through a message port, so it does not depend on the main window.
#include <QAbstractScrollArea>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <cstdint>

namespace tressil {

class CJoueurs;
class CMatch;
class CMatches;
class CTextRecorder;
class CTournoi;
class CTressilDoc;
class IMessagePort;

class CTressilView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Top-left corner of the grid: the hour labels lie left of it, the court headings above.
  static constexpr int kOriginX = 50;
  static constexpr int kOriginY = 20;

  // Loads the column width and the colours from the settings.
  explicit CTressilView(QWidget* parent = nullptr);
  // Stores the column width and the colours back into the settings.
  ~CTressilView() override;

  // The planning to show: references into the document, which outlives the view's use of
  // them (call ClearDocument before the document goes).
  void SetDocument(CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs);
  // The same three taken from the document.
  void SetDocument(CTressilDoc& doc);
  void ClearDocument();
  bool HasDocument() const { return matches_ != nullptr; }
  CTournoi* Tournoi() const { return tournoi_; }
  CMatches* Matches() const { return matches_; }
  CJoueurs* Joueurs() const { return joueurs_; }

  // Where warnings go (the messages list); none: they are dropped.
  void SetMessagePort(IMessagePort* port) { port_ = port; }

  // Each time a planning is loaded or created: moves overlapping matches to further
  // columns (warning 168 when any moved), sets the scroll sizes, and announces the title,
  // caption and federation.
  void OnInitialUpdate();

  // Draws the whole planning in grid coordinates (no scrolling). `area`, when not null,
  // is the part that needs drawing: boxes outside it are skipped, yet every match still
  // counts for the free-courts list.
  void OnDraw(QPainter& p, const QRect& area = QRect());

  // Size of the scrolled area, as fixed by the last initial update.
  QSize ScrollSize() const { return scrollSize_; }
  QPoint ScrollPosition() const;
  void ScrollTo(QPoint position);
  // A point of the viewport in grid coordinates.
  QPoint ToLogical(QPoint client) const;

  // Hit tests on a viewport point; with `highlight` the match (or the player's half) is
  // marked selected.
  CMatch* MatchAt(QPoint client, bool highlight = false);
  // Id of the player whose half is under the point, -1 for none.
  std::int16_t PlayerAt(QPoint client, bool highlight = false);

  // The free courts as found by the last drawing, sorted; "-- aucun --" alone when every
  // court is in use.
  const QStringList& FreeCourts() const { return freeCourts_; }

  // Tests read the texts drawn.
  void SetTextRecorder(CTextRecorder* recorder) { recorder_ = recorder; }

 Q_SIGNALS:
  // After a drawing that changed the list.
  void freeCourtsChanged(QStringList courts);
  // The planning's title (info bar).
  void titleChanged(QString title);
  // "tournament - club" (window caption).
  void captionChanged(QString caption);
  // The tournament's federation code and its icon (null for an unknown code).
  void federationChanged(QString code, QIcon icon);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollBars();
  int ColumnWidth() const;

  CTournoi* tournoi_ = nullptr;
  CMatches* matches_ = nullptr;
  CJoueurs* joueurs_ = nullptr;
  IMessagePort* port_ = nullptr;
  CTextRecorder* recorder_ = nullptr;
  QSize scrollSize_{kOriginX, 0};
  QStringList freeCourts_;
  bool freeCourtsKnown_ = false;
};

}  // namespace tressil
