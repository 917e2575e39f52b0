/*
 * Reads and writes players and teams in the import/export XML form. It derives a birth year, an
 * age category and formatted phone numbers from a player's text fields, and looks players up by
 * id. CJoueurs keeps its players as owned pointers in a vector, plus an id-to-index table built
 * only when needed. Append, DeleteAll, the writable accessors and the non-const FindById mark that
 * table stale. The const FindById rebuilds it on its next lookup, or when it finds the table
 * disagreeing with the list. Team names are built through the same FindById, so one table serves
 * every name shown.
 */
#include "Joueurs.h"

#include <algorithm>
#include <utility>

#include "Cp1252.h"
#include "TextScan.h"
#include "Tournoi.h"
#include "XmlStream.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// One-character members hold the Windows-1252 byte of the file.
char FirstByte(const std::string& utf8, char fallback) {
  // The whole string is converted though only its first byte is kept. An empty attribute or
  // element gives the fallback, so a missing sexe reads as 'H'.
  const std::string bytes = Utf8ToCp1252(utf8);
  return bytes.empty() ? fallback : bytes[0];
}

}  // namespace

// ---------------------------------------------------------------- CJoueur

void CJoueur::ReadXml(CXmlReader& reader) {
  // When no joueur element comes next, every member keeps what it held before, and bModifie is not
  // cleared either.
  if (!reader.EnterElement("joueur")) return;
  id = reader.GetAttributeInt16("id");
  sexe = FirstByte(reader.GetAttribute("sexe"), 'H');
  // Only the exact value "equipe" makes a team; any other or missing type reads as a single
  // player.
  bEquipe = reader.GetAttribute("type") == "equipe" ? 1 : 0;
  licence = reader.GetElement("licence");
  nom = reader.GetElement("nom");
  prenom = reader.GetElement("prenom");
  adresse1 = reader.GetElement("adresse1");
  adresse2 = reader.GetElement("adresse2");
  codePostal = reader.GetElement("codePostal");
  ville = reader.GetElement("ville");
  telephone1 = reader.GetElement("telephone1");
  telephone2 = reader.GetElement("telephone2");
  dateNais = reader.GetElement("dateNais");
  solde = reader.GetElementFloat("solde");
  clastSimple = reader.GetElement("clastSimple");
  clastDouble = reader.GetElement("clastDouble");
  club = reader.GetElement("club");
  email = reader.GetElement("email");
  inscription = reader.GetElementInt32("inscription");
  commentaire = reader.GetElement("commentaire");
  soldeType = FirstByte(reader.GetElement("soldeType"), ' ');
  nationalite = reader.GetElement("nationalite");
  etranger = reader.GetElementInt32("etranger");
  assimile = reader.GetElementInt32("assimile");
  montantCheque = reader.GetElementFloat("montantCheque");
  montantEspece = reader.GetElementFloat("montantEspece");
  // A team without an equipiers element keeps its earlier nEquipier and iEquipier.
  if (bEquipe && reader.EnterElement("equipiers")) {
    // Only five members are kept, and the count says how many are kept, so that writing
    // the team back never goes past them.
    const std::int16_t n = reader.GetAttributeInt16("nEquipier");
    // A count of 7 keeps 5 and reads only five iEquipier elements; a negative count keeps 0 and
    // reads none.
    nEquipier = static_cast<std::int16_t>(std::clamp<int>(n, 0, kMaxEquipiers));
    for (int k = 0; k < nEquipier; ++k) iEquipier[k] = reader.GetElementInt16("iEquipier");
    reader.LeaveElement();
  }
  // Cleared after reading, so a freshly imported player is skipped by WriteXml until bModifie is
  // set again.
  bModifie = 0;
  reader.LeaveElement();
}

void CJoueur::WriteXml(CXmlWriter& writer) const {
  // An unchanged player writes nothing at all, not even an empty element, which is why
  // CJoueurs::WriteXml counts only changed players in nb.
  if (!bModifie) return;
  writer.OpenElement("joueur");
  writer.WriteAttribute("id", id);
  writer.WriteAttribute("sexe", sexe);
  writer.WriteAttribute("type", bEquipe ? "equipe" : "simple");
  writer.WriteElement("licence", licence);
  writer.WriteElement("nom", nom);
  writer.WriteElement("prenom", prenom);
  writer.WriteElement("adresse1", adresse1);
  writer.WriteElement("adresse2", adresse2);
  writer.WriteElement("codePostal", codePostal);
  writer.WriteElement("ville", ville);
  writer.WriteElement("telephone1", telephone1);
  writer.WriteElement("telephone2", telephone2);
  writer.WriteElement("dateNais", dateNais);
  writer.WriteAmount("solde", solde);
  writer.WriteElement("clastSimple", clastSimple);
  writer.WriteElement("clastDouble", clastDouble);
  writer.WriteElement("club", club);
  writer.WriteElement("email", email);
  writer.WriteElement("commentaire", commentaire);
  writer.WriteElement("soldeType", soldeType);
  writer.WriteElement("nationalite", nationalite);
  writer.WriteElement("etranger", static_cast<std::int16_t>(etranger));
  writer.WriteElement("assimile", static_cast<std::int16_t>(assimile));
  writer.WriteAmount("montantCheque", montantCheque);
  writer.WriteAmount("montantEspece", montantEspece);
  if (bEquipe) {
    // Clamped again because nEquipier is a public field that may have been set outside 0..5 after
    // reading. A count of 9 writes nEquipier="5" and five iEquipier, so the count and the elements
    // agree.
    const int n = std::clamp<int>(nEquipier, 0, kMaxEquipiers);
    writer.OpenElement("equipiers");
    writer.WriteAttribute("nEquipier", static_cast<std::int16_t>(n));
    for (int k = 0; k < n; ++k) writer.WriteElement("iEquipier", iEquipier[k]);
    writer.CloseElement();
  }
  writer.CloseElement();
}

int CJoueur::GetBirthYear() const {
  if (dateNais.empty()) return -1;
  std::int64_t v[3] = {0, 0, 0};
  std::int64_t year;
  // The count ScanInts returns picks the year: with 3 numbers the third is the year, with 1 the
  // only one is; a count of 2 or any other gives -1.
  switch (ScanInts(dateNais, '/', v, 3)) {
    case 3: year = v[2]; break;
    case 1: year = v[0]; break;
    default: return -1;
  }
  // Clamped to a million either way so that seasonYear - birth in GetCategory stays small. A
  // scanned year of exactly -1 reads as no year.
  return static_cast<int>(std::clamp<std::int64_t>(year, -1000000, 1000000));
}

std::string CJoueur::GetCategory(int seasonYear) const {
  const int birth = GetBirthYear();
  if (birth == -1) return "";
  // Computed in long long, then banded. An age of 9 gives "9 ans"; 44 gives "+40 ans" since 44 / 5
  // * 5 = 40; 74 gives "+70 ans". A birth year after the season gives a negative age and "-8 ans".
  const long long age = static_cast<long long>(seasonYear) - birth;
  if (age <= 8) return "-8 ans";
  if (age <= 18) return std::to_string(age) + " ans";
  if (age <= 34) return "Senior";
  if (age <= 74) return "+" + std::to_string(age / 5 * 5) + " ans";
  return "+75 ans";
}

std::string CJoueur::GetTelephone(int n, const std::string& type) const {
  if (n != 1 && n != 2) return "";
  const std::string& number = n == 1 ? telephone1 : telephone2;
  // Other federations get the number exactly as typed, punctuation included.
  if (!FederationGroupsPhones(type)) return number;
  std::string digits;
  for (char c : number) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Digits only, grouped only when exactly ten remain: "01.23.45.67.89" becomes "01 23 45 67 89",
  // while nine or eleven digits come back run together without spaces.
  if (digits.size() != 10) return digits;
  std::string pairs;
  for (std::size_t i = 0; i < 10; i += 2) {
    if (i) pairs += ' ';
    pairs.append(digits, i, 2);
  }
  return pairs;
}

// ---------------------------------------------------------------- CJoueurs

void CJoueurs::ReadXml(CXmlReader& reader) {
  if (!reader.EnterElement("joueurs")) return;
  const std::int16_t nb = reader.GetAttributeInt16("nb");
  // Players are appended after any already held, so the reserve adds to the current size. A zero
  // or negative nb reads no player but still leaves the element.
  if (nb > 0) players_.reserve(players_.size() + static_cast<std::size_t>(nb));
  for (int i = 0; i < nb; ++i) {
    auto joueur = std::make_unique<CJoueur>();
    joueur->ReadXml(reader);
    // Append marks the id table stale for each player added.
    Append(std::move(joueur));
  }
  reader.LeaveElement();
}

void CJoueurs::WriteXml(CXmlWriter& writer) const {
  // nb counts only players with bModifie set, matching the ones CJoueur::WriteXml actually writes.
  const auto changed = std::count_if(players_.begin(), players_.end(),
                                     [](const auto& j) { return j->bModifie != 0; });
  writer.OpenElement("joueurs");
  writer.WriteAttribute("nb", static_cast<std::int16_t>(changed));
  for (const auto& j : players_) j->WriteXml(writer);
  writer.CloseElement();
}

CJoueur* CJoueurs::FindById(std::int16_t id) {
  // Delegates to the const lookup, then marks the table stale because the caller may change the
  // returned player's id.
  CJoueur* found = const_cast<CJoueur*>(std::as_const(*this).FindById(id));
  Touched();
  return found;
}

void CJoueurs::MakeById() const {
  std::int16_t highest = -1;
  for (const auto& j : players_) highest = std::max(highest, j->id);
  // Sized by the highest id present, so sparse ids cost a slot each. With no players or only
  // negative ids, highest stays -1 and the table is empty.
  byId_.assign(static_cast<std::size_t>(highest + 1), -1);
  // Walked from the back so that earlier players overwrite later ones with the same id: id 3 at
  // positions 1 and 4 leaves byId_[3] = 1.
  for (std::size_t i = players_.size(); i-- > 0;) {
    const std::int16_t id = players_[i]->id;
    if (id >= 0) byId_[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(i);  // the first wins
  }
  byIdMade_ = true;
}

const CJoueur* CJoueurs::FindById(std::int16_t id) const {
  if (id == -1) return nullptr;
  const CJoueur* listed = nullptr;  // where the table says
  if (id >= 0) {
    if (!byIdMade_) MakeById();
    const auto at = static_cast<std::size_t>(id);
    const std::int32_t i = at < byId_.size() ? byId_[at] : -1;
    if (i >= 0) listed = players_[static_cast<std::size_t>(i)].get();
    // A hit counts only if the player there still carries the id; a player whose id was changed
    // through a kept pointer fails this check.
    if (listed && listed->id == id) return listed;
  }
  // Not in the table: none, a negative id, or an id changed through a player kept from
  // earlier, which the table cannot see. The list tells; a table found wrong is made again.
  const CJoueur* found = nullptr;
  for (const auto& j : players_) {
    if (j->id == id) {
      found = j.get();
      break;
    }
  }
  // Rebuilt when the list found the id, or the table pointed at a player with another id, since
  // either shows the table is out of date. A plain miss leaves it, so repeated lookups of an
  // absent id do not rebuild each time.
  if (id >= 0 && (found || listed)) MakeById();
  return found;
}

namespace {

// `find` gives the player of an id, or nullptr.
template <class Find>
std::string DisplayName(const CJoueur* j, bool withFirstName, const Find& find) {
  if (!j) return "";
  // A single player: "nom prenom" joined by a space, or nom alone.
  if (!j->bEquipe) return withFirstName ? j->nom + ' ' + j->prenom : j->nom;
  if (!j->nom.empty()) return j->nom;
  // A nameless team is shown by its first two members' names. A member's own name is
  // taken as it stands, never expanded again: a team listed as its own member must not
  // send us round in circles.
  std::string name;
  // A team with fewer than two members shows only those. An unknown member id adds an empty name
  // but keeps its separator: members 4 and 99, with 99 unknown, give "NOM4 / ".
  const int members = std::clamp<int>(j->nEquipier, 0, 2);
  for (int k = 0; k < members; ++k) {
    if (k) name += " / ";
    if (const CJoueur* m = find(j->iEquipier[k])) name += m->nom;
  }
  return name;
}

}  // namespace

std::string CJoueurs::GetPlayerName(std::int16_t id, bool withFirstName) const {
  // Member names go through the same const FindById, which may rebuild the shared table.
  return DisplayName(FindById(id), withFirstName,
                     [this](std::int16_t member) { return FindById(member); });
}

std::vector<std::string> CJoueurs::GetPlayerNames(const std::vector<std::int16_t>& ids,
                                                  bool withFirstName) const {
  auto find = [this](std::int16_t id) { return FindById(id); };
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (std::int16_t id : ids) names.push_back(DisplayName(find(id), withFirstName, find));
  return names;
}

std::string CJoueurs::GetSummary(std::int16_t id, const std::string& type) const {
  const CJoueur* j = FindById(id);
  if (!j) return "";
  // The format is filled in order: name, the two phones, the balance as a double, the certificate
  // word, licence, clastSimple and club. This order must match the placeholders of the resource
  // string.
  const std::string format = LoadString(IDS_PLAYER_SUMMARY);
  const std::string name = GetPlayerName(id, true);
  const std::string tel1 = j->GetTelephone(1, type);
  const std::string tel2 = j->GetTelephone(2, type);
  // A seen certificate shows the literal "ok", not a resource string.
  const std::string cm = j->bCertificat ? std::string("ok") : LoadString(IDS_NO);
  return FormatText(format.c_str(), name.c_str(), tel1.c_str(), tel2.c_str(),
                    static_cast<double>(j->solde), cm.c_str(), j->licence.c_str(),
                    j->clastSimple.c_str(), j->club.c_str());
}

CJoueur& CJoueurs::Append(std::unique_ptr<CJoueur> joueur) {
  // A null pointer is replaced by a default player, so the list never holds null and the returned
  // reference points at a real player.
  if (!joueur) joueur = std::make_unique<CJoueur>();
  players_.push_back(std::move(joueur));
  Touched();
  return *players_.back();
}

}  // namespace tressil
