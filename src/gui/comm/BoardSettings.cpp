// The board's stored options, read by the program itself: whether the board's piece is
// needed at start is decided from them (its server is in BoardCommand.cpp).
#include "comm/BoardCommand.h"

#include <QDir>

#include "app/TressilApp.h"
#include "document/Settings.h"

namespace tressil {

namespace {
constexpr const char* kSection = "tableau";
}  // namespace

int CBoardCommand::StoredPort() {
  const int port = GetSettingInt(kSection, "port", kDefaultPort);
  return port < kMinPort || port > kMaxPort ? kDefaultPort : port;
}

bool CBoardCommand::StoredOn() { return GetSettingInt(kSection, "actif", 0) != 0; }

bool CBoardCommand::StoredPublishOn() { return GetSettingInt(kSection, "publier", 0) != 0; }

QString CBoardCommand::StoredServerUrl() {
  return QString::fromStdString(GetSetting(kSection, "serveur", ""));
}

QString CBoardCommand::KeyFile() {
  const CTressilApp* app = CTressilApp::Instance();
  const QString folder = app && !app->DataFolder().isEmpty() ? app->DataFolder()
                                                             : QDir::currentPath();
  return QDir(folder).filePath(QStringLiteral("tableau-cle-publication.txt"));
}

}  // namespace tressil
