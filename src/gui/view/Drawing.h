#pragma once
// Drawing of the planning: court headings, the hour axis and the match boxes. The data
// classes do not draw; these functions take a painter and the data.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <unordered_map>
#include <vector>

#include "view/DrawingValues.h"

class QPainter;
class QPalette;

namespace tressil {

class CMatch;
class CMatches;
class CTournoi;

// One text as it was drawn: tests read back what a box shows.
struct CDrawnText {
  QString text;
  QRect rect;    // the rectangle it was laid out in
  int flags = 0;  // Qt::Alignment | Qt::TextFlag
  QColor colour;
  int pixelSize = 0;  // of the font used; -1 when the font was given in points
  bool opaque = false;  // drawn over the background colour
  QColor background;
};

class CTextRecorder {
 public:
  std::vector<CDrawnText> texts;
  // First text equal to `text`, or nullptr.
  const CDrawnText* Find(const QString& text) const;
  bool Contains(const QString& text) const { return Find(text) != nullptr; }
  void Clear() { texts.clear(); }
};

// What a drawing needs besides the data: the drawing values, the system colours, the
// texts of the string table, and an optional recorder.
struct CDrawContext {
  CDrawingValues values;
  QColor window{Qt::white};             // window background
  QColor windowText{Qt::black};         // ordinary text
  QColor grayText{109, 109, 109};       // dimmed text, hour axis
  QString reporte;                      // "REPORTE"
  QString arrive;                       // "Arrivé : %s"
  QString lanceA;                       // "%s - lancé à %s"
  QString planifie;                     // "%s - Cat: %s - Format %c"
  QString termineA;                     // "%s - terminé à %s"
  CTextRecorder* recorder = nullptr;
  // What the desk data says at the foot of a box (DeskWordsOnTheBox): "appelé 14:32 ·
  // Court 3", "arrivée signalée 09:02", "Court 2 · résultat proposé"; none when null.
  const std::unordered_map<const CMatch*, QString>* calls = nullptr;
  // The text-free parts of a box are copied ready-made where that gives the same pixels;
  // false draws them step by step (tests compare the two).
  bool readyFrames = true;

  // The process-wide values, the given palette's colours and the string table's texts.
  static CDrawContext Current(const QPalette& palette);
  // Same, with the application's palette.
  static CDrawContext Current();
};

// Grid geometry.
constexpr int kGridOriginX = 50;
constexpr int kGridOriginY = 20;
// The box margin and its outline width.
constexpr int kBoxMargin = 1;
constexpr int kBoxOutline = 2;

// One heading per court of the tournament: a light-grey rectangle from x = left + i * width to
// left + (i + 1) * width and from y = 0 to `height`, the court's name centred in it, in the
// painter's pen and font.
void DrawCourtHeaders(QPainter& p, const CTournoi& tournoi, int left, int height, int width,
                      const CDrawContext& ctx);

// The hour axis: one label "HH:00" left of the grid and a dotted line across it every hour
// of the day; the labels are repeated right of the grid when the day has a match.
void DrawHours(QPainter& p, const CMatches& day, QPoint origin, int gridWidth,
               const CDrawContext& ctx);

// One match box. `rank` is the match's position in the waiting list, 0 when it is not in
// it; `estimate` what the forecast says on the box ("vers 15:10", BoxEstimateText), drawn at
// the bottom of player 2's half of a match not started. The painter's state (pen, brush,
// font, colours, background mode) is as it was after the call.
void DrawBox(QPainter& p, const CMatch& match, const CMatches& day, QPoint origin, int rank,
             const CDrawContext& ctx, const QString& estimate = QString());

// The rectangles of a box (inclusive pixel extents, as QRect has them).
struct CBoxGeometry {
  int x = 0;
  int top = 0;
  int mid = 0;
  QRect half1;    // player 1's half
  QRect half2;    // player 2's half
  QRect outline;  // the rounded outline
};
CBoxGeometry BoxGeometry(const CMatch& match, const CMatches& day, QPoint origin, int width);

// Texts are kept laid out and rendered between drawings; this forgets them all (the first
// drawing after it lays every text out again).
void ClearDrawingCaches();

// Font sizes of the box texts, in pixels for a device of that vertical resolution.
int BoxFontPixels(int points, int dpiY);

}  // namespace tressil
