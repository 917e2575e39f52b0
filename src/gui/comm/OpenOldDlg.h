#pragma once
// Dialog 162 "Ouvrir un ancien": the tournament folders of the archive, a calendar limited
// to the archived days (in bold), and "&Appliquer" opening the chosen day in the main
// window. Modeless: it stays open so that several days can be looked at in turn.
#include <QDialog>
#include <map>
#include <string>

#include "document/ArchiveDays.h"

class QCalendarWidget;
class QComboBox;
class QLabel;

namespace tressil {

class CGraphicButton;
class CHeaderBanner;
class CTressilDoc;

class COpenOldDlg : public QDialog {
  Q_OBJECT
 public:
  // F1: the help page of the old days.
  static constexpr int kHelpContext = 1230;

  // doc: the day shown in the main window; planningFolder: the archive's root.
  COpenOldDlg(CTressilDoc& doc, const QString& planningFolder, QWidget* owner);

  CHeaderBanner* Banner() const { return banner_; }           // 1092
  QComboBox* FolderList() const { return folders_; }          // 1062
  QCalendarWidget* Calendar() const { return calendar_; }     // 1082
  CGraphicButton* ApplyButton() const { return apply_; }      // 1
  CGraphicButton* CloseButton() const { return close_; }      // 2
  QLabel* NoPlanningLabel() const { return noPlanning_; }     // 1065
  // The days of the selected folder: date -> the file's name.
  const std::map<DayDate, std::string>& Days() const { return days_; }

  // The selected folder's days read again; the calendar limited to them, the latest chosen.
  void LoadFolderDates();
  // "&Appliquer": the calendar's day opened, after the question about a modified day.
  void OnApply();
  // "&Fermer", the close box and Escape: the window goes.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 Q_SIGNALS:
  // A day was opened in place of the current one.
  void dayOpened();

 private:
  void UpdateDay();

  CTressilDoc& doc_;
  const QString planningFolder_;
  CHeaderBanner* banner_;
  QComboBox* folders_;
  QCalendarWidget* calendar_;
  CGraphicButton* apply_;
  CGraphicButton* close_;
  QLabel* noPlanning_;
  std::map<DayDate, std::string> days_;
};

}  // namespace tressil
