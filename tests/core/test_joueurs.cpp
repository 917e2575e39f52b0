/*
 * Checks how the player list reads the tournament XML, shows and looks up its players, and writes
 * them back. Small bodies are built as Latin-1 bytes with CR LF line ends and read through
 * `CXmlReader::FromBytes`. The tests cover the import form, the defaults for missing items, teams
 * and their members, birth year and age category, phone formatting, display names and the summary
 * line. They also cover the export, which writes only the players flagged as changed at the desk,
 * and the id lookup table, which must follow every change made to the list.
 */
#include <gtest/gtest.h>

#include <utility>

#include "TestUtil.h"
#include "model/Joueurs.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

std::string File(const std::string& body) {
  // The declaration names ISO-8859-1, so the reader turns the Latin-1 bytes below into UTF-8. For
  // example, `\xE9` is expected back as "é".
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + body;
}

// Lines joined with CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
  // Each line gets CR LF, as in the import files. The export test compares bytes exactly, so the
  // line ends matter there.
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

// One player carrying every item of the import form, indented by four spaces. In the "commentaire"
// line the literal is split after `\xE9` because `f` is a hex digit: joined, the escape would take
// it in.
const std::string kFullPlayer = Lines({
    "    <joueur id=\"12\" sexe=\"F\" type=\"simple\">",
    "      <licence>0912345A</licence>",
    "      <nom>L\xE9vy-Ch\xE2teau</nom>",
    "      <prenom>Ma\xEBlle</prenom>",
    "      <adresse1>3, rue de l'\xC9glise</adresse1>",
    "      <adresse2>B\xE2timent C</adresse2>",
    "      <codePostal>69003</codePostal>",
    "      <ville>Lyon</ville>",
    "      <telephone1>04.78.12.34.56</telephone1>",
    "      <telephone2>06 12 34 56 78</telephone2>",
    "      <dateNais>03/04/1998</dateNais>",
    "      <solde>12.50</solde>",
    "      <clastSimple>15/1</clastSimple>",
    "      <clastDouble>15/2</clastDouble>",
    "      <club>TC Lyon &amp; Rh\xF4ne</club>",
    "      <email>maelle@example.fr</email>",
    "      <inscription>5</inscription>",
    "      <commentaire>Pr\xE9""f\xE8re le matin</commentaire>",
    "      <soldeType>R</soldeType>",
    "      <nationalite>FRA</nationalite>",
    "      <etranger>0</etranger>",
    "      <assimile>1</assimile>",
    "      <montantCheque>20.00</montantCheque>",
    "      <montantEspece>7.50</montantEspece>",
    "    </joueur>",
});

CJoueurs ReadList(const std::string& body) {
  // The body is read from memory, so no temporary file is needed for reading.
  CXmlReader r = CXmlReader::FromBytes(File(body));
  CJoueurs list;
  list.ReadXml(r);
  return list;
}

// `Append` returns a reference to the stored player, so callers can keep setting fields on it
// after the add.
CJoueur& Add(CJoueurs& list, std::int16_t id, const char* nom, const char* prenom = "") {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = prenom;
  return list.Append(std::move(j));
}

}  // namespace

TEST(Joueur, ReadsEveryFieldOfTheImportForm) {
  CJoueurs list = ReadList("<joueurs nb=\"1\">\r\n" + kFullPlayer + "</joueurs>\r\n");
  ASSERT_EQ(list.size(), 1u);
  const CJoueur& j = list[0];
  EXPECT_EQ(j.id, 12);
  EXPECT_EQ(j.sexe, 'F');
  // `type="simple"` gives no team. `bModifie` and `bCertificat` are not in the file, so they stay
  // zero.
  EXPECT_EQ(j.bEquipe, 0);
  EXPECT_EQ(j.licence, "0912345A");
  EXPECT_EQ(j.nom, "Lévy-Château");
  EXPECT_EQ(j.prenom, "Maëlle");
  EXPECT_EQ(j.adresse1, "3, rue de l'Église");
  EXPECT_EQ(j.adresse2, "Bâtiment C");
  EXPECT_EQ(j.codePostal, "69003");
  EXPECT_EQ(j.ville, "Lyon");
  EXPECT_EQ(j.telephone1, "04.78.12.34.56");
  EXPECT_EQ(j.telephone2, "06 12 34 56 78");
  EXPECT_EQ(j.dateNais, "03/04/1998");
  EXPECT_FLOAT_EQ(j.solde, 12.5f);
  EXPECT_EQ(j.clastSimple, "15/1");
  EXPECT_EQ(j.clastDouble, "15/2");
  // `&amp;` is unescaped and `\xF4` is converted, both within the one text.
  EXPECT_EQ(j.club, "TC Lyon & Rhône");
  EXPECT_EQ(j.email, "maelle@example.fr");
  EXPECT_EQ(j.inscription, 5);
  EXPECT_EQ(j.commentaire, "Préfère le matin");
  EXPECT_EQ(j.soldeType, 'R');
  EXPECT_EQ(j.nationalite, "FRA");
  EXPECT_EQ(j.etranger, 0);
  EXPECT_EQ(j.assimile, 1);
  EXPECT_FLOAT_EQ(j.montantCheque, 20.0f);
  EXPECT_FLOAT_EQ(j.montantEspece, 7.5f);
  EXPECT_EQ(j.nEquipier, 0);
  EXPECT_EQ(j.bModifie, 0);
  EXPECT_EQ(j.bCertificat, 0);
}

TEST(Joueur, AbsentItemsGiveTheDefaults) {
  // An empty joueur element, then nb larger than what follows.
  CJoueurs list = ReadList(Lines({"<joueurs nb=\"3\">", "<joueur>", "</joueur>",
                                  "<joueur id=\"8\" sexe=\"\xC9\" type=\"Equipe\">",
                                  "<nom>Seul</nom>", "</joueur>", "</joueurs>"}));
  ASSERT_EQ(list.size(), 3u);
  const CJoueur& empty = list[0];
  // An element that is present but empty gets 32767 for `id`, `inscription`, `etranger` and
  // `assimile`, 'H' for `sexe` and a space for `soldeType`.
  EXPECT_EQ(empty.id, 32767);
  EXPECT_EQ(empty.sexe, 'H');
  EXPECT_EQ(empty.soldeType, ' ');
  EXPECT_EQ(empty.inscription, 32767);
  EXPECT_EQ(empty.etranger, 32767);
  EXPECT_EQ(empty.assimile, 32767);
  EXPECT_EQ(empty.solde, 0.0f);
  EXPECT_EQ(empty.montantCheque, 0.0f);
  EXPECT_TRUE(empty.nom.empty());
  // Only "equipe" makes a team; the sex letter is the file's byte.
  EXPECT_EQ(list[1].bEquipe, 0);
  // The sex letter is not converted like the texts: the raw byte `\xC9` stays a single char.
  EXPECT_EQ(list[1].sexe, '\xC9');
  EXPECT_EQ(list[1].nom, "Seul");
  // The extra player is a brand-new one.
  EXPECT_EQ(list[2].id, 0);
  EXPECT_EQ(list[2].sexe, 'H');
  EXPECT_EQ(list[2].soldeType, ' ');
  EXPECT_EQ(list[2].inscription, 0);

  // With `nb` at zero or below, nothing is read, even though a full `joueur` element follows.
  for (const char* nb : {"0", "-4"}) {
    EXPECT_TRUE(ReadList(std::string("<joueurs nb=\"") + nb + "\">\r\n" + kFullPlayer +
                         "</joueurs>\r\n")
                    .empty())
        << nb;
  }
  EXPECT_TRUE(ReadList(kFullPlayer).empty());  // no joueurs element
}

// A team without `equipiers` has no members: it does not take the next team's.
TEST(Joueur, TeamsAndTheirMembers) {
  CJoueurs list = ReadList(Lines({
      "<joueurs nb=\"3\">",
      "<joueur id=\"30\" sexe=\"H\" type=\"equipe\">",
      "<nom></nom>",
      "</joueur>",
      "<joueur id=\"31\" sexe=\"H\" type=\"equipe\">",
      "<nom>Les Fous</nom>",
      "<montantEspece>4</montantEspece>",
      "<equipiers nEquipier=\"2\">",
      "<iEquipier>12</iEquipier>",
      "<iEquipier>15</iEquipier>",
      "</equipiers>",
      "</joueur>",
      "<joueur id=\"32\" sexe=\"H\" type=\"equipe\">",
      "<equipiers nEquipier=\"7\">",
      "<iEquipier>1</iEquipier>", "<iEquipier>2</iEquipier>", "<iEquipier>3</iEquipier>",
      "<iEquipier>4</iEquipier>", "<iEquipier>5</iEquipier>", "<iEquipier>6</iEquipier>",
      "<iEquipier>7</iEquipier>",
      "</equipiers>",
      "</joueur>",
      "</joueurs>",
  }));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].bEquipe, 1);
  // Team 30 has no `equipiers` element, so both its count and its first member stay 0.
  EXPECT_EQ(list[0].nEquipier, 0);
  EXPECT_EQ(list[0].iEquipier[0], 0);
  EXPECT_EQ(list[1].nEquipier, 2);
  EXPECT_EQ(list[1].iEquipier[0], 12);
  EXPECT_EQ(list[1].iEquipier[1], 15);
  EXPECT_FLOAT_EQ(list[1].montantEspece, 4.0f);
  // Five members at most, and the count says so.
  EXPECT_EQ(list[2].nEquipier, 5);
  EXPECT_EQ(list[2].iEquipier, (std::array<std::int16_t, 5>{1, 2, 3, 4, 5}));
}

TEST(Joueur, BirthYearAndCategory) {
  struct Birth {
    const char* dateNais;
    int year;
  } births[] = {{"1975", 1975}, {"03/04/1998", 1998}, {"", -1},    {"04/1998", -1},
                {"abc", -1},    {"3/4/98", 98},       {" 1975", 1975}};
  CJoueur j;
  for (const auto& b : births) {
    j.dateNais = b.dateNais;
    EXPECT_EQ(j.GetBirthYear(), b.year) << b.dateNais;
  }
  j.dateNais = "";
  // When `GetBirthYear` fails, the category is empty.
  EXPECT_EQ(j.GetCategory(2010), "");
  j.dateNais = "04/1998";
  EXPECT_EQ(j.GetCategory(2010), "");

  struct Category {
    int born;
    const char* text;
  } categories[] = {{2002, "-8 ans"}, {2005, "-8 ans"},  {2001, "9 ans"},   {1998, "12 ans"},
                    {1992, "18 ans"}, {1991, "Senior"},  {1976, "Senior"},  {1975, "+35 ans"},
                    {1971, "+35 ans"}, {1970, "+40 ans"}, {1951, "+55 ans"}, {1936, "+70 ans"},
                    {1935, "+75 ans"}, {1900, "+75 ans"}};
  // The age is 2010 minus the birth year. For example, 1991 gives 19, which is "Senior", and 1975
  // gives 35, which is "+35 ans". Each pair in the table sits on either side of a band edge: 2001
  // and 2002 (9 and 8), 1976 and 1975 (34 and 35), 1971 and 1970 (39 and 40), 1936 and 1935 (74
  // and 75).
  for (const auto& c : categories) {
    j.dateNais = "01/01/" + std::to_string(c.born);
    EXPECT_EQ(j.GetCategory(2010), c.text) << c.born;
  }
}

TEST(Joueur, Telephone) {
  struct Case {
    const char* number;
    const char* type;
    const char* shown;
  } cases[] = {
      {"01.23.45.67.89", "FFT", "01 23 45 67 89"},
      {"01.23.45.67.89", "FIT", "01 23 45 67 89"},
      {"01.23.45.67.89", "FFBA", "01 23 45 67 89"},
      {"01.23.45.67.89", "Swiss", "01.23.45.67.89"},
      {"01.23.45.67.89", "ERT", "01.23.45.67.89"},
      {"01.23.45.67.89", "", "01.23.45.67.89"},
      {"+33 1 23 45 67 89", "FFT", "33123456789"},
      {"0123", "FFTeq", "0123"},
      {"", "FFT", ""},
  };
  CJoueur j;
  for (const auto& c : cases) {
    j.telephone2 = c.number;
    EXPECT_EQ(j.GetTelephone(2, c.type), c.shown) << c.number << " " << c.type;
  }
  // "0102030405" is ten bare digits, and FFT groups them in pairs.
  j.telephone1 = "0102030405";
  EXPECT_EQ(j.GetTelephone(1, "FFT"), "01 02 03 04 05");
  // Only 1 and 2 pick a phone. Any other index gives an empty string.
  EXPECT_EQ(j.GetTelephone(0, "FFT"), "");
  EXPECT_EQ(j.GetTelephone(3, "FFT"), "");
}

TEST(Joueurs, DisplayNames) {
  CJoueurs list;
  Add(list, 12, "Dupont", "Jean");
  Add(list, 15, "Martin", "Zoé");
  // A team with no name is shown through its members, each by last name only.
  CJoueur& team = Add(list, 30, "");
  team.bEquipe = 1;
  team.nEquipier = 2;
  team.iEquipier = {12, 15, 0, 0, 0};
  CJoueur& named = Add(list, 31, "Les Fous");
  named.bEquipe = 1;
  // A nameless team listed as its own member.
  CJoueur& loop = Add(list, 32, "");
  loop.bEquipe = 1;
  loop.nEquipier = 2;
  loop.iEquipier = {32, 12, 0, 0, 0};
  // `id` -1 is never found, even when a player carries it. Both `GetPlayerName(-1)` and
  // `FindById(-1)` come back empty.
  CJoueur& minusOne = Add(list, -1, "Personne");
  (void)minusOne;

  EXPECT_EQ(list.GetPlayerName(12, true), "Dupont Jean");
  EXPECT_EQ(list.GetPlayerName(12, false), "Dupont");
  // "Dupont / Martin": member names are joined by " / ". Only the first two slots are filled,
  // since `nEquipier` is 2.
  EXPECT_EQ(list.GetPlayerName(30, true), "Dupont / Martin");
  EXPECT_EQ(list.GetPlayerName(31, true), "Les Fous");
  EXPECT_EQ(list.GetPlayerName(32, true), " / Dupont");
  EXPECT_EQ(list.GetPlayerName(99, true), "");
  EXPECT_EQ(list.GetPlayerName(-1, true), "");
  EXPECT_EQ(list.FindById(-1), nullptr);
  EXPECT_EQ(list.FindById(15)->prenom, "Zoé");

  // A second player with a known id is never the one found. The names of many ids at
  // once are those of one at a time.
  Add(list, 12, "Doublon", "X");
  EXPECT_EQ(list.GetPlayerName(12, true), "Dupont Jean");
  // The batch includes an unknown id, -1 and a repeated 12. The test expects `GetPlayerNames` to
  // agree with `GetPlayerName` entry by entry, in both modes.
  const std::vector<std::int16_t> ids = {12, 30, 31, 32, 99, -1, 15, 12};
  for (bool withFirstName : {true, false}) {
    const auto names = list.GetPlayerNames(ids, withFirstName);
    ASSERT_EQ(names.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(names[i], list.GetPlayerName(ids[i], withFirstName)) << ids[i];
    }
  }
}

TEST(Joueurs, SummaryLine) {
  CJoueurs list;
  CJoueur& j = Add(list, 7, "Lévy", "Maëlle");
  j.telephone1 = "04.78.12.34.56";
  j.solde = 12.5f;
  j.licence = "0912345A";
  j.clastSimple = "15/1";
  j.club = "TC Lyon";
  // The line reads as follows: phone 1, then "ou" and phone 2, which is empty here and so leaves
  // two spaces. Then the balance with two decimals, the certificate as Non or ok, the licence, the
  // singles ranking and the club. The phones are formatted by type, so FFT gives spaces and Swiss
  // keeps the dots.
  EXPECT_EQ(list.GetSummary(7, "FFT"),
            "Lévy Maëlle - Tél: 04 78 12 34 56 ou  - Solde: 12.50 - CM: Non - Lic: 0912345A - "
            "Clt: 15/1 - Club: TC Lyon");
  j.bCertificat = 1;
  EXPECT_EQ(list.GetSummary(7, "Swiss"),
            "Lévy Maëlle - Tél: 04.78.12.34.56 ou  - Solde: 12.50 - CM: ok - Lic: 0912345A - "
            "Clt: 15/1 - Club: TC Lyon");
  // An unknown id gives an empty summary.
  EXPECT_EQ(list.GetSummary(8, "FFT"), "");
}

TEST(Joueurs, ExportWritesOnlyThePlayersChangedAtTheDesk) {
  // Three players are read with `bModifie` at 0. Player 12 has `montantCheque` at 0.006, so the
  // rounding of the export shows.
  CJoueurs list = ReadList(Lines({
      "<joueurs nb=\"3\">",
      "<joueur id=\"12\" sexe=\"F\" type=\"simple\">",
      "<nom>L\xE9vy</nom>",
      "<prenom>Ma\xEBlle</prenom>",
      "<solde>12.5</solde>",
      "<inscription>3</inscription>",
      "<soldeType>R</soldeType>",
      "<etranger>1</etranger>",
      "<assimile>0</assimile>",
      "<montantCheque>0.006</montantCheque>",
      "</joueur>",
      "<joueur id=\"13\" sexe=\"H\" type=\"simple\"><nom>Pas touch\xE9</nom></joueur>",
      "<joueur id=\"30\" sexe=\"H\" type=\"equipe\">",
      "<nom>A &amp; B</nom>",
      "<equipiers nEquipier=\"2\"><iEquipier>12</iEquipier><iEquipier>13</iEquipier>",
      "</equipiers>",
      "</joueur>",
      "</joueurs>",
  }));
  ASSERT_EQ(list.size(), 3u);
  TempDir dir;
  auto write = [&](const CJoueurs& l) {
    // The writer goes to a real file, and the bytes are read back to compare the whole output.
    CXmlWriter w(dir.File("out.pgx"));
    w.WriteDeclaration();
    l.WriteXml(w);
    EXPECT_TRUE(w.Close());
    return ReadBytes(dir.File("out.pgx"));
  };
  // No player has `bModifie` set, so the list is written with `nb="0"` and no `joueur` element.
  EXPECT_EQ(write(list), File("<joueurs nb=\"0\">\r\n</joueurs>\r\n"));

  list[0].bModifie = 1;
  list[2].bModifie = 1;
  // Only the two flagged players are written, and `nb` counts them. In the expected bytes,
  // `inscription` does not appear. Zero amounts are written as empty elements. 0.006 is written as
  // "0.01". The team's 32767 values are written unchanged. `equipiers` appears only for the team.
  // The indent is two spaces, not the four of the import form.
  EXPECT_EQ(write(list), File(Lines({"<joueurs nb=\"2\">",
                                     "  <joueur id=\"12\" sexe=\"F\" type=\"simple\">",
                                     "    <licence></licence>",
                                     "    <nom>L\xE9vy</nom>",
                                     "    <prenom>Ma\xEBlle</prenom>",
                                     "    <adresse1></adresse1>",
                                     "    <adresse2></adresse2>",
                                     "    <codePostal></codePostal>",
                                     "    <ville></ville>",
                                     "    <telephone1></telephone1>",
                                     "    <telephone2></telephone2>",
                                     "    <dateNais></dateNais>",
                                     "    <solde>12.50</solde>",
                                     "    <clastSimple></clastSimple>",
                                     "    <clastDouble></clastDouble>",
                                     "    <club></club>",
                                     "    <email></email>",
                                     "    <commentaire></commentaire>",
                                     "    <soldeType>R</soldeType>",
                                     "    <nationalite></nationalite>",
                                     "    <etranger>1</etranger>",
                                     "    <assimile>0</assimile>",
                                     "    <montantCheque>0.01</montantCheque>",
                                     "    <montantEspece></montantEspece>",
                                     "  </joueur>",
                                     "  <joueur id=\"30\" sexe=\"H\" type=\"equipe\">",
                                     "    <licence></licence>",
                                     "    <nom>A &amp; B</nom>",
                                     "    <prenom></prenom>",
                                     "    <adresse1></adresse1>",
                                     "    <adresse2></adresse2>",
                                     "    <codePostal></codePostal>",
                                     "    <ville></ville>",
                                     "    <telephone1></telephone1>",
                                     "    <telephone2></telephone2>",
                                     "    <dateNais></dateNais>",
                                     "    <solde></solde>",
                                     "    <clastSimple></clastSimple>",
                                     "    <clastDouble></clastDouble>",
                                     "    <club></club>",
                                     "    <email></email>",
                                     "    <commentaire></commentaire>",
                                     "    <soldeType> </soldeType>",
                                     "    <nationalite></nationalite>",
                                     "    <etranger>32767</etranger>",
                                     "    <assimile>32767</assimile>",
                                     "    <montantCheque></montantCheque>",
                                     "    <montantEspece></montantEspece>",
                                     "    <equipiers nEquipier=\"2\">",
                                     "      <iEquipier>12</iEquipier>",
                                     "      <iEquipier>13</iEquipier>",
                                     "    </equipiers>",
                                     "  </joueur>",
                                     "</joueurs>"})));

  // What we write reads back as it was.
  CXmlReader r(dir.File("out.pgx"));
  CJoueurs again;
  again.ReadXml(r);
  // Reading the written file gives back the two players with their texts, balance and members.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].nom, "Lévy");
  EXPECT_FLOAT_EQ(again[0].solde, 12.5f);
  EXPECT_EQ(again[1].nom, "A & B");
  EXPECT_EQ(again[1].nEquipier, 2);
  EXPECT_EQ(again[1].iEquipier[1], 13);
}

TEST(Joueurs, DeleteAllAndAppend) {
  CJoueurs list;
  Add(list, 1, "A");
  Add(list, 2, "B");
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.at(1).nom, "B");
  // After `DeleteAll`, the list is empty and `FindById` no longer finds the old ids.
  list.DeleteAll();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.FindById(1), nullptr);
}

// Lookups go through a table of ids made on demand: after each way the list changes, every
// id finds what a plain search of the list finds (the first player with it).
TEST(Joueurs, FindingByIdFollowsEveryChangeOfTheList) {
  CJoueurs list;
  // Reference search: -1 is never found, and otherwise the first player with the id wins.
  auto plain = [&list](std::int16_t id) -> const CJoueur* {
    if (id == -1) return nullptr;
    for (const auto& j : list) {
      if (j->id == id) return j.get();
    }
    return nullptr;
  };
  auto agrees = [&](const char* step) {
    // `agrees` reads through a const reference, so the const `FindById` is the one compared at
    // each step.
    const CJoueurs& read = list;
    // The ids probed include a negative one, 0, ids that are absent and the largest `int16_t`.
    for (std::int16_t id : {-7, -1, 0, 1, 2, 3, 5, 40, 41, 300, 32767})
      EXPECT_EQ(read.FindById(id), plain(id)) << step << ", id " << id;
  };
  Add(list, 1, "A");
  Add(list, 2, "B");
  agrees("two players");
  Add(list, 40, "C");
  // These three adds cover an id beyond the others, a second player with id 2 and a negative id.
  Add(list, 2, "Doublon");
  Add(list, -7, "Négatif");
  agrees("appended past the table, a second id 2, a negative id");
  // An id is changed through `operator[]`, without going through `FindById`.
  list[0].id = 3;
  agrees("an id changed through the list");
  CJoueur& kept = list[1];
  agrees("a player kept for writing");
  kept.id = 41;
  // Looked up by its new id before anything finds the table out of date through the old one.
  EXPECT_EQ(std::as_const(list).FindById(41), &kept);
  agrees("its id changed after a lookup");
  // The non-const `FindById` hands back a writable player, whose id is then changed to 5. Lookups
  // of both 40 and 5 must follow.
  list.FindById(40)->id = 5;
  agrees("an id changed through a player found for writing");
  list.DeleteAll();
  agrees("deleted");
  // 32767 is the largest `int16_t`, added after `DeleteAll` to an empty list.
  Add(list, 32767, "Dernier");
  agrees("the highest id");
}
