/*
 * Edits the aspect settings: button style, toolbar icon size, language pack and match width. The
 * constructor reads the two style flags and lists the Lang*.qm files once. OnSetActive fills the
 * fields from the settings the first time the page is shown. OnApply does nothing unless the page
 * is marked modified. Otherwise it stores the width in both the drawing values and the settings,
 * works out whether the style or the language differs from what is stored, writes everything and
 * emits applied with that answer. CanLeave keeps the desk on the page while the width is invalid.
 */
#include "AspectPage.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/QtStrings.h"
#include "controls/ValidatingEdits.h"
#include "dialogs/OptionsDlg.h"
#include "document/Settings.h"
#include "view/DrawingValues.h"

namespace tressil {

namespace {

enum : int { IDI_DEFAULTS = 197 };
constexpr const char* kSection = "aspect";

std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

QString CAspectPage::LanguageFile(const QString& item) {
  // For example, "English" gives "LangEnglish.qm"; an empty item stands for no pack and gives an
  // empty name.
  return item.isEmpty() ? QString() : QStringLiteral("Lang") + item + QStringLiteral(".qm");
}

QString CAspectPage::LanguageItem(const QString& file) {
  QString name = file;
  // The reverse of LanguageFile, which also accepts .dll in any case: "LangEnglish.qm" and
  // "LangEnglish.DLL" both give "English".
  if (name.startsWith(QStringLiteral("Lang"))) name.remove(0, 4);
  for (const char* ext : {".qm", ".dll"}) {
    if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) name.chop(int(qstrlen(ext)));
  }
  return name;
}

CAspectPage::CAspectPage(const QString& translationsFolder, QWidget* parent)
    : CSafePropertyPage(tr("Aspect"), parent),
      buttons_(new QComboBox(this)),
      toolbar_(new QComboBox(this)),
      language_(new QComboBox(this)),
      width_(new CIntervalleEdit(this)),
      defaults_(new CGraphicButton(tr("&Valeurs par défaut"), this)) {
  buttons_->setObjectName(QStringLiteral("1100"));
  toolbar_->setObjectName(QStringLiteral("1101"));
  language_->setObjectName(QStringLiteral("1102"));
  width_->setObjectName(QStringLiteral("1049"));
  defaults_->setObjectName(QStringLiteral("1053"));
  // Named by its tip: the colours page has a "Valeurs par défaut" of its own.
  defaults_->setAccessibleName(LoadQString(IDS_DEFAULTS_TIP).section('\n', 0, 0));
  width_->setAccessibleName(tr("Largeur des matches ").trimmed());

  btnGraphic_ = GetSettingInt(kSection, "btnGraphic", 0) == 1 ? 1 : 0;
  // Any stored value other than 1 reads as 0, so each flag is always a valid combo index; the
  // buttons default to 0 and the toolbar to 1.
  tbGraphic_ = GetSettingInt(kSection, "tbGraphic", 1) == 1 ? 1 : 0;
  if (!translationsFolder.isEmpty())
    packs_ = QDir(translationsFolder).entryList({QStringLiteral("Lang*.qm")}, QDir::Files, QDir::Name);

  buttons_->addItems({tr("Texte seulement"), tr("Graphique avec icône et texte")});
  toolbar_->addItems({tr("Petites icônes 16x16"), tr("Grandes icônes 32x32")});
  width_->SetBounds(CDrawingValues::kMinLargeur, CDrawingValues::kMaxLargeur);
  // Digits only, as the fields of the options templates.
  width_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), width_));
  width_->setMaximumWidth(60);

  auto* form = new QFormLayout;
  form->addRow(tr("Boutons de commande"), buttons_);
  form->addRow(tr("Barre d'outils"), toolbar_);
  form->addRow(tr("Langage"), language_);
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(width_);
  widthRow->addWidget(new QLabel(tr("pixels"), this));
  widthRow->addStretch(1);
  form->addRow(tr("Largeur des matches "), widthRow);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(defaults_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OptionsPageHeader(32771, tr("L'aspect des boutons, de la barre d'outils et du planning"), this));
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addLayout(bottom);

  // Only the desk's own choices count as changes, never the page being filled.
  for (QComboBox* combo : {buttons_, toolbar_, language_})
    connect(combo, &QComboBox::activated, this, [this] { SetModified(); });
  // textEdited, unlike textChanged, is not emitted by the setText calls in OnSetActive and
  // RestoreDefaults.
  connect(width_, &QLineEdit::textEdited, this, [this] { SetModified(); });
  connect(defaults_, &QPushButton::clicked, this, &CAspectPage::RestoreDefaults);
}

void CAspectPage::OnSetActive() {
  // Filled only on the first showing, so switching between pages keeps edits that are not yet
  // applied.
  if (loaded_) return;
  loaded_ = true;
  width_->setText(QString::number(GetSettingInt(kSection, "pxLargeur", DrawingValues().pxLargeur)));
  ApplyGraphicLook({{defaults_, IDI_DEFAULTS, IDS_DEFAULTS_TIP, {}, 5, 5}});
  // Index 0 is always the built-in language, followed by the packs; OnApply treats index 0 as no
  // pack.
  language_->addItem(tr("Français"));
  for (const QString& pack : packs_) language_->addItem(LanguageItem(pack));
  buttons_->setCurrentIndex(btnGraphic_);
  toolbar_->setCurrentIndex(tbGraphic_);
  const QString langue = QString::fromStdString(GetSetting(kSection, "langue", ""));
  // A stored "LangEnglish.qm" is looked up as "English"; a pack no longer in the folder is not
  // found, and the index falls back to 0.
  const int index = langue.isEmpty() ? 0 : language_->findText(LanguageItem(langue));
  language_->setCurrentIndex(index < 0 ? 0 : index);
}

void CAspectPage::RestoreDefaults() {
  width_->setText(QString::number(kDefaultWidth));
  toolbar_->setCurrentIndex(1);
  buttons_->setCurrentIndex(0);
  language_->setCurrentIndex(0);
  // Marked by hand because the setters above send none of the signals that the constructor
  // connects to SetModified.
  SetModified();
}

bool CAspectPage::CanLeave() {
  // When the width does not pass IsValid, the desk stays on the page and focus goes to the
  // defaults button.
  if (width_->IsValid()) return true;
  defaults_->setFocus();
  return false;
}

bool CAspectPage::OnApply() {
  // An untouched page writes nothing, so OK or Apply leaves its settings as they were.
  if (!IsModified()) return true;
  const int width = width_->Value();
  // The drawing value in memory changes too, so the new width can be drawn at once.
  DrawingValues().pxLargeur = static_cast<std::int16_t>(width);
  SetSettingInt(kSection, "pxLargeur", width);

  // Choosing the built-in language stores langue as an empty text.
  const QString langue = language_->currentIndex() <= 0 ? QString() : LanguageFile(language_->currentText());
  // A restart is needed only when what start-up reads differs from what is stored.
  const bool restart =
      (GetSettingInt(kSection, "btnGraphic", 0) == 1 ? 1 : 0) != buttons_->currentIndex() ||
      (GetSettingInt(kSection, "tbGraphic", 1) == 1 ? 1 : 0) != toolbar_->currentIndex() ||
      LanguageItem(QString::fromStdString(GetSetting(kSection, "langue", ""))) != LanguageItem(langue);
  // The comparison above reads the stored values before these writes overwrite them. For example,
  // a stored "LangEnglish.qm" against the built-in choice compares "English" with "" and asks for
  // a restart.
  btnGraphic_ = buttons_->currentIndex();
  tbGraphic_ = toolbar_->currentIndex();
  SetSettingInt(kSection, "btnGraphic", btnGraphic_);
  SetSettingInt(kSection, "tbGraphic", tbGraphic_);
  SetSetting(kSection, "langue", Std(langue));
  // applied is emitted after every write, so its handlers already see the new settings.
  Q_EMIT applied(restart);
  return true;
}

}  // namespace tressil
