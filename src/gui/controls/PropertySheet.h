#pragma once
// Tabbed dialogs: a sheet of pages with OK, Cancel and Apply. A page can refuse to be left
// (while one of its fields is invalid): neither a tab change nor OK nor Apply gets past it.
// Its validating fields are asked first (ConfirmFields), so that none can be bypassed by a
// click; Cancel asks nothing.
#include <QDialog>
#include <QIcon>
#include <QWidget>
#include <vector>

class QDialogButtonBox;
class QTabWidget;

namespace tressil {

class CGraphicButton;

class CSafePropertyPage : public QWidget {
  Q_OBJECT
 public:
  explicit CSafePropertyPage(const QString& caption, QWidget* parent = nullptr);
  explicit CSafePropertyPage(int captionId, QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  QIcon TabIcon() const { return tabIcon_; }
  void SetTabIcon(const QIcon& icon) { tabIcon_ = icon; }

  // Asked before the user leaves the page (another tab, OK or Apply); false keeps him on it.
  virtual bool CanLeave() { return true; }
  // Called the first time and every time the page becomes the current one.
  virtual void OnSetActive() {}
  // Writes the page's values; called for every page that was shown. False keeps the sheet
  // open on that page.
  virtual bool OnApply() { return true; }
  // The sheet is cancelled.
  virtual void OnCancel() {}

  // A change in the page enables Apply.
  void SetModified(bool modified = true);
  bool IsModified() const { return modified_; }
  bool WasShown() const { return shown_; }

 Q_SIGNALS:
  void modifiedChanged(bool modified);

 private:
  friend class CGraphicPropertySheet;
  QString caption_;
  QIcon tabIcon_;
  bool modified_ = false;
  bool shown_ = false;
};

class CGraphicPropertySheet : public QDialog {
  Q_OBJECT
 public:
  // Extra flags given to the constructor.
  enum ExtraFlag { NoApplyButton = 0x1 };

  explicit CGraphicPropertySheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0,
                                 int extraFlags = 0);
  CGraphicPropertySheet(int captionId, QWidget* parent = nullptr, int firstPage = 0, int extraFlags = 0);

  // Adds a tab; the sheet owns the page from then on. Returns the page's index.
  int AddPage(CSafePropertyPage* page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CSafePropertyPage* Page(int index) const;
  int ActiveIndex() const { return current_; }
  CSafePropertyPage* ActivePage() const { return Page(current_); }
  // Makes another page current; false when the current page refuses to be left.
  bool SetActivePage(int index);

  QTabWidget* Tabs() const { return tabs_; }
  QDialogButtonBox* ButtonBox() const { return buttons_; }
  CGraphicButton* OkButton() const { return ok_; }
  CGraphicButton* CancelButton() const { return cancel_; }
  CGraphicButton* ApplyButton() const { return apply_; }
  int ExtraFlags() const { return extraFlags_; }
  // F1 asks for this help context (0: none).
  void SetHelpContext(int context) { helpContext_ = context; }
  int HelpContext() const { return helpContext_; }

  // Apply: the current page must agree to be left, then every shown page applies.
  bool Apply();

 public Q_SLOTS:
  void accept() override;
  void reject() override;

 Q_SIGNALS:
  void applied();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Init(const QString& caption, int firstPage, int extraFlags);
  void OnTabChanged(int index);
  void Activate(int index);
  bool ApplyPages();
  void RefreshApply();

  QTabWidget* tabs_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  CGraphicButton* ok_ = nullptr;
  CGraphicButton* cancel_ = nullptr;
  CGraphicButton* apply_ = nullptr;
  std::vector<CSafePropertyPage*> pages_;
  int firstPage_ = 0;
  int extraFlags_ = 0;
  int current_ = -1;
  int helpContext_ = 0;
  bool switching_ = false;
};

}  // namespace tressil
