/*
 * The desk's main window: it builds the menus, toolbar, info bar and status bar, then the
 * document, the planning view, the message dock and a table of handlers keyed by command id. Every
 * menu or toolbar action calls Run with its id, which handles a few ids itself and sends the rest
 * to that table; after each command, and whenever the document, view, messages or watched folders
 * change, UpdateCommandUI recomputes every action's state. The printing and court-board pieces are
 * loaded only on first use, through Printing and Board. AfterFirstPaint must follow the first
 * paint: until then the help commands stay off and no folder is watched.
 */
#include "MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "Version.h"
#include "app/AboutDlg.h"
#include "app/Commands.h"
#include "app/CourtCall.h"
#include "app/DeskPump.h"
#include "app/Help.h"
#include "app/HelpWindow.h"
#include "app/MessageList.h"
#include "app/QuestionBoxes.h"
#include "app/TressilApp.h"
#include "comm/BoardCommand.h"
#include "document/PlayerDesk.h"
#include "comm/OpenOldDlg.h"
#include "comm/Pieces.h"
#include "comm/SendMailDlg.h"
#include "comm/TransferDlg.h"
#include "controls/AccessibleNames.h"
#include "controls/HelpRequest.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "dialogs/NotificationDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PostItDlg.h"
#include "document/Settings.h"
#include "rules/PostIts.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "controls/ComboAccessible.h"
#include "view/PaneCycle.h"
#include "view/TressilView.h"

namespace tressil {
namespace {


// Converts through QString::toStdString, which gives UTF-8, the form every path and text handed to
// the document takes here.
std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

// Lets tests swap the question boxes for a recorder after the document exists.
class CForwardingQuestions : public IQuestionPort {
 public:
  // Every call is forwarded without a check, so this must point somewhere before the document
  // asks. BuildDocument sets it to the question boxes right after creating the forwarder, and
  // SetQuestionPort puts the boxes back when it is given null.
  IQuestionPort* target = nullptr;
  bool AskYesNo(const std::string& text) override { return target->AskYesNo(text); }
  Answer AskYesNoCancel(const std::string& text) override { return target->AskYesNoCancel(text); }
  void ReportError(const std::string& text) override { target->ReportError(text); }
  std::optional<std::string> ChooseFolder(const std::string& title) override {
    return target->ChooseFolder(title);
  }
};

// The order matters. BuildMenus fills actions_ before BuildToolBar reads it with at(), which
// throws for an id that has no action. BuildInfoBar and BuildStatusBar create the labels and the
// free-courts box that BuildDocument then connects to the view's signals.
CMainFrame::CMainFrame(CTressilApp* app, QWidget* parent) : QMainWindow(parent), app_(app) {
  // Before any combo box is read: they are named by their label, not their current text.
  InstallComboAccessibility();
  setWindowTitle(LoadQString(IDS_APP_NAME));
  resize(1200, 800);
  BuildMenus();
  BuildToolBar();
  BuildInfoBar();
  BuildStatusBar();
  BuildDocument();
  setAcceptDrops(true);
  // Filters the events of every object in the application, not only this window's. eventFilter
  // uses this to name dialog fields as dialogs show and to catch the help key inside menus. The
  // destructor removes the filter.
  qApp->installEventFilter(this);
  // At this point painted_ is still false, so the help commands come out disabled, and the
  // printing commands stay off while no printing piece is loaded.
  UpdateCommandUI();
}

// Work held back until the day has been drawn. Setting painted_ lets UpdateCommandUI test for the
// help collection. Calling Printing() loads the printing piece, which turns the print commands on.
// The board is started only when its stored options ask for it.
void CMainFrame::AfterFirstPaint() {
  painted_ = true;
  // Drawn at every size the window manager may want: not before the day is seen.
  setWindowIcon(TressilIcon(128));
  doc_->ReleaseHistoryCopy();
  if (view_) view_->ReleaseAccessibleTexts();
  // Called only for its side effect of loading the piece; the returned pointer is not needed here.
  Printing();
  if (CBoardCommand::StoredOn() || CBoardCommand::StoredPublishOn()) {
    if (IBoard* board = Board()) board->ApplySettings();
  }
  // Rules that depend on the outside world (a file Plandor leaves, the help collection) are
  // re-run when their folders change, so the toolbar follows without a menu being opened
  // and an idle desk reads nothing.
  auto* watcher = new QFileSystemWatcher(this);
  // Each file's folder is watched rather than the file itself, so a file that appears later is
  // still noticed. Empty names are skipped. A folder already in the list is added only once: when
  // both files share a folder, one path is watched.
  for (const QString& file : {QString::fromStdString(doc_->GetIncomingExchangePath()),
                              CHelpWindow::DefaultCollection()}) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!file.isEmpty() && QFileInfo(folder).isDir() && !watcher->directories().contains(folder))
      watcher->addPath(folder);
  }
  // directoryChanged carries the folder's path, and Qt drops that argument for the slot, which
  // takes none.
  connect(watcher, &QFileSystemWatcher::directoryChanged, this, &CMainFrame::UpdateCommandUI);
  UpdateCommandUI();
  // The keys work the grid from the start; F6 goes on to the free courts and the messages.
  InstallPaneCycle(this, {view_, freeCourts_, Messages()});
  view_->setFocus(Qt::OtherFocusReason);
}

// The members, among them doc_ and the post-it step, are destroyed before the QMainWindow base
// deletes the child view. The view is therefore told here to drop its pointers to both first. The
// application-wide filter goes first, so no event reaches this window while it is being torn down.
CMainFrame::~CMainFrame() {
  qApp->removeEventFilter(this);
  if (view_) view_->SetPostItStep(nullptr);
  if (view_) view_->ClearDocument();
}

// The list lives inside messagesBar_, so this is only usable once BuildDocument has created the
// bar.
CMessageList* CMainFrame::Messages() const { return messagesBar_->List(); }

// The document holds a reference to *questions_ for its whole life. Changing the forwarder's
// target redirects the document's questions without recreating the document. Null brings back the
// real question boxes.
void CMainFrame::SetQuestionPort(IQuestionPort* port) {
  questions_->target = port ? port : boxes_.get();
}

// Builds in dependency order: the message dock first, because the document, the mail command and
// the view all write to its port. Then come the document, the commands, the view, the view's hooks
// and the handlers, and finally InitialUpdate.
void CMainFrame::BuildDocument() {
  messagesBar_ = new CMessagesBar(this);
  messagesDock_ = new QDockWidget(tr("Messages"), this);
  messagesDock_->setObjectName("messages");
  // With no features and an empty title bar widget, the dock cannot be moved, floated or closed,
  // and shows no title.
  messagesDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  messagesDock_->setTitleBarWidget(new QWidget(messagesDock_));
  messagesDock_->setWidget(messagesBar_);
  Messages()->setAccessibleName(tr("Messages"));
  // The toolbars' hidden "more buttons" toggles, which Qt leaves unnamed.
  for (QToolBar* bar : findChildren<QToolBar*>()) {
    if (auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
      more->setAccessibleName(tr("Autres boutons : %1").arg(bar->windowTitle()));
  }
  addDockWidget(Qt::BottomDockWidgetArea, messagesDock_);
  // ID_CLEAR_MESSAGES is enabled only while the list has lines, so adding or clearing messages
  // must refresh the commands.
  connect(Messages(), &CMessageList::messageAdded, this, &CMainFrame::UpdateCommandUI);
  connect(Messages(), &CMessageList::messagesCleared, this, &CMainFrame::UpdateCommandUI);

  boxes_ = std::make_unique<CQuestionBoxes>(this);
  questions_ = std::make_unique<CForwardingQuestions>();
  questions_->target = boxes_.get();
  DocumentPaths paths;
  // Without an application object, the planning folder falls back to the current directory at
  // construction time.
  paths.planningFolder = app_ ? Std(app_->PlanningFolder()) : Std(QDir::currentPath());
  paths.tempFolder = Std(QDir(QDir::tempPath()).absolutePath());
  doc_ = std::make_unique<CTressilDoc>(paths, Messages()->Port(), *questions_);
  // The document starts on an empty day before any view is attached; the view is given it further
  // down.
  doc_->OnNewDocument();
  sendMail_ = std::make_unique<CSendMailCommand>(this, *doc_, Messages()->Port());
  // Without an application object, sockets count as available and the ready state is not reported
  // anywhere.
  sendMail_->socketsAvailable = [this] { return app_ ? app_->SocketsAvailable() : true; };
  sendMail_->setReady = [this](bool ready) {
    if (app_) app_->SetReady(ready);
  };
  sendMail_->editMailSettings = [this] { return RunOptions(COptionsDlg::kMessagerie, this); };
  connect(sendMail_.get(), &CSendMailCommand::stateChanged, this, &CMainFrame::UpdateCommandUI);
  handlers_[ID_SEND_MAIL] = [this] { sendMail_->Run(); };
  // The transfer command is parented to this window, so the raw pointer the two handlers capture
  // stays valid as long as the frame does.
  auto* transfer = new CTransferCommand(
      this, *doc_, std::make_unique<CSystemVolumes>(app_ ? app_->ExtraVolumes() : QStringList()));
  handlers_[ID_IMPORT_DISK] = [transfer] { transfer->ImportDisk(); };
  handlers_[ID_EXPORT_DISK] = [transfer] { transfer->ExportDisk(); };
  // A visible "open old" dialog is reused and brought to the front. When none is found, or the one
  // found is hidden, a new one is created.
  handlers_[ID_FILE_OPEN_OLD] = [this] {
    auto* dialog = findChild<COpenOldDlg*>();
    if (!dialog || !dialog->isVisible()) {
      dialog = new COpenOldDlg(*doc_, QString::fromStdString(doc_->Paths().planningFolder), this);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
  };

  view_ = new CTressilView(this);
  view_->SetMessagePort(&Messages()->Port());
  view_->SetDocument(*doc_);
  setCentralWidget(view_);
  // The view hears of every change of the day first (it drops its selection before a day
  // goes and lays out the new one); then the caption and the commands follow.
  DayListener frameListener;
  frameListener.changed = [this](const CTressilDoc&, const DayChange& what) {
    if (what.replaced) UpdateCaption();
    UpdateCommandUI();
  };
  doc_->AddDayListener(std::move(frameListener));
  connect(view_, &CTressilView::statusTextChanged, this,
          [this](const QString& text) { statusBar()->showMessage(text); });
  connect(view_, &CTressilView::deskStateChanged, this, &CMainFrame::UpdateCommandUI);
  deskPump_ = new CDeskPump(*doc_, this);
  // Posted: the autosave runs after the tick, as a save the desk asked for.
  connect(view_, &CTressilView::commandPosted, this, &CMainFrame::Run, Qt::QueuedConnection);
  // These ids are carried out by the view, which holds the desk's rules that UpdateCommandUI also
  // asks through IsCommandEnabled.
  for (int id : {ID_PLAYER_ARRIVED, ID_PLAYER_SHEET, ID_MATCH_SHEET, ID_LAUNCH_PLANNED,
                 ID_LAUNCH_OTHER, ID_CALL_COURT})
    handlers_[id] = [this, id] { view_->RunCommand(id); };
  // The view asks the frame to pick a court; the match is ignored, and the tournament and the
  // proposed court are passed to ChooseCallCourt.
  view_->chooseCallCourt = [this](const CMatch&, const std::string& proposed) {
    return ChooseCallCourt(this, doc_->tournoi, proposed);
  };
  auto* announcer = new CCallAnnouncer(Messages()->Port(), this);
  view_->onCalled = [announcer](const std::string& spoken) {
    announcer->Announce(QString::fromStdString(spoken));
  };
  notification_ = new CNotificationDlg(view_);
  postItStep_ = std::make_unique<CPostItFileStep>(
      Std(PostItPath()), TRESSIL_PRODUCT_VERSION, &Messages()->Port(),
      [window = notification_](const std::string& texts) {
        if (window) window->ShowPostIts(QString::fromStdString(texts));
      });
  view_->SetPostItStep(postItStep_.get());
  // The post-it dialog is modal and built anew on each call, from the same path and version as the
  // post-it step.
  handlers_[ID_POSTIT] = [this] {
    CPostItDlg dialog(Std(PostItPath()), TRESSIL_PRODUCT_VERSION, this);
    dialog.exec();
  };
  // Opens the options on the parameters page, parented to the view. The mail command opens them on
  // the messaging page instead.
  handlers_[ID_OPTIONS] = [this] { RunOptions(COptionsDlg::kParametres, view_); };
  connect(view_, &CTressilView::titleChanged, titleLabel_, &QLabel::setText);
  connect(view_, &CTressilView::captionChanged, this, [this](const QString& caption) {
    caption_ = caption;
    UpdateCaption();
  });
  connect(view_, &CTressilView::federationChanged, this,
          [this](const QString& code, const QIcon& icon) {
            federationCode_->setText(code);
            federationIcon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(16, 16));
          });
  connect(view_, &CTressilView::freeCourtsChanged, this, [this](const QStringList& courts) {
    freeCourts_->clear();
    freeCourts_->addItems(courts);
    // With no free court the box shows no selection (index -1); otherwise the first court is
    // selected.
    freeCourts_->setCurrentIndex(courts.isEmpty() ? -1 : 0);
  });

  // Returns an empty string when the dialog is cancelled; the import handler turns that into
  // nullopt.
  chooseImportFile = [this] {
    return QFileDialog::getOpenFileName(this, QString(), QStringLiteral("*.pgx"),
                                        LoadQString(IDS_PLANNING) + " (*.pgx *.PGX)");
  };
  // The default suffix is added when the typed name has none; for example, "samedi" becomes
  // "samedi.pgx". On cancel the result is an empty string, and the export handler passes it to the
  // document as an empty path.
  chooseExportFile = [this](const QString& proposed) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(LoadQString(IDS_PLANNING) + " (*.pgx *.PGX)");
    dialog.setDefaultSuffix("pgx");
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };
  CHelpWindow::InstallAsHelpHandler();
  // The same routine serves F1 in menus (eventFilter) and on the frame (keyPressEvent).
  showHelp = [](int context) { ShowHelpTopic(context); };

  // The commands that replace the day only ask the document: it tells its viewers.
  handlers_[ID_IMPORT_FILE] = [this] {
    doc_->OnImportFile([this]() -> std::optional<std::string> {
      const QString path = chooseImportFile();
      if (path.isEmpty()) return std::nullopt;
      return Std(path);
    });
  };
  handlers_[ID_IMPORT_LOCAL] = [this] { doc_->OnImportLocal(); };
  handlers_[ID_EXPORT_FILE] = [this] {
    doc_->OnExportFile(Std(chooseExportFile(QString::fromStdString(doc_->GetExportFileName()))));
  };
  handlers_[ID_EXPORT_LOCAL] = [this] { doc_->OnExportLocal(); };
  handlers_[ID_FILE_SAVE] = [this] { doc_->OnFileSave(); };
  // A change refused on a read-only day: the day on disk comes back once the view is done
  // with the match or player it was changing.
  doc_->onReadOnlyEdit = [this] {
    // The zero-delay timer runs the reload only after the current event has been handled, so the
    // view has finished with the match or player it was changing.
    QTimer::singleShot(0, this, [this] { doc_->ReloadReadOnly(); });
  };
  handlers_[ID_FILE_AUTOSAVE] = [this] {
    // Nothing is written when the day is unchanged, so the posted autosave of an idle desk leaves
    // the files alone.
    if (doc_->IsModified()) doc_->OnAutoSave();
  };
  handlers_[ID_CURRENT_PLANNING] = [this] {
    // A new day is loaded only when LeaveDay agrees; the same guard protects ID_FILE_NEW and a
    // dropped file.
    if (doc_->LeaveDay()) doc_->OnCurrentPlanning();
  };
  handlers_[ID_FILE_NEW] = [this] {
    if (doc_->LeaveDay()) doc_->OnNewDocument();
  };
  handlers_[ID_EDIT_UNDO] = [this] { doc_->Undo(); };
  handlers_[ID_EDIT_REDO] = [this] { doc_->Redo(); };
  handlers_[ID_CLEAR_MESSAGES] = [this] { Messages()->ClearMessages(); };
  handlers_[ID_APP_ABOUT] = [this] { CAboutDlg(this).exec(); };
  handlers_[ID_HELP_CONTENTS] = [] { ShowHelpContents(); };
  handlers_[ID_HELP_SEARCH] = [] { ShowHelpSearch("culture"); };
  // Printing and the board are reached through their pieces.
  auto printing = [this](void (IPrinting::*command)()) {
    return [this, command] {
      if (IPrinting* print = Printing()) (print->*command)();
    };
  };
  handlers_[ID_FILE_PRINT_SETUP] = printing(&IPrinting::PageSetup);
  handlers_[ID_FILE_PRINT] = printing(&IPrinting::Print);
  handlers_[ID_FILE_PRINT_PREVIEW] = printing(&IPrinting::Preview);
  handlers_[ID_SEND_FAX] = printing(&IPrinting::Fax);
  handlers_[ID_DAY_REPORT] = printing(&IPrinting::ShowDayReport);
  handlers_[ID_BOARD_SHOW] = [this] {
    if (IBoard* board = Board()) board->ShowOnScreen();
  };
  // Publishing to a web server: "Publié 14:32" or why not, beside the bar's other fields.
  auto* published = new QLabel(statusBar());
  // Board() finds this label again by its object name. It stays hidden until the board reports a
  // non-empty text.
  published->setObjectName(QStringLiteral("boardPublishStatus"));
  published->setTextFormat(Qt::PlainText);
  published->hide();
  statusBar()->addPermanentWidget(published);
  // What players said through the board, waiting for the desk: its count opens the list.
  auto* proposals = new QPushButton(statusBar());
  proposals->setObjectName(QStringLiteral("boardProposals"));
  proposals->setAccessibleName(tr("À confirmer"));
  proposals->setFlat(true);
  proposals->hide();
  statusBar()->addPermanentWidget(proposals);
  connect(proposals, &QPushButton::clicked, this, [this] {
    if (IBoard* board = Board()) board->ShowProposals(this);
  });
  // The poster needs both the board and printing pieces and does nothing without either. The
  // address is built from the stored port. When check-in is on, the day's code is read after
  // EnsureCode. The QR target then gets "#arrivee" appended to the address; otherwise it is the
  // bare address.
  handlers_[ID_BOARD_POSTER] = [this] {
    const BoardPiece* board = LoadBoardPiece();
    IPrinting* print = Printing();
    if (!board || !print) return;
    const QString address = board->networkAddress(CBoardCommand::StoredPort());
    // With check-in on: the day's code, and the page opened on "Je suis arrivé".
    QString dayCode;
    if (PlayerWriteOptions::Load().arrivals) {
      CPlayerDesk players(*doc_);
      players.EnsureCode();
      dayCode = QString::fromStdString(players.Code());
    }
    const QString target = dayCode.isEmpty() ? address : address + QStringLiteral("#arrivee");
    print->PreviewBoardPoster(QString::fromStdString(doc_->tournoi.nom), address, dayCode,
                              board->qrCode(target, 8));
  };
  // Runs last, once the view and every handler exist, so the first layout, caption and command
  // states see the complete frame.
  InitialUpdate();
}

// Loads the printing piece on first use. On failure print_ stays null, and each later call tries
// again and warns again. After a success the commands are refreshed, because their states test
// print_.
IPrinting* CMainFrame::Printing() {
  if (!print_) {
    QString error;
    if (const PrintPiece* piece = LoadPrintPiece(&error)) {
      print_.reset(
          piece->create(this, *doc_, *Messages(), app_ ? app_->PrinterSource() : nullptr));
      UpdateCommandUI();
    } else {
      // As on a desk without printers: the printing commands stay off.
      qWarning("Tressil : %s", qUtf8Printable(error));
    }
  }
  return print_.get();
}

// Loads the board piece on first use and wires its status texts to the two status bar widgets
// created in BuildDocument. A failed load leaves board_ null, so each later call retries and adds
// another error line to the messages.
IBoard* CMainFrame::Board() {
  if (!board_) {
    QString error;
    if (const BoardPiece* piece = LoadBoardPiece(&error)) {
      board_.reset(piece->create(*doc_, Messages()->Port()));
      if (auto* published = statusBar()->findChild<QLabel*>(QStringLiteral("boardPublishStatus")))
        board_->OnPublishStatus([published](const QString& text) {
          published->setText(text);
          published->setVisible(!text.isEmpty());
        });
      if (auto* proposals = statusBar()->findChild<QPushButton*>(QStringLiteral("boardProposals")))
        board_->OnProposals([this, proposals](int waiting, bool dayChanged) {
          const PlayerWriteOptions open = PlayerWriteOptions::Load();
          proposals->setText(tr("À confirmer : %1").arg(waiting));
          // The button also shows while arrivals or results are open to players, even with nothing
          // waiting; for example, 0 waiting with arrivals on shows "À confirmer : 0".
          proposals->setVisible(waiting > 0 || open.arrivals || open.results);
          // When the board changed the day, the view redraws and takes the day back as a restored
          // one.
          if (dayChanged) {
            view_->viewport()->update();
            view_->OnDayRestored();
          }
        });
    } else {
      // The board's own words when its server does not start, the loader's reason after them.
      const QString text =
          QCoreApplication::translate("CBoardCommand", "Le tableau des courts n'a pas démarré :");
      Messages()->Port().AddMessage(ICON_ERROR, (text + ' ' + error).toStdString());
    }
  }
  return board_.get();
}

CNotificationDlg* CMainFrame::Notification() const { return notification_.data(); }

// The application's post-it path wins when it is non-empty. Otherwise the path is PostIt.xml in
// the current directory at the time of the call.
QString CMainFrame::PostItPath() const {
  if (app_ && !app_->PostItPath().isEmpty()) return app_->PostItPath();
  return QDir::current().absoluteFilePath(QStringLiteral("PostIt.xml"));
}

// Both slots below hang on redrawNeeded and run in the order they are connected: the planning is
// redrawn, then the board takes its settings. The board is touched only when it already runs or
// its stored options turn it on, so a desk without it never loads its piece. Returns true only
// when the sheet was accepted; the view's timers restart either way.
bool CMainFrame::RunOptions(int firstPage, QWidget* parent) {
  OptionsContext context;
  context.programFolder = app_ ? app_->ProgramFolder() : QCoreApplication::applicationDirPath();
  context.translationsFolder = app_ ? app_->TranslationsFolder() : QString();
  COptionsDlg sheet(context, parent, firstPage);
  // Colours and the match width reach the planning at once, the sheet still open.
  connect(&sheet, &COptionsDlg::redrawNeeded, this, [this] {
    if (!view_) return;
    view_->OnInitialUpdate();
    view_->viewport()->update();
  });
  // The court board's option takes effect at Apply: off stops the server at once.
  connect(&sheet, &COptionsDlg::redrawNeeded, this, [this] {
    // The board's piece is opened when the board is turned on.
    if (board_ || CBoardCommand::StoredOn() || CBoardCommand::StoredPublishOn()) {
      if (IBoard* board = Board()) board->ApplySettings();
    }
  });
  const bool ok = sheet.exec() == QDialog::Accepted;
  if (view_) view_->RestartTimers();
  return ok;
}

void CMainFrame::InitialUpdate() {
  // BuildDocument has already given the view this document, so the call is skipped then; it only
  // runs when the view holds another one.
  if (view_->Document() != doc_.get()) view_->SetDocument(*doc_);
  view_->OnInitialUpdate();
  view_->viewport()->update();
  UpdateCaption();
  UpdateCommandUI();
}

// For example, a title "T" with caption "Open - Club" gives "T - Open - Club". An empty title with
// a blank caption, or a caption of just "-", gives the program's name alone. The read-only mark is
// added only when there is a title.
void CMainFrame::UpdateCaption() {
  // "<document title> - <tournament - club>", the program's name while there is none.
  QString title = QString::fromStdString(doc_->GetTitle());
  if (doc_->ReadOnlyHolder() && !title.isEmpty())
    title += " (" + LoadQString(IDS_READ_ONLY) + ")";
  const QString right = caption_.trimmed().isEmpty() || caption_.trimmed() == "-"
                            ? LoadQString(IDS_APP_NAME)
                            : caption_;
  setWindowTitle(title.isEmpty() ? right : title + " - " + right);
}

// For example, "&Enregistrer\tCtrl+E" gives the label "&Enregistrer" and the shortcut Ctrl+E. The
// string resource of the same id gives the status tip (its first line) and the tooltip (its second
// line, or the label without '&' when there is none). The action is stored in actions_ under its
// id; a second call with the same id replaces the entry.
QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text) {
  // "Label\tCtrl+X": the part after the tab is the accelerator.
  const QString label = text.section('\t', 0, 0);
  const QString keys = text.section('\t', 1);
  auto* action = new QAction(label, this);
  if (!keys.isEmpty()) action->setShortcut(QKeySequence(keys));
  const QString prompt = LoadQString(id);
  action->setStatusTip(prompt.section('\n', 0, 0));
  const QString tip = prompt.section('\n', 1);
  action->setToolTip(tip.isEmpty() ? QString(label).remove('&') : tip);
  action->setIcon(TressilIcon(id));
  action->setIconVisibleInMenu(true);
  action->setData(id);
  connect(action, &QAction::triggered, this, [this, id] { Run(id); });
  if (menu) menu->addAction(action);
  actions_[id] = action;
  return action;
}

// Top-level menus get positions 0 to 3 (Planning, Match, Affichage, ?). A submenu takes its
// parent's position, so F1 in "Importer depuis" shows the Planning topic. Only top-level menus set
// openPopup_, which CurrentHelpContext reads. Every menu is filtered, so eventFilter sees the help
// key pressed inside it.
void CMainFrame::BuildMenus() {
  QMenuBar* bar = menuBar();
  int position = 0;
  auto popup = [&](const QString& title) {
    QMenu* m = bar->addMenu(title);
    popupPositions_[m] = position++;
    m->installEventFilter(this);
    connect(m, &QMenu::aboutToShow, this, [this, m] {
      openPopup_ = m;
      UpdateCommandUI();
    });
    connect(m, &QMenu::aboutToHide, this, [this, m] {
      if (openPopup_ == m) openPopup_ = nullptr;
    });
    return m;
  };
  auto submenu = [&](QMenu* parentMenu, const QString& title) {
    QMenu* m = parentMenu->addMenu(title);
    popupPositions_[m] = popupPositions_[parentMenu];
    m->installEventFilter(this);
    connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    return m;
  };

  QMenu* planning = popup(tr("&Planning"));
  QMenu* import = submenu(planning, tr("Importer depuis"));
  AddCommand(import, ID_IMPORT_DISK, tr("&Disque amovible ...\tCtrl+D"));
  AddCommand(import, ID_IMPORT_FILE, tr("Un fichier ..."));
  AddCommand(import, ID_IMPORT_LOCAL, tr("&Ma propre machine\tCtrl+F6"));
  QMenu* send = submenu(planning, tr("&Envoyer vers"));
  AddCommand(send, ID_EXPORT_DISK, tr("Disque &amovible ..."));
  AddCommand(send, ID_SEND_MAIL, tr("&Destinataire (pièce jointe) ..."));
  AddCommand(send, ID_SEND_FAX, tr("&Télécopie ..."));
  AddCommand(send, ID_EXPORT_FILE, tr("Un &fichier ..."));
  AddCommand(send, ID_EXPORT_LOCAL, tr("&Ma propre machine\tCtrl+F7"));
  planning->addSeparator();
  AddCommand(planning, ID_FILE_OPEN_OLD, tr("&Ouvrir un ancien..."));
  AddCommand(planning, ID_FILE_SAVE, tr("&Enregistrer\tCtrl+E"));
  planning->addSeparator();
  AddCommand(planning, ID_FILE_PRINT, tr("Im&pression ...\tCtrl+P"));
  AddCommand(planning, ID_FILE_PRINT_PREVIEW, tr("&Aperçu avant impression"));
  AddCommand(planning, ID_FILE_PRINT_SETUP, tr("&Configuration de l'impression ..."));
  AddCommand(planning, ID_BOARD_POSTER, tr("Affiche du tableau des courts ..."));
  AddCommand(planning, ID_DAY_REPORT, tr("Bilan de la journée"));
  planning->addSeparator();
  AddCommand(planning, ID_APP_EXIT, tr("&Quitter"));

  QMenu* match = popup(tr("&Match"));
  // The texts name the step; UpdateCommandUI sets them.
  AddCommand(match, ID_EDIT_UNDO, tr("Annuler") + "\tCtrl+Z");
  // setShortcuts replaces the single Ctrl+Y set by AddCommand with the list of both keys.
  AddCommand(match, ID_EDIT_REDO, tr("Rétablir") + "\tCtrl+Y")
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  match->addSeparator();
  AddCommand(match, ID_PLAYER_ARRIVED, tr("&Joueur arrivé"))->setCheckable(true);
  AddCommand(match, ID_PLAYER_SHEET, tr("&Fiche joueur ...\tCtrl+J"));
  match->addSeparator();
  QMenu* launch = submenu(match, tr("&Lancer le match"));
  AddCommand(launch, ID_LAUNCH_PLANNED, tr("&Court prévu"));
  AddCommand(launch, ID_LAUNCH_OTHER, tr("&Autre court ..."));
  AddCommand(match, ID_CALL_COURT, tr("Appeler sur le &court ...\tCtrl+K"));
  AddCommand(match, ID_MATCH_SHEET, tr("Fiche &match ...\tCtrl+M"));

  QMenu* view = popup(tr("&Affichage"));
  AddCommand(view, ID_VIEW_TOOLBAR, tr("&Barre d'outils"))->setCheckable(true);
  AddCommand(view, ID_VIEW_STATUS_BAR, tr("Barre d'é&tat"))->setCheckable(true);
  view->addSeparator();
  AddCommand(view, ID_CLEAR_MESSAGES, tr("&Effacer les messages"));
  AddCommand(view, ID_POSTIT, tr("&Post-It ..."));
  AddCommand(view, ID_OPTIONS, tr("&Options ..."));
  AddCommand(view, ID_BOARD_SHOW, tr("Tableau des courts"));
  view->addSeparator();
  AddCommand(view, ID_CURRENT_PLANNING, tr("Planning courant"))->setCheckable(true);

  QMenu* help = popup(tr("&?"));
  AddCommand(help, ID_HELP_CONTENTS, tr("&Sommaire"));
  AddCommand(help, ID_HELP_SEARCH, tr("&Recherche"));
  AddCommand(help, ID_HELP_WEB, tr("Support sur le &Web"));
  help->addSeparator();
  AddCommand(help, ID_APP_ABOUT, tr("&A propos de Tressil..."));

  // Accelerators without a menu item.
  auto* emptyPlanning = AddCommand(nullptr, ID_FILE_NEW, tr("Nouveau"));
  emptyPlanning->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  addAction(emptyPlanning);
}

void CMainFrame::BuildToolBar() {
  toolBar_ = new QToolBar(tr("Barre d'outils"), this);
  toolBar_->setObjectName("toolbar");
  // 32-pixel icons when the setting is 1 or missing; 16 for any other value.
  const int size = GetSettingInt("aspect", "tbGraphic", 1) == 1 ? 32 : 16;
  toolBar_->setIconSize(QSize(size, size));
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  const int layout[] = {ID_IMPORT_DISK, ID_FILE_SAVE,   0, ID_EXPORT_DISK, ID_SEND_MAIL,
                        ID_SEND_FAX,    0,              ID_FILE_PRINT,   ID_FILE_PRINT_PREVIEW,
                        0,              ID_MATCH_SHEET, ID_PLAYER_SHEET, ID_CALL_COURT, 0,
                        ID_EDIT_UNDO,   ID_EDIT_REDO};
  // A 0 in the layout is a separator. Every other id must already be in actions_, since at()
  // throws for an id BuildMenus did not add.
  for (int id : layout) {
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      QAction* action = actions_.at(id);
      toolBar_->addAction(action);
      // Named by its tip: two menus' "Disque amovible" would be one name twice here.
      toolBar_->widgetForAction(action)->setAccessibleName(action->toolTip());
    }
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // Keeps the check mark of ID_VIEW_TOOLBAR in step when the toolbar is hidden from its own
  // context menu.
  connect(toolBar_->toggleViewAction(), &QAction::toggled, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::BuildInfoBar() {
  // The break puts the info bar on its own row below the toolbar.
  addToolBarBreak(Qt::TopToolBarArea);
  infoBar_ = new QToolBar(tr("Informations"), this);
  infoBar_->setObjectName("infobar");
  infoBar_->setMovable(false);
  infoBar_->setFloatable(false);
  auto* box = new QWidget(infoBar_);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(4, 0, 4, 0);
  titleLabel_ = new QLabel(box);
  titleLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = titleLabel_->font();
  bold.setBold(true);
  titleLabel_->setFont(bold);
  auto* freeLabel = new QLabel(tr("Courts libres  "), box);
  freeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  freeLabel->setFixedWidth(100);
  freeCourts_ = new QComboBox(box);
  freeCourts_->setFixedWidth(100);
  freeCourts_->setObjectName("freeCourts");
  freeLabel->setBuddy(freeCourts_);
  freeCourts_->setAccessibleName(tr("Courts libres"));
  row->addWidget(titleLabel_, 1);
  row->addWidget(freeLabel);
  row->addWidget(freeCourts_);
  infoBar_->addWidget(box);
  // With its toggle action hidden, the info bar cannot be switched off from the toolbar context
  // menu.
  infoBar_->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, infoBar_);
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->showMessage(LoadQString(IDS_READY));
  federationCode_ = new QLabel(bar);
  federationCode_->setFixedWidth(48);
  federationCode_->setAlignment(Qt::AlignCenter);
  federationIcon_ = new QLabel(bar);
  federationIcon_->setFixedWidth(30);
  federationIcon_->setAlignment(Qt::AlignCenter);
  federationIcon_->setAccessibleName(tr("Fédération"));
  bar->addPermanentWidget(federationCode_);
  bar->addPermanentWidget(federationIcon_);
}

QAction* CMainFrame::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// By default an action is enabled when a handler exists for its id; the cases below override this.
// The early return covers calls made before BuildDocument has created the document, since most
// cases read doc_. The printing cases test print_ only, so refreshing never loads the piece.
void CMainFrame::UpdateCommandUI() {
  const bool ready = app_ ? app_->IsReady() : true;
  if (!doc_) return;
  for (auto& [id, action] : actions_) {
    bool enabled = handlers_.count(id) != 0;
    switch (id) {
      case ID_APP_EXIT:
        enabled = ready;
        break;
      case ID_VIEW_TOOLBAR:
        enabled = true;
        action->setChecked(toolBar_ && toolBar_->isVisible());
        break;
      case ID_VIEW_STATUS_BAR:
        enabled = true;
        action->setChecked(statusBar()->isVisible());
        break;
      case ID_HELP_WEB:
      case ID_APP_ABOUT:
        enabled = true;
        break;
      case ID_IMPORT_LOCAL:
        enabled = doc_->CanImportLocal();
        break;
      case ID_EXPORT_DISK:
      case ID_EXPORT_FILE:
      case ID_EXPORT_LOCAL:
        enabled = doc_->CanExport();
        break;
      case ID_FILE_SAVE:
        enabled = doc_->CanFileSave();
        break;
      case ID_SEND_MAIL:
        enabled = sendMail_->CanRun();
        break;
      case ID_CURRENT_PLANNING:
        enabled = doc_->CanCurrentPlanning();
        action->setChecked(doc_->IsCurrentPlanningChecked());
        break;
      case ID_FILE_PRINT:
        enabled = print_ && print_->CanPrint();
        break;
      case ID_SEND_FAX:
        // A fax index of -1 leaves the fax command off.
        enabled = print_ && print_->FaxIndex() != -1;
        break;
      case ID_FILE_PRINT_SETUP:
      case ID_FILE_PRINT_PREVIEW:
      case ID_BOARD_POSTER:
      case ID_DAY_REPORT:
        enabled = print_ != nullptr;
        break;
      case ID_CLEAR_MESSAGES:
        enabled = Messages()->LineCount() > 0;
        break;
      case ID_HELP_CONTENTS:
      case ID_HELP_SEARCH:
        // The collection is looked for once the day is on screen.
        enabled = painted_ && CHelpWindow::CollectionAvailable();
        break;
      // The desk's rules live in the view, shared with its context menu.
      case ID_PLAYER_ARRIVED:
        enabled = view_ && view_->IsCommandEnabled(id);
        action->setChecked(view_ && view_->IsCommandChecked(id));
        break;
      case ID_LAUNCH_PLANNED:
        enabled = view_ && view_->IsCommandEnabled(id);
        if (view_) action->setText(view_->LaunchItemText());
        break;
      case ID_PLAYER_SHEET:
      case ID_MATCH_SHEET:
      case ID_LAUNCH_OTHER:
      case ID_CALL_COURT:
        enabled = view_ && view_->IsCommandEnabled(id);
        break;
      case ID_EDIT_UNDO:
      case ID_EDIT_REDO: {
        const bool undo = id == ID_EDIT_UNDO;
        const auto& history = doc_->History();
        enabled = undo ? history.CanUndo() : history.CanRedo();
        // A name from the day is shown as it stands: a '&' in it is no mnemonic.
        const QString step =
            QString::fromStdString(undo ? history.UndoText() : history.RedoText());
        const QString plain = undo ? tr("Annuler") : tr("Rétablir");
        const QString named = undo ? tr("&Annuler : %1") : tr("&Rétablir : %1");
        // For example, a step "A & B" gives the menu text "&Annuler : A && B" and the tooltip
        // "Annuler : A & B". With nothing to undo, both read "Annuler".
        action->setText(enabled ? named.arg(QString(step).replace('&', "&&")) : plain);
        action->setToolTip(enabled ? QString(named).remove('&').arg(step) : plain);
        break;
      }
      default:
        break;
    }
    action->setEnabled(enabled);
  }
}

// Exit, the two bar toggles and the web link are handled here; every other id goes through
// handlers_, and an id with no handler does nothing. The commands are refreshed after each one,
// whether it ran or not.
void CMainFrame::Run(int id) {
  switch (id) {
    case ID_APP_EXIT:
      close();
      break;
    case ID_VIEW_TOOLBAR:
      toolBar_->setVisible(!toolBar_->isVisible());
      break;
    case ID_VIEW_STATUS_BAR:
      statusBar()->setVisible(!statusBar()->isVisible());
      break;
    case ID_HELP_WEB: {
      QDesktopServices::openUrl(QUrl(CAboutDlg::WebSite()));
      break;
    }
    default: {
      auto it = handlers_.find(id);
      if (it != handlers_.end()) it->second();
    }
  }
  UpdateCommandUI();
}

// While a top-level menu is open, its context is HELP_MENU_BASE plus 5 per position; for example,
// the Match menu (position 1) gives base + 5. Otherwise it is the main frame's topic.
int CMainFrame::CurrentHelpContext() const {
  if (openPopup_) {
    auto it = popupPositions_.find(openPopup_);
    if (it != popupPositions_.end()) return HELP_MENU_BASE + 5 * it->second;
  }
  return HELP_MAIN_FRAME;
}

// On Show, fields are named for dialog windows and for widgets whose parent is a QStackedWidget,
// that is, the pages of a sheet. The help key in one of this window's menus is always consumed,
// even when showHelp is not set. Other events carry on to the base class.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // Fields of dialogs are named for screen readers as each dialog, or page of a sheet, shows.
  if (event->type() == QEvent::Show) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (w->isWindow() ? qobject_cast<QDialog*>(w) != nullptr
                            : qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr))
      NameFieldsFromLabels(w);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsHelpKey(key)) {
      auto* menu = qobject_cast<QMenu*>(watched);
      if (menu && popupPositions_.count(menu)) {
        if (showHelp) showHelp(HELP_MENU_BASE + 5 * popupPositions_.at(menu));
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::event(QEvent* event) {
  // A menu prompt that ends gives the idle text back.
  if (event->type() == QEvent::StatusTip &&
      static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
    // An empty tip would clear the bar; the ready text is put back instead, and the event goes no
    // further.
    statusBar()->showMessage(LoadQString(IDS_READY));
    return true;
  }
  return QMainWindow::event(event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
  if (IsHelpKey(event)) {
    if (showHelp) showHelp(CurrentHelpContext());
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Accepts exactly one local file ending in lowercase ".tsl"; "jour.TSL", two files or a remote URL
// give an empty string.
QString CMainFrame::DroppedPlanning(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  // Exact case, as the desk's own files are named.
  return path.endsWith(".tsl", Qt::CaseSensitive) ? path : QString();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPlanning(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  if (OpenDropped(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

// Returns true for any dropped planning file, even when LeaveDay refuses or the file fails to
// open. The window is raised first, so questions about the current day appear over it.
bool CMainFrame::OpenDropped(const QMimeData* mime) {
  const QString path = DroppedPlanning(mime);
  if (path.isEmpty()) return false;
  raise();
  activateWindow();
  if (doc_->LeaveDay()) OpenDocumentFile(path);
  return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) { return doc_->OpenPlanning(Std(path)); }

// After this view_ is null; most methods that use the view test view_ first.
void CMainFrame::SaveViewSettings() {
  // The view stores its column width and colours when it goes.
  if (view_) {
    view_->ClearDocument();
    delete view_;
    view_ = nullptr;
  }
}

// closingOnSignal_ makes closeEvent accept without asking. The loop stops when no modal widget is
// left, when the frame itself is the modal widget, or when the same widget is still active after
// close. The last test ends the loop when a box refuses to close. Work is then autosaved when
// modified and the recovery data flushed before the window closes.
void CMainFrame::CloseKeepingWork() {
  closingOnSignal_ = true;
  CQuestionBoxes::StopAsking();
  // A box open now would wait for an answer that never comes: closed as by Escape (Annuler,
  // or Non where there is no Annuler).
  QWidget* closed = nullptr;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (modal == this || modal == closed) break;
    closed = modal;
    modal->close();
  }
  if (doc_->IsModified()) doc_->OnAutoSave();
  doc_->FlushRecovery();
  close();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (closingOnSignal_) {
    event->accept();
    return;
  }
  // The window stays open while the application reports it is not ready, or when SaveModified
  // returns false.
  if ((app_ && !app_->IsReady()) || !doc_->SaveModified()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace tressil
