/*
 * Checks the tournament header of the exchange file. CTournoi::ReadXml reads the planning
 * element's attributes and its tournoi, epreuves and courts children from a CXmlReader, refusing
 * the tournament data of versions whose number is below 9993. WriteXml writes the export form
 * back. Helpers build the files in memory with an XML declaration and CR LF line ends. The
 * remaining tests cover title, file date, season year, court lookup, today's check and federation
 * codes, with a fixed clock wherever today matters.
 */
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "model/Clock.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

// An exchange file from its lines (Windows-1252 bytes), CR LF line ends.
std::string File(std::initializer_list<const char*> lines) {
  // An empty list gives just the declaration and a final CR LF; each line is preceded by CR LF.
  std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  for (const char* l : lines) out += std::string("\r\n") + l;
  return out + "\r\n";
}

// Opens planning with a fixed date and iJour 3; the caller closes it.
std::string Planning(const char* version) {
  return std::string("<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"3\" version=\"") +
         version + "\">";
}

// The first ten lines hold tournoi and epreuves and the last five hold courts, so taking the first
// ten leaves courts out.
const char* const kTournoi[] = {
    "  <tournoi id=\"4711\" type=\"FFT\">",
    "    <nom>Open d'\xE9t\xE9</nom>",
    "    <clubNom>T.C. Saint-\xC9loi</clubNom>",
    "    <dateDebut>05/07/2010</dateDebut>",
    "    <dateFin>18/07/2010</dateFin>",
    "  </tournoi>",
    "  <epreuves nb=\"2\">",
    "    <epreuve>Simple Messieurs</epreuve>",
    "    <epreuve>Double Dames</epreuve>",
    "  </epreuves>",
    "  <courts nb=\"3\">",
    "    <court>Court 1</court>",
    "    <court>Court 2</court>",
    "    <court>Terre battue</court>",
    "  </courts>",
};

std::string HeaderFile(const char* version) {
  std::string out = File({}) + Planning(version);
  for (const char* l : kTournoi) out += std::string("\r\n") + l;
  return out + "\r\n</planning>\r\n";
}

// Reads the header only, from bytes held in memory.
CTournoi Read(const std::string& bytes) {
  CXmlReader r = CXmlReader::FromBytes(bytes);
  CTournoi t;
  t.ReadXml(r);
  return t;
}

// Installs a fixed clock for one scope and removes it when the scope ends, failed checks included.
struct ClockGuard {
  explicit ClockGuard(LocalTime t) : clock(t) { SetClock(&clock); }
  ~ClockGuard() { SetClock(nullptr); }
  CFixedClock clock;
};

}  // namespace

TEST(Tournoi, ReadsEveryItemOfTheImportForm) {
  const CTournoi t = Read(HeaderFile("0.9.9.9.3"));
  EXPECT_EQ(t.src, "Plandor");
  EXPECT_EQ(t.date, "Samedi 12/07/2010");
  EXPECT_EQ(t.iJour, 3);
  EXPECT_EQ(t.version, "0.9.9.9.3");
  EXPECT_EQ(t.id, 4711);
  EXPECT_EQ(t.type, "FFT");
  EXPECT_EQ(t.nom, "Open d'été");
  EXPECT_EQ(t.clubNom, "T.C. Saint-Éloi");
  EXPECT_EQ(t.dateDebut, "05/07/2010");
  EXPECT_EQ(t.dateFin, "18/07/2010");
  EXPECT_EQ(t.epreuves, (std::vector<std::string>{"Simple Messieurs", "Double Dames"}));
  EXPECT_EQ(t.courts, (std::vector<std::string>{"Court 1", "Court 2", "Terre battue"}));
  EXPECT_EQ(t.GetLabel(), "Open d'été - T.C. Saint-Éloi");
}

TEST(Tournoi, VersionTest) {
  struct Case {
    const char* version;
    std::uint32_t number;
    bool accepted;
  } cases[] = {
      {"0.9.9.9.3", 9993, true},   {"0.9.9.9.2", 9992, false}, {"1.0.0.0.0", 10000, true},
      {"0.9.9.10", 10000, true},   {"1.2", 12000, true},        {"", 0, false},
      {"0.9.9.9", 9990, false},    {"0.9.9.9.3.7", 9993, true}, {"abc", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const CTournoi t = Read(HeaderFile(c.version));
    EXPECT_EQ(t.GetVersionNumber(), c.number);
    EXPECT_EQ(t.src, c.accepted ? "Plandor" : "");
    // A refused file gives no tournament data, only what `planning` itself carries.
    EXPECT_EQ(t.nom.empty(), !c.accepted);
    EXPECT_EQ(t.courts.size(), c.accepted ? 3u : 0u);
    // The date on planning is read whatever the version.
    EXPECT_EQ(t.date, "Samedi 12/07/2010");
  }
}

TEST(Tournoi, AbsentItemsLeaveWhatWasThere) {
  // No courts element: an empty court list.
  {
    std::string bytes = File({}) + Planning("0.9.9.9.3");
    for (int i = 0; i < 10; ++i) bytes += std::string("\r\n") + kTournoi[i];
    const CTournoi t = Read(bytes + "\r\n</planning>");
    EXPECT_EQ(t.epreuves.size(), 2u);
    EXPECT_TRUE(t.courts.empty());
  }
  // No planning element at all: nothing changes.
  {
    CTournoi t;
    t.nom = "garde";
    CXmlReader r = CXmlReader::FromBytes(File({"<autre/>"}));
    t.ReadXml(r);
    EXPECT_EQ(t.nom, "garde");
    EXPECT_TRUE(t.src.empty());
  }
  // Absent numbers read as 32767; `courts nb="0"` reads no court.
  {
    // nb decides the count: nb=0 reads no child even with one present, and missing id and iJour
    // attributes give 32767.
    const CTournoi t = Read(File({"<planning src=\"Plandor\" version=\"0.9.9.9.3\">",
                                  "<tournoi type=\"FFT\">", "</tournoi>",
                                  "<epreuves nb=\"0\">", "<epreuve>X</epreuve>", "</epreuves>",
                                  "<courts nb=\"0\">", "<court>C</court>", "</courts>"}));
    EXPECT_EQ(t.iJour, 32767);
    EXPECT_EQ(t.id, 32767);
    EXPECT_TRUE(t.epreuves.empty());
    EXPECT_TRUE(t.courts.empty());
  }
}

// A leaf or court the header lacks is never taken from the matches or players that follow,
// and the matches are still read.
TEST(Tournoi, MissingChildrenReadAsEmptyAndTheDayIsStillRead) {
  // courts says 3 but lists one; nom and the dates are absent from the header yet appear later in
  // the joueur, and must not be read from there.
  const std::string bytes = File({
      "<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"3\" version=\"0.9.9.9.3\">",
      "  <tournoi id=\"1\" type=\"FFT\">",
      "    <clubNom>TC</clubNom>",
      "  </tournoi>",
      "  <epreuves nb=\"1\">",
      "    <epreuve>SM</epreuve>",
      "  </epreuves>",
      "  <courts nb=\"3\">",
      "    <court>Court 1</court>",
      "  </courts>",
      "  <matches nb=\"1\" duree=\"90\" debut=\"540\" fin=\"1260\">",
      "    <match iEpreuve=\"0\" iTableau=\"1\">",
      "      <iJoueur etat=\"entrant\"><id>5</id></iJoueur>",
      "      <iJoueur><id>6</id></iJoueur>",
      "      <boite id=\"3\">",
      "        <heure>10:00</heure>",
      "        <court>Court 1</court>",
      "        <note>garder</note>",
      "      </boite>",
      "    </match>",
      "  </matches>",
      "  <joueurs nb=\"1\">",
      "    <joueur id=\"5\" sexe=\"H\" type=\"simple\">",
      "      <nom>Dupont</nom>",
      "      <dateFin>x</dateFin>",
      "    </joueur>",
      "  </joueurs>",
      "</planning>",
  });
  CXmlReader r = CXmlReader::FromBytes(bytes);
  CTournoi t;
  CMatches m;
  t.ReadXml(r);
  // The match list is read from the same reader after the header, so the header read has to leave
  // the reader where the matches still follow.
  m.ReadXml(r);
  EXPECT_EQ(t.nom, "");
  EXPECT_EQ(t.clubNom, "TC");
  EXPECT_EQ(t.dateDebut, "");
  EXPECT_EQ(t.dateFin, "");
  // The count decides the length: the two missing courts are empty strings.
  EXPECT_EQ(t.courts, (std::vector<std::string>{"Court 1", "", ""}));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].boite.heure, "10:00");
  EXPECT_EQ(m[0].boite.court, "Court 1");
  EXPECT_EQ(m[0].boite.note, "garder");
  // The empty names the file made up do not capture matches without a court.
  EXPECT_EQ(t.GetCourtIndex(""), 0);
}

TEST(Tournoi, WritesTheExportForm) {
  // Written with src Tressil whatever was read; the apostrophe becomes &apos;, accented letters go
  // out as single bytes, and epreuves and courts are not written.
  CTournoi t = Read(HeaderFile("0.9.9.9.4"));
  TempDir dir;
  const auto path = dir.File("out.pgx");
  CXmlWriter w(path);
  w.WriteDeclaration();
  t.WriteXml(w);
  // Closes the open planning element before the file is closed; Close reports whether writing
  // succeeded.
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(ReadBytes(path),
            File({"<planning src=\"Tressil\" date=\"Samedi 12/07/2010\" iJour=\"3\" "
                  "version=\"0.9.9.9.4\">",
                  "  <tournoi id=\"4711\" type=\"FFT\">",
                  "    <nom>Open d&apos;\xE9t\xE9</nom>",
                  "    <clubNom>T.C. Saint-\xC9loi</clubNom>",
                  "    <dateDebut>05/07/2010</dateDebut>",
                  "    <dateFin>18/07/2010</dateFin>",
                  "  </tournoi>",
                  "</planning>"}));
}

TEST(Tournoi, TitleFileDateAndLabel) {
  CTournoi t;
  // With no date, the title keeps its trailing space.
  EXPECT_EQ(t.GetTitle(), "Planning ");
  t.date = "Samedi 12/07/2010";
  EXPECT_EQ(t.GetTitle(), "Planning du Samedi 12/07/2010");
  // Slashes become underscores, and dots become dashes.
  EXPECT_EQ(t.GetFileDate(), "Samedi 12_07_2010");
  t.date = "Sam. 12.07.2010";
  EXPECT_EQ(t.GetFileDate(), "Sam- 12-07-2010");
  t.nom = "Open";
  t.clubNom = "TC Ville";
  EXPECT_EQ(t.GetLabel(), "Open - TC Ville");
}

TEST(Tournoi, SeasonYear) {
  // October to December count toward the next year: 15/10/2009 gives 2010, 31/12/2010 gives 2011,
  // and 30/09/2011 stays 2011; month 13 is not taken as a late month and gives 2011.
  struct Case {
    const char* dateDebut;
    int year;
  } cases[] = {{"15/10/2009", 2010}, {"15/09/2010", 2010}, {"31/12/2010", 2011},
               {"01/01/2011", 2011}, {"30/09/2011", 2011}, {"01/13/2011", 2011}};
  CTournoi t;
  for (const auto& c : cases) {
    t.dateDebut = c.dateDebut;
    EXPECT_EQ(t.GetSeasonYear(), c.year) << c.dateDebut;
  }
  // Without dateDebut, today decides.
  t.dateDebut.clear();
  {
    // Without a start date, 1 October 2011 is already season 2012, while 30 September is still
    // 2011.
    ClockGuard g(LocalTime{2011, 10, 1, 9, 0, 0, 6});
    EXPECT_EQ(t.GetSeasonYear(), 2012);
  }
  {
    ClockGuard g(LocalTime{2011, 9, 30, 9, 0, 0, 5});
    EXPECT_EQ(t.GetSeasonYear(), 2011);
  }
}

TEST(Tournoi, CourtIndex) {
  CTournoi t;
  // With duplicate names the first index wins, so Court 1 gives 0, not 2.
  t.courts = {"Court 1", "Court 2", "Court 1", "Terre battue"};
  EXPECT_EQ(t.GetCourtIndex("Court 1"), 0);
  EXPECT_EQ(t.GetCourtIndex("Court 2"), 1);
  EXPECT_EQ(t.GetCourtIndex("Terre battue"), 3);
  EXPECT_EQ(t.GetCourtIndex("court 2"), 0);  // exact match only
  EXPECT_EQ(t.GetCourtIndex("Court 2 "), 0);
  // Unknown, empty or differently written names give 0 too, the same as the first court.
  EXPECT_EQ(t.GetCourtIndex(""), 0);
  EXPECT_EQ(t.GetCourtIndex("Central"), 0);
}

TEST(Tournoi, IsToday) {
  ClockGuard g(LocalTime{2010, 7, 12, 10, 1, 0, 1});
  // Only the date after a single space must match today's dd/mm/yyyy exactly; the day word is not
  // checked, so Samedi passes on this clock.
  struct Case {
    const char* date;
    bool today;
  } cases[] = {{"Lundi 12/07/2010", true},  {"Samedi 12/07/2010", true},
               {"Lundi 13/07/2010", false}, {"12/07/2010", false},
               {"Lundi  12/07/2010", false}, {"Lundi 12/7/2010", false},
               {"", false}};
  CTournoi t;
  for (const auto& c : cases) {
    t.date = c.date;
    EXPECT_EQ(t.IsToday(), c.today) << c.date;
  }
}

TEST(Tournoi, ReadPlanningHeaderReplacesTheGivenHeader) {
  TempDir dir;
  CTournoi t;
  t.courts = {"ancien"};
  t.nom = "ancien";
  const auto good = dir.File("PLD-TSL.pgx");
  WriteBytes(good, HeaderFile("0.9.9.9.3"));
  EXPECT_TRUE(ReadPlanningHeader(good, t));
  EXPECT_EQ(t.courts.size(), 3u);
  EXPECT_EQ(t.nom, "Open d'été");

  const auto noDecl = dir.File("nodecl.pgx");
  WriteBytes(noDecl, "<planning src=\"Plandor\" version=\"0.9.9.9.3\">\r\n");
  // A file without a declaration, or a missing file, is refused and leaves the header cleared
  // rather than holding the old values.
  EXPECT_FALSE(ReadPlanningHeader(noDecl, t));
  EXPECT_TRUE(t.src.empty());
  EXPECT_TRUE(t.courts.empty());
  EXPECT_TRUE(t.nom.empty());

  t.nom = "x";
  EXPECT_FALSE(ReadPlanningHeader(dir.File("absent.pgx"), t));
  EXPECT_TRUE(t.nom.empty());
}

TEST(Tournoi, ClearAndCopy) {
  CTournoi t = Read(HeaderFile("0.9.9.9.3"));
  // The copy keeps its own lists after the original is cleared.
  CTournoi copy = t;
  t.Clear();
  EXPECT_TRUE(t.src.empty() && t.date.empty() && t.nom.empty() && t.type.empty());
  // Clear resets numbers to 0, not to the 32767 given for missing attributes.
  EXPECT_EQ(t.id, 0);
  EXPECT_EQ(t.iJour, 0);
  EXPECT_TRUE(t.courts.empty() && t.epreuves.empty());
  EXPECT_EQ(copy.courts.size(), 3u);
  EXPECT_EQ(copy.epreuves.size(), 2u);
}

TEST(Tournoi, FederationCodes) {
  // Codes are matched case-sensitively: fft and the empty type give 0 and false.
  struct Case {
    const char* type;
    int icon;
    bool pairs;
  } cases[] = {{"FFT", 236, true},   {"FFTeq", 236, true}, {"Swiss", 232, false},
               {"FFTT", 236, true},  {"FFBA", 236, true},  {"FFSqu", 236, true},
               {"FRBTT", 235, false}, {"ERT", 235, false}, {"FIT", 279, true},
               {"fft", 0, false},    {"", 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(FederationIcon(c.type), c.icon) << c.type;
    EXPECT_EQ(FederationGroupsPhones(c.type), c.pairs) << c.type;
  }
}
