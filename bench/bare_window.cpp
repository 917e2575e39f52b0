// The yardstick of the start benchmark (start_time.py): a bare Qt main window, maximised,
// whose title is the first argument. Built as tressil is, started the same way.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Tressil"));
  // As tressil does: without a window manager maximising does nothing, so fill the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.resize(screen->availableGeometry().size());
  window.showMaximized();
  return app.exec();
}
