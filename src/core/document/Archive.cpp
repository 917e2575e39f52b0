/*
 * Keeps one byte buffer that a storing archive appends to and a loading archive walks with a
 * cursor. The constructor fixes the mode, and a write on a loading archive or a read on a storing
 * one only marks it failed. Fail keeps the first reason, and Need checks every read against the
 * bytes left, so after one failure every read gives zero. Classes and objects draw from one index
 * counter. Storing keeps maps from object pointer and from class name to index; loading fills a
 * table in the same order through ReadObject, and SetLoadedObject completes each object's entry.
 */
#include "Archive.h"

#include <cstring>

#include "model/Cp1252.h"
#include "text/Utf8.h"

namespace tressil {
namespace {

// UTF-16LE to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  // n counts whole units, so an odd trailing byte is dropped.
  const size_t n = bytes.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (size_t i = 0; i < n; ++i) {
    char16_t u = unit(i);
    // A high surrogate followed by a low one makes one code point: 0xD83D then 0xDE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      char16_t v = unit(i + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
        ++i;
        continue;
      }
    }
    // A surrogate that reaches here is unpaired (a low one, or a high one with no low one after
    // it), so it becomes U+FFFD.
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  return out;
}

// A class name as it may be shown in a message: printable ASCII only.
std::string Printable(std::string_view s) {
  std::string out;
  // Any byte outside 0x20..0x7E, each byte of a multi-byte UTF-8 sequence included, becomes '?',
  // so a name read from the file puts no control bytes into the error text.
  for (char c : s) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}

// Largest index the tag encodings can carry.
constexpr std::uint32_t kMaxIndex = 0x7FFFFFFE;

}  // namespace

CArchive::CArchive() : storing_(true) {}

// The first entry fills index 0, so positions in loaded_ match the indices NextIndex hands out
// from 1.
CArchive::CArchive(std::string bytes) : storing_(false), data_(std::move(bytes)) {
  loaded_.emplace_back();  // index 0: the null object
}

void CArchive::Fail(const std::string& reason) {
  // Later failures keep the first reason. A loading failure also gets the cursor's offset, as in
  // "... (octet 12)".
  if (!ok_) return;
  ok_ = false;
  error_ = storing_ ? reason : reason + " (octet " + std::to_string(pos_) + ")";
}

bool CArchive::Need(std::size_t n, const char* what) {
  if (!ok_) return false;
  if (storing_) {
    Fail("archive en écriture lue");
    return false;
  }
  // Comparing n with Remaining(), rather than pos_ + n with the size, cannot overflow.
  if (n > Remaining()) {
    Fail(std::string("fichier tronqué dans ") + what);
    return false;
  }
  return true;
}

// ---- storing --------------------------------------------------------------------------

void CArchive::WriteByte(std::uint8_t v) {
  if (!storing_) return Fail("archive en lecture écrite");
  data_ += static_cast<char>(v);
}

// Little-endian, appended at once: the history stores the whole day at every desk action.
void CArchive::WriteWord(std::uint16_t v) {
  if (!storing_) return Fail("archive en lecture écrite");
  // Low byte first: 0x1234 is stored as 34 12.
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  data_.append(bytes, sizeof bytes);
}

void CArchive::WriteDWord(std::uint32_t v) {
  if (!storing_) return Fail("archive en lecture écrite");
  const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  data_.append(bytes, sizeof bytes);
}

void CArchive::WriteFloat(float v) {
  std::uint32_t bits;
  static_assert(sizeof bits == sizeof v);
  // memcpy takes the float's 32 bits as they are, and the word is then written little-endian like
  // any other.
  std::memcpy(&bits, &v, sizeof bits);
  WriteDWord(bits);
}

void CArchive::WriteString(std::string_view utf8) {
  std::string converted;
  std::string_view bytes = utf8;
  // Pure ASCII is written as is. Other texts become Windows-1252 unless KeepUtf8Texts was called,
  // and the prefix then counts the converted bytes.
  if (!utf8Texts_ && !IsAscii(utf8)) {
    converted = Utf8ToCp1252(utf8);
    bytes = converted;
  }
  const std::size_t n = bytes.size();
  // The reader gives 0xFF in the byte and 0xFFFE and 0xFFFF in the word other meanings, so those
  // lengths take the next longer form: 254 fits one byte, and 300 is written FF 2C 01.
  if (n < 0xFF) {
    WriteByte(static_cast<std::uint8_t>(n));
  } else if (n < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<std::uint16_t>(n));
  } else {
    if (n >= 0xFFFFFFFFu) return Fail("texte trop long");
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDWord(static_cast<std::uint32_t>(n));
  }
  // On a loading archive WriteByte only fails, and the text must then not be appended to the
  // loaded data.
  if (storing_) data_ += bytes;
}

void CArchive::WriteCount(std::size_t count) {
  // 0xFFFF is the escape that announces a double word, so a count of exactly 0xFFFF is written FF
  // FF, then FF FF 00 00.
  if (count < 0xFFFF) {
    WriteWord(static_cast<std::uint16_t>(count));
  } else {
    if (count >= 0xFFFFFFFFu) return Fail("liste trop longue");
    WriteWord(0xFFFF);
    WriteDWord(static_cast<std::uint32_t>(count));
  }
}

void CArchive::WriteStringList(const std::vector<std::string>& list) {
  WriteCount(list.size());
  for (const auto& s : list) WriteString(s);
}

std::uint32_t CArchive::NextIndex() {
  // No index above kMaxIndex is handed out, so kBigClassTag's bit stays free to mark classes.
  // Index 0 is never handed out, which lets it signal failure.
  if (mapCount_ > kMaxIndex) {
    Fail("trop d'objets");
    return 0;
  }
  return mapCount_++;
}

void CArchive::WriteTag(std::uint32_t value, bool isClass) {
  // Below 0x7FFF a tag fits one word, with 0x8000 marking a class (class 5 is 0x8005). From 0x7FFF
  // up, the word 0x7FFF comes first, then a double word with 0x80000000 marking a class.
  if (value < kBigObjectTag) {
    WriteWord(static_cast<std::uint16_t>(isClass ? (kClassTag | value) : value));
  } else {
    WriteWord(kBigObjectTag);
    WriteDWord(isClass ? (kBigClassTag | value) : value);
  }
}

bool CArchive::WriteObject(const void* object, std::string_view className,
                           std::uint16_t schema) {
  if (!storing_) {
    Fail("archive en lecture écrite");
    return false;
  }
  if (object == nullptr) {
    WriteNullObject();
    return false;
  }
  // An object already stored is written as a back-reference; its fields must not be stored again,
  // hence false.
  if (auto it = storedObjects_.find(object); it != storedObjects_.end()) {
    WriteTag(it->second, false);
    return false;
  }
  std::string name(className);
  if (auto it = storedClasses_.find(name); it != storedClasses_.end()) {
    WriteTag(it->second, true);
  } else {
    if (name.empty() || name.size() > kMaxClassName) {
      Fail("nom de classe invalide");
      return false;
    }
    WriteWord(kNewClassTag);
    WriteWord(schema);
    WriteWord(static_cast<std::uint16_t>(name.size()));
    data_ += name;
    // The class takes its index before the object does, so the first object of a new class uses
    // two: class 1, object 2. ReadObject numbers them in the same order.
    storedClasses_[name] = NextIndex();
  }
  storedObjects_[object] = NextIndex();
  // True only when nothing has failed, index overflow included.
  return ok_;
}

// ---- loading --------------------------------------------------------------------------

std::uint8_t CArchive::ReadByte() {
  if (!Need(1, "un octet")) return 0;
  return static_cast<std::uint8_t>(data_[pos_++]);
}

std::uint16_t CArchive::ReadWord() {
  if (!Need(2, "un entier de 16 bits")) return 0;
  auto b0 = static_cast<unsigned char>(data_[pos_]);
  auto b1 = static_cast<unsigned char>(data_[pos_ + 1]);
  pos_ += 2;
  return static_cast<std::uint16_t>(b0 | (b1 << 8));
}

std::uint32_t CArchive::ReadDWord() {
  if (!Need(4, "un entier de 32 bits")) return 0;
  std::uint32_t v = 0;
  // Bytes are taken from last to first, each shifted in below the previous ones, which rebuilds
  // the little-endian value.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data_[pos_ + i]);
  pos_ += 4;
  return v;
}

float CArchive::ReadFloat() {
  std::uint32_t bits = ReadDWord();
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string CArchive::ReadString() {
  // Need records the failure when the archive is storing and nothing was failed yet.
  if (!ok_ || storing_) {
    Need(1, "un texte");
    return {};
  }
  // The length: one byte below 0xFF, else 0xFF and a word below 0xFFFF, else 0xFF 0xFFFF
  // and a double word (and 0xFFFFFFFF then a 64-bit length). 0xFF 0xFFFE announces a text
  // of UTF-16 units, as a Unicode build of MFC writes it; its length follows in the same
  // form.
  bool wide = false;
  // FF 2C 01 announces 300 bytes. FF FE FF 05 announces five UTF-16 units, that is ten bytes.
  std::uint64_t len = ReadByte();
  if (len == 0xFF) {
    std::uint16_t w = ReadWord();
    if (w == 0xFFFE) {
      wide = true;
      len = ReadByte();
      // After the wide marker the length takes the same forms again. A 0xFF byte replaces w, so
      // the code below reads it as it would for a narrow text.
      if (len == 0xFF) w = ReadWord();
    }
    if (len == 0xFF) {
      len = w;
      if (w == 0xFFFF) {
        len = ReadDWord();
        if (len == 0xFFFFFFFFu) {
          std::uint64_t lo = ReadDWord();
          std::uint64_t hi = ReadDWord();
          len = lo | (hi << 32);
        }
      }
    }
  }
  if (!ok_) return {};
  const std::uint64_t bytes = wide ? len * 2 : len;
  // len is tested alone first: once it fits the bytes left, doubling it for a wide text cannot
  // wrap the 64-bit range.
  if (len > Remaining() || bytes > Remaining()) {
    Fail("texte plus long que le reste du fichier");
    return {};
  }
  std::string_view raw(data_.data() + pos_, static_cast<std::size_t>(bytes));
  pos_ += static_cast<std::size_t>(bytes);
  if (wide) return Utf16LeToUtf8(raw);
  return utf8Texts_ ? std::string(raw) : Cp1252ToUtf8(raw);
}

std::uint32_t CArchive::ReadCount(std::size_t minItemBytes) {
  std::uint32_t count = ReadWord();
  if (count == 0xFFFF) count = ReadDWord();
  if (!ok_) return 0;
  // A zero size would divide by zero, so it counts as one. With 100 bytes left and 4 bytes per
  // item, a count of 26 fails before any list is sized.
  if (minItemBytes == 0) minItemBytes = 1;
  if (count > Remaining() / minItemBytes) {
    Fail("nombre d'éléments impossible (" + std::to_string(count) + ")");
    return 0;
  }
  return count;
}

bool CArchive::ReadStringList(std::vector<std::string>& list) {
  list.clear();
  // Every text takes at least its one-byte length prefix.
  const std::uint32_t n = ReadCount(1);
  for (std::uint32_t i = 0; i < n && ok_; ++i) list.push_back(ReadString());
  if (!ok_) list.clear();
  return ok_;
}

CArchive::ObjectTag CArchive::ReadObject(std::string_view className, std::uint16_t schema) {
  ObjectTag tag;
  const std::uint16_t wTag = ReadWord();
  if (!ok_) return tag;

  if (wTag == kNewClassTag) {
    const std::uint16_t fileSchema = ReadWord();
    const std::uint16_t len = ReadWord();
    if (!ok_) return tag;
    // The length is bounded before Need, so no name longer than kMaxClassName is read.
    if (len == 0 || len > kMaxClassName) {
      Fail("nom de classe invalide");
      return tag;
    }
    if (!Need(len, "un nom de classe")) return tag;
    std::string name = data_.substr(pos_, len);
    pos_ += len;
    // The name and the schema must match exactly. An unexpected class or schema fails rather than
    // being skipped.
    if (name != className) {
      Fail("classe inattendue « " + Printable(name) + " » au lieu de « " +
           std::string(className) + " »");
      return tag;
    }
    if (fileSchema != schema) {
      Fail("version " + std::to_string(fileSchema) + " de la classe " + name + " inconnue");
      return tag;
    }
    // The class takes its index and its entry before the object does, in WriteObject's order.
    if (NextIndex() == 0) return tag;
    loaded_.push_back({true, std::move(name), fileSchema, nullptr});
  } else {
    std::uint32_t obTag;
    if (wTag == kBigObjectTag) {
      obTag = ReadDWord();
      if (!ok_) return tag;
    } else {
      // A short tag's class bit moves to the 32-bit position, so both forms are tested alike:
      // 0x8003 becomes 0x80000003, class 3.
      obTag = (static_cast<std::uint32_t>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
    }
    if ((obTag & kBigClassTag) == 0) {
      if (obTag == kNullTag) {
        tag.kind = ObjectTag::Null;
        return tag;
      }
      // A back-reference must name an object entry whose pointer SetLoadedObject already set. A
      // class index, an index not yet reached or an unset entry fails.
      if (obTag >= loaded_.size() || loaded_[obTag].isClass ||
          loaded_[obTag].object == nullptr) {
        Fail("référence à un objet inexistant (" + std::to_string(obTag) + ")");
        return tag;
      }
      if (loaded_[obTag].className != className) {
        Fail("référence à un objet " + loaded_[obTag].className + " au lieu de " +
             std::string(className));
        return tag;
      }
      tag.kind = ObjectTag::Existing;
      tag.object = loaded_[obTag].object;
      return tag;
    }
    const std::uint32_t classIndex = obTag & ~kBigClassTag;
    if (classIndex == 0 || classIndex >= loaded_.size() || !loaded_[classIndex].isClass) {
      Fail("référence à une classe inexistante (" + std::to_string(classIndex) + ")");
      return tag;
    }
    // No schema is checked here: it was checked when this class's name was read.
    if (loaded_[classIndex].className != className) {
      Fail("classe inattendue « " + loaded_[classIndex].className + " » au lieu de « " +
           std::string(className) + " »");
      return tag;
    }
  }
  // A new object, whether its class was just read or referenced, takes the next index with a null
  // pointer until SetLoadedObject fills it.
  tag.index = NextIndex();
  if (tag.index == 0) return tag;
  loaded_.push_back({false, std::string(className), 0, nullptr});
  tag.kind = ObjectTag::New;
  return tag;
}

void CArchive::SetLoadedObject(std::uint32_t index, void* object) {
  // Index 0, indices past the table and class entries are ignored.
  if (index > 0 && index < loaded_.size() && !loaded_[index].isClass)
    loaded_[index].object = object;
}

}  // namespace tressil
