#pragma once
// What the GUI tests share: the program started hidden on a data folder of the test's own,
// commands triggered as the menus would, and modal windows answered as they show.
#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/MainFrame.h"
#include "app/TressilApp.h"

namespace tressil {

inline CTressilApp::Options HiddenAppOptions(const QString& dataDir) {
  CTressilApp::Options o;
  o.dataDir = dataDir;
  o.showWindow = false;
  return o;
}

// The program started on these options (the standard paths in test mode); nullptr when its
// start-up failed.
inline std::unique_ptr<CTressilApp> StartApp(const CTressilApp::Options& options) {
  QStandardPaths::setTestModeEnabled(true);
  auto app = std::make_unique<CTressilApp>(options);
  if (!app->InitInstance()) return nullptr;
  return app;
}

// Triggers a command after checking that the menus would offer it.
inline void TriggerEnabled(CMainFrame* frame, int id) {
  frame->UpdateCommandUI();
  QVERIFY2(frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
  frame->Action(id)->trigger();
}

// Runs action on the modal widget of that type as soon as it shows.
template <typename Widget>
void OnModal(std::function<void(Widget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* w = qobject_cast<Widget*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(w);
    }
  });
  timer->start();
}

}  // namespace tressil
