#include "document/PlayerDesk.h"

#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

namespace tressil {

namespace {

constexpr const char* kSection = "tableau";
constexpr const char* kCodeLine = "code\t";

// The code's line, then the proposals' lines.
bool ReadDeskFile(const std::string& path, std::string* code, CProposals* proposals) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return false;
  const std::size_t eol = bytes->find('\n');
  const std::string first = bytes->substr(0, eol);
  if (first.rfind(kCodeLine, 0) != 0 || !IsDayCode(first.substr(5))) return false;
  *code = first.substr(5);
  if (proposals) proposals->Load(eol == std::string::npos ? std::string() : bytes->substr(eol + 1));
  return true;
}

}  // namespace

PlayerWriteOptions PlayerWriteOptions::Load() {
  PlayerWriteOptions o;
  o.arrivals = GetSettingInt(kSection, "arrivees", 0) != 0;
  o.results = GetSettingInt(kSection, "resultats", 0) != 0;
  o.confirmClearArrivals = GetSettingInt(kSection, "arriveesAuto", 0) != 0;
  return o;
}

void PlayerWriteOptions::Save() const {
  SetSettingInt(kSection, "arrivees", arrivals ? 1 : 0);
  SetSettingInt(kSection, "resultats", results ? 1 : 0);
  SetSettingInt(kSection, "arriveesAuto", confirmClearArrivals ? 1 : 0);
}

std::string PlayerDeskPath(const std::string& dayPath) { return dayPath + ".joueurs"; }

std::string DayCodeOf(const std::string& dayPath, std::string* reason) {
  std::string code;
  CProposals proposals;
  if (ReadDeskFile(PlayerDeskPath(dayPath), &code, &proposals)) return code;
  code = NewDayCode();
  if (!WriteFileAtomic(PlayerDeskPath(dayPath), kCodeLine + code + "\n" + proposals.Save(), reason))
    return {};
  return code;
}

void CPlayerDesk::Open(const std::string& dayPath) {
  path_ = dayPath.empty() ? std::string() : PlayerDeskPath(dayPath);
  proposals_.Clear();
  code_.clear();
  if (path_.empty() || !ReadDeskFile(path_, &code_, &proposals_)) {
    proposals_.Clear();
    code_ = NewDayCode();
    Save();
  }
}

void CPlayerDesk::NewCode() {
  std::string code;
  do code = NewDayCode(); while (code == code_);
  code_ = code;
  Save();
}

void CPlayerDesk::Save() {
  saveProblem_.clear();
  if (path_.empty()) return;
  WriteFileAtomic(path_, kCodeLine + code_ + "\n" + proposals_.Save(), &saveProblem_);
}

ProposalReceipt CPlayerDesk::Receive(CTressilDoc& doc, const PlayerWrite& write,
                                     const std::string& address,
                                     const PlayerWriteOptions& options) {
  ProposalReceipt r = proposals_.Receive(doc, write, address, FormatHHMM(Clock().Now()));
  if (r.status == 202 && write.kind == PlayerWriteKind::Arrival && !r.office &&
      options.confirmClearArrivals)
    r.confirmed = proposals_.Confirm(doc, r.id).Done();
  Save();
  return r;
}

std::string CPlayerDesk::Confirm(CTressilDoc& doc, const std::vector<std::uint32_t>& ids) {
  std::string refused;
  for (std::uint32_t id : ids) {
    const DeskOutcome done = proposals_.Confirm(doc, id);
    if (!done.Done()) refused += (refused.empty() ? "" : "\n") + done.reason;
  }
  Save();
  return refused;
}

void CPlayerDesk::Refuse(const std::vector<std::uint32_t>& ids) {
  for (std::uint32_t id : ids) proposals_.Refuse(id);
  Save();
}

void CPlayerDesk::Sync(const CTressilDoc& doc) {
  if (proposals_.Sync(doc)) Save();
}

}  // namespace tressil
