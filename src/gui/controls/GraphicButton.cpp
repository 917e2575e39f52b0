/*
 * A QPushButton that stays flat and draws a raised edge only while the pointer is over it; it also
 * remembers its icon id and tooltip text, can grow beyond its natural size, and passes the focus
 * on when it alone is disabled. Enter events set the hover flag only on a flat button. Leaving,
 * losing focus, deactivation and turning plain all clear it, and paintEvent reads it.
 * ApplyGraphicLook reads the "btnGraphic" setting and switches a set of dialog buttons, graphic or
 * ordinary, between the icon look and the plain look.
 */
#include "GraphicButton.h"

#include <QEnterEvent>
#include <QEvent>
#include <QLayout>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <functional>

#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "document/Settings.h"
#include "text/Strings.h"

namespace tressil {

CGraphicButton::CGraphicButton(QWidget* parent) : CGraphicButton(QString(), parent) {}

CGraphicButton::CGraphicButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFlat(true);
  setAttribute(Qt::WA_Hover);
}

void CGraphicButton::SetIcon(int iconId, int size) {
  iconId_ = iconId;
  setIcon(iconId ? TressilIcon(iconId) : QIcon());
  setIconSize(QSize(size, size));
  updateGeometry();
  update();
}

void CGraphicButton::SetTooltipText(int stringId, bool activate) {
  SetTooltipText(LoadQString(stringId), activate);
}

void CGraphicButton::SetTooltipText(const QString& text, bool activate) {
  if (text.isEmpty()) return;
  tooltip_ = text;
  // With activate false the text is kept in tooltip_ but Qt's tooltip is emptied, so none pops up;
  // only the tip's first line becomes the accessible name.
  setToolTip(activate ? text : QString());
  // A button that shows only its picture is named by its tip for screen readers.
  if (this->text().isEmpty()) setAccessibleName(text.section('\n', 0, 0));
}

void CGraphicButton::SetFlat(bool flat, bool redraw) {
  setFlat(flat);
  // Turning plain clears the hover flag, so a later return to flat does not start with a stale
  // raised edge.
  if (!flat) hovered_ = false;
  if (redraw) update();
}

void CGraphicButton::Inflate(int dx, int dy) {
  inflate_ += QSize(dx, dy);
  // inflate_ accumulates: Inflate(2, 1) called twice adds 8 to the hinted width and 4 to the
  // height. Outside a layout the geometry grows at once on every side; inside one, the layout
  // applies the new hints after updateGeometry.
  if (!IsInLayout()) setGeometry(geometry().adjusted(-dx, -dy, dx, dy));
  updateGeometry();
}

QSize CGraphicButton::sizeHint() const {
  // Twice inflate_, since the growth is on both sides: an inflate_ of (3, 2) adds 6 to the width
  // and 4 to the height.
  return QPushButton::sizeHint() + 2 * inflate_;
}

QSize CGraphicButton::minimumSizeHint() const {
  return QPushButton::minimumSizeHint() + 2 * inflate_;
}

bool CGraphicButton::IsInLayout() const {
  const QWidget* parent = parentWidget();
  if (!parent || !parent->layout()) return false;
  // The button may sit in a nested layout.
  std::function<bool(const QLayout*)> contains = [&](const QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i) {
      QLayoutItem* item = layout->itemAt(i);
      if (item->widget() == this) return true;
      if (item->layout() && contains(item->layout())) return true;
    }
    return false;
  };
  return contains(parent->layout());
}

void CGraphicButton::SetCheckBox(bool checkBox) { setCheckable(checkBox); }

void CGraphicButton::SetHovered(bool hovered) {
  if (hovered_ == hovered) return;
  hovered_ = hovered;
  update();
}

void CGraphicButton::enterEvent(QEnterEvent* event) {
  // Only a flat button turns hovered; a plain one shows its edge anyway.
  if (isFlat()) SetHovered(true);
  QPushButton::enterEvent(event);
}

void CGraphicButton::leaveEvent(QEvent* event) {
  SetHovered(false);
  QPushButton::leaveEvent(event);
}

void CGraphicButton::focusOutEvent(QFocusEvent* event) {
  SetHovered(false);
  QPushButton::focusOutEvent(event);
}

void CGraphicButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  switch (event->type()) {
    case QEvent::EnabledChange:
      // Only when this very button was disabled, not when its whole window was.
      if (!isEnabled() && testAttribute(Qt::WA_ForceDisabled)) MoveFocusOn();
      break;
    case QEvent::ActivationChange:
      // When the window stops being active, the hover is cleared, so the edge does not stay raised
      // in an inactive window.
      if (!isActiveWindow()) SetHovered(false);
      break;
    default:
      break;
  }
}

void CGraphicButton::MoveFocusOn() {
  QWidget* top = window();
  // Walks the focus chain from the next widget until it wraps back to this button. It skips
  // widgets of other windows, disabled or hidden ones, and those Tab cannot reach; the first one
  // left takes the focus.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (w->window() != top) continue;
    if (!w->isEnabled() || !w->isVisibleTo(top)) continue;
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    w->setFocus(Qt::TabFocusReason);
    return;
  }
  // When nothing qualifies, the window itself takes the focus so it does not stay on the disabled
  // button.
  top->setFocus(Qt::OtherFocusReason);
}

void CGraphicButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  // initStyleOption sets the Flat feature from isFlat(); the test below removes it only while
  // hovered, so a pressed, checked or disabled button keeps the flat drawing even under the
  // pointer.
  initStyleOption(&option);
  // A flat button shows a raised edge only while the pointer is over it.
  if (isFlat() && hovered_ && !isDown() && !isChecked() && isEnabled())
    option.features &= ~QStyleOptionButton::Flat;
  painter.drawControl(QStyle::CE_PushButton, option);
}

// Any value other than 1, including a missing setting (default 0), means the plain look.
bool GraphicButtonsWanted() { return GetSettingInt("aspect", "btnGraphic", 0) == 1; }

bool ApplyGraphicLook(std::initializer_list<GraphicButtonLook> buttons) {
  const bool graphic = GraphicButtonsWanted();
  for (const GraphicButtonLook& look : buttons) {
    if (!look.button) continue;
    // A nonzero tooltipId wins over tooltipText.
    const QString tip = look.tooltipId ? LoadQString(look.tooltipId)
                                       : look.tooltipText;
    // A CGraphicButton goes through its own setters, so an empty tip leaves its tooltip unchanged
    // and inflation applies; any other push button gets the icon at 16 px and a tip only when it
    // is not empty, with no inflation.
    if (auto* g = qobject_cast<CGraphicButton*>(look.button)) {
      if (graphic) {
        g->SetIcon(look.iconId);
        g->SetTooltipText(tip);
        g->SetFlat(true);
        // Inflate adds to any earlier growth, so applying the look twice grows the button twice.
        if (look.inflateX || look.inflateY) g->Inflate(look.inflateX, look.inflateY);
      } else {
        // The plain look only removes the flat style; an icon or tooltip set earlier stays.
        g->SetFlat(false);
      }
    } else if (graphic) {
      look.button->setIcon(TressilIcon(look.iconId));
      look.button->setIconSize(QSize(16, 16));
      if (!tip.isEmpty()) look.button->setToolTip(tip);
      look.button->setFlat(true);
    } else {
      look.button->setFlat(false);
    }
  }
  return graphic;
}

}  // namespace tressil
