/*
 * Builds the archive browser. The combo box lists the tournament folders under the archive's root,
 * and choosing one fills days_ with that folder's archived days, which bound the calendar and are
 * shown in bold. Each change of the calendar's selection checks days_ again, either showing the
 * red notice or enabling Appliquer. Appliquer opens the matching file into the document and emits
 * dayOpened on success. The dialog is modeless and deletes itself when closed, so it must be
 * created with new.
 */
#include "comm/OpenOldDlg.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "app/TressilApp.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "controls/QtStrings.h"
#include "document/DayNames.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

enum : int {
  IDI_OPEN_OLD_BANNER = 129,
  IDI_APPLY = 201,
  IDI_CLOSE = 200,
};

QDate ToQDate(const DayDate& d) { return QDate(d.year, d.month, d.day); }

}  // namespace

COpenOldDlg::COpenOldDlg(CTressilDoc& doc, const QString& planningFolder, QWidget* owner)
    : QDialog(owner),
      doc_(doc),
      planningFolder_(planningFolder),
      banner_(new CHeaderBanner(this)),
      folders_(new QComboBox(this)),
      calendar_(new QCalendarWidget(this)),
      apply_(new CGraphicButton(tr("&Appliquer"), this)),
      close_(new CGraphicButton(tr("&Fermer"), this)),
      noPlanning_(new QLabel(tr("Pas de planning à cette date là"), this)) {
  setWindowTitle(tr("Ouvrir un ancien"));
  setModal(false);
  banner_->setObjectName(QStringLiteral("1092"));
  folders_->setObjectName(QStringLiteral("1062"));
  calendar_->setObjectName(QStringLiteral("1082"));
  noPlanning_->setObjectName(QStringLiteral("1065"));
  banner_->SetIcon(IDI_OPEN_OLD_BANNER);
  banner_->SetTitle(IDS_OPEN_OLD_TITLE);
  banner_->SetText(IDS_OPEN_OLD_TEXT);

  // The folder names come from the disk: plain text.
  const std::vector<std::string> names = ListTournamentFolders(planningFolder_.toStdString());
  for (const std::string& name : names) folders_->addItem(QString::fromStdString(name));
  // Preselects the folder holding the current tournament's archive, found from the club's and the
  // tournament's names.
  folders_->setCurrentIndex(
      FindTournamentFolder(names, GetArchiveFolderName(doc_.tournoi.clubNom, doc_.tournoi.nom)));

  noPlanning_->setTextFormat(Qt::PlainText);
  noPlanning_->setAlignment(Qt::AlignCenter);
  QPalette red = noPlanning_->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  noPlanning_->setPalette(red);
  // Stays hidden until UpdateDay finds that the selected date has no archived day.
  noPlanning_->hide();

  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Months and days in the desk's language, not the system's.
  calendar_->setLocale(CTressilApp::DeskLocale());
  // Its month and year buttons would be named by what they show.
  if (auto* month = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_monthbutton")))
    month->setAccessibleName(tr("Mois"));
  for (const char* year : {"qt_calendar_yearbutton", "qt_calendar_yearedit"}) {
    if (auto* w = calendar_->findChild<QWidget*>(QLatin1String(year)))
      w->setAccessibleName(tr("Année"));
  }
  // Off until a date that has a file is selected; UpdateDay turns it on.
  apply_->setEnabled(false);
  apply_->setDefault(true);
  close_->setAutoDefault(false);
  ApplyGraphicLook({{apply_, IDI_APPLY, IDS_OPEN_OLD_TIP}, {close_, IDI_CLOSE, IDS_CLOSE_TIP}});
  connect(apply_, &QPushButton::clicked, this, &COpenOldDlg::OnApply);
  connect(close_, &QPushButton::clicked, this, &COpenOldDlg::reject);
  // activated fires only on the user's choice, not on the setCurrentIndex above, so the
  // constructor loads the first folder's dates itself at its end.
  connect(folders_, &QComboBox::activated, this, &COpenOldDlg::LoadFolderDates);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &COpenOldDlg::UpdateDay);

  auto* folderLabel = new QLabel(tr("Nom du club et du tournoi"), this);
  folderLabel->setBuddy(folders_);
  auto* dateLabel = new QLabel(tr("Date"), this);
  dateLabel->setBuddy(calendar_);
  auto* grid = new QGridLayout;
  grid->addWidget(folderLabel, 0, 0, 1, 2);
  grid->addWidget(folders_, 1, 0, 1, 2);
  grid->addWidget(dateLabel, 2, 0, Qt::AlignTop);
  grid->addWidget(calendar_, 2, 1);
  grid->addWidget(noPlanning_, 3, 0, 1, 2);
  LayOutBannerDialog(this, banner_, grid, {apply_, close_});

  LoadFolderDates();
}

void COpenOldDlg::LoadFolderDates() {
  const QString folder = folders_->currentText();
  // With no folder in the list, days_ is empty and the calendar is limited to today, which
  // UpdateDay then reports as having no planning.
  days_ = folder.isEmpty() ? std::map<DayDate, std::string>()
                           : ListArchivedDays((planningFolder_ + "/" + folder).toStdString());
  const QDate first = days_.empty() ? QDate::currentDate() : ToQDate(days_.begin()->first);
  const QDate last = days_.empty() ? QDate::currentDate() : ToQDate(days_.rbegin()->first);
  // A null date clears the format of every date, so days left in bold from the previous folder do
  // not stay bold.
  calendar_->setDateTextFormat(QDate(), QTextCharFormat());  // no bold day left over
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  for (const auto& [date, name] : days_) calendar_->setDateTextFormat(ToQDate(date), bold);
  calendar_->setDateRange(first, last);
  // The latest archived day is selected and its month shown. UpdateDay is also called directly, so
  // the notice and the button match the selection even without a selection signal.
  calendar_->setSelectedDate(last);
  calendar_->setCurrentPage(last.year(), last.month());
  UpdateDay();
}

void COpenOldDlg::UpdateDay() {
  const QDate d = calendar_->selectedDate();
  // Builds a DayDate from the QDate's fields, the reverse of ToQDate, to look the date up in
  // days_.
  const bool found = days_.count(DayDate{d.year(), d.month(), d.day()}) != 0;
  noPlanning_->setVisible(!found);
  apply_->setEnabled(found);
}

void COpenOldDlg::OnApply() {
  const QDate d = calendar_->selectedDate();
  const auto it = days_.find(DayDate{d.year(), d.month(), d.day()});
  // A date without a file does nothing here; the button is already disabled for it.
  if (it == days_.end()) return;
  const QString path =
      planningFolder_ + "/" + folders_->currentText() + "/" + QString::fromStdString(it->second);
  // The file lies at root/folder/name. dayOpened is emitted only when OpenArchivedDay reports
  // success.
  if (OpenArchivedDay(doc_, path.toStdString())) Q_EMIT dayOpened();
}

void COpenOldDlg::reject() {
  QDialog::reject();
  // The dialog frees itself after closing, so whoever created it must not delete it or go on using
  // its pointer.
  deleteLater();
}

void COpenOldDlg::keyPressEvent(QKeyEvent* event) {
  // F1 goes to the help with this dialog's context. Every other key, Escape included, goes to
  // QDialog.
  if (!HandleHelpKey(event, kHelpContext)) QDialog::keyPressEvent(event);
}

}  // namespace tressil
