#pragma once
// The exchange files on a removable volume: root/Tressil/Planning/PLD-TSL.pgx left by
// Plandor, TSL-PLD.pgx written for it. A stick written on another system may spell these
// names in another case, so existing names are found ignoring case.
#include <optional>
#include <string>

namespace tressil {

class CTressilDoc;

// The entry of folder called name ignoring ASCII case (the exact name first); "" when there
// is none or the folder cannot be read.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name);
// Plandor's exchange file on the volume, "" when there is none.
std::string FindIncomingOnVolume(const std::string& root);
// The planning date of an exchange file from Plandor that may be imported from the volume;
// nullopt when there is none. Touches nothing shared: safe on a worker thread.
std::optional<std::string> PlandorPlanningOnVolume(const std::string& root);

// Command 32802 once a volume was chosen (an empty root: the choice was cancelled). The
// day on the volume goes through the common import; a volume without one posts error 133
// with its root and keeps the current day. True when the day was replaced.
bool ImportFromVolume(CTressilDoc& doc, const std::string& root);
// Command 32790 once a volume was chosen. The folders are made (154 with the root when they
// cannot be), the day written for Plandor, and 155 posted only once the file and its
// folder are flushed to the device, since the stick is pulled as soon as it is read. A
// failed write posts 156 and leaves no file at the exchange path.
bool ExportToVolume(CTressilDoc& doc, const std::string& root);

}  // namespace tressil
