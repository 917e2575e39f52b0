#pragma once
// Page "Paramètres" of the options: the check threshold and the autosave interval (0 to 60
// minutes), the start-up reload, the error sound and the spoken call (section "parametres").
#include <functional>

#include "controls/PropertySheet.h"

class QCheckBox;
class QLineEdit;

namespace tressil {

class CBoardOptionsBox;
class CForecastOptionsBox;
class CGraphicButton;
class CIntervalleEdit;

class CParametrePage : public CSafePropertyPage {
  Q_OBJECT
 public:
  static constexpr int kMinutesMax = 60;

  // programFolder: where the sound file dialog starts when no sound is set.
  explicit CParametrePage(const QString& programFolder, QWidget* parent = nullptr);

  void OnSetActive() override;
  bool CanLeave() override;
  bool OnApply() override;

  // The sound file as stored (its case kept), and the name field 1050 shows for it: the
  // part after the last separator when it names a wave file, else nothing.
  QString SoundPath() const { return soundPath_; }
  static QString SoundFieldText(const QString& path);

  CIntervalleEdit* CheckEdit() const { return verif_; }      // 1054 verif
  CIntervalleEdit* AutosaveEdit() const { return sauve_; }   // 1055 sauve
  QCheckBox* AutoLoadBox() const { return autoLoad_; }       // 1101 autoLoad
  QCheckBox* SoundBox() const { return sonOk_; }             // 1111 sonOk
  QCheckBox* SpokenCallBox() const { return appelVocal_; }   // appelVocal, off by default
  QLineEdit* SoundField() const { return sound_; }           // 1050 sonErreur
  CGraphicButton* PlayButton() const { return play_; }       // 1051
  CGraphicButton* BrowseButton() const { return browse_; }   // 1052
  CGraphicButton* DefaultsButton() const { return defaults_; }  // 1053
  CBoardOptionsBox* Board() const { return board_; }
  CForecastOptionsBox* Forecast() const { return forecast_; }

  // The file dialog of 1052, starting in a folder; "" when cancelled.
  std::function<QString(const QString& startFolder)> chooseSoundFile;
  void PlaySound();
  void Browse();
  void RestoreDefaults();

 Q_SIGNALS:
  void applied();

 private:
  void SetSoundPath(const QString& path);

  QString programFolder_;
  QString soundPath_;
  CIntervalleEdit* verif_;
  CIntervalleEdit* sauve_;
  QCheckBox* autoLoad_;
  QCheckBox* sonOk_;
  QCheckBox* appelVocal_;
  QLineEdit* sound_;
  CGraphicButton* play_;
  CGraphicButton* browse_;
  CGraphicButton* defaults_;
  CBoardOptionsBox* board_;
  CForecastOptionsBox* forecast_;
  bool loaded_ = false;
};

}  // namespace tressil
