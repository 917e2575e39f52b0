#include "TressilApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTimer>
#include <QScreen>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>

#include "Version.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "controls/DeskStyle.h"
#include "controls/Icons.h"
#include "view/TressilView.h"
#include "document/Settings.h"
#include "document/DemoDay.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"
#include "platform/SessionBus.h"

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

namespace {

// The start-up options: one row each, so a new one is one more row.
struct StartOption {
  const char* name;
  const char* value;  // name of its value in the usage, nullptr for a flag
  const char* help;
  void (*apply)(CTressilApp::Options& o, const QString& value);
};

const StartOption kStartOptions[] = {
    {"--data-dir", "DOSSIER", "garde les réglages, les post-its et l'archive dans DOSSIER",
     [](CTressilApp::Options& o, const QString& v) { o.dataDir = v; }},
    {"--translations-dir", "DOSSIER", "cherche les langues (Lang<Nom>.qm) dans DOSSIER",
     [](CTressilApp::Options& o, const QString& v) { o.translationsDir = v; }},
    {"--volume", "DOSSIER", "ajoute DOSSIER aux disques amovibles du transfert (plusieurs fois)",
     [](CTressilApp::Options& o, const QString& v) { o.volumes << v; }},
    {"--demo", nullptr, "commence sur la journée de démonstration, dans un dossier jetable",
     [](CTressilApp::Options& o, const QString&) { o.demo = true; }},
};

const StartOption* FindStartOption(const QString& name) {
  for (const auto& option : kStartOptions)
    if (name == QLatin1String(option.name)) return &option;
  return nullptr;
}

}  // namespace

CTressilApp::Options CTressilApp::OptionsFromArguments(const QStringList& arguments) {
  Options o;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (const StartOption* option = FindStartOption(a)) {
      if (!option->value) {
        option->apply(o, {});
      } else if (i + 1 < arguments.size()) {
        option->apply(o, arguments[++i]);
      }
    } else if (!a.startsWith("--") && o.fileToOpen.isEmpty()) {
      o.fileToOpen = a;
    }
  }
  return o;
}

QString CTressilApp::Usage() {
  QString text = "usage : tressil [OPTIONS] [FICHIER.tsl]\n"
                 "        tressil --help | --version\n";
  for (const auto& option : kStartOptions) {
    QString left = QString::fromUtf8(option.name);
    if (option.value) left += " " + QString::fromUtf8(option.value);
    text += "  " + left.leftJustified(28) + " " + QString::fromUtf8(option.help) + "\n";
  }
  return text;
}

int CTressilApp::CheckArguments(const QStringList& arguments, QString& out, QString& err) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == "--help" || a == "-h") {
      out = Usage();
      return 0;
    }
    if (a == "--version") {
      out = "tressil " + QString::fromUtf8(TRESSIL_PRODUCT_VERSION) + "\n";
      return 0;
    }
  }
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const StartOption* option = FindStartOption(a);
    if (option && option->value && i + 1 >= arguments.size()) {
      err = "tressil : l'option " + a + " attend une valeur\n" + Usage();
      return 2;
    }
    if (option) {
      if (option->value) ++i;
      continue;
    }
    // Qt's own options (-style, -platform ...) are taken by QApplication before this.
    if (a.startsWith("-") && a != "-") {
      err = "tressil : option inconnue : " + a + "\n" + Usage();
      return 2;
    }
  }
  return -1;
}

CTressilApp::CTressilApp(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  EnsureTressilResources();
  g_app = this;
}

CTressilApp::~CTressilApp() {
  frame_.reset();
  if (demoClock_) SetClock(realClock_);
  if (translator_) SetStringTranslator(nullptr);
  if (g_app == this) g_app = nullptr;
}

CTressilApp* CTressilApp::Instance() { return g_app; }

QLocale CTressilApp::DeskLocale() {
  return QLocale(g_app ? g_app->deskLanguage_ : QStringLiteral("fr"));
}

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
  // A file named on the command line is relative to the folder the desk started from.
  if (!options_.fileToOpen.isEmpty())
    options_.fileToOpen = QFileInfo(options_.fileToOpen).absoluteFilePath();
  QDir::setCurrent(planningFolder_);

  settingsPath_ = dataFolder_ + "/" + appName + ".xml";
  postItPath_ = dataFolder_ + "/PostIt.xml";
  const QString temp = QDir(QDir::tempPath()).absolutePath();
  QDir().mkpath(temp);
  outgoingExchange_ = temp + "/TSL-PLD.pgx";
  incomingExchange_ = temp + "/PLD-TSL.pgx";

  // A file that cannot be read is kept aside: the defaults written at exit never replace it.
  QString settingsAside;
  if (Settings().LoadSettings(S(settingsPath_)) == SettingsLoad::Unreadable)
    settingsAside = QString::fromStdString(MoveAsideUnreadableSettings(S(settingsPath_)));

  translationsFolder_ = options_.translationsDir.isEmpty()
                            ? programFolder_ + "/translations"
                            : options_.translationsDir;
  LoadLanguage();

  CDeskStyle::Install();
  {
    const CNoBusToLaunch noBusToLaunch;
    frame_ = std::make_unique<CMainFrame>(this);
  }
  if (options_.questions) frame_->SetQuestionPort(options_.questions);
  if (options_.showWindow) {
    // Without a window manager (a bare X server) maximising does nothing: fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      frame_->resize(screen->availableGeometry().size());
    }
    frame_->showMaximized();
  }
  frame_->setAcceptDrops(true);

  // From here on every change to the open day is also kept in its recovery file.
  frame_->Document().EnableRecovery();
  // And the day shown is held, so that tressil-cli does not write it behind the desk's back.
  frame_->Document().EnableDeskLock();
  // The day first: the history's copy of it and the boxes' texts for screen readers come
  // right after the first paint.
  frame_->Document().HoldHistoryCopy();
  if (frame_->View()) frame_->View()->HoldAccessibleTexts();
  if (options_.demo) {
    ImportDemoDay();
  } else {
    ReopenLastPlanning();
    // Work a crash left unsaved comes back only when the desk says so.
    frame_->Document().OfferRecovery();
  }
  // After the day is opened: opening it clears the messages list.
  if (!settingsAside.isEmpty()) {
    frame_->Messages()->AddMessage(
        ICON_WARNING, QString::fromStdString(FormatText(LoadString(IDS_SETTINGS_UNREADABLE).c_str(),
                                                        S(settingsPath_).c_str(),
                                                        S(settingsAside).c_str())));
  }

  ready_ = true;

  // No system mail client keeps a default account here: both defaults stay empty.

  // Qt Help collection beside the program, named after it in lower case.
  helpFile_ = programFolder_ + "/" + appName.toLower() + ".qhc";

  // The day is drawn first; the rest waits for its first paint.
  if (options_.showWindow && frame_->View()) {
    frame_->View()->viewport()->installEventFilter(this);
  } else {
    AfterFirstPaint();
  }
  return true;
}

bool CTressilApp::eventFilter(QObject* watched, QEvent* event) {
  if (!painted_ && event->type() == QEvent::Paint) {
    painted_ = true;
    watched->removeEventFilter(this);
    // After the paint has reached the screen, not inside it.
    QTimer::singleShot(0, this, &CTressilApp::AfterFirstPaint);
  }
  return QObject::eventFilter(watched, event);
}

void CTressilApp::AfterFirstPaint() {
  if (frame_) frame_->AfterFirstPaint();
  RegisterFileTypes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                    QCoreApplication::applicationFilePath());
}

void CTressilApp::ExitInstance() {
  if (frame_) frame_->SaveViewSettings();
  std::string reason;
  if (!Settings().SaveSettings(S(settingsPath_), TRESSIL_PRODUCT_VERSION, &reason)) {
    // The window is gone by now: the terminal or the session's log is all that is left.
    qWarning("Tressil : les réglages ne peuvent pas être écrits dans %s : %s",
             qUtf8Printable(settingsPath_), reason.c_str());
  }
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
      SetStringTranslator([](int id, const char* french) {
        return QCoreApplication::translate(id == kBoardTextId ? "Board" : "Strings", french)
            .toStdString();
      });
      loaded = true;
    }
  }
  if (!loaded) SetSetting("aspect", "langue", "");
  // Qt's own texts (Yes, No, Cancel of the question boxes) in the interface's language:
  // French unless a pack says otherwise. English, Qt's own, needs no file.
  const QString language = loaded ? translator_->language().section('_', 0, 0) : QString("fr");
  deskLanguage_ = language.isEmpty() ? QString("fr") : language;
  auto qt = std::make_unique<QTranslator>();
  if (!language.isEmpty() &&
      qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator_ = std::move(qt);
  }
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
  // A day under way at whatever hour the demo starts: at night the day is shown as at an
  // hour of play, and the session runs on a clock moved to it, said in the status bar.
  const LocalTime real = Clock().Now();
  const LocalTime now = DemoPlayTime(real);
  if (!IsDemoPlayHour(real)) {
    IClock& base = Clock();
    demoClock_ = std::make_unique<CShiftedClock>(base, static_cast<int>(MinutesBetween(real, now)));
    realClock_ = &base;
    SetClock(demoClock_.get());
    auto* note = new QLabel(
        tr("Démonstration de nuit : journée montrée comme à %1, sur l'horloge de la démonstration")
            .arg(QString::fromStdString(FormatHHMM(now))),
        frame_->statusBar());
    note->setTextFormat(Qt::PlainText);
    note->setObjectName("demoClockNote");
    frame_->statusBar()->addPermanentWidget(note);
  }
  const std::string bytes = RedateExchangeFile(demo.readAll().toStdString(), now);
  if (bytes.empty()) return false;
  const QString path = dataFolder_ + "/PLD-TSL.pgx";
  if (!WriteFileAtomic(S(path), ShiftExchangeHours(bytes, now))) return false;
  CTressilDoc& doc = frame_->Document();
  const bool ok = doc.ImportPlanning(S(path));
  if (ok) {
    PlayDemoMorning(doc, now);
    doc.OnFileSave();
  }
  return ok;
}

void CTressilApp::ReopenLastPlanning() {
  if (!options_.fileToOpen.isEmpty()) {
    // A file the desk asked for by name: whatever stops it is reported (the document says
    // why), and the current day of the settings is none of its business.
    frame_->OpenDocumentFile(options_.fileToOpen);
    return;
  }
  if (GetSettingInt("parametres", "autoLoad", 1) == 0) return;
  const QString path = QString::fromStdString(GetSetting("general", "docCourant", ""));
  if (path.isEmpty()) return;
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) return;
  probe.close();
  if (!frame_->OpenDocumentFile(path)) SetSetting("general", "docCourant", "");
}

}  // namespace tressil
