#pragma once
// What the desk records of a day that Plandor does not know: the calls to court so far.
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

  bool Empty() const { return calls.empty(); }
  bool operator==(const DeskData&) const = default;

  // The calls of that match; nullptr when it was not called.
  const MatchCalls* CallsOf(const MatchKey& match) const;
  // One more call of the match, at `heure` to `court`. False (nothing recorded) when it
  // was called kMaxCalls times already.
  bool AddCall(const MatchKey& match, const std::string& heure, const std::string& court);
  // The match's calls are over (it was launched, ended or postponed). False when it had none.
  bool EndCalls(const MatchKey& match);
};

// Calls end when their match is launched, ended or postponed, or is no longer in the day
// (a new import). True when any went.
bool DropEndedCalls(DeskData& data, const CMatches& matches);

// The latest call of a match, and which one it is (1 to kMaxCalls); n 0 when none.
struct LatestCall {
  int n = 0;
  CourtCall call;
};
LatestCall LatestCallOf(const DeskData& data, const MatchKey& match);

// The file's bytes (Windows-1252, CR LF), and back. Parse fails, with `error` saying why,
// on a file that is not desk data or holds a record it cannot trust (a bad key or time, a
// fourth call); `data` is then left empty.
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
DeskData ReadDeskDataBeside(const std::string& dayPath, std::string& warning);

}  // namespace tressil
