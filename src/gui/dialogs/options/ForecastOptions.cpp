/*
 * Edits the forecast settings: a rest length and one minute count per format letter. Load and
 * RestoreDefaults both go through Show, which sets the spin boxes with their signals blocked, so
 * only user edits and RestoreDefaults emit changed. Save reads the boxes back into a
 * ForecastSettings and writes it.
 */
#include "dialogs/options/ForecastOptions.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "document/Settings.h"

namespace tressil {

CForecastOptionsBox::CForecastOptionsBox(QWidget* parent)
    : QGroupBox(tr("Horaires estimés"), parent), rest_(new QSpinBox(this)) {
  rest_->setObjectName(QStringLiteral("forecastRest"));
  rest_->setRange(0, ForecastSettings::kMaxRest);
  rest_->setSuffix(tr(" min"));
  rest_->setAccessibleName(tr("Repos d'un joueur entre deux matchs"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("Repos d'un joueur entre deux matchs"), this), 0, 0, 1, 4);
  grid->addWidget(rest_, 0, 4, 1, 2);
  grid->addWidget(new QLabel(tr("Durée d'un match par format, tant que la journée n'en a pas "
                                "assez joué"),
                             this),
                  1, 0, 1, 8);
  for (int i = 0; i < ForecastSettings::kFormats; ++i) {
    // Each box takes the letter kFirstFormat plus its index, and that letter names the box, its
    // label and its accessible name.
    const QString letter(QChar(ForecastSettings::kFirstFormat + i));
    auto* box = new QSpinBox(this);
    box->setObjectName(QStringLiteral("forecastFormat") + letter);
    box->setRange(ForecastSettings::kMinMinutes, ForecastSettings::kMaxMinutes);
    box->setAccessibleName(tr("Durée du format %1 en minutes").arg(letter));
    formats_[static_cast<std::size_t>(i)] = box;
    auto* label = new QLabel(letter, this);
    label->setBuddy(box);
    // Four formats per pair of rows: index 5, for example, lands on row 2 + 1 * 2 = 4, its label
    // in column 2 and its box in column 3.
    const int row = 2 + i / 4 * 2;
    grid->addWidget(label, row, i % 4 * 2);
    grid->addWidget(box, row, i % 4 * 2 + 1);
    connect(box, &QSpinBox::valueChanged, this, [this] { Q_EMIT changed(); });
  }
  connect(rest_, &QSpinBox::valueChanged, this, [this] { Q_EMIT changed(); });
}

void CForecastOptionsBox::Show(const ForecastSettings& s) {
  const QSignalBlocker blockRest(rest_);
  rest_->setValue(s.restMinutes);
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    const QSignalBlocker block(formats_[i]);
    formats_[i]->setValue(s.formatMinutes[i]);
  }
}

void CForecastOptionsBox::Load() { Show(ReadForecastSettings(Settings())); }

void CForecastOptionsBox::RestoreDefaults() {
  // A default-constructed ForecastSettings holds the defaults; changed is emitted once here
  // because Show blocks the boxes' own signals.
  Show(ForecastSettings{});
  Q_EMIT changed();
}

void CForecastOptionsBox::Save() {
  ForecastSettings s;
  s.restMinutes = rest_->value();
  // formats_ and formatMinutes share one index, so box i always stores format i.
  for (std::size_t i = 0; i < formats_.size(); ++i) s.formatMinutes[i] = formats_[i]->value();
  WriteForecastSettings(Settings(), s);
}

}  // namespace tressil
