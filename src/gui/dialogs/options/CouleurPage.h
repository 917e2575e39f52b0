#pragma once
// Page "Couleurs" of the options: the six colours of the planning (section "couleurs"),
// each shown as the planning draws it and changed with the colour chooser.
#include <QColor>
#include <QFrame>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "controls/PropertySheet.h"

namespace tressil {

class CGraphicButton;

// One colour field: filled with the colour, or the selection's outline, or the circled "1"
// of the match to launch. A click asks for another colour.
class CColourField : public QFrame {
  Q_OBJECT
 public:
  enum Kind { Fill, Outline, CircledOne };
  CColourField(Kind kind, QWidget* parent);
  void SetColour(std::uint32_t bgr);
  std::uint32_t Colour() const { return colour_; }

 Q_SIGNALS:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Kind kind_;
  std::uint32_t colour_ = 0;
};

class CCouleurPage : public CSafePropertyPage {
  Q_OBJECT
 public:
  // In the order of the settings table: colArrive, colAttente, colLance, colFait, colSelect,
  // colALancer.
  enum Colour { kArrive, kAttente, kLance, kFait, kSelect, kALancer, kCount };
  static const std::array<const char*, kCount> kKeys;
  static const std::array<int, kCount> kControlIds;
  static const std::array<std::uint32_t, kCount> kDefaults;

  // The colours start as the planning draws them now.
  explicit CCouleurPage(QWidget* parent = nullptr);

  void OnSetActive() override;
  // The planning takes the colours at once, then they are stored.
  bool OnApply() override;

  std::uint32_t ColourOf(Colour which) const { return colours_[which]; }
  CColourField* Field(Colour which) const { return fields_[which]; }
  CGraphicButton* DefaultsButton() const { return defaults_; }  // 1053
  // A click on a field: the chooser starting from its colour; nullopt when cancelled.
  std::function<std::optional<QColor>(const QColor& initial)> chooseColour;
  void ChooseColour(Colour which);
  void RestoreDefaults();

 Q_SIGNALS:
  void applied();

 private:
  void SetColour(Colour which, std::uint32_t bgr);

  std::array<std::uint32_t, kCount> colours_{};
  std::array<CColourField*, kCount> fields_{};
  CGraphicButton* defaults_;
  bool loaded_ = false;
};

}  // namespace tressil
