#pragma once
// Planning > "Bilan de la journée": the day's report drawn as it prints, page under page,
// with Imprimer, Aperçu and PDF, which go through the desk's printing command.
#include <QDialog>
#include <QWidget>
#include <memory>

#include "DayReportPage.h"
#include "report/DayReport.h"

class QPushButton;

namespace tressil {

class CPrintCommand;

// The report's pages at their printed size on the screen, one under another.
class CDayReportView : public QWidget {
 public:
  CDayReportView(const DayReport& report, QWidget* parent);
  int PageCount() const { return page_.PageCount(); }
  QSize PageSize() const { return pageSize_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const DayReport& report_;
  QSize pageSize_;
  CDayReportPage page_;
};

class CDayReportDlg : public QDialog {
  Q_OBJECT
 public:
  // The report is a copy: the day may change under the dialog without harm.
  CDayReportDlg(CPrintCommand& print, DayReport report, QWidget* parent);
  ~CDayReportDlg() override;

  QPushButton* PrintButton() const { return printButton_; }
  QPushButton* PreviewButton() const { return previewButton_; }
  QPushButton* PdfButton() const { return pdfButton_; }
  CDayReportView* View() const { return view_; }

 private:
  const DayReport report_;
  CDayReportView* view_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* previewButton_ = nullptr;
  QPushButton* pdfButton_ = nullptr;
};

}  // namespace tressil
