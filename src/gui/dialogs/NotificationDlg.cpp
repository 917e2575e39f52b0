/*
 * Runs the reminder window. ShowPostIts either opens the window or, while open_ is set, appends
 * the new texts and re-measures and re-places it where it stands. Opening measures the window,
 * sets offset_ to its full height so that it sits just below the bottom of the screen area, and
 * starts timer_. Each Tick shows the window if needed and places it offset_ pixels below its
 * resting spot in the bottom-right corner, then lowers offset_ by kSlideStep until it reaches
 * zero. The close link, Escape, Return and Enter go through CloseWindow; a window-manager close
 * clears the same state, so the next ShowPostIts opens afresh.
 */
#include "NotificationDlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/Icons.h"

namespace tressil {

CNotificationDlg::CNotificationDlg(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      textLabel_(new QLabel(this)),
      closeLink_(new QLabel(tr("Cliquer ici pour fermer"), this)) {
  // Together with WindowDoesNotAcceptFocus and NoFocus, this leaves keyboard focus wherever the
  // desk was working when the window appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Background());
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  // Without auto-fill the frame would not paint the Background colour set in the palette.
  setAutoFillBackground(true);

  auto* icon = iconLabel_ = new QLabel(this);
  // Drawn when the window first opens; the room it takes is kept from the start.
  icon->setFixedSize(32, 32);
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  textLabel_->setObjectName(QStringLiteral("1059"));
  // Post-its are the desk's own words: never read as markup.
  textLabel_->setTextFormat(Qt::PlainText);
  textLabel_->setWordWrap(true);
  textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  closeLink_->setObjectName(QStringLiteral("1084"));
  closeLink_->setAlignment(Qt::AlignCenter);
  closeLink_->setTextFormat(Qt::PlainText);
  QFont underlined = closeLink_->font();
  underlined.setUnderline(true);
  closeLink_->setFont(underlined);
  QPalette link = closeLink_->palette();
  link.setColor(QPalette::WindowText, QColor(0, 0, 255));
  closeLink_->setPalette(link);
  closeLink_->setCursor(Qt::PointingHandCursor);
  // The label is not a button: this filter turns a left-button release on it into CloseWindow.
  closeLink_->installEventFilter(this);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addWidget(textLabel_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 6);
  layout->addLayout(top, 1);
  layout->addWidget(closeLink_);

  timer_.setInterval(kSlideInterval);
  connect(&timer_, &QTimer::timeout, this, &CNotificationDlg::Tick);
}

QRect CNotificationDlg::DefaultScreenArea() const {
  QScreen* screen = owner_ ? owner_->window()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void CNotificationDlg::ShowPostIts(const QString& texts) {
  if (open_) {
    if (texts.isEmpty()) return;
    text_ += texts;
    Measure();
    Place();
    return;
  }
  text_ = texts;
  if (!texts.isEmpty()) Open();
}

void CNotificationDlg::Measure() {
  // The icon is loaded on the first measure and kept for the later ones.
  if (iconLabel_->pixmap().isNull()) iconLabel_->setPixmap(TressilIcon(kIconId).pixmap(32, 32));
  QString shown = text_;
  while (shown.endsWith('\n')) shown.chop(1);
  textLabel_->setText(shown);
  // The width stays kWidth unless the layout needs more; the height then follows the word-wrapped
  // text at that width and never drops below minHeight_.
  const int width = std::max(kWidth, layout()->totalMinimumSize().width());
  const int contentHeight = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                          : layout()->totalSizeHint().height();
  setFixedSize(width, std::max(minHeight_, contentHeight));
}

void CNotificationDlg::Open() {
  open_ = true;
  Measure();
  // It starts just below the bottom edge and rises from there.
  offset_ = height();
  timer_.start();
}

void CNotificationDlg::Place() {
  const QRect area = screenArea ? screenArea() : DefaultScreenArea();
  // The right edge is flush with the area's right edge; with offset_ at 0 the bottom edge is flush
  // with the area's bottom.
  move(area.x() + area.width() - width(), area.y() + area.height() - height() + offset_);
}

void CNotificationDlg::Tick() {
  if (!open_) return;
  // Showing waits for the first tick, after Open has measured the window.
  if (!isVisible()) show();
  Place();
  // Each tick places the window first and steps afterwards, so this test sees the offset just
  // used.
  if (offset_ <= 0) {
    timer_.stop();
  } else {
    offset_ -= kSlideStep;
  }
}

// Clearing open_ makes a Tick still queued return at once, and the next ShowPostIts replaces text_
// instead of appending to it.
void CNotificationDlg::CloseWindow() {
  timer_.stop();
  open_ = false;
  hide();
}

bool CNotificationDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == closeLink_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    CloseWindow();
    // Returning true consumes the release, so the label does nothing further with it.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

void CNotificationDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CloseWindow();
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}

void CNotificationDlg::closeEvent(QCloseEvent* event) {
  // The window manager's close ends the same way as the link.
  timer_.stop();
  open_ = false;
  // open_ is cleared above just as in CloseWindow; accepting the event lets the window close.
  event->accept();
}

}  // namespace tressil
