#pragma once
// The planning of the day as a grid: one column per court, one pixel per minute downwards,
// court headings on top, hours on both sides and the match boxes. The view reads the
// document's data and never owns it; it reports to the frame through signals and to the
// messages list through a message port, so it does not depend on the main window.
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/Matches.h"

class QAccessibleEvent;
class QMenu;

namespace tressil {

class CJoueurs;
struct DayChange;
class CMatch;
class CMatches;
class CTextRecorder;
class CTournoi;
class CTressilDoc;
class IMessagePort;
class IPostItStep;

class CTressilView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Top-left corner of the grid: the hour labels lie left of it, the court headings above.
  static constexpr int kOriginX = 50;
  static constexpr int kOriginY = 20;

  // Timer 1: the periodic checks and the post-its.
  static constexpr int kCheckIntervalMs = 10000;

  // Loads the column width, the colours, the check threshold and the autosave interval
  // from the settings, and starts the timers.
  explicit CTressilView(QWidget* parent = nullptr);
  // Stores the column width and the colours back into the settings.
  ~CTressilView() override;

  // The planning to show: references into the document, which outlives the view's use of
  // them (call ClearDocument before the document goes).
  void SetDocument(CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs);
  // The same three taken from the document; the desk's commands work only on a view given
  // the whole document. The view then listens to it: it drops its selection before the day
  // is replaced, lays the new day out, and follows every change (redrawn, the status bar,
  // the screen readers and the commands' rules told).
  void SetDocument(CTressilDoc& doc);
  void ClearDocument();
  CTressilDoc* Document() const { return doc_; }
  bool HasDocument() const { return matches_ != nullptr; }
  CTournoi* Tournoi() const { return tournoi_; }
  CMatches* Matches() const { return matches_; }
  CJoueurs* Joueurs() const { return joueurs_; }

  // Where warnings go (the messages list); none: they are dropped.
  void SetMessagePort(IMessagePort* port) { port_ = port; }

  // Each time a planning is loaded or created: moves overlapping matches to further
  // columns (warning 168 when any moved), sets the scroll sizes, and announces the title,
  // caption and federation.
  void OnInitialUpdate();

  // Draws the whole planning in grid coordinates (no scrolling). `area`, when not null,
  // is the part that needs drawing: boxes outside it are skipped, yet every match still
  // counts for the free-courts list.
  void OnDraw(QPainter& p, const QRect& area = QRect());

  // Size of the scrolled area, as fixed by the last initial update.
  QSize ScrollSize() const { return scrollSize_; }
  QPoint ScrollPosition() const;
  void ScrollTo(QPoint position);
  // A point of the viewport in grid coordinates.
  QPoint ToLogical(QPoint client) const;

  // Hit tests on a viewport point; with `highlight` the match (or the player's half) is
  // marked selected.
  CMatch* MatchAt(QPoint client, bool highlight = false);
  // Id of the player whose half is under the point, -1 for none.
  std::int16_t PlayerAt(QPoint client, bool highlight = false);

  // The free courts as found by the last drawing, sorted; "-- aucun --" alone when every
  // court is in use.
  const QStringList& FreeCourts() const { return freeCourts_; }

  // Tests read the texts drawn.
  void SetTextRecorder(CTextRecorder* recorder) { recorder_ = recorder; }

  // --- The desk: selection, commands, context menu (ViewCommands.cpp) ---

  // The match under the last click and the player whose half was clicked (-1 for none).
  CMatch* CurrentMatch() const { return current_; }
  std::int16_t SelectedPlayer() const { return selected_; }
  // Forgets both.
  void ClearSelection();

  // Click at a viewport point: current match and selected player, player summary (or
  // "Prêt") in the status bar.
  void SelectAt(QPoint client);
  // The match at a viewport point, highlighted, with its summary in the status bar.
  void ShowMatchInfo(QPoint client);
  // The day changed in place by another hand than the view's (undo, redo, an action posted
  // from another thread): redrawn, the status bar and the commands follow. What changed is
  // what the document told the view; screen readers hear of those boxes only.
  void OnDayRestored();

  // The view's commands (ids of app/Commands.h, and 1001 + i for court i of the context
  // menu). Whether a command can act is the desk's rule (CheckDeskAction); the main window
  // and the context menu ask here.
  bool IsCommandEnabled(int id) const;
  bool IsCommandChecked(int id) const;
  // The text of the launch item: "&Annuler" while the current match is in progress.
  QString LaunchItemText() const;
  // Runs a command; false when it is not one of the view's or had nothing to act on.
  bool RunCommand(int id);
  static constexpr int kFirstCourtCommand = 1001;

  // Context menu 133 for the current match; nullptr when there is none. The caller owns it.
  QMenu* BuildContextMenu();

  // The player sheet and the match sheet; true on OK. Tests replace them.
  std::function<bool(std::int16_t playerId)> openPlayerSheet;
  std::function<bool(CMatch& match)> openMatchSheet;
  // "Appeler sur le court ...": the court chosen for the match, offered first `proposed`;
  // "" when cancelled. Tests replace it.
  std::function<std::string(const CMatch& match, const std::string& proposed)> chooseCallCourt;
  // A call made, with its text as read aloud ("Match Dupont contre Martin, Court 3").
  std::function<void(const std::string& spoken)> onCalled;

  // --- The keyboard (ViewKeyboard.cpp) ---
  //
  // Arrows, Home / End and Page Up / Page Down move the current match (Up / Down in its
  // column by time, Left / Right to the nearest in time in the next column holding one);
  // Tab / Shift+Tab choose its player 1 or 2; Space ticks the chosen player in as a click
  // on "Joueur arrivé" would; Enter opens the match sheet; the menu key and Shift+F10 open
  // the context menu at the box.

  // The box of a match, in grid coordinates.
  QRect BoxRect(const CMatch& match) const;
  // Makes `match` current with no player chosen: highlighted, scrolled into sight, its
  // summary in the status bar. Nothing for nullptr.
  void SelectMatch(CMatch* match);
  // Chooses player 1 or 2 of the current match; false when that slot holds no player.
  bool SelectSlot(int slot);
  // The match a navigation key leads to from the current one (the current one when there is
  // none further; the first box of the leftmost column when nothing is current).
  CMatch* Neighbour(int key) const;

  // Its accessibility interface exists: screen readers (or tests) are told of changes from
  // then on, even where the platform has no accessibility bridge.
  void NoteAccessibleInterface() { accessibleAsked_ = true; }
  // While the desk opens, the boxes' texts are noted for screen readers only once the window
  // is painted: on a big day, naming 2,000 boxes would hold up the first sight of the day.
  // A box that changes before then is told with all the others, as at the first noting.
  void HoldAccessibleTexts() { accessibleHeld_ = true; }
  void ReleaseAccessibleTexts();
  // Whether changes are told to screen readers.
  bool AccessibleEventsWanted() const;
  // Where the view's screen-reader events go: QAccessible::updateAccessibility, which Qt
  // only passes on while a bridge is active; tests watch them here.
  std::function<void(QAccessibleEvent*)> tellAccessibility;

  // --- Timers (ViewTimers.cpp) ---

  // Re-reads parametres/verif and parametres/sauve (minutes, 0 to 60) and restarts the
  // autosave timer when sauve > 0. The options sheet calls it when it closes.
  void RestartTimers();
  // What timer 1 runs after the checks; none: no post-its.
  void SetPostItStep(IPostItStep* step) { postIt_ = step; }
  int CheckThreshold() const { return verif_; }
  int AutosaveMinutes() const { return sauve_; }
  const QTimer& CheckTimer() const { return checkTimer_; }
  const QTimer& AutosaveTimer() const { return saveTimer_; }
  // The ticks, callable by tests.
  void OnCheckTimer();
  void OnAutosaveTimer();

 Q_SIGNALS:
  // After a drawing that changed the list.
  void freeCourtsChanged(QStringList courts);
  // The planning's title (info bar).
  void titleChanged(QString title);
  // "tournament - club" (window caption).
  void captionChanged(QString caption);
  // The tournament's federation code and its icon (null for an unknown code).
  void federationChanged(QString code, QIcon icon);
  // The text of pane 0 of the status bar.
  void statusTextChanged(QString text);
  // The current match or player changed, or a command changed the day: the command rules
  // are to run again.
  void deskStateChanged();
  // A command of the main window to run in its turn (the autosave's save).
  void commandPosted(int id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void UpdateScrollBars();
  int ColumnWidth() const;
  // Stops listening to the document it was given.
  void StopListening();
  // The day is about to be replaced: nothing of it is held any more.
  void DropDay();
  void StartTimers();
  // 1 or 2 when the selected player is a player of the current match, else 0.
  int SelectedSlot() const;
  // After a command changed the day.
  void Changed();
  // The boxes a change of the day touched are to be told to screen readers again.
  void NoteChanged(const DayChange& what);
  // The status bar: the selected player's summary, else the current match's, else "Prêt".
  void ShowSummary();
  void OnPlayerArrived();
  // Through the hook; on OK the day is marked modified at once.
  bool OpenPlayerSheetOf(std::int16_t id);
  void OnMatchSheet();
  void OnLaunchPlanned();
  void OnLaunchOther();
  void OnLaunchOnCourt(int index);
  void OnCallCourt();
  // The court a call of the current match is checked and first offered with: its latest
  // call's, else its planned court, else the first of the day.
  std::string CallCourt() const;
  // The selection scrolled into sight, with a margin.
  void EnsureVisible(const QRect& logical);
  // The context menu of the current match, under its box.
  void OpenContextMenuAtBox();
  // Tab (forward) or Shift+Tab among the current match's players; false when it has none.
  bool CyclePlayer(bool forward);
  // Screen readers (ViewAccessible.cpp): the current box has the focus; the boxes whose
  // name or description changed; the day's boxes forgotten when it is replaced.
  void NotifyAccessibleFocus();
  void NotifyAccessibleChanges();
  // The texts of one box told again when they changed.
  void NotifyAccessibleBox(std::size_t index, bool noted);
  void ResetAccessibleBoxes();
  void ForgetAccessibleBoxes();

  CTournoi* tournoi_ = nullptr;
  CMatches* matches_ = nullptr;
  CJoueurs* joueurs_ = nullptr;
  IMessagePort* port_ = nullptr;
  CTextRecorder* recorder_ = nullptr;
  QSize scrollSize_{kOriginX, 0};
  QStringList freeCourts_;
  bool freeCourtsKnown_ = false;

  CTressilDoc* doc_ = nullptr;
  std::uint64_t dayListener_ = 0;  // its id with doc_, 0 for none
  // Held by its key: a day replaced under the view never leaves it a freed match.
  CMatchRef current_{&matches_};
  std::int16_t selected_ = -1;

  IPostItStep* postIt_ = nullptr;
  int verif_ = 1;
  int sauve_ = 5;
  // The menu key gives a key press and, on some platforms, a context-menu event too: one
  // menu for both.
  QElapsedTimer keyboardMenu_;
  // Name and description of each box as last told to screen readers.
  std::vector<std::pair<QString, QString>> accessibleTexts_;
  // What may have changed since they were last told: every box, or the boxes of these
  // matches (and the current box, whose name says the player chosen, then and now). On a
  // big day, naming all 2,000 boxes at each change would cost more than the repaint.
  bool accessibleAllChanged_ = true;
  std::vector<MatchKey> accessibleChanged_;
  std::optional<MatchKey> accessibleCurrent_;
  bool accessibleAsked_ = false;
  bool accessibleHeld_ = false;
  QTimer checkTimer_;
  QTimer saveTimer_;
};

}  // namespace tressil
