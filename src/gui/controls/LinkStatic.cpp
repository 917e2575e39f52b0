/*
 * A label that acts as a link: its colour comes from the hover and visited state, its underline
 * from the underline mode, its tooltip from URL(), and a left click opens the address through a
 * replaceable opener. Hover starts on enter and mouse-move events and ends only when CheckPointer,
 * polled by hoverTimer_, finds the pointer outside; no leave event is handled. Every state change
 * goes through ApplyLook, and every text change through ResizeToText. Open marks the link visited
 * and emits opened on success; on failure it beeps, emits openFailed and shows a warning box.
 */
#include "LinkStatic.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

#include "controls/QtStrings.h"
#include "text/Strings.h"

namespace tressil {

CLinkStatic::CLinkStatic(QWidget* parent) : QLabel(parent) { Init(); }

// The text is set before Init so that the sizing and tooltip done there already see it.
CLinkStatic::CLinkStatic(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
  Init();
}

void CLinkStatic::Init() {
  // An address is shown as it stands, never interpreted as markup.
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setAutoFillBackground(false);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The timer is the only way hover ends, so it runs for as long as hovering_ is true.
  hoverTimer_.setInterval(kHoverInterval);
  connect(&hoverTimer_, &QTimer::timeout, this, &CLinkStatic::CheckPointer);
  // Addresses are opened by the desktop unless SetOpener replaces this.
  opener_ = &CLinkStatic::DesktopOpener;
  pointer_ = [] { return QCursor::pos(); };
  ApplyLook();
  ResizeToText();
  setToolTip(URL());
}

// With no address set, the shown text is what a click opens and what the tooltip shows.
QString CLinkStatic::URL() const { return url_.isEmpty() ? text() : url_; }

// An existing text is kept, so a label can show a caption while opening another address.
void CLinkStatic::SetURL(const QString& address) {
  url_ = address;
  if (text().isEmpty()) setText(address);
  ResizeToText();
  setToolTip(URL());
}

void CLinkStatic::SetURLFromText() {
  url_ = text();
  setToolTip(URL());
}

void CLinkStatic::SetLinkText(const QString& text) {
  setText(text);
  ResizeToText();
  setToolTip(URL());
}

void CLinkStatic::SetVisited(bool visited) {
  visited_ = visited;
  ApplyLook();
}

// Any value other than kUnderlineAlways or kUnderlineHover gives no underline in ApplyLook.
void CLinkStatic::SetUnderline(int mode) {
  if (mode == underline_) return;
  underline_ = mode;
  ApplyLook();
}

void CLinkStatic::SetAdjustSize(bool adjust) {
  adjustSize_ = adjust;
  setSizePolicy(adjust ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                adjust ? QSizePolicy::Fixed : QSizePolicy::Preferred);
  ResizeToText();
}

void CLinkStatic::SetLinkColour(const QColor& colour) {
  linkColour_ = colour;
  ApplyLook();
}

void CLinkStatic::SetVisitedColour(const QColor& colour) {
  visitedColour_ = colour;
  ApplyLook();
}

void CLinkStatic::SetHoverColour(const QColor& colour) {
  hoverColour_ = colour;
  ApplyLook();
}

QColor CLinkStatic::CurrentColour() const {
  // Hovering overrides the visited colour.
  if (hovering_) return hoverColour_;
  return visited_ ? visitedColour_ : linkColour_;
}

void CLinkStatic::ApplyLook() {
  QFont f = font();
  f.setUnderline(underline_ == kUnderlineAlways || (underline_ == kUnderlineHover && hovering_));
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, CurrentColour());
  setPalette(p);
  update();
}

// Does nothing unless adjustSize_ is set; updateGeometry still lets a layout pick up the new
// sizeHint.
void CLinkStatic::ResizeToText() {
  if (!adjustSize_) return;
  updateGeometry();
  // A label placed by a layout gets its size from sizeHint; one placed by hand keeps its
  // left edge, its centre or its right edge according to its alignment.
  if (parentWidget() && parentWidget()->layout()) return;
  const QSize size = sizeHint();
  QRect r = geometry();
  const Qt::Alignment align = alignment();
  int left = r.left();
  if (align & Qt::AlignHCenter) left = r.center().x() - size.width() / 2;
  else if (align & Qt::AlignRight) left = r.right() + 1 - size.width();
  // Only vertical centring is handled; any other vertical alignment keeps the top edge.
  int top = r.top();
  if (align & Qt::AlignVCenter) top = r.center().y() - size.height() / 2;
  setGeometry(left, top, size.width(), size.height());
}

bool CLinkStatic::event(QEvent* e) {
  // The tooltip is refreshed just before it is shown, so it always carries the current URL().
  if (e->type() == QEvent::ToolTip) setToolTip(URL());
  return QLabel::event(e);
}

void CLinkStatic::StartHover() {
  // Repeated mouse moves neither restart the timer nor redraw.
  if (hovering_) return;
  hovering_ = true;
  ApplyLook();
  hoverTimer_.start();
}

void CLinkStatic::CheckPointer() {
  // The pointer source gives global coordinates; while they map inside the label nothing changes.
  if (rect().contains(mapFromGlobal(pointer_()))) return;
  hovering_ = false;
  hoverTimer_.stop();
  ApplyLook();
}

void CLinkStatic::enterEvent(QEnterEvent* e) {
  StartHover();
  QLabel::enterEvent(e);
}

void CLinkStatic::mouseMoveEvent(QMouseEvent* e) {
  StartHover();
  QLabel::mouseMoveEvent(e);
}

void CLinkStatic::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press on this label and a left release inside it; releasing outside
  // cancels, and any release clears pressed_.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  // Opened only after QLabel has handled the release.
  if (click) Open();
}

bool CLinkStatic::Open() {
  // Hover is dropped before opening, so the label shows its plain or visited colour whatever
  // happens to the pointer afterwards.
  hovering_ = false;
  hoverTimer_.stop();
  ApplyLook();
  const QString address = URL();
  // With no opener the result is code 0, the resources text in ErrorText.
  const OpenResult result = opener_ ? opener_(address) : OpenResult::Failed(0);
  if (result.opened) {
    SetVisited(true);
    Q_EMIT opened(address);
    return true;
  }
  // The signal is emitted before the modal box, so listeners learn of the failure before it is
  // closed.
  QApplication::beep();
  Q_EMIT openFailed(result.code);
  QMessageBox::warning(this, LoadQString(IDS_APP_NAME), FailureMessage(result.code));
  return false;
}

CLinkStatic::OpenResult CLinkStatic::DesktopOpener(const QString& address) {
  const QString trimmed = address.trimmed();
  // Empty or blank addresses, invalid URLs and missing local files all fail with code 2, the
  // file-not-found text; a desktop refusal gives 31.
  if (trimmed.isEmpty()) return OpenResult::Failed(2);
  // Relative paths are resolved against the current directory.
  const QUrl url = QUrl::fromUserInput(trimmed, QDir::currentPath());
  if (!url.isValid()) return OpenResult::Failed(2);
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return OpenResult::Failed(2);
  return QDesktopServices::openUrl(url) ? OpenResult::Ok() : OpenResult::Failed(31);
}

QString CLinkStatic::ErrorText(int code) {
  const char* text = nullptr;
  switch (code) {
    // The French texts are only marked here; the translation is looked up at run time in the
    // CLinkStatic context.
    case 0: text = QT_TRANSLATE_NOOP("CLinkStatic", "Manque de ressources."); break;
    case 2: text = QT_TRANSLATE_NOOP("CLinkStatic", "Fichier non trouvé."); break;
    case 3: text = QT_TRANSLATE_NOOP("CLinkStatic", "Chemin non trouvé."); break;
    case 5: text = QT_TRANSLATE_NOOP("CLinkStatic", "Accès au fichier refusé."); break;
    case 8: text = QT_TRANSLATE_NOOP("CLinkStatic", "Manque de mémoire."); break;
    case 11: text = QT_TRANSLATE_NOOP("CLinkStatic", "EXE invalide."); break;
    case 26: text = QT_TRANSLATE_NOOP("CLinkStatic", "Violation de partage."); break;
    case 27: text = QT_TRANSLATE_NOOP("CLinkStatic", "Association au fichier invalide."); break;
    case 28: text = QT_TRANSLATE_NOOP("CLinkStatic", "La transaction DDE est trop longue."); break;
    case 29: text = QT_TRANSLATE_NOOP("CLinkStatic", "La transaction DDE a échouée."); break;
    case 30: text = QT_TRANSLATE_NOOP("CLinkStatic", "Erreur dans la transaction DDE."); break;
    case 31: text = QT_TRANSLATE_NOOP("CLinkStatic", "Pas d'application associée à l'extension."); break;
    case 32: text = QT_TRANSLATE_NOOP("CLinkStatic", "Bibliothèque DDE non trouvée."); break;
    default: break;
  }
  if (text) return QCoreApplication::translate("CLinkStatic", text);
  // Codes with no text, such as 7, give the unknown-error text with %d replaced by the number,
  // giving "(7)".
  QString unknown = QCoreApplication::translate("CLinkStatic", "Erreur inconnue (%d).");
  return unknown.replace(QStringLiteral("%d"), QString::number(code));
}

QString CLinkStatic::FailureMessage(int code) {
  return LoadQString(192) + QStringLiteral("\n\n") + ErrorText(code);
}

}  // namespace tressil
