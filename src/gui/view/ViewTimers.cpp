// The view's two timers: the 10-second checks with the post-its, and the autosave.
#include <algorithm>

#include "app/Commands.h"
#include "document/Desk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "rules/PostItStep.h"
#include "view/TressilView.h"

namespace tressil {

namespace {

// Minutes from the settings; a damaged file gives nothing outside 0-60.
int SettingMinutes(const char* key, int defaultValue) {
  return std::clamp(GetSettingInt("parametres", key, defaultValue), 0, 60);
}

}  // namespace

void CTressilView::StartTimers() {
  connect(&checkTimer_, &QTimer::timeout, this, &CTressilView::OnCheckTimer);
  connect(&saveTimer_, &QTimer::timeout, this, &CTressilView::OnAutosaveTimer);
  checkTimer_.start(kCheckIntervalMs);
  // Read now, so a first run writes both keys with their defaults.
  RestartTimers();
}

void CTressilView::RestartTimers() {
  verif_ = SettingMinutes("verif", 1);
  sauve_ = SettingMinutes("sauve", 5);
  saveTimer_.stop();
  if (sauve_ > 0) saveTimer_.start(sauve_ * 60000);
}

void CTressilView::OnCheckTimer() {
  const LocalTime now = Clock().Now();
  if (doc_) {
    RunChecks(*doc_, now, verif_);
    doc_->CheckRecovery();
    // The estimates move with the clock too; the board hears of it from the document.
    if (doc_->RefreshForecast(now)) viewport()->update();
  }
  // Post-its fall due whatever the day shown.
  if (postIt_) postIt_->RunPostItStep(now);
}

void CTressilView::OnAutosaveTimer() {
  // Saved by the main window in its turn; a failure there posts a line, not a box.
  if (doc_ && doc_->IsModified()) Q_EMIT commandPosted(ID_FILE_AUTOSAVE);
}

}  // namespace tressil
