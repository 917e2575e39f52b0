#include "XmlStream.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unistd.h>

#include "Cp1252.h"
#include "FileUtil.h"
#include "TextScan.h"

namespace tressil {

// ---------------------------------------------------------------- writer

CXmlWriter::CXmlWriter(std::string path) : path_(std::move(path)) {
  // The file itself is created at Close; here we only learn whether it can be.
  const std::string target = ResolveLinks(path_);
  auto slash = target.find_last_of('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash);
  if (dir.empty()) dir = "/";
  failed_ = ::access(dir.c_str(), W_OK) != 0;
  if (failed_) reason_ = SystemReason(errno);
}

void CXmlWriter::Line() {
  out_ += '\n';
  out_.append(open_.size() * 2, ' ');
}

void CXmlWriter::WriteDeclaration() {
  if (failed_) return;
  out_ += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
}

void CXmlWriter::OpenElement(const std::string& name) {
  if (failed_) return;
  Line();
  out_ += '<' + Utf8ToCp1252(name) + '>';
  open_.push_back(name);
}

void CXmlWriter::WriteAttribute(const std::string& name, const std::string& value) {
  if (failed_) return;
  if (!out_.empty() && out_.back() == '>') out_.pop_back();
  out_ += ' ' + Utf8ToCp1252(name) + "=\"" + Escape(Utf8ToCp1252(value)) + "\">";
}

void CXmlWriter::WriteAttribute(const std::string& name, std::int16_t value) {
  WriteAttribute(name, std::to_string(value));
}
void CXmlWriter::WriteAttribute(const std::string& name, std::int32_t value) {
  WriteAttribute(name, std::to_string(value));
}
void CXmlWriter::WriteAttribute(const std::string& name, char value) {
  if (failed_) return;
  if (!out_.empty() && out_.back() == '>') out_.pop_back();
  out_ += ' ' + Utf8ToCp1252(name) + "=\"" + Escape(std::string(1, value)) + "\">";
}

std::string CXmlWriter::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Characters XML 1.0 forbids (a note pasted with a control character in it) are
    // dropped: a reader such as Plandor's would refuse the whole file for one of them.
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    switch (c) {
      case '"': out += "&quot;"; break;
      case '&': out += "&amp;"; break;
      case '\'': out += "&apos;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

void CXmlWriter::WriteElement(const std::string& name, const std::string& value) {
  if (failed_) return;
  Line();
  const std::string n = Utf8ToCp1252(name);
  out_ += '<' + n + '>' + Escape(Utf8ToCp1252(value)) + "</" + n + '>';
}

void CXmlWriter::WriteElement(const std::string& name, std::int16_t value) {
  WriteElement(name, std::to_string(value));
}
void CXmlWriter::WriteElement(const std::string& name, std::int32_t value) {
  WriteElement(name, std::to_string(value));
}
void CXmlWriter::WriteElement(const std::string& name, char value) {
  if (failed_) return;
  Line();
  const std::string n = Utf8ToCp1252(name);
  out_ += '<' + n + '>' + Escape(std::string(1, value)) + "</" + n + '>';
}

std::string CXmlWriter::FormatAmount(float value) {
  if (value == 0.0f || !std::isfinite(value)) return "";
  const bool negative = value < 0;
  float x = std::fabs(value) * 100.0f;
  // Beyond what an int holds the cents cannot be told apart anyway.
  if (x > 2.0e9f) x = 2.0e9f;
  long long n = static_cast<long long>(x);
  if (x - static_cast<float>(n) > 0.5f) ++n;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", negative ? "-" : "", n / 100, n % 100);
  return buf;
}

void CXmlWriter::WriteAmount(const std::string& name, float value) {
  WriteElement(name, FormatAmount(value));
}

bool CXmlWriter::CloseElement() {
  if (open_.empty()) return false;
  std::string name = open_.back();
  open_.pop_back();
  if (!failed_) {
    Line();
    out_ += "</" + Utf8ToCp1252(name) + '>';
  }
  return true;
}

void CXmlWriter::CloseAllElements() {
  while (CloseElement()) {
  }
}

bool CXmlWriter::Close() {
  if (closed_) return !failed_;
  closed_ = true;
  if (failed_) return false;
  out_ += '\n';
  std::string bytes;
  bytes.reserve(out_.size() + out_.size() / 16);
  for (char c : out_) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  failed_ = !WriteFileAtomic(path_, bytes, &reason_);
  return !failed_;
}

// ---------------------------------------------------------------- reader

namespace {

// A text as handed out: CR LF becomes '\n', a CR alone stays.
std::string JoinLineEnds(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    out += raw[i];
  }
  return out;
}

// A tag's name as the file spells it; the program's own names are ASCII and stand as they are.
std::string_view NameOnDisk(std::string_view name, std::string& converted) {
  if (IsAscii(name)) return name;
  converted = Utf8ToCp1252(name);
  return converted;
}

// Whether the '<' at p starts the tag, end being where the bytes stop. The first byte after
// '<' decides most of them without a call.
bool TagAt(const char* p, const char* end, std::string_view name, bool endTag) {
  const size_t n = name.size();
  const size_t left = static_cast<size_t>(end - p);
  if (!endTag)
    return left > n && (n == 0 || (p[1] == name[0] && std::memcmp(p + 1, name.data(), n) == 0));
  return left >= n + 3 && p[1] == '/' && p[n + 2] == '>' &&
         std::memcmp(p + 2, name.data(), n) == 0;
}

}  // namespace

CXmlReader::CXmlReader(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  if (bytes) Load(std::move(*bytes));
}

CXmlReader CXmlReader::FromBytes(std::string bytes) {
  CXmlReader r;
  r.Load(std::move(bytes));
  return r;
}

void CXmlReader::Load(std::string bytes) {
  // The bytes stay as read: line ends are turned into '\n' only in what is handed out, so
  // a large file costs no pass of its own before the first search.
  data_ = std::move(bytes);
  cache_.clear();
  limits_.clear();
  pos_ = 0;
  valid_ = FindElement("?xml");
}

void CXmlReader::Rewind() {
  pos_ = 0;
  limits_.clear();
  attributes_.clear();
  if (valid_) FindElement("?xml");
}

void CXmlReader::Close() {
  std::string().swap(data_);  // the memory itself, for what the caller builds next
  cache_.clear();
  limits_.clear();
  pos_ = 0;
}

size_t CXmlReader::Find(const Tag& tag, size_t from) {
  // Fields are mostly read in the order they are written: the wanted tag is then among the
  // next few, and the first '<' that starts it is the first occurrence. Only a short way
  // ahead, so that a search repeated over a long gap stays with the remembered answer.
  constexpr size_t kNear = 1024;
  const char* p = data_.data() + std::min(from, data_.size());
  const char* const end =
      data_.data() + std::min(data_.size(), from + kNear + tag.name.size() + 3);
  for (int tags = 0; tags < 4 && p < end; ++tags) {
    p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
    if (!p) break;
    if (TagAt(p, end, tag.name, tag.end)) return static_cast<size_t>(p - data_.data());
    ++p;
  }
  std::string needle;
  needle.reserve(tag.Size());
  needle += tag.end ? "</" : "<";
  needle += tag.name;
  if (tag.end) needle += '>';
  auto it = cache_.find(needle);
  if (it != cache_.end() && from >= it->second.searchedFrom &&
      (it->second.foundAt == std::string::npos || it->second.foundAt >= from)) {
    return it->second.foundAt;
  }
  if (it == cache_.end()) it = cache_.emplace(needle, FindCache{}).first;
  size_t at = std::string::npos;
  if (from < data_.size()) {
    // memmem skips ahead on the whole needle, where find stops at every '<'.
    const void* hit =
        ::memmem(data_.data() + from, data_.size() - from, needle.data(), needle.size());
    if (hit) at = static_cast<size_t>(static_cast<const char*>(hit) - data_.data());
  }
  it->second = FindCache{from, at};
  return at;
}

bool CXmlReader::FindElement(std::string_view name) {
  const size_t limit = Limit();
  if (pos_ >= limit || pos_ >= data_.size()) return false;
  std::string converted;
  const Tag tag{NameOnDisk(name, converted), false};
  size_t at = Find(tag, pos_);
  if (at == std::string::npos || at >= limit) return false;
  const size_t p = at + tag.Size();
  const char* gt = static_cast<const char*>(
      p < data_.size() ? std::memchr(data_.data() + p, '>', data_.size() - p) : nullptr);
  const size_t stop = gt ? static_cast<size_t>(gt - data_.data()) : data_.size();
  // Line ends and other control bytes inside the tag are no part of its attributes.
  attributes_.assign(data_, p, stop - p);
  std::erase_if(attributes_, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
  pos_ = stop < data_.size() ? stop + 1 : stop;
  return true;
}

bool CXmlReader::EnterElement(std::string_view name) {
  if (!FindElement(name)) return false;
  const size_t parent = Limit();
  size_t end = pos_;
  // <tag/> and a tag with nothing after it hold no children.
  const bool empty = pos_ >= 2 && data_[pos_ - 1] == '>' && data_[pos_ - 2] == '/';
  if (!empty) {
    std::string converted;
    size_t at = Find(Tag{NameOnDisk(name, converted), true}, pos_);
    end = at == std::string::npos ? parent : std::min(at, parent);
  }
  limits_.push_back(std::max(end, std::min(pos_, parent)));
  return true;
}

void CXmlReader::LeaveElement() {
  if (!limits_.empty()) limits_.pop_back();
}

std::string CXmlReader::GetAttribute(std::string_view name) const {
  std::string converted;
  const std::string_view n = NameOnDisk(name, converted);
  size_t at = attributes_.find(n);
  if (at == std::string::npos) return "";
  size_t eq = attributes_.find('=', at + n.size());
  if (eq == std::string::npos) return "";
  size_t q1 = attributes_.find('"', eq + 1);
  if (q1 == std::string::npos) return "";
  size_t q2 = attributes_.find('"', q1 + 1);
  return Cp1252ToUtf8(std::string_view(attributes_).substr(
      q1 + 1, q2 == std::string::npos ? std::string::npos : q2 - q1 - 1));
}

std::int64_t CXmlReader::ParseInt(const std::string& text) {
  std::int64_t v = 0;  // no number at all reads as 0, as atoi gives
  ScanInts(text, '\0', &v, 1);
  return v;
}

float CXmlReader::ParseFloat(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double v = 0;
  const char* first = text.data() + i;
  auto r = std::from_chars(first, text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) return 0.0f;
  if (r.ec != std::errc() || !std::isfinite(v)) return 0.0f;
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

std::int16_t CXmlReader::GetAttributeInt16(std::string_view name) const {
  std::string v = GetAttribute(name);
  if (v.empty()) return 32767;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ParseInt(v) & 0xFFFF));
}

std::int32_t CXmlReader::GetAttributeInt32(std::string_view name) const {
  std::string v = GetAttribute(name);
  if (v.empty()) return 32767;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInt(v) & 0xFFFFFFFF));
}

std::string CXmlReader::DecodeEntities(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    size_t semi = text.find(';', i + 1);
    if (semi == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    static const struct {
      const char* entity;
      char c;
    } kKnown[] = {{"&apos;", '\''}, {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    char replacement = '&';
    for (const auto& k : kKnown) {
      if (text.compare(i, std::char_traits<char>::length(k.entity), k.entity) == 0) {
        replacement = k.c;
        break;
      }
    }
    out += replacement;
    i = semi + 1;
  }
  return out;
}

std::string CXmlReader::ReadText() {
  // The text runs to the next "</". Most texts need nothing done (no line end, no entity,
  // no byte beyond ASCII): what it holds is seen on the same pass.
  const char* const first = data_.data() + std::min(pos_, data_.size());
  const char* const last = data_.data() + data_.size();
  const char* p = first;
  unsigned char seen = 0;
  bool marks = false;
  for (; p < last; ++p) {
    const char c = *p;
    if (c == '<' && p + 1 < last && p[1] == '/') break;
    seen |= static_cast<unsigned char>(c);
    marks |= c == '\r' || c == '&';
  }
  pos_ = static_cast<size_t>(p - data_.data());
  std::string_view raw(first, static_cast<size_t>(p - first));
  if (seen < 0x80 && !marks) return std::string(raw);
  std::string joined;
  if (raw.find('\r') != std::string_view::npos) {
    joined = JoinLineEnds(raw);
    raw = joined;
  }
  if (raw.find('&') == std::string_view::npos) return Cp1252ToUtf8(raw);
  return Cp1252ToUtf8(DecodeEntities(raw));
}

std::string CXmlReader::GetElement(std::string_view name) {
  if (!FindElement(name)) return "";
  return ReadText();
}

std::int16_t CXmlReader::GetElementInt16(std::string_view name) {
  std::string v = GetElement(name);
  if (v.empty()) return 32767;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ParseInt(v) & 0xFFFF));
}

std::int32_t CXmlReader::GetElementInt32(std::string_view name) {
  std::string v = GetElement(name);
  if (v.empty()) return 32767;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseInt(v) & 0xFFFFFFFF));
}

float CXmlReader::GetElementFloat(std::string_view name) {
  std::string v = GetElement(name);
  if (v.empty()) return 0.0f;
  return ParseFloat(v);
}

int CXmlReader::NextElementName(std::string& name) {
  name.clear();
  while (pos_ < data_.size()) {
    size_t eol = data_.find('\n', pos_);
    if (eol == std::string::npos) eol = data_.size();
    std::string_view line(data_.data() + pos_, eol - pos_);
    const size_t next = eol < data_.size() ? eol + 1 : eol;
    // The CR of a CR LF belongs to the line end; a CR alone is the line's own.
    if (eol < data_.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t lt = line.find('<');
    if (lt == std::string_view::npos || (lt + 1 < line.size() && line[lt + 1] == '/')) {
      pos_ = next;
      continue;
    }
    size_t gt = line.find('>', lt + 1);
    if (gt == std::string_view::npos) {
      pos_ = next;
      continue;
    }
    name = Cp1252ToUtf8(line.substr(lt + 1, gt - lt - 1));
    if (gt + 1 == line.size()) {
      pos_ = next;
      return 1;
    }
    pos_ += gt + 1;
    return 2;
  }
  return 0;
}

}  // namespace tressil
