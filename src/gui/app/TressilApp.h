#pragma once
// Start-up and exit of the program: folders, settings, language pack, file types, the day
// to reopen, and the settings written back at exit.
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <atomic>
#include <memory>

namespace tressil {

class CMainFrame;
class IClock;
class IPrinterSource;
class IQuestionPort;

class CTressilApp : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QString dataDir;          // --data-dir DIR: overrides the data folder
    QString translationsDir;  // where Lang<Name>.qm live; default: beside the program
    QString fileToOpen;       // a .tsl named on the command line
    QStringList volumes;      // --volume DIR (repeatable): folders offered as removable disks
    bool demo = false;        // --demo: start on the demo day
    bool showWindow = true;   // tests run without showing the window
    IQuestionPort* questions = nullptr;  // tests answer the questions themselves
    const IPrinterSource* printers = nullptr;  // tests list their own printers; else CUPS
  };
  static Options OptionsFromArguments(const QStringList& arguments);
  // --help and --version, or a command line that is wrong: the exit status (0, or 2 with the
  // usage in err), with what to print. -1 when the program should start.
  static int CheckArguments(const QStringList& arguments, QString& out, QString& err);
  static QString Usage();

  explicit CTressilApp(Options options, QObject* parent = nullptr);
  ~CTressilApp() override;

  // The start-up sequence; false ends the program.
  bool InitInstance();
  // Writes the settings file.
  void ExitInstance();

  static CTressilApp* Instance();
  // The interface's language, for Qt's own texts that a pack does not hold (the calendar's
  // months and days): French without a pack.
  static QLocale DeskLocale();

  const QString& ProgramFolder() const { return programFolder_; }
  const QString& DataFolder() const { return dataFolder_; }
  const QString& PlanningFolder() const { return planningFolder_; }
  const QString& SettingsPath() const { return settingsPath_; }
  const QString& PostItPath() const { return postItPath_; }
  const QString& OutgoingExchangePath() const { return outgoingExchange_; }
  const QString& IncomingExchangePath() const { return incomingExchange_; }
  const QString& TranslationsFolder() const { return translationsFolder_; }
  const QString& HelpFile() const { return helpFile_; }
  bool SocketsAvailable() const { return socketsAvailable_; }
  // False until start-up ends and while a mail is being sent: closing is refused.
  bool IsReady() const { return ready_.load(); }
  void SetReady(bool ready) { ready_.store(ready); }
  // Where the printing piece lists the printers: the tests' list, or null for CUPS.
  const IPrinterSource* PrinterSource() const { return options_.printers; }

  QString FileDescription() const;
  QString ProductVersion() const;
  QString Copyright() const;

  CMainFrame* MainFrame() const { return frame_.get(); }
  const QStringList& ExtraVolumes() const { return options_.volumes; }
  bool LanguagePackLoaded() const { return translator_ != nullptr; }

  // Writes the freedesktop file-type registration (shared-mime-info package and desktop
  // entry) under the given data folder (XDG_DATA_HOME). True when both files are in place.
  static bool RegisterFileTypes(const QString& xdgDataHome, const QString& program);

  // Imports the shipped demo day, moved to today, into the throwaway data folder (what
  // --demo starts with; tests bring it in over another day).
  bool ImportDemoDay();

 private:
  void LoadLanguage();
  void ReopenLastPlanning();
  // Once the day is on screen: what the first paint does not need.
  void AfterFirstPaint();
  bool eventFilter(QObject* watched, QEvent* event) override;

  Options options_;
  QString programFolder_, dataFolder_, planningFolder_;
  QString settingsPath_, postItPath_, outgoingExchange_, incomingExchange_;
  QString translationsFolder_, helpFile_;
  QString deskLanguage_ = QStringLiteral("fr");  // the language code of the interface
  bool socketsAvailable_ = true;
  std::atomic<bool> ready_{false};
  bool painted_ = false;
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<QTranslator> qtTranslator_;  // Qt's own texts: the buttons of message boxes
  std::unique_ptr<QTemporaryDir> demoFolder_;
  std::unique_ptr<IClock> demoClock_;  // the demo started at night: its day's clock
  IClock* realClock_ = nullptr;        // the clock it replaced, put back at the end
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace tressil
