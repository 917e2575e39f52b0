/*
 * Shows the planning's six colours as clickable fields and stores them in the "couleurs" section.
 * The constructor starts each field from the colours the planning draws now; the first activation
 * then replaces them with the stored values, using the current ones as defaults. A click on a
 * field goes through the replaceable chooseColour callback, and every chosen or restored colour
 * marks the page modified. OnApply hands the colours to the planning's drawing values, emits
 * applied and then writes them to the settings.
 */
#include "CouleurPage.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/QtStrings.h"
#include "dialogs/OptionsDlg.h"
#include "document/Settings.h"
#include "view/DrawingValues.h"

namespace tressil {

namespace {

enum : int { IDI_DEFAULTS = 197, IDS_COLOUR_DEFAULTS_TIP = 200 };
constexpr const char* kSection = "couleurs";

// Maps a page index to its member of the drawing values; any index not listed, kALancer included,
// gives colALancer.
std::uint32_t* ValueOf(CDrawingValues& v, int which) {
  switch (which) {
    case CCouleurPage::kArrive: return &v.colArrive;
    case CCouleurPage::kAttente: return &v.colAttente;
    case CCouleurPage::kLance: return &v.colLance;
    case CCouleurPage::kFait: return &v.colFait;
    case CCouleurPage::kSelect: return &v.colSelect;
    default: return &v.colALancer;
  }
}

}  // namespace

// The three tables are indexed by Colour, so their order must stay that of the enum.
const std::array<const char*, CCouleurPage::kCount> CCouleurPage::kKeys = {
    "colArrive", "colAttente", "colLance", "colFait", "colSelect", "colALancer"};
const std::array<int, CCouleurPage::kCount> CCouleurPage::kControlIds = {1006, 1002, 1003, 1004, 1005, 1007};
const std::array<std::uint32_t, CCouleurPage::kCount> CCouleurPage::kDefaults = {
    65535, 13828050, 16767449, 16777215, 255, 8421376};

// ---------------------------------------------------------------------------------------

CColourField::CColourField(Kind kind, QWidget* parent) : QFrame(parent), kind_(kind) {
  // Only plain fills get a box frame; the outline and circled kinds draw their own shape.
  if (kind == Fill) setFrameStyle(QFrame::Box | QFrame::Plain);
  setMinimumSize(60, 22);
  setCursor(Qt::PointingHandCursor);
}

void CColourField::SetColour(std::uint32_t bgr) {
  colour_ = bgr;
  update();
}

// The colour is drawn first and QFrame then paints its frame over it.
void CColourField::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QColor c = ToQColor(colour_);
  const QRect r = contentsRect();
  switch (kind_) {
    case Fill:
      p.fillRect(r, c);
      break;
    case Outline:
      p.setPen(QPen(c, 2));
      p.setBrush(Qt::NoBrush);
      // Inset 5 pixels left and right and 2 top and bottom, drawn with a 2-pixel pen and no fill.
      p.drawRect(r.adjusted(5, 2, -5, -2));
      break;
    case CircledOne:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(c, 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
      p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("1"));
      break;
  }
  QFrame::paintEvent(event);
}

void CColourField::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts only when the left button is released inside the field, so dragging off it
  // cancels.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
  QFrame::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------

CCouleurPage::CCouleurPage(QWidget* parent)
    : CSafePropertyPage(tr("Couleurs"), parent),
      defaults_(new CGraphicButton(tr("&Valeurs par défaut"), this)) {
  defaults_->setObjectName(QStringLiteral("1053"));
  // Named by its tip: the aspect page has a "Valeurs par défaut" of its own.
  defaults_->setAccessibleName(LoadQString(IDS_COLOUR_DEFAULTS_TIP).section('\n', 0, 0));
  const QString labels[kCount] = {tr("Joueur arrivé"),    tr("Matches en attente"),
                                  tr("Matches en cours"), tr("Matches terminés"),
                                  tr("Selection"),        tr("A lancer")};
  CDrawingValues& current = DrawingValues();
  auto* grid = new QGridLayout;
  for (int i = 0; i < kCount; ++i) {
    // kSelect shows as an outline and kALancer as the circled one; all the others are fills.
    const auto kind = i == kSelect ? CColourField::Outline
                      : i == kALancer ? CColourField::CircledOne
                                      : CColourField::Fill;
    fields_[i] = new CColourField(kind, this);
    fields_[i]->setObjectName(QString::number(kControlIds[i]));
    // The top byte is masked off here and in every SetColour, so only the low 24 bits are kept,
    // shown and stored.
    colours_[i] = *ValueOf(current, i) & 0xFFFFFF;
    fields_[i]->SetColour(colours_[i]);
    grid->addWidget(new QLabel(labels[i], this), i, 0);
    grid->addWidget(fields_[i], i, 1);
    // i is captured by value, so each field's click asks for its own colour.
    connect(fields_[i], &CColourField::clicked, this, [this, i] { ChooseColour(Colour(i)); });
  }
  grid->setColumnStretch(2, 1);

  // Default chooser: the dialog returns an invalid colour when cancelled, turned into nullopt. It
  // can be replaced or cleared, which is why ChooseColour checks it is set.
  chooseColour = [this](const QColor& initial) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(initial, this);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  connect(defaults_, &QPushButton::clicked, this, &CCouleurPage::RestoreDefaults);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(defaults_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OptionsPageHeader(32771, tr("Les couleurs du planning"), this));
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void CCouleurPage::OnSetActive() {
  // Runs once, so coming back to the page keeps colours already changed.
  if (loaded_) return;
  loaded_ = true;
  ApplyGraphicLook({{defaults_, IDI_DEFAULTS, IDS_COLOUR_DEFAULTS_TIP, {}, 5, 5}});
  // A colour absent from the settings keeps the one read from the planning in the constructor.
  for (int i = 0; i < kCount; ++i)
    SetColour(Colour(i), std::uint32_t(GetSettingInt(kSection, kKeys[i], int(colours_[i]))) & 0xFFFFFF);
}

void CCouleurPage::SetColour(Colour which, std::uint32_t bgr) {
  colours_[which] = bgr & 0xFFFFFF;
  fields_[which]->SetColour(colours_[which]);
}

void CCouleurPage::ChooseColour(Colour which) {
  if (!chooseColour) return;
  const std::optional<QColor> chosen = chooseColour(ToQColor(colours_[which]));
  // A cancelled or invalid choice leaves both the colour and the modified state as they were.
  if (!chosen || !chosen->isValid()) return;
  SetColour(which, FromQColor(*chosen));
  SetModified();
}

void CCouleurPage::RestoreDefaults() {
  // Restored colours reach the planning only when the page is applied.
  for (int i = 0; i < kCount; ++i) SetColour(Colour(i), kDefaults[i]);
  SetModified();
}

bool CCouleurPage::OnApply() {
  // Nothing is written when no colour was chosen or restored, so opening and applying the page
  // leaves the planning and settings as they were.
  if (!IsModified()) return true;
  CDrawingValues& values = DrawingValues();
  for (int i = 0; i < kCount; ++i) *ValueOf(values, i) = colours_[i];
  Q_EMIT applied();
  for (int i = 0; i < kCount; ++i) SetSettingInt(kSection, kKeys[i], int(colours_[i]));
  return true;
}

}  // namespace tressil
