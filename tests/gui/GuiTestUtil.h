#pragma once
// What the GUI tests share: the program started hidden on a data folder of the test's own,
// commands triggered as the menus would, and modal windows answered as they show.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Matches.h"
#include "view/TressilView.h"

namespace tressil {

// These variables of the test's own environment, put back as they were when it goes.
class EnvironmentKept {
 public:
  EnvironmentKept(std::initializer_list<const char*> names) {
    for (const char* name : names)
      saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  }
  ~EnvironmentKept() {
    for (const Saved& v : saved_) v.set ? qputenv(v.name, v.value) : qunsetenv(v.name);
  }
  EnvironmentKept(const EnvironmentKept&) = delete;
  EnvironmentKept& operator=(const EnvironmentKept&) = delete;

 private:
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  QList<Saved> saved_;
};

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

// The program started hidden on a data folder of its own, its clock at 10:05 on 12/07/2010
// and its window shown at 900 x 700: the desk as the tests of a day's work use it.
struct ShownDesk {
  QTemporaryDir tmp;
  std::unique_ptr<CTressilApp> app;
  CFixedClock clock{LocalTime{2010, 7, 12, 10, 5, 0, 1}};

  // `active`: waits until the window is active (keys reach its shortcuts only then), else
  // until it is exposed. False when the program did not start or the window did not show.
  bool Start(bool active) {
    app = StartApp(HiddenAppOptions(tmp.path()));
    if (!app) return false;
    SetClock(&clock);
    Frame()->resize(900, 700);
    Frame()->show();
    return active ? QTest::qWaitForWindowActive(Frame()) : QTest::qWaitForWindowExposed(Frame());
  }
  void Stop() {
    SetClock(nullptr);
    app->ExitInstance();
    app.reset();
  }
  CMainFrame* Frame() const { return app->MainFrame(); }
  CTressilView* View() const { return Frame()->View(); }
  CTressilDoc& Doc() const { return Frame()->Document(); }

  // The day emptied and set to Lundi 12/07/2010 on these courts, 08:00 to 25:30 in
  // 90-minute matches.
  void ResetDay(std::vector<std::string> courts) {
    CTressilDoc& doc = Doc();
    doc.DeleteContents();
    doc.tournoi.courts = std::move(courts);
    doc.tournoi.date = "Lundi 12/07/2010";
    doc.matches.duree = 90;
    doc.matches.debut = 480;
    doc.matches.fin = 1530;
  }
  // The match put in the day by its time, in the column of its court.
  CMatch& Place(std::unique_ptr<CMatch> match) {
    CTressilDoc& doc = Doc();
    const std::string court = match->boite.court;
    const std::size_t i = doc.matches.InsertByTime(std::move(match));
    doc.matches[i].iColonne = doc.tournoi.GetCourtIndex(court);
    return doc.matches[i];
  }
  // The day shown as just opened: not modified, the view at its top left.
  void ShowDay() {
    Doc().SetModifiedFlag(false);
    Frame()->InitialUpdate();
    View()->ScrollTo({0, 0});
  }
};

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
