// What players write through the court board, on any bytes: no crash and no hang; a body
// taken has every field in range, and the score the match sheet would take. The list of
// proposals read back from any text saves as it reads, and so does the day's desk data (calls,
// code, proposals) read from any bytes, losing no proposal and not the code.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/PlayerWrites.h"
#include "document/DeskData.h"
#include "document/Proposals.h"
#include "rules/Fields.h"

using namespace tressil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const PlayerWriteKind kind : {PlayerWriteKind::Arrival, PlayerWriteKind::Result}) {
    PlayerWrite w;
    const WriteVerdict v = ParsePlayerWrite(kind, bytes, &w);
    if (v.Ok()) {
      if (size > kPlayerWriteMaxBody || !IsDayCode(w.code)) std::abort();
      if (kind == PlayerWriteKind::Arrival && w.player < 0) std::abort();
      if (kind == PlayerWriteKind::Result) {
        if ((w.winner != 1 && w.winner != 2) || w.score.empty() || !ScoreFits(w.score)) std::abort();
        if (!ParseMatchKey(FormatMatchKey(w.match))) std::abort();
      }
    } else if (v.status != 400 && v.status != 413) {
      std::abort();
    } else if (v.reason.empty() || (v.status == 413) != (size > kPlayerWriteMaxBody)) {
      std::abort();
    }
  }
  CProposals list;
  list.Load(bytes);
  const std::string saved = list.Save();
  CProposals back;
  if (!back.Load(saved) || back.Save() != saved) std::abort();
  // What the desk data writes it reads back whole, from whatever it read (a control
  // character the file form cannot hold is dropped at the first write).
  DeskData desk, written, again;
  if (ParseDeskData(bytes, desk)) {
    if (!ParseDeskData(DeskDataBytes(desk), written) ||
        !ParseDeskData(DeskDataBytes(written), again) || !(again == written) ||
        written.proposals.Count() != desk.proposals.Count() || written.code != desk.code)
      std::abort();
  }
  return 0;
}
