#pragma once
// The desk's side of the players' writes, shared by the desk and tressil-cli: the code of
// the day and the proposals waiting, kept in a file beside the day's archive
// ("<day>.tsl.joueurs", rewritten whole at each change, so a kill loses nothing), and the
// options of the section "tableau" that open the writes. Desk's thread only.
#include <string>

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

// The file that holds a day's code and proposals.
std::string PlayerDeskPath(const std::string& dayPath);
// The code kept for that day; a new one is made and kept when there is none. "" (and the
// reason) when it can be neither read nor written.
std::string DayCodeOf(const std::string& dayPath, std::string* reason = nullptr);

class CPlayerDesk {
 public:
  // The day at `dayPath` (its archive); "" for a day never saved: kept in memory only.
  // A missing or unreadable file starts a new code and an empty list.
  void Open(const std::string& dayPath);
  const std::string& Code() const { return code_; }
  // A new code: the old one is refused from now on.
  void NewCode();

  // A checked write, taken as a proposal at the clock's time; with the option, an arrival
  // that needs nothing at the desk is confirmed at once.
  ProposalReceipt Receive(CTressilDoc& doc, const PlayerWrite& write, const std::string& address,
                          const PlayerWriteOptions& options);
  // Confirms each (in order); returns the reasons of those refused, "" when all were done.
  std::string Confirm(CTressilDoc& doc, const std::vector<std::uint32_t>& ids);
  void Refuse(const std::vector<std::uint32_t>& ids);
  // After an undo or redo.
  void Sync(const CTressilDoc& doc);

  const CProposals& Proposals() const { return proposals_; }
  // "" when kept, else why not.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  void Save();
  std::string path_;
  std::string code_;
  CProposals proposals_;
  std::string saveProblem_;
};

}  // namespace tressil
