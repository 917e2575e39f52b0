#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tressil {

// Reads a whole file; nullopt when it cannot be opened or read, `reason` (when given) then
// holding the system's reason. maxBytes guards against a file far larger than anything the
// program writes.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::uint64_t maxBytes = 256ull << 20,
                                         std::string* reason = nullptr);

// Writes a file whole: the bytes go to a temporary file beside it, which is flushed and
// renamed over the old one, and the folder is flushed after the rename, so neither a crash,
// a power cut nor a full disk leaves a half-written file where a good one was. False when
// anything failed; the old file is then untouched and `reason` (when given) holds the
// system's reason ("No space left on device").
//
// The temporary file has one fixed name per file (TempFileFor), so the next write of the
// same file takes over whatever a killed write left there. It is locked while in use, so
// two writers of the same file take turns. An existing file keeps its permissions (and its
// owner where allowed); a path that is a symbolic link is written through to its target.
//
// A marker that only needs to be whole, never to outlive a power cut (a lock naming a
// process that a power cut ends anyway), is written without waiting for the disk: on a
// club's old hard disk those two flushes hold up the start for tens of milliseconds.
enum class FileFlush { ToDisk, NotNeeded };
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     std::string* reason = nullptr, FileFlush flush = FileFlush::ToDisk);
// The temporary file WriteFileAtomic uses for path: ".NAME.tmp" in the same folder.
std::string TempFileFor(const std::string& path);
// The file a path names once its symbolic links are followed (the path itself when it is no
// link, or a link to a file not yet there: its target path is still returned).
std::string ResolveLinks(const std::string& path);
// The system's text for an errno value.
std::string SystemReason(int error);

bool FileExists(const std::string& path);
// The file can be opened for reading.
bool CanRead(const std::string& path);
bool MakeDirectories(const std::string& path, std::string* reason = nullptr);
bool RemoveFile(const std::string& path);
// Flushes a folder's entries (a file created or renamed in it) to the device.
bool SyncDirectory(const std::string& path);
// Nanoseconds since the epoch of the file's last change; -1 when there is no such file.
long long ModificationTime(const std::string& path);

}  // namespace tressil
