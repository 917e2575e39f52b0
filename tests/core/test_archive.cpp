// The archive primitives, byte for byte, and their behaviour on damaged input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/Archive.h"

using tressil::CArchive;

namespace {

// Upper-case byte pairs separated by one space, so a failing expectation shows bytes readably; for
// example the bytes 0xAB, 0x01 give "AB 01".
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Each int is cast to char, so values 0 to 255 become those exact bytes, including zeros that
// would end a string literal.
std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

}  // namespace

TEST(Archive, IntegersAndFloatsAreLittleEndian) {
  CArchive ar;
  ar.WriteByte(0xAB);
  ar.WriteInt16(-2);
  ar.WriteWord(0x1234);
  ar.WriteInt32(-1);
  ar.WriteDWord(0x01020304);
  ar.WriteFloat(12.5f);  // 0x41480000
  // -2 as a 16-bit value is FE FF, and 12.5f, whose bits are 0x41480000, is written low byte first
  // as 00 00 48 41.
  EXPECT_EQ(Hex(ar.Bytes()), "AB FE FF 34 12 FF FF FF FF 04 03 02 01 00 00 48 41");

  CArchive in(ar.Bytes());
  EXPECT_EQ(in.ReadByte(), 0xAB);
  EXPECT_EQ(in.ReadInt16(), -2);
  EXPECT_EQ(in.ReadWord(), 0x1234);
  EXPECT_EQ(in.ReadInt32(), -1);
  EXPECT_EQ(in.ReadDWord(), 0x01020304u);
  EXPECT_EQ(in.ReadFloat(), 12.5f);
  EXPECT_TRUE(in.IsOk());
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, TextLengthPrefixes) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // Lengths 0 to 254 fit one byte. From 255 the byte 0xFF escapes to a 16-bit length, so 255 is FF
  // FF 00. The value 0xFFFF in that slot escapes again to 32 bits, and 0xFFFE is the Unicode
  // marker of the test below, which makes 0xFFFD the largest 16-bit length.
  const Case cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {0x12345, Bytes({0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    CArchive ar;
    ar.WriteString(text);
    // Each 'x' is one byte on disk, so the total is the prefix plus the length.
    ASSERT_EQ(ar.Bytes().size(), c.prefix.size() + c.length);
    EXPECT_EQ(Hex(ar.Bytes().substr(0, c.prefix.size())), Hex(c.prefix));
    CArchive in(ar.Bytes());
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_TRUE(in.IsOk());
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, TextsAreWindows1252OnDisk) {
  CArchive ar;
  ar.WriteString("Saint-Éloi €");  // a character outside Windows-1252 becomes '?'
  ar.WriteString("日");
  // "Saint-Éloi €" is twelve characters, hence the length byte 0C; É is C9 and € is 80 in
  // Windows-1252, and 日 has no code there, so it is stored as one '?'.
  EXPECT_EQ(Hex(ar.Bytes()), "0C 53 61 69 6E 74 2D C9 6C 6F 69 20 80 01 3F");
  CArchive in(ar.Bytes());
  EXPECT_EQ(in.ReadString(), "Saint-Éloi €");
  EXPECT_EQ(in.ReadString(), "?");
}

TEST(Archive, ReadsTextsOfAUnicodeBuild) {
  // 0xFF 0xFFFE marks UTF-16 units; the length that follows counts units.
  std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'E', 0, 0xE9, 0, 0x3D, 0xD8});
  bytes += Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE});  // U+1F600
  // Traced: FF, then FE FF is the 16-bit marker 0xFFFE, then 03 counts three UTF-16 units: 'E', é,
  // and 0xD83D, a high surrogate with no partner. The second text's units D83D DE00 form one pair.
  // Reading gives UTF-8.
  CArchive in(bytes);
  EXPECT_EQ(in.ReadString(), "Eé\xEF\xBF\xBD");  // a lone surrogate becomes U+FFFD
  EXPECT_EQ(in.ReadString(), "\xF0\x9F\x98\x80");
  EXPECT_TRUE(in.IsOk());
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, CountsAndStringLists) {
  CArchive ar;
  ar.WriteCount(0xFFFE);
  ar.WriteCount(0xFFFF);
  ar.WriteStringList({"Court 1", "Central"});
  ar.WriteStringList({});
  EXPECT_EQ(Hex(ar.Bytes()),
            "FE FF FF FF FF FF 00 00 02 00 07 43 6F 75 72 74 20 31 07 43 65 6E 74 72 61 6C "
            "00 00");
  // WriteCount(0xFFFE) takes two bytes, FE FF, while 0xFFFF escapes to FF FF followed by a 32-bit
  // value; skipping those 2 + 6 bytes leaves the two string lists.
  CArchive in(ar.Bytes().substr(8));
  std::vector<std::string> list{"old"};
  // Reading replaces the list's contents, so "old" is dropped rather than kept in front.
  EXPECT_TRUE(in.ReadStringList(list));
  EXPECT_EQ(list, (std::vector<std::string>{"Court 1", "Central"}));
  EXPECT_TRUE(in.ReadStringList(list));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(in.AtEnd());
}

// Classes and objects share one index sequence from 1: a class's first appearance writes
// its name, later ones its index with the class bit, and an object stored already is its
// index alone.
TEST(Archive, ObjectTagsAndBackReferences) {
  // The ints matter only for their distinct addresses, by which the archive recognises an object
  // it has already stored.
  int a = 0, b = 0, c = 0;
  CArchive ar;
  EXPECT_TRUE(ar.WriteObject(&a, "CMatch", 1));    // class 1, object 2
  ar.WriteWord(0xAAAA);                             // a's fields
  EXPECT_TRUE(ar.WriteObject(&b, "CMatch", 1));    // object 3
  ar.WriteWord(0xBBBB);
  EXPECT_FALSE(ar.WriteObject(&a, "CMatch", 1));   // back-reference to 2
  EXPECT_TRUE(ar.WriteObject(&c, "CJoueur", 1));   // class 4, object 5
  EXPECT_FALSE(ar.WriteObject(&b, "CMatch", 1));   // back-reference to 3
  EXPECT_FALSE(ar.WriteObject(nullptr, "CMatch", 1));
  // Traced: FF FF opens a new class, then schema 01 00, name length 06 00 and the name. 01 80 is
  // 0x8001, the class bit over class index 1. 02 00 and 03 00 point back at objects, and 00 00 is
  // the null object.
  EXPECT_EQ(Hex(ar.Bytes()),
            "FF FF 01 00 06 00 43 4D 61 74 63 68 AA AA "
            "01 80 BB BB "
            "02 00 "
            "FF FF 01 00 07 00 43 4A 6F 75 65 75 72 "
            "03 00 "
            "00 00");

  CArchive in(ar.Bytes());
  int la = 0, lb = 0, lc = 0;
  auto t = in.ReadObject("CMatch", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::New);
  // A New tag leaves the caller to register the loaded object under t.index before reading its
  // fields, so later back-references to that index resolve to it.
  in.SetLoadedObject(t.index, &la);
  EXPECT_EQ(in.ReadWord(), 0xAAAA);
  t = in.ReadObject("CMatch", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::New);
  in.SetLoadedObject(t.index, &lb);
  EXPECT_EQ(in.ReadWord(), 0xBBBB);
  t = in.ReadObject("CMatch", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::Existing);
  EXPECT_EQ(t.object, &la);
  t = in.ReadObject("CJoueur", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::New);
  in.SetLoadedObject(t.index, &lc);
  t = in.ReadObject("CMatch", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::Existing);
  EXPECT_EQ(t.object, &lb);
  EXPECT_EQ(in.ReadObject("CMatch", 1).kind, CArchive::ObjectTag::Null);
  EXPECT_TRUE(in.IsOk());
  EXPECT_TRUE(in.AtEnd());
}

// Past index 0x7FFE a tag no longer fits 15 bits: 0x7FFF and a 32-bit index follow.
TEST(Archive, BigIndicesUseTheLongTag) {
  // Class 1 comes first, so these 0x7FFF objects take indices 2 to 0x8000; char elements give each
  // its own address.
  std::vector<char> objects(0x7FFF);
  CArchive ar;
  for (auto& o : objects) ar.WriteObject(&o, "CMatch", 1);  // class 1, objects 2..0x8000
  const size_t before = ar.Bytes().size();
  ar.WriteObject(&objects[0x7FFC], "CMatch", 1);  // index 0x7FFE
  ar.WriteObject(&objects[0x7FFD], "CMatch", 1);  // index 0x7FFF
  int extra = 0;
  ar.WriteObject(&extra, "CJoueur", 1);  // class 0x8001, object 0x8002
  ar.WriteObject(&objects[0], "CMatch", 1);
  int another = 0;
  ar.WriteObject(&another, "CJoueur", 1);  // class tag with the big form
  // Traced: index 0x7FFE still fits, FE 7F. Index 0x7FFF is the escape itself, so FF 7F precedes
  // the 32-bit index FF 7F 00 00. The second CJoueur needs the class bit over class index 0x8001,
  // which cannot fit 16 bits, so FF 7F precedes 0x80008001, written 01 80 00 80.
  EXPECT_EQ(Hex(ar.Bytes().substr(before)),
            "FE 7F "
            "FF 7F FF 7F 00 00 "
            "FF FF 01 00 07 00 43 4A 6F 75 65 75 72 "
            "02 00 "
            "FF 7F 01 80 00 80");

  CArchive in(ar.Bytes());
  std::vector<char> loaded(0x7FFF);
  for (auto& o : loaded) {
    auto t = in.ReadObject("CMatch", 1);
    ASSERT_EQ(t.kind, CArchive::ObjectTag::New);
    in.SetLoadedObject(t.index, &o);
  }
  EXPECT_EQ(in.ReadObject("CMatch", 1).object, &loaded[0x7FFC]);
  EXPECT_EQ(in.ReadObject("CMatch", 1).object, &loaded[0x7FFD]);
  auto t = in.ReadObject("CJoueur", 1);
  ASSERT_EQ(t.kind, CArchive::ObjectTag::New);
  in.SetLoadedObject(t.index, &extra);
  EXPECT_EQ(in.ReadObject("CMatch", 1).object, &loaded[0]);
  // Read through the big class tag, the second player is a new object of the class already known.
  EXPECT_EQ(in.ReadObject("CJoueur", 1).kind, CArchive::ObjectTag::New);
  EXPECT_TRUE(in.IsOk());
  EXPECT_TRUE(in.AtEnd());
}

// Every damaged form fails cleanly, and the archive stays failed: later reads give zeros.
TEST(Archive, DamagedInputFails) {
  const std::string match = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CMatch";
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(CArchive&)> read;
  };
  // Reads up to three tags, registering each new one with the archive's own address as a
  // placeholder and stopping at the first failure. This lets damage in a later tag be reached
  // after a valid class definition.
  auto object = [](const char* cls) {
    return [cls](CArchive& ar) {
      for (int i = 0; i < 3 && ar.IsOk(); ++i) {
        auto t = ar.ReadObject(cls, 1);
        if (t.kind == CArchive::ObjectTag::New) ar.SetLoadedObject(t.index, &ar);
      }
    };
  };
  // Worked cases: FF FF then 0xEE6B2800 is a count of four billion. The 64-bit length 0x100000000
  // follows the escapes FF, FFFF and FFFFFFFF. "Class name too long" declares a 255-byte name.
  // "Reference to a class" points at index 1, which is CMatch itself rather than an object.
  const Case cases[] = {
      {"word cut", Bytes({0x01}), [](CArchive& ar) { ar.ReadWord(); }},
      {"dword cut", Bytes({1, 2, 3}), [](CArchive& ar) { ar.ReadDWord(); }},
      {"text past the end", Bytes({0x05, 'a', 'b'}), [](CArchive& ar) { ar.ReadString(); }},
      {"long text past the end", Bytes({0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0x00, 'a'}),
       [](CArchive& ar) { ar.ReadString(); }},
      {"64-bit text length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0}),
       [](CArchive& ar) { ar.ReadString(); }},
      {"text length cut", Bytes({0xFF, 0x10}), [](CArchive& ar) { ar.ReadString(); }},
      {"count of four billion", Bytes({0xFF, 0xFF, 0x00, 0x28, 0x6B, 0xEE, 0x00, 0x00}),
       [](CArchive& ar) { ar.ReadCount(2); }},
      {"string list longer than the file", Bytes({0x05, 0x00, 0x00, 0x00}),
       [](CArchive& ar) {
         std::vector<std::string> l;
         ar.ReadStringList(l);
       }},
      {"reference to an undefined index", Bytes({0x09, 0x00}), object("CMatch")},
      {"reference to a class", match + Bytes({0x01, 0x00}), object("CMatch")},
      {"reference to an object of another class", match + Bytes({0x02, 0x00}),
       [](CArchive& ar) {
         // Registers the CMatch as index 2, then asks for a CJoueur; the back-reference 02 00 must
         // fail because index 2 holds an object of another class.
         ar.SetLoadedObject(ar.ReadObject("CMatch", 1).index, &ar);
         ASSERT_TRUE(ar.IsOk());
         ar.ReadObject("CJoueur", 1);
       }},
      {"class tag of an undefined class", Bytes({0x05, 0x80}), object("CMatch")},
      {"class tag naming an object", match + Bytes({0x02, 0x80}), object("CMatch")},
      {"big tag naming an undefined object", Bytes({0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}),
       object("CMatch")},
      {"unknown class name", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00}) + "CFoo",
       object("CMatch")},
      {"other schema", Bytes({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}) + "CMatch",
       object("CMatch")},
      {"class name too long", Bytes({0xFF, 0xFF, 0x01, 0x00, 0xFF, 0x00}) + std::string(255, 'C'),
       object("CMatch")},
      {"class name cut", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}) + "CMa",
       object("CMatch")},
  };
  // After the failure, each later read is expected to give zero, an empty text or Failed, with
  // IsOk still false.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CArchive in(c.bytes);
    c.read(in);
    EXPECT_FALSE(in.IsOk());
    EXPECT_FALSE(in.Error().empty());
    EXPECT_EQ(in.ReadDWord(), 0u);
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_EQ(in.ReadObject("CMatch", 1).kind, CArchive::ObjectTag::Failed);
    EXPECT_FALSE(in.IsOk());
  }
}

TEST(Archive, CountsTheFileCanHoldAreAccepted) {
  // ReadCount(2) is checked against the bytes left at two per element: 3 × 2 = 6 fits the six
  // remaining bytes, while 4 × 2 = 8 does not, so that count gives 0 and a failed archive.
  CArchive in(Bytes({0x03, 0x00, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(in.ReadCount(2), 3u);
  EXPECT_TRUE(in.IsOk());
  CArchive tight(Bytes({0x04, 0x00, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(tight.ReadCount(2), 0u);
  EXPECT_FALSE(tight.IsOk());
}
