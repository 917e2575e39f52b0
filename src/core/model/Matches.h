#pragma once
// The matches of one planning day, their draw boxes, and the list of matches waiting for a
// court. Times of day are "HH:MM" texts (empty = none, compared byte-wise); the day frame
// and start times are minutes since midnight.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tressil {

class CArchive;
class CXmlReader;
class CXmlWriter;
class CTournoi;
class CJoueurs;

// A box of a draw: where and when its match is planned, and its result.
class CBoite {
 public:
  std::int16_t id = -1;          // box number in its draw
  std::int16_t vainqueur = -1;   // winner's player id; -1 none
  std::int16_t iTableau = -1;    // draw id
  std::string date;              // planned day, as Plandor writes it
  std::string heure;             // planned "HH:MM"; empty when not timed yet
  std::string score;             // "WO", "... AB", "... VD", ...
  std::string court;             // planned court name
  char formatMatch = 'A';        // Windows-1252 byte
  std::int32_t bPrevenu = 0;     // the winner was told of his next match
  std::int16_t bPrevenu1 = 0;    // player 1 was notified of this match
  std::int16_t bPrevenu2 = 0;    // player 2 was notified of this match
  std::string note;

  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);
};

class CMatch {
 public:
  CMatch() = default;
  // A match of a list takes the list's day frame.
  CMatch(std::int16_t dureeList, std::int16_t debutList, std::int16_t finList)
      : duree(dureeList), debut(debutList), fin(finList) {}

  // Copies of the list's day frame, taken when the match was created.
  std::int16_t duree = 90;
  std::int16_t debut = 480;
  std::int16_t fin = 1350;
  std::string heureArrivee1;  // "HH:MM", empty while not arrived
  std::string heureArrivee2;
  std::string heureLancement;  // empty while not launched
  std::string courtLancement;
  std::string heureFin;
  std::int32_t bReporte = 0;  // postponed: not played this day, not sent back
  // Transient: never stored.
  bool bSelection = false;
  bool bSelection1 = false;
  bool bSelection2 = false;
  bool bAlerteLancement = false;
  bool bAlerteRetard1 = false;
  bool bAlerteRetard2 = false;
  std::int16_t iEpreuve = 0;
  std::int16_t iColonne = 0;  // grid column: the planned court's, possibly moved right
  std::string labelTab;
  std::int32_t idTab = 0;
  std::string labelEpr;
  std::string labelEprDesc;
  std::int32_t idEpr = 0;
  std::int16_t iJoueur1 = -1;  // player ids; -1 none
  std::int16_t iJoueur2 = -1;
  std::string nomJoueur1;  // display names, refreshed from the player list
  std::string nomJoueur2;
  std::int32_t bEntrant1 = 0;  // the player enters the draw with this match
  std::int32_t bEntrant2 = 0;
  CBoite boite;     // this match's box
  CBoite prochain;  // the box the winner goes to

  // Import form: the next `match` element; the match keeps its defaults when there is none.
  void ReadXml(CXmlReader& reader);
  // Export form.
  void WriteXml(CXmlWriter& writer) const;
  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);

  // Minutes since midnight: the planned time, or fin - duree for an untimed match.
  std::int16_t GetStartTime() const;
  // Stamps heureLancement with the clock's "HH:MM" and clears bAlerteLancement.
  void Launch();

  // States, derived and never stored.
  bool IsClosed() const;      // score, winner or postponed
  bool IsInProgress() const;  // launched and not closed
  bool IsWaiting() const;     // both arrived, not launched, not closed
  bool IsPlanned() const;     // none of the above
  bool IsStarted() const { return !heureLancement.empty() || IsClosed(); }
  // The later of the two arrival times: the match's key in the waiting list.
  const std::string& GetLaterArrival() const;
};

// What names a match for good: the referee's ids of its event, its draw and its box, as the
// exchange file carries them (idEpr, idTab, boite id). Unlike the match's place in the list,
// it survives saves, undo, reopening and a re-import after the referee added or removed
// matches. Written "idEpr.idTab.box", e.g. "12.3.7". A day from the referee never holds two
// matches with the same ids; should one (a hand-made file), the later ones are told apart
// by their rank among them, written after a fourth '.' from 2 on ("12.3.7.2").
struct MatchKey {
  std::int32_t epreuve = 0;
  std::int32_t tableau = 0;
  std::int16_t boite = -1;
  std::int16_t rang = 0;  // 0: the first match with these ids
  bool operator==(const MatchKey&) const = default;
};
std::string FormatMatchKey(const MatchKey& key);
// nullopt unless the text is three whole numbers joined by '.', each in its field's range,
// and maybe a fourth from 2 on.
std::optional<MatchKey> ParseMatchKey(const std::string& text);

// The matches waiting for a court. Refers to matches owned by CMatches, never owns them.
// Order: by later arrival time, earliest first; equal times keep the order of entry.
class CMatchesAttente {
 public:
  // Adds the match when it is waiting (unless it is already in), removes it otherwise.
  void Update(CMatch* match);
  // 1-based position, 0 when the match is not in the list.
  std::size_t GetPosition(const CMatch* match) const;
  void RemoveAll() { entries_.clear(); }
  // Removes one match if it is there.
  void Remove(const CMatch* match);
  // Appends as it stands (loading a stored list, which is already in order).
  void Append(CMatch* match) { entries_.push_back(match); }
  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  CMatch* operator[](std::size_t i) const { return entries_[i]; }
  const std::vector<CMatch*>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<CMatch*> entries_;
};

// Owns the matches of the day, with the day frame and the waiting list.
//
// Read access: size(), operator[] / at() give a CMatch&, iteration (begin/end or Matches())
// yields std::unique_ptr<CMatch> in list order. The list only grows through InsertByTime
// (import) and Append (loading), and only shrinks through DeleteAll.
class CMatches {
 public:
  CMatches() = default;
  CMatches(const CMatches&) = delete;
  CMatches& operator=(const CMatches&) = delete;
  CMatches(CMatches&&) = default;
  CMatches& operator=(CMatches&&) = default;

  // Day frame, kept when the matches are deleted.
  std::int16_t duree = 90;   // minutes per match
  std::int16_t debut = 480;  // 08:00
  std::int16_t fin = 1350;   // 22:30
  CMatchesAttente attente;

  // Import form: the day frame and `nb` matches (default ones for those the file lacks),
  // each placed by InsertByTime. Without a `matches` element nothing changes.
  void ReadXml(CXmlReader& reader);
  // Export form: the matches not postponed.
  void WriteXml(CXmlWriter& writer) const;
  // Document-file form (defined with the archive); the waiting list is stored apart.
  void Serialize(CArchive& ar);

  // A new match with the list's day frame (not yet in the list).
  std::unique_ptr<CMatch> CreateMatch() const;
  // Inserts before the first match that is untimed or planned later; untimed matches go
  // last. Returns the index.
  std::size_t InsertByTime(std::unique_ptr<CMatch> match);
  // Appends as it stands (loading a stored list).
  CMatch& Append(std::unique_ptr<CMatch> match);
  // Empties the waiting list, then deletes every match.
  void DeleteAll();

  // Every iColonne from its planned court.
  void AssignColumns(const CTournoi& tournoi);
  // Largest iColonne + 1; 0 for an empty list.
  int GetColumnCount() const;
  // Moves right every match that starts less than `duree` after the previous one of its
  // column, column by column from the left. True when a match was moved.
  bool ResolveOverlaps();
  // Hit tests on the grid: x, y offsets into the grid (one unit a minute), column width.
  // With `highlight` the match (or the player's half) is marked selected.
  CMatch* FindMatchAt(int x, int y, int columnWidth, bool highlight);
  // Player id under the point (upper half player 1, lower half player 2), or -1.
  std::int16_t FindPlayerAt(int x, int y, int columnWidth, bool highlight);
  void ClearHighlights();
  // First match of that event whose box is in that draw with that number.
  CMatch* FindByBox(std::int16_t iEpreuve, std::int16_t iTableau, std::int16_t id);
  // Changes whenever matches may have come or gone (the list grown, emptied, or another
  // list moved in): a holder of a match (CMatchRef) that saw another generation looks its
  // match up again. Never the same for two lists.
  std::uint64_t Generation() const { return generation_; }
  // The key of a match of the list (an empty key, -1 for box, for one not in it).
  MatchKey KeyOf(const CMatch& match) const;
  // The keys of every match, in list order, in one pass.
  std::vector<MatchKey> Keys() const;
  // The match with that key; nullptr for none.
  CMatch* FindByKey(const MatchKey& key);
  const CMatch* FindByKey(const MatchKey& key) const;
  // nomJoueur1 and nomJoueur2 of every match from the player list.
  void RefreshPlayerNames(const CJoueurs& joueurs);
  // The same for the matches with these keys only (a change that touched no player).
  void RefreshPlayerNames(const CJoueurs& joueurs, const std::vector<MatchKey>& keys);

  std::size_t size() const { return matches_.size(); }
  bool empty() const { return matches_.empty(); }
  CMatch& operator[](std::size_t i) { return *matches_[i]; }
  const CMatch& operator[](std::size_t i) const { return *matches_[i]; }
  CMatch& at(std::size_t i) { return *matches_.at(i); }
  const CMatch& at(std::size_t i) const { return *matches_.at(i); }
  // Index of the match in the list, or size() when it is not there.
  std::size_t IndexOf(const CMatch* match) const;
  const std::vector<std::unique_ptr<CMatch>>& Matches() const { return matches_; }
  auto begin() const { return matches_.begin(); }
  auto end() const { return matches_.end(); }

 private:
  static std::uint64_t NextGeneration();
  std::vector<std::unique_ptr<CMatch>> matches_;
  std::uint64_t generation_ = NextGeneration();
};

// One match of a list, held by something that outlives the day (the view's selection):
// named by its key, looked up again once the list's generation changed, so that it never
// hands out a match a replaced day freed; after a re-import or reopening it finds the same
// match in the new day, or none. Reads like the pointer it stands for.
class CMatchRef {
 public:
  // `list` is where the holder keeps its list (it may change, or be null).
  explicit CMatchRef(CMatches* const* list) : list_(list) {}
  CMatchRef(const CMatchRef&) = delete;
  CMatchRef& operator=(const CMatchRef&) = delete;
  // A match of the list, or nullptr for none.
  CMatchRef& operator=(CMatch* match);
  CMatch* get() const;
  operator CMatch*() const { return get(); }
  CMatch* operator->() const { return get(); }
  CMatch& operator*() const { return *get(); }

 private:
  CMatches* const* list_;
  MatchKey key_;
  bool set_ = false;
  mutable CMatch* match_ = nullptr;
  mutable const CMatches* seen_ = nullptr;
  mutable std::uint64_t generation_ = 0;
};

}  // namespace tressil
