#pragma once
// The main window.
#include <QMainWindow>

namespace tressil {

class CTressilApp;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(CTressilApp* app, QWidget* parent = nullptr);

  // Opens a document file as the current day; false when it cannot be read.
  bool OpenDocumentFile(const QString& path);
  // Stores what the view keeps in the settings (column width, colours) before exit.
  void SaveViewSettings();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CTressilApp* app_;
};

}  // namespace tressil
