// send: the planning of a day mailed to the referee, as the desk's "send by mail" command
// does, without a screen.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

#include "CliCommon.h"
#include "Commands.h"
#include "Version.h"
#include "comm/MailJob.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil::cli {
namespace {

const char* const kUsage =
    "usage : tressil-cli send FICHIER.tsl --to ADRESSE [--server HOTE[:PORT]] "
    "[--from ADRESSE] [--data-dir DOSSIER]";

// Lines of the messages list: information on stdout, warnings and errors on stderr.
class ConsoleMessages : public IMessagePort {
 public:
  void AddMessage(int icon, const std::string& text) override {
    if (CallsForAttention(icon)) {
      std::cerr << "tressil-cli: " << OneLine(text) << "\n" << std::flush;
    } else {
      std::cout << OneLine(text) << "\n" << std::flush;
    }
  }
  void ClearMessages() override {}
};

// Prints what the log gained since the last call; a log that was rewritten is printed whole.
class ConsoleLog {
 public:
  void Show(const std::string& whole) {
    if (whole.compare(0, shown_.size(), shown_) == 0) {
      std::cout << whole.substr(shown_.size());
    } else {
      std::cout << whole;
    }
    std::cout << std::flush;
    shown_ = whole;
  }
  void End() {
    if (!shown_.empty() && shown_.back() != '\n') std::cout << "\n" << std::flush;
  }

 private:
  std::string shown_;
};

}  // namespace

int RunSend(const Args& args) {
  std::string file, to, server, from, dataDir;
  bool hasTo = false, hasServer = false, hasFrom = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--to" && hasValue) {
      to = args[++i];
      hasTo = true;
    } else if (a == "--server" && hasValue) {
      server = args[++i];
      hasServer = true;
    } else if (a == "--from" && hasValue) {
      from = args[++i];
      hasFrom = true;
    } else if (a == "--data-dir" && hasValue) {
      dataDir = args[++i];
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail(kUsage);
    }
  }
  if (file.empty() || !hasTo) return Fail(kUsage);
  dataDir = DataFolder(dataDir);

  // The worker records the recipient in the process's store: it holds the settings of DIR.
  const std::string settingsPath = dataDir + "/" + FrenchString(IDS_APP_NAME) + ".xml";
  CSettingsStore& settings = Settings();
  LoadDataSettings(settings, settingsPath);

  ConsoleMessages messages;
  ConsolePort questions;
  CSettingsStore scratch;  // the document's own keys (current day) stay out of the file
  CTressilDoc doc({dataDir + "/Planning", TempFolder()}, messages, questions, scratch);
  if (!LoadDay(file, doc, questions)) return FailWith(questions, "lecture impossible");
  if (doc.matches.empty()) return Fail("Le planning " + file + " ne contient aucun match.");
  if (!MakeDirectories(doc.Paths().planningFolder))
    return Fail("Le dossier " + doc.Paths().planningFolder + " ne peut pas être créé.");

  // Options given on the command line stand in for the stored ones during this send only.
  MailSettings mail = MailSettings::Load();
  if (hasServer) mail.serveur = server;
  if (hasFrom) mail.expediteur = from;

  MailJob job;
  const PlanningMailInfo planning{doc.tournoi.GetFileDate(), doc.tournoi.GetTitle(),
                                  doc.tournoi.GetLabel()};
  const MailPreparation prepared =
      PrepareMailJob(job, mail, planning, doc.Paths().planningFolder, messages,
                     [&doc](const std::string& path) { return doc.WritePlanning(path); });
  if (prepared == MailPreparation::SettingsMissing)
    return Fail("--server et --from, ou les réglages de " + settingsPath + ", sont nécessaires.");
  if (prepared != MailPreparation::Ready) return 1;

  job.SetRecipient(to);  // what the dialog's address field would hold
  ConsoleLog console;
  const bool sent =
      RunMailWorker(job, messages, [&console](const std::string& whole) { console.Show(whole); });
  console.End();
  if (!sent) return 1;
  if (!settings.SaveSettings(settingsPath, TRESSIL_PRODUCT_VERSION))
    return Fail("Les réglages " + settingsPath + " ne peuvent pas être écrits.");
  return 0;
}

}  // namespace tressil::cli
