/*
 * Draws a dialog's header band and sizes it by its content. The title band's height comes from the
 * bold font, the description wraps in the area right of the icon, and the height for a given width
 * is the larger of the icon's and the text's bottoms. Every setter stores its value and schedules
 * a repaint; the title and text setters also update the geometry, since they change the size.
 * LayOutBannerDialog stacks the banner over a row holding the fields and a column of buttons.
 */
#include "HeaderBanner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "text/Strings.h"

namespace tressil {

namespace {
constexpr int kRightMargin = 5;
constexpr int kBottomMargin = 4;
}  // namespace

CHeaderBanner::CHeaderBanner(QWidget* parent) : QWidget(parent) {
  // Fixed vertical policy: the height comes from heightForWidth, not from stretching.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CHeaderBanner::SetIcon(int iconId) {
  iconId_ = iconId;
  icon_ = iconId ? TressilIcon(iconId) : QIcon();
  update();
}

void CHeaderBanner::SetIcon(const QIcon& icon) {
  // An icon given directly has no resource id, so IconId reports 0.
  iconId_ = 0;
  icon_ = icon;
  update();
}

void CHeaderBanner::SetTitle(const QString& title) {
  title_ = title;
  updateGeometry();
  update();
}

void CHeaderBanner::SetTitle(int stringId) { SetTitle(LoadQString(stringId)); }

void CHeaderBanner::SetText(const QString& text) {
  text_ = text;
  updateGeometry();
  update();
}

void CHeaderBanner::SetText(int stringId) { SetText(LoadQString(stringId)); }

QFont CHeaderBanner::TitleFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

int CHeaderBanner::TitleBandHeight() const {
  // Integer arithmetic: a bold font 16 px high gives a band of 24 px; one 15 px high gives 22.
  return QFontMetrics(TitleFont()).height() * 3 / 2;
}

QRect CHeaderBanner::TextRect(int width, int height) const {
  const int top = TitleBandHeight();
  // qMax(1, …) keeps the rectangle valid when the banner is narrower than its margins. At a width
  // of 400 the text starts at x 52 and is 343 px wide.
  return QRect(kTextX, top, qMax(1, width - kTextX - kRightMargin), qMax(1, height - top));
}

int CHeaderBanner::heightForWidth(int width) const {
  // Icon 5 px from the top, 32 px high, with 5 px below it: at least 42 px.
  const int iconBottom = kIconY + kIconSize + kIconY;
  int textBottom = TitleBandHeight();
  if (!text_.isEmpty()) {
    // The height of 10000 lets boundingRect wrap to the width without clipping. A text wrapping to
    // 3 lines of 15 px under a 24 px band gives 24 + 45 + 4 = 73.
    const QRect r = fontMetrics().boundingRect(TextRect(width, 10000), Qt::TextWordWrap, text_);
    textBottom += r.height() + kBottomMargin;
  }
  return qMax(iconBottom, textBottom);
}

QSize CHeaderBanner::sizeHint() const {
  // At least 360 px wide, and wider when the bold title needs more.
  const int width = qMax(360, kTextX + QFontMetrics(TitleFont()).horizontalAdvance(title_) + kRightMargin);
  return QSize(width, heightForWidth(width));
}

QSize CHeaderBanner::minimumSizeHint() const {
  // The title is never elided by the layout: the dialog stays at least as wide as it.
  const int width = qMax(kTextX + 50, kTextX + QFontMetrics(TitleFont()).horizontalAdvance(title_) + kRightMargin);
  return QSize(width, heightForWidth(width));
}

void CHeaderBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  // A white band whose last line keeps the shadow of the edge around it.
  painter.fillRect(r, palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());

  if (!icon_.isNull())
    icon_.paint(&painter, QRect(kIconX, kIconY, kIconSize, kIconSize));

  const QColor ink = palette().color(QPalette::Text);
  painter.setPen(ink);
  painter.setFont(TitleFont());
  const int band = TitleBandHeight();
  const int available = qMax(1, r.width() - kTextX - kRightMargin);
  const QString title =
      painter.fontMetrics().elidedText(title_, Qt::ElideRight, available);
  painter.drawText(QRect(kTextX, 0, available, band), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   title);

  painter.setFont(font());
  // The height minus one keeps the wrapped text off the dark bottom line.
  painter.drawText(TextRect(r.width(), r.height() - 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   text_);
}

void LayOutBannerDialog(QWidget* dialog, CHeaderBanner* banner, QLayout* fields,
                        std::initializer_list<QWidget*> buttons) {
  // Fields sit 12 px from each side and 8 px below the banner. The button column is 8 px from the
  // top and 12 px from the right, and the stretch keeps its buttons at the top. The outer layout
  // has no margins, so the banner reaches the dialog's edges.
  fields->setContentsMargins(12, 8, 12, 0);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 8, 12, 0);
  for (QWidget* button : buttons) column->addWidget(button);
  column->addStretch(1);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 12);
  // Stretch 1 gives the fields any extra width, leaving the button column at its natural width.
  body->addLayout(fields, 1);
  body->addLayout(column);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(banner);
  layout->addLayout(body, 1);
}

}  // namespace tressil
