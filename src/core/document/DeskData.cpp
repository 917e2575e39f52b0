/*
 * Keeps the desk's own records of a day (calls to court, the day code and the proposals waiting
 * for the desk) as DeskData, and moves them to and from an XML file beside the day's archive.
 * DeskDataBytes writes the calls, then the code, then the waiting proposals, in Windows-1252 with
 * CR LF line ends. ParseDeskData reads back each record kind in a pass of its own and empties the
 * data on any record it cannot accept. ReadDeskDataBeside loads the file, sets aside one it cannot
 * read, and folds in an older player file once. WriteDeskDataBeside and KeepDayCodeBeside write it
 * back, and an empty DeskData removes the file.
 */
#include "document/DeskData.h"

#include <algorithm>
#include <cerrno>
#include <exception>

#include "board/PlayerWrites.h"
#include "document/DayLock.h"
#include "document/Settings.h"
#include "model/Cp1252.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"
#include "text/Strings.h"

namespace tressil {
namespace {

constexpr const char* kSuffix = ".bureau";

// "HH:MM", a real time of day.
bool IsTimeOfDay(const std::string& text) {
  // Takes only exactly five characters with the colon third and digits elsewhere: "23:59" passes,
  // while "24:00", "12:60" and "9:30" fail.
  if (text.size() != 5 || text[2] != ':') return false;
  for (int i : {0, 1, 3, 4})
    if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9')
      return false;
  // The hour must be below 24, and the first minute digit below 6 caps minutes at 59.
  return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6';
}

// Writes one "<name>value</name>" line with the value escaped for XML, appended to `out`.
void Leaf(std::string& out, const char* name, const std::string& value) {
  out += '<';
  out += name;
  out += '>';
  out += CXmlWriter::Escape(value);
  out += "</";
  out += name;
  out += ">\n";
}

}  // namespace

// Linear search that returns the first entry for the match, which AddCall keeps unique.
const MatchCalls* DeskData::CallsOf(const MatchKey& match) const {
  for (const MatchCalls& c : calls)
    if (c.match == match) return &c;
  return nullptr;
}

// An unknown match gets a new entry at the end, so entries stay in the order of their first call.
bool DeskData::AddCall(const MatchKey& match, const std::string& heure, const std::string& court) {
  auto it = std::find_if(calls.begin(), calls.end(),
                         [&](const MatchCalls& c) { return c.match == match; });
  if (it == calls.end()) {
    calls.push_back({match, {}});
    it = calls.end() - 1;
  }
  // With kMaxCalls at 3, a fourth call is refused and the three earlier ones stay as they were.
  if (it->calls.size() >= kMaxCalls) return false;
  it->calls.push_back({heure, court});
  return true;
}

// Removes the match's whole entry, so a later AddCall starts its count again at one.
bool DeskData::EndCalls(const MatchKey& match) {
  const auto before = calls.size();
  std::erase_if(calls, [&](const MatchCalls& c) { return c.match == match; });
  return calls.size() != before;
}

// Drops the calls of any match the day no longer holds or that has started, and returns whether
// erase_if removed anything.
bool DropEndedCalls(DeskData& data, const CMatches& matches) {
  return std::erase_if(data.calls, [&](const MatchCalls& c) {
           const CMatch* m = matches.FindByKey(c.match);
           return !m || m->IsStarted();
         }) != 0;
}

// n is the count of calls so far: after calls at 14:00 and 14:20, n is 2 and `call` is the 14:20
// one.
LatestCall LatestCallOf(const DeskData& data, const MatchKey& match) {
  const MatchCalls* c = data.CallsOf(match);
  if (!c || c->calls.empty()) return {};
  return {static_cast<int>(c->calls.size()), c->calls.back()};
}

// n 1 uses the first-call text; n 2 or more uses the repeat text, which also takes n.
std::string CallCaption(const LatestCall& latest) {
  if (latest.n == 0) return {};
  const char* heure = latest.call.heure.c_str();
  const char* court = latest.call.court.c_str();
  if (latest.n == 1) return FormatText(LoadString(IDS_CALLED).c_str(), heure, court);
  return FormatText(LoadString(IDS_CALLED_AGAIN).c_str(), heure, court, latest.n);
}

// A waiting proposal comes before the call caption; on a match in progress only a proposal is
// shown, prefixed with its launch court.
std::string DeskWordsOnTheBox(const DeskData& data, const CMatch& match, const MatchKey& key) {
  std::string words = ProposalCaption(data.proposals, key);
  if (match.IsInProgress())
    return words.empty() ? words
                         : FormatText(LoadString(IDS_BOX_WORDS).c_str(),
                                      match.courtLancement.c_str(), words.c_str());
  // A player says he is here: the desk has something to do, the call is already done.
  if (!words.empty() || match.IsStarted()) return words;
  // Reached only for a match not started and with no proposal waiting.
  return CallCaption(LatestCallOf(data, key));
}

std::string SpokenCallText(const CMatch& match, const std::string& court) {
  return FormatText(LoadString(IDS_SPOKEN_CALL).c_str(), match.nomJoueur1.c_str(),
                    match.nomJoueur2.c_str(), court.c_str());
}

// Each call is written as its own <appel> with its match key repeated, so one match's three calls
// make three elements.
std::string DeskDataBytes(const DeskData& data) {
  std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<bureau>\n";
  for (const MatchCalls& m : data.calls) {
    for (const CourtCall& c : m.calls) {
      out += "<appel>\n";
      Leaf(out, "match", FormatMatchKey(m.match));
      Leaf(out, "heure", c.heure);
      Leaf(out, "court", c.court);
      out += "</appel>\n";
    }
  }
  // An empty code writes no element, which ParseDeskData reads back as an empty code.
  if (!data.code.empty()) Leaf(out, "code", data.code);
  // Only waiting proposals are written; arrivals carry player and slot, and every other kind
  // carries winner and score.
  for (const Proposal& p : data.proposals.Waiting()) {
    const bool arrival = p.kind == ProposalKind::Arrival;
    out += "<proposition>\n";
    Leaf(out, "id", std::to_string(p.id));
    Leaf(out, "genre", arrival ? "arrivee" : "resultat");
    Leaf(out, "match", FormatMatchKey(p.match));
    if (arrival) {
      Leaf(out, "joueur", std::to_string(p.player));
      Leaf(out, "place", std::to_string(p.slot));
    } else {
      Leaf(out, "vainqueur", std::to_string(p.winner));
      Leaf(out, "score", p.score);
    }
    Leaf(out, "heure", p.time);
    Leaf(out, "adresse", p.address);
    out += "</proposition>\n";
  }
  out += "</bureau>\n";
  // The dialect of the exchange files on disk: Windows-1252 and CR LF.
  std::string bytes;
  // Reserves room for about one added CR per 16 bytes; more line ends only make the string grow.
  bytes.reserve(out.size() + out.size() / 16);
  for (char c : Utf8ToCp1252(out)) {
    // The CR goes in before each LF, so every "\n" becomes "\r\n" after the code-page conversion.
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// Every record is checked as soon as it has been read, and the first bad one stops the parse.
bool ParseDeskData(const std::string& bytes, DeskData& data, std::string* error) {
  // Clearing first, and again in `fail`, means a failed parse never leaves part of a file in
  // `data`.
  data = {};
  auto fail = [&](std::string why) {
    data = {};
    if (error) *error = std::move(why);
    return false;
  };
  try {
    CXmlReader reader = CXmlReader::FromBytes(bytes);
    if (!reader.IsOpen() || !reader.EnterElement("bureau")) return fail("pas de données de bureau");
    // Records of kinds this program does not know are skipped: each kind is looked for on
    // its own, from the start.
    while (reader.EnterElement("appel")) {
      // All fields are read before LeaveElement and only checked afterwards, so the reader has
      // left the element on every path.
      const std::string key = reader.GetElement("match");
      const auto match = ParseMatchKey(key);
      const std::string heure = reader.GetElement("heure");
      const std::string court = reader.GetElement("court");
      reader.LeaveElement();
      if (!match) return fail("appel d'un match inconnu : " + key);
      if (!IsTimeOfDay(heure)) return fail("heure d'appel invalide : " + heure);
      // Nothing the file can hold (control characters only) would be written back empty.
      if (CXmlWriter::Escape(court).empty()) return fail("appel sans court");
      // A fourth call of the same match is a failure here rather than being silently dropped.
      if (!data.AddCall(*match, heure, court)) return fail("plus de trois appels : " + key);
    }
    reader.LeaveElement();
    // Rewinding and entering <bureau> again lets the code be found wherever it stands among other
    // elements.
    reader.Rewind();
    reader.EnterElement("bureau");
    if (reader.FindElement("code")) {
      data.code = reader.ReadText();
      if (!IsDayCode(data.code)) return fail("code du jour invalide : " + data.code);
    }
    reader.LeaveElement();
    reader.Rewind();
    reader.EnterElement("bureau");
    while (reader.EnterElement("proposition")) {
      Proposal p;
      const std::string id = reader.GetElement("id");
      const std::string genre = reader.GetElement("genre");
      const std::string key = reader.GetElement("match");
      const auto match = ParseMatchKey(key);
      // Any genre other than "arrivee" reads the result fields; a genre that is neither is
      // rejected below.
      const bool arrival = genre == "arrivee";
      if (arrival) {
        p.player = static_cast<std::int16_t>(CXmlReader::ParseInt(reader.GetElement("joueur")));
        p.slot = static_cast<int>(CXmlReader::ParseInt(reader.GetElement("place")));
      } else {
        p.kind = ProposalKind::Result;
        p.winner = static_cast<int>(CXmlReader::ParseInt(reader.GetElement("vainqueur")));
        p.score = reader.GetElement("score");
      }
      p.time = reader.GetElement("heure");
      p.address = reader.GetElement("adresse");
      reader.LeaveElement();
      // The id must be digits only and between 1 and 0xFFFFFFFF, so "+5" or "0" fails even when
      // ParseInt reads a number from it.
      const std::int64_t number = CXmlReader::ParseInt(id);
      if (number <= 0 || number > 0xFFFFFFFFLL ||
          id.find_first_not_of("0123456789") != std::string::npos)
        return fail("proposition sans numéro : " + id);
      p.id = static_cast<std::uint32_t>(number);
      // Tabs and newlines are refused in score and address, since the proposals' saved form is
      // split into lines (History.cpp compares it line by line).
      if (!match || (!arrival && genre != "resultat") || !IsTimeOfDay(p.time) ||
          p.score.find_first_of("\t\n") != std::string::npos ||
          p.address.find_first_of("\t\n") != std::string::npos)
        return fail("proposition illisible : " + id);
      p.match = *match;
      if (!data.proposals.Add(std::move(p))) return fail("proposition illisible : " + id);
    }
    reader.LeaveElement();
  } catch (const std::exception& e) {  // out of memory
    return fail(e.what());
  }
  return true;
}

std::string DeskDataPathFor(const std::string& dayPath) { return dayPath + kSuffix; }

// Writing is whole or not at all; empty data removes the file, and a file already absent counts as
// success.
bool WriteDeskDataBeside(const std::string& dayPath, const DeskData& data, std::string* reason) {
  const std::string path = DeskDataPathFor(dayPath);
  if (!data.Empty()) return WriteFileAtomic(path, DeskDataBytes(data), reason);
  // No desk data: no file, so that a day without calls stays as it always was.
  if (!FileExists(path) || RemoveFile(path)) return true;
  if (reason) *reason = SystemReason(errno);
  return false;
}

std::string OldPlayerFilePathFor(const std::string& dayPath) { return dayPath + ".joueurs"; }

namespace {

// The code and proposals of an older desk's file ("code\tNNNN", then one line a proposal),
// added to what the desk data lacks. False when it is not such a file.
bool TakeOldPlayerFile(const std::string& bytes, DeskData& data) {
  // The first line runs up to the first '\n', or is the whole text when there is none.
  const std::size_t eol = bytes.find('\n');
  const std::string first = bytes.substr(0, eol);
  // Needs a first line "code\t" followed by a valid day code, or the file is not taken at all.
  if (first.rfind("code\t", 0) != 0 || !IsDayCode(first.substr(5))) return false;
  if (data.code.empty()) data.code = first.substr(5);
  CProposals old;
  old.Load(eol == std::string::npos ? std::string() : bytes.substr(eol + 1));
  // Adds the old waiting proposals to those already in the desk data; the return of Add is not
  // checked.
  for (const Proposal& p : old.Waiting()) data.proposals.Add(p);
  return true;
}

}  // namespace

// Returns empty data when no file exists; a file that fails to read or parse also yields empty
// data, since ParseDeskData clears it.
DeskData ReadDeskDataBeside(const std::string& dayPath, std::string& warning) {
  const std::string path = DeskDataPathFor(dayPath);
  DeskData data;
  std::string why;
  if (FileExists(path)) {
    // Files over 64 MiB are refused as unreadable.
    const auto bytes = ReadWholeFile(path, 64ull << 20, &why);
    if (!bytes || !ParseDeskData(*bytes, data, &why)) {
      // Kept aside, never overwritten by the next save of the day.
      const std::string aside = MoveAsideUnreadableSettings(path);
      warning = FormatText(LoadString(IDS_DESK_DATA_UNREADABLE).c_str(), path.c_str(),
                           why.c_str(), aside.empty() ? path.c_str() : aside.c_str());
      return data;
    }
  }
  const std::string old = OldPlayerFilePathFor(dayPath);
  if (!FileExists(old)) return data;
  const auto bytes = ReadWholeFile(old, 1ull << 20);
  // Removed only once what it held is in the desk data's own file.
  if (bytes && TakeOldPlayerFile(*bytes, data) && WriteDeskDataBeside(dayPath, data))
    RemoveFile(old);
  return data;
}

// A code that is not a day code is refused before any lock is taken or any file is touched.
bool KeepDayCodeBeside(const std::string& dayPath, const std::string& code, std::string* reason) {
  if (!IsDayCode(code)) return false;
  // The lock is held for the whole read, change and write, so the rest of the file is written back
  // as read.
  CDayWriteLock hold(dayPath);
  const std::string path = DeskDataPathFor(dayPath);
  DeskData data;
  if (FileExists(path)) {
    std::string why;
    const auto bytes = ReadWholeFile(path, 64ull << 20, &why);
    // A file that cannot be trusted is left for the day's next reading to set aside.
    if (!bytes || !ParseDeskData(*bytes, data, &why)) {
      if (reason) *reason = path + " : " + why;
      return false;
    }
  }
  // An unchanged code writes nothing and returns true.
  if (data.code == code) return true;
  data.code = code;
  return WriteDeskDataBeside(dayPath, data, reason);
}

}  // namespace tressil
