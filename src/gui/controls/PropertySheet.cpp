/*
 * Tabbed dialogs whose pages can refuse to be left. The sheet keeps the current page in current_
 * and, when the user clicks a tab, turns the tab widget back until the page being left agrees (its
 * validating fields first, then CanLeave). switching_ marks the sheet's own setCurrentIndex calls
 * so that OnTabChanged ignores them. Activating a page marks it shown; OK and Apply make only
 * shown pages apply, then clear every page's modified flag, and Apply stays enabled while any page
 * is modified. current_ stays -1 until the first show.
 */
#include "PropertySheet.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/HelpRequest.h"
#include "controls/QtStrings.h"
#include "controls/ValidatingEdits.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// The page may be left: its validating fields first (each reports itself), then the page.
bool MayLeave(CSafePropertyPage* page) {
  // With no current page (before the first show) leaving is always allowed.
  return !page || (ConfirmFields(page) && page->CanLeave());
}

}  // namespace

CSafePropertyPage::CSafePropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

CSafePropertyPage::CSafePropertyPage(int captionId, QWidget* parent)
    : CSafePropertyPage(LoadQString(captionId), parent) {}

void CSafePropertyPage::SetModified(bool modified) {
  // Signals only on a real change, so Apply is refreshed once per toggle.
  if (modified_ == modified) return;
  modified_ = modified;
  Q_EMIT modifiedChanged(modified);
}

CGraphicPropertySheet::CGraphicPropertySheet(const QString& caption, QWidget* parent, int firstPage,
                                             int extraFlags)
    : QDialog(parent) {
  Init(caption, firstPage, extraFlags);
}

CGraphicPropertySheet::CGraphicPropertySheet(int captionId, QWidget* parent, int firstPage, int extraFlags)
    : QDialog(parent) {
  Init(LoadQString(captionId), firstPage, extraFlags);
}

void CGraphicPropertySheet::Init(const QString& caption, int firstPage, int extraFlags) {
  setWindowTitle(caption);
  firstPage_ = firstPage;
  extraFlags_ = extraFlags;

  tabs_ = new QTabWidget(this);
  // Every tab shows its whole caption, in any language: the sheet widens instead.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  buttons_ = new QDialogButtonBox(this);
  ok_ = new CGraphicButton(LoadQString(242), buttons_);
  cancel_ = new CGraphicButton(LoadQString(241), buttons_);
  apply_ = new CGraphicButton(LoadQString(243), buttons_);
  buttons_->addButton(ok_, QDialogButtonBox::AcceptRole);
  buttons_->addButton(cancel_, QDialogButtonBox::RejectRole);
  buttons_->addButton(apply_, QDialogButtonBox::ApplyRole);
  ok_->setDefault(true);
  ok_->setAutoDefault(true);

  ApplyGraphicLook({{ok_, 201, 193, {}, 3, 2}, {cancel_, 200, 195, {}, 3, 2}, {apply_, 223, 196, {}, 3, 2}});

  // Apply waits for a change in one of the pages.
  apply_->setEnabled(false);
  // A hidden Apply button still exists and its enabled state is still kept.
  if (extraFlags_ & NoApplyButton) apply_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons_);

  connect(ok_, &QPushButton::clicked, this, &CGraphicPropertySheet::accept);
  connect(cancel_, &QPushButton::clicked, this, &CGraphicPropertySheet::reject);
  connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
  connect(tabs_, &QTabWidget::currentChanged, this, &CGraphicPropertySheet::OnTabChanged);
}

int CGraphicPropertySheet::AddPage(CSafePropertyPage* page) {
  pages_.push_back(page);
  // Adding the first tab makes it current in the tab widget; switching_ keeps OnTabChanged out of
  // it, and restoring current_ keeps an already active page current when pages are added after the
  // sheet is shown.
  switching_ = true;
  const int index = tabs_->addTab(page, page->TabIcon(), page->Caption());
  if (current_ >= 0) tabs_->setCurrentIndex(current_);
  switching_ = false;
  connect(page, &CSafePropertyPage::modifiedChanged, this, [this] { RefreshApply(); });
  RefreshApply();
  return index;
}

CSafePropertyPage* CGraphicPropertySheet::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

void CGraphicPropertySheet::Activate(int index) {
  // The page is marked shown here, which is what makes ApplyPages apply it; OnSetActive runs on
  // every activation.
  current_ = index;
  CSafePropertyPage* page = Page(index);
  if (!page) return;
  page->shown_ = true;
  page->OnSetActive();
}

bool CGraphicPropertySheet::SetActivePage(int index) {
  if (!Page(index)) return false;
  // Reselecting the current page asks nothing.
  if (index == current_) return true;
  if (!MayLeave(ActivePage())) return false;
  switching_ = true;
  tabs_->setCurrentIndex(index);
  switching_ = false;
  Activate(index);
  return true;
}

void CGraphicPropertySheet::OnTabChanged(int index) {
  // E.g. on page 0 the user clicks tab 2: the widget already shows 2, so 0 is put back and
  // SetActivePage(2) asks page 0; if it refuses, the tabs stay on 0.
  if (switching_ || current_ < 0 || index == current_) return;
  // Put the page being left back first, so that whatever it shows to refuse (a message
  // box) is seen over that page; then ask it.
  switching_ = true;
  tabs_->setCurrentIndex(current_);
  switching_ = false;
  SetActivePage(index);
}

void CGraphicPropertySheet::showEvent(QShowEvent* event) {
  if (current_ < 0 && !pages_.empty()) {
    // An out-of-range first page falls back to 0, e.g. firstPage 5 with three pages starts on page
    // 0.
    const int start = Page(firstPage_) ? firstPage_ : 0;
    switching_ = true;
    tabs_->setCurrentIndex(start);
    switching_ = false;
    Activate(start);
  }
  QDialog::showEvent(event);
}

void CGraphicPropertySheet::keyPressEvent(QKeyEvent* event) {
  // F1 goes to the dialog's default handling when no help context is set.
  if (event->key() == Qt::Key_F1 && helpContext_ != 0) {
    RequestHelp(helpContext_);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CGraphicPropertySheet::ApplyPages() {
  for (int i = 0; i < PageCount(); ++i) {
    CSafePropertyPage* page = Page(i);
    // Pages never shown are skipped, yet their modified flag is still cleared below.
    if (!page->WasShown()) continue;
    // Pages are applied in tab order; the first refusal stops the rest and shows that page, while
    // the pages before it have already applied and every modified flag stays set.
    if (!page->OnApply()) {
      switching_ = true;
      tabs_->setCurrentIndex(i);
      switching_ = false;
      Activate(i);
      return false;
    }
  }
  for (CSafePropertyPage* page : pages_) page->SetModified(false);
  return true;
}

void CGraphicPropertySheet::RefreshApply() {
  bool modified = false;
  for (CSafePropertyPage* page : pages_) modified = modified || page->IsModified();
  apply_->setEnabled(modified);
}

bool CGraphicPropertySheet::Apply() {
  // The dialog stays open; only the applied signal tells listeners that values were written.
  if (!MayLeave(ActivePage())) return false;
  if (!ApplyPages()) return false;
  Q_EMIT applied();
  return true;
}

void CGraphicPropertySheet::accept() {
  // Same checks as Apply, but closes the dialog instead of signalling.
  if (!MayLeave(ActivePage())) return;
  if (!ApplyPages()) return;
  QDialog::accept();
}

void CGraphicPropertySheet::reject() {
  // Every page is told, shown or not, and no page or field is asked anything.
  for (CSafePropertyPage* page : pages_) page->OnCancel();
  QDialog::reject();
}

}  // namespace tressil
