#pragma once
// The main window: menu, toolbar, info bar, the planning view, the messages bar and the
// status bar. Every command is one QAction whose enable/check rule lives in
// UpdateCommandUI(), run before a menu opens and whenever the state changes.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QMimeData;
class QLabel;
class QMenu;
class QToolBar;
class QDockWidget;

namespace tressil {

class CDeskPump;
class CMessageList;
class CMessagesBar;
class IBoard;
class IPrinting;
class CNotificationDlg;
class CPostItFileStep;
class CQuestionBoxes;
class CSendMailCommand;
class CTressilApp;
class CTressilDoc;
class CTressilView;
class IQuestionPort;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(CTressilApp* app, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Opens a document file as the current day; false when it cannot be read.
  bool OpenDocumentFile(const QString& path);
  // Stores what the view keeps in the settings (column width, colours) before exit.
  void SaveViewSettings();
  // The system asks the program to stop (SIGTERM, SIGINT): nobody may be there to answer a
  // box. The day is saved when it can be, its recovery file written in any case, and the
  // window closes without a question; unsaved work stays in the recovery file.
  void CloseKeepingWork();

  QAction* Action(int id) const;
  // Runs every command's enable/check rule.
  void UpdateCommandUI();
  // The help context F1 asks for: the frame's, or the open popup's.
  int CurrentHelpContext() const;

  QLabel* TitleLabel() const { return titleLabel_; }
  QComboBox* FreeCourts() const { return freeCourts_; }
  QToolBar* ToolBar() const { return toolBar_; }
  QLabel* FederationCode() const { return federationCode_; }
  QLabel* FederationIcon() const { return federationIcon_; }
  CTressilDoc& Document() const { return *doc_; }
  CTressilView* View() const { return view_; }
  // Where other threads post desk actions; they are applied here, then shown.
  CDeskPump* DeskPump() const { return deskPump_; }
  CMessageList* Messages() const;
  // Printing and the board, their pieces opened on the first call; nullptr when a piece is
  // missing.
  IPrinting* Printing();
  IBoard* Board();
  // What waits for the first paint: the printers listed, the board started when it is on,
  // the folders watched.
  void AfterFirstPaint();

  // The day as it stands laid out again by the view, the captions and commands following:
  // at start-up, and for a day built by hand (the day's own replacements are told to the
  // view and the frame by the document).
  void InitialUpdate();
  // Questions go through message boxes; tests put a recorder in their place.
  void SetQuestionPort(IQuestionPort* port);

  // The file dialogs of the import and export commands; tests replace them.
  std::function<QString()> chooseImportFile;
  std::function<QString(const QString& proposed)> chooseExportFile;

  // A drop of exactly one ".tsl" (that case) opens it, after the question about a modified
  // day; anything else is ignored. True when the drop was taken.
  bool OpenDropped(const QMimeData* mime);

  // Help is shown through this hook (the help window), given a context number; tests
  // replace it.
  std::function<void(int)> showHelp;

  // The options sheet, modal, on a page; true when it ended with OK. The view then takes
  // the stored intervals and restarts its timers, whatever the button.
  bool RunOptions(int firstPage, QWidget* parent);
  // The post-it file of the data folder.
  QString PostItPath() const;
  // The window that shows the post-its falling due; it goes with the view.
  CNotificationDlg* Notification() const;
  CPostItFileStep* PostItStep() const { return postItStep_.get(); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAction* AddCommand(QMenu* menu, int id, const QString& text);
  void BuildMenus();
  void BuildToolBar();
  void BuildInfoBar();
  void BuildStatusBar();
  void BuildDocument();
  void UpdateCaption();
  void Run(int id);
  // The one dropped file to open, or "" when the drop is to be ignored.
  static QString DroppedPlanning(const QMimeData* data);

  CTressilApp* app_;
  std::map<int, QAction*> actions_;
  std::map<int, std::function<void()>> handlers_;
  QToolBar* toolBar_ = nullptr;
  QToolBar* infoBar_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QComboBox* freeCourts_ = nullptr;
  QLabel* federationCode_ = nullptr;
  QLabel* federationIcon_ = nullptr;
  QMenu* openPopup_ = nullptr;
  std::map<QMenu*, int> popupPositions_;
  CMessagesBar* messagesBar_ = nullptr;
  QDockWidget* messagesDock_ = nullptr;
  CTressilView* view_ = nullptr;
  CDeskPump* deskPump_ = nullptr;
  std::unique_ptr<CQuestionBoxes> boxes_;
  std::unique_ptr<class CForwardingQuestions> questions_;
  std::unique_ptr<CTressilDoc> doc_;
  std::unique_ptr<CSendMailCommand> sendMail_;  // after doc_: goes first
  std::unique_ptr<CPostItFileStep> postItStep_;
  QPointer<CNotificationDlg> notification_;
  QString caption_;
  std::unique_ptr<IPrinting> print_;  // holds the desk's printer settings for this run
  std::unique_ptr<IBoard> board_;
  bool closingOnSignal_ = false;
  bool painted_ = false;  // AfterFirstPaint ran
};

}  // namespace tressil
