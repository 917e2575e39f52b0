// The exchange-file reader on any bytes, as an import reads them: no crash, no hang, and
// the day it yields stores and reloads as the same day, and every XML file written of it
// is well-formed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "RoundTrip.h"
#include "document/TressilDoc.h"
#include "model/XmlStream.h"

using namespace tressil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ExchangeCheck check = CheckExchangeFile(bytes);

  CTournoi t;
  CMatches m;
  CJoueurs j;
  CXmlReader reader = CXmlReader::FromBytes(bytes);
  const bool read = ReadExchangeDay(reader, t, m, j);
  if (check != ExchangeCheck::Unreadable && !read) std::abort();
  if (!m.attente.empty()) std::abort();

  // A missing count reads as 32767, so a few bytes can make a day of 32767 default
  // matches; the round trip of such a day tells nothing more and costs seconds.
  if (m.size() + j.size() > 2000) return 0;
  fuzz::CheckArchiveRoundTrip(t, m, j);
  fuzz::CheckWrittenFilesParse(t, m, j);
  return 0;
}
