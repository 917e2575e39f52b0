// tressil-cli: the planning core on the command line.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const tressil::cli::Args& args);
};

const Command kCommands[] = {
    {"dump", "dump FICHIER                 le planning (.pgx ou .tsl) en JSON",
     tressil::cli::RunDump},
    {"import", "import FICHIER.pgx [--data-dir DOSSIER] [--force]\n"
               "                               importe et archive le planning de Plandor",
     tressil::cli::RunImport},
    {"export", "export FICHIER SORTIE.pgx    le planning pour Plandor",
     tressil::cli::RunExport},
    {"send", "send FICHIER.tsl --to ADRESSE [--server HOTE[:PORT]] [--from ADRESSE]\n"
             "                 [--data-dir DOSSIER]  envoie le planning par mail au juge-arbitre",
     tressil::cli::RunSend},
#ifdef TRESSIL_PRINT
    {"print", "print JOUR(.tsl|.pgx) --pdf SORTIE.pdf [--landscape] [--fax] [--pages N[-M]]\n"
              "                               la feuille de pointage en PDF ; écrit le nombre de pages",
     tressil::cli::RunPrint},
    {"printers", "printers                     les imprimantes (nom, port, \"fax\" sur la file de télécopie)",
     tressil::cli::RunPrinters},
#endif
    {"desk", "desk JOUR.tsl [--at \"JJ/MM/AAAA HH:MM\"] ACTION\n"
             "                               une action de la table de marque, le jour enregistré :\n"
             "      arrive M 1|2               pointe (ou dépointe) le joueur 1 ou 2 du match M\n"
             "      launch M [--court NOM]     lance sur le court prévu, ou sur le court NOM\n"
             "      cancel-launch M            annule le lancement\n"
             "      result M --winner 1|2|0 [--score TEXTE] [--wo] [--ab] [--vd] [--told]\n"
             "                                 valide la fiche match avec ce résultat\n"
             "      postpone M [--off]         reporte le match (--off : ne le reporte plus)\n"
             "      note M TEXTE               la note du match\n"
             "      pay ID [--cash X] [--cheque Y] [--certificate yes|no]\n"
             "                                 valide la fiche du joueur ID\n"
             "      (M : indice du match dans la liste de dump, à partir de 0)",
     tressil::cli::RunDesk},
    {"check", "check JOUR.tsl --at \"JJ/MM/AAAA HH:MM\" [--verif N]\n"
              "                               les alertes de la vérification à cette heure",
     tressil::cli::RunCheck},
};

int Usage() {
  std::cerr << "usage : tressil-cli COMMANDE ARGUMENTS\n";
  for (const auto& c : kCommands) std::cerr << "  " << c.usage << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string name = argv[1];
  tressil::cli::Args args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (name != c.name) continue;
    try {
      return c.run(args);
    } catch (const std::exception& e) {
      std::cerr << "tressil-cli: " << e.what() << "\n";
      return 1;
    }
  }
  std::cerr << "tressil-cli: commande inconnue : " << name << "\n";
  return Usage();
}
