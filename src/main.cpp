#include <QApplication>
#include <clocale>

#include "app/MainFrame.h"
#include "app/SignalQuit.h"
#include "app/TressilApp.h"
#include "document/TressilDoc.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  // Numbers in files and messages are written the C way (12.50), whatever the desk's locale.
  std::setlocale(LC_NUMERIC, "C");
  tressil::CTressilApp app(tressil::CTressilApp::OptionsFromArguments(qapp.arguments()));
  if (!app.InitInstance()) return 1;
  // Asked to stop by the system: keep the day's work, then leave the normal way.
  tressil::CSignalQuit onSignal([&app] {
    if (auto* frame = app.MainFrame()) {
      if (frame->Document().IsModified()) frame->Document().OnFileSave();
    }
    QApplication::quit();
  });
  const int rc = qapp.exec();
  app.ExitInstance();
  return rc;
}
