#include "TressilApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "Version.h"
#include "app/MainFrame.h"
#include "controls/Icons.h"
#include "document/Settings.h"
#include "document/DemoDay.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

namespace tressil {
namespace {

CTressilApp* g_app = nullptr;

std::string S(const QString& s) { return s.toStdString(); }

// Writes a file only when its content differs, through a temporary file. False when it
// could not be written; `changed` tells whether it was.
bool WriteIfChanged(const QString& path, const QByteArray& content, bool& changed) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return true;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(content);
  changed = out.commit();
  return changed;
}

}  // namespace

CTressilApp::Options CTressilApp::OptionsFromArguments(const QStringList& arguments) {
  Options o;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == "--data-dir" && i + 1 < arguments.size()) {
      o.dataDir = arguments[++i];
    } else if (a == "--translations-dir" && i + 1 < arguments.size()) {
      o.translationsDir = arguments[++i];
    } else if (a == "--volume" && i + 1 < arguments.size()) {
      o.volumes << arguments[++i];
    } else if (a == "--demo") {
      o.demo = true;
    } else if (!a.startsWith("--") && o.fileToOpen.isEmpty()) {
      o.fileToOpen = a;
    }
  }
  return o;
}

CTressilApp::CTressilApp(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  EnsureTressilResources();
  g_app = this;
}

CTressilApp::~CTressilApp() {
  frame_.reset();
  if (translator_) SetStringTranslator(nullptr);
  if (g_app == this) g_app = nullptr;
}

CTressilApp* CTressilApp::Instance() { return g_app; }

QString CTressilApp::FileDescription() const { return QString::fromUtf8(TRESSIL_FILE_DESCRIPTION); }
QString CTressilApp::ProductVersion() const { return QString::fromUtf8(TRESSIL_PRODUCT_VERSION); }
QString CTressilApp::Copyright() const { return QString::fromUtf8(TRESSIL_COPYRIGHT); }

bool CTressilApp::InitInstance() {
  ready_ = false;
  // POSIX sockets need no start-up of their own.
  socketsAvailable_ = true;

  programFolder_ = QCoreApplication::applicationDirPath();
  const QString appName = QString::fromUtf8(FrenchString(IDS_APP_NAME));
  if (options_.demo && options_.dataDir.isEmpty()) {
    demoFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tressil-demo-XXXXXX");
    options_.dataDir = demoFolder_->path();
  }
  if (!options_.dataDir.isEmpty()) {
    dataFolder_ = QDir(options_.dataDir).absolutePath();
  } else {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    dataFolder_ = base.isEmpty() ? programFolder_ : base + "/" + appName;
  }
  QDir().mkpath(dataFolder_);
  planningFolder_ = dataFolder_ + "/Planning";
  QDir().mkpath(planningFolder_);
  QDir::setCurrent(planningFolder_);

  settingsPath_ = dataFolder_ + "/" + appName + ".xml";
  postItPath_ = dataFolder_ + "/PostIt.xml";
  const QString temp = QDir(QDir::tempPath()).absolutePath();
  QDir().mkpath(temp);
  outgoingExchange_ = temp + "/TSL-PLD.pgx";
  incomingExchange_ = temp + "/PLD-TSL.pgx";

  Settings().LoadSettings(S(settingsPath_));

  translationsFolder_ = options_.translationsDir.isEmpty()
                            ? programFolder_ + "/translations"
                            : options_.translationsDir;
  LoadLanguage();

  RegisterFileTypes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                    QCoreApplication::applicationFilePath());

  frame_ = std::make_unique<CMainFrame>(this);
  if (options_.questions) frame_->SetQuestionPort(options_.questions);
  if (options_.showWindow) {
    // Without a window manager (a bare X server) maximising does nothing: fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      frame_->resize(screen->availableGeometry().size());
    }
    frame_->showMaximized();
  }
  frame_->setAcceptDrops(true);

  if (options_.demo) {
    ImportDemoDay();
  } else {
    ReopenLastPlanning();
  }

  ready_ = true;

  // No system mail client keeps a default account here: both defaults stay empty.

  // The printers are listed once; the fax queue is found among them.
  const CCupsPrinterSource cups;
  printers_.Build(options_.printers ? *options_.printers : cups);
  savedPrinterIndex_ = -1;
  faxPrinterIndex_ = printers_.FindFax(0);
  frame_->UpdateCommandUI();

  // Qt Help collection beside the program, named after it in lower case.
  helpFile_ = programFolder_ + "/" + appName.toLower() + ".qhc";
  return true;
}

void CTressilApp::ExitInstance() {
  if (frame_) frame_->SaveViewSettings();
  Settings().SaveSettings(S(settingsPath_), TRESSIL_PRODUCT_VERSION);
}

void CTressilApp::LoadLanguage() {
  const QString langue = QString::fromStdString(GetSetting("aspect", "langue", ""));
  bool loaded = false;
  if (!langue.isEmpty()) {
    QString file = langue;
    if (!file.endsWith(".qm", Qt::CaseInsensitive)) file += ".qm";
    // Only a plain file name from our own folder: the setting must not point elsewhere.
    const QString name = QFileInfo(file).fileName();
    auto translator = std::make_unique<QTranslator>();
    if (name == file && translator->load(translationsFolder_ + "/" + name)) {
      QCoreApplication::installTranslator(translator.get());
      translator_ = std::move(translator);
      SetStringTranslator([](int, const char* french) {
        return QCoreApplication::translate("Strings", french).toStdString();
      });
      loaded = true;
    }
  }
  if (!loaded) SetSetting("aspect", "langue", "");
}

bool CTressilApp::RegisterFileTypes(const QString& xdgDataHome, const QString& program) {
  if (xdgDataHome.isEmpty()) return false;
  QFile mime(":/mime/tressil.xml");
  QFile desktop(":/mime/tressil.desktop");
  if (!mime.open(QIODevice::ReadOnly) || !desktop.open(QIODevice::ReadOnly)) return false;
  QByteArray desktopText = desktop.readAll();
  // Opening a .tsl runs this very program.
  desktopText.replace("Exec=tressil %f", "Exec=\"" + program.toUtf8() + "\" %f");
  const QString mimeDir = xdgDataHome + "/mime";
  bool mimeChanged = false;
  bool desktopChanged = false;
  bool ok = WriteIfChanged(mimeDir + "/packages/tressil.xml", mime.readAll(), mimeChanged);
  ok = WriteIfChanged(xdgDataHome + "/applications/tressil.desktop", desktopText,
                      desktopChanged) && ok;
  // The mime database is rebuilt only when our package changed, not at every start.
  const QString updater = QStandardPaths::findExecutable("update-mime-database");
  if (mimeChanged && !updater.isEmpty()) QProcess::startDetached(updater, {mimeDir});
  return ok;
}

bool CTressilApp::ImportDemoDay() {
  QFile demo(":/demo/PLD-TSL.pgx");
  if (!demo.open(QIODevice::ReadOnly)) return false;
  const std::string bytes = RedateExchangeFile(demo.readAll().toStdString(), Clock().Now());
  if (bytes.empty()) return false;
  const QString path = dataFolder_ + "/PLD-TSL.pgx";
  if (!WriteFileAtomic(S(path), bytes)) return false;
  const bool ok = frame_->Document().ImportPlanning(S(path));
  frame_->InitialUpdate();
  return ok;
}

void CTressilApp::ReopenLastPlanning() {
  QString path = options_.fileToOpen;
  if (path.isEmpty() && GetSettingInt("parametres", "autoLoad", 1) != 0) {
    path = QString::fromStdString(GetSetting("general", "docCourant", ""));
  }
  if (path.isEmpty()) return;
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) return;
  probe.close();
  if (!frame_->OpenDocumentFile(path)) SetSetting("general", "docCourant", "");
}

}  // namespace tressil
