// The demo day shipped in res/demo: an exchange file as Plandor writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TestUtil.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

const std::string kDemo = std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx";

struct Day {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
};

// Reads the tournament, then the matches, then the players from one reader, so each ReadXml must
// leave the reader where the next section starts. ASSERT_TRUE only returns from this void helper,
// so after a failed open the caller goes on with a Day left at its defaults.
void ReadDay(Day& day) {
  CXmlReader r(kDemo);
  ASSERT_TRUE(r.IsOpen());
  day.tournoi.ReadXml(r);
  day.matches.ReadXml(r);
  day.joueurs.ReadXml(r);
}

}  // namespace

TEST(DemoExchangeFile, BytesAsPlandorWritesThem) {
  const std::string bytes = ReadBytes(kDemo);
  // A size floor keeps an empty or cut-off file from passing the line-ending loop below with
  // nothing to check.
  ASSERT_GT(bytes.size(), 10000u);
  // rfind with position 0 only tests whether the file starts with the declaration, a CRLF and the
  // opening of the root element.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<planning ", 0), 0u);
  // Each LF must follow a CR and each CR must precede an LF, so every line ends in CRLF. The i > 0
  // and i + 1 bounds keep both checks inside the string.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
    }
  }
  // The closing tag is 11 bytes and CRLF is 2, so the last 13 bytes show the file ends right after
  // the root element.
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "</planning>\r\n");
  // Windows-1252: é is one byte, and œ (which Latin-1 lacks) is there too.
  EXPECT_NE(bytes.find("\xE9"), std::string::npos);
  EXPECT_NE(bytes.find("\x9C"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC3\xA9"), std::string::npos);
}

TEST(DemoExchangeFile, ReadsAsAWholeClubDay) {
  Day day;
  ReadDay(day);
  const CTournoi& t = day.tournoi;
  EXPECT_EQ(t.src, "Plandor");
  EXPECT_GE(t.GetVersionNumber(), kMinPlandorVersion);
  EXPECT_EQ(t.type, "FFT");
  EXPECT_FALSE(t.nom.empty());
  EXPECT_FALSE(t.clubNom.empty());
  // The date must hold a space, because each match's box date below is compared with the text
  // after the first space.
  EXPECT_NE(t.date.find(' '), std::string::npos);
  EXPECT_GE(t.courts.size(), 6u);
  EXPECT_LE(t.courts.size(), 8u);
  EXPECT_GE(t.epreuves.size(), 3u);
  EXPECT_EQ(t.GetSeasonYear(), 2010);

  const CMatches& m = day.matches;
  // Both values are in minutes: 540 is 09:00, which matches the earliest time checked below, and
  // 19:30 plus 90 gives the 21:00 end noted below.
  EXPECT_EQ(m.duree, 90);
  EXPECT_EQ(m.debut, 540);
  EXPECT_GE(m.size(), 40u);
  EXPECT_LE(m.size(), 60u);

  // Every element is in the file: nothing read as a default.
  std::set<std::int16_t> events;
  // earliest starts above any HH:MM text so the first real time replaces it, and latest starts
  // empty, below any time. Zero-padded HH:MM strings compare in time order.
  std::string earliest = "99:99", latest;
  int untimed = 0, entrants = 0, notified = 0, notNotified = 0, notes = 0, sameDay = 0;
  for (const auto& x : m) {
    // 32767, the int16 maximum, and -1 are the values a missing element would leave, so none may
    // appear.
    EXPECT_NE(x->iJoueur1, 32767);
    EXPECT_NE(x->iJoueur2, 32767);
    EXPECT_NE(x->boite.id, -1);
    EXPECT_NE(x->boite.vainqueur, 32767);
    EXPECT_FALSE(x->labelEpr.empty());
    EXPECT_FALSE(x->labelTab.empty());
    EXPECT_NE(x->prochain.id, -1);
    EXPECT_EQ(x->boite.date, t.date.substr(t.date.find(' ') + 1));
    events.insert(x->iEpreuve);
    if (x->boite.heure.empty()) {
      ++untimed;
    } else {
      earliest = std::min(earliest, x->boite.heure);
      latest = std::max(latest, x->boite.heure);
    }
    // The bool flags add as 0 or 1, so this counts entrant slots, not matches.
    entrants += x->bEntrant1 + x->bEntrant2;
    (x->boite.bPrevenu1 ? notified : notNotified)++;
    notes += !x->boite.note.empty();
    // The winner plays again today: the next match is in the list.
    if (x->prochain.date == x->boite.date) {
      ++sameDay;
      // The next match is found by event, draw and box id. It must exist and be timed later, which
      // string order of HH:MM can decide.
      const CMatch* next =
          day.matches.FindByBox(x->iEpreuve, x->prochain.iTableau, x->prochain.id);
      ASSERT_NE(next, nullptr) << x->labelEpr << " box " << x->boite.id;
      EXPECT_GT(next->boite.heure, x->boite.heure);
    }
  }
  EXPECT_EQ(earliest, "09:00");
  EXPECT_LE(latest, "19:30");  // the last match ends at 21:00
  EXPECT_GE(untimed, 1);
  EXPECT_GE(events.size(), 3u);
  EXPECT_GT(entrants, 0);
  EXPECT_GT(notified, 0);
  EXPECT_GT(notNotified, 0);
  EXPECT_GT(notes, 0);
  EXPECT_GE(sameDay, 3);
  // The untimed matches come last.
  EXPECT_TRUE(m[m.size() - 1].boite.heure.empty());

  // Players: accented names, money owed, teams with members in the list.
  const CJoueurs& j = day.joueurs;
  int owing = 0, teams = 0, accented = 0;
  for (const auto& p : j) {
    owing += p->solde > 0;
    // find compares bytes, so the é in this source must use the same encoding the reader keeps
    // names in.
    accented += p->nom.find("é") != std::string::npos || p->prenom.find("é") != std::string::npos;
    if (p->bEquipe) {
      ++teams;
      // The team name check below reads iEquipier[0] and [1], so ASSERT stops the test before
      // those reads when a team has fewer than two members.
      ASSERT_GE(p->nEquipier, 2);
      for (int k = 0; k < p->nEquipier; ++k) EXPECT_NE(j.FindById(p->iEquipier[k]), nullptr);
      if (p->nom.empty()) {
        // A team with no name of its own is shown as the surnames of its first two members, joined
        // by " / ".
        EXPECT_EQ(j.GetPlayerName(p->id, true),
                  j.FindById(p->iEquipier[0])->nom + " / " + j.FindById(p->iEquipier[1])->nom);
      }
    }
  }
  EXPECT_GT(owing, 0);
  EXPECT_GE(teams, 4);
  EXPECT_GT(accented, 0);
  // Every player a match names is in the list.
  for (const auto& x : m) {
    for (std::int16_t id : {x->iJoueur1, x->iJoueur2}) {
      // Negative ids mean the slot has no player and are skipped.
      if (id >= 0) {
        EXPECT_NE(j.FindById(id), nullptr) << id;
      }
    }
  }
}

TEST(DemoExchangeFile, GridLayout) {
  Day day;
  ReadDay(day);
  // Columns are laid out from the tournament's court list.
  day.matches.AssignColumns(day.tournoi);
  // A match on a court the club does not list starts in the first column.
  int unknownCourt = 0;
  for (const auto& x : day.matches) {
    const auto& courts = day.tournoi.courts;
    if (!x->boite.court.empty() &&
        std::find(courts.begin(), courts.end(), x->boite.court) == courts.end()) {
      ++unknownCourt;
      EXPECT_EQ(x->iColonne, 0);
    }
  }
  // The demo must hold at least one such stray court, or the check above tests nothing.
  EXPECT_GE(unknownCourt, 1);
  // Plandor plans one match per court and slot; only the strays are moved.
  EXPECT_TRUE(day.matches.ResolveOverlaps());
  EXPECT_LE(day.matches.GetColumnCount(), static_cast<int>(day.tournoi.courts.size()));
  EXPECT_FALSE(day.matches.ResolveOverlaps());
}

TEST(DemoExchangeFile, ExportFormOfTheDay) {
  Day day;
  ReadDay(day);
  // This match is marked postponed; the export counts below expect one match fewer, so a postponed
  // match is left out.
  day.matches[3].bReporte = 1;
  CJoueur* owing = nullptr;
  for (const auto& p : day.joueurs) {
    // Keeps the last non-team player who owes money and has é in the name, so the export covers
    // both the amounts and an accented name.
    if (p->solde > 0 && !p->bEquipe && p->nom.find("é") != std::string::npos) owing = p.get();
  }
  ASSERT_NE(owing, nullptr);
  // The whole balance moves to cash and the player is flagged modified. The export then writes
  // this one player, as the <joueurs nb="1"> check shows.
  owing->montantEspece = owing->solde;
  owing->solde = 0;
  owing->bModifie = 1;

  TempDir dir;
  const auto path = dir.File("TSL-PLD.pgx");
  CXmlWriter w(path);
  w.WriteDeclaration();
  day.tournoi.WriteXml(w);
  day.matches.WriteXml(w);
  day.joueurs.WriteXml(w);
  // Open elements are closed before Close, whose result is asserted so the checks never read a
  // partial file.
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());

  const std::string bytes = ReadBytes(path);
  const std::size_t played = day.matches.size() - 1;
  EXPECT_NE(bytes.find("<planning src=\"Tressil\" date=\"" + day.tournoi.date + "\""),
            std::string::npos);
  EXPECT_NE(bytes.find("<matches nb=\"" + std::to_string(played) + "\">"), std::string::npos);
  EXPECT_NE(bytes.find("<joueurs nb=\"1\">"), std::string::npos);
  // The amount is looked for in the writer's own format, so the check does not depend on how many
  // decimals are written.
  EXPECT_NE(bytes.find("<montantEspece>" + CXmlWriter::FormatAmount(owing->montantEspece)),
            std::string::npos);
  // The zeroed balance is written as an empty element, not as 0.
  EXPECT_NE(bytes.find("<solde></solde>"), std::string::npos);
  // The export form carries no events, courts, labels or planned times.
  for (const char* absent : {"<epreuves", "<courts", "<labelEpr", "<heure>", "<prochain"}) {
    EXPECT_EQ(bytes.find(absent), std::string::npos) << absent;
  }
  // Each search starts one past the last hit, so every opening match tag is counted once. The
  // total must equal the nb attribute.
  std::size_t count = 0;
  for (std::size_t at = bytes.find("<match "); at != std::string::npos;
       at = bytes.find("<match ", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, played);
}
