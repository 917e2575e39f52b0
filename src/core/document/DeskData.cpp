#include "document/DeskData.h"

#include <algorithm>
#include <cerrno>
#include <exception>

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
  if (text.size() != 5 || text[2] != ':') return false;
  for (int i : {0, 1, 3, 4})
    if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9')
      return false;
  return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6';
}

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

const MatchCalls* DeskData::CallsOf(const MatchKey& match) const {
  for (const MatchCalls& c : calls)
    if (c.match == match) return &c;
  return nullptr;
}

bool DeskData::AddCall(const MatchKey& match, const std::string& heure, const std::string& court) {
  auto it = std::find_if(calls.begin(), calls.end(),
                         [&](const MatchCalls& c) { return c.match == match; });
  if (it == calls.end()) {
    calls.push_back({match, {}});
    it = calls.end() - 1;
  }
  if (it->calls.size() >= kMaxCalls) return false;
  it->calls.push_back({heure, court});
  return true;
}

bool DeskData::EndCalls(const MatchKey& match) {
  const auto before = calls.size();
  std::erase_if(calls, [&](const MatchCalls& c) { return c.match == match; });
  return calls.size() != before;
}

bool DropEndedCalls(DeskData& data, const CMatches& matches) {
  return std::erase_if(data.calls, [&](const MatchCalls& c) {
           const CMatch* m = matches.FindByKey(c.match);
           return !m || m->IsStarted();
         }) != 0;
}

LatestCall LatestCallOf(const DeskData& data, const MatchKey& match) {
  const MatchCalls* c = data.CallsOf(match);
  if (!c || c->calls.empty()) return {};
  return {static_cast<int>(c->calls.size()), c->calls.back()};
}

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
  out += "</bureau>\n";
  // The dialect of the exchange files on disk: Windows-1252 and CR LF.
  std::string bytes;
  bytes.reserve(out.size() + out.size() / 16);
  for (char c : Utf8ToCp1252(out)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

bool ParseDeskData(const std::string& bytes, DeskData& data, std::string* error) {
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
      const std::string key = reader.GetElement("match");
      const auto match = ParseMatchKey(key);
      const std::string heure = reader.GetElement("heure");
      const std::string court = reader.GetElement("court");
      reader.LeaveElement();
      if (!match) return fail("appel d'un match inconnu : " + key);
      if (!IsTimeOfDay(heure)) return fail("heure d'appel invalide : " + heure);
      if (court.empty()) return fail("appel sans court");
      if (!data.AddCall(*match, heure, court)) return fail("plus de trois appels : " + key);
    }
    reader.LeaveElement();
  } catch (const std::exception& e) {  // out of memory
    return fail(e.what());
  }
  return true;
}

std::string DeskDataPathFor(const std::string& dayPath) { return dayPath + kSuffix; }

bool WriteDeskDataBeside(const std::string& dayPath, const DeskData& data, std::string* reason) {
  const std::string path = DeskDataPathFor(dayPath);
  if (!data.Empty()) return WriteFileAtomic(path, DeskDataBytes(data), reason);
  // No desk data: no file, so that a day without calls stays as it always was.
  if (!FileExists(path) || RemoveFile(path)) return true;
  if (reason) *reason = SystemReason(errno);
  return false;
}

DeskData ReadDeskDataBeside(const std::string& dayPath, std::string& warning) {
  const std::string path = DeskDataPathFor(dayPath);
  DeskData data;
  if (!FileExists(path)) return data;
  std::string why;
  const auto bytes = ReadWholeFile(path, 64ull << 20, &why);
  if (bytes && ParseDeskData(*bytes, data, &why)) return data;
  // Kept aside, never overwritten by the next save of the day.
  const std::string aside = MoveAsideUnreadableSettings(path);
  warning = FormatText(LoadString(IDS_DESK_DATA_UNREADABLE).c_str(), path.c_str(), why.c_str(),
                       aside.empty() ? path.c_str() : aside.c_str());
  return data;
}

}  // namespace tressil
