#pragma once
// The day's report on paper: a chart of each court's day (hours across, the planned bar
// above the actual one), then the report's sections, over as many pages as they take. One
// drawing for the desk's window, the preview, the printer, the PDF of tressil-cli and the
// tests.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "report/DayReport.h"

class QPainter;
class QPaintDevice;
class QPrinter;

namespace tressil {

struct ReportPageOptions {
  bool preview = false;     // drawn for the screen: a monochrome printer's fills in grey
  bool monochrome = false;  // the printer prints black on white only
};

class CDayReportPage {
 public:
  // Lays the report out on pages of `page` device pixels of `device`, whose vertical
  // resolution sizes the fonts. The report must outlive the page.
  void Setup(const QPaintDevice& device, QSize page, const DayReport& report,
             ReportPageOptions options = {});
  int PageCount() const { return pageCount_; }
  // Draws page `page` (from 1), clipped to the page, the painter's origin at its top left.
  void DrawPage(QPainter& painter, int page) const;

  // Where the chart's bars go on the first page (hours across): for the tests.
  QRect ChartArea() const;

  static QColor PlannedColour() { return QColor(150, 180, 225); }
  static QColor ActualColour() { return QColor(30, 130, 70); }
  static QColor OpenColour() { return QColor(150, 210, 165); }  // still in progress
  static QColor GridColour() { return QColor(200, 200, 200); }

 private:
  enum class Kind { kTitle, kAxis, kCourt, kLegend, kHeading, kLine, kGap };
  struct Item {
    Kind kind;
    int page;
    int top;
    int height;
    std::size_t court;  // kCourt
    QString text;       // kTitle, kHeading, kLine
  };
  enum FontId { kBody, kBold, kTitle, kSmall, kFontCount };

  void Place(Kind kind, int height, std::size_t court = 0, const QString& text = {});
  void DrawItem(QPainter& p, const Item& item) const;
  void DrawAxis(QPainter& p, int top, int height) const;
  void DrawCourt(QPainter& p, const ReportCourt& court, int top) const;
  void DrawLegend(QPainter& p, int top) const;
  void DrawFooter(QPainter& p, int page) const;
  void Text(QPainter& p, const QRect& r, const QString& text, FontId font, QColor colour,
            int flags) const;
  int X(int minute) const;
  QColor Fill(QColor colour) const;

  const DayReport* report_ = nullptr;
  ReportPageOptions options_;
  QSize page_;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  int lineHeight_ = 1;
  int labelWidth_ = 0;  // the courts' names left of the chart
  int barHeight_ = 1;
  int rowHeight_ = 1;
  std::array<QFont, kFontCount> fonts_;
  std::vector<Item> items_;
  int pageCount_ = 1;
  int cursor_ = 0;  // while placing: the next free line of the current page
};

struct ReportJob {
  int pagesPrinted = 0;
  int pageCount = 0;
  bool ok = false;
};

// Prints the report on `printer` (a queue, a PDF file or a preview), every page.
ReportJob PrintDayReport(QPrinter& printer, const DayReport& report,
                         ReportPageOptions options = {});

// Writes the report as an A4 PDF: beside `path` first, then renamed over it, so that a
// failure leaves an older file whole. False when it could not be written.
bool WriteDayReportPdf(const DayReport& report, const QString& path, int* pages = nullptr);

}  // namespace tressil
