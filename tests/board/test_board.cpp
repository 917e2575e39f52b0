// The court board's snapshot: what each court shows, the results, the players' next
// matches, and that no private field ever reaches it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "BoardTestDay.h"
#include "board/Board.h"
#include "board/BoardHtml.h"
#include "board/BoardResources.h"
#include "board/BoardServer.h"
#include "board/BoardTexts.h"
#include "document/DeskAction.h"
#include "text/Strings.h"

using nlohmann::json;
using tressil::BuildBoardSnapshot;

namespace {

// json::parse throws on text that is not valid JSON, so a snapshot that does not parse ends the
// test with an exception instead of a comparison.
json Parse(const tressil::BoardSnapshot& s) { return json::parse(s.json); }

// Scans the "joueurs" array in order and returns the first entry whose "nom" matches exactly. A
// miss is recorded as a non-fatal failure that names the player.
const json& PlayerNamed(const json& board, const std::string& name) {
  for (const auto& p : board["joueurs"])
    if (p["nom"] == name) return p;
  // A function-level static gives the returned reference a lifetime beyond the call; a local would
  // dangle.
  static const json none;
  ADD_FAILURE() << "no player " << name;
  return none;
}

}  // namespace

TEST_F(BoardDayTest, CourtsResultsAndPlayersOfTheDay) {
  BuildDay();
  // The version given here comes back unchanged as "/version" in the first case below.
  const auto snapshot = BuildBoardSnapshot(*doc, 7, Now());
  const json b = Parse(*snapshot);

  struct Case {
    const char* what;
    const char* pointer;
    json expected;
  };
  // Each pointer follows JSON Pointer syntax. For example, "/courts/1/enCours/0/id" selects
  // courts[1].enCours[0].id, the second court's first match in progress.
  const Case cases[] = {
      {"format", "/v", 2},
      {"version given", "/version", 7},
      {"tournament", "/tournoi", "Open d'\xC3\xA9t\xC3\xA9"},
      {"club", "/club", "TC Saint-R\xC3\xA9my"},
      {"built at", "/genere", "10:01"},
      {"courts in the day's order", "/courts/2/nom", "Court 3"},
      {"in progress on the court it was launched on", "/courts/1/enCours/0/id", Id(kAway)},
      {"launched at", "/courts/1/enCours/0/depuis", "10:01"},
      {"full display name", "/courts/1/enCours/0/cotes/0/nom", "JOUEUR1 Jean"},
      {"club of a side", "/courts/1/enCours/0/cotes/1/club", "Club 2"},
      {"not on its planned court", "/courts/0/enCours", json::array()},
      {"next on court 1: earliest first", "/courts/0/suivants/0/id", Id(kNext10)},
      {"then", "/courts/0/suivants/1/id", Id(kNext11)},
      {"then the third", "/courts/0/suivants/2/id", Id(kNext12)},
      {"not before its planned time", "/courts/0/suivants/0/pasAvant", "10:00"},
      {"postponed is not next", "/courts/2/suivants", json::array()},
      {"newest result first (09:50)", "/resultats/0/score", "6/2 1/0 AB"},
      {"then 09:30", "/resultats/1/score", "6/3 6/4"},
      {"then the VD at 09:20", "/resultats/2/score", "6/4 6/4 VD"},
      {"WO last (09:10)", "/resultats/3/score", "WO"},
      {"winner side", "/resultats/3/vainqueur", 2},
      {"category", "/resultats/0/categorie", "Simple Messieurs"},
      {"draw", "/resultats/0/tableau", "Tableau final"},
      {"team by its members", "/courts/1/suivants/0/cotes/0/nom", "JOUEUR21 / JOUEUR22"},
      {"team club from its first member", "/courts/1/suivants/0/cotes/0/club", "Club 21"},
      {"named team", "/courts/1/suivants/0/cotes/1/nom", "LES AS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const json::json_pointer p(c.pointer);
    // Asserted first so that a missing path stops this case with the pointer named, rather than
    // reading an element that is not there.
    ASSERT_TRUE(b.contains(p)) << c.pointer;
    EXPECT_EQ(b[p], c.expected) << c.pointer;
  }
  EXPECT_EQ(b["courts"].size(), 3u);
  // Court 1 has at least the three matches checked above (kNext10, kNext11, kNext12), so a size of
  // exactly three shows the list is cut there.
  EXPECT_EQ(b["courts"][0]["suivants"].size(), 3u) << "at most three per court";
  EXPECT_EQ(b["resultats"].size(), 4u);

  // A null court skips the court check. Results hold match indices that are turned into ids
  // through Id, so their order is part of the comparison.
  struct PlayerCase {
    const char* name;
    const char* state;
    const char* court;
    std::int16_t id;
    std::vector<std::size_t> results;
  };
  const PlayerCase players[] = {
      {"JOUEUR1 Jean", "en_cours", "Court 2", 1, {kVd}},
      {"JOUEUR3 Jean", "a_venir", "Court 1", 3, {kVd}},
      {"JOUEUR13 Jean", "reporte", nullptr, 13, {}},
      {"JOUEUR15 Jean", "termine", nullptr, 15, {kPlain}},
      {"LES AS", "a_venir", "Court 2", 31, {}},
  };
  for (const auto& c : players) {
    SCOPED_TRACE(c.name);
    const json& p = PlayerNamed(b, c.name);
    EXPECT_EQ(p["prochain"]["etat"], c.state);
    if (c.court) {
      EXPECT_EQ(p["prochain"]["court"], c.court);
    }
    EXPECT_EQ(p["id"], c.id);
    // JSON arrays compare element by element in order, so a player's results must come in the same
    // order as listed in the case.
    json results = json::array();
    for (std::size_t i : c.results) results.push_back(Id(i));
    EXPECT_EQ(p["resultats"], results);
  }
  EXPECT_EQ(PlayerNamed(b, "JOUEUR3 Jean")["prochain"]["pasAvant"], "14:00");
  EXPECT_FALSE(PlayerNamed(b, "JOUEUR13 Jean")["prochain"].contains("pasAvant"))
      << "a postponed match shows as postponed, nothing more";

  // The page as served holds the same board.
  const std::string html = tressil::RenderBoardHtml(snapshot->json);
  // Each text is searched in the rendered page, so the HTML carries the same values the JSON
  // holds.
  for (const char* text : {"Sur les courts", "En cours depuis 10:01", "pas avant 10:00",
                           "6/2 1/0 AB", "JOUEUR21 / JOUEUR22", "Match report\xC3\xA9"})
    EXPECT_NE(html.find(text), std::string::npos) << text;
}

TEST_F(BoardDayTest, PageSpeaksTheDesksLanguage) {
  BuildDay();
  // A pack that brackets every text, with a tag in one to be escaped, and its own code.
  tressil::SetStringTranslator([](int id, const char* french) {
    // Only texts asked for under the board's id are changed. "Sur les courts" gets a tag that must
    // come out escaped, "fr" becomes the page's language code, and every other text is bracketed,
    // so an unbracketed text on the page did not come from the pack.
    if (id != tressil::kBoardTextId) return std::string(french);
    if (std::string_view(french) == "Sur les courts") return std::string("<On the courts>");
    if (std::string_view(french) == "fr") return std::string("de");
    return "[" + std::string(french) + "]";
  });
  const auto translated = BuildBoardSnapshot(*doc, 1, Now());
  // Reset right after building, so the French checks later in this test see no pack.
  tressil::SetStringTranslator(nullptr);
  const json b = Parse(*translated);
  // One entry per row of the texts table, plus none extra.
  EXPECT_EQ(b["textes"].size(), tressil::BoardTexts().size());
  EXPECT_EQ(b["textes"]["langue"], "de");
  EXPECT_EQ(b["textes"]["surLesCourts"], "<On the courts>");
  // The "%s" placeholder survives inside the brackets, so the page can still fill in the time.
  EXPECT_EQ(b["textes"]["pasAvant"], "[pas avant %s]");
  const std::string html = tressil::RenderBoardHtml(translated->json);
  for (const char* text : {"&lt;On the courts&gt;", "[En cours depuis 10:01]", "[pas avant 10:00]",
                           "[Match report\xC3\xA9]", "[R\xC3\xA9sultats]"})
    EXPECT_NE(html.find(text), std::string::npos) << text;
  // The tag appears only in its escaped form anywhere in the page.
  EXPECT_EQ(html.find("<On"), std::string::npos);
  // The page carries the same texts for its script, its language and its title, and says in
  // the desk's language that no day is open.
  tressil::SetStringTranslator([](int id, const char* french) {
    // A second pack without the tag, used for the whole-page wrapper: BoardPage with the rendered
    // board and with nullptr (no day open).
    if (id == tressil::kBoardTextId && std::string_view(french) == "fr") return std::string("de");
    return "[" + std::string(french) + "]";
  });
  const std::string page = tressil::BoardPage(&html);
  const std::string none = tressil::BoardPage(nullptr);
  tressil::SetStringTranslator(nullptr);
  EXPECT_NE(page.find("<html lang=\"de\">"), std::string::npos);
  EXPECT_NE(page.find("<title>[Tableau des courts]</title>"), std::string::npos);
  // The texts travel as a JSON script block. The slice runs from the end of this opening tag to
  // the first "</script>" after it.
  const std::string open = "<script type=\"application/json\" id=\"textes\">";
  const std::size_t at = page.find(open);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + open.size();
  const json texts = json::parse(page.substr(from, page.find("</script>", from) - from));
  EXPECT_EQ(texts["aucunCourt"], "[Aucun court.]");
  EXPECT_EQ(texts.size(), tressil::BoardTexts().size());
  EXPECT_NE(none.find("[Aucun planning ouvert.]"), std::string::npos);

  // Without a pack, French; a snapshot without texts is drawn in French too.
  const auto french = BuildBoardSnapshot(*doc, 1, Now());
  // Built after the translator was reset, so both the texts and the language code are French.
  EXPECT_EQ(Parse(*french)["textes"]["surLesCourts"], "Sur les courts");
  EXPECT_EQ(Parse(*french)["textes"]["langue"], "fr");
  json bare = Parse(*french);
  // With "textes" removed, the renderer must fall back on its own French texts.
  bare.erase("textes");
  const std::string plain = tressil::RenderBoardHtml(bare.dump());
  for (const char* text : {"Sur les courts", "En cours depuis 10:01", "pas avant 10:00"})
    EXPECT_NE(plain.find(text), std::string::npos) << text;
}

TEST_F(BoardDayTest, NoPrivateFieldReachesTheBoard) {
  BuildDay();
  const auto snapshot = BuildBoardSnapshot(*doc, 1, Now());
  const std::string html = tressil::RenderBoardHtml(snapshot->json);
  ASSERT_FALSE(html.empty());
  // Guards against an empty or tiny list, which would let the loop below pass while checking
  // nothing.
  ASSERT_GT(privateTexts.size(), 100u);
  for (const std::string& text : privateTexts) {
    EXPECT_EQ(snapshot->json.find(text), std::string::npos) << text;
    EXPECT_EQ(html.find(text), std::string::npos) << text;
  }
  for (const char* amount : {"987", "321", "654", "12.5", "1950"}) {
    EXPECT_EQ(snapshot->json.find(amount), std::string::npos) << amount;
    EXPECT_EQ(html.find(amount), std::string::npos) << amount;
  }
}

TEST_F(BoardDayTest, EmptyDayListsFreeCourts) {
  // No BuildDay here: the fixture's document alone still lists its three courts, each with nothing
  // in progress or to come.
  const json b = Parse(*BuildBoardSnapshot(*doc, 1, Now()));
  ASSERT_EQ(b["courts"].size(), 3u);
  for (const auto& c : b["courts"]) {
    EXPECT_TRUE(c["enCours"].empty());
    EXPECT_TRUE(c["suivants"].empty());
  }
  EXPECT_TRUE(b["resultats"].empty());
  EXPECT_TRUE(b["joueurs"].empty());
}

TEST_F(BoardDayTest, NamesAreTextInJsonAndHtml) {
  // AddPlayer returns the player, so its club can be set in the same statement. The lone 0xFF byte
  // is not valid UTF-8.
  AddPlayer(1, "<img src=x onerror=alert(1)>").club = "\"Club\" & \xFF co";
  AddPlayer(2, "B\\");
  AddMatch("10:00", "Court 1", 1, 2);
  doc->SetModifiedFlag(true);
  const auto s = BuildBoardSnapshot(*doc, 1, Now());
  const json b = Parse(*s);  // invalid UTF-8 replaced, so it parses
  EXPECT_EQ(b["courts"][0]["suivants"][0]["cotes"][0]["nom"], "<img src=x onerror=alert(1)> Jean");
  // The invalid byte comes back as U+FFFD, the three-byte replacement character, while the quotes
  // and ampersand stay as they are.
  EXPECT_EQ(b["courts"][0]["suivants"][0]["cotes"][0]["club"], "\"Club\" & \xEF\xBF\xBD co");
  const std::string html = tressil::RenderBoardHtml(s->json);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  EXPECT_NE(html.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  // The parsed name holds '<' (checked above), yet the JSON text has none. The character is
  // therefore written as a JSON escape, so the text can sit inside a script block.
  EXPECT_EQ(s->json.find('<'), std::string::npos) << "JSON safe to embed";
}

TEST_F(BoardDayTest, PublisherNumbersEachChange) {
  BuildDay();
  tressil::CBoardPublisher publisher;
  // Every document change goes through Publish, so after CancelLaunch, Latest() is the listener's
  // snapshot, not the one taken by hand.
  doc->AddChangeListener([&](const tressil::CTressilDoc& d) { publisher.Publish(d); });
  const auto before = publisher.Publish(*doc);
  ASSERT_TRUE(tressil::CancelLaunch(*doc, doc->matches[kAway]));
  const auto after = publisher.Latest();
  ASSERT_TRUE(after);
  EXPECT_GT(after->version, before->version);
  // kAway was the match in progress on the second court, so cancelling its launch empties that
  // court.
  EXPECT_EQ(json::parse(after->json)["courts"][1]["enCours"], json::array());
}

// The page offers its forms only when the board's server takes them: off unless the
// publisher is told, the snapshot built for beyond the club keeps them off.
TEST_F(BoardDayTest, TheBoardSaysWhichWritesItsServerTakes) {
  BuildDay();
  tressil::CBoardPublisher publisher;
  const json off = json::parse(publisher.Publish(*doc)->json);
  EXPECT_EQ(off["arriveesOuvertes"], false);
  EXPECT_EQ(off["resultatsOuverts"], false);
  // The first flag opens arrivals and the second opens results, as the two checks that follow
  // show.
  publisher.SetWritesOpen({true, false});
  const auto open = publisher.Publish(*doc);
  const json arrivals = json::parse(open->json);
  EXPECT_EQ(arrivals["arriveesOuvertes"], true);
  EXPECT_EQ(arrivals["resultatsOuverts"], false);
  publisher.SetWritesOpen({false, true});
  EXPECT_EQ(json::parse(publisher.Publish(*doc)->json)["resultatsOuverts"], true);
  // The same version, as sent beyond the club.
  const json beyond = Parse(*BuildBoardSnapshot(*doc, open->version, Now()));
  // A snapshot built directly with the same version carries neither write flag, yet shows the same
  // courts.
  EXPECT_EQ(beyond["version"], open->version);
  EXPECT_EQ(beyond["arriveesOuvertes"], false);
  EXPECT_EQ(beyond["resultatsOuverts"], false);
  EXPECT_EQ(beyond["courts"], arrivals["courts"]);
}

// One table of the page's texts: every key the script asks for is in it, once.
TEST(BoardTexts, EveryKeyTheScriptUsesIsInTheTable) {
  std::set<std::string> keys;
  for (const tressil::BoardText& text : tressil::BoardTexts()) {
    // set::insert reports false for a key already present, which catches a duplicate row.
    EXPECT_TRUE(keys.insert(text.key).second) << "twice: " << text.key;
    EXPECT_STRNE(text.french, "") << text.key;
  }
  const std::string script = tressil::kBoardPageJs;
  // The \b keeps calls like set("...") from matching; only a bare t("key") call counts.
  const std::regex call(R"re(\bt\("([A-Za-z]+)")re");
  int used = 0;
  for (auto it = std::sregex_iterator(script.begin(), script.end(), call);
       it != std::sregex_iterator(); ++it) {
    ++used;
    EXPECT_TRUE(keys.count((*it)[1].str())) << "board.js asks for " << (*it)[1].str();
  }
  // Guards against the pattern silently matching nothing.
  EXPECT_GT(used, 20);
  EXPECT_EQ(tressil::BoardFrench("pasAvant"), std::string("pas avant %s"));
  EXPECT_STREQ(tressil::BoardFrench("inconnu"), "");
}

TEST_F(BoardDayTest, ExpectedStartsOfComingMatches) {
  // At 10:01, court 1's first players not there yet. Format A: 120 minutes by default, drawn
  // toward the three finished matches (90, 110, 80; the walk-over teaches nothing): 100.
  BuildDay();
  // Worked numbers: the late first match on court 1 is put at 10:10 (10 minutes after its 10:00
  // plan). The match queued behind it starts 100 minutes later: 10:10 + 100 = 11:50, against its
  // 11:00 plan, so 50 late.
  const json b = Parse(*BuildBoardSnapshot(*doc, 1, Now()));
  struct Case {
    const char* what;
    const char* pointer;
    json expected;
  };
  const Case cases[] = {
      {"late players: soon after now, rounded", "/courts/0/suivants/0/estime", "10:10"},
      {"minutes after the plan", "/courts/0/suivants/0/retard", 10},
      {"queued behind it", "/courts/0/suivants/1/estime", "11:50"},
      {"and late by", "/courts/0/suivants/1/retard", 50},
      {"a court is as late as its next match", "/courts/0/retard", 10},
      {"a team's match on time: its plan", "/courts/1/suivants/0/estime", "16:00"},
      {"on time", "/courts/1/suivants/0/retard", 0},
      {"a court with nothing to come", "/courts/2/retard", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const json::json_pointer p(c.pointer);
    ASSERT_TRUE(b.contains(p)) << c.pointer;
    EXPECT_EQ(b[p], c.expected) << c.pointer;
  }
  EXPECT_EQ(PlayerNamed(b, "JOUEUR9 Jean")["prochain"]["estime"], "11:50");
  EXPECT_EQ(PlayerNamed(b, "JOUEUR3 Jean")["prochain"]["estime"], "16:50");
  EXPECT_EQ(PlayerNamed(b, "JOUEUR3 Jean")["prochain"]["retard"], 170);
  EXPECT_FALSE(PlayerNamed(b, "JOUEUR1 Jean")["prochain"].contains("estime"))
      << "a match in progress has no estimate";
  // The page says both, the estimate only when it differs from the plan.
  const std::string html = tressil::RenderBoardHtml(BuildBoardSnapshot(*doc, 1, Now())->json);
  for (const char* text : {"pas avant 11:00 \xC2\xB7 vers 11:50",
                           "Pas avant 14:00 \xC2\xB7 vers 16:50, Court 1"})
    EXPECT_NE(html.find(text), std::string::npos) << text;
  // A match on time shows no "vers" part after its planned time.
  EXPECT_EQ(html.find("pas avant 16:00 \xC2\xB7"), std::string::npos);

  // The players arrive: the court takes its first match now, the others move up.
  doc->matches[kNext10].heureArrivee1 = doc->matches[kNext10].heureArrivee2 = "10:01";
  // Both arrivals are set at 10:01. The first match's estimate becomes its 10:00 plan, and the
  // next one follows at 10:00 + 100 = 11:40.
  doc->SetModifiedFlag(true);
  const json after = Parse(*BuildBoardSnapshot(*doc, 2, Now()));
  EXPECT_EQ(after["courts"][0]["suivants"][0]["estime"], "10:00");
  EXPECT_EQ(after["courts"][0]["suivants"][1]["estime"], "11:40");
  EXPECT_EQ(after["courts"][0]["retard"], 0);

  // Another day than the clock's: no estimates, nothing late.
  SetTime("10:02");
  // Copies the clock's time and moves it one day ahead, so the document's day is no longer today.
  tressil::LocalTime tomorrow = Now();
  tomorrow.day += 1;
  clock.Set(tomorrow);
  doc->SetModifiedFlag(true);
  const json other = Parse(*BuildBoardSnapshot(*doc, 3, Now()));
  // On another day an estimate is the empty string, not a time.
  EXPECT_EQ(other["courts"][0]["suivants"][0]["estime"], "");
  EXPECT_EQ(other["courts"][0]["retard"], 0);

  // Back on the day at 11:00, court 1 still idle since its 10:00 match was due: stalled.
  clock.Set([&] {
    // The clock is set one day back, to 11:00 on the document's day, by an immediately invoked
    // lambda.
    tressil::LocalTime t = Now();
    t.day -= 1;
    t.hour = 11;
    t.minute = 0;
    return t;
  }());
  doc->SetModifiedFlag(true);
  const json stalled = Parse(*BuildBoardSnapshot(*doc, 4, Now()));
  EXPECT_EQ(stalled["courts"][0]["suivants"][0]["estime"], "");
  // 11:00 minus the 10:00 plan gives 60 minutes late, while the estimate stays empty because the
  // court has stalled.
  EXPECT_EQ(stalled["courts"][0]["suivants"][0]["retard"], 60);
  EXPECT_EQ(stalled["courts"][0]["retard"], 60);
  EXPECT_NE(tressil::RenderBoardHtml(stalled.dump()).find("pas avant 10:00 \xC2\xB7 60 min de retard"),
            std::string::npos);
}

// A called match carries its latest call where it waits for its court and as its players'
// next match; the launch ends it.
TEST_F(BoardDayTest, ACalledMatchCarriesItsCall) {
  BuildDay();
  // Builds a Call action keyed by the match, then asserts inside the lambda that the desk applied
  // it.
  auto call = [&](std::size_t match, const std::string& court) {
    tressil::DeskAction a;
    a.kind = tressil::DeskActionKind::Call;
    a.match = doc->matches.KeyOf(doc->matches[match]);
    a.court = court;
    ASSERT_TRUE(tressil::ApplyDeskAction(*doc, a).Done());
  };
  SetTime("10:02");
  // A first call at 10:02 with no court, then a second at 10:07 on Court 3. The board must show
  // only the latest call and count both.
  call(kNext10, "");
  SetTime("10:07");
  call(kNext10, "Court 3");
  call(kNext14, "");
  json b = Parse(*BuildBoardSnapshot(*doc, 1, Now()));
  // Expected for kNext10: time and court of the later call, with n counting the two calls.
  const json second = {{"heure", "10:07"}, {"court", "Court 3"}, {"n", 2}};
  // kNext14 was called once with an empty court and shows "Court 1", the court where JOUEUR3's
  // next match is planned.
  const json first = {{"heure", "10:07"}, {"court", "Court 1"}, {"n", 1}};
  EXPECT_EQ(b["courts"][0]["suivants"][0]["id"], Id(kNext10));
  EXPECT_EQ(b["courts"][0]["suivants"][0]["appel"], second);
  EXPECT_FALSE(b["courts"][0]["suivants"][1].contains("appel")) << "not called";
  EXPECT_EQ(PlayerNamed(b, "JOUEUR5 Jean")["prochain"]["appel"], second);
  EXPECT_EQ(PlayerNamed(b, "JOUEUR3 Jean")["prochain"]["appel"], first);
  EXPECT_FALSE(PlayerNamed(b, "JOUEUR7 Jean")["prochain"].contains("appel"));
  // Two placeholders, filled with the call's time and its court.
  EXPECT_EQ(b["textes"]["appele"], "appel\xC3\xA9 %s \xC2\xB7 %s");

  const std::string html = tressil::RenderBoardHtml(BuildBoardSnapshot(*doc, 1, Now())->json);
  // The call count appears on the page as "(2e appel)" only for the match called twice.
  for (const char* text : {"<p class=\"call\">appel\xC3\xA9 10:07 \xC2\xB7 Court 3 (2e appel)</p>",
                           "Pas avant 14:00, Court 1 \xC2\xB7 appel\xC3\xA9 10:07 \xC2\xB7 Court 1"})
    EXPECT_NE(html.find(text), std::string::npos) << text;

  tressil::CMatch& m = doc->matches[kNext10];
  // Both arrivals are set before the launch, which the assertion requires to succeed.
  m.heureArrivee1 = m.heureArrivee2 = "10:00";
  ASSERT_TRUE(tressil::LaunchMatch(*doc, m));
  b = Parse(*BuildBoardSnapshot(*doc, 2, Now()));
  EXPECT_FALSE(PlayerNamed(b, "JOUEUR5 Jean")["prochain"].contains("appel"));
  // Once launched, kNext10 no longer waits in any court's list.
  for (const auto& c : b["courts"])
    for (const auto& s : c["suivants"]) EXPECT_NE(s["id"], Id(kNext10));
}
