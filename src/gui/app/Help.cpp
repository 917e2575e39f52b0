/*
 * Finds the help collection and passes requests to the help piece. The collection path is the test
 * override if set, then the application's help file, then a .qhc file beside the executable named
 * after the lower-cased French application name. A request is dropped when that file cannot be
 * opened for reading, so the piece is loaded only when there is something to show.
 */
#include "app/Help.h"

#include <QCoreApplication>
#include <QFile>

#include "app/HelpWindow.h"
#include "app/TressilApp.h"
#include "comm/Pieces.h"
#include "controls/HelpRequest.h"
#include "text/Strings.h"

namespace tressil {

// The collection's checks are the program's own: the help commands are enabled from them
// without opening the piece.
namespace {
QString g_collection;  // set by tests
}  // namespace

void CHelpWindow::SetDefaultCollection(const QString& collectionFile) {
  g_collection = collectionFile;
}

QString CHelpWindow::DefaultCollection() {
  if (!g_collection.isEmpty()) return g_collection;
  if (CTressilApp* app = CTressilApp::Instance(); app && !app->HelpFile().isEmpty())
    return app->HelpFile();
  // The French name is used rather than LoadString's, so a language pack never changes which file
  // is looked for.
  const QString name = QString::fromUtf8(FrenchString(IDS_APP_NAME)).toLower();
  return QCoreApplication::applicationDirPath() + "/" + name + ".qhc";
}

bool CHelpWindow::CollectionAvailable(const QString& collectionFile) {
  if (collectionFile.isEmpty()) return false;
  QFile file(collectionFile);
  // Opening the file for reading is the whole check; its contents are not inspected here.
  return file.open(QIODevice::ReadOnly);
}

void CHelpWindow::InstallAsHelpHandler() {
  SetHelpHandler([](int context) { ShowHelpTopic(context); });
}

bool ShowHelpTopic(int context) {
  // A missing collection needs no piece.
  if (!CHelpWindow::CollectionAvailable()) return false;
  const HelpPiece* help = LoadHelpPiece();
  return help && help->showTopic(context);
}

void ShowHelpContents() {
  if (!CHelpWindow::CollectionAvailable()) return;
  if (const HelpPiece* help = LoadHelpPiece()) help->showContents();
}

void ShowHelpSearch(const QString& text) {
  if (!CHelpWindow::CollectionAvailable()) return;
  if (const HelpPiece* help = LoadHelpPiece()) help->showSearch(text);
}

}  // namespace tressil
