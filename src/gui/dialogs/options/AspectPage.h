#pragma once
// Page "Aspect" of the options: graphic or text buttons, toolbar icon size, language pack
// (section "aspect") and the width of a match. The width applies at once; the other three
// at the next start, which the desk is told when one of them really changed.
#include <QStringList>

#include "controls/PropertySheet.h"

class QComboBox;

namespace tressil {

class CGraphicButton;
class CIntervalleEdit;

class CAspectPage : public CSafePropertyPage {
  Q_OBJECT
 public:
  static constexpr int kDefaultWidth = 180;

  // Lists the language packs (Lang<Name>.qm) of the translations folder.
  explicit CAspectPage(const QString& translationsFolder, QWidget* parent = nullptr);

  void OnSetActive() override;
  bool CanLeave() override;
  bool OnApply() override;

  // The pack's file name for an item of the language list ("" for "Français").
  static QString LanguageFile(const QString& item);
  // The item of a stored "langue" value ("LangEnglish.qm" or "LangEnglish.dll": "English").
  static QString LanguageItem(const QString& file);

  QComboBox* ButtonsCombo() const { return buttons_; }    // 1100 btnGraphic
  QComboBox* ToolbarCombo() const { return toolbar_; }    // 1101 tbGraphic
  QComboBox* LanguageCombo() const { return language_; }  // 1102 langue
  CIntervalleEdit* WidthEdit() const { return width_; }   // 1049 pxLargeur
  CGraphicButton* DefaultsButton() const { return defaults_; }  // 1053
  void RestoreDefaults();

 Q_SIGNALS:
  // After the settings are written; restartNeeded when the buttons, the toolbar or the
  // language differ from what was stored.
  void applied(bool restartNeeded);

 private:
  QComboBox* buttons_;
  QComboBox* toolbar_;
  QComboBox* language_;
  CIntervalleEdit* width_;
  CGraphicButton* defaults_;
  QStringList packs_;
  int btnGraphic_ = 0;
  int tbGraphic_ = 1;
  bool loaded_ = false;
};

}  // namespace tressil
