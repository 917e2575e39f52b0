#pragma once
// The expected start times' options on the Paramètres page: a player's rest after his match
// and the default length of each format letter, until the day's finished matches teach better
// (section "prevision").
#include <array>

#include <QGroupBox>

#include "forecast/Forecast.h"

class QSpinBox;

namespace tressil {

class CForecastOptionsBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit CForecastOptionsBox(QWidget* parent = nullptr);

  void Load();
  void Save();
  // Rest 30 minutes, formats A 120 down to H 30.
  void RestoreDefaults();

  QSpinBox* RestBox() const { return rest_; }
  QSpinBox* FormatBox(int index) const { return formats_[static_cast<std::size_t>(index)]; }

 Q_SIGNALS:
  void changed();

 private:
  void Show(const ForecastSettings& settings);

  QSpinBox* rest_;
  std::array<QSpinBox*, ForecastSettings::kFormats> formats_{};
};

}  // namespace tressil
