#pragma once
// The small line-oriented XML dialect of the exchange files, the settings file and the
// post-it file. Neither class is a general XML processor: the writer emits one element per
// line, the reader searches forward for start tags by text.
//
// Bytes on disk are Windows-1252 with CR LF line ends; every text that crosses these
// interfaces is UTF-8 with '\n' line ends.
//
// Limits. Files of other writers may hold values, attribute texts or lines longer than
// 254 bytes. Neither class truncates anything: the reader searches and returns whole lines,
// values and attribute texts of any length, and always ends a read where the format says
// (just after a start tag's '>', or at the end tag after a text), so it never loses its
// place. The writer writes every tag whole, whatever its length. A file is read whole into
// memory, up to 256 MiB; a larger file is not opened.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tressil {

class CXmlWriter {
 public:
  // Nothing reaches the disk before Close, which replaces the file whole (a temporary file
  // renamed over it): a failed write never leaves a half-written file over a good one.
  explicit CXmlWriter(std::string path);
  CXmlWriter(const CXmlWriter&) = delete;
  CXmlWriter& operator=(const CXmlWriter&) = delete;

  // The file's folder exists and may be written to.
  bool IsOpen() const { return !failed_; }

  void WriteDeclaration();
  void OpenElement(const std::string& name);
  void WriteAttribute(const std::string& name, const std::string& value);
  void WriteAttribute(const std::string& name, const char* value) {
    WriteAttribute(name, std::string(value));
  }
  void WriteAttribute(const std::string& name, std::int16_t value);
  void WriteAttribute(const std::string& name, std::int32_t value);
  void WriteAttribute(const std::string& name, char value);
  void WriteElement(const std::string& name, const std::string& value);
  void WriteElement(const std::string& name, const char* value) {
    WriteElement(name, std::string(value));
  }
  void WriteElement(const std::string& name, std::int16_t value);
  void WriteElement(const std::string& name, std::int32_t value);
  void WriteElement(const std::string& name, char value);
  void WriteAmount(const std::string& name, float value);
  bool CloseElement();
  void CloseAllElements();
  // Writes the final line end and the file. True unless something failed.
  bool Close();
  // After a failure: the system's reason ("Permission denied"), or "" when unknown.
  const std::string& FailureReason() const { return reason_; }

  // The amount text of WriteAmount ("" for 0).
  static std::string FormatAmount(float value);
  // Markup characters as entities; characters that XML 1.0 forbids (controls other than
  // tab and line ends) dropped, so that every file written is well-formed.
  static std::string Escape(const std::string& text);

 private:
  void Line();
  std::string path_;
  std::string out_;  // Windows-1252, '\n' line ends until Close
  std::vector<std::string> open_;
  std::string reason_;
  bool failed_ = false;
  bool closed_ = false;
};

class CXmlReader {
 public:
  explicit CXmlReader(const std::string& path);
  // Reads from bytes already in memory (tests, fuzzing).
  static CXmlReader FromBytes(std::string bytes);

  bool IsOpen() const { return valid_; }
  // Back to just after the declaration, as after opening: one file read for several passes.
  void Rewind();
  bool FindElement(std::string_view name);
  std::string GetAttribute(std::string_view name) const;
  std::int16_t GetAttributeInt16(std::string_view name) const;
  std::int32_t GetAttributeInt32(std::string_view name) const;
  // A missing leaf reads as "" (32767, 0): the search for it never takes the text of
  // whatever follows.
  std::string GetElement(std::string_view name);
  std::int16_t GetElementInt16(std::string_view name);
  std::int32_t GetElementInt32(std::string_view name);
  float GetElementFloat(std::string_view name);
  std::string ReadText();
  // 0 at end of file, 1 for a start tag ending its line, 2 for a start tag followed by
  // more text. A line whose first '<' has no '>' after it on the line is skipped.
  int NextElementName(std::string& name);
  void Close();

  // Containers. EnterElement finds a start tag like FindElement and, when it is found,
  // bounds every later search by that element's end tag until LeaveElement, so a child
  // that is absent is never taken from a later element. LeaveElement does not move the
  // stream.
  bool EnterElement(std::string_view name);
  void LeaveElement();

  // Conversions as the C library's atoi and atof do them (leading blanks, sign, digits,
  // stop at the first other character), saturating instead of overflowing.
  static std::int64_t ParseInt(const std::string& text);
  static float ParseFloat(const std::string& text);
  static std::string DecodeEntities(std::string_view text);

 private:
  CXmlReader() = default;
  void Load(std::string bytes);
  size_t Limit() const { return limits_.empty() ? data_.size() : limits_.back(); }
  // A tag searched for: "<name", or "</name>" for an end tag; the name in Windows-1252.
  struct Tag {
    std::string_view name;
    bool end;
    size_t Size() const { return name.size() + (end ? 3 : 1); }
  };
  // First occurrence of the tag at or after from, whatever the limit; npos when none.
  // Remembered per tag, so repeated searches over a large file stay linear.
  size_t Find(const Tag& tag, size_t from);

  struct FindCache {
    size_t searchedFrom;
    size_t foundAt;
  };
  std::string data_;  // Windows-1252 bytes as read, CR LF included
  size_t pos_ = 0;
  std::string attributes_;  // of the element found last, Windows-1252
  std::vector<size_t> limits_;
  std::map<std::string, FindCache, std::less<>> cache_;
  bool valid_ = false;
};

}  // namespace tressil
