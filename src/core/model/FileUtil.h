#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tressil {

// Reads a whole file; nullopt when it cannot be opened or read. maxBytes guards against a
// file far larger than anything the program writes.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::uint64_t maxBytes = 256ull << 20);

// Writes a file whole: the bytes go to a temporary file beside it, which is flushed and
// renamed over the old one, so a crash or a full disk never leaves a half-written file
// where a good one was. False when anything failed; the old file is then untouched.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);

bool FileExists(const std::string& path);
// The file can be opened for reading.
bool CanRead(const std::string& path);
bool MakeDirectories(const std::string& path);
bool RemoveFile(const std::string& path);
// Flushes a folder's entries (a file created or renamed in it) to the device.
bool SyncDirectory(const std::string& path);

}  // namespace tressil
