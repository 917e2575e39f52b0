// Helper of the printing tests.
//
//   print_tool fixture OUT.tsl COUNT   writes the sheet's test day with COUNT matches
//   print_tool desk DAY.tsl DATA_DIR   starts the desk on DAY with the machine's printers
//                                      (CUPS_SERVER), turns the desk's printer to landscape,
//                                      then runs the fax command and the print command with
//                                      their dialogs accepted
//
// desk writes "printers N fax I", then after each command "after <command>: <printer name>
// <orientation>" and at the end the messages list, newest last, as "message <icon>: text".
#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/PrintCommand.h"
#include "document/Ports.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;

namespace {

class Silent : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return true; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

CJoueur& AddPlayer(CJoueurs& joueurs, int id, const std::string& nom, const std::string& licence,
                   float solde, const std::string& club) {
  auto j = std::make_unique<CJoueur>();
  j->id = static_cast<std::int16_t>(id);
  j->nom = nom;
  j->prenom = "";
  j->licence = licence;
  j->solde = solde;
  j->clastSimple = "15/4";
  j->club = club;
  return joueurs.Append(std::move(j));
}

int Fixture(const std::string& out, int count) {
  Silent port;
  CSettingsStore settings;
  CTressilDoc doc({"/tmp", "/tmp"}, port, port, settings);
  doc.tournoi.src = "Plandor";
  doc.tournoi.date = "Samedi 12/07/2010";
  doc.tournoi.type = "FFT";
  doc.tournoi.nom = "Open d'été";
  doc.tournoi.clubNom = "T.C. Saint-Éloi";
  doc.tournoi.courts = {"Central", "Court 2"};
  CJoueur& dupont = AddPlayer(doc.joueurs, 1, "Dupont Jean", "1234567A", 12.5f, "TC Saint-Éloi");
  dupont.montantCheque = 20.0f;
  dupont.bCertificat = 1;
  AddPlayer(doc.joueurs, 2, "Martin Éric", "", 0.0f,
            "Association sportive du très long nom de club de la vallée");
  AddPlayer(doc.joueurs, 3, "Noah Yannick", "7654321B", 0.0f, "RC Paris");
  AddPlayer(doc.joueurs, 4, "Borg Bjorn", "1111111C", 0.0f, "SLTC");
  for (int i = 0; i < count; ++i) {
    auto m = doc.matches.CreateMatch();
    char hour[16];
    std::snprintf(hour, sizeof hour, "%02d:%02d", 9 + i / 4, (i % 4) * 15);
    m->boite.heure = hour;
    m->boite.court = "Central";
    m->labelEpr = "SM";
    m->iJoueur1 = 3;
    m->iJoueur2 = 4;
    m->nomJoueur1 = "Noah Yannick";
    m->nomJoueur2 = "Borg Bjorn";
    if (i == 0) {  // played: Dupont won, warned of his next match at 14:00
      m->iJoueur1 = 1;
      m->iJoueur2 = 2;
      m->nomJoueur1 = "Dupont Jean";
      m->nomJoueur2 = "Martin Éric";
      m->bEntrant1 = 1;
      m->heureArrivee1 = "09:05";
      m->heureArrivee2 = "09:10";
      m->heureLancement = "09:12";
      m->courtLancement = "Central";
      m->heureFin = "10:40";
      m->boite.vainqueur = 1;
      m->boite.score = "6/4 7/5";
      m->boite.bPrevenu = 1;
      m->prochain.date = "12/07/2010";
      m->prochain.heure = "14:00";
    } else if (i == 1) {  // postponed, with a score that must not show
      m->bReporte = 1;
      m->boite.score = "9/9";
      m->boite.note = "Pluie";
    } else if (i == 2) {  // a player the list does not hold
      m->iJoueur2 = 99;
      m->nomJoueur2 = "Inconnu Paul";
      m->bEntrant2 = 1;
    }
    doc.matches.Append(std::move(m));
  }
  return doc.OnSaveDocument(out) ? 0 : 1;
}

void Report(const char* after, QPrinter& printer) {
  std::printf("after %s: %s %s\n", after, printer.printerName().toUtf8().constData(),
              printer.pageLayout().orientation() == QPageLayout::Landscape ? "landscape"
                                                                           : "portrait");
}

int Desk(int argc, char** argv, const std::string& day, const std::string& dataDir) {
  QApplication qapp(argc, argv);
  CTressilApp::Options o;
  o.dataDir = QString::fromStdString(dataDir);
  o.fileToOpen = QString::fromStdString(day);
  o.showWindow = false;
  CTressilApp app(o);
  if (!app.InitInstance()) return 2;
  CMainFrame* frame = app.MainFrame();
  // Printing is a piece the desk opens, listing the printers then.
  auto& printing = static_cast<CPrintCommand&>(*frame->Printing());
  std::printf("printers %d fax %d\n", printing.Printers().GetCount(), printing.FaxIndex());
  frame->UpdateCommandUI();
  if (!frame->Action(ID_FILE_PRINT)->isEnabled() || !frame->Action(ID_SEND_FAX)->isEnabled())
    return 3;
  printing.askPrint = [](QPrinter& printer, int pages) {
    std::printf("dialog on %s, %d page(s)\n", printer.printerName().toUtf8().constData(), pages);
    return true;
  };
  printing.Printer().setPageOrientation(QPageLayout::Landscape);
  Report("start", printing.Printer());
  frame->Action(ID_SEND_FAX)->trigger();
  Report("fax", printing.Printer());
  frame->Action(ID_FILE_PRINT)->trigger();
  Report("print", printing.Printer());
  CMessageList* list = frame->Messages();
  for (int row = list->LineCount() - 1; row >= 0; --row) {
    std::printf("message %d: %s\n", list->LineIcon(row), list->LineText(row).toUtf8().constData());
  }
  app.ExitInstance();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "fixture") return Fixture(argv[2], std::atoi(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "desk") return Desk(argc, argv, argv[2], argv[3]);
  std::fprintf(stderr, "usage: print_tool fixture OUT.tsl COUNT | desk DAY.tsl DATA_DIR\n");
  return 2;
}
