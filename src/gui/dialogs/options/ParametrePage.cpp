/*
 * Builds the Paramètres page: check and save intervals, start-up reload, error sound and spoken
 * calls, plus the board and forecast group boxes it hosts. Its own fields are filled on first
 * activation from the "parametres" section, and both boxes Load at the same time; any edit in
 * either box reaches SetModified through their changed signals. OnApply writes the page's keys,
 * has each box Save, then emits applied. The sound file's path is kept in soundPath_, while the
 * read-only field shows only its file name.
 */
#include "ParametrePage.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/MessageList.h"
#include "controls/GraphicButton.h"
#include "controls/ValidatingEdits.h"
#include "controls/QtStrings.h"
#include "dialogs/options/BoardOptions.h"
#include "dialogs/options/ForecastOptions.h"
#include "dialogs/OptionsDlg.h"
#include "document/Settings.h"

namespace tressil {

namespace {

constexpr int IDI_BROWSE = 194;
constexpr int IDI_PLAY = 195;
constexpr int IDI_DEFAULTS = 197;
constexpr const char* kSection = "parametres";
// The error sound of the messages list reads the same key with the same default, so
// opening this page never changes which sound plays.
constexpr const char* kDefaultSound = "notify.wav";

}  // namespace

CParametrePage::CParametrePage(const QString& programFolder, QWidget* parent)
    : CSafePropertyPage(tr("Paramètres"), parent),
      programFolder_(programFolder),
      verif_(new CIntervalleEdit(this)),
      sauve_(new CIntervalleEdit(this)),
      autoLoad_(new QCheckBox(tr("Recharger le dernier planning au démarrage"), this)),
      sonOk_(new QCheckBox(tr("Notification d'erreur"), this)),
      appelVocal_(new QCheckBox(tr("Lire les appels sur le court à voix haute"), this)),
      sound_(new QLineEdit(this)),
      play_(new CGraphicButton(this)),
      browse_(new CGraphicButton(tr("&Parcourir ..."), this)),
      defaults_(new CGraphicButton(tr("&Valeurs par défaut"), this)),
      board_(new CBoardOptionsBox(this)),
      forecast_(new CForecastOptionsBox(this)) {
  verif_->setObjectName(QStringLiteral("1054"));
  sauve_->setObjectName(QStringLiteral("1055"));
  autoLoad_->setObjectName(QStringLiteral("1101"));
  sonOk_->setObjectName(QStringLiteral("1111"));
  appelVocal_->setObjectName(QStringLiteral("appelVocal"));
  sound_->setObjectName(QStringLiteral("1050"));
  play_->setObjectName(QStringLiteral("1051"));
  browse_->setObjectName(QStringLiteral("1052"));
  defaults_->setObjectName(QStringLiteral("1053"));

  // Both intervals accept 0 to kMinutesMax; the validator limits typing to digits and CanLeave
  // checks the bounds.
  verif_->SetBounds(0, kMinutesMax);
  // Digits only, as the fields of the options templates.
  verif_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), verif_));
  verif_->setMaximumWidth(60);
  sauve_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), sauve_));
  sauve_->setMaximumWidth(60);
  sauve_->SetBounds(0, kMinutesMax);
  // Read-only: the path changes only through Browse, so soundPath_ and the shown name stay
  // together.
  sound_->setReadOnly(true);
  sound_->setAccessibleName(tr("Son de la notification d'erreur"));
  play_->SetIcon(IDI_PLAY);
  play_->SetTooltipText(IDS_PLAY_TIP);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Vérification automatique toutes les"), this), 0, 0);
  grid->addWidget(verif_, 0, 1);
  grid->addWidget(new QLabel(tr("minute(s)"), this), 0, 2);
  grid->addWidget(new QLabel(tr("Sauvegarde automatique toutes les"), this), 1, 0);
  grid->addWidget(sauve_, 1, 1);
  grid->addWidget(new QLabel(tr("minute(s)"), this), 1, 2);
  grid->setColumnStretch(3, 1);

  auto* soundRow = new QHBoxLayout;
  soundRow->addWidget(sound_, 1);
  soundRow->addWidget(play_);
  soundRow->addWidget(browse_);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(defaults_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OptionsPageHeader(32771, tr("Les vérifications, la sauvegarde automatique et le son d'erreur"), this));
  layout->addLayout(grid);
  layout->addWidget(autoLoad_);
  layout->addWidget(sonOk_);
  layout->addLayout(soundRow);
  layout->addWidget(appelVocal_);
  layout->addWidget(board_);
  layout->addWidget(forecast_);
  layout->addStretch(1);
  layout->addLayout(bottom);

  // Default chooser limited to .wav files; being replaceable, Browse checks it is set, and an
  // empty result means cancelled.
  chooseSoundFile = [this](const QString& startFolder) {
    return QFileDialog::getOpenFileName(this, QString(), startFolder,
                                        LoadQString(IDS_SOUNDS) + QStringLiteral(" (*.wav)"));
  };
  for (CIntervalleEdit* edit : {verif_, sauve_})
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
  // clicked, unlike toggled, fires only on the user's clicks, so setChecked in OnSetActive and
  // RestoreDefaults marks nothing by itself.
  for (QCheckBox* box : {autoLoad_, sonOk_, appelVocal_})
    connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
  connect(play_, &QPushButton::clicked, this, &CParametrePage::PlaySound);
  connect(browse_, &QPushButton::clicked, this, &CParametrePage::Browse);
  connect(defaults_, &QPushButton::clicked, this, &CParametrePage::RestoreDefaults);
  // The boxes' own changes mark this page modified, so applying saves them even when no field of
  // the page itself changed.
  connect(board_, &CBoardOptionsBox::changed, this, [this] { SetModified(); });
  connect(forecast_, &CForecastOptionsBox::changed, this, [this] { SetModified(); });
}

void CParametrePage::OnSetActive() {
  // Runs once so edits survive switching pages; the graphic look is also applied only then.
  if (loaded_) return;
  loaded_ = true;
  ApplyGraphicLook({{defaults_, IDI_DEFAULTS, IDS_DEFAULTS_TIP, {}, 5, 5},
                    {browse_, IDI_BROWSE, IDS_BROWSE_TIP, {}, 10, 6}});
  SetSoundPath(QString::fromStdString(GetSetting(kSection, "sonErreur", kDefaultSound)));
  // The interval defaults 1 and 5 and the checked boxes below match what RestoreDefaults sets.
  verif_->setText(QString::number(GetSettingInt(kSection, "verif", 1)));
  sauve_->setText(QString::number(GetSettingInt(kSection, "sauve", 5)));
  autoLoad_->setChecked(GetSettingInt(kSection, "autoLoad", 1) != 0);
  sonOk_->setChecked(GetSettingInt(kSection, "sonOk", 1) != 0);
  appelVocal_->setChecked(GetSettingInt(kSection, "appelVocal", 0) != 0);
  board_->Load();
  forecast_->Load();
}

void CParametrePage::SetSoundPath(const QString& path) {
  soundPath_ = path;
  sound_->setText(SoundFieldText(path));
}

void CParametrePage::PlaySound() { PlayWaveOrBeep(soundPath_); }

void CParametrePage::Browse() {
  if (!chooseSoundFile) return;
  const QFileInfo current(soundPath_);
  // A field that shows nothing, or a relative path such as the default notify.wav, starts the
  // chooser in the program folder; otherwise it opens in the sound file's own folder.
  const QString start = SoundFieldText(soundPath_).isEmpty() || !current.isAbsolute()
                            ? programFolder_
                            : current.absolutePath();
  const QString chosen = chooseSoundFile(start);
  // A cancelled choice keeps the sound and the modified state.
  if (chosen.isEmpty()) return;
  SetSoundPath(chosen);
  SetModified();
}

void CParametrePage::RestoreDefaults() {
  verif_->setText(QStringLiteral("1"));
  sauve_->setText(QStringLiteral("5"));
  autoLoad_->setChecked(true);
  sonOk_->setChecked(true);
  forecast_->RestoreDefaults();
  // Needed because setText and setChecked emit no signal this page listens to; only the forecast
  // box has reported its change.
  SetModified();
}

bool CParametrePage::CanLeave() {
  // Only the two interval fields can hold a value that stops the page from being left.
  if (verif_->IsValid() && sauve_->IsValid()) return true;
  sound_->setFocus();
  return false;
}

bool CParametrePage::OnApply() {
  // An unmodified page writes nothing, the board and forecast boxes included.
  if (!IsModified()) return true;
  SetSetting(kSection, "sonErreur", soundPath_.toStdString());
  SetSettingInt(kSection, "verif", verif_->Value());
  SetSettingInt(kSection, "sauve", sauve_->Value());
  SetSettingInt(kSection, "autoLoad", autoLoad_->isChecked() ? 1 : 0);
  SetSettingInt(kSection, "sonOk", sonOk_->isChecked() ? 1 : 0);
  SetSettingInt(kSection, "appelVocal", appelVocal_->isChecked() ? 1 : 0);
  board_->Save();
  forecast_->Save();
  Q_EMIT applied();
  return true;
}

// Returns the file name to show, or an empty string when the path has no ".wav" anywhere, in any
// case. The name starts after the last slash or backslash: sons/bip.WAV shows bip.WAV; with
// neither, both lastIndexOf calls give -1, cut + 1 is 0 and the whole path is kept, as for
// notify.wav.
QString CParametrePage::SoundFieldText(const QString& path) {
  if (!path.contains(QStringLiteral(".wav"), Qt::CaseInsensitive)) return QString();
  const qsizetype cut = qMax(path.lastIndexOf(QStringLiteral("/")), path.lastIndexOf(QStringLiteral("\\")));
  return path.mid(cut + 1);
}

}  // namespace tressil
