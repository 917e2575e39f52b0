// desk and check: the desk's actions and the 10-second checks on a stored day, through the
// same operations as the planning view and the match sheet.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CliCommon.h"
#include "Commands.h"
#include "PlanningJson.h"
#include "document/DayFormats.h"
#include "document/DayLock.h"
#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"
#include "rules/Amounts.h"
#include "rules/Fields.h"
#include "text/Strings.h"

namespace tressil::cli {
namespace {

const char* kDeskUsage =
    "usage : tressil-cli desk JOUR.tsl [--at \"JJ/MM/AAAA HH:MM\"] [--force] ACTION\n"
    "  arrive M 1|2 | launch M [--court NOM] | cancel-launch M | call M [--court NOM]\n"
    "  result M --winner 1|2|0 [--score TEXTE] [--wo] [--ab] [--vd] [--told]\n"
    "  postpone M [--off] | note M TEXTE\n"
    "  pay ID [--cash X] [--cheque Y] [--certificate yes|no]\n"
    "  M : la clé du match (EPREUVE.TABLEAU.BOITE, \"cle\" dans dump) ou son indice";
const char* kCheckUsage =
    "usage : tressil-cli check JOUR.tsl --at \"JJ/MM/AAAA HH:MM\" [--verif N]";

// A whole decimal number within [lo, hi].
std::optional<long> ReadInt(const std::string& text, long lo, long hi) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (size_t k = i; k < text.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

// The calls to court by match key: "appels.KEY : [{"heure":..,"court":..}, ...]".
nlohmann::ordered_json CallsToJson(const DeskData& data) {
  nlohmann::ordered_json calls = nlohmann::ordered_json::object();
  for (const MatchCalls& m : data.calls) {
    auto& list = calls[FormatMatchKey(m.match)] = nlohmann::ordered_json::array();
    for (const CourtCall& c : m.calls) list.push_back({{"heure", c.heure}, {"court", c.court}});
  }
  return calls;
}

// What a dump shows of the day, and the desk's calls, for the list of changes.
nlohmann::ordered_json Snapshot(const CTressilDoc& doc) {
  auto day = DayToJson(doc.tournoi, doc.matches, doc.joueurs);
  day["appels"] = CallsToJson(doc.deskData);
  return day;
}

// One line per member that differs: "matches.list[3].heureArrivee1 : "" -> "10:01"".
void PrintChanges(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after,
                  const std::string& path, std::vector<std::string>& out) {
  if (before == after) return;
  if (before.is_object() && after.is_object()) {
    for (auto it = after.begin(); it != after.end(); ++it) {
      const std::string sub = path.empty() ? it.key() : path + "." + it.key();
      if (before.contains(it.key()))
        PrintChanges(before[it.key()], it.value(), sub, out);
      else
        out.push_back(sub + " : (absent) -> " + it.value().dump());
    }
    for (auto it = before.begin(); it != before.end(); ++it)
      if (!after.contains(it.key()))
        out.push_back((path.empty() ? it.key() : path + "." + it.key()) + " : " +
                      it.value().dump() + " -> (absent)");
    return;
  }
  if (before.is_array() && after.is_array() && before.size() == after.size()) {
    for (size_t i = 0; i < after.size(); ++i)
      PrintChanges(before[i], after[i], path + "[" + std::to_string(i) + "]", out);
    return;
  }
  const auto dump = [](const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  };
  out.push_back(path + " : " + dump(before) + " -> " + dump(after));
}

// The match named by its key ("idEpr.idTab.box", as dump shows it) or by its index in the
// dump's list.
CMatch* MatchAt(CTressilDoc& doc, const std::string& text) {
  if (const auto key = ParseMatchKey(text)) return doc.matches.FindByKey(*key);
  const auto i = ReadInt(text, 0, static_cast<long>(doc.matches.size()) - 1);
  return i ? &doc.matches[static_cast<size_t>(*i)] : nullptr;
}

// The court as the tournament spells it; "" when it is not one of its courts.
std::string CourtNamed(const CTournoi& tournoi, const std::string& name) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (const auto& c : tournoi.courts)
    if (!c.empty() && lower(c) == lower(name)) return c;
  return "";
}

// Reads one action from the arguments into `action`; returns "" when it reads, else the
// usage or why it cannot be read. The desk's rules are the core's, applied after.
std::string ReadAction(CTressilDoc& doc, const Args& a, DeskAction& action) {
  const std::string& verb = a[0];
  auto flag = [&](const char* name) {
    for (size_t i = 2; i < a.size(); ++i)
      if (a[i] == name) return true;
    return false;
  };
  // The value after an option; nullopt when it is absent, "\1" when it has no value.
  auto value = [&](const char* name) -> std::optional<std::string> {
    for (size_t i = 2; i < a.size(); ++i)
      if (a[i] == name) return i + 1 < a.size() ? a[i + 1] : std::string("\1");
    return std::nullopt;
  };
  // Every argument after the target must be one of these (options with a value take it).
  auto onlyOptions = [&](std::vector<std::string> flags, std::vector<std::string> valued) {
    for (size_t i = 2; i < a.size(); ++i) {
      bool known = false;
      for (const auto& f : flags) known = known || a[i] == f;
      for (const auto& v : valued) {
        if (a[i] == v && i + 1 < a.size()) {
          known = true;
          ++i;
          break;
        }
      }
      if (!known) return false;
    }
    return true;
  };
  if (a.size() < 2) return kDeskUsage;

  if (verb == "pay") {
    if (!onlyOptions({}, {"--cash", "--cheque", "--certificate"})) return kDeskUsage;
    const auto id = ReadInt(a[1], -32768, 32767);
    if (!id) return "joueur inconnu : " + a[1];
    action.kind = DeskActionKind::Pay;
    action.player = static_cast<std::int16_t>(*id);
    const std::string amountRule = " (des chiffres, un \".\" ou une \",\" avant les centimes, jamais négatif)";
    if (auto v = value("--cash")) {
      action.pay.cash = ParsePaidAmount(*v);
      if (!action.pay.cash) return "montant invalide : " + *v + amountRule;
      if (const auto problem = CheckAmount(*v); problem != AmountProblem::None)
        return AmountProblemText(problem) + " (" + *v + ")";
    }
    if (auto v = value("--cheque")) {
      action.pay.cheque = ParsePaidAmount(*v);
      if (!action.pay.cheque) return "montant invalide : " + *v + amountRule;
      if (const auto problem = CheckAmount(*v); problem != AmountProblem::None)
        return AmountProblemText(problem) + " (" + *v + ")";
    }
    if (auto v = value("--certificate")) {
      if (*v != "yes" && *v != "no") return "--certificate yes ou no";
      action.pay.certificate = *v == "yes";
    }
    return "";
  }

  const CMatch* m = MatchAt(doc, a[1]);
  if (!m) return "match inconnu (sa clé ou son indice dans la liste de dump) : " + a[1];
  action.match = doc.matches.KeyOf(*m);

  if (verb == "arrive") {
    if (a.size() != 3 || (a[2] != "1" && a[2] != "2")) return kDeskUsage;
    action.kind = DeskActionKind::Arrival;
    action.slot = a[2] == "1" ? 1 : 2;
    return "";
  }
  if (verb == "launch") {
    if (!onlyOptions({}, {"--court"})) return kDeskUsage;
    action.kind = DeskActionKind::Launch;
    if (auto v = value("--court")) {
      action.court = CourtNamed(doc.tournoi, *v);
      if (action.court.empty()) return "court inconnu : " + *v;
    }
    return "";
  }
  if (verb == "call") {
    if (!onlyOptions({}, {"--court"})) return kDeskUsage;
    action.kind = DeskActionKind::Call;
    if (auto v = value("--court")) {
      action.court = CourtNamed(doc.tournoi, *v);
      if (action.court.empty()) return "court inconnu : " + *v;
    }
    return "";
  }
  if (verb == "cancel-launch") {
    if (a.size() != 2) return kDeskUsage;
    action.kind = DeskActionKind::CancelLaunch;
    return "";
  }
  if (verb == "result") {
    if (!onlyOptions({"--wo", "--ab", "--vd", "--told"}, {"--winner", "--score"}))
      return kDeskUsage;
    const auto w = value("--winner");
    if (!w || (*w != "0" && *w != "1" && *w != "2")) return "--winner 1, 2 ou 0";
    action.kind = DeskActionKind::Result;
    action.result.winner = (*w)[0] - '0';
    action.result.score = value("--score");
    action.result.wo = flag("--wo");
    action.result.ab = flag("--ab");
    action.result.vd = flag("--vd");
    action.result.told = flag("--told");
    return "";
  }
  if (verb == "postpone") {
    if (!onlyOptions({"--off"}, {})) return kDeskUsage;
    action.kind = DeskActionKind::Postpone;
    action.on = !flag("--off");
    return "";
  }
  if (verb == "note") {
    if (a.size() != 3) return kDeskUsage;
    action.kind = DeskActionKind::Note;
    action.text = a[2];
    return "";
  }
  return kDeskUsage;
}

// Runs one action on the loaded day; returns "" when done, else why it was refused.
std::string RunAction(CTressilDoc& doc, const Args& a) {
  DeskAction action;
  if (std::string bad = ReadAction(doc, a, action); !bad.empty()) return bad;
  // The same way in as the desk's other writers: posted, then pumped on this thread.
  CDeskQueue queue;
  std::string refused;
  queue.Post(std::move(action), [&](const DeskOutcome& outcome) { refused = outcome.reason; });
  queue.Pump(doc);
  return refused;
}

DocumentPaths Paths() { return {TempFolder() + "/tressil-cli", TempFolder()}; }

// Takes `--at VALUE` out of the arguments.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& bad) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) {
      bad = true;
      return std::nullopt;
    }
    std::string v = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return v;
  }
  return std::nullopt;
}

// Restores the system clock however the command ends.
struct ClockScope {
  CFixedClock fixed;
  bool set = false;
  void Use(const LocalTime& t) {
    fixed.Set(t);
    SetClock(&fixed);
    set = true;
  }
  ~ClockScope() {
    if (set) SetClock(nullptr);
  }
};

}  // namespace

int RunDesk(const Args& argsIn) {
  Args args = argsIn;
  bool bad = false;
  const auto at = TakeOption(args, "--at", bad);
  // Before the action's own arguments: a note may well read "--force".
  bool force = false;
  if (args.size() > 1 && args[1] == "--force") {
    force = true;
    args.erase(args.begin() + 1);
  }
  if (bad || args.size() < 3) {
    std::cerr << "tressil-cli: " << kDeskUsage << "\n";
    return 1;
  }
  ClockScope clock;
  if (at) {
    const auto t = ReadMoment(*at);
    if (!t) return Fail("--at \"JJ/MM/AAAA HH:MM\" attendu : " + *at);
    clock.Use(*t);
  }
  const std::string path = args[0];
  // Read, changed and written in one hold of the day: two commands at once take turns.
  CDayWriteLock hold(path);
  if (!hold.Held() && FileExists(path))
    return Fail("le planning " + path + " ne peut pas être verrouillé : " + hold.Reason());
  if (const auto desk = DeskLockHolder(path); desk && !force) {
    return Fail(FormatText(LoadString(IDS_DAY_HELD).c_str(), desk->host.c_str(), desk->pid) +
                " ; --force pour le modifier quand même");
  }
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(Paths(), port, port, settings);
  if (!doc.OnOpenDocument(path)) return FailWith(port, "lecture impossible : " + path);
  // The day as the desk sees it: names refreshed from the players.
  doc.matches.RefreshPlayerNames(doc.joueurs);
  const auto before = Snapshot(doc);

  const Args action(args.begin() + 1, args.end());
  const std::string refused = RunAction(doc, action);
  if (refused == kDeskUsage) {
    std::cerr << "tressil-cli: " << kDeskUsage << "\n";
    return 1;
  }
  if (!refused.empty()) return Fail(refused);
  // Warnings of the action (a next match already started) are shown, the action stands.
  for (const auto& w : port.errors) std::cerr << "tressil-cli: " << OneLine(w) << "\n";
  port.errors.clear();

  // The changes as stored: a text Windows-1252 cannot hold (an emoji) is stored as "?", and
  // that is what is echoed.
  CTournoi storedT;
  CMatches storedM;
  CJoueurs storedJ;
  if (!LoadDayArchive(StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs), storedT, storedM,
                      storedJ))
    return Fail("le planning n'a pas pu être enregistré");
  storedM.RefreshPlayerNames(storedJ);
  std::vector<std::string> changes;
  auto after = DayToJson(storedT, storedM, storedJ);
  after["appels"] = CallsToJson(doc.deskData);
  PrintChanges(before, after, "", changes);
  if (changes.empty()) {
    std::cout << "aucun changement\n";
    return 0;
  }
  if (!doc.OnSaveDocument(path)) return FailWith(port, "le planning n'a pas pu être enregistré");
  for (const auto& c : changes) std::cout << c << "\n";
  std::cout.flush();
  return std::cout ? 0 : Fail("écriture sur la sortie impossible");
}

int RunCheck(const Args& argsIn) {
  Args args = argsIn;
  bool bad = false;
  const auto at = TakeOption(args, "--at", bad);
  const auto verif = TakeOption(args, "--verif", bad);
  if (bad || !at || args.size() != 1) return Fail(kCheckUsage);
  const auto t = ReadMoment(*at);
  if (!t) return Fail("--at \"JJ/MM/AAAA HH:MM\" attendu : " + *at);
  int threshold = 1;  // the setting's default
  if (verif) {
    const auto v = ReadInt(*verif, 0, 32767);
    if (!v) return Fail("--verif : un nombre de minutes attendu : " + *verif);
    threshold = static_cast<int>(*v);
  }
  ClockScope clock;
  clock.Use(*t);

  // The alerts go to their own list, apart from the errors of loading.
  struct Alerts : IMessagePort {
    std::vector<std::string> texts;
    void AddMessage(int, const std::string& text) override { texts.push_back(text); }
    void ClearMessages() override {}
  } alerts;
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(Paths(), alerts, port, settings);
  if (!doc.OnOpenDocument(args[0])) return FailWith(port, "lecture impossible : " + args[0]);
  RunChecks(doc, *t, threshold);
  for (const auto& text : alerts.texts) std::cout << text << "\n";
  std::cout.flush();
  return std::cout ? 0 : Fail("écriture sur la sortie impossible");
}

}  // namespace tressil::cli
