#include "MainFrame.h"

#include <QCloseEvent>

#include "app/TressilApp.h"
#include "document/Strings.h"

namespace tressil {

CMainFrame::CMainFrame(CTressilApp* app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setWindowTitle(QString::fromStdString(LoadString(IDS_APP_NAME)));
  resize(1200, 800);
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
  Q_UNUSED(path);
  return false;
}

void CMainFrame::SaveViewSettings() {}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (app_ && !app_->IsReady()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace tressil
