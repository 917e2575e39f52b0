/*
 * Holds the board's texts in one table built on first call and serves them three ways: the French
 * of a key, one text in the desk's language, or every text as a JSON object. Each lookup scans the
 * table from the start. Translation goes through TranslateText with kBoardTextId, so the JSON
 * follows the desk's language at the moment it is built.
 */
#include "board/BoardTexts.h"

#include "board/Board.h"
#include "text/Strings.h"

namespace tressil {

const std::vector<BoardText>& BoardTexts() {
  // Built once, on first use, and kept for the program's life. Keys are compared exactly, so
  // "horaireAVenir" and "HoraireAVenir" are two separate texts. The order here is the order of the
  // keys in BoardTextsJson.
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
      {"vers", "vers %s"},
      {"retardMin", "%s min de retard"},
      {"appele", "appelé %s · %s"},
      {"appeleEncore", "appelé %s · %s (%se appel)"},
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
      {"suivre", "Suivre"},
      {"nePlusSuivre", "Ne plus suivre"},
      {"suivis", "Joueurs suivis"},
      {"armer", "Activer l'alerte (son et vibration)"},
      {"alerteArmee", "Alerte activée : son et vibration à l'appel."},
      {"ecranAllume", "Pas de notification sur ce réseau : gardez l'écran allumé."},
      {"alerteAppel", "%s : appelé sur %s"},
      {"alerteLance", "%s : match lancé sur %s"},
      {"alerteDeplace", "%s : maintenant vers %s, %s"},
      {"vu", "Vu"},
      {"jeSuisArrive", "Je suis arrivé"},
      {"choisir", "— choisissez votre nom —"},
      {"codeDuJour", "Code du jour"},
      {"envoyer", "Envoyer"},
      {"fermer", "Fermer"},
      {"envoi", "Envoi…"},
      {"arriveeSignalee", "arrivée signalée, attendez la confirmation du bureau"},
      {"arriveeConfirmee", "arrivée confirmée par le bureau"},
      {"passezAuBureau", "passez au bureau"},
      {"codeErrone", "code erroné"},
      {"tropDEssais", "trop d'essais : réessayez dans 10 minutes"},
      {"ferme", "le bureau ne prend pas ces envois pour l'instant"},
      {"recharge", "le tableau a changé : il est rechargé, vérifiez et envoyez à nouveau"},
      {"notreScore", "Notre score"},
      {"vainqueur", "Vainqueur"},
      {"score", "Score (par ex. 6/4 6/4)"},
      {"resultatPropose", "résultat proposé, attendez la confirmation du bureau"},
      {"conflit", "un autre résultat attend déjà le bureau"},
      {"refuse", "refusé : %s"},
      {"sansReponse", "pas de réponse du bureau, réessayez"},
      {"langue", "fr"},
  };
  return texts;
}

const char* BoardFrench(const std::string& key) {
  // Scans the entries in order and returns the first key that is equal, so a repeated key would
  // hide any later entry with the same name.
  for (const BoardText& text : BoardTexts())
    if (key == text.key) return text.french;
  // An unknown key gives an empty C string, never null, so callers can test its first character.
  return "";
}

std::string BoardTextOf(const std::string& key) {
  const char* french = BoardFrench(key);
  // An unknown key (empty French) skips translation and gives an empty string.
  return *french ? TranslateText(kBoardTextId, french) : std::string();
}

std::string BoardTextsJson() {
  std::string out = "{";
  for (const BoardText& text : BoardTexts()) {
    // A comma goes before every pair but the first. After the opening '{' the string has size 1,
    // so the first pair adds none and every later one adds one.
    if (out.size() > 1) out += ',';
    AppendJsonString(out, text.key);
    out += ':';
    // Only the values are translated, and they are translated now; the keys stay as written in the
    // table.
    AppendJsonString(out, TranslateText(kBoardTextId, text.french));
  }
  out += '}';
  return out;
}

}  // namespace tressil
