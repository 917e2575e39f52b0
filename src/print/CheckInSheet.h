#pragma once
// The check-in sheet ("Feuille de pointage"): one five-line slot per match of the day, with
// both players' money, licence, certificate and arrival, the result and the next call-up.
// One drawing for the printer, the preview, the PDF of tressil-cli and the tests.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace tressil {

class CJoueurs;
class CMatches;
class CTournoi;

struct SheetOptions {
  bool fax = false;         // no row stripes
  bool preview = false;     // drawn for the screen: a monochrome printer's fills in grey
  bool monochrome = false;  // the printer prints black on white only
};

// Arial at `points` on `device`, in pixels so that a page measures the same on every printer.
QFont PrintFont(const QPaintDevice& device, int points, bool bold);

class CCheckInSheet {
 public:
  static constexpr std::array<int, 16> kBaseColumns = {0,  7,  15, 18, 27, 37, 46,  50,
                                                       55, 58, 67, 77, 86, 90, 95, 108};

  // Fonts, edges, rows per page and column table for a page of `page` device pixels
  // (the painter's origin at its top left) on `device`, whose vertical resolution sizes the
  // fonts.
  void Setup(const QPaintDevice& device, QSize page, SheetOptions options);

  // Draws page `page` (from 1): header, grid, the page's matches and footer, clipped to
  // the page.
  void DrawPage(QPainter& painter, int page, const CTournoi& tournoi, const CMatches& matches,
                const CJoueurs& joueurs) const;

  // At least 1, however short the page.
  int RowsPerPage() const { return rowsPerPage_; }
  // Pages for that many matches; an empty day has one page with its header.
  int PageCount(std::size_t matchCount) const;
  // Left of column `index` (0 to 15) and top of line n, in device pixels.
  int X(int index) const;
  int Y(int line) const { return top_ + line * lineHeight_; }
  int LineHeight() const { return lineHeight_; }
  int CharWidth() const { return charWidth_; }
  int Column(int index) const { return columns_.at(index); }
  QRect PageRect() const { return QRect(QPoint(0, 0), page_); }

  // Colours of the sheet.
  static QColor Black() { return QColor(0, 0, 0); }
  static QColor White() { return QColor(255, 255, 255); }
  static QColor Grey() { return QColor(64, 64, 64); }
  static QColor Band() { return QColor(128, 0, 0); }
  static QColor Stripe() { return QColor(255, 255, 192); }
  static QColor Postponed() { return QColor(255, 0, 0); }
  // 0.30 red + 0.59 green + 0.11 blue on each component.
  static QColor GreyEquivalent(QColor colour);

  // Replaces the first "%s" of a text from the string table: never used as a format, so a
  // language pack cannot break the drawing.
  static QString FillText(QString text, const QString& value);

 private:
  enum FontId { kBody, kBold, kDate, kTitle, kDetail, kNote, kFontCount };

  void DrawHeader(QPainter& p, const CTournoi& tournoi) const;
  void DrawGrid(QPainter& p) const;
  void DrawRows(QPainter& p, const CMatches& matches, const CJoueurs& joueurs, int page) const;
  void DrawFooter(QPainter& p, int page) const;
  // Single-line text from column `index` of line `line` to the right edge.
  void Text(QPainter& p, int line, int index, const QString& text, FontId font,
            QColor colour) const;
  void Fill(QPainter& p, const QRect& r, QColor colour) const;
  // The painter's font and a one-pixel pen of that colour.
  void Use(QPainter& p, FontId font, QColor colour) const;

  QSize page_;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  int lineHeight_ = 1, charWidth_ = 1;
  int rowsPerPage_ = 1;
  SheetOptions options_;
  std::array<QFont, kFontCount> fonts_;
  std::array<int, 16> columns_ = kBaseColumns;
  // What the painter holds while a page is drawn.
  mutable FontId font_ = kFontCount;
  mutable QColor pen_;
};

// Prints the sheet of the day on `printer` (a queue, a PDF file or a preview), pages
// `from` to `to` (0 for the first or the last). `error` says whether it was done.
struct SheetJob {
  enum Error { kNone, kRange, kStart, kPrinter };
  int pagesPrinted = 0;
  int pageCount = 0;
  Error error = kNone;  // kRange: no page of the day in the range asked for
  bool ok() const { return error == kNone; }
};
SheetJob PrintCheckInSheet(QPrinter& printer, const CTournoi& tournoi, const CMatches& matches,
                           const CJoueurs& joueurs, SheetOptions options, int from = 0,
                           int to = 0);

// Page count of the day on that printer, for the print dialog's page range.
int CheckInSheetPages(QPrinter& printer, std::size_t matchCount);

}  // namespace tressil
