#include <QApplication>
#include <clocale>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/SignalQuit.h"
#include "app/TressilApp.h"
#include "document/TressilDoc.h"
#include "model/Heap.h"

int main(int argc, char** argv) {
  // Before Qt builds anything: opening a big day builds megabytes at once.
  tressil::PrepareHeapForADay();
  {
    // Answered before any window system is needed: `tressil --help` works on a console.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are for QApplication below, not ours to judge.
    QStringList ours{arguments.value(0)};
    for (int i = 1; i < arguments.size(); ++i) {
      static const QStringList kQtWithValue{"-platform", "-style", "-display", "-qwindowgeometry",
                                            "-qwindowtitle", "-qwindowicon", "-platformpluginpath",
                                            "-platformtheme", "-geometry", "-title"};
      static const QStringList kQtFlags{"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};
      if (kQtWithValue.contains(arguments[i])) {
        ++i;
      } else if (!kQtFlags.contains(arguments[i])) {
        ours << arguments[i];
      }
    }
    QString out, err;
    const int status = tressil::CTressilApp::CheckArguments(ours, out, err);
    if (status >= 0) {
      std::fputs(out.toLocal8Bit().constData(), stdout);
      std::fputs(err.toLocal8Bit().constData(), stderr);
      return status;
    }
  }
  QApplication qapp(argc, argv);
  // Numbers in files and messages are written the C way (12.50), whatever the desk's locale.
  std::setlocale(LC_NUMERIC, "C");
  tressil::CTressilApp app(tressil::CTressilApp::OptionsFromArguments(qapp.arguments()));
  // Asked to stop by the system: keep the day's work, then leave the normal way. Installed
  // first, so that a signal while a start-up question is open ends the program too.
  bool stopped = false;
  tressil::CSignalQuit onSignal([&app, &stopped] {
    stopped = true;
    // No box: nobody may be there to answer it; what cannot be saved stays in the recovery
    // file, offered at the next start.
    if (auto* frame = app.MainFrame()) frame->CloseKeepingWork();
    QApplication::quit();
  });
  if (!app.InitInstance()) return 1;
  if (stopped) {
    // The signal came during the start: the loop it ended is not started again.
    if (auto* frame = app.MainFrame()) frame->CloseKeepingWork();
    app.ExitInstance();
    return 0;
  }
  const int rc = qapp.exec();
  app.ExitInstance();
  return rc;
}
