#pragma once
// The light-yellow window that rises into the bottom-right corner of the screen with the
// post-its that have just fallen due. It never takes the keyboard from the desk: a tool
// window above the others, shown without activation. Closed, it opens again for the next
// reminder; texts that fall due while it is open are added to it.
#include <QFrame>
#include <QRect>
#include <QTimer>
#include <functional>

class QLabel;

namespace tressil {

class CNotificationDlg : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kSlideInterval = 100;  // ms between two steps of the rise
  static constexpr int kSlideStep = 10;       // pixels per step
  static constexpr int kWidth = 176;  // wider only when a language's "close" link needs it
  static constexpr int kMinHeight = 115;
  static constexpr int kIconId = 183;
  static QColor Background() { return QColor(255, 255, 192); }

  // owner: the planning view; the window goes with it. Its screen is the owner's.
  explicit CNotificationDlg(QWidget* owner);

  // The texts of one check ('\n' after each). A closed window opens with non-empty texts;
  // an open one adds them to what it shows.
  void ShowPostIts(const QString& texts);
  bool IsOpen() const { return open_; }
  // Stops the rise and hides the window, however it was asked to close.
  void CloseWindow();

  // What the window shows.
  QString Text() const { return text_; }
  QLabel* TextLabel() const { return textLabel_; }   // 1059
  QLabel* CloseLink() const { return closeLink_; }   // 1084 "Cliquer ici pour fermer"
  const QTimer& SlideTimer() const { return timer_; }
  int SlideOffset() const { return offset_; }

  // One step of the rise (the timer's tick).
  void Tick();
  // The smallest height of the window; the texts may make it taller.
  void SetMinimumWindowHeight(int height) { minHeight_ = height; }

  // The area the window rises in: the available area of the owner's screen, so that a
  // panel at the bottom does not hide it. Tests give a rectangle.
  std::function<QRect()> screenArea;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Open();
  void Measure();
  void Place();
  QRect DefaultScreenArea() const;

  QWidget* owner_;
  QLabel* iconLabel_;
  QLabel* textLabel_;
  QLabel* closeLink_;
  QTimer timer_;
  QString text_;
  int offset_ = 0;
  int minHeight_ = kMinHeight;
  bool open_ = false;
};

}  // namespace tressil
