#pragma once
// The desk's side of the players' writes, shared by the desk and tressil-cli: the code of
// the day and the proposals waiting, kept in the day's desk data (DeskData.h) so that they
// go wherever the day's unsaved work goes (the recovery file, the copy kept aside, the
// archive at a save), and the options of the section "tableau" that open the writes.
// Desk's thread only.
#include <string>
#include <vector>

#include "board/PlayerWrites.h"
#include "document/Proposals.h"

namespace tressil {

class CTressilDoc;

// Tressil.xml, section "tableau": arrivees, resultats and arriveesAuto, 0 or 1 (off by
// default).
struct PlayerWriteOptions {
  bool arrivals = false;
  bool results = false;
  bool confirmClearArrivals = false;  // arrivals of players who owe nothing, confirmed alone
  static PlayerWriteOptions Load();
  void Save() const;
};

// The code of the day at `dayPath`, as kept beside it; one is made and kept there when
// there is none, unless a live desk holds the day (it makes its own). "" and the reason when
// it can be neither read nor made.
std::string DayCodeOf(const std::string& dayPath, std::string* reason = nullptr);

// The players' writes on the document's day. Every change of the list or the code is a
// change of the day's desk data (CTressilDoc::DeskDataChanged); a confirmation is the
// desk's own action, and its undo brings the proposal back.
class CPlayerDesk {
 public:
  explicit CPlayerDesk(CTressilDoc& doc) : doc_(doc) {}

  const std::string& Code() const;
  // A day kept in the archive gets its code, the first time the writes need one; it is
  // kept beside the day at once. True when one was made.
  bool EnsureCode();
  // A new code: the old one is refused from now on.
  void NewCode();

  // A checked write, taken as a proposal at the clock's time; with the option, an arrival
  // that needs nothing at the desk is confirmed at once. A day shown read-only takes none.
  ProposalReceipt Receive(const PlayerWrite& write, const std::string& address,
                          const PlayerWriteOptions& options);
  // Confirms each (in order); returns the reasons of those refused, "" when all were done.
  std::string Confirm(const std::vector<std::uint32_t>& ids);
  void Refuse(const std::vector<std::uint32_t>& ids);

  const CProposals& Proposals() const;
  // "" when the code was kept beside the day, else why not.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  void KeepCode(std::string code);
  bool ConfirmOne(std::uint32_t id, std::string* refused);
  CTressilDoc& doc_;
  std::string saveProblem_;
};

}  // namespace tressil
