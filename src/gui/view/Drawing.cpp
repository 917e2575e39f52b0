#include "view/Drawing.h"

#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <tuple>

#include "text/Strings.h"
#include "model/Cp1252.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/ViewIcons.h"

namespace tressil {

namespace {

// A rectangle given GDI-style, right and bottom excluded.
QRect Span(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Copies of ready pixels are exact only on a pixel device drawn unscaled.
bool CopiesExact(const QPainter& p) {
  const QPaintDevice* device = p.device();
  const QPaintEngine* engine = p.paintEngine();
  return device && engine && engine->type() == QPaintEngine::Raster &&
         device->devicePixelRatioF() == 1.0 && p.transform().type() <= QTransform::TxTranslate &&
         p.transform().dx() == std::floor(p.transform().dx()) &&
         p.transform().dy() == std::floor(p.transform().dy());
}

// printf-like "%s" and "%c" substitution for the string table's box texts, in order.
QString Fill(const QString& format, std::initializer_list<QString> args) {
  QString out;
  out.reserve(format.size() + 32);
  auto arg = args.begin();
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'%' && i + 1 < format.size()) {
      const QChar n = format[i + 1];
      if (n == u'%') {
        out += u'%';
        ++i;
        continue;
      }
      if (n == u's' || n == u'c' || n == u'd') {
        if (arg != args.end()) out += *arg++;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

void Record(const CDrawContext& ctx, const QPainter& p, const QRect& r, int flags,
            const QString& text, bool opaque, const QColor& background) {
  if (!ctx.recorder) return;
  CDrawnText t;
  t.text = text;
  t.rect = r;
  t.flags = flags;
  t.colour = p.pen().color();
  t.pixelSize = p.font().pixelSize();
  t.opaque = opaque;
  t.background = background;
  ctx.recorder->texts.push_back(std::move(t));
}

// Texts by font, laid out once and kept as images of their glyphs. A planning is redrawn
// whole on every scroll and change, with the same few fonts and mostly the same texts;
// laying a text out and blending its glyphs one by one costs several times more than
// blending a ready image.
class CTextCache {
 public:
  struct Rendered {
    QRgb colour = 0;
    qreal dpr = 0;
    int dpi = 0;
    QImage image;  // the glyphs at (kMargin, 0), transparent elsewhere
  };
  struct Entry {
    QStaticText layout;
    QSizeF size;
    std::array<Rendered, 3> rendered;  // a text seldom shows in more than three colours
    std::size_t next = 0;
  };
  static constexpr int kMargin = 2;  // room for glyphs reaching past their advance

  Entry& Get(const QFont& font, const QString& text) {
    Fonts* entry = nullptr;
    for (auto& e : fonts_)
      if (e.font == font) {
        entry = &e;
        break;
      }
    if (!entry) {
      if (fonts_.size() >= kMaxFonts) Clear();
      fonts_.push_back(Fonts{font, {}});
      entry = &fonts_.back();
    }
    auto it = entry->texts.find(text);
    if (it == entry->texts.end()) {
      if (entry->texts.size() >= kMaxTexts) Clear();
      Entry e;
      e.layout.setText(text);
      e.layout.setTextFormat(Qt::PlainText);
      e.layout.prepare(QTransform(), font);
      e.size = e.layout.size();
      it = entry->texts.insert(text, std::move(e));
    }
    return *it;
  }

  // The glyphs in that colour for a device of that pixel ratio and resolution.
  const QImage& Image(Entry& e, const QFont& font, const QColor& colour, qreal dpr, int dpi) {
    const QRgb rgba = colour.rgba();
    for (auto& r : e.rendered)
      if (!r.image.isNull() && r.colour == rgba && r.dpr == dpr && r.dpi == dpi) return r.image;
    Rendered& slot = e.rendered[e.next];
    e.next = (e.next + 1) % e.rendered.size();
    bytes_ -= std::size_t(slot.image.sizeInBytes());
    const QSize logical(int(std::ceil(e.size.width())) + 2 * kMargin,
                        std::max(1, int(std::ceil(e.size.height()))));
    QImage img(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::transparent);
    {
      QPainter ip(&img);
      ip.setFont(font);
      ip.setPen(colour);
      ip.drawStaticText(QPointF(kMargin, 0), e.layout);
    }
    bytes_ += std::size_t(img.sizeInBytes());
    slot = Rendered{rgba, dpr, dpi, std::move(img)};
    if (bytes_ > kMaxBytes) {
      // Start again with this one image kept: the entry stays valid for the caller.
      Rendered keep = std::move(slot);
      Clear();
      Entry& again = Get(font, e.layout.text());
      again.rendered[0] = std::move(keep);
      bytes_ = std::size_t(again.rendered[0].image.sizeInBytes());
      return again.rendered[0].image;
    }
    return slot.image;
  }

  void Clear() {
    fonts_.clear();
    bytes_ = 0;
  }

 private:
  static constexpr std::size_t kMaxFonts = 8;
  static constexpr qsizetype kMaxTexts = 8192;
  static constexpr std::size_t kMaxBytes = 24u << 20;
  struct Fonts {
    QFont font;
    QHash<QString, Entry> texts;
  };
  std::list<Fonts> fonts_;  // a list: entries handed out stay where they are
  std::size_t bytes_ = 0;
};

constexpr qreal kMaxImageWidth = 2048;

CTextCache& TextCache() {
  static CTextCache cache;
  return cache;
}

// Draws a text the way the desk's grid needs it: on one line, placed in `r` by `flags`,
// clipped to `r`, in the pen's colour; with `opaque` the text's own extent is first
// filled with `background`.
void Text(QPainter& p, const CDrawContext& ctx, const QRect& r, int flags, const QString& text,
          bool opaque = false, const QColor& background = QColor()) {
  Record(ctx, p, r, flags, text, opaque, background);
  if (text.isEmpty()) return;
  CTextCache& cache = TextCache();
  CTextCache::Entry& e = cache.Get(p.font(), text);
  const QSizeF size = e.size;
  qreal x = r.left();
  if (flags & Qt::AlignHCenter)
    x += (r.width() - size.width()) / 2;
  else if (flags & Qt::AlignRight)
    x += r.width() - size.width();
  qreal y = r.top();
  if (flags & Qt::AlignVCenter)
    y += (r.height() - size.height()) / 2;
  else if (flags & Qt::AlignBottom)
    y += r.height() - size.height();
  const QPoint at(int(std::floor(x)), int(std::floor(y)));
  const QRect extent(at, QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
  if (opaque) p.fillRect(extent & r, background);

  const bool fits = r.contains(extent);
  if (!fits) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
  }
  // Ready images only where pixels are the output; a printer or a PDF gets real text.
  const QPaintDevice* device = p.device();
  const QPaintEngine* engine = p.paintEngine();
  // A text far wider than any column (a damaged name) is not worth an image.
  if (device && engine && engine->type() == QPaintEngine::Raster &&
      p.transform().type() <= QTransform::TxTranslate && size.width() <= kMaxImageWidth) {
    const QImage& img = cache.Image(e, p.font(), p.pen().color(), device->devicePixelRatioF(),
                                    device->logicalDpiY());
    p.drawImage(at - QPoint(CTextCache::kMargin, 0), img);
  } else {
    p.drawStaticText(at, e.layout);  // in the pen's colour
  }
  if (!fits) p.restore();
}

// A rectangle filled with `fill` and outlined, one pixel wide, with `edge` (both inclusive
// extents of `r`).
void FramedRect(QPainter& p, const QRect& r, const QBrush& fill, const QColor& edge) {
  if (r.width() <= 2 || r.height() <= 2) {
    p.fillRect(r, edge);
    return;
  }
  p.fillRect(r.adjusted(1, 1, -1, -1), fill);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
  p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), edge);
  p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), edge);
}

// A rounded outline `thickness` pixels wide lying inside `r` (inclusive extents), with
// corners of a 10 x 10 ellipse on its outer edge. The pixels are those whose centres lie
// between the outer rounded rectangle and the inner one; they are worked out once per size
// as a list of rectangles, which fills far faster than the curved path.
const std::vector<QRect>& RingSpans(int width, int height, int thickness) {
  static QHash<quint64, std::vector<QRect>> cache;
  const quint64 key = (quint64(quint32(width)) << 32) | (quint64(quint16(height)) << 16) |
                      quint16(thickness);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  if (cache.size() > 64) cache.clear();

  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  const QRectF outer(0, 0, width, height);
  ring.addRoundedRect(outer, 5, 5);
  const qreal ri = std::max<qreal>(0, 5 - thickness);
  ring.addRoundedRect(outer.adjusted(thickness, thickness, -thickness, -thickness), ri, ri);

  constexpr int corner = 6;  // beyond this distance from a corner the ring is straight
  auto inRing = [&](int x, int y) {
    const bool nearX = x < corner || x >= width - corner;
    const bool nearY = y < corner || y >= height - corner;
    if (nearX && nearY) return ring.contains(QPointF(x + 0.5, y + 0.5));
    if (nearY) return y < thickness || y >= height - thickness;
    return x < thickness || x >= width - thickness;
  };
  std::vector<QRect> spans;
  auto rowRuns = [&](int y) {
    for (int x = 0; x < width;) {
      if (!inRing(x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && inRing(end, y)) ++end;
      spans.emplace_back(x, y, end - x, 1);
      x = end;
    }
  };
  const int midTop = std::min(corner, height);
  const int midBottom = std::max(midTop, height - corner);
  for (int y = 0; y < midTop; ++y) rowRuns(y);
  if (midBottom > midTop) {
    spans.emplace_back(0, midTop, std::min(thickness, width), midBottom - midTop);
    if (width > thickness)
      spans.emplace_back(width - thickness, midTop, thickness, midBottom - midTop);
  }
  for (int y = midBottom; y < height; ++y) rowRuns(y);
  // Runs of the same columns on successive rows become one rectangle.
  std::sort(spans.begin(), spans.end(), [](const QRect& a, const QRect& b) {
    return std::tuple(a.x(), a.width(), a.y()) < std::tuple(b.x(), b.width(), b.y());
  });
  std::vector<QRect> merged;
  for (const QRect& s : spans) {
    if (!merged.empty() && merged.back().x() == s.x() && merged.back().width() == s.width() &&
        merged.back().bottom() + 1 == s.top())
      merged.back().setBottom(s.bottom());
    else
      merged.push_back(s);
  }
  return *cache.insert(key, std::move(merged));
}

// Fills pixel runs given relative to `at`, in one colour, through one brush set-up.
void FillSpans(QPainter& p, const std::vector<QRect>& spans, QPoint at, const QColor& colour) {
  if (spans.empty()) return;
  std::array<QRect, 64> moved;
  const QPen pen = p.pen();
  const QBrush brush = p.brush();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  std::size_t n = 0;
  for (const QRect& s : spans) {
    // Spans are whole pixels; drawRects with no pen fills exactly them.
    moved[n++] = s.translated(at);
    if (n == moved.size()) {
      p.drawRects(moved.data(), int(n));
      n = 0;
    }
  }
  if (n) p.drawRects(moved.data(), int(n));
  p.setPen(pen);
  p.setBrush(brush);
}

void RoundedFrame(QPainter& p, const QRect& r, int thickness, const QColor& colour) {
  if (r.width() <= 0 || r.height() <= 0) return;
  FillSpans(p, RingSpans(r.width(), r.height(), thickness), r.topLeft(), colour);
}

// The two diagonals of a width x height rectangle, corner pixel to corner pixel, as runs
// of pixels along the longer side (a one-pixel line lights one pixel per step of it).
const std::vector<QRect>& CrossSpans(int width, int height) {
  static QHash<quint64, std::vector<QRect>> cache;
  const quint64 key = (quint64(quint32(width)) << 32) | quint32(height);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  if (cache.size() > 64) cache.clear();
  std::vector<QRect> spans;
  const bool wide = width >= height;
  const int major = wide ? width : height;
  const int minor = wide ? height : width;
  for (int diagonal = 0; diagonal < 2; ++diagonal) {
    auto at = [&](int i) {
      const int m = major > 1 ? int(std::lround(double(i) * (minor - 1) / (major - 1))) : 0;
      return diagonal == 0 ? m : minor - 1 - m;
    };
    for (int i = 0; i < major;) {
      const int m = at(i);
      int end = i + 1;
      while (end < major && at(end) == m) ++end;
      spans.push_back(wide ? QRect(i, m, end - i, 1) : QRect(m, i, 1, end - i));
      i = end;
    }
  }
  return *cache.insert(key, std::move(spans));
}

struct BoxFonts {
  QFont nine;
  QFont eight;
};

const BoxFonts& FontsFor(int dpiY) {
  static QHash<int, BoxFonts> cache;
  auto it = cache.find(dpiY);
  if (it == cache.end()) {
    auto make = [&](int points) {
      QFont f(QStringLiteral("Arial"));
      f.setStyleHint(QFont::SansSerif);
      f.setWeight(QFont::Normal);
      f.setPixelSize(BoxFontPixels(points, dpiY));
      return f;
    };
    it = cache.insert(dpiY, BoxFonts{make(9), make(8)});
  }
  return *it;
}

int DpiY(const QPainter& p) {
  const QPaintDevice* d = p.device();
  return d ? d->logicalDpiY() : 96;
}

}  // namespace

const CDrawnText* CTextRecorder::Find(const QString& text) const {
  for (const auto& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

CDrawContext CDrawContext::Current(const QPalette& palette) {
  CDrawContext ctx;
  ctx.values = DrawingValues();
  ctx.window = palette.color(QPalette::Active, QPalette::Base);
  ctx.windowText = palette.color(QPalette::Active, QPalette::Text);
  // Dimmed text as a solid colour: the placeholder colour laid over the background.
  const QColor ph = palette.color(QPalette::Active, QPalette::PlaceholderText);
  const qreal a = ph.alphaF();
  ctx.grayText = QColor::fromRgbF(ph.redF() * a + ctx.window.redF() * (1 - a),
                                  ph.greenF() * a + ctx.window.greenF() * (1 - a),
                                  ph.blueF() * a + ctx.window.blueF() * (1 - a));
  ctx.reporte = Q(LoadString(233));
  ctx.arrive = Q(LoadString(234));
  ctx.lanceA = Q(LoadString(235));
  ctx.planifie = Q(LoadString(236));
  ctx.termineA = Q(LoadString(240));
  return ctx;
}

CDrawContext CDrawContext::Current() { return Current(QGuiApplication::palette()); }

int BoxFontPixels(int points, int dpiY) { return std::max(1, points * dpiY / 72); }

void DrawCourtHeaders(QPainter& p, const CTournoi& tournoi, int left, int height, int width,
                      const CDrawContext& ctx) {
  static const QBrush lightGray(QColor(192, 192, 192));
  const QColor edge = p.pen().color();
  const bool framed = p.pen().style() != Qt::NoPen;
  for (std::size_t i = 0; i < tournoi.courts.size(); ++i) {
    const int l = left + int(i) * width;
    const QRect r = Span(l, 0, l + width, height);
    if (framed)
      FramedRect(p, r, lightGray, edge);
    else
      p.fillRect(r, lightGray);
    Text(p, ctx, r, Qt::AlignCenter | Qt::TextSingleLine, Q(tournoi.courts[i]));
  }
}

void DrawHours(QPainter& p, const CMatches& day, QPoint origin, int gridWidth,
               const CDrawContext& ctx) {
  p.save();
  // The dotted line, one dot and two blanks, kept as an image of a whole line.
  static QImage dots;
  if (dots.width() != gridWidth || dots.pixelColor(0, 0) != ctx.grayText) {
    dots = QImage(std::max(1, gridWidth), 1, QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    for (int i = 0; i < gridWidth; i += 3) dots.setPixelColor(i, 0, ctx.grayText);
  }
  const int lineX = origin.x() - 5;
  const bool copies = CopiesExact(p);
  p.setPen(QPen(ctx.grayText, 0, Qt::DotLine));  // the labels' colour too
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  const int limit = int(day.fin) - int(day.duree) - int(day.debut);
  const bool anyMatch = !day.empty();
  for (int l = 0; l < limit; l += 60) {
    const int y = origin.y() + l;
    const int h = ((int(day.debut) + l) / 60) % 24;
    const QString label = QString::asprintf("%02d:00", h < 0 ? h + 24 : h);
    Text(p, ctx, Span(origin.x() - 50, y - 30, origin.x(), y + 30), flags, label);
    if (gridWidth > 0) {
      if (copies)
        p.drawImage(QPoint(lineX, y), dots);
      else
        p.drawLine(lineX, y, lineX + gridWidth - 1, y);
    }
    if (anyMatch) {
      const int rx = origin.x() + gridWidth + 5;
      Text(p, ctx, Span(rx, y - 30, rx + 50, y + 30), flags, label);
    }
  }
  p.restore();
}

namespace {

// The colours of the parts of a box that hold no text.
struct FrameColours {
  QColor fill;     // the state's
  QColor text;     // outline
  QColor gray;     // middle line
  QColor edge1;    // player 1's half edge: selection or window colour
  QColor edge2;
  QColor mark;     // the selection mark: selection or window colour
};

void DrawHalves(QPainter& p, const CBoxGeometry& g, const FrameColours& c) {
  FramedRect(p, g.half1, c.fill, c.edge1);
  FramedRect(p, g.half2, c.fill, c.edge2);
}

void DrawOutline(QPainter& p, const CBoxGeometry& g, int width, const FrameColours& c) {
  RoundedFrame(p, g.outline, kBoxOutline, c.text);
  p.fillRect(QRect(g.x, g.mid, width, 1), c.gray);
}

QRect MarkRect(const CBoxGeometry& g) { return g.outline.adjusted(-1, -1, 1, 1); }

void DrawMark(QPainter& p, const CBoxGeometry& g, const FrameColours& c) {
  RoundedFrame(p, MarkRect(g), 1, c.mark);
}

// The text-free parts of a box drawn once for each size and set of colours, then copied:
// the rows clear of the rounded corners are opaque and copied as they are, the corner
// rows are blended so that what lies under the corners stays visible. A box is the same
// pixels either way, because the texts and icons drawn over it never reach these parts
// (the selection mark, which the icons of the middle line overlap, is mended after them).
class CFrameTemplates {
 public:
  struct Template {
    QImage top, middle, bottom;  // middle is null when some of its pixels are not opaque
    QImage whole;
    int band = 0;
  };

  const Template& Get(const CBoxGeometry& g, int width, int length, const FrameColours& c) {
    const Key key{width,          length,         c.fill.rgba(),  c.text.rgba(),
                  c.gray.rgba(),  c.edge1.rgba(), c.edge2.rgba(), c.mark.rgba()};
    for (const auto& [k, t] : cache_)
      if (k == key) return t;
    if (cache_.size() >= kMaxTemplates) cache_.clear();

    // The box drawn at the origin of its own image.
    CBoxGeometry at = g;
    const QPoint shift(-g.x, -g.top);
    at.x = 0;
    at.top = 0;
    at.mid = g.mid - g.top;
    at.half1.translate(shift);
    at.half2.translate(shift);
    at.outline.translate(shift);
    Template t;
    t.whole = QImage(width, length, QImage::Format_ARGB32_Premultiplied);
    t.whole.fill(Qt::transparent);
    {
      QPainter tp(&t.whole);
      DrawHalves(tp, at, c);
      DrawOutline(tp, at, width, c);
      DrawMark(tp, at, c);
    }
    t.band = std::min(kCornerRows, length / 2);
    bool opaque = length > 2 * t.band;
    for (int y = t.band; opaque && y < length - t.band; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(t.whole.constScanLine(y));
      for (int x = 0; x < width; ++x)
        if (qAlpha(row[x]) != 255) {
          opaque = false;
          break;
        }
    }
    if (opaque) {
      t.top = t.whole.copy(0, 0, width, t.band);
      t.middle = t.whole.copy(0, t.band, width, length - 2 * t.band)
                     .convertToFormat(QImage::Format_RGB32);
      t.bottom = t.whole.copy(0, length - t.band, width, t.band);
    }
    cache_.emplace_back(key, std::move(t));
    return cache_.back().second;
  }

  void Clear() { cache_.clear(); }

 private:
  static constexpr int kCornerRows = 6;  // the corners' curves lie within these rows
  static constexpr std::size_t kMaxTemplates = 64;
  struct Key {
    int width, length;
    QRgb fill, text, gray, edge1, edge2, mark;
    bool operator==(const Key&) const = default;
  };
  // Few at a time (a size, three fills, a few selection marks): a short list is quickest.
  std::list<std::pair<Key, Template>> cache_;
};

CFrameTemplates& FrameTemplates() {
  static CFrameTemplates templates;
  return templates;
}

// Fills the pixels of `spans` (relative to `at`) that lie inside `within`.
void FillSpansWithin(QPainter& p, const std::vector<QRect>& spans, QPoint at,
                     const QColor& colour, const QRect& within) {
  for (const QRect& s : spans) {
    const QRect part = s.translated(at) & within;
    if (!part.isEmpty()) p.fillRect(part, colour);
  }
}

}  // namespace

CBoxGeometry BoxGeometry(const CMatch& match, const CMatches& day, QPoint origin, int width) {
  CBoxGeometry g;
  const int d = day.duree;
  g.x = origin.x() + int(match.iColonne) * width;
  g.top = origin.y() + (int(match.GetStartTime()) - int(day.debut));
  g.mid = g.top + d / 2;
  constexpr int in = kBoxMargin + kBoxOutline;
  g.half1 = Span(g.x + in, g.top + in, g.x + width - in, g.mid);
  g.half2 = Span(g.x + in, g.mid + 1, g.x + width - in, g.top + d - in);
  g.outline = Span(g.x + kBoxMargin, g.top + kBoxMargin, g.x + width - kBoxMargin,
                   g.top + d - kBoxMargin);
  return g;
}

void DrawBox(QPainter& p, const CMatch& match, const CMatches& day, QPoint origin, int rank,
             const CDrawContext& ctx, const QString& estimate) {
  const CDrawingValues& v = ctx.values;
  const int w = v.pxLargeur;
  const int d = day.duree;
  const CBoxGeometry g = BoxGeometry(match, day, origin, w);
  const int x = g.x;
  const int mid = g.mid;

  const bool closed = match.IsClosed();
  const bool launched = !match.heureLancement.empty();
  const bool inProgress = launched && !closed;
  const bool notStarted = !launched && !closed;
  const bool arrived1 = !match.heureArrivee1.empty();
  const bool arrived2 = !match.heureArrivee2.empty();
  const QColor textColour = closed ? ctx.grayText : ctx.windowText;

  // The painter's state, given back at the end (cheaper than save/restore, which copies
  // the whole state for every box).
  const QPen oldPen = p.pen();
  const QBrush oldBrush = p.brush();
  const Qt::BGMode oldMode = p.backgroundMode();
  p.setBackgroundMode(Qt::TransparentMode);
  const QFont viewFont = p.font();
  const BoxFonts& fonts = FontsFor(DpiY(p));
  const QBrush state(ToQColor(closed ? v.colFait : inProgress ? v.colLance : v.colAttente));
  const QColor arriveColour = ToQColor(v.colArrive);
  const QColor select = ToQColor(v.colSelect);
  p.setPen(textColour);

  const FrameColours frame{state.color(),
                           textColour,
                           ctx.grayText,
                           match.bSelection1 ? select : ctx.window,
                           match.bSelection2 ? select : ctx.window,
                           match.bSelection ? select : ctx.window};
  // The text-free parts at once when they can be copied ready-made, else in the order of
  // the steps below.
  const bool copies = ctx.readyFrames && CopiesExact(p);
  if (copies) {
    const auto& t = FrameTemplates().Get(g, w, d, frame);
    if (!t.middle.isNull()) {
      p.drawImage(QPoint(x, g.top), t.top);
      p.drawImage(QPoint(x, g.top + t.band), t.middle);
      p.drawImage(QPoint(x, g.top + d - t.band), t.bottom);
    } else {
      p.drawImage(QPoint(x, g.top), t.whole);
    }
  } else {
    DrawHalves(p, g, frame);
  }

  // Each half with the player's name at its top.
  auto half = [&](const QRect& r, bool arrived, const std::string& name) {
    const QString n = Q(name);
    // A name that fits is centred; a longer one starts at the left and is clipped.
    const bool fits = TextCache().Get(p.font(), n).size.width() <= r.width();
    const int flags = (fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                      Qt::TextSingleLine;
    Text(p, ctx, r, flags, n, arrived && notStarted, arriveColour);
  };
  half(g.half1, arrived1, match.nomJoueur1);
  half(g.half2, arrived2, match.nomJoueur2);

  constexpr int centred = Qt::AlignCenter | Qt::TextSingleLine;
  constexpr int bottom = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine;
  const QString labelEpr = Q(match.labelEpr);

  p.setFont(fonts.eight);
  if (notStarted) {
    if (arrived1) Text(p, ctx, g.half1, centred, Fill(ctx.arrive, {Q(match.heureArrivee1)}));
    if (arrived2) Text(p, ctx, g.half2, centred, Fill(ctx.arrive, {Q(match.heureArrivee2)}));
    const QString format = Q(Cp1252ToUtf8(std::string_view(&match.boite.formatMatch, 1)));
    Text(p, ctx, g.half1, bottom,
         Fill(ctx.planifie, {Q(match.boite.heure), labelEpr, format}));
    // The call, while there is one, says more than the estimate.
    const QString* call = nullptr;
    if (ctx.calls) {
      if (auto it = ctx.calls->find(&match); it != ctx.calls->end()) call = &it->second;
    }
    if (call)
      Text(p, ctx, g.half2, bottom, *call);
    else if (!estimate.isEmpty())
      Text(p, ctx, g.half2, bottom, estimate);
  }

  p.setFont(fonts.nine);
  if (!match.bReporte) {
    const QString score = Q(match.boite.score);
    if (match.boite.vainqueur == match.iJoueur1)
      Text(p, ctx, g.half1, centred, score);
    else if (match.boite.vainqueur == match.iJoueur2)
      Text(p, ctx, g.half2, centred, score);
  } else {
    Text(p, ctx, g.half2, bottom, ctx.reporte);
  }
  if (inProgress) {
    Text(p, ctx, g.half1, bottom, Fill(ctx.lanceA, {labelEpr, Q(match.heureLancement)}));
    // A result proposed by the players says so beside the court.
    const QString* words = nullptr;
    if (ctx.calls) {
      if (auto it = ctx.calls->find(&match); it != ctx.calls->end()) words = &it->second;
    }
    Text(p, ctx, g.half2, bottom, words ? *words : Q(match.courtLancement));
  }
  // A walk-over or a postponed match has no end time: its event alone.
  if (closed) {
    Text(p, ctx, g.half1, bottom,
         match.heureFin.empty() ? labelEpr : Fill(ctx.termineA, {labelEpr, Q(match.heureFin)}));
  }
  p.setFont(viewFont);

  // Outline inside the box's margin, then the line between the halves.
  if (!copies) DrawOutline(p, g, w, frame);

  // Icons: entering the draw, in progress, note, player not yet notified.
  const int sixth = d / 6;
  if (match.bEntrant1) DrawViewIcon(p, kIconEntrant, {g.half1.left(), g.half1.top() + sixth});
  if (match.bEntrant2) DrawViewIcon(p, kIconEntrant, {g.half2.left(), g.half2.top() + sixth});
  std::array<QRect, 6> overMark;  // what reaches the selection mark: icons, the cross
  std::size_t marked = 0;
  if (inProgress) {
    const QPoint at(x + w - 32, mid - 16);
    DrawViewIcon(p, kIconEnCours, at);
    overMark[marked++] = QRect(at, QSize(ViewIconSize(kIconEnCours), ViewIconSize(kIconEnCours)));
  }
  if (!match.boite.note.empty()) {
    const QPoint at(x, mid - 8);
    DrawViewIcon(p, kIconNote, at);
    overMark[marked++] = QRect(at, QSize(ViewIconSize(kIconNote), ViewIconSize(kIconNote)));
  }
  if (match.boite.bPrevenu1 != 1 && match.iJoueur1 != -1)
    DrawViewIcon(p, kIconNonPrevenu, {g.half1.right() + 1 - 16, g.half1.top() + sixth});
  if (match.boite.bPrevenu2 != 1 && match.iJoueur2 != -1)
    DrawViewIcon(p, kIconNonPrevenu, {g.half2.right() + 1 - 16, g.half2.top() + sixth});

  const QColor aLancer = ToQColor(v.colALancer);
  p.setPen(QPen(aLancer, 0));
  p.setBrush(Qt::white);
  if (rank > 0) {
    constexpr int in = kBoxMargin + kBoxOutline;
    const QRect disc = Span(x + w - 20 - in, mid - 10, x + w - in, mid + 10);
    p.drawEllipse(disc.adjusted(0, 0, -1, -1));
    Text(p, ctx, disc, centred, QString::number(rank));
  }
  if (match.bReporte && g.outline.width() > 0 && g.outline.height() > 0) {
    FillSpans(p, CrossSpans(g.outline.width(), g.outline.height()), g.outline.topLeft(),
              aLancer);
    // Its ends lie in the corners, where the selection mark curves over them.
    const QRect mark = MarkRect(g);
    const QSize corner(6, 6);
    overMark[marked++] = QRect(mark.topLeft(), corner);
    overMark[marked++] = QRect(mark.topRight() - QPoint(5, 0), corner);
    overMark[marked++] = QRect(mark.bottomLeft() - QPoint(0, 5), corner);
    overMark[marked++] = QRect(mark.bottomRight() - QPoint(5, 5), corner);
  }

  // The selection mark just outside the outline; unselected, it erases an earlier mark.
  if (!copies) {
    DrawMark(p, g, frame);
  } else {
    const QRect mark = MarkRect(g);
    for (std::size_t i = 0; i < marked; ++i)
      FillSpansWithin(p, RingSpans(mark.width(), mark.height(), 1), mark.topLeft(), frame.mark,
                      overMark[i]);
  }
  p.setPen(oldPen);
  p.setBrush(oldBrush);
  p.setBackgroundMode(oldMode);
}

void ClearDrawingCaches() {
  TextCache().Clear();
  FrameTemplates().Clear();
}

}  // namespace tressil
