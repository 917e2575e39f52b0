#pragma once
// Texts the document's units share: file names made from the day, and message lines.
#include <string>

namespace tressil {

// The exchange files' names: Plandor's day for the desk, and the desk's day for Plandor.
inline constexpr const char* kIncomingName = "PLD-TSL.pgx";
inline constexpr const char* kOutgoingName = "TSL-PLD.pgx";

// A text of the file made fit for a file name: control characters (a NUL would cut the path
// short) become '_'.
std::string SafeFileName(std::string name);
// A line of the messages list followed by the system's reason, when there is one.
std::string LineWithReason(const std::string& message, const std::string& reason);
// The text of a box about a file: the message, the file's path on a line of its own, then the
// system's reason when there is one.
std::string BoxWithReason(const std::string& message, const std::string& path,
                          const std::string& reason);

}  // namespace tressil
