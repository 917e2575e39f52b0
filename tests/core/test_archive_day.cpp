// A small day stored as a .tsl, checked byte for byte against the MFC archive layout built
// here by hand, and the same bytes damaged in each way a file can be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;

namespace {

// The layout, written out independently of the archive code.
class Layout {
 public:
  // Appends the low byte of v, so negative values wrap: u8(-1) writes FF.
  Layout& u8(int v) {
    s += static_cast<char>(v);
    return *this;
  }
  // Low byte first; u16(-1) writes FF FF, which is how a vainqueur or iJoueur2 of -1 appears.
  Layout& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Layout& u32(long long v) { return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>((v >> 16) & 0xFFFF)); }
  // Copies the float's bit pattern, so 12.5f is written as 00 00 48 41.
  Layout& f32(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return u32(bits);
  }
  // A short text, already in Windows-1252.
  Layout& text(const std::string& cp1252) {
    // A single length byte, so only texts under 255 bytes can be spelled here; longer ones need
    // the escaped prefixes.
    u8(static_cast<int>(cp1252.size()));
    s += cp1252;
    return *this;
  }
  Layout& raw(const std::string& bytes) {
    s += bytes;
    return *this;
  }
  // Records the current offset under a name, so the damage test can overwrite the field that
  // starts there.
  Layout& mark(const std::string& name) {
    marks[name] = s.size();
    return *this;
  }
  std::string s;
  std::map<std::string, size_t> marks;
};

// CBoite: version, id, vainqueur, iTableau, date, heure, score, court, formatMatch,
// bPrevenu, bPrevenu1, bPrevenu2, note.
void Boite(Layout& l, int id, int vainqueur, int iTableau, const char* heure, const char* court,
           const char* score) {
  // bPrevenu takes 32 bits while bPrevenu1 and bPrevenu2 take 16. bPrevenu1 is 1 because BuildDay
  // sets it on both boxes.
  l.u32(1).u16(id).u16(vainqueur).u16(iTableau).text("12/07/2010").text(heure).text(score)
      .text(court).u8('A').u32(0).u16(1).u16(0).text("");
}

// The fields of a CMatch after its tag.
void MatchFields(Layout& l, const char* arrivee1, const char* arrivee2, int iColonne, int j1,
                 int j2, const char* nom1, const char* nom2, const char* heure,
                 const char* court) {
  // Fields in stored order. Only bEntrant1 is 1, as in BuildDay, and the two CBoite blocks are the
  // match's boite, then its prochain.
  l.u32(1).u16(90).u16(480).u16(1500)
      .text(arrivee1).text(arrivee2).text("").text("").text("")
      .u32(0)                  // bReporte
      .u16(0).u16(iColonne)    // iEpreuve, iColonne
      .text("Final").u32(701)  // labelTab, idTab
      .text("SM").text("Simple Messieurs").u32(11)
      .u16(j1).u16(j2).text(nom1).text(nom2)
      .u32(1).u32(0);  // bEntrant1, bEntrant2
  // boite id 12 at the match's time and court, then prochain id 6 at 14:00 with no court, as
  // BuildDay sets them.
  Boite(l, 12, -1, 7, heure, court, "");
  Boite(l, 6, -1, 7, "14:00", "", "");
}

// Bytes of the whole day, in order: the tournament, the match list, the list's own trailing
// fields, the waiting list, the player list, then a closing 32-bit 1. When marks is given, it
// receives the named offsets.
std::string ExpectedBytes(std::map<std::string, size_t>* marks = nullptr) {
  Layout l;
  // CTournoi, stored directly.
  l.u32(1).text("Plandor").text("Samedi 12/07/2010").u16(3).text("0.9.9.9.3").u32(4242)
      .text("FFT").text("Open d'\xE9t\xE9").text("TC Saint-\xC9loi").text("01/07/2010")
      .text("14/07/2010")
      .u16(1).text("SM")                     // epreuves
      .u16(2).text("Central").text("Court 2");  // courts
  // CMatches: two matches; the first names the class (index 1) and is object 2, the
  // second is object 3.
  l.mark("matchCount").u16(2);
  // FF FF starts a new class: schema 1, name length 6 and "CMatch"; the class takes index 1 and
  // this match object 2.
  l.mark("match1").u16(0xFFFF).mark("schema1").u16(1).u16(6).mark("className").raw("CMatch");
  MatchFields(l, "09:50", "10:05", 0, 1, 2, "Dupont Jean", "Martin \xC9ric", "10:00", "Central");
  // 0x8001 is the class bit over index 1: a new object of the class already named, which becomes
  // object 3.
  l.mark("match2").u16(0x8001);
  MatchFields(l, "", "", 1, 2, -1, "Martin \xC9ric", "", "11:00", "Court 2");
  // The list's own fields after its matches, the same numbers BuildDay gives duree, debut and fin.
  l.u32(1).u16(90).u16(480).u16(1500);
  // CMatchesAttente: the first match, by its index.
  l.u16(1).mark("waitingRef").u16(2).u32(1);
  // CJoueurs: one player; the class takes index 4, the player 5.
  l.u16(1).mark("player").u16(0xFFFF).u16(1).u16(7).raw("CJoueur");
  l.u32(1).u32(0).u32(1).u16(1)  // version, bEquipe, bCertificat, id
      .text("1234567A").text("Dupont").text("Jean").text("").text("").text("75012")
      .text("Paris").text("0123456789").text("").text("03/04/1975")
      .f32(12.5f).text("15/4").text("NC").u8('H').text("TC").text("")
      .u32(5).text("").u8(' ').mark("lastText").text("FRA")
      .u32(0).u32(0).f32(20.0f).f32(0.0f)
      .u16(0).u16(0).u16(0).u16(0).u16(0).u16(0)  // nEquipier, iEquipier[5]
      .u32(1);                                     // bModifie
  l.u32(1);
  if (marks) *marks = l.marks;
  return l.s;
}

// Builds in memory the day the layout spells out, with texts that storing must turn into the
// Windows-1252 bytes written there, such as é into E9.
void BuildDay(CTournoi& t, CMatches& matches, CJoueurs& joueurs) {
  t.src = "Plandor";
  t.date = "Samedi 12/07/2010";
  t.iJour = 3;
  t.version = "0.9.9.9.3";
  t.id = 4242;
  t.type = "FFT";
  t.nom = "Open d'été";
  t.clubNom = "TC Saint-Éloi";
  t.dateDebut = "01/07/2010";
  t.dateFin = "14/07/2010";
  t.epreuves = {"SM"};
  t.courts = {"Central", "Court 2"};
  matches.duree = 90;
  matches.debut = 480;
  matches.fin = 1500;
  auto make = [&](const char* heure, const char* court, std::int16_t column, std::int16_t j1,
                  std::int16_t j2, const char* nom1, const char* nom2) {
    auto m = matches.CreateMatch();
    m->iColonne = column;
    m->labelTab = "Final";
    m->idTab = 701;
    m->labelEpr = "SM";
    m->labelEprDesc = "Simple Messieurs";
    m->idEpr = 11;
    m->iJoueur1 = j1;
    m->iJoueur2 = j2;
    m->nomJoueur1 = nom1;
    m->nomJoueur2 = nom2;
    m->bEntrant1 = 1;
    // Both boxes share table, date and bPrevenu1, which is why every Boite call passes 7.
    for (CBoite* b : {&m->boite, &m->prochain}) {
      b->iTableau = 7;
      b->date = "12/07/2010";
      b->bPrevenu1 = 1;
    }
    m->boite.id = 12;
    m->boite.heure = heure;
    m->boite.court = court;
    m->prochain.id = 6;
    m->prochain.heure = "14:00";
    m->bSelection = true;  // transient: never stored
    return m;
  };
  CMatch& first = matches.Append(make("10:00", "Central", 0, 1, 2, "Dupont Jean", "Martin Éric"));
  first.heureArrivee1 = "09:50";
  first.heureArrivee2 = "10:05";
  matches.Append(make("11:00", "Court 2", 1, 2, -1, "Martin Éric", ""));
  // The waiting list holds a pointer to the first match; the store writes it as the back-reference
  // 2, not a second copy.
  matches.attente.Update(&first);
  auto p = std::make_unique<CJoueur>();
  p->bCertificat = 1;
  p->id = 1;
  p->licence = "1234567A";
  p->nom = "Dupont";
  p->prenom = "Jean";
  p->codePostal = "75012";
  p->ville = "Paris";
  p->telephone1 = "0123456789";
  p->dateNais = "03/04/1975";
  p->solde = 12.5f;
  p->clastSimple = "15/4";
  p->clastDouble = "NC";
  p->club = "TC";
  p->inscription = 5;
  p->nationalite = "FRA";
  p->montantCheque = 20.0f;
  p->bModifie = 1;
  joueurs.Append(std::move(p));
}

}  // namespace

TEST(ArchiveDay, StoredByteForByteAsTheLayout) {
  CTournoi t;
  CMatches matches;
  CJoueurs joueurs;
  BuildDay(t, matches, joueurs);
  // Guards that Update put the match on the waiting list, so a byte mismatch there cannot come
  // from an empty list.
  ASSERT_EQ(matches.attente.size(), 1u);

  const std::string expected = ExpectedBytes();
  EXPECT_EQ(StoreDayArchive(t, matches, joueurs), expected);
}

TEST(ArchiveDay, LoadsTheLayoutIntoTheSameDay) {
  CTournoi t;
  CMatches matches;
  CJoueurs joueurs;
  ASSERT_TRUE(LoadDayArchive(ExpectedBytes(), t, matches, joueurs));
  EXPECT_EQ(t.nom, "Open d'été");
  EXPECT_EQ(t.clubNom, "TC Saint-Éloi");
  EXPECT_EQ(t.courts, (std::vector<std::string>{"Central", "Court 2"}));
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches.fin, 1500);
  EXPECT_EQ(matches[0].nomJoueur2, "Martin Éric");
  EXPECT_EQ(matches[1].iJoueur2, -1);
  EXPECT_EQ(matches[1].iColonne, 1);
  EXPECT_EQ(matches[0].prochain.heure, "14:00");
  // No byte of the layout carries bSelection, so a loaded match has it false.
  EXPECT_FALSE(matches[0].bSelection);
  // The waiting list holds the match object itself.
  ASSERT_EQ(matches.attente.size(), 1u);
  // The load resolves the back-reference to the list's own first match, not to a separate copy.
  EXPECT_EQ(matches.attente[0], &matches[0]);
  ASSERT_EQ(joueurs.size(), 1u);
  EXPECT_EQ(joueurs[0].solde, 12.5f);
  EXPECT_EQ(joueurs[0].nationalite, "FRA");
  EXPECT_EQ(joueurs[0].bModifie, 1);
  EXPECT_EQ(joueurs[0].sexe, 'H');
  // Stored again, the same bytes.
  EXPECT_EQ(StoreDayArchive(t, matches, joueurs), ExpectedBytes());
}

// Each kind of damage fails the load with a reason, and the document keeps its day.
TEST(ArchiveDay, DamagedArchivesFailCleanly) {
  std::map<std::string, size_t> at;
  const std::string good = ExpectedBytes(&at);
  // Overwrites len bytes at a mark; the replacement may be longer, as the six-byte count escape
  // over a two-byte count shows.
  auto replace = [&](const char* mark, size_t len, const std::string& with) {
    std::string s = good;
    s.replace(at.at(mark), len, with);
    return s;
  };
  auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  // Traced: 0x4000 claims 16384 matches, far beyond the file. F0 at lastText claims 240 bytes
  // where only "FRA" and a few fields remain. 0x8004 names class 4 before any class but 1 exists.
  // 0x8002 points a class tag at an object. 0x8001 in the waiting list would define a new match
  // there.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"count of four billion", replace("matchCount", 2, le16(0xFFFF) + le16(0x2800) + le16(0xEE6B))},
      {"count larger than the file", replace("matchCount", 2, le16(0x4000))},
      {"text length past the end", replace("lastText", 1, "\xF0")},
      {"long text length past the end", replace("lastText", 1, "\xFF\xFF\xFF\x00\x00\x01\x00")},
      {"back-reference to an undefined index", replace("waitingRef", 2, le16(9))},
      {"back-reference to a class", replace("waitingRef", 2, le16(1))},
      {"waiting list naming a new match", replace("waitingRef", 2, le16(0x8001))},
      {"wrong class tag", replace("match2", 2, le16(0x8004))},
      {"class tag naming an object", replace("match2", 2, le16(0x8002))},
      {"null match", replace("match2", 2, le16(0))},
      {"match listed twice", replace("match2", 2, le16(2))},
      {"unknown class name", replace("className", 6, "CMatcX")},
      {"other schema", replace("schema1", 2, le16(2))},
      {"player list holding a match", replace("player", 2, le16(2))},
      {"trailing cut", good.substr(0, good.size() - 1)},
      {"empty file", ""},
  };

  // Each damaged file then goes to a document already holding the good day. It must refuse the
  // file, show one error containing the loader's reason, and keep its day, its match objects and
  // its path.
  TempDir tmp;
  CScreenRecorder screen;
  CSettingsStore settings;
  CTressilDoc doc({tmp.File("Planning"), tmp.File("tmp")}, screen, screen, settings);
  WriteBytes(tmp.File("good.tsl"), good);
  ASSERT_TRUE(doc.OpenPlanning(tmp.File("good.tsl")));
  const std::string before = StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
  // Kept to show a failed open leaves the document's match objects in place, not only equal bytes.
  CMatch* waiting = doc.matches.attente[0];

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CTournoi t;
    CMatches m;
    CJoueurs j;
    std::string error;
    EXPECT_FALSE(LoadDayArchive(c.bytes, t, m, j, &error));
    EXPECT_FALSE(error.empty());

    // Cleared so each case counts only its own error.
    screen.Reset();
    WriteBytes(tmp.File("bad.tsl"), c.bytes);
    EXPECT_FALSE(doc.OpenPlanning(tmp.File("bad.tsl")));
    ASSERT_EQ(screen.errors.size(), 1u);
    EXPECT_NE(screen.errors[0].find(error), std::string::npos);
    EXPECT_EQ(StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs), before);
    EXPECT_EQ(doc.matches.attente[0], waiting);
    EXPECT_EQ(doc.GetPathName(), tmp.File("good.tsl"));
  }
}

// The fixture the command-line tests dump is this very layout.
TEST(ArchiveDay, WaitingFixtureIsTheLayout) {
  const std::string path = std::string(TRESSIL_FIXTURES) + "/document/waiting.tsl";
  // Setting TRESSIL_WRITE_FIXTURES rewrites the fixture from the layout first, after which the
  // comparison holds by construction.
  if (std::getenv("TRESSIL_WRITE_FIXTURES")) WriteBytes(path, ExpectedBytes());
  EXPECT_EQ(ReadBytes(path), ExpectedBytes());
}
