/*
 * Draws the day's check-in sheet one page at a time with QPainter. Setup measures the fonts on the
 * target device and derives the margins, the column positions and how many five-line match slots
 * fit on a page; DrawPage then paints the header, grid, rows and footer of one page from that
 * layout. Every position goes through X (column table times average character width) and Y (line
 * number times line height), so the sheet scales with the device's resolution. Use caches the
 * painter's font and pen during a page, and DrawPage resets that cache first. PrintCheckInSheet
 * and CheckInSheetPages wrap Setup for a QPrinter and turn page ranges and printer failures into a
 * SheetJob.
 */
#include "CheckInSheet.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "Version.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "text/Strings.h"
#include "text/ShownDate.h"

namespace tressil {

// Points become pixels as points × dpi / 72, rounded to the nearest pixel by the +36: 10 points at
// 300 dpi gives (3000 + 36) / 72 = 42 pixels. A device reporting no resolution falls back to 72
// dpi, where 10 points stay 10 pixels. The size never drops below 1.
QFont PrintFont(const QPaintDevice& device, int points, bool bold) {
  const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(std::max(1, (points * dpi + 36) / 72));
  f.setBold(bold);
  return f;
}
namespace {

QString Str(int id) { return QString::fromStdString(LoadString(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The average character width as Arial's font tables give it: lower-case letters and the
// blank weighted by their frequency in text. Liberation Sans, Arial's stand-in here,
// averages every glyph instead, which would push the right-hand columns off the page.
int AverageCharWidth(const QFontMetricsF& m) {
  // The 27th weight belongs to the blank; the loop below pairs the first 26 with 'a' to 'z'.
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * m.horizontalAdvance(QChar('a' + i));
  sum += kWeights[26] * m.horizontalAdvance(QChar(' '));
  // The weighted sum is divided by 1000 and rounded to the nearest pixel by adding 0.5 before the
  // truncating cast.
  return static_cast<int>(sum / 1000.0 + 0.5);
}

// Six characters wide with two decimals so the amounts line up: 5 becomes "  5.00".
QString Amount(float value) { return QString::asprintf("%6.2f", static_cast<double>(value)); }

}  // namespace

QColor CCheckInSheet::GreyEquivalent(QColor c) {
  // Weighted luminance, truncated to an integer: the header band (128, 0, 0) becomes (38, 38, 38)
  // and the row stripe (255, 255, 192) becomes (248, 248, 248).
  const int g = static_cast<int>(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue());
  return QColor(g, g, g);
}

QString CCheckInSheet::FillText(QString text, const QString& value) {
  // Only the first "%s" is replaced; a text without one comes back unchanged, and any later "%s"
  // stays as written.
  const int at = text.indexOf(QLatin1String("%s"));
  if (at >= 0) text.replace(at, 2, value);
  return text;
}

void CCheckInSheet::Setup(const QPaintDevice& device, QSize page, SheetOptions options) {
  // Each side is held to at least 1 pixel, which also keeps the landscape stretch below from
  // dividing by zero.
  page_ = QSize(std::max(page.width(), 1), std::max(page.height(), 1));
  options_ = options;
  columns_ = kBaseColumns;
  // On a landscape page the column table is widened by width / height so the columns use the extra
  // width: on a 3508 × 2480 page, column 108 moves to 152 characters.
  if (page_.width() > page_.height()) {
    const double stretch = static_cast<double>(page_.width()) / page_.height();
    for (int& c : columns_) c = static_cast<int>(c * stretch);
  }
  auto font = [&device](int points, bool bold) { return PrintFont(device, points, bold); };
  fonts_[kBody] = font(10, false);
  fonts_[kBold] = font(10, true);
  fonts_[kDate] = font(12, true);
  fonts_[kTitle] = font(18, true);
  fonts_[kDetail] = font(9, false);
  fonts_[kNote] = font(7, false);

  const QFontMetrics body(fonts_[kBody], &device);
  lineHeight_ = std::max(1, body.lineSpacing());
  // Line height and character width are floored at 1 pixel, because every X and Y multiplies by
  // them and the row count divides by the line height.
  charWidth_ = std::max(1, AverageCharWidth(QFontMetricsF(fonts_[kBody], &device)));
  // Two lines of margin above and below, plus the eight header lines before the first slot, make
  // the twelve lines held back from each page before the rest is cut into five-line slots: a
  // 3300-pixel page with 50-pixel lines gives (66 − 12) / 5 = 10 rows.
  top_ = 2 * lineHeight_;
  bottom_ = page_.height() - 2 * lineHeight_;
  left_ = 2 * charWidth_;
  right_ = page_.width() - 2 * charWidth_;
  // A page too short for one row still gets one, clipped to the page.
  rowsPerPage_ = std::max(1, (page_.height() / lineHeight_ - 12) / 5);
}

int CCheckInSheet::PageCount(std::size_t matchCount) const {
  // An empty day still counts one page, so the header and an empty grid print. Otherwise this is a
  // ceiling division: 17 matches at 10 rows a page give (17 + 9) / 10 = 2 pages.
  if (matchCount == 0) return 1;
  const std::size_t rows = static_cast<std::size_t>(rowsPerPage_);
  return static_cast<int>((matchCount + rows - 1) / rows);
}

// columns_.at throws std::out_of_range for an index outside 0 to 15.
int CCheckInSheet::X(int index) const { return left_ + columns_.at(index) * charWidth_; }

void CCheckInSheet::Text(QPainter& p, int line, int index, const QString& text, FontId font,
                         QColor colour) const {
  if (text.isEmpty()) return;
  const int x = X(index);
  const int y = Y(line);
  // A column that starts at or past the right margin draws nothing, rather than getting a
  // rectangle of zero or negative width.
  if (x >= right_) return;
  Use(p, font, colour);
  // Cut at the right edge; a font taller than a line may go below its line.
  p.drawText(QRect(x, y, right_ - x, std::max(lineHeight_, page_.height() - y)),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void CCheckInSheet::Use(QPainter& p, FontId font, QColor colour) const {
  // Font and pen changes are what a PDF page costs most: made only when they differ.
  if (font != font_) {
    p.setFont(fonts_[font]);
    font_ = font;
  }
  // An invalid QColor never equals a colour passed in, so after DrawPage's reset the first call
  // always sets the pen.
  if (colour != pen_) {
    p.setPen(QPen(colour, 1));
    pen_ = colour;
  }
}

void CCheckInSheet::Fill(QPainter& p, const QRect& r, QColor colour) const {
  // Fills turn grey only for the screen preview of a monochrome printer; the printer itself
  // receives the real colours.
  p.fillRect(r, options_.monochrome && options_.preview ? GreyEquivalent(colour) : colour);
}

void CCheckInSheet::DrawPage(QPainter& p, int page, const CTournoi& tournoi,
                             const CMatches& matches, const CJoueurs& joueurs) const {
  p.save();
  // The cache is reset to values that match no font and no colour, because save and restore on the
  // painter may leave it holding something else; the first Use of the page then sets both.
  font_ = kFontCount;
  pen_ = QColor();
  p.setClipRect(PageRect());
  p.setBackgroundMode(Qt::TransparentMode);
  // Header and grid are painted before the rows, so the stripes and rules lie under the match text
  // rather than over it.
  DrawHeader(p, tournoi);
  DrawGrid(p);
  DrawRows(p, matches, joueurs, page);
  DrawFooter(p, page);
  p.restore();
}

void CCheckInSheet::DrawHeader(QPainter& p, const CTournoi& tournoi) const {
  Text(p, 0, 0, Str(IDS_SHEET_TITLE), kTitle, Black());
  Text(p, 1, 13, Q(tournoi.nom), kBody, Black());
  Text(p, 3, 13, Q(tournoi.clubNom), kBody, Black());
  Fill(p, QRect(left_, Y(5), right_ - left_, Y(8) - Y(5)), Band());
  Text(p, 5, 2, Q(ShownDate(tournoi.date)), kDate, White());
  const std::pair<int, int> headings[] = {{0, IDS_SHEET_TIME},     {1, IDS_SHEET_EVENT},
                                          {2, IDS_SHEET_PLAYER_A}, {8, IDS_SHEET_PLAYER_B},
                                          {14, IDS_SHEET_SCORE},   {15, IDS_SHEET_NEXT}};
  for (const auto& [index, id] : headings) Text(p, 7, index, Str(id), kBody, White());
}

void CCheckInSheet::DrawGrid(QPainter& p) const {
  for (int k = 0; k < rowsPerPage_; ++k) {
    const int top = Y(8 + 5 * k);
    if (k % 2 == 1 && !options_.fax) {
      Fill(p, QRect(left_, top, right_ - left_, Y(13 + 5 * k) - top), Stripe());
    }
    Use(p, kBody, Black());
    p.drawLine(left_, top, right_, top);
  }
  const int last = Y(8 + 5 * rowsPerPage_);
  p.drawLine(left_, last, right_, last);
  // Vertical separators sit half a character left of the player A, player B and score columns and
  // run down to the bottom margin.
  for (int index : {2, 8, 14}) {
    const int x = X(index) - charWidth_ / 2;
    p.drawLine(x, Y(8), x, bottom_);
  }
}

void CCheckInSheet::DrawRows(QPainter& p, const CMatches& matches, const CJoueurs& joueurs,
                             int page) const {
  // Page 2 at 10 rows a page starts at match 10; a page of 0 or below is treated as page 1.
  const std::size_t first = static_cast<std::size_t>(std::max(page - 1, 0)) *
                            static_cast<std::size_t>(rowsPerPage_);
  for (int k = 0; k < rowsPerPage_; ++k) {
    const std::size_t i = first + static_cast<std::size_t>(k);
    if (i >= matches.size()) break;
    const CMatch& m = matches[i];
    // l1 is the second line of slot k, whose rule lies on 8 + 5k: time, event, names and score go
    // on l1 and the details on the three lines below.
    const int l1 = 9 + 5 * k;

    Text(p, l1, 0, Q(m.boite.heure), kBold, Black());
    Text(p, l1, 1, Q(m.labelEpr), kBody, Black());
    Text(p, l1 + 1, 0, Q(m.courtLancement), kDetail, Grey());
    Text(p, l1 + 2, 0, Str(IDS_SHEET_START), kDetail, Grey());
    Text(p, l1 + 2, 1, Q(m.heureLancement), kDetail, Grey());
    Text(p, l1 + 3, 0, Str(IDS_SHEET_END), kDetail, Grey());
    Text(p, l1 + 3, 1, Q(m.heureFin), kDetail, Grey());

    for (int n : {1, 2}) {
      const std::int16_t id = n == 1 ? m.iJoueur1 : m.iJoueur2;
      // -1 marks an empty place in the match, so nothing is printed for that player, not even the
      // cash labels.
      if (id == -1) continue;
      // Player 1 uses columns 2 to 7 and player 2 columns 8 to 13; column b + 5 holds the "(E)"
      // mark.
      const int b = n == 1 ? 2 : 8;
      Text(p, l1, b, Q(n == 1 ? m.nomJoueur1 : m.nomJoueur2), kBold, Black());
      if (n == 1 ? m.bEntrant1 : m.bEntrant2) Text(p, l1, b + 5, QStringLiteral("(E)"), kDetail, Black());
      if (!m.bReporte && m.boite.vainqueur == id) {
        // The winner's block is circled over the whole slot with a 2-pixel pen, unless the match
        // is postponed.
        p.setPen(QPen(Black(), 2));
        pen_ = QColor();  // not a text pen any more
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(QPoint(X(b) - charWidth_ / 2, Y(l1 - 1)),
                            QPoint(X(b + 6) - charWidth_ / 2, Y(l1 + 4))));
      }
      // A player the list does not hold: what the match itself knows, money left blank.
      const CJoueur* j = joueurs.FindById(id);
      if (j) {
        QString line = Amount(j->solde) + " - " +
                       (j->licence.empty() ? QStringLiteral("_ _ _ _ _ _ _ _") : Q(j->licence)) +
                       "  " + Q(j->clastSimple) + "  " + Q(j->club);
        Use(p, kDetail, Black());
        // Measured in the detail font that Use has just set, so the width matches what Text will
        // draw.
        const QFontMetrics fm = p.fontMetrics();
        const int room = X(b + 6) - X(b);
        // Shortened from its end until it fits: the longest prefix narrower than the block.
        if (fm.horizontalAdvance(line) >= room) {
          // Binary search: fits is always a length known to fit and wide one known not to, until
          // they are adjacent. A 40-character line that fits only up to 31 characters ends with
          // fits = 31.
          int fits = 0;
          int wide = static_cast<int>(line.size());
          while (wide - fits > 1) {
            const int mid = (fits + wide) / 2;
            (fm.horizontalAdvance(line.left(mid)) < room ? fits : wide) = mid;
          }
          line.truncate(fits);
        }
        Text(p, l1 + 1, b, line, kDetail, Black());
      }
      // The payment, certificate and arrival labels print for every present player; their values
      // below only when the list holds him.
      Text(p, l1 + 2, b + 1, Str(IDS_SHEET_CASH), kDetail, Grey());
      Text(p, l1 + 3, b + 1, Str(IDS_SHEET_CHEQUE), kDetail, Grey());
      Text(p, l1 + 2, b + 3, Str(IDS_SHEET_CERTIFICATE), kDetail, Grey());
      Text(p, l1 + 3, b + 3, Str(IDS_SHEET_ARRIVAL), kDetail, Grey());
      if (j) {
        Text(p, l1 + 2, b + 2, ":  " + Amount(j->montantEspece), kDetail, Grey());
        Text(p, l1 + 3, b + 2, ":  " + Amount(j->montantCheque), kDetail, Grey());
        Text(p, l1 + 2, b + 4, j->bCertificat ? QStringLiteral("[X]") : QStringLiteral("[  ]"),
             kDetail, Grey());
      }
      Text(p, l1 + 3, b + 4, Q(n == 1 ? m.heureArrivee1 : m.heureArrivee2), kDetail, Grey());
    }

    // A postponed match shows the red mark in place of the score, the next call-up and the warned
    // box.
    if (m.bReporte) {
      Text(p, l1, 14, Str(IDS_SHEET_POSTPONED), kBold, Postponed());
    } else {
      Text(p, l1, 14, Q(m.boite.score), kBold, Black());
      // trimmed drops the joining blank when the date or the hour is empty.
      const QString next = (Q(ShownDate(m.prochain.date)) + " " + Q(m.prochain.heure)).trimmed();
      Text(p, l1 + 1, 15, next, kBody, Black());
      // FillText puts an "X" or two blanks into the first "%s" of the warned text.
      Text(p, l1, 15,
           FillText(Str(IDS_SHEET_WARNED), m.boite.bPrevenu ? QStringLiteral("X") : QStringLiteral("  ")),
           kDetail, Grey());
    }
    // The note wraps inside its own slot: it never runs into the next match.
    if (!m.boite.note.empty() && X(14) < right_) {
      // The note takes columns 14 to the right margin, from line l1 + 2 to the end of its slot.
      Use(p, kNote, Grey());
      const int top = Y(l1 + 2);
      p.drawText(QRect(X(14), top, right_ - X(14), Y(13 + 5 * k) - top),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(m.boite.note));
    }
  }
}

void CCheckInSheet::DrawFooter(QPainter& p, int page) const {
  Use(p, kBody, Grey());
  // The strip's width is floored at 0; the three texts share it, aligned left, centre and right.
  const QRect strip(left_, bottom_, std::max(0, right_ - left_), lineHeight_);
  const auto flags = Qt::AlignTop | Qt::TextSingleLine;
  p.drawText(strip, flags | Qt::AlignLeft, QStringLiteral(TRESSIL_FILE_DESCRIPTION));
  p.drawText(strip, flags | Qt::AlignHCenter, Str(IDS_SHEET_LEGEND));
  p.drawText(strip, flags | Qt::AlignRight, QString::number(page));
}

int CheckInSheetPages(QPrinter& printer, std::size_t matchCount) {
  CCheckInSheet sheet;
  // Default options are enough to count pages, because the options change only fills and stripes,
  // not the row count.
  sheet.Setup(printer, QSize(printer.width(), printer.height()), {});
  return sheet.PageCount(matchCount);
}

SheetJob PrintCheckInSheet(QPrinter& printer, const CTournoi& tournoi, const CMatches& matches,
                           const CJoueurs& joueurs, SheetOptions options, int from, int to) {
  SheetJob job;
  CCheckInSheet sheet;
  sheet.Setup(printer, QSize(printer.width(), printer.height()), options);
  job.pageCount = sheet.PageCount(matches.size());
  // A from of 0 or below means page 1 and a to of 0 or below means the last page; a to past the
  // count is cut back. A from of 4 on a 3-page day gives kRange before the printer is opened.
  const int first = from > 0 ? from : 1;
  const int last = to > 0 ? std::min(to, job.pageCount) : job.pageCount;
  if (first > last) {
    job.error = SheetJob::kRange;
    return job;
  }
  QPainter painter;
  // kStart when the painter cannot be opened on the printer.
  if (!painter.begin(&printer)) {
    job.error = SheetJob::kStart;
    return job;
  }
  for (int page = first; page <= last; ++page) {
    // A failing newPage ends the loop; the shorter pagesPrinted then turns into kPrinter below.
    if (page > first && !printer.newPage()) break;
    sheet.DrawPage(painter, page, tournoi, matches, joueurs);
    ++job.pagesPrinted;
  }
  // end is called on every path that began, so the output is finished before its result is
  // checked.
  const bool ended = painter.end();
  if (!ended || job.pagesPrinted != last - first + 1 ||
      printer.printerState() == QPrinter::Error) {
    job.error = SheetJob::kPrinter;
  }
  return job;
}

}  // namespace tressil
