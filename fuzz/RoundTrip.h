#pragma once
// What both fuzz targets check of a day they obtained: stored, it loads back, and stored
// again it gives the very same bytes.
#include <cstdlib>
#include <string>

#include "document/TressilDoc.h"

namespace tressil::fuzz {

// Aborts when the round trip fails; returns the day's waiting list size once reloaded.
inline std::size_t CheckArchiveRoundTrip(CTournoi& t, CMatches& m, CJoueurs& j) {
  const std::string once = StoreDayArchive(t, m, j);
  CTournoi t2;
  CMatches m2;
  CJoueurs j2;
  if (!LoadDayArchive(once, t2, m2, j2)) std::abort();
  if (StoreDayArchive(t2, m2, j2) != once) std::abort();
  return m2.attente.size();
}

}  // namespace tressil::fuzz
