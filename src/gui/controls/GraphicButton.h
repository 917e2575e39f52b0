#pragma once
// A push button with an icon and a tooltip. Flat while the desk chose graphic buttons
// ("aspect"/"btnGraphic" = 1): no border until the pointer is over it.
#include <QPushButton>
#include <initializer_list>

namespace tressil {

class CGraphicButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CGraphicButton(QWidget* parent = nullptr);
  explicit CGraphicButton(const QString& text, QWidget* parent = nullptr);

  // Icon by resource id (0 removes it), shown left of the text.
  void SetIcon(int iconId, int size = 16);
  int IconId() const { return iconId_; }
  // Tooltip from the string table or as a text; an empty text leaves the tooltip as it was.
  void SetTooltipText(int stringId, bool activate = true);
  void SetTooltipText(const QString& text, bool activate = true);
  QString TooltipText() const { return tooltip_; }
  // Flat look (the default) or the plain raised button.
  void SetFlat(bool flat, bool redraw = true);
  bool IsFlat() const { return isFlat(); }
  // Grows the button by dx on the left and on the right and by dy at the top and bottom.
  void Inflate(int dx, int dy);
  // Check-box flavour: each click toggles the checked state.
  void SetCheckBox(bool checkBox);
  bool IsCheckBox() const { return isCheckable(); }
  // The pointer is over a flat button.
  bool IsHovered() const { return hovered_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetHovered(bool hovered);
  // When the button turns disabled, the next control in tab order takes the focus.
  void MoveFocusOn();
  bool IsInLayout() const;

  int iconId_ = 0;
  QString tooltip_;
  bool hovered_ = false;
  QSize inflate_;
};

// Reads "aspect"/"btnGraphic": true when dialogs are to show graphic buttons.
bool GraphicButtonsWanted();

// One button of a dialog and what it shows when buttons are graphic.
struct GraphicButtonLook {
  QPushButton* button = nullptr;
  int iconId = 0;
  int tooltipId = 0;        // string id of the tooltip (0: use tooltipText)
  QString tooltipText = {};
  int inflateX = 0;         // growth on each side, see CGraphicButton::Inflate
  int inflateY = 0;
};

// Gives each button its icon, tooltip and flat look when "btnGraphic" is 1; otherwise the
// buttons keep (or get back) the plain text look. Returns whether the look is graphic.
bool ApplyGraphicLook(std::initializer_list<GraphicButtonLook> buttons);

}  // namespace tressil
