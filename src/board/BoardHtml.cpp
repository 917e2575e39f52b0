#include "board/BoardHtml.h"

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "text/Strings.h"

namespace tressil {
namespace {

using Json = nlohmann::json;

std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A text of the page in the desk's language, as the JSON gives it (the string table's French
// when it does not), each %s replaced by the next argument. No printf: the text is data.
std::string Say(const Json& b, const char* key, std::initializer_list<std::string> args = {}) {
  std::string text;
  if (auto t = b.find("textes"); t != b.end() && t->is_object()) text = Text(*t, key);
  if (text.empty()) {
    for (const BoardPageText& page : BoardPageTexts())
      if (std::string_view(page.key) == key) text = FrenchString(page.stringId);
  }
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "%s") == 0) {
      if (arg != args.end()) out += *arg++;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void Tag(std::string& out, const char* open, const std::string& text, const char* close) {
  out += open;
  out += EscapeHtml(text);
  out += close;
}

std::string Category(const Json& m) {
  std::string c = Text(m, "categorie");
  const std::string draw = Text(m, "tableau");
  if (!draw.empty()) c += c.empty() ? draw : " \xE2\x80\x94 " + draw;
  return c;
}

void Sides(std::string& out, const Json& b, const Json& m, int winner) {
  out += "<ul class=\"sides\">";
  int slot = 0;
  for (const Json& side : m.value("cotes", Json::array())) {
    ++slot;
    out += winner == slot ? "<li class=\"side winner\">" : "<li class=\"side\">";
    const std::string name = Text(side, "nom");
    Tag(out, "<span class=\"name\">", name.empty() ? Say(b, "aDeterminer") : name, "</span>");
    const std::string club = Text(side, "club");
    if (!club.empty()) Tag(out, " <span class=\"club\">", club, "</span>");
    out += "</li>";
  }
  out += "</ul>";
}

// "appelé 14:32 · Court 3" of a called match, with its number from the second call on; ""
// when it was not called.
std::string CallText(const Json& b, const Json& m) {
  auto it = m.find("appel");
  if (it == m.end() || !it->is_object()) return {};
  const int n = it->value("n", 1);
  std::string text = Say(b, n > 1 ? "appeleEncore" : "appele", {Text(*it, "heure"), Text(*it, "court")});
  if (auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(n));
  return text;
}

enum class Form { Now, Next, Result };

void Match(std::string& out, const Json& b, const Json& m, Form form) {
  out += "<li class=\"match\" data-id=\"" + EscapeHtml(m.value("id", std::string())) + "\">";
  if (form == Form::Now) Tag(out, "<p class=\"when\">", Say(b, "enCoursDepuis", {Text(m, "depuis")}), "</p>");
  if (form == Form::Next) {
    const std::string at = Text(m, "pasAvant");
    Tag(out, "<p class=\"when\">", at.empty() ? Say(b, "horaireAVenir") : Say(b, "pasAvant", {at}),
        "</p>");
    if (const std::string call = CallText(b, m); !call.empty())
      Tag(out, "<p class=\"call\">", call, "</p>");
  }
  if (form == Form::Result && !Text(m, "court").empty())
    Tag(out, "<p class=\"when\">", Text(m, "court"), "</p>");
  Tag(out, "<p class=\"cat\">", Category(m), "</p>");
  Sides(out, b, m, form == Form::Result ? m.value("vainqueur", 0) : 0);
  if (form == Form::Result) Tag(out, "<p class=\"score\">", Text(m, "score"), "</p>");
  out += "</li>";
}

std::string NextLine(const Json& b, const Json& next) {
  const std::string state = Text(next, "etat");
  if (state == "en_cours")
    return Say(b, "enCoursSur", {Text(next, "court"), Text(next, "depuis")});
  if (state == "a_venir") {
    const std::string at = Text(next, "pasAvant");
    const std::string court = Text(next, "court");
    const std::string call = CallText(b, next);
    return (at.empty() ? Say(b, "HoraireAVenir") : Say(b, "PasAvant", {at})) +
           (court.empty() ? std::string() : ", " + court) +
           (call.empty() ? std::string() : " \xC2\xB7 " + call);
  }
  if (state == "reporte") return Say(b, "reporte");
  return Say(b, "termine");
}

}  // namespace

std::string RenderBoardHtml(const std::string& json) {
  const Json b = Json::parse(json, nullptr, false);
  if (b.is_discarded() || !b.is_object()) return {};
  std::string out;
  out.reserve(json.size() + json.size() / 2);

  out += "<header class=\"top\">";
  const std::string name = Text(b, "tournoi");
  Tag(out, "<h1>", name.empty() ? Say(b, "titre") : name, "</h1>");
  std::string meta = Text(b, "club");
  const std::string date = Text(b, "date");
  if (!date.empty()) meta += (meta.empty() ? "" : " \xC2\xB7 ") + date;
  meta += (meta.empty() ? "" : " \xC2\xB7 ") + Say(b, "misAJour", {Text(b, "genere")});
  Tag(out, "<p class=\"meta\">", meta, "</p>");
  out += "</header>";

  Tag(out, "<section id=\"courts\" aria-labelledby=\"t-courts\"><h2 id=\"t-courts\">",
      Say(b, "surLesCourts"), "</h2><div class=\"courts\">");
  const Json courts = b.value("courts", Json::array());
  for (const Json& c : courts) {
    out += "<article class=\"court\">";
    Tag(out, "<h3>", Text(c, "nom"), "</h3>");
    const Json playing = c.value("enCours", Json::array());
    if (playing.empty()) {
      Tag(out, "<p class=\"free\">", Say(b, "libre"), "</p>");
    } else {
      out += "<ul class=\"now\">";
      for (const Json& m : playing) Match(out, b, m, Form::Now);
      out += "</ul>";
    }
    const Json next = c.value("suivants", Json::array());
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
  const Json results = b.value("resultats", Json::array());
  if (results.empty()) {
    Tag(out, "<p class=\"empty\">", Say(b, "aucunResultat"), "</p>");
  } else {
    out += "<ol class=\"results\">";
    for (const Json& m : results) Match(out, b, m, Form::Result);
    out += "</ol>";
  }
  out += "</section>";

  Tag(out, "<section id=\"joueurs\" aria-labelledby=\"t-joueurs\"><h2 id=\"t-joueurs\">",
      Say(b, "ouJeJoue"), "</h2><ul class=\"players\">");
  for (const Json& p : b.value("joueurs", Json::array())) {
    out += "<li class=\"player\">";
    Tag(out, "<span class=\"name\">", Text(p, "nom"), "</span>");
    const std::string club = Text(p, "club");
    if (!club.empty()) Tag(out, " <span class=\"club\">", club, "</span>");
    Tag(out, "<p class=\"next\">", NextLine(b, p.value("prochain", Json::object())), "</p>");
    out += "</li>";
  }
  out += "</ul></section>";
  return out;
}

}  // namespace tressil
