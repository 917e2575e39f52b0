#pragma once
// The entrants of the day: single players and teams. Matches refer to them by `id`.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tressil {

class CArchive;
class CXmlReader;
class CXmlWriter;

class CJoueur {
 public:
  static constexpr int kMaxEquipiers = 5;

  std::int32_t bEquipe = 0;      // a team
  std::int32_t bCertificat = 0;  // medical certificate seen
  std::int32_t bModifie = 0;     // changed at the desk since import: sent back to Plandor
  std::int16_t id = 0;
  std::string licence;
  std::string nom;  // for a team, its name (may be empty)
  std::string prenom;
  std::string adresse1;
  std::string adresse2;
  std::string codePostal;
  std::string ville;
  std::string telephone1;
  std::string telephone2;
  std::string dateNais;  // DD/MM/YYYY or a year alone
  float solde = 0.0f;    // still due
  std::string clastSimple;
  std::string clastDouble;
  char sexe = 'H';  // Windows-1252 byte; 'H' a man, anything else a woman
  std::string club;
  std::string email;
  std::int32_t inscription = 0;  // one bit per event entered
  std::string commentaire;
  char soldeType = ' ';  // Windows-1252 byte, kept for Plandor
  std::string nationalite;
  std::int32_t etranger = 0;
  std::int32_t assimile = 0;
  float montantCheque = 0.0f;
  float montantEspece = 0.0f;
  std::int16_t nEquipier = 0;  // 0..kMaxEquipiers once read
  std::array<std::int16_t, kMaxEquipiers> iEquipier{};

  // Import form: the next `joueur` element; the player keeps its defaults when there is
  // none. Clears bModifie.
  void ReadXml(CXmlReader& reader);
  // Export form; writes nothing unless bModifie is set.
  void WriteXml(CXmlWriter& writer) const;
  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);

  // -1 when dateNais holds neither a full date nor a year alone.
  int GetBirthYear() const;
  // Age category for the sporting year ("-8 ans", "12 ans", "Senior", "+40 ans",
  // "+75 ans"); "" without a year of birth.
  std::string GetCategory(int seasonYear) const;
  // telephone1 (n = 1) or telephone2 (n = 2), as five pairs of digits for the federations
  // that write them so; "" for another n.
  std::string GetTelephone(int n, const std::string& type) const;
};

// Owns its players, in import order (never sorted).
class CJoueurs {
 public:
  CJoueurs() = default;
  CJoueurs(const CJoueurs&) = delete;
  CJoueurs& operator=(const CJoueurs&) = delete;
  CJoueurs(CJoueurs&&) = default;
  CJoueurs& operator=(CJoueurs&&) = default;

  // Appends the players of the `joueurs` element: `nb` of them, default ones for those
  // the file lacks.
  void ReadXml(CXmlReader& reader);
  // `joueurs` with the players changed at the desk.
  void WriteXml(CXmlWriter& writer) const;
  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);

  // First player with that id; nullptr for none and always for -1.
  CJoueur* FindById(std::int16_t id);
  const CJoueur* FindById(std::int16_t id) const;
  // Name (and first name when asked) of a single player; a team's name, or the names of
  // its first two members joined by " / ". "" for an unknown id.
  std::string GetPlayerName(std::int16_t id, bool withFirstName) const;
  // GetPlayerName of each id.
  std::vector<std::string> GetPlayerNames(const std::vector<std::int16_t>& ids,
                                          bool withFirstName) const;
  // The line shown when a player is pointed at in the planning (string 164); "" for an
  // unknown id. `type` is the tournament's federation code.
  std::string GetSummary(std::int16_t id, const std::string& type) const;

  // Takes ownership and appends; returns the player.
  CJoueur& Append(std::unique_ptr<CJoueur> joueur);
  // Deletes every player.
  void DeleteAll() {
    players_.clear();
    Touched();
  }

  std::size_t size() const { return players_.size(); }
  bool empty() const { return players_.empty(); }
  // A player handed out for writing may get another id: the lookup table is made again.
  CJoueur& operator[](std::size_t i) {
    Touched();
    return *players_[i];
  }
  const CJoueur& operator[](std::size_t i) const { return *players_[i]; }
  CJoueur& at(std::size_t i) {
    Touched();
    return *players_.at(i);
  }
  const CJoueur& at(std::size_t i) const { return *players_.at(i); }
  // Iteration yields std::unique_ptr<CJoueur> in list order.
  const std::vector<std::unique_ptr<CJoueur>>& Players() const { return players_; }
  auto begin() const { return players_.begin(); }
  auto end() const { return players_.end(); }

 private:
  void Touched() { byIdMade_ = false; }
  void MakeById() const;

  std::vector<std::unique_ptr<CJoueur>> players_;
  // Where the first player of each id stands (-1: none), made again at the first lookup
  // after the list was handed out for writing, or once a lookup finds it out of date (an id
  // it does not hold is still looked for in the list). Every box of a big day names its
  // players when the day opens: a search of the whole list each time would cost thousands.
  // Only the desk's thread reads the day, so the table needs no lock.
  mutable std::vector<std::int32_t> byId_;
  mutable bool byIdMade_ = false;
};

}  // namespace tressil
