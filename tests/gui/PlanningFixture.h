#pragma once
// Small planning days and pixel helpers for the tests of the planning view.
#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "document/Ports.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil::test {

// A match of `day` planned at `heure` on `court`, players 1 and 2 notified (no icon).
inline std::unique_ptr<CMatch> NewMatch(const CMatches& day, const std::string& heure,
                                        const std::string& court, std::int16_t j1 = 11,
                                        std::int16_t j2 = 12) {
  auto m = day.CreateMatch();
  m->boite.heure = heure;
  m->boite.court = court;
  m->iJoueur1 = j1;
  m->iJoueur2 = j2;
  m->nomJoueur1 = "Borg B.";
  m->nomJoueur2 = "Noah Y.";
  m->labelEpr = "SM";
  m->boite.bPrevenu1 = 1;
  m->boite.bPrevenu2 = 1;
  return m;
}

inline bool Near(QColor a, QColor b, int tolerance = 0) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QColor Pixel(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// Smallest rectangle holding every pixel of that colour inside `area`; null when none.
inline QRect BoundsOf(const QImage& img, QColor colour, QRect area) {
  area &= img.rect();
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Near(img.pixelColor(x, y), colour)) {
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
      }
  return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

inline int CountOf(const QImage& img, QColor colour, QRect area, int tolerance = 0) {
  area &= img.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Near(img.pixelColor(x, y), colour, tolerance)) ++n;
  return n;
}

// Smallest rectangle holding every pixel where the two images differ.
inline QRect DiffBounds(const QImage& a, const QImage& b) {
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, bt = INT_MIN;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        bt = std::max(bt, y);
      }
  return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, bt));
}

class CMessageRecorder : public IMessagePort {
 public:
  struct Line {
    int icon;
    std::string text;
  };
  std::vector<Line> lines;
  void AddMessage(int icon, const std::string& text) override { lines.push_back({icon, text}); }
  void ClearMessages() override { lines.clear(); }
};

}  // namespace tressil::test
