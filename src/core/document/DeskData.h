#pragma once
// What the desk records of a day that Plandor does not know: the calls to court so far,
// the code of the day players type on the court board, and what they proposed through it
// that waits for the desk.
// It lives in a file of its own beside the day's archive ("DAY.tsl" -> "DAY.tsl.bureau"),
// so that the .tsl stays as Plandor's programs read it and the exchange file sent back never
// carries it. The file is written, recovered, kept aside and undone with the day; a day
// without one simply has no desk data.
//
// The file is a small XML document in the dialect of the exchange files, one element per
// record under <bureau>. A reader skips elements it does not know, so more kinds of
// per-day records can be added beside the calls.
#include <cstddef>
#include <string>
#include <vector>

#include "document/Proposals.h"
#include "model/Matches.h"

namespace tressil {

// One call of a match to a court.
struct CourtCall {
  std::string heure;  // "HH:MM"
  std::string court;
  bool operator==(const CourtCall&) const = default;
};

// The calls of one match, first to last; at most kMaxCalls.
struct MatchCalls {
  MatchKey match;
  std::vector<CourtCall> calls;
  bool operator==(const MatchCalls&) const = default;
};

struct DeskData {
  static constexpr std::size_t kMaxCalls = 3;

  // Matches called and not launched since, in the order of their first call.
  std::vector<MatchCalls> calls;
  // The code of the day (4 to 6 digits); "" until the desk makes one.
  std::string code;
  // Arrivals and results proposed by players, waiting for the desk.
  CProposals proposals;

  bool Empty() const { return calls.empty() && code.empty() && proposals.Count() == 0; }
  bool operator==(const DeskData&) const = default;

  // The calls of that match; nullptr when it was not called.
  const MatchCalls* CallsOf(const MatchKey& match) const;
  // One more call of the match, at `heure` to `court`. False (nothing recorded) when it
  // was called kMaxCalls times already.
  bool AddCall(const MatchKey& match, const std::string& heure, const std::string& court);
  // The match's calls are over (it was launched, ended or postponed). False when it had none.
  bool EndCalls(const MatchKey& match);
};

// What the box shows at its foot from the desk data: a proposal waiting on the match
// (ProposalCaption), else its call (CallCaption); on a match in progress, its court and the
// proposed result ("Court 2 · résultat proposé"). "" when there is nothing to say.
std::string DeskWordsOnTheBox(const DeskData& data, const CMatch& match, const MatchKey& key);

// Calls end when their match is launched, ended or postponed, or is no longer in the day
// (a new import). True when any went.
bool DropEndedCalls(DeskData& data, const CMatches& matches);

// The latest call of a match, and which one it is (1 to kMaxCalls); n 0 when none.
struct LatestCall {
  int n = 0;
  CourtCall call;
};
LatestCall LatestCallOf(const DeskData& data, const MatchKey& match);

// What the box, the match sheet and the board show of a call: "appelé 14:32 · Court 3", and
// from the second call on its number; "" when the match was not called.
std::string CallCaption(const LatestCall& latest);
// The call as read aloud at the desk: "Match Dupont Jean contre Martin Éric, Court 3".
std::string SpokenCallText(const CMatch& match, const std::string& court);

// The file's bytes (Windows-1252, CR LF), and back. Parse fails, with `error` saying why,
// on a file that is not desk data or holds a record it cannot trust (a bad key or time, a
// fourth call, a bad code or proposal); `data` is then left empty. Records of kinds it does
// not know are skipped.
std::string DeskDataBytes(const DeskData& data);
bool ParseDeskData(const std::string& bytes, DeskData& data, std::string* error = nullptr);

// "DAY.tsl" -> "DAY.tsl.bureau": the desk data of the day (or recovery file, or copy kept
// aside) at that path.
std::string DeskDataPathFor(const std::string& dayPath);
// Writes the desk data beside the day at dayPath, whole (temporary file renamed); with no
// data, removes the file there. False with the system's reason when that failed.
bool WriteDeskDataBeside(const std::string& dayPath, const DeskData& data,
                         std::string* reason = nullptr);
// The desk data beside the day at dayPath; empty when there is none. A file that cannot be
// read or trusted is moved aside under a dated name (so the next save cannot overwrite it)
// and `warning` says so, for the messages list; the day then opens without it.
// The code and proposals an older desk kept in "DAY.tsl.joueurs" are taken in once: written
// into the desk data beside the day, then that file is removed.
DeskData ReadDeskDataBeside(const std::string& dayPath, std::string& warning);
// The file an older desk kept the code and proposals of a day in.
std::string OldPlayerFilePathFor(const std::string& dayPath);

// The code of the day kept beside it at once, the rest of its desk data as it is on disk:
// a code printed on the poster must outlive desk work that is never saved. False with the
// reason when it could not be written (or the file there cannot be read).
bool KeepDayCodeBeside(const std::string& dayPath, const std::string& code,
                       std::string* reason = nullptr);

}  // namespace tressil
