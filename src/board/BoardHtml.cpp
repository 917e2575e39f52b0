/*
 * Turns the board's JSON snapshot into HTML: a header, a section of courts with the matches on
 * them and those to come, a results section, and every player with what comes next and their
 * results. Text and List read fields leniently, giving an empty string or array for a missing or
 * wrongly typed field, so a malformed part renders as empty text rather than failing. Say takes
 * each phrase from the snapshot's "textes" or the built-in table and fills its %s. Match and
 * player lines are first composed as Line vectors, then wrapped in tags with every text escaped.
 * Results are indexed by id as they are rendered, and the player section that follows looks them
 * up there.
 */
#include "board/BoardHtml.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/BoardTexts.h"

namespace tressil {
namespace {

using Json = nlohmann::json;

// "" when `object` is not an object, lacks the key, or holds a non-string there (a number gives
// "").
std::string Text(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A copy of the array, or an empty array for any other case.
Json List(const Json& object, const char* key) {
  if (!object.is_object()) return Json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : Json::array();
}

// A text of the page in the desk's language as the JSON gives it (the board's own table when
// it does not), each %s replaced by the next argument. No printf: the text is data.
std::string Say(const Json& b, const char* key, std::initializer_list<std::string> args = {}) {
  std::string text;
  if (auto t = b.find("textes"); t != b.end() && t->is_object()) text = Text(*t, key);
  // An empty text in "textes" counts as absent, so it falls back to the built-in table.
  if (text.empty()) text = BoardTextOf(key);
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "pas avant %s" with {"14:00"} gives "pas avant 14:00"; a %s past the last argument gives
    // nothing, extra arguments are ignored, and ++i skips the 's'.
    if (text.compare(i, 2, "%s") == 0) {
      if (arg != args.end()) out += *arg++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Only `text` is escaped; `open` and `close` go out as raw markup.
void Tag(std::string& out, const char* open, const std::string& text, const char* close) {
  out += open;
  out += EscapeHtml(text);
  out += close;
}

std::string Category(const Json& m) {
  std::string c = Text(m, "categorie");
  const std::string draw = Text(m, "tableau");
  // "SM" and "Tableau A" give "SM", a separator, then "Tableau A"; with no category the draw
  // stands alone.
  if (!draw.empty()) c = c.empty() ? draw : c + " \xE2\x80\x94 " + draw;
  return c;
}

// 1 or 2 for the side that won, 0 for neither.
int Winner(const Json& m) {
  const auto it = m.find("vainqueur");
  return it != m.end() && it->is_number_integer() ? it->get<int>() : 0;
}

enum class Form { Now, Next, Result };

// One line of a match or a player: its class and its text; a match's two sides stand where
// `cls` is null.
struct Line {
  const char* cls;
  std::string text;
};

// A match's lines as shown, in order: the one place their texts are composed (as
// board.js's matchLines).
std::vector<Line> MatchLines(const Json& b, const Json& m, Form form) {
  std::vector<Line> lines;
  // Order is the page's: the when line, the category, the sides, then the score for a result.
  if (form == Form::Now) lines.push_back({"when", Say(b, "enCoursDepuis", {Text(m, "depuis")})});
  if (form == Form::Next) {
    const std::string at = Text(m, "pasAvant");
    lines.push_back({"when", at.empty() ? Say(b, "horaireAVenir") : Say(b, "pasAvant", {at})});
  }
  if (form == Form::Result && !Text(m, "court").empty())
    lines.push_back({"when", Text(m, "court")});
  lines.push_back({"cat", Category(m)});
  // The null class marks where Match writes the sides list.
  lines.push_back({nullptr, {}});
  if (form == Form::Result) lines.push_back({"score", Text(m, "score")});
  return lines;
}

void Sides(std::string& out, const Json& b, const Json& m, int winner) {
  out += "<ul class=\"sides\">";
  // Slots count from 1, so the first side is the one a winner of 1 marks.
  int slot = 0;
  for (const Json& side : List(m, "cotes")) {
    ++slot;
    out += winner == slot ? "<li class=\"side winner\">" : "<li class=\"side\">";
    const std::string name = Text(side, "nom");
    // A side without a name shows the "aDeterminer" text.
    Tag(out, "<span class=\"name\">", name.empty() ? Say(b, "aDeterminer") : name, "</span>");
    const std::string club = Text(side, "club");
    if (!club.empty()) Tag(out, " <span class=\"club\">", club, "</span>");
    out += "</li>";
  }
  out += "</ul>";
}

void Match(std::string& out, const Json& b, const Json& m, Form form) {
  out += "<li class=\"match\" data-id=\"" + EscapeHtml(Text(m, "id")) + "\">";
  // Only results mark a winner; 0 matches no slot.
  const int winner = form == Form::Result ? Winner(m) : 0;
  for (const Line& line : MatchLines(b, m, form)) {
    if (!line.cls) {
      Sides(out, b, m, winner);
      continue;
    }
    out += "<p class=\"";
    out += line.cls;
    out += "\">";
    out += EscapeHtml(line.text);
    out += "</p>";
  }
  out += "</li>";
}

std::string NextLine(const Json& b, const Json& next) {
  const std::string state = Text(next, "etat");
  if (state == "en_cours")
    return Say(b, "enCoursSur", {Text(next, "court"), Text(next, "depuis")});
  if (state == "a_venir") {
    const std::string at = Text(next, "pasAvant");
    const std::string court = Text(next, "court");
    // A known court is appended after a comma, as in "…, Court 3".
    return (at.empty() ? Say(b, "HoraireAVenir") : Say(b, "PasAvant", {at})) +
           (court.empty() ? std::string() : ", " + court);
  }
  if (state == "reporte") return Say(b, "reporte");
  // Any other state, an absent one included, reads as finished.
  return Say(b, "termine");
}

// A player's lines under the name: what comes next, then each result (as board.js's
// playerLines).
std::vector<Line> PlayerLines(const Json& b, const Json& p,
                              const std::map<std::string, const Json*>& results) {
  // A player without "prochain" gets an empty object, hence the finished line.
  std::vector<Line> lines{{"next", NextLine(b, p.value("prochain", Json::object()))}};
  const std::string name = Text(p, "nom");
  for (const Json& id : List(p, "resultats")) {
    const auto it = results.find(id.is_string() ? id.get<std::string>() : std::string());
    // Ids not found among the rendered results are skipped, as are results with fewer than two
    // sides.
    if (it == results.end()) continue;
    const Json& r = *it->second;
    const Json sides = List(r, "cotes");
    if (sides.size() < 2) continue;
    // The player's side is found by name: unless the first side bears it, the player is taken as
    // side 2.
    const int mine = Text(sides[0], "nom") == name ? 1 : 2;
    std::string other = Text(sides[mine == 1 ? 1 : 0], "nom");
    if (other.empty()) other = "?";
    const int winner = Winner(r);
    const std::string verdict =
        winner == mine ? Say(b, "gagne") : winner ? Say(b, "perdu") : Say(b, "joue");
    const std::string score = Text(r, "score");
    lines.push_back(
        {"result", Say(b, "contre", {verdict, other}) + (score.empty() ? "" : " : " + score)});
  }
  return lines;
}

}  // namespace

std::string RenderBoardHtml(const std::string& json) {
  // Parsed without exceptions: bad input comes back discarded, and it or any non-object yields "".
  const Json b = Json::parse(json, nullptr, false);
  if (b.is_discarded() || !b.is_object()) return {};
  std::string out;
  // A 10,000-byte JSON reserves 15,000 bytes, room for most pages without regrowth.
  out.reserve(json.size() + json.size() / 2);

  out += "<header class=\"top\">";
  const std::string name = Text(b, "tournoi");
  Tag(out, "<h1>", name.empty() ? Say(b, "titre") : name, "</h1>");
  std::string meta = Text(b, "club");
  const std::string date = Text(b, "date");
  // Club, date and the update line join with separators only between present parts; with neither
  // club nor date only the update line remains.
  if (!date.empty()) meta += (meta.empty() ? "" : " \xC2\xB7 ") + date;
  meta += (meta.empty() ? "" : " \xC2\xB7 ") + Say(b, "misAJour", {Text(b, "genere")});
  Tag(out, "<p class=\"meta\">", meta, "</p>");
  out += "</header>";

  // The open string ends in the heading and the close string opens the courts' div, so only the
  // heading text is escaped.
  Tag(out, "<section id=\"courts\" aria-labelledby=\"t-courts\"><h2 id=\"t-courts\">",
      Say(b, "surLesCourts"), "</h2><div class=\"courts\">");
  const Json courts = List(b, "courts");
  for (const Json& c : courts) {
    out += "<article class=\"court\">";
    Tag(out, "<h3>", Text(c, "nom"), "</h3>");
    const Json playing = List(c, "enCours");
    if (playing.empty()) {
      Tag(out, "<p class=\"free\">", Say(b, "libre"), "</p>");
    } else {
      out += "<ul class=\"now\">";
      for (const Json& m : playing) Match(out, b, m, Form::Now);
      out += "</ul>";
    }
    const Json next = List(c, "suivants");
    if (!next.empty()) {
      Tag(out, "<h4>", Say(b, "ensuite"), "</h4><ol class=\"next\">");
      for (const Json& m : next) Match(out, b, m, Form::Next);
      out += "</ol>";
    }
    out += "</article>";
  }
  if (courts.empty()) Tag(out, "<p class=\"empty\">", Say(b, "aucunCourt"), "</p>");
  out += "</div></section>";

  Tag(out, "<section id=\"resultats\" aria-labelledby=\"t-resultats\"><h2 id=\"t-resultats\">",
      Say(b, "resultats"), "</h2>");
  const Json results = List(b, "resultats");
  std::map<std::string, const Json*> byId;
  if (results.empty()) {
    Tag(out, "<p class=\"empty\">", Say(b, "aucunResultat"), "</p>");
  } else {
    out += "<ol class=\"results\">";
    for (const Json& m : results) {
      Match(out, b, m, Form::Result);
      // emplace keeps the first of duplicate ids; the pointers reach into `results`, which lives
      // until the function returns.
      byId.emplace(Text(m, "id"), &m);
    }
    out += "</ol>";
  }
  out += "</section>";

  // Without a script there is no search: every player, each with the lines the search shows.
  Tag(out, "<section id=\"joueurs\" aria-labelledby=\"t-joueurs\"><h2 id=\"t-joueurs\">",
      Say(b, "ouJeJoue"), "</h2><ul class=\"players\">");
  // Players come after the results so that byId is complete when their lines are composed.
  for (const Json& p : List(b, "joueurs")) {
    out += "<li class=\"player\">";
    Tag(out, "<span class=\"name\">", Text(p, "nom"), "</span>");
    const std::string club = Text(p, "club");
    if (!club.empty()) Tag(out, " <span class=\"club\">", club, "</span>");
    for (const Line& line : PlayerLines(b, p, byId)) {
      out += "<p class=\"";
      // Every player line has a class, unlike a match's sides placeholder.
      out += line.cls;
      out += "\">";
      out += EscapeHtml(line.text);
      out += "</p>";
    }
    out += "</li>";
  }
  out += "</ul></section>";
  return out;
}

}  // namespace tressil
