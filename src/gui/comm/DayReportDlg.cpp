/*
 * Shows the day's report as white pages stacked on a dark background inside a scroll area. Each
 * page is drawn by a CDayReportPage layout set up at the screen's resolution. The dialog keeps its
 * own copy of the report, and the view holds a reference to that copy. Each button hands the copy
 * to the print command, which must outlive the dialog because the connections capture it by
 * reference.
 */
#include "comm/DayReportDlg.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "comm/PrintCommand.h"
#include "text/Strings.h"

namespace tressil {
namespace {
constexpr int kGap = 12;  // between pages on the screen
}

CDayReportView::CDayReportView(const DayReport& report, QWidget* parent)
    : QWidget(parent), report_(report) {
  // A landscape A4 page at the screen's resolution, as the PDF lays it out.
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
  pageSize_ = layout.fullRectPixels(logicalDpiY()).size();
  page_.Setup(*this, pageSize_, report_);
  // A fixed size lets the scroll area scroll. Two pages, each h pixels tall, take 2 × (h + 12) +
  // 12 pixels: one gap above each page and one below the last.
  setFixedSize(pageSize_.width() + 2 * kGap,
               page_.PageCount() * (pageSize_.height() + kGap) + kGap);
}

void CDayReportView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Dark));
  for (int n = 1; n <= page_.PageCount(); ++n) {
    const QPoint origin(kGap, kGap + (n - 1) * (pageSize_.height() + kGap));
    p.fillRect(QRect(origin, pageSize_), Qt::white);
    // Saved and restored so that each page's translation starts from the widget's origin instead
    // of adding up page after page.
    p.save();
    p.translate(origin);
    page_.DrawPage(p, n);
    p.restore();
  }
}

CDayReportDlg::CDayReportDlg(CPrintCommand& print, DayReport report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)) {
  setWindowTitle(QString::fromStdString(LoadString(IDS_REPORT_TITLE)));
  auto* layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  // The view refers to report_, the dialog's copy, which is already built because it is declared
  // as an earlier member.
  view_ = new CDayReportView(report_, scroll);
  scroll->setWidget(view_);
  scroll->setAlignment(Qt::AlignHCenter);
  layout->addWidget(scroll);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  printButton_ = buttons->addButton(tr("Imprimer"), QDialogButtonBox::ActionRole);
  previewButton_ = buttons->addButton(tr("Aperçu"), QDialogButtonBox::ActionRole);
  pdfButton_ = buttons->addButton(tr("PDF"), QDialogButtonBox::ActionRole);
  printButton_->setEnabled(print.CanPrint());
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(printButton_, &QPushButton::clicked, this, [this, &print] { print.PrintReport(report_); });
  connect(previewButton_, &QPushButton::clicked, this,
          [this, &print] { print.PreviewReport(report_); });
  connect(pdfButton_, &QPushButton::clicked, this, [this, &print] { print.SaveReportPdf(report_); });
  setTabOrder(printButton_, previewButton_);
  setTabOrder(previewButton_, pdfButton_);
  // Wide enough for the page plus room for the scroll area's frame and bar, capped at 1200 pixels.
  resize(std::min(view_->width() + 60, 1200), 760);
}

CDayReportDlg::~CDayReportDlg() = default;

}  // namespace tressil
