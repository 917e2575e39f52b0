/*
 * Holds the built-in French texts by id, an optional translator set at run time, and printf-style
 * formatting into a std::string. LoadString looks up the French text and passes it through the
 * translator. The translated text is used only when its printf conversions match the French ones,
 * so a translation cannot make vsnprintf read arguments of other types. The translator is guarded
 * by a mutex: TranslateText copies it under the lock and calls the copy outside it, so it can be
 * replaced while another thread is translating.
 */
#include "Strings.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tressil {
namespace {

// The built-in French texts.
const std::unordered_map<int, const char*>& Table() {
  // The table is built once, on the first call, and the ids are stored in no particular order.
  // Many texts are printf formats whose arguments are supplied by callers. Text 181 must keep
  // seven names between slashes for ShownDate's weekday step to run, and a translation of it must
  // list the days in the same order.
  static const std::unordered_map<int, const char*> table = {
    {128, "Tressil\nPlanning vide\nTressil\nFichiers Tressil (*.tsl)\n.tsl\nTressil.Document\nTressil Document"},
    {129, "Licence erronée"},
    {130, "A propos de"},
    {131, "Fermer la boîte de dialogue"},
    {132, "Sélectionner le disque contenant le planning venant de Plandor"},
    {133, "Pas de planning dans l'unité de stockage"},
    {134, "Planning correctement importé"},
    {135, "Le planning du %s existe déjà en archive\nVoulez-vous malgré tout l'importer"},
    {136, "Enregistrer les modifications apportées à"},
    {137, "Juge Arbitre"},
    {138, "Connexion au serveur de courrier"},
    {139, "La pièce jointe n'est pas accessible"},
    {140, "Connexion au serveur de courrier impossible"},
    {141, "Connexion refusée"},
    {142, "Envoi du message ..."},
    {143, "Le planning a été correctement envoyé en pièce jointe à"},
    {144, "Adresse du destinataire <%s> ou de l'expéditeur <%s> erronée"},
    {145, "Deconnexion ..."},
    {146, "Importer un nouveau planning"},
    {147, "Planning"},
    {148, "Le fichier ne provient pas de Plandor"},
    {149, "Les paramètres de messagerie ne sont pas tous définis"},
    {150, "Options de Tressil"},
    {151, "La pièce jointe ne peut pas être créée"},
    {152, "Envoyer le planning"},
    {153, "Sélectionner le disque où vous souhaitez stocker le planning pour Plandor"},
    {154, "Transfert sur un disque amovible impossible\tL'unité %s n'est pas accessible"},
    {155, "Transfert sur un disque amovible correctement effectué"},
    {156, "Transfert sur un disque amovible impossible\tDisque plein ou protégé en écriture"},
    {157, "Transfert vers le fichier temporaire correctement effectué"},
    {158, "Transfert vers le fichier temporaire impossible"},
    {159, "-- aucun --"},
    {160, "Epreuve: %s   Tableau: %s   Format: %c"},
    {161, "( Match prévu: %s )"},
    {162, "( Match lancé: %s )"},
    {163, "( Match terminé: %s )"},
    {164, "%s - Tél: %s ou %s - Solde: %3.2f - CM: %s - Lic: %s - Clt: %s - Club: %s"},
    {165, "Non"},
    {166, "RETARD d'un joueur\t%s  convocation pour %s"},
    {167, "Le match de %s\t\t%s - %s peut être lancé"},
    {168, "Des matches se chevauchant ou sans court, ont été déplacés"},
    {169, "&Court prévu"},
    {170, "&Annuler"},
    {171, "EQUIPE"},
    {172, "HOMME"},
    {173, "DAME"},
    {174, "Fiche joueur"},
    {175, "Choisissez le tournoi et la date du planning voulu. Les plannings disponibles sont en gras."},
    {176, "Ouvrir un ancien planning"},
    {177, "Appliquer la sélection. Ouvrir le planning"},
    {178, "Fermer la boîte de dialogue"},
    {179, "Vérifier l'adresse email du juge-arbitre puis envoyer le message"},
    {180, "Envoi du planning par mail"},
    {181, "/Dimanche/Lundi/Mardi/Mercredi/Jeudi/Vendredi/Samedi/"},
    {182, "Non prévenu"},
    {183, "Convocation répondeur"},
    {184, "Ce soir"},
    {185, "Ouvrir la fiche de"},
    {186, "Saisir le résultat du match, l'heure de fin et l'avis au vainqueur pour son prochain match"},
    {187, "Catégorie"},
    {188, "Valider les modifications"},
    {189, "Annuler les modifications"},
    {190, "Date invalide (format correct JJ/MM/AAAA ou AAAA)"},
    {191, "La valeur doit être comprise entre %d et %d"},
    {192, "Impossible d'ouvrir le lien:"},
    {193, "Valider les modifications"},
    {195, "Annuler les modifications"},
    {196, "Appliquer les modifications"},
    {197, "Transfert par disque amovible"},
    {198, "Recherche en cours ..."},
    {199, "Planning du"},
    {200, "Valeurs par défaut de toutes les couleurs"},
    {201, "Valeurs par défaut de tous les paramètres"},
    {202, "Rechercher un fichier son (*.wav)"},
    {203, "Jouer le son"},
    {204, "Sons"},
    {205, "Le changement d'aspect prendra effet quand vous redémarrerez"},
    {206, "Noter un rappel et l'heure à laquelle il doit s'afficher"},
    {207, "Gérer les post-it"},
    {208, "Supprimer un post-it"},
    {209, "Ajouter un post-it"},
    {212, "--- liste vide ---"},
    {213, "&Ajouter"},
    {214, "Feuille de pointage"},
    {215, "Début"},
    {216, "Fin"},
    {217, "espèces"},
    {218, "certificat"},
    {219, "chèque"},
    {220, "arrivée"},
    {221, "MATCH REPORTE"},
    {222, "[%s] Prévenu"},
    {223, "V=victoire D=défaite"},
    {224, "Heure"},
    {225, "Cat."},
    {226, "Joueur A"},
    {227, "Joueur B"},
    {228, "Score"},
    {229, "Match suivant"},
    {230, "Club inconnu"},
    {231, "Tournoi inconnu"},
    {232, "du"},
    {233, "REPORTE"},
    {234, "Arrivé : %s"},
    {235, "%s - lancé à %s"},
    {236, "%s - Cat: %s - Format %c"},
    {237, "https://tressil.org"},
    {238, "Le post-it n'a pas été ajouté. Voulez-vous réellement fermer"},
    {240, "%s - terminé à %s"},
    {241, "Annuler"},
    {242, "OK"},
    {243, "Appliquer"},
    {250, "Importation impossible\tLe fichier %s n'est pas un planning lisible"},
    {260, "Feuille de pointage remise à la file d'impression %s"},
    {261, "Impression impossible\tL'imprimante %s n'a pas imprimé la feuille de pointage"},
    {262, "Impression impossible\tLes pages demandées ne sont pas dans la feuille de pointage"},
    {270, "Fichier des post-it illisible\tLe fichier %s est gardé tel quel jusqu'à ce que la liste soit enregistrée depuis la fenêtre Post-It"},
    {280, "Le prochain match de %s\t\t%s - %s est déjà commencé : il n'a pas été modifié"},
    {296, "Tressil ne s'est pas fermé normalement : le planning du %s a des modifications "
          "non enregistrées (la dernière le %s).\nVoulez-vous les reprendre ?\n\n"
          "Non : elles sont gardées à part dans le fichier %s."},
    {340, "arrivée de %s"},
    {341, "arrivée de %s effacée"},
    {342, "lancement du match de %s sur %s"},
    {343, "lancement du match de %s"},
    {344, "annulation du lancement du match de %s"},
    {345, "résultat de %s / %s"},
    {346, "fiche du match de %s"},
    {347, "report du match de %s"},
    {348, "fiche de %s"},
    {349, "fiche joueur"},
    {420, "appel du match de %s sur %s"},
    {421, "appelé %s · %s"},
    {422, "appelé %s · %s (%de appel)"},
    {423, "Données de la table illisibles\tLe fichier %s ne peut pas être lu (%s) : il est gardé sous le nom %s et le planning s'ouvre sans les appels qu'il tenait"},
    {424, "Match %s contre %s, %s"},
    {425, "Appel à voix haute impossible\tAucune voix n'est disponible sur cet ordinateur : les appels ne sont pas lus"},
    {350, "Annulé : %s"},
    {351, "Rétabli : %s"},
    {310, "Enregistrement automatique impossible\tLe planning n'a pas pu être écrit dans %s (%s) ; il est retenté à chaque enregistrement"},
    {311, "Copie de secours impossible\tLes modifications ne sont pas gardées dans %s (%s) ; enregistrez le planning dès que possible"},
    {312, "Planning enregistré\tL'enregistrement dans %s fonctionne de nouveau"},
    {313, "Le planning du %s a été modifié hors de cette table (par tressil-cli ou une autre table) depuis qu'elle l'a lu ou enregistré.\nVoulez-vous le remplacer par le planning de cette table ?\n\nNon : le planning de cette table est gardé à part dans le fichier %s et le planning modifié est rouvert.\nAnnuler : rien n'est enregistré."},
    {314, "Enregistrement automatique suspendu\tLe planning %s a été modifié hors de cette table : il n'est pas remplacé, vos modifications restent dans %s jusqu'à ce que vous enregistriez"},
    {315, "Planning modifié ailleurs rouvert\tLe planning de cette table est gardé dans %s"},
    {316, "le planning est ouvert à la table %s (processus %ld)"},
    {317, "Planning déjà ouvert\tLe planning est ouvert à la table %s (processus %ld) : avant chaque enregistrement, Tressil vérifie qu'il n'a pas été modifié entre-temps"},
    {318, "Attention : le planning a été enregistré depuis, le %s (par tressil-cli ou une autre table). Si vous reprenez ces modifications, l'enregistrement vous demandera s'il faut remplacer le planning enregistré."},
    {319, "Réglages illisibles\tLe fichier %s ne peut pas être lu : il est gardé sous le nom %s et les réglages par défaut sont utilisés"},
    {320, "Le planning du %s n'a pas pu être enregistré (%s) : il reste ouvert à cette table et rien d'autre n'est fait.\nVoulez-vous garder le planning de cette table à part, dans le fichier %s à côté du planning ?\n\nNon : choisir un autre dossier (une clé USB par exemple).\nAnnuler : ne rien garder à part."},
    {321, "Dossier où garder le planning de cette table"},
    {322, "Planning gardé à part\tLe planning de cette table, non enregistré, est gardé dans %s"},
    {323, "Le planning %s est ouvert à la table %s (processus %ld).\nVoulez-vous le prendre à cette table ?\n\nOui : cette table le modifie et l'enregistre ; l'autre table ne le tient plus.\nNon : il est ouvert ici en lecture seule."},
    {324, "lecture seule"},
    {325, "Lecture seule\tLe planning est tenu par la table %s (processus %ld) : la modification n'est pas gardée"},
    {326, "Montant refusé : deux décimales au plus"},
    {327, "Montant refusé : au plus %s, le fichier ne garde pas exactement un montant plus grand"},
    {328, "%s %s ?"},
    {400, "vers %s"},
    {401, "%s min de retard"},
    {402, "Horaire estimé : %s"},
    // The day's report.
    {440, "Bilan de la journée"},
    {441, "Prévu"},
    {442, "Réel"},
    {443, "Retards : %s min en moyenne, %s min médian, sur %s matchs lancés"},
    {444, "Les plus gros retards"},
    {445, "joueur en retard"},
    {446, "court occupé"},
    {447, "%s : prévu %s, lancé %s, %s min de retard"},
    {448, "Durées par format et catégorie"},
    {449, "Format %s, %s : %s matchs, %s min en moyenne (de %s à %s min)"},
    {450, "Walk-overs"},
    {451, "Abandons"},
    {452, "Matchs reportés"},
    {453, "Arrivées tardives"},
    {454, "%s (%s) : prévu %s, arrivé %s, %s min de retard"},
    {455, "Encaissements : espèces %s, chèques %s, reste dû %s (%s joueurs)"},
    {456, "aucun"},
    {457, "Bilan de la journée envoyé sur %s"},
    {458, "Impression impossible\tLe bilan de la journée n'a pas pu être envoyé sur %s"},
    {530, "%02d/%02d/%d"},
    {490, "Tableau, %s : arrivée signalée (joueur %d), à confirmer"},
    {491, "Tableau, %s : résultat proposé (match %s), à confirmer"},
    {492, "Tableau, %s : envoi refusé (%d, %s)"},
    {493, "Tableau, %s : trop d'envois, refusé (429)"},
    {600, "Publication en attente"},
    {601, "Publié %s"},
    {602, "serveur injoignable"},
    {603, "clé refusée"},
    {604, "certificat refusé : %s"},
    {605, "refusé par le serveur : %s"},
    {560, "arrivée signalée %s"},
    {561, "résultat proposé"},
    {562, "résultats proposés en conflit"},
    {563, "%s · %s"},
    {32771, "Modifier les options de Tressil\nOptions"},
    {32772, "Pointer l'arrivée du joueur sélectionné\nJoueur arrivé"},
    {32773, "Effacer la liste des messages\nEffacer les messages"},
    {32779, "Ouvrir la fiche du joueur sélectionné\nFiche joueur"},
    {32780, "Lancer le match sur le court prévu\nLancer sur le court prévu"},
    {32781, "Ouvrir la fiche du match sélectionné\nFiche match"},
    {32784, "Envoyer le planning au juge-arbitre en pièce jointe d'un mail\nEnvoyer par mail"},
    {32790, "Envoyer le planning vers un disque amovible\nEnvoyer vers un disque amovible"},
    {32791, "Envoyer la feuille de pointage par télécopie\nTélécopie"},
    {32799, "Gérer les post-it\nPost-It"},
    {32802, "Importer le planning depuis un disque amovible\nImporter depuis un disque amovible"},
    {32804, "Importer le planning depuis un fichier\nImporter depuis un fichier"},
    {32807, "Rechercher dans l'aide\nRecherche"},
    {32808, "Afficher le sommaire de l'aide\nSommaire"},
    {32809, "Ouvrir le site web de Tressil\nSupport sur le Web"},
    {32810, "Enregistrer le planning pour Plandor dans un fichier\nEnvoyer vers un fichier"},
    {32812, "Lancer le match sur un autre court\nLancer sur un autre court"},
    {32815, "Ouvrir le dernier planning importé\nPlanning courant"},
    {32817, "Importer le planning déposé par Plandor sur cette machine\nImporter depuis ma propre machine"},
    {32818, "Déposer le planning pour Plandor sur cette machine\nEnvoyer vers ma propre machine"},
    {57344, "Tressil"},
    {57345, "Prêt"},
    {57600, "Vider le planning\nNouveau"},
    {57601, "Ouvrir un planning archivé\nOuvrir un ancien planning"},
    {57603, "Enregistrer le planning\nEnregistrer"},
    {57606, "Changer l'imprimante et les options d'impression\nConfiguration de l'impression"},
    {57607, "Imprimer la feuille de pointage\nImprimer"},
    {57609, "Afficher la feuille de pointage telle qu'elle sera imprimée\nAperçu avant impression"},
    {57643, "Annuler la dernière action du bureau\nAnnuler"},
    {57644, "Rétablir l'action annulée\nRétablir"},
    {57664, "Afficher la version et le copyright de Tressil\nA propos"},
    {57665, "Quitter Tressil\nQuitter"},
    {59137, "MAJ"},
    {59392, "Afficher ou masquer la barre d'outils\nBarre d'outils"},
    {59393, "Afficher ou masquer la barre d'état\nBarre d'état"},
    {61697, "Impossible d'ouvrir le document."},
    {61698, "Impossible d'enregistrer le document."},
  };
  return table;
}

// The mutex and the translator are function-local statics, so each is created on first use and
// initialisation order between files plays no part.
std::mutex& TranslatorMutex() {
  static std::mutex m;
  return m;
}
StringTranslator& Translator() {
  static StringTranslator t;
  return t;
}

}  // namespace

// An unknown id gives "". The pointer refers to a string literal, valid for the life of the
// program.
const char* FrenchString(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? "" : it->second;
}

std::vector<int> StringIds() {
  std::vector<int> ids;
  // The ids come in the map's iteration order, not sorted.
  for (const auto& [id, text] : Table()) ids.push_back(id);
  return ids;
}

void SetStringTranslator(StringTranslator translator) {
  std::lock_guard lock(TranslatorMutex());
  // Assigning an empty function turns translation off, because TranslateText then returns the
  // French text.
  Translator() = std::move(translator);
}

// The conversions of a printf format in order, each as its length modifiers and conversion
// letter, with a "*" for every width or precision taken from the arguments. False for a
// format that is not well formed or writes through %n.
static bool FormatConversions(const std::string& format, std::vector<std::string>& out) {
  // Worked cases: "%-5.2f" gives "f" and "%*d" gives "*d", since flags and digit widths take no
  // arguments. "%ld" gives "ld", and "%%" is skipped. "%n", a lone "%" at the end, and a
  // positional "%1$s" (the "$" is not a conversion letter) all return false.
  out.clear();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i >= format.size()) return false;
    if (format[i] == '%') continue;
    std::string spec;
    while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
    // A "*" is recorded because it takes an int argument of its own, so "%*s" and "%s" are
    // different conversions.
    auto number = [&] {
      if (i < format.size() && format[i] == '*') {
        spec += '*';
        ++i;
      } else {
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
      }
    };
    number();
    if (i < format.size() && format[i] == '.') {
      ++i;
      number();
    }
    while (i < format.size() && std::strchr("hlLqjzt", format[i])) spec += format[i++];
    // Only the listed letters are accepted; any other letter, n included, makes the whole format
    // invalid.
    if (i >= format.size() || !std::strchr("diouxXeEfFgGaAcsp", format[i])) return false;
    spec += format[i];
    out.push_back(spec);
  }
  return true;
}

// Both formats must be well formed and give the same list in the same order, so "%s %d" against
// "%d %s" fails. If the French format is itself rejected, no translation can match it.
bool SameConversions(const char* french, const std::string& text) {
  std::vector<std::string> expected, found;
  return FormatConversions(french, expected) && FormatConversions(text, found) &&
         expected == found;
}

// An unknown id passes "" to the translator, and the French text "" is what comes back if the
// translation does not match.
std::string LoadString(int id) { return TranslateText(id, FrenchString(id)); }

std::string TranslateText(int id, const char* french) {
  StringTranslator t;
  {
    std::lock_guard lock(TranslatorMutex());
    // The copy is taken under the lock so that the call below runs without holding it; a
    // translator that itself calls SetStringTranslator therefore cannot block on it.
    t = Translator();
  }
  // With no translator set, the French text is returned as it is.
  if (!t) return french;
  // Many texts are printf formats: a pack whose text would take other arguments than the
  // French one is not followed for that text.
  std::string text = t(id, french);
  // For example, with French "La valeur doit être comprise entre %d et %d", a translation holding
  // "%s" is rejected and the French text is returned.
  return SameConversions(french, text) ? text : french;
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf uses up a va_list, so it measures with a copy and keeps the original for
  // the real write.
  va_copy(copy, args);
  // A null buffer of size 0 only measures: n is the length without the terminating null, or
  // negative on an encoding error.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  // When n is zero or negative, an empty string is returned.
  if (n > 0) {
    // Room is made for the terminating null that vsnprintf always writes, and the string is shrunk
    // back afterwards. For example, "%02d/%02d/%d" with 19, 6 and 2010 gives n = 10, an 11-byte
    // buffer, and the result "19/06/2010".
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

}  // namespace tressil
