#pragma once
// The messages list: time-stamped lines, newest first, each with a system icon, and the
// error sound that errors and warnings play. CMessagesBar is the bottom bar holding the list
// and, on its left, the icon of the last message.
#include <QIcon>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QUrl>
#include <memory>

#include "document/Ports.h"

class QLabel;

namespace tressil {

// Where sounds go: the speakers, or a recorder in tests.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlayWave(const QUrl& source) = 0;  // asynchronous
  virtual void Beep() = 0;
};

// QSoundEffect for wave files (in the sound piece, the beep without it), QApplication::beep()
// for the error beep.
class CSystemSoundPlayer : public ISoundPlayer {
 public:
  void PlayWave(const QUrl& source) override;
  void Beep() override;
};

// The process's sound player; tests install another (nullptr restores the system's).
ISoundPlayer& SoundPlayer();
void SetSoundPlayer(ISoundPlayer* player);

// Finds a wave file: a path as given when it exists; a bare name (or the name part of a path
// that does not exist here) in the program folder's "sounds" folder, the program folder,
// then the sounds built into the program. Empty when none is found.
QUrl ResolveWaveFile(const QString& name);
// Plays a name holding ".wav" (any case) when it is found; anything else, or a wave file
// that is nowhere to be found, sounds the error beep.
void PlayWaveOrBeep(const QString& name);

// Draws one line: the icon in an h × h square, then the tab-separated fields at fixed tab
// stops, black for the newest line and grey for the older ones.
class CMessageDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kTabChars = 8;  // a tab stop every 8 average characters

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Colour of the text of a line: black for row 0, RGB(128,128,128) below.
  static QColor LineColour(int row);
  // x offsets (from the text's left edge) of each tab-separated field of a line.
  static QList<int> FieldPositions(const QString& line, const QFontMetrics& metrics);
  static int TabWidth(const QFontMetrics& metrics);
  // Item height, also the icon's side: remembered from the first measure.
  int ItemHeight() const { return itemHeight_; }

 private:
  int Measure(const QFont& font) const;
  mutable int itemHeight_ = 0;
};

class CMessageList : public QListWidget {
  Q_OBJECT
 public:
  explicit CMessageList(QWidget* parent = nullptr);
  ~CMessageList() override;

  // Adds a line at the top: " HH:MM\t" then the text. Errors and warnings play the error
  // sound; information (32516) is silent.
  void AddMessage(int icon, const QString& text);
  void AddMessage(int icon, int stringId);
  void ClearMessages();
  // The error sound of the settings ("parametres"/"sonErreur", "sonOk").
  void PlayErrorSound();

  // From any thread: the line is added on the list's own thread, later.
  void PostMessage(int icon, const QString& text);

  // The core's reporting port: lines from core workflows land here (from any thread).
  IMessagePort& Port();

  int LineCount() const { return count(); }
  QString LineText(int row) const;
  int LineIcon(int row) const;
  // Icon of the last message added; information after clearing and at first.
  int LastIcon() const { return lastIcon_; }

  // The system icon for a message icon id (32513, 32515, 32516); null for any other id.
  static QIcon SystemIcon(int iconId);

  CMessageDelegate* Delegate() const { return delegate_; }

 Q_SIGNALS:
  void lastIconChanged(int icon);
  void messageAdded(int icon, const QString& line);
  void messagesCleared();

 private:
  class PortAdapter;
  CMessageDelegate* delegate_;
  int lastIcon_ = ICON_INFO;
  std::unique_ptr<PortAdapter> port_;
};

// The bottom bar: the icon of the last message in the 60 pixels on the left, the list
// filling the rest.
class CMessagesBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIconAreaWidth = 60;
  static constexpr int kIconSize = 32;

  explicit CMessagesBar(QWidget* parent = nullptr);

  CMessageList* List() const { return list_; }
  QLabel* IconLabel() const { return icon_; }
  // The message icon id shown beside the list.
  int ShownIcon() const { return shownIcon_; }

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowIcon(int iconId);

  CMessageList* list_;
  QLabel* icon_;
  int shownIcon_ = 0;
  bool iconDrawn_ = false;  // the first icon is read from the style when first painted
};

}  // namespace tressil
