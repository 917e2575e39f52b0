/*
 * Lays out and prints a one-day report: a title, a legend, and a chart with one row of planned and
 * actual bars per court on an hour axis, followed by text lines and headed sections. Setup
 * paginates everything up front, and Place turns each element into an Item with its page and top.
 * DrawPage then only draws the items of the page asked for, plus a footer. The page keeps the
 * address of the DayReport given to Setup, so that report must outlive all drawing. PrintDayReport
 * drives a QPrinter over every page, and WriteDayReportPdf uses it to write an A4 landscape PDF.
 */
#include "DayReportPage.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdio>

#include "CheckInSheet.h"
#include "Version.h"
#include "text/Strings.h"

namespace tressil {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Str(int id) { return Q(LoadString(id)); }

}  // namespace

void CDayReportPage::Setup(const QPaintDevice& device, QSize page, const DayReport& report,
                           ReportPageOptions options) {
  // Only the address is kept: X, the axis and the court rows read the minutes and courts from it
  // at draw time.
  report_ = &report;
  options_ = options;
  page_ = QSize(std::max(page.width(), 1), std::max(page.height(), 1));
  auto font = [&device](int points, bool bold) { return PrintFont(device, points, bold); };
  fonts_[kBody] = font(10, false);
  fonts_[kBold] = font(11, true);
  fonts_[kTitle] = font(18, true);
  fonts_[kSmall] = font(8, false);
  const QFontMetrics body(fonts_[kBody], &device);
  lineHeight_ = std::max(1, body.lineSpacing());
  // Side margins are a twentieth of the width, at least 1 pixel, and right_ is kept right of left_
  // so that widths stay positive: a 3508-pixel page gets 175 on each side.
  left_ = std::max(1, page_.width() / 20);
  right_ = std::max(left_ + 1, page_.width() - left_);
  top_ = 2 * lineHeight_;
  bottom_ = std::max(top_ + 1, page_.height() - 2 * lineHeight_);
  // The names column takes what the longest name needs, never more than a quarter.
  int widest = 0;
  for (const ReportCourt& c : report.courts)
    widest = std::max(widest, body.horizontalAdvance(Q(c.name)));
  // With a 300-pixel longest name, 50-pixel lines and a 3158-pixel text width, the column is
  // min(350, 789) = 350.
  labelWidth_ = std::min(widest + lineHeight_, (right_ - left_) / 4);
  barHeight_ = std::max(1, lineHeight_ * 3 / 4);
  // A row holds two bars, a quarter line above them, a 1-pixel gap between them and some space
  // below: 50-pixel lines give 37-pixel bars and rows of 74 + 25 + 2 = 101.
  rowHeight_ = 2 * barHeight_ + lineHeight_ / 2 + 2;

  // The layout restarts at page 1 on the top margin, so Setup can be called again for another
  // report.
  items_.clear();
  pageCount_ = 1;
  cursor_ = top_;
  // Title and subtitle travel as one text split at the newline; trimmed drops the blanks when the
  // tournament or date is empty.
  Place(Kind::kTitle, 3 * lineHeight_, 0,
        Str(IDS_REPORT_TITLE) + "\n" +
            (Q(report.tournament) + "  " + Q(report.date)).trimmed());
  Place(Kind::kLegend, lineHeight_ + lineHeight_ / 2);
  Place(Kind::kAxis, lineHeight_);
  for (std::size_t c = 0; c < report.courts.size(); ++c) Place(Kind::kCourt, rowHeight_, c);
  Place(Kind::kGap, lineHeight_);
  for (const std::string& line : DayReportCourtLines(report)) Place(Kind::kLine, lineHeight_, 0, Q(line));
  for (const ReportSection& s : DayReportSections(report)) {
    Place(Kind::kGap, lineHeight_ / 2);
    Place(Kind::kHeading, lineHeight_ + lineHeight_ / 4, 0, Q(s.heading));
    for (const std::string& line : s.lines) Place(Kind::kLine, lineHeight_, 0, Q(line));
  }
}

void CDayReportPage::Place(Kind kind, int height, std::size_t court, const QString& text) {
  // A page too short for the item still gets it, clipped.
  if (cursor_ + height > bottom_ && cursor_ > top_) {
    // pageCount_ grows as items flow onto new pages, so after Setup it holds the total that the
    // footer prints as "n / total".
    ++pageCount_;
    cursor_ = top_;
    if (kind == Kind::kGap) return;  // no gap at the top of a page
    // A chart that goes on over a page break keeps its hours above it.
    if (kind == Kind::kCourt) {
      // The repeated axis takes one line at the new top, ahead of the court row.
      items_.push_back({Kind::kAxis, pageCount_, cursor_, lineHeight_, 0, {}});
      cursor_ += lineHeight_;
    }
  }
  items_.push_back({kind, pageCount_, cursor_, height, court, text});
  cursor_ += height;
}

int CDayReportPage::X(int minute) const {
  // Maps a minute linearly onto the chart, from the end of the names column to right_. With
  // firstMinute 480, lastMinute 1200 and a chart from 800 to 3300, minute 840 gives 800 + 360 ×
  // 2500 / 720 = 2050. The span is at least 1, and the product is computed in long long.
  const int from = report_->firstMinute;
  const int span = std::max(1, report_->lastMinute - from);
  const int chartLeft = left_ + labelWidth_;
  return chartLeft + static_cast<int>(static_cast<long long>(minute - from) *
                                      (right_ - chartLeft) / span);
}

QRect CDayReportPage::ChartArea() const {
  int top = -1, bottom = -1;
  // Only court rows on page 1 count; the area runs from the first such row to the bottom of the
  // last, and is an empty QRect when page 1 has no court.
  for (const Item& item : items_) {
    if (item.kind != Kind::kCourt || item.page != 1) continue;
    if (top < 0) top = item.top;
    bottom = item.top + item.height;
  }
  if (top < 0) return {};
  return QRect(QPoint(left_ + labelWidth_, top), QPoint(right_, bottom));
}

QColor CDayReportPage::Fill(QColor colour) const {
  // The same rule as the check-in sheet: grey only for the preview of a monochrome printer.
  return options_.monochrome && options_.preview ? CCheckInSheet::GreyEquivalent(colour) : colour;
}

void CDayReportPage::Text(QPainter& p, const QRect& r, const QString& text, FontId font,
                          QColor colour, int flags) const {
  // Font and pen are set on every call, with no caching, and the text is elided at the rectangle's
  // width as measured on the painter's device.
  p.setFont(fonts_[font]);
  p.setPen(colour);
  // Names come from the day: shown as plain text, cut at the edge of their room.
  const QString shown =
      QFontMetrics(fonts_[font], p.device()).elidedText(text, Qt::ElideRight, r.width());
  p.drawText(r, flags | Qt::TextSingleLine, shown);
}

void CDayReportPage::DrawPage(QPainter& p, int page) const {
  // Without a Setup nothing is drawn, not even the footer.
  if (!report_) return;
  p.save();
  p.setClipRect(QRect(QPoint(0, 0), page_));
  p.setBackgroundMode(Qt::TransparentMode);
  // Only the items laid out for this page are drawn, at the tops that Place computed.
  for (const Item& item : items_)
    if (item.page == page) DrawItem(p, item);
  DrawFooter(p, page);
  p.restore();
}

void CDayReportPage::DrawItem(QPainter& p, const Item& item) const {
  const QRect line(left_, item.top, right_ - left_, item.height);
  switch (item.kind) {
    case Kind::kTitle: {
      // value returns an empty string when the title has no second line.
      const QStringList parts = item.text.split('\n');
      Text(p, QRect(left_, item.top, right_ - left_, 2 * lineHeight_), parts.value(0), kTitle,
           Qt::black, Qt::AlignLeft | Qt::AlignTop);
      Text(p, QRect(left_, item.top + 2 * lineHeight_, right_ - left_, lineHeight_),
           parts.value(1), kBody, Qt::black, Qt::AlignLeft | Qt::AlignTop);
      break;
    }
    case Kind::kLegend:
      DrawLegend(p, item.top);
      break;
    case Kind::kAxis:
      DrawAxis(p, item.top, item.height);
      break;
    case Kind::kCourt:
      DrawCourt(p, report_->courts[item.court], item.top);
      break;
    case Kind::kHeading:
      Text(p, line, item.text, kBold, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
      break;
    case Kind::kLine:
      // Report lines are indented by one line height under their heading.
      Text(p, line.adjusted(lineHeight_, 0, 0, 0), item.text, kBody, Qt::black,
           Qt::AlignLeft | Qt::AlignVCenter);
      break;
    case Kind::kGap:
      break;
  }
}

void CDayReportPage::DrawLegend(QPainter& p, int top) const {
  int x = left_;
  const std::pair<QColor, int> keys[] = {{PlannedColour(), IDS_REPORT_PLANNED},
                                         {ActualColour(), IDS_REPORT_ACTUAL}};
  for (const auto& [colour, id] : keys) {
    p.fillRect(QRect(x, top + (lineHeight_ - barHeight_) / 2, 2 * lineHeight_, barHeight_),
               Fill(colour));
    // Each legend key is a swatch two lines wide, half a line of space, then its text with one
    // line of padding before the next key.
    x += 2 * lineHeight_ + lineHeight_ / 2;
    const QString text = Str(id);
    const int width = QFontMetrics(fonts_[kBody], p.device()).horizontalAdvance(text) + lineHeight_;
    Text(p, QRect(x, top, width, lineHeight_), text, kBody, Qt::black,
         Qt::AlignLeft | Qt::AlignVCenter);
    x += width + lineHeight_;
  }
}

void CDayReportPage::DrawAxis(QPainter& p, int top, int height) const {
  const QFontMetrics small(fonts_[kSmall], p.device());
  // Ticks step by 60 minutes counting from firstMinute, up to and including lastMinute; the label
  // is the minute divided by 60, truncated.
  for (int m = report_->firstMinute; m <= report_->lastMinute; m += 60) {
    const int x = X(m);
    const QString hour = QString::number(m / 60) + "h";
    const int w = small.horizontalAdvance(hour) + 2;
    // The label is centred on its tick but moved left where needed, so one near the end never runs
    // past right_.
    Text(p, QRect(std::min(x - w / 2, right_ - w), top, w, height), hour, kSmall, Qt::black,
         Qt::AlignHCenter | Qt::AlignBottom);
  }
}

void CDayReportPage::DrawCourt(QPainter& p, const ReportCourt& court, int top) const {
  Text(p, QRect(left_, top, labelWidth_ - lineHeight_ / 2, rowHeight_), Q(court.name), kBody,
       Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
  // Hour lines behind the bars.
  p.setPen(QPen(GridColour(), 1));
  // The hour lines are drawn before the bars so the bars cover them.
  for (int m = report_->firstMinute; m <= report_->lastMinute; m += 60)
    p.drawLine(X(m), top, X(m), top + rowHeight_);
  // A baseline 1 pixel above the row's bottom, from the chart's start to the right margin.
  p.drawLine(X(report_->firstMinute), top + rowHeight_ - 1, right_, top + rowHeight_ - 1);
  const int plannedTop = top + lineHeight_ / 4;
  const int actualTop = plannedTop + barHeight_ + 1;
  auto bars = [&](const std::vector<ReportBar>& list, int y, bool actual) {
    for (const ReportBar& b : list) {
      // The right edge stops 1 pixel short of the end's position but never left of the start, so a
      // bar of zero length is still 1 pixel wide.
      const QRect r(QPoint(X(b.start), y), QPoint(std::max(X(b.start), X(b.end) - 1), y + barHeight_ - 1));
      // Planned bars always use the planned colour; actual bars use the open colour when open is
      // set and the actual colour otherwise.
      p.fillRect(r, Fill(!actual ? PlannedColour() : b.open ? OpenColour() : ActualColour()));
      // A hairline at each start: back-to-back matches stay apart.
      p.setPen(QPen(Qt::white, 1));
      p.drawLine(r.topLeft(), r.bottomLeft());
    }
  };
  bars(court.planned, plannedTop, false);
  bars(court.actual, actualTop, true);
}

void CDayReportPage::DrawFooter(QPainter& p, int page) const {
  // The footer sits half a line below the bottom margin, with "page / total" at the right.
  const QRect strip(left_, bottom_ + lineHeight_ / 2, right_ - left_, lineHeight_);
  Text(p, strip, QStringLiteral(TRESSIL_FILE_DESCRIPTION), kSmall, Qt::darkGray,
       Qt::AlignLeft | Qt::AlignTop);
  Text(p, strip, QString::number(page) + " / " + QString::number(pageCount_), kSmall,
       Qt::darkGray, Qt::AlignRight | Qt::AlignTop);
}

ReportJob PrintDayReport(QPrinter& printer, const DayReport& report, ReportPageOptions options) {
  ReportJob job;
  CDayReportPage page;
  page.Setup(printer, QSize(printer.width(), printer.height()), report, options);
  job.pageCount = page.PageCount();
  QPainter painter;
  // When the painter cannot be opened on the printer, the job comes back with the page count but
  // no pages drawn.
  if (!painter.begin(&printer)) return job;
  for (int n = 1; n <= job.pageCount; ++n) {
    // A failing newPage ends the loop, and the shortfall in pagesPrinted then leaves ok false.
    if (n > 1 && !printer.newPage()) break;
    page.DrawPage(painter, n);
    ++job.pagesPrinted;
  }
  // ok needs all three: a successful end, every page drawn and the printer not in its Error state.
  job.ok = painter.end() && job.pagesPrinted == job.pageCount &&
           printer.printerState() != QPrinter::Error;
  return job;
}

bool WriteDayReportPdf(const DayReport& report, const QString& path, int* pages) {
  // The PDF is written under a ".part" name, so the requested name appears only once the whole
  // report has been written.
  const QString temp = path + ".part";
  ReportJob job;
  {
    // The printer lives in this block so that it is destroyed before the file is renamed or
    // removed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temp);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(Str(IDS_REPORT_TITLE));
    job = PrintDayReport(printer, report);
  }
  // On any failure the partial file is deleted and pages is left untouched.
  if (!job.ok || std::rename(QFile::encodeName(temp).constData(),
                             QFile::encodeName(path).constData()) != 0) {
    QFile::remove(temp);
    return false;
  }
  // pages is optional and receives the count only on success.
  if (pages) *pages = job.pagesPrinted;
  return true;
}

}  // namespace tressil
