// The .tsl reader on any bytes: no crash, no hang, no leak, and a day that loads stores
// back in a form that loads to the same day, and exports as well-formed XML.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "RoundTrip.h"
#include "document/TressilDoc.h"

using namespace tressil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CTournoi t;
  CMatches m;
  CJoueurs j;
  if (!LoadDayArchive(bytes, t, m, j)) return 0;

  // The waiting list holds matches of the list, each once.
  for (std::size_t i = 0; i < m.attente.size(); ++i) {
    if (m.IndexOf(m.attente[i]) >= m.size()) std::abort();
    for (std::size_t k = 0; k < i; ++k)
      if (m.attente[k] == m.attente[i]) std::abort();
  }

  if (fuzz::CheckArchiveRoundTrip(t, m, j) != m.attente.size()) std::abort();
  fuzz::CheckWrittenFilesParse(t, m, j);

  // What the document and the view do with a day just opened.
  m.RefreshPlayerNames(j);
  m.ResolveOverlaps();
  for (const auto& match : m) (void)j.GetSummary(match->iJoueur1, t.type);
  return 0;
}
