#pragma once
// The document file (.tsl): the object-persistence layout of the MFC class library
// (Technical Note 2), so that our archives open in any program that follows it and theirs
// open here. Little-endian integers and floats; texts with a 1, 3 or 7 byte length prefix;
// object lists whose objects carry a class tag, with the class name written on the class's
// first appearance, and objects already written stored as a back-reference. Classes and
// objects share one index sequence starting at 1 (0 is the null object).
//
// Texts are UTF-8 in memory and Windows-1252 on disk.
//
// Loading never trusts the file: every read is checked against the bytes left, a count or a
// length the file cannot hold fails before anything is allocated, and after the first
// failure every read returns zero or empty and the archive stays failed. Nothing throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tressil {

class CArchive {
 public:
  static constexpr std::uint16_t kNullTag = 0;
  static constexpr std::uint16_t kNewClassTag = 0xFFFF;
  static constexpr std::uint16_t kClassTag = 0x8000;
  static constexpr std::uint16_t kBigObjectTag = 0x7FFF;
  static constexpr std::uint32_t kBigClassTag = 0x80000000u;
  // Longest class name (MFC keeps it in 64 characters with the terminator).
  static constexpr std::uint16_t kMaxClassName = 63;

  // An archive being stored into memory; Bytes() gives the result.
  CArchive();
  // An archive loading from these bytes.
  explicit CArchive(std::string bytes);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  // Texts stored and loaded as their UTF-8 bytes, for images that stay in memory (the
  // desk's history) and must keep every character; never for a file.
  void KeepUtf8Texts() { utf8Texts_ = true; }

  bool IsStoring() const { return storing_; }
  bool IsLoading() const { return !storing_; }

  // False once anything failed; Error() tells what and where.
  bool IsOk() const { return ok_; }
  const std::string& Error() const { return error_; }
  // Marks the archive failed (the first reason is kept).
  void Fail(const std::string& reason);

  const std::string& Bytes() const { return data_; }
  std::string TakeBytes() { return std::move(data_); }
  // Room for `bytes` written, so that a large archive is not copied as it grows.
  void Reserve(std::size_t bytes) { data_.reserve(bytes); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

  // Storing.
  void WriteByte(std::uint8_t v);
  void WriteWord(std::uint16_t v);
  void WriteDWord(std::uint32_t v);
  void WriteInt16(std::int16_t v) { WriteWord(static_cast<std::uint16_t>(v)); }
  void WriteInt32(std::int32_t v) { WriteDWord(static_cast<std::uint32_t>(v)); }
  void WriteFloat(float v);
  void WriteString(std::string_view utf8);
  void WriteCount(std::size_t count);
  void WriteStringList(const std::vector<std::string>& list);

  // Loading; each returns 0 or "" once the archive has failed.
  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  std::uint32_t ReadDWord();
  std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadWord()); }
  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadDWord()); }
  float ReadFloat();
  std::string ReadString();
  // The count of a list whose items take at least minItemBytes each on disk; fails (and
  // gives 0) when the rest of the file cannot hold that many.
  std::uint32_t ReadCount(std::size_t minItemBytes);
  // Replaces list; false on failure (list is then left empty).
  bool ReadStringList(std::vector<std::string>& list);

  // Objects, storing. Writes the tag for object; true when it appears for the first time,
  // and the caller then stores its fields. False when a back-reference was written.
  bool WriteObject(const void* object, std::string_view className, std::uint16_t schema);
  void WriteNullObject() { WriteWord(kNullTag); }

  // Objects, loading.
  struct ObjectTag {
    enum Kind { Failed, Null, New, Existing } kind = Failed;
    void* object = nullptr;    // Existing: the object loaded earlier
    std::uint32_t index = 0;   // New: the index to give SetLoadedObject
  };
  // Reads an object's tag, which must name className with that schema. New: the caller
  // creates the object, calls SetLoadedObject, then loads its fields. Existing: a
  // back-reference to an object of that class loaded earlier.
  ObjectTag ReadObject(std::string_view className, std::uint16_t schema);
  void SetLoadedObject(std::uint32_t index, void* object);

 private:
  bool Need(std::size_t n, const char* what);
  void WriteTag(std::uint32_t value, bool isClass);
  std::uint32_t NextIndex();

  struct LoadEntry {
    bool isClass = false;
    std::string className;        // of the class, or of the object's class
    std::uint16_t schema = 0;     // of a class
    void* object = nullptr;       // of an object
  };

  bool storing_;
  bool utf8Texts_ = false;
  bool ok_ = true;
  std::string error_;
  std::string data_;
  std::size_t pos_ = 0;
  std::uint32_t mapCount_ = 1;  // next index; 0 is the null object
  std::unordered_map<const void*, std::uint32_t> storedObjects_;
  std::unordered_map<std::string, std::uint32_t> storedClasses_;
  std::vector<LoadEntry> loaded_;  // by index; entry 0 unused
};

}  // namespace tressil
