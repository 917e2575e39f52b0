#pragma once
// The demo day: the exchange file shipped with the program, moved to a given date so a
// newcomer sees a live day.
#include <string>

#include "model/Clock.h"

namespace tressil {

// Rewrites the exchange file `bytes` (Windows-1252) so that its day is `today`: every
// occurrence of the planning's date (DD/MM/YYYY, taken from the `date` attribute of
// `planning`) becomes today's, and the weekday name of that attribute today's. Returns ""
// when the file has no dated planning element.
std::string RedateExchangeFile(const std::string& bytes, const LocalTime& today);

// French weekday name, 0 = Sunday (string 181).
std::string WeekdayName(int weekday);

}  // namespace tressil
