// tressil-cli: the planning core on the command line.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "Version.h"
#include "model/Heap.h"

namespace {

// One row of the command table: name must equal argv[1] exactly, and usage is shown by help and by
// errors.
struct Command {
  const char* name;
  const char* usage;
  // Receives only the arguments that follow the command name.
  int (*run)(const tressil::cli::Args& args);
  // The options the command takes, separated by blanks; "=" after a name means it is
  // followed by a value ("--data-dir= --force"). Anything else starting with "--" is refused
  // before the command runs. nullptr: the command checks its arguments itself.
  const char* options = nullptr;
};

// The rows appear in the help listing in this order. print and printers are present only in builds
// with TRESSIL_PRINT. An empty options string refuses every option, while a row with no options
// entry leaves the checking to the command itself.
const Command kCommands[] = {
    {"dump", "dump FICHIER                 le planning (.pgx ou .tsl) en JSON",
     tressil::cli::RunDump, ""},
    {"import", "import FICHIER.pgx [--data-dir DOSSIER] [--force]\n"
               "                               importe et archive le planning de Plandor",
     tressil::cli::RunImport, "--data-dir= --force"},
    {"export", "export FICHIER SORTIE.pgx    le planning pour Plandor",
     tressil::cli::RunExport, ""},
    {"send", "send FICHIER.tsl --to ADRESSE [--server HOTE[:PORT]] [--from ADRESSE]\n"
             "                 [--data-dir DOSSIER]  envoie le planning par mail au juge-arbitre",
     tressil::cli::RunSend, "--to= --server= --from= --data-dir="},
#ifdef TRESSIL_PRINT
    {"print", "print JOUR(.tsl|.pgx) --pdf SORTIE.pdf [--landscape] [--fax] [--pages N[-M]]\n"
              "                               la feuille de pointage en PDF ; écrit le nombre de pages",
     tressil::cli::RunPrint, nullptr},  // checks its own options (status 1)
    {"printers", "printers                     les imprimantes (nom, port, \"fax\" sur la file de télécopie)",
     tressil::cli::RunPrinters, ""},
#endif
    {"desk", "desk JOUR.tsl [--at \"JJ/MM/AAAA HH:MM\"] [--force] ACTION\n"
             "                               une action de la table de marque, le jour enregistré ;\n"
             "                               --force : même si la table de marque a ouvert ce jour :\n"
             "      arrive M 1|2               pointe (ou dépointe) le joueur 1 ou 2 du match M\n"
             "      launch M [--court NOM]     lance sur le court prévu, ou sur le court NOM\n"
             "      cancel-launch M            annule le lancement\n"
             "      call M [--court NOM]       appelle le match sur le court prévu, ou sur le court\n"
             "                                 NOM (2e et 3e appels ensuite ; le lancement y met fin)\n"
             "      result M --winner 1|2|0 [--score TEXTE] [--wo] [--ab] [--vd] [--told]\n"
             "                                 valide la fiche match avec ce résultat\n"
             "      postpone M [--off]         reporte le match (--off : ne le reporte plus)\n"
             "      note M TEXTE               la note du match\n"
             "      pay ID [--cash X] [--cheque Y] [--certificate yes|no]\n"
             "                                 le joueur ID paie X en espèces, Y par chèque\n"
             "                                 (déduits du solde dû, jusqu'à zéro)\n"
             "      (M : la clé du match, EPREUVE.TABLEAU.BOITE comme \"cle\" dans dump,\n"
             "       ou son indice dans la liste de dump, à partir de 0)",
     tressil::cli::RunDesk},
    {"report", "report JOUR(.tsl|.pgx) [--json] [--pdf SORTIE.pdf]\n"
               "                               le bilan de la journée : par court le prévu et le réel,\n"
               "                               les retards et leur cause, les durées par format et\n"
               "                               catégorie, WO, abandons, reports, arrivées tardives,\n"
               "                               encaissements ; en texte, --json en JSON ; --pdf l'écrit\n"
               "                               aussi en PDF (graphique des courts compris)",
     tressil::cli::RunReport, "--json --pdf="},
    {"check", "check JOUR.tsl --at \"JJ/MM/AAAA HH:MM\" [--verif N]\n"
              "                               les alertes de la vérification à cette heure",
     tressil::cli::RunCheck},
    {"board", "board JOUR.tsl [--at \"JJ/MM/AAAA HH:MM\"] [--json] [--serve PORT]\n"
              "                [--bind ADRESSE] [--publish URL [--key-file FICHIER]]\n"
              "                               le tableau des courts du jour : --json l'écrit en JSON ;\n"
              "                               --at : l'heure pour laquelle les horaires estimés\n"
              "                               sont calculés (défaut : maintenant, chaque minute) ;\n"
              "                               --serve le sert (page, /board.json, /events) sur PORT\n"
              "                               (0 : un port libre), en lecture seule, relu quand le\n"
              "                               fichier change (vu chaque seconde) ; --bind ADRESSE\n"
              "                               (défaut 0.0.0.0, 127.0.0.1 : cette machine seule) ;\n"
              "                               --publish URL le publie sur un serveur web (nginx +\n"
              "                               nchan, docs/deploy.md), de nouveau à chaque changement,\n"
              "                               avec la clé lue dans FICHIER (sinon TRESSIL_BOARD_KEY) ;\n"
              "                               les envois des joueurs y sont refusés (405)\n"
              "       board JOUR.tsl --code    le code du jour que les joueurs tapent sur la page\n"
              "                               (gardé à côté du jour, créé à la première demande)",
     tressil::cli::RunBoard, "--at= --json --code --serve= --bind= --publish= --key-file="},
};

// Exit statuses: 0 done (and --help, --version), 1 the command failed, 2 the command line
// itself is wrong.
constexpr int kUsageError = 2;

// Used for the global help on stdout and for command-line errors on stderr.
void PrintUsage(std::ostream& out) {
  out << "usage : tressil-cli COMMANDE ARGUMENTS\n"
         "        tressil-cli [COMMANDE] --help | --version\n";
  for (const auto& c : kCommands) out << "  " << c.usage << "\n";
}

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// Whether the command's list names the option; takesValue tells whether a value follows.
bool FindOption(const char* options, const std::string& name, bool& takesValue) {
  // For example, with options "--data-dir= --force" and name "--force", the first token becomes
  // "--data-dir" and does not match; the second matches with no value. An empty list never loops,
  // and extra blanks give empty tokens that never match.
  for (const char* p = options; *p;) {
    while (*p == ' ') ++p;
    const char* end = p;
    while (*end && *end != ' ') ++end;
    std::string option(p, end);
    // takesValue is set again for each token, so it only means something when true is returned.
    takesValue = !option.empty() && option.back() == '=';
    if (takesValue) option.pop_back();
    if (!option.empty() && option == name) return true;
    p = end;
  }
  return false;
}

// The first option of args the command does not take; "" when all are known.
std::string UnknownOption(const Command& c, const tressil::cli::Args& args) {
  // With no options entry, nothing is refused here.
  if (!c.options) return {};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Bare words, a lone "-" and one-character arguments are skipped. Any other word starting with
    // "-", such as "-x" or "-5", is looked up and refused unless it is listed.
    if (a.size() < 2 || a[0] != '-' || a == "-") continue;
    bool takesValue = false;
    // The lookup is by exact name, so a joined form such as "--data-dir=X" is refused.
    if (!FindOption(c.options, a, takesValue)) return a;
    // The value after a value-taking option is skipped even when it starts with "-", so "--at -x"
    // passes this check.
    if (takesValue) ++i;  // its value
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  tressil::PrepareHeapForADay();
  // No command at all gives status 1, unlike the usage errors below, which give 2.
  if (argc < 2) {
    PrintUsage(std::cerr);
    return 1;
  }
  const std::string name = argv[1];
  if (IsHelp(name)) {
    PrintUsage(std::cout);
    return 0;
  }
  if (name == "--version") {
    std::cout << "tressil-cli " << TRESSIL_PRODUCT_VERSION << "\n";
    return 0;
  }
  // Any other option in the command's place is a usage error. A lone "-" is shorter and goes on to
  // the command lookup.
  if (name.size() > 1 && name[0] == '-') {
    std::cerr << "tressil-cli: option inconnue : " << name << "\n";
    PrintUsage(std::cerr);
    return kUsageError;
  }
  tressil::cli::Args args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (name != c.name) continue;
    // --help or -h anywhere after the command wins over running it, even where it stands as an
    // option's value.
    for (const auto& a : args) {
      if (IsHelp(a)) {
        std::cout << "usage : tressil-cli " << c.usage << "\n";
        return 0;
      }
    }
    // Unknown options are refused with status 2 before the command runs.
    if (const std::string bad = UnknownOption(c, args); !bad.empty()) {
      std::cerr << "tressil-cli: option inconnue : " << bad << "\n"
                << "usage : tressil-cli " << c.usage << "\n";
      return kUsageError;
    }
    // An exception thrown by a command becomes status 1, with its message on stderr.
    try {
      return c.run(args);
    } catch (const std::exception& e) {
      std::cerr << "tressil-cli: " << e.what() << "\n";
      return 1;
    }
  }
  // A name that matches no row gives status 1.
  std::cerr << "tressil-cli: commande inconnue : " << name << "\n";
  PrintUsage(std::cerr);
  return 1;
}
