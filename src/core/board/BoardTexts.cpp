#include "board/BoardTexts.h"

#include "board/Board.h"
#include "text/Strings.h"

namespace tressil {

const std::vector<BoardText>& BoardTexts() {
  static const std::vector<BoardText> texts = {
      {"titre", "Tableau des courts"},
      {"misAJour", "mis à jour à %s"},
      {"aucunPlanning", "Aucun planning ouvert."},
      {"surLesCourts", "Sur les courts"},
      {"libre", "Libre"},
      {"enCoursDepuis", "En cours depuis %s"},
      {"ensuite", "Ensuite"},
      {"horaireAVenir", "horaire à venir"},
      {"pasAvant", "pas avant %s"},
      {"aucunCourt", "Aucun court."},
      {"aDeterminer", "à déterminer"},
      {"resultats", "Résultats"},
      {"aucunResultat", "Aucun résultat pour l'instant."},
      {"ouJeJoue", "Où je joue ?"},
      {"votreNom", "Votre nom"},
      {"tapez", "Tapez une partie de votre nom."},
      {"aucunJoueur", "Aucun joueur trouvé."},
      {"precisez", "… précisez le nom."},
      {"enCoursSur", "En cours sur %s depuis %s"},
      {"HoraireAVenir", "Horaire à venir"},
      {"PasAvant", "Pas avant %s"},
      {"reporte", "Match reporté"},
      {"termine", "Terminé"},
      {"gagne", "Gagné"},
      {"perdu", "Perdu"},
      {"joue", "Joué"},
      {"contre", "%s contre %s"},
      {"connexionPerdue", "Connexion perdue, nouvel essai dans 10 s."},
      {"langue", "fr"},
  };
  return texts;
}

const char* BoardFrench(const std::string& key) {
  for (const BoardText& text : BoardTexts())
    if (key == text.key) return text.french;
  return "";
}

std::string BoardTextOf(const std::string& key) {
  const char* french = BoardFrench(key);
  return *french ? TranslateText(kBoardTextId, french) : std::string();
}

std::string BoardTextsJson() {
  std::string out = "{";
  for (const BoardText& text : BoardTexts()) {
    if (out.size() > 1) out += ',';
    AppendJsonString(out, text.key);
    out += ':';
    AppendJsonString(out, TranslateText(kBoardTextId, text.french));
  }
  out += '}';
  return out;
}

}  // namespace tressil
