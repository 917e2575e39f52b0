#include <QApplication>
#include <clocale>

#include "app/TressilApp.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  // Numbers in files and messages are written the C way (12.50), whatever the desk's locale.
  std::setlocale(LC_NUMERIC, "C");
  tressil::CTressilApp app(tressil::CTressilApp::OptionsFromArguments(qapp.arguments()));
  if (!app.InitInstance()) return 1;
  const int rc = qapp.exec();
  app.ExitInstance();
  return rc;
}
