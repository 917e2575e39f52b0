#pragma once
// The program as the GUI tests start it: hidden, on a data folder of the test's own, the
// standard paths in test mode.
#include <QStandardPaths>
#include <QString>
#include <memory>

#include "app/TressilApp.h"

namespace tressil {

inline CTressilApp::Options HiddenAppOptions(const QString& dataDir) {
  CTressilApp::Options o;
  o.dataDir = dataDir;
  o.showWindow = false;
  return o;
}

// The program started on these options; nullptr when its start-up failed.
inline std::unique_ptr<CTressilApp> StartApp(const CTressilApp::Options& options) {
  QStandardPaths::setTestModeEnabled(true);
  auto app = std::make_unique<CTressilApp>(options);
  if (!app->InitInstance()) return nullptr;
  return app;
}

}  // namespace tressil
