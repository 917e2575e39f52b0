#include "Matches.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>
#include <utility>

#include "Clock.h"
#include "Cp1252.h"
#include "Joueurs.h"
#include "TextScan.h"
#include "Tournoi.h"
#include "XmlStream.h"

namespace tressil {

namespace {

char FirstByte(const std::string& utf8, char fallback) {
  const std::string bytes = Utf8ToCp1252(utf8);
  return bytes.empty() ? fallback : bytes[0];
}

// 16-bit arithmetic of the day frame.
std::int16_t Wrap16(long long v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}

// Untimed matches come after every timed one; timed ones in time order.
bool Untimed(const CMatch& m) { return m.boite.heure.empty(); }

}  // namespace

// ---------------------------------------------------------------- CMatch

void CMatch::ReadXml(CXmlReader& reader) {
  // Every container bounds the search for its children: a child the file lacks reads as
  // its default and is never taken from the next match.
  if (!reader.EnterElement("match")) return;
  iEpreuve = reader.GetAttributeInt16("iEpreuve");
  boite.iTableau = reader.GetAttributeInt16("iTableau");
  labelEprDesc = reader.GetElement("labelEprDesc");
  labelEpr = reader.GetElement("labelEpr");
  idEpr = reader.GetElementInt32("idEpr");
  labelTab = reader.GetElement("labelTab");
  idTab = reader.GetElementInt32("idTab");

  for (int p = 0; p < 2; ++p) {
    if (!reader.EnterElement("iJoueur")) {
      reader.LeaveElement();
      return;
    }
    const std::int32_t entrant = reader.GetAttribute("etat") == "entrant" ? 1 : 0;
    const std::int16_t joueur = reader.GetElementInt16("id");
    if (p == 0) {
      bEntrant1 = entrant;
      iJoueur1 = joueur;
    } else {
      bEntrant2 = entrant;
      iJoueur2 = joueur;
    }
    reader.LeaveElement();
  }

  if (reader.EnterElement("boite")) {
    boite.id = reader.GetAttributeInt16("id");
    boite.date = reader.GetElement("date");
    boite.heure = reader.GetElement("heure");
    boite.court = reader.GetElement("court");
    boite.formatMatch = FirstByte(reader.GetElement("formatMatch"), 'A');
    boite.vainqueur = reader.GetElementInt16("vainqueur");
    boite.score = reader.GetElement("score");
    boite.bPrevenu1 = reader.GetElementInt16("bPrevenu1");
    boite.bPrevenu2 = reader.GetElementInt16("bPrevenu2");
    boite.note = reader.GetElement("note");
    reader.LeaveElement();
  }

  if (reader.EnterElement("prochain")) {
    prochain.id = reader.GetElementInt16("iBoite");
    prochain.iTableau = reader.GetElementInt16("idTableau");
    prochain.date = reader.GetElement("date");
    prochain.heure = reader.GetElement("heure");
    reader.LeaveElement();
  }
  reader.LeaveElement();
}

void CMatch::WriteXml(CXmlWriter& writer) const {
  writer.OpenElement("match");
  writer.WriteAttribute("iEpreuve", iEpreuve);
  writer.WriteAttribute("iTableau", boite.iTableau);
  writer.WriteElement("idEpr", idEpr);
  writer.WriteElement("idTab", idTab);
  writer.WriteElement("iJoueur1", iJoueur1);
  writer.WriteElement("iJoueur2", iJoueur2);
  writer.OpenElement("boite");
  writer.WriteAttribute("id", boite.id);
  writer.WriteElement("vainqueur", boite.vainqueur);
  writer.WriteElement("score", boite.score);
  writer.WriteElement("bPrevenu", static_cast<std::int16_t>(boite.bPrevenu));
  writer.WriteElement("note", boite.note);
  writer.CloseElement();
  writer.CloseElement();
}

std::int16_t CMatch::GetStartTime() const {
  // An untimed match lies one match length before the end of the (extended) day.
  if (boite.heure.empty()) return Wrap16(static_cast<long long>(fin) - duree);
  std::int64_t v[2] = {0, 0};
  ScanInts(boite.heure, ':', v, 2);
  return Wrap16(v[0] * 60 + v[1]);
}

void CMatch::Launch() {
  heureLancement = FormatHHMM(Clock().Now());
  bAlerteLancement = false;
}

bool CMatch::IsClosed() const {
  return !boite.score.empty() || boite.vainqueur != -1 || bReporte != 0;
}

bool CMatch::IsInProgress() const { return !heureLancement.empty() && !IsClosed(); }

bool CMatch::IsWaiting() const {
  return !heureArrivee1.empty() && !heureArrivee2.empty() && heureLancement.empty() &&
         !IsClosed();
}

bool CMatch::IsPlanned() const { return !IsClosed() && !IsInProgress() && !IsWaiting(); }

const std::string& CMatch::GetLaterArrival() const {
  return heureArrivee2 > heureArrivee1 ? heureArrivee2 : heureArrivee1;
}

// ---------------------------------------------------------------- CMatchesAttente

void CMatchesAttente::Update(CMatch* match) {
  if (!match) return;
  auto it = std::find(entries_.begin(), entries_.end(), match);
  if (!match->IsWaiting()) {
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  if (it != entries_.end()) return;
  const std::string& key = match->GetLaterArrival();
  auto before = std::find_if(entries_.begin(), entries_.end(),
                             [&](const CMatch* e) { return e->GetLaterArrival() > key; });
  entries_.insert(before, match);
}

std::size_t CMatchesAttente::GetPosition(const CMatch* match) const {
  auto it = std::find(entries_.begin(), entries_.end(), match);
  return it == entries_.end() ? 0 : static_cast<std::size_t>(it - entries_.begin()) + 1;
}

void CMatchesAttente::Remove(const CMatch* match) {
  auto it = std::find(entries_.begin(), entries_.end(), match);
  if (it != entries_.end()) entries_.erase(it);
}

// ---------------------------------------------------------------- CMatches

std::unique_ptr<CMatch> CMatches::CreateMatch() const {
  return std::make_unique<CMatch>(duree, debut, fin);
}

void CMatches::ReadXml(CXmlReader& reader) {
  if (!reader.EnterElement("matches")) return;
  const std::int16_t nb = reader.GetAttributeInt16("nb");
  const std::int16_t d = reader.GetAttributeInt16("duree");
  const std::int16_t start = reader.GetAttributeInt16("debut");
  const std::int16_t end = reader.GetAttributeInt16("fin");
  duree = d;
  debut = Wrap16(start / 60 * 60);
  fin = Wrap16(static_cast<long long>(end) + 2LL * d);

  std::vector<std::unique_ptr<CMatch>> fresh;
  if (nb > 0) fresh.reserve(static_cast<std::size_t>(nb));
  for (int i = 0; i < nb; ++i) {
    auto m = CreateMatch();
    m->ReadXml(reader);
    fresh.push_back(std::move(m));
  }
  reader.LeaveElement();

  // Inserting one by one costs a scan per match. When the list is already in the order
  // InsertByTime keeps (timed ones by time, then untimed ones), the same result comes
  // from a stable merge: equal times keep the order of entry, old matches first.
  bool ordered = true;
  for (std::size_t i = 1; i < matches_.size() && ordered; ++i) {
    const CMatch& a = *matches_[i - 1];
    const CMatch& b = *matches_[i];
    if (Untimed(a)) ordered = Untimed(b);
    else if (!Untimed(b)) ordered = !(b.boite.heure < a.boite.heure);
  }
  if (!ordered) {
    for (auto& m : fresh) InsertByTime(std::move(m));
    return;
  }
  auto byTime = [](const std::unique_ptr<CMatch>& a, const std::unique_ptr<CMatch>& b) {
    return a->boite.heure < b->boite.heure;
  };
  auto oldSplit = std::stable_partition(matches_.begin(), matches_.end(),
                                        [](const auto& m) { return !Untimed(*m); });
  auto newSplit = std::stable_partition(fresh.begin(), fresh.end(),
                                        [](const auto& m) { return !Untimed(*m); });
  std::stable_sort(fresh.begin(), newSplit, byTime);
  std::vector<std::unique_ptr<CMatch>> merged;
  merged.reserve(matches_.size() + fresh.size());
  std::merge(std::make_move_iterator(matches_.begin()), std::make_move_iterator(oldSplit),
             std::make_move_iterator(fresh.begin()), std::make_move_iterator(newSplit),
             std::back_inserter(merged), byTime);
  std::move(oldSplit, matches_.end(), std::back_inserter(merged));
  std::move(newSplit, fresh.end(), std::back_inserter(merged));
  matches_ = std::move(merged);
  generation_ = NextGeneration();
}

void CMatches::WriteXml(CXmlWriter& writer) const {
  const auto played = std::count_if(matches_.begin(), matches_.end(),
                                    [](const auto& m) { return m->bReporte == 0; });
  writer.OpenElement("matches");
  writer.WriteAttribute("nb", static_cast<std::int16_t>(played));
  for (const auto& m : matches_) {
    if (m->bReporte == 0) m->WriteXml(writer);
  }
  writer.CloseElement();
}

std::size_t CMatches::InsertByTime(std::unique_ptr<CMatch> match) {
  if (!match) match = CreateMatch();
  const std::string& heure = match->boite.heure;
  std::size_t i = matches_.size();
  if (!heure.empty()) {
    for (std::size_t k = 0; k < matches_.size(); ++k) {
      const std::string& other = matches_[k]->boite.heure;
      if (other.empty() || other > heure) {
        i = k;
        break;
      }
    }
  }
  matches_.insert(matches_.begin() + static_cast<std::ptrdiff_t>(i), std::move(match));
  generation_ = NextGeneration();
  return i;
}

CMatch& CMatches::Append(std::unique_ptr<CMatch> match) {
  if (!match) match = CreateMatch();
  matches_.push_back(std::move(match));
  generation_ = NextGeneration();
  return *matches_.back();
}

void CMatches::DeleteAll() {
  attente.RemoveAll();
  matches_.clear();
  generation_ = NextGeneration();
}

void CMatches::AssignColumns(const CTournoi& tournoi) {
  // One look-up table instead of a scan of the courts per match.
  std::unordered_map<std::string, std::int16_t> columns;
  for (const auto& m : matches_) {
    auto it = columns.find(m->boite.court);
    if (it == columns.end())
      it = columns.emplace(m->boite.court, tournoi.GetCourtIndex(m->boite.court)).first;
    m->iColonne = it->second;
  }
}

int CMatches::GetColumnCount() const {
  if (matches_.empty()) return 0;
  int largest = matches_.front()->iColonne;
  for (const auto& m : matches_) largest = std::max<int>(largest, m->iColonne);
  return std::max(largest + 1, 0);
}

namespace {

// For each grid column, the start of the last match kept in it, with a search for the
// first column at or after a given one whose last start is at most some value. A column
// that holds nothing yet counts as -infinity.
class CColumnStarts {
 public:
  static constexpr long long kFree = std::numeric_limits<long long>::min();
  static constexpr long long kNever = std::numeric_limits<long long>::max();

  explicit CColumnStarts(std::size_t columns) {
    while (size_ < columns) size_ *= 2;
    min_.assign(2 * size_, kNever);
    for (std::size_t c = 0; c < columns; ++c) min_[size_ + c] = kFree;
    for (std::size_t k = size_ - 1; k > 0; --k) min_[k] = std::min(min_[2 * k], min_[2 * k + 1]);
  }

  // First column >= from whose last start is <= limit; -1 when there is none.
  long long FirstAtMost(std::size_t from, long long limit) const {
    return Find(1, 0, size_, from, limit);
  }

  void Set(std::size_t column, long long start) {
    std::size_t k = size_ + column;
    min_[k] = start;
    for (k /= 2; k > 0; k /= 2) min_[k] = std::min(min_[2 * k], min_[2 * k + 1]);
  }

 private:
  long long Find(std::size_t node, std::size_t lo, std::size_t hi, std::size_t from,
                 long long limit) const {
    if (hi <= from || min_[node] > limit) return -1;
    if (hi - lo == 1) return static_cast<long long>(lo);
    const std::size_t mid = (lo + hi) / 2;
    const long long left = Find(2 * node, lo, mid, from, limit);
    return left >= 0 ? left : Find(2 * node + 1, mid, hi, from, limit);
  }

  std::size_t size_ = 1;
  std::vector<long long> min_;
};

}  // namespace

// Moving the first overlapping match one column right and starting again from column 0
// settles the columns from the left: once columns 0..c hold no overlap, no later move
// touches them, and within a column a match is kept when it starts at least `duree` after
// the last match kept before it in list order, else it goes on to the next column. That
// decision only depends on matches earlier in the list, so the matches can be placed one
// after the other in list order, each in the first column from its own whose last kept
// match started at least `duree` before it. The columns are exactly those of the
// restarting procedure, found in O(n log columns) instead of a restart per move.
bool CMatches::ResolveOverlaps() {
  int largest = -1;
  for (const auto& m : matches_) largest = std::max<int>(largest, m->iColonne);
  if (largest < 0) return false;  // negative columns are never examined
  // A match goes at most one column further per match before it, and no further than
  // the last column the 16-bit member can hold.
  constexpr long long kLastColumn = std::numeric_limits<std::int16_t>::max();
  const auto columns = static_cast<std::size_t>(
      std::min<long long>(kLastColumn + 1, largest + 1 + static_cast<long long>(size())));
  CColumnStarts last(columns);
  const long long length = duree;
  bool moved = false;
  for (const auto& m : matches_) {
    if (m->iColonne < 0) continue;
    const long long start = m->GetStartTime();
    const long long column =
        last.FirstAtMost(static_cast<std::size_t>(m->iColonne), start - length);
    if (column < 0) {
      // Pushed past the last column: the member wraps, and the match is never looked at
      // again.
      m->iColonne = std::numeric_limits<std::int16_t>::min();
      moved = true;
      continue;
    }
    if (column != m->iColonne) {
      m->iColonne = static_cast<std::int16_t>(column);
      moved = true;
    }
    last.Set(static_cast<std::size_t>(column), start);
  }
  return moved;
}

CMatch* CMatches::FindMatchAt(int x, int y, int columnWidth, bool highlight) {
  if (columnWidth <= 0) return nullptr;
  // Truncated toward zero: less than one column left of the grid is column 0.
  const int col = x / columnWidth;
  if (col < 0) return nullptr;
  const long long t = static_cast<long long>(debut) + y;
  for (const auto& m : matches_) {
    if (m->iColonne != col) continue;
    const long long s = m->GetStartTime();
    if (s <= t && t <= s + duree) {
      if (highlight) m->bSelection = true;
      return m.get();
    }
  }
  return nullptr;
}

std::int16_t CMatches::FindPlayerAt(int x, int y, int columnWidth, bool highlight) {
  if (columnWidth <= 0) return -1;
  // Truncated toward zero: less than one column left of the grid is column 0.
  const int col = x / columnWidth;
  if (col < 0) return -1;
  const long long t = static_cast<long long>(debut) + y;
  const long long h = duree / 2;
  for (const auto& m : matches_) {
    if (m->iColonne != col) continue;
    const long long s = m->GetStartTime();
    if (s <= t && t <= s + h && m->iJoueur1 >= 0) {
      if (highlight) m->bSelection1 = true;
      return m->iJoueur1;
    }
    if (s + h <= t && t <= s + duree && m->iJoueur2 >= 0) {
      if (highlight) m->bSelection2 = true;
      return m->iJoueur2;
    }
  }
  return -1;
}

void CMatches::ClearHighlights() {
  for (const auto& m : matches_) {
    m->bSelection = false;
    m->bSelection1 = false;
    m->bSelection2 = false;
  }
}

CMatch* CMatches::FindByBox(std::int16_t iEpreuve, std::int16_t iTableau, std::int16_t id) {
  for (const auto& m : matches_) {
    if (m->iEpreuve == iEpreuve && m->boite.iTableau == iTableau && m->boite.id == id)
      return m.get();
  }
  return nullptr;
}

namespace {
bool SameIds(const CMatch& m, const MatchKey& key) {
  return m.boite.id == key.boite && m.idTab == key.tableau && m.idEpr == key.epreuve;
}
}  // namespace

MatchKey CMatches::KeyOf(const CMatch& match) const {
  MatchKey key{match.idEpr, match.idTab, match.boite.id, 0};
  for (const auto& m : matches_) {
    if (m.get() == &match) return key;
    if (SameIds(*m, key)) ++key.rang;
  }
  return {};
}

std::vector<MatchKey> CMatches::Keys() const {
  std::vector<MatchKey> keys;
  keys.reserve(matches_.size());
  // Ranks counted per ids: a day from the referee has each once.
  struct Hash {
    std::size_t operator()(const MatchKey& k) const {
      return std::hash<std::int64_t>()((std::int64_t{k.epreuve} << 32) ^ k.tableau) ^
             (static_cast<std::size_t>(static_cast<std::uint16_t>(k.boite)) << 7);
    }
  };
  std::unordered_map<MatchKey, std::int16_t, Hash> seen;
  seen.reserve(matches_.size());
  for (const auto& m : matches_) {
    MatchKey key{m->idEpr, m->idTab, m->boite.id, 0};
    key.rang = seen[key]++;
    keys.push_back(key);
  }
  return keys;
}

CMatch* CMatches::FindByKey(const MatchKey& key) {
  return const_cast<CMatch*>(std::as_const(*this).FindByKey(key));
}

const CMatch* CMatches::FindByKey(const MatchKey& key) const {
  std::int16_t rang = 0;
  for (const auto& m : matches_) {
    if (!SameIds(*m, key)) continue;
    if (rang++ == key.rang) return m.get();
  }
  return nullptr;
}

std::uint64_t CMatches::NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// ---------------------------------------------------------------- CMatchRef

CMatchRef& CMatchRef::operator=(CMatch* match) {
  const CMatches* list = list_ ? *list_ : nullptr;
  set_ = match && list;
  match_ = set_ ? match : nullptr;
  seen_ = list;
  if (set_) {
    key_ = list->KeyOf(*match);
    generation_ = list->Generation();
  }
  return *this;
}

CMatch* CMatchRef::get() const {
  CMatches* list = list_ ? *list_ : nullptr;
  if (!set_ || !list) return nullptr;
  if (list != seen_ || list->Generation() != generation_) {
    match_ = list->FindByKey(key_);
    seen_ = list;
    generation_ = list->Generation();
  }
  return match_;
}

// ---------------------------------------------------------------- MatchKey

std::string FormatMatchKey(const MatchKey& key) {
  std::string text = std::to_string(key.epreuve) + '.' + std::to_string(key.tableau) + '.' +
                     std::to_string(key.boite);
  if (key.rang > 0) text += '.' + std::to_string(key.rang + 1);
  return text;
}

std::optional<MatchKey> ParseMatchKey(const std::string& text) {
  const auto dots = std::count(text.begin(), text.end(), '.');
  if (dots < 2 || dots > 3) return std::nullopt;
  long long part[4] = {0, 0, 0, 1};
  std::size_t at = 0;
  int parts = 0;
  while (parts < 4) {
    const std::size_t dot = text.find('.', at);
    const std::size_t end = dot == std::string::npos ? text.size() : dot;
    std::size_t i = at;
    bool negative = false;
    if (i < end && text[i] == '-') {
      negative = true;
      ++i;
    }
    // Ten digits at most: the widest field is 32 bits.
    if (i == end || end - i > 10) return std::nullopt;
    long long v = 0;
    for (; i < end; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      v = v * 10 + (text[i] - '0');
    }
    part[parts++] = negative ? -v : v;
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  using I32 = std::numeric_limits<std::int32_t>;
  using I16 = std::numeric_limits<std::int16_t>;
  for (int k = 0; k < 2; ++k)
    if (part[k] < I32::min() || part[k] > I32::max()) return std::nullopt;
  if (part[2] < I16::min() || part[2] > I16::max()) return std::nullopt;
  // The first match of its ids has no rank written.
  if (parts == 4 && (part[3] < 2 || part[3] > I16::max())) return std::nullopt;
  return MatchKey{static_cast<std::int32_t>(part[0]), static_cast<std::int32_t>(part[1]),
                  static_cast<std::int16_t>(part[2]), static_cast<std::int16_t>(part[3] - 1)};
}

void CMatches::RefreshPlayerNames(const CJoueurs& joueurs) {
  std::vector<std::int16_t> ids;
  ids.reserve(2 * matches_.size());
  for (const auto& m : matches_) {
    ids.push_back(m->iJoueur1);
    ids.push_back(m->iJoueur2);
  }
  std::vector<std::string> names = joueurs.GetPlayerNames(ids, true);
  for (std::size_t i = 0; i < matches_.size(); ++i) {
    matches_[i]->nomJoueur1 = std::move(names[2 * i]);
    matches_[i]->nomJoueur2 = std::move(names[2 * i + 1]);
  }
}

void CMatches::RefreshPlayerNames(const CJoueurs& joueurs, const std::vector<MatchKey>& keys) {
  for (const MatchKey& key : keys) {
    if (CMatch* m = FindByKey(key)) {
      m->nomJoueur1 = joueurs.GetPlayerName(m->iJoueur1, true);
      m->nomJoueur2 = joueurs.GetPlayerName(m->iJoueur2, true);
    }
  }
}

std::size_t CMatches::IndexOf(const CMatch* match) const {
  for (std::size_t i = 0; i < matches_.size(); ++i) {
    if (matches_[i].get() == match) return i;
  }
  return matches_.size();
}

}  // namespace tressil
