/*
 * Tests CMatches, the day's list of matches, and CMatch. Matches are read from XML text built by
 * the helpers and fed through CXmlReader::FromBytes, and the list keeps them ordered by start
 * time. The tests also cover the state predicates, export of the matches that are not postponed,
 * court columns and overlap resolution, hit tests on the planning grid, box lookups and player
 * names, and the CMatchesAttente waiting queue that Update keeps in arrival order. ClockGuard
 * installs a fixed clock so that Launch stamps a known time.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestUtil.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

// Prefixes the ISO-8859-1 declaration. The single-byte escapes in the test bodies are in that
// encoding, and the reader hands them back as the UTF-8 literals the tests compare with.
std::string File(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + body;
}

// Each line gets a CRLF, matching the line ends the writer produces.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// One match element in Plandor's order.
std::string MatchXml(const std::string& label, const std::string& heure,
                     const std::string& court = "Court 1", bool withProchain = false,
                     const std::string& extraBox = "") {
  // The children appear in the order the reader expects, because the order is part of the format
  // (see MissingChildrenAreNeverTakenFromTheNextMatch). extraBox lands on the note's line, still
  // inside boite.
  std::string out = Lines({
      "    <match iEpreuve=\"1\" iTableau=\"2\">",
      "      <labelEprDesc>Simple Messieurs 4e s\xE9rie</labelEprDesc>",
      "      <labelEpr>SM4</labelEpr>",
      "      <idEpr>101</idEpr>",
      "      <labelTab>" + label + "</labelTab>",
      "      <idTab>201</idTab>",
      "      <iJoueur etat=\"entrant\">",
      "        <id>12</id>",
      "      </iJoueur>",
      "      <iJoueur etat=\"qualifie\">",
      "        <id>15</id>",
      "      </iJoueur>",
      "      <boite id=\"7\">",
      "        <date>12/07/2010</date>",
      "        <heure>" + heure + "</heure>",
      "        <court>" + court + "</court>",
      "        <formatMatch>B</formatMatch>",
      "        <vainqueur>-1</vainqueur>",
      "        <score></score>",
      "        <bPrevenu1>1</bPrevenu1>",
      "        <bPrevenu2>0</bPrevenu2>",
      "        <note>Pr\xE9venir</note>" + extraBox,
      "      </boite>",
  });
  // The optional prochain block follows boite, inside the match.
  if (withProchain) {
    out += Lines({"      <prochain>", "        <iBoite>3</iBoite>",
                  "        <idTableau>2</idTableau>", "        <date>12/07/2010</date>",
                  "        <heure>16:30</heure>", "      </prochain>"});
  }
  return out + "    </match>\r\n";
}

std::string MatchesXml(const std::string& attributes, const std::string& body) {
  return "  <matches " + attributes + ">\r\n" + body + "  </matches>\r\n";
}

// Reads the first matches element of the document into the list, adding to whatever it already
// holds.
void ReadInto(CMatches& list, const std::string& body) {
  CXmlReader r = CXmlReader::FromBytes(File(body));
  list.ReadXml(r);
}

// Append adds the match at the end whatever its time, unlike InsertByTime. The reference returned
// points at the stored match.
CMatch& Add(CMatches& list, const std::string& heure, std::int16_t column = 0,
            std::int16_t j1 = -1, std::int16_t j2 = -1) {
  auto m = list.CreateMatch();
  m->boite.heure = heure;
  m->iColonne = column;
  m->iJoueur1 = j1;
  m->iJoueur2 = j2;
  return list.Append(std::move(m));
}

// The list iterates over owning pointers, so its elements are reached with ->.
std::vector<std::string> Labels(const CMatches& list) {
  std::vector<std::string> out;
  for (const auto& m : list) out.push_back(m->labelTab);
  return out;
}

// The destructor passes nullptr to SetClock, so the fixed clock cannot leak into later tests, even
// after a failed assertion.
struct ClockGuard {
  explicit ClockGuard(LocalTime t) : clock(t) { SetClock(&clock); }
  ~ClockGuard() { SetClock(nullptr); }
  CFixedClock clock;
};

}  // namespace

// debut is rounded down to a whole hour and fin becomes fin + 2 × duree, in 16-bit arithmetic. For
// duree 90, debut 505, fin 1320 the result is debut 480 and fin 1500. With the attributes absent,
// every value is 32767: debut becomes 32760, and fin is 32767 + 65534 = 98301, which wraps to
// 32765.
TEST(Matches, DayFrame) {
  struct Case {
    const char* attributes;
    int duree, debut, fin;
  } cases[] = {
      {"nb=\"0\" duree=\"90\" debut=\"505\" fin=\"1320\"", 90, 480, 1500},
      {"nb=\"0\" duree=\"60\" debut=\"540\" fin=\"1260\"", 60, 540, 1380},
      {"nb=\"0\" duree=\"90\" debut=\"59\" fin=\"0\"", 90, 0, 180},
      // 16-bit arithmetic.
      {"nb=\"0\" duree=\"1000\" debut=\"600\" fin=\"32000\"", 1000, 600, -31536},
      // Absent numbers are 32767.
      {"nb=\"0\"", 32767, 32760, 32765},
  };
  for (const auto& c : cases) {
    CMatches list;
    ReadInto(list, MatchesXml(c.attributes, ""));
    EXPECT_EQ(list.duree, c.duree) << c.attributes;
    EXPECT_EQ(list.debut, c.debut) << c.attributes;
    EXPECT_EQ(list.fin, c.fin) << c.attributes;
  }
  // Without a matches element nothing changes.
  CMatches list;
  // Reading a document without a matches element changes neither the frame nor the list. The 480
  // and 1350 checked below are the values a list holds before any read.
  list.duree = 60;
  Add(list, "10:00");
  ReadInto(list, "<joueurs nb=\"0\"></joueurs>\r\n");
  EXPECT_EQ(list.duree, 60);
  EXPECT_EQ(list.debut, 480);
  EXPECT_EQ(list.fin, 1350);
  EXPECT_EQ(list.size(), 1u);
  // The frame outlives the matches.
  list.DeleteAll();
  // DeleteAll removes the matches but not the frame.
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.duree, 60);
}

// Each match copies the list's frame after the read, so fin is 1260 + 2 × 90 = 1440.
TEST(Matches, ReadsEveryFieldOfAMatch) {
  CMatches list;
  ReadInto(list, MatchesXml("nb=\"1\" duree=\"90\" debut=\"540\" fin=\"1260\"",
                            MatchXml("Tableau final", "14:30", "Terre battue", true)));
  ASSERT_EQ(list.size(), 1u);
  const CMatch& m = list[0];
  EXPECT_EQ(m.duree, 90);
  EXPECT_EQ(m.debut, 540);
  EXPECT_EQ(m.fin, 1440);
  EXPECT_EQ(m.iEpreuve, 1);
  EXPECT_EQ(m.boite.iTableau, 2);
  EXPECT_EQ(m.labelEprDesc, "Simple Messieurs 4e série");
  EXPECT_EQ(m.labelEpr, "SM4");
  EXPECT_EQ(m.idEpr, 101);
  EXPECT_EQ(m.labelTab, "Tableau final");
  EXPECT_EQ(m.idTab, 201);
  EXPECT_EQ(m.iJoueur1, 12);
  // The etat "entrant" gives bEntrant 1; "qualifie" gives 0.
  EXPECT_EQ(m.bEntrant1, 1);
  EXPECT_EQ(m.iJoueur2, 15);
  EXPECT_EQ(m.bEntrant2, 0);
  EXPECT_EQ(m.boite.id, 7);
  EXPECT_EQ(m.boite.date, "12/07/2010");
  EXPECT_EQ(m.boite.heure, "14:30");
  EXPECT_EQ(m.boite.court, "Terre battue");
  // Only the first character of formatMatch is kept.
  EXPECT_EQ(m.boite.formatMatch, 'B');
  EXPECT_EQ(m.boite.vainqueur, -1);
  EXPECT_EQ(m.boite.score, "");
  EXPECT_EQ(m.boite.bPrevenu1, 1);
  EXPECT_EQ(m.boite.bPrevenu2, 0);
  EXPECT_EQ(m.boite.note, "Prévenir");
  // The prochain block's iBoite goes to prochain.id and its idTableau to prochain.iTableau. It has
  // no winner, so prochain.vainqueur keeps -1.
  EXPECT_EQ(m.prochain.id, 3);
  EXPECT_EQ(m.prochain.iTableau, 2);
  EXPECT_EQ(m.prochain.date, "12/07/2010");
  EXPECT_EQ(m.prochain.heure, "16:30");
  EXPECT_EQ(m.prochain.vainqueur, -1);
  EXPECT_EQ(m.iColonne, 0);
  EXPECT_TRUE(m.heureArrivee1.empty() && m.heureLancement.empty());
  EXPECT_TRUE(m.IsPlanned());
}

// Inside a match that is read, a missing attribute or element, or an empty number, reads as 32767.
// Once a match has fewer than two iJoueur elements, the rest of it is skipped and those fields
// keep the CMatch defaults of -1 and "". etat must be "entrant" exactly: case and trailing spaces
// count.
TEST(Matches, TolerantDefaults) {
  const std::string body = Lines({
      // A present iJoueur without id; an empty formatMatch and vainqueur.
      "<match iEpreuve=\"1\">",
      "<iJoueur etat=\"Entrant\"></iJoueur>",
      "<iJoueur etat=\"entrant \"><id></id></iJoueur>",
      "<boite><heure>09:00</heure><formatMatch></formatMatch><vainqueur></vainqueur>",
      "</boite>",
      "</match>",
      // Only one iJoueur: the rest of the match is not read.
      "<match iEpreuve=\"2\">",
      "<iJoueur etat=\"entrant\"><id>4</id></iJoueur>",
      "<boite id=\"9\"><heure>08:00</heure><court>Court 1</court></boite>",
      "<prochain><iBoite>1</iBoite></prochain>",
      "</match>",
  });
  CMatches list;
  ReadInto(list, MatchesXml("nb=\"3\" duree=\"90\" debut=\"480\" fin=\"1260\"", body));
  ASSERT_EQ(list.size(), 3u);
  const CMatch& a = list[0];
  EXPECT_EQ(a.iEpreuve, 1);
  EXPECT_EQ(a.boite.iTableau, 32767);
  EXPECT_EQ(a.idEpr, 32767);
  EXPECT_EQ(a.labelEpr, "");
  EXPECT_EQ(a.iJoueur1, 32767);
  EXPECT_EQ(a.iJoueur2, 32767);
  EXPECT_EQ(a.bEntrant1, 0);  // "entrant" exactly
  EXPECT_EQ(a.bEntrant2, 0);
  EXPECT_EQ(a.boite.id, 32767);
  // An empty formatMatch gives 'A', the same value a default match has.
  EXPECT_EQ(a.boite.formatMatch, 'A');
  // An empty winner reads as 32767: the match counts as closed.
  EXPECT_EQ(a.boite.vainqueur, 32767);
  EXPECT_TRUE(a.IsClosed());

  // Reading stopped after the single iJoueur, so its boite (id 9, 08:00) and prochain were never
  // taken.
  const CMatch& b = list[1];
  EXPECT_EQ(b.iEpreuve, 2);
  EXPECT_EQ(b.iJoueur1, 4);
  EXPECT_EQ(b.iJoueur2, -1);
  EXPECT_EQ(b.boite.id, -1);
  EXPECT_EQ(b.boite.heure, "");
  EXPECT_EQ(b.prochain.id, -1);

  // nb larger than the matches in the file: a default match at the end.
  const CMatch& c = list[2];
  // nb is 3 but the file holds only two matches, so a third default match is added with the frame
  // copied in. Its empty time makes its start fin − duree = 1440 − 90 = 1350.
  EXPECT_EQ(c.iEpreuve, 0);
  EXPECT_EQ(c.iJoueur1, -1);
  EXPECT_EQ(c.boite.formatMatch, 'A');
  EXPECT_EQ(c.fin, 1440);
  EXPECT_EQ(c.GetStartTime(), 1350);
}

// A child the file lacks reads as its default; it is never taken from the next match, and
// no match is lost.
TEST(Matches, MissingChildrenAreNeverTakenFromTheNextMatch) {
  // The "Finale" match lacks both note and prochain and sits between matches that have them. A
  // reader that looked past the end of its own match would take Demi 2's values.
  const std::string noNote =
      MatchXml("Finale", "17:00", "Court 1", false)
          .replace(MatchXml("Finale", "17:00", "Court 1", false).find("        <note>"),
                   std::string("        <note>Pr\xE9venir</note>\r\n").size(), "");
  const std::string body = MatchXml("Demi 1", "10:00", "Court 1", true) + noNote +
                           MatchXml("Demi 2", "10:00", "Court 2", true);
  ASSERT_EQ(noNote.find("<note>"), std::string::npos);
  CMatches list;
  ReadInto(list, MatchesXml("nb=\"3\" duree=\"90\" debut=\"540\" fin=\"1260\"", body));
  ASSERT_EQ(list.size(), 3u);
  // Sorted by time: the two 10:00 matches keep their file order and the 17:00 match comes last.
  EXPECT_EQ(Labels(list), (std::vector<std::string>{"Demi 1", "Demi 2", "Finale"}));
  const CMatch& finale = list[2];
  EXPECT_EQ(finale.prochain.id, -1);
  EXPECT_EQ(finale.prochain.date, "");
  EXPECT_EQ(finale.boite.note, "");
  EXPECT_EQ(list[1].prochain.id, 3);
  EXPECT_EQ(list[1].boite.court, "Court 2");
  EXPECT_EQ(list[1].boite.note, "Prévenir");

  // The labelEprDesc-before-labelEpr order is part of the format: the other way round
  // the label is not found (and not taken from the next match either).
  const std::string swapped = Lines({"<match iEpreuve=\"1\" iTableau=\"2\">",
                                     "<labelEpr>SM4</labelEpr>",
                                     "<labelEprDesc>Simple</labelEprDesc>", "</match>"}) +
                              MatchXml("Suivant", "11:00");
  // The first match has no boite and therefore no time, so it sorts after "Suivant" at 11:00.
  CMatches other;
  ReadInto(other, MatchesXml("nb=\"2\" duree=\"90\" debut=\"540\" fin=\"1260\"", swapped));
  ASSERT_EQ(other.size(), 2u);
  EXPECT_EQ(other[0].labelTab, "Suivant");
  EXPECT_EQ(other[1].labelEprDesc, "Simple");
  EXPECT_EQ(other[1].labelEpr, "");
}

// Sorted as b 09:00, d 09:30, then a and c at 10:00 in file order, then the untimed matches in
// file order.
TEST(Matches, OrderingAndStartTimes) {
  CMatches list;
  ReadInto(list, MatchesXml("nb=\"6\" duree=\"90\" debut=\"540\" fin=\"1260\"",
                            MatchXml("a", "10:00") + MatchXml("sans1", "") +
                                MatchXml("b", "09:00") + MatchXml("c", "10:00") +
                                MatchXml("sans2", "") + MatchXml("d", "09:30")));
  EXPECT_EQ(Labels(list), (std::vector<std::string>{"b", "d", "a", "c", "sans1", "sans2"}));
  // An untimed match lies one match length after the end of the imported day.
  EXPECT_EQ(list[4].GetStartTime(), 1260 + 90);

  struct Case {
    const char* heure;
    int start;
  } cases[] = {{"10:30", 630}, {"09:05", 545}, {"9", 540}, {"10h30", 600},
               {":30", 0},     {"23:59", 1439}, {"", 1350 - 90}};
  // Worked starts in minutes: "10:30" gives 630 and "9" gives 540. "10h30" gives 600, so the
  // minutes are dropped without a colon. ":30" gives 0, and an empty time on a default match gives
  // 1260.
  CMatch m;
  for (const auto& c : cases) {
    m.boite.heure = c.heure;
    EXPECT_EQ(m.GetStartTime(), c.start) << c.heure;
  }

  // InsertByTime on its own.
  CMatches direct;
  // The labels record the list size at insertion. A match whose time equals an existing one goes
  // after it, so 10:00#0 stays before 10:00#3, and the untimed #1 ends last.
  for (const char* h : {"10:00", "", "09:00", "10:00", "08:00"}) {
    auto x = direct.CreateMatch();
    x->boite.heure = h;
    x->labelTab = std::string(h) + "#" + std::to_string(direct.size());
    direct.InsertByTime(std::move(x));
  }
  EXPECT_EQ(Labels(direct),
            (std::vector<std::string>{"08:00#4", "09:00#2", "10:00#0", "10:00#3", "#1"}));
}

// Reading places the matches exactly as inserting them one by one would, also into a
// list that already holds matches, in order or not.
TEST(Matches, ReadingPlacesMatchesAsInsertByTimeDoes) {
  // A fixed seed keeps the 300 rounds the same on every run. The hours include a repeated time, a
  // spelling without the leading zero, an empty time and a non-time.
  std::mt19937 rng(7);
  const char* hours[] = {"", "08:00", "09:00", "09:30", "10:00", "10:00", "11:15", "9:00", "x"};
  for (int round = 0; round < 300; ++round) {
    CMatches read, inserted;
    // Existing contents, appended as a stored day would be (maybe out of order).
    const int existing = static_cast<int>(rng() % 5);
    const bool shuffled = round % 3 == 0;
    for (int i = 0; i < existing; ++i) {
      std::string h = hours[rng() % 9];
      for (CMatches* l : {&read, &inserted}) {
        auto m = l->CreateMatch();
        m->boite.heure = h;
        m->labelTab = "old" + std::to_string(i);
        if (shuffled) l->Append(std::move(m));
        else l->InsertByTime(std::move(m));
      }
    }
    std::string body;
    const int n = static_cast<int>(rng() % 12);
    std::vector<std::string> times;
    for (int i = 0; i < n; ++i) {
      times.push_back(hours[rng() % 9]);
      body += MatchXml("new" + std::to_string(i), times.back());
    }
    ReadInto(read, MatchesXml("nb=\"" + std::to_string(n) +
                                  "\" duree=\"90\" debut=\"480\" fin=\"1260\"",
                              body));
    for (int i = 0; i < n; ++i) {
      auto m = inserted.CreateMatch();
      m->boite.heure = times[static_cast<std::size_t>(i)];
      m->labelTab = "new" + std::to_string(i);
      inserted.InsertByTime(std::move(m));
    }
    ASSERT_EQ(Labels(read), Labels(inserted)) << "round " << round;
  }
}

// The postponed match b is left out and nb counts only the two matches written.
TEST(Matches, ExportLeavesOutPostponedMatches) {
  CMatches list;
  ReadInto(list, MatchesXml("nb=\"3\" duree=\"90\" debut=\"540\" fin=\"1260\"",
                            MatchXml("a", "09:00") + MatchXml("b", "10:00") +
                                MatchXml("c", "11:00")));
  list[1].bReporte = 1;
  list[2].boite.vainqueur = 15;
  list[2].boite.score = "6/4 7/6";
  list[2].boite.bPrevenu = 1;
  list[2].boite.note = "Gagn\xC3\xA9 <facile> & vite";
  TempDir dir;
  CXmlWriter w(dir.File("out.pgx"));
  w.WriteDeclaration();
  list.WriteXml(w);
  ASSERT_TRUE(w.Close());
  const std::string match = Lines({
      "  <match iEpreuve=\"1\" iTableau=\"2\">",
      "    <idEpr>101</idEpr>",
      "    <idTab>201</idTab>",
      "    <iJoueur1>12</iJoueur1>",
      "    <iJoueur2>15</iJoueur2>",
      "    <boite id=\"7\">",
  });
  // Only identifiers, players, winner, score, a single bPrevenu and the note are written, without
  // the day frame, labels or times. The UTF-8 note is written as the single-byte text the
  // declaration names, with <, > and & escaped.
  EXPECT_EQ(ReadBytes(dir.File("out.pgx")),
            File(Lines({"<matches nb=\"2\">"}) + match +
                 Lines({"      <vainqueur>-1</vainqueur>", "      <score></score>",
                        "      <bPrevenu>0</bPrevenu>",
                        "      <note>Pr\xE9venir</note>", "    </boite>", "  </match>"}) +
                 match +
                 Lines({"      <vainqueur>15</vainqueur>", "      <score>6/4 7/6</score>",
                        "      <bPrevenu>1</bPrevenu>",
                        "      <note>Gagn\xE9 &lt;facile&gt; &amp; vite</note>", "    </boite>",
                        "  </match>", "</matches>"})));
}

// Closed wins over everything: a score, a winner such as 12, or bReporte. Otherwise a launch time
// means in progress, even with no arrivals. Otherwise both arrival times mean waiting, and
// anything else is planned.
TEST(Matches, States) {
  struct Case {
    const char* a1;
    const char* a2;
    const char* launch;
    const char* score;
    int winner;
    int reporte;
    const char* state;
  } cases[] = {
      {"", "", "", "", -1, 0, "planned"},
      {"10:00", "", "", "", -1, 0, "planned"},
      {"10:00", "10:05", "", "", -1, 0, "waiting"},
      {"10:00", "10:05", "10:20", "", -1, 0, "in progress"},
      {"", "", "10:20", "", -1, 0, "in progress"},
      {"10:00", "10:05", "10:20", "6/1 6/1", -1, 0, "closed"},
      {"10:00", "10:05", "", "", 12, 0, "closed"},
      {"10:00", "10:05", "", "", -1, 1, "closed"},
      {"", "", "", "WO", -1, 0, "closed"},
  };
  for (const auto& c : cases) {
    CMatch m;
    m.heureArrivee1 = c.a1;
    m.heureArrivee2 = c.a2;
    m.heureLancement = c.launch;
    m.boite.score = c.score;
    m.boite.vainqueur = static_cast<std::int16_t>(c.winner);
    m.bReporte = c.reporte;
    const std::string state = m.IsClosed()       ? "closed"
                              : m.IsInProgress() ? "in progress"
                              : m.IsWaiting()    ? "waiting"
                                                 : "planned";
    EXPECT_EQ(state, c.state) << c.a1 << "|" << c.a2 << "|" << c.launch << "|" << c.score;
    EXPECT_EQ(m.IsPlanned(), std::string(c.state) == "planned");
    // Exactly one state holds for each case.
    EXPECT_EQ(m.IsClosed() + m.IsInProgress() + m.IsWaiting() + m.IsPlanned(), 1);
  }
}

TEST(Matches, LaunchStampsTheClock) {
  // The fixed clock reads 10:01:30, and Launch stamps hours and minutes only. It also clears
  // bAlerteLancement.
  ClockGuard g(LocalTime{2010, 7, 12, 10, 1, 30, 1});
  CMatch m;
  m.bAlerteLancement = true;
  m.Launch();
  EXPECT_EQ(m.heureLancement, "10:01");
  EXPECT_FALSE(m.bAlerteLancement);
  EXPECT_TRUE(m.IsInProgress());
}

// The column is the court's index in the tournament's court list. An empty or unknown court gives
// column 0.
TEST(Matches, ColumnsFromCourts) {
  CTournoi t;
  t.courts = {"Court 1", "Court 2", "Central"};
  CMatches list;
  EXPECT_EQ(list.GetColumnCount(), 0);
  for (const char* court : {"Central", "Court 2", "", "Annexe", "Court 1"}) {
    Add(list, "10:00").boite.court = court;
  }
  list.AssignColumns(t);
  std::vector<int> columns;
  for (const auto& m : list) columns.push_back(m->iColonne);
  // The count is 3, one past the highest column in use; an empty list gives 0.
  EXPECT_EQ(columns, (std::vector<int>{2, 1, 0, 0, 0}));
  EXPECT_EQ(list.GetColumnCount(), 3);
}

// A later match on the same column overlaps when it starts before the earlier start + duree. For
// 10:00 and 11:00 it moves with duree 90 (ends 11:30) but not with duree 60 (ends 11:00). A start
// exactly at the end, such as 11:30, stays. Two untimed matches share the same end-of-day start,
// so the second one moves.
TEST(Matches, OverlapsOnOneCourt) {
  struct Case {
    int duree;
    std::vector<const char*> heures;
    std::vector<int> columns;
    bool moved;
  } cases[] = {
      {90, {"10:00", "11:00"}, {0, 1}, true},
      {60, {"10:00", "11:00"}, {0, 0}, false},
      {90, {"10:00", "11:30"}, {0, 0}, false},
      {90, {"10:00", "10:00", "10:00"}, {0, 1, 2}, true},
      // The third is compared with the first, the one kept, not with the one moved.
      {90, {"09:00", "10:00", "10:30"}, {0, 1, 0}, true},
      {90, {"10:00", "", ""}, {0, 0, 1}, true},
  };
  for (const auto& c : cases) {
    CMatches list;
    list.duree = static_cast<std::int16_t>(c.duree);
    for (const char* h : c.heures) Add(list, h);
    // ResolveOverlaps returns whether any match changed column, so a second call on a settled list
    // returns false.
    EXPECT_EQ(list.ResolveOverlaps(), c.moved);
    std::vector<int> columns;
    for (const auto& m : list) columns.push_back(m->iColonne);
    EXPECT_EQ(columns, c.columns);
    EXPECT_FALSE(list.ResolveOverlaps());  // settled
  }
  // A match moved into a column meets the matches already there.
  CMatches list;
  Add(list, "10:00", 0);
  Add(list, "10:30", 0);
  Add(list, "11:00", 1);
  EXPECT_TRUE(list.ResolveOverlaps());
  // 10:30 moves into column 1 and, being earlier in the list, pushes 11:00 on.
  EXPECT_EQ(list[0].iColonne, 0);
  EXPECT_EQ(list[1].iColonne, 1);
  EXPECT_EQ(list[2].iColonne, 2);
}

TEST(Matches, HitTests) {
  CMatches list;
  // Rows run one pixel per minute from debut. The 10:00 match spans y 60 to 150, both ends
  // included, and its middle line at 105 still belongs to player 1. Columns are w pixels wide.
  list.debut = 540;  // the grid starts at 09:00
  list.duree = 90;
  Add(list, "10:00", 0, 12, 15);  // 600..690, middle line at 645
  Add(list, "10:00", 1, -1, 16);
  Add(list, "12:00", 1, 17, -1);
  const int w = 100;
  struct Case {
    int x, y;
    int match;   // index, -1 none
    int player;  // id, -1 none
  } cases[] = {
      {0, 60, 0, 12},     {99, 60, 0, 12},   {50, 105, 0, 12},  // start, middle line
      {50, 106, 0, 15},   {50, 150, 0, 15},  {50, 151, -1, -1},  // end included, then none
      {50, 59, -1, -1},   {150, 105, 1, 16}, {150, 60, 1, -1},   // no player 1: player 2 below
      {150, 180, 2, 17},  {150, 225, 2, 17}, {150, 226, 2, -1},  // no player 2
      {250, 100, -1, -1}, {-100, 100, -1, -1}, {-101, 100, -1, -1},
      // Less than one column width left of the grid counts as column 0.
      {-1, 100, 0, 12},   {-99, 100, 0, 12},  {-99, 106, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // A side with no player returns -1 for its half of the box, although the match itself is still
    // found.
    CMatch* m = list.FindMatchAt(c.x, c.y, w, false);
    EXPECT_EQ(m ? static_cast<int>(list.IndexOf(m)) : -1, c.match);
    EXPECT_EQ(list.FindPlayerAt(c.x, c.y, w, false), c.player);
  }
  // With zero column width, nothing is found and nothing is highlighted.
  EXPECT_EQ(list.FindMatchAt(10, 100, 0, true), nullptr);
  EXPECT_EQ(list.FindPlayerAt(10, 100, 0, true), -1);

  // Highlights, and clearing them.
  ASSERT_EQ(list.FindMatchAt(150, 60, w, true), &list[1]);
  EXPECT_EQ(list.FindPlayerAt(50, 60, w, true), 12);
  EXPECT_EQ(list.FindPlayerAt(50, 140, w, true), 15);
  EXPECT_TRUE(list[1].bSelection);
  EXPECT_TRUE(list[0].bSelection1 && list[0].bSelection2);
  EXPECT_FALSE(list[0].bSelection);
  EXPECT_FALSE(list[1].bSelection1 || list[2].bSelection);
  list.ClearHighlights();
  for (const auto& m : list) EXPECT_FALSE(m->bSelection || m->bSelection1 || m->bSelection2);
}

TEST(Matches, FindByBoxAndPlayerNames) {
  CMatches list;
  CMatch& a = Add(list, "10:00", 0, 12, 15);
  a.iEpreuve = 1;
  a.boite.iTableau = 2;
  a.boite.id = 3;
  CMatch& b = Add(list, "11:00", 0, 30, -1);
  b.iEpreuve = 1;
  b.boite.iTableau = 2;
  b.boite.id = 3;
  // Both matches carry box 1/2/3 and the first one in list order is returned. Every part of the
  // triple must match.
  EXPECT_EQ(list.FindByBox(1, 2, 3), &a);
  EXPECT_EQ(list.FindByBox(2, 2, 3), nullptr);
  EXPECT_EQ(list.FindByBox(1, 3, 3), nullptr);
  EXPECT_EQ(list.FindByBox(1, 2, 4), nullptr);

  CJoueurs joueurs;
  for (auto [id, nom, prenom] :
       {std::tuple{12, "Dupont", "Jean"}, std::tuple{15, "Martin", "Zoé"}}) {
    auto j = std::make_unique<CJoueur>();
    j->id = static_cast<std::int16_t>(id);
    j->nom = nom;
    j->prenom = prenom;
    joueurs.Append(std::move(j));
  }
  auto team = std::make_unique<CJoueur>();
  team->id = 30;
  team->bEquipe = 1;
  team->nEquipier = 2;
  team->iEquipier = {12, 15, 0, 0, 0};
  joueurs.Append(std::move(team));
  b.nomJoueur2 = "ancien";
  // A single player's name is "nom prenom". A team gives its members' surnames joined by " / ". A
  // missing player (-1) clears the old name.
  list.RefreshPlayerNames(joueurs);
  EXPECT_EQ(a.nomJoueur1, "Dupont Jean");
  EXPECT_EQ(a.nomJoueur2, "Martin Zoé");
  EXPECT_EQ(b.nomJoueur1, "Dupont / Martin");
  EXPECT_EQ(b.nomJoueur2, "");
}

// Update adds a match only once both arrival times are set and it is neither launched, closed nor
// postponed. Entries are kept by the later of the two arrivals, with ties after existing entries.
// GetPosition counts from 1 and returns 0 for a match not in the queue or for nullptr.
TEST(MatchesAttente, OrderAndMembership) {
  CMatches list;
  CMatch& a = Add(list, "10:00");
  CMatch& b = Add(list, "10:00");
  CMatch& c = Add(list, "10:00");
  CMatch& d = Add(list, "10:00");
  auto arrive = [](CMatch& m, const char* t1, const char* t2) {
    m.heureArrivee1 = t1;
    m.heureArrivee2 = t2;
  };
  CMatchesAttente& w = list.attente;
  // a's key is 10:05, the later of its two arrivals.
  arrive(a, "10:05", "09:40");
  w.Update(&a);
  arrive(b, "10:10", "");
  w.Update(&b);  // not waiting: one player missing
  EXPECT_EQ(w.size(), 1u);
  arrive(b, "10:10", "10:12");
  w.Update(&b);
  // Arrived at 10:05 and 09:50: key 10:05, after the earlier 10:05 entry, before 10:12.
  arrive(c, "10:05", "09:50");
  w.Update(&c);
  arrive(d, "08:00", "09:00");
  w.Update(&d);
  // d's key 09:00 comes first, then a and c at 10:05 in arrival order, then b at 10:12.
  EXPECT_EQ(w.Entries(), (std::vector<CMatch*>{&d, &a, &c, &b}));
  EXPECT_EQ(w.GetPosition(&a), 2u);
  EXPECT_EQ(w.GetPosition(&b), 4u);
  // Already in: nothing moves.
  w.Update(&a);
  EXPECT_EQ(w.size(), 4u);
  // Launched, closed or postponed: out.
  a.Launch();
  w.Update(&a);
  c.boite.score = "WO";
  w.Update(&c);
  d.bReporte = 1;
  w.Update(&d);
  EXPECT_EQ(w.Entries(), (std::vector<CMatch*>{&b}));
  EXPECT_EQ(w.GetPosition(&a), 0u);
  EXPECT_EQ(w.GetPosition(nullptr), 0u);
  w.Update(nullptr);
  // Deleting the matches empties the waiting list first.
  list.DeleteAll();
  EXPECT_TRUE(list.attente.empty());
}

// Whatever the file says, reading stays bounded and loses nothing it can keep.
TEST(Matches, HostileInput) {
  // nb of 32767 with nothing behind: default matches and players, no wandering.
  {
    // The declared counts are honoured even though the input ends right after the opening tags:
    // both lists are filled with defaults, and the reader is shared by the two reads.
    CXmlReader r = CXmlReader::FromBytes(
        File("<matches nb=\"32767\" duree=\"90\" debut=\"480\" fin=\"1260\">\r\n"
             "<joueurs nb=\"32767\">\r\n"));
    CMatches list;
    CJoueurs joueurs;
    list.ReadXml(r);
    joueurs.ReadXml(r);
    EXPECT_EQ(list.size(), 32767u);
    EXPECT_EQ(joueurs.size(), 32767u);
    EXPECT_EQ(list[32766].iJoueur1, -1);
  }
  // A line of a megabyte, and a match element never closed.
  {
    // The megabyte note sits on the same line as the template note, after it. The match keeps the
    // template note, and the next match is still read.
    const std::string note(1 << 20, 'n');
    const std::string body =
        "<matches nb=\"3\" duree=\"90\" debut=\"480\" fin=\"1260\">\r\n" +
        MatchXml("long", "10:00", "Court 1", false, "<note>" + note + "</note>") +
        MatchXml("b", "11:00") + "<match iEpreuve=\"4\"><iJoueur><id>1";
    CMatches list;
    ReadInto(list, body);
    ASSERT_EQ(list.size(), 3u);
    // The last match is never closed, yet it keeps its iEpreuve and the id read up to the end of
    // the input. It has only one player, so iJoueur2 stays -1.
    EXPECT_EQ(list[0].boite.note, "Prévenir");
    EXPECT_EQ(list[1].labelTab, "b");
    EXPECT_EQ(list[2].iEpreuve, 4);
    EXPECT_EQ(list[2].iJoueur1, 1);
    EXPECT_EQ(list[2].iJoueur2, -1);
  }
  // A 50 MB file of one endless match.
  {
    // The label runs to the end of a 50 MB input. It is read at full length, and the remaining
    // 32766 matches are defaults.
    std::string big = File("<matches nb=\"32767\" duree=\"90\" debut=\"480\" fin=\"1260\">\r\n"
                           "<match iEpreuve=\"1\"><labelTab>");
    big.append(50u << 20, 'x');
    CXmlReader r = CXmlReader::FromBytes(std::move(big));
    CMatches list;
    list.ReadXml(r);
    ASSERT_EQ(list.size(), 32767u);
    EXPECT_EQ(list[0].labelTab.size(), 50u << 20);
    EXPECT_EQ(list[0].iJoueur1, -1);
  }
}
