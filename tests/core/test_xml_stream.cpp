/*
 * Tests of the XML writer and reader that handle the planning files. Each writer test writes to a
 * temporary file and compares its exact bytes. They check the declaration, CR LF line ends,
 * two-space indenting, escaping, dropped control characters, two-decimal amounts, and a failed
 * close that leaves the old file in place. The reader tests feed text through FromBytes. They
 * check forward-only search by name prefix, attribute lookup by first occurrence, entity decoding,
 * 32767 for missing numbers, line-end handling, and speed on large inputs.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "TestUtil.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

// The declaration the writer puts first, and the one the reader insists on (see
// DeclarationRequired).
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// Puts the declaration and a CR LF before the body, because FromBytes refuses text that does not
// start with one.
CXmlReader Reader(const std::string& body) {
  return CXmlReader::FromBytes(std::string(kDecl) + "\r\n" + body);
}

}  // namespace

TEST(XmlWriter, ElementsAttributesAndLayoutByteForByte) {
  TempDir dir;
  const auto path = dir.File("out.xml");
  CXmlWriter w(path);
  ASSERT_TRUE(w.IsOpen());
  w.WriteDeclaration();
  w.OpenElement("planning");
  w.WriteAttribute("src", "Tressil");
  w.WriteAttribute("iJour", std::int16_t{3});
  w.OpenElement("tournoi");
  // The é characters must come out as the single byte \xE9 of the declared encoding, and the
  // apostrophe is escaped along with <, & and >.
  w.WriteElement("nom", "Open d'été <A&B>");
  w.WriteElement("n16", static_cast<std::int16_t>(-2));
  w.WriteElement("n32", std::int32_t{70000});
  w.WriteElement("c", 'H');
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());
  // Each nesting level indents two spaces, every line starts with CR LF, and the file ends with
  // one.
  EXPECT_EQ(ReadBytes(path),
            std::string(kDecl) +
                "\r\n<planning src=\"Tressil\" iJour=\"3\">"
                "\r\n  <tournoi>"
                "\r\n    <nom>Open d&apos;\xE9t\xE9 &lt;A&amp;B&gt;</nom>"
                "\r\n    <n16>-2</n16>"
                "\r\n    <n32>70000</n32>"
                "\r\n    <c>H</c>"
                "\r\n  </tournoi>"
                "\r\n</planning>\r\n");
}

TEST(XmlWriter, WhatXmlForbidsIsDroppedAndAttributesAreEscaped) {
  TempDir dir;
  const auto path = dir.File("out.xml");
  CXmlWriter w(path);
  w.WriteDeclaration();
  w.OpenElement("planning");
  // \x01 is dropped and the quote becomes &quot;, so "a\x01\"<&b" gives a&quot;&lt;&amp;b.
  w.WriteAttribute("date", std::string("a\x01\"<&b"));
  // A NUL character gives an empty value rather than a NUL byte in the file.
  w.WriteAttribute("sexe", '\0');
  w.WriteAttribute("court", '&');
  // Controls below 0x20 vanish except tab and newline, and the newline is written as CR LF.
  w.WriteElement("note", std::string("a\x01" "b\x1f") + '\0' + "c\td\ne");
  w.WriteElement("c", '\x02');
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(ReadBytes(path),
            std::string(kDecl) +
                "\r\n<planning date=\"a&quot;&lt;&amp;b\" sexe=\"\" court=\"&amp;\">"
                "\r\n  <note>abc\td\r\ne</note>"
                "\r\n  <c></c>"
                "\r\n</planning>\r\n");
}

TEST(XmlWriter, AmountsAndTheirReadBack) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.0f, ""},     {7.0f, "7.00"},     {0.005f, "0.00"}, {0.006f, "0.01"},
               {-1.5f, "-1.50"}, {12.5f, "12.50"}, {3.456f, "3.46"}};
  // Zero gives empty text; anything else is rounded to two decimals, and 0.005f is stored just
  // below 0.005, so it gives "0.00".
  for (const auto& c : cases) {
    EXPECT_EQ(CXmlWriter::FormatAmount(c.value), c.text) << c.value;
  }
  TempDir dir;
  CXmlWriter w(dir.File("a.xml"));
  w.WriteDeclaration();
  w.OpenElement("r");
  w.WriteAmount("zero", 0.0f);
  w.WriteAmount("seven", 7.0f);
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());
  // A zero amount is written as an empty element, yet it reads back as 0.0f below.
  EXPECT_NE(ReadBytes(dir.File("a.xml")).find("<zero></zero>"), std::string::npos);
  CXmlReader r(dir.File("a.xml"));
  ASSERT_TRUE(r.IsOpen());
  EXPECT_EQ(r.GetElementFloat("zero"), 0.0f);
  EXPECT_EQ(r.GetElementFloat("seven"), 7.0f);
}

TEST(XmlWriter, FailedFolderWritesNothingAndKeepsOldFile) {
  // With no folder the writer never opens, later writes are still allowed, and Close reports the
  // failure.
  CXmlWriter w("/nonexistent-folder/x.xml");
  EXPECT_FALSE(w.IsOpen());
  w.WriteDeclaration();
  EXPECT_FALSE(w.Close());

  TempDir dir;
  const auto path = dir.File("keep.xml");
  WriteBytes(path, "good");
  // The folder is made read-only so that the replacement cannot be written in it.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
  CXmlWriter w2(path);
  w2.WriteDeclaration();
  bool closed = w2.Close();
  // Write access is given back before any check, so the TempDir can still remove its folder.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
  if (getuid() != 0) {
    EXPECT_FALSE(closed);  // root writes anywhere
  }
  // The old content is compared only when the close really failed.
  if (!closed) {
    EXPECT_EQ(ReadBytes(path), "good");
  }
}

TEST(XmlReader, LeafTextRoundTripsSpecialCharacters) {
  TempDir dir;
  CXmlWriter w(dir.File("t.xml"));
  w.WriteDeclaration();
  w.OpenElement("r");
  w.WriteElement("note", "a < b & \"c\" 'd' > e\nligne 2 Éloi");
  w.CloseAllElements();
  ASSERT_TRUE(w.Close());
  CXmlReader r(dir.File("t.xml"));
  EXPECT_EQ(r.GetElement("note"), "a < b & \"c\" 'd' > e\nligne 2 Éloi");
}

TEST(XmlReader, SubstringSearchStopsOnLongerNames) {
  auto r = Reader("<planning>\r\n<matches nb=\"2\">\r\n<match iEpreuve=\"1\">\r\n");
  // The search matches "<match" as a prefix, so it stops on <matches first.
  ASSERT_TRUE(r.FindElement("match"));
  EXPECT_EQ(r.GetAttribute("nb"), "2");  // it stopped on <matches
  ASSERT_TRUE(r.FindElement("match"));
  EXPECT_EQ(r.GetAttribute("iEpreuve"), "1");
  EXPECT_FALSE(r.FindElement("match"));
}

TEST(XmlReader, AttributesFoundByFirstOccurrence) {
  auto r = Reader("<joueur idx=\"9\" id=\"4\" sexe=\"F\">\r\n");
  ASSERT_TRUE(r.FindElement("joueur"));
  EXPECT_EQ(r.GetAttribute("id"), "9");  // "id" first occurs inside "idx"
  EXPECT_EQ(r.GetAttribute("sexe"), "F");
  EXPECT_EQ(r.GetAttribute("absent"), "");
  // 32767 is what a number lookup returns when the attribute is missing.
  EXPECT_EQ(r.GetAttributeInt16("absent"), 32767);
  EXPECT_EQ(r.GetAttributeInt16("id"), 9);
}

TEST(XmlReader, EntityDecoding) {
  struct Case {
    const char* raw;
    const char* decoded;
  } cases[] = {
      {"x &#233; y", "x & y"},  // a numeric reference leaves a lone ampersand
      {"&amp;lt;", "&lt;"},     // decoding does not run twice
      {"a &b c", "a &b c"},     // no semicolon: unchanged
      {"&quot;&apos;&gt;", "\"'>"},
  };
  // Only named entities are decoded, and in one pass; "&#233;" loses its number but keeps the
  // ampersand.
  for (const auto& c : cases) EXPECT_EQ(CXmlReader::DecodeEntities(c.raw), c.decoded) << c.raw;
}

TEST(XmlReader, MissingElementsAndNumbers) {
  auto r = Reader("<r>\r\n<a>12</a>\r\n<e></e>\r\n<f>2.5</f>\r\n<z>x</z>\r\n</r>\r\n");
  EXPECT_EQ(r.GetElementInt16("a"), 12);
  EXPECT_EQ(r.GetElementInt16("e"), 32767);  // empty
  EXPECT_EQ(r.GetElementInt16("missing"), 32767);
  EXPECT_FLOAT_EQ(r.GetElementFloat("f"), 2.5f);
  EXPECT_EQ(r.GetElement("z"), "x");
  // The search runs only forward from the reading position, and <a> is already behind it.
  EXPECT_FALSE(r.FindElement("a"));  // strictly forward
}

TEST(XmlReader, MissingLeafNeverTakesTextFromLaterElement) {
  auto r = Reader("<match>\r\n<boite id=\"1\">\r\n<date>d</date>\r\n</boite>\r\n</match>\r\n"
                  "<match>\r\n<boite id=\"2\">\r\n<heure>10:00</heure>\r\n</boite>\r\n</match>\r\n");
  // Entering elements bounds the lookups, so a leaf missing from this boite returns empty text
  // instead of reaching into the next match.
  ASSERT_TRUE(r.EnterElement("match"));
  ASSERT_TRUE(r.EnterElement("boite"));
  EXPECT_EQ(r.GetElement("date"), "d");
  EXPECT_EQ(r.GetElement("heure"), "");  // not taken from the second match
  r.LeaveElement();
  // A failed search inside the first match must leave the second match still ahead of the reader.
  EXPECT_FALSE(r.FindElement("prochain"));
  r.LeaveElement();
  ASSERT_TRUE(r.EnterElement("match"));
  ASSERT_TRUE(r.EnterElement("boite"));
  EXPECT_EQ(r.GetAttribute("id"), "2");
  EXPECT_EQ(r.GetElement("heure"), "10:00");
}

TEST(XmlReader, LineEndsAsReadFromDisk) {
  // The bytes stay as on disk: every text handed out has CR LF as '\n', and a CR alone kept.
  const struct {
    const char* disk;
    const char* text;
  } cases[] = {
      {"a\r\nb", "a\nb"},
      {"a\rb", "a\rb"},
      {"a\r\r\nb\r", "a\r\nb\r"},
      {"\r\n&amp;\r\n&lt;\r\n", "\n&\n<\n"},
      {"\xE9t\xE9\r\n\xE9", "\xC3\xA9t\xC3\xA9\n\xC3\xA9"},
  };
  for (const auto& c : cases) {
    auto r = Reader("<r>\r\n<t>" + std::string(c.disk) + "</t>\r\n<u>fin</u>\r\n</r>\r\n");
    EXPECT_EQ(r.GetElement("t"), c.text) << c.disk;
    // The next element is still found, so the reading position ended just after </t>.
    EXPECT_EQ(r.GetElement("u"), "fin") << c.disk;
  }
  // A line end inside a start tag is no part of its attributes.
  auto r = Reader("<r a=\"1\"\r\n   b=\"2\">\r\n</r>\r\n");
  ASSERT_TRUE(r.FindElement("r"));
  EXPECT_EQ(r.GetAttribute("a"), "1");
  EXPECT_EQ(r.GetAttribute("b"), "2");
  // A tag that ends its line ends it at the CR of CR LF, not at a CR alone.
  auto lines = Reader("<o>\r\n<k>\r\n<m>\rv</m>\r\n<n>\r");
  ASSERT_TRUE(lines.FindElement("o"));
  std::string name;
  // 1 means the tag ends its line and 2 means text follows on the same line; a CR alone does not
  // end a line.
  EXPECT_EQ(lines.NextElementName(name), 1);
  EXPECT_EQ(name, "k");
  EXPECT_EQ(lines.NextElementName(name), 2);
  EXPECT_EQ(name, "m");
  EXPECT_EQ(lines.ReadText(), "\rv");
  EXPECT_EQ(lines.NextElementName(name), 2);  // the last line's CR has no LF after it
  EXPECT_EQ(name, "n");
}

TEST(XmlReader, NextElementNameKinds) {
  auto r = Reader("<options version=\"1\">\r\n  <couleurs>\r\n    <colFait>5</colFait>\r\n"
                  "  </couleurs>\r\n  <k>\r\nvaleur</k>\r\n  <broken\r\n</options>\r\n");
  ASSERT_TRUE(r.FindElement("options"));
  std::string name;
  EXPECT_EQ(r.NextElementName(name), 1);
  EXPECT_EQ(name, "couleurs");
  EXPECT_EQ(r.NextElementName(name), 2);
  EXPECT_EQ(name, "colFait");
  EXPECT_EQ(r.ReadText(), "5");
  EXPECT_EQ(r.NextElementName(name), 1);  // a value starting with a line end
  EXPECT_EQ(name, "k");
  // 0 means no complete tag was found, and the name is then left empty.
  EXPECT_EQ(r.NextElementName(name), 0);  // "<broken" has no '>' and is skipped
  EXPECT_EQ(name, "");
}

TEST(XmlReader, DeclarationRequired) {
  auto r = CXmlReader::FromBytes("<planning src=\"Plandor\">\r\n");
  EXPECT_FALSE(r.IsOpen());
  CXmlReader missing("/nonexistent/file.xml");
  EXPECT_FALSE(missing.IsOpen());
}

TEST(XmlReader, LongValuesAndLinesKeepThePlace) {
  std::string big(100000, 'x');
  // A 100000-byte attribute and text must come back whole, with the element after them still
  // found.
  auto r = Reader("<r>\r\n<a k=\"" + big + "\">" + big + "</a>\r\n<b>fin</b>\r\n");
  ASSERT_TRUE(r.FindElement("a"));
  EXPECT_EQ(r.GetAttribute("k").size(), big.size());
  EXPECT_EQ(r.ReadText().size(), big.size());
  EXPECT_EQ(r.GetElement("b"), "fin");
}

TEST(XmlReader, RepeatedMissesOnLargeFileStayFast) {
  // 32767 searches for an absent element over 20 MB must not rescan the file each time.
  std::string body = "<r>\r\n" + std::string(20 << 20, ' ') + "\r\n</r>\r\n";
  auto r = Reader(body);
  // ASSERT stops at the first wrong find instead of logging up to 32767 failures.
  for (int i = 0; i < 32767; ++i) ASSERT_FALSE(r.FindElement("joueur"));
}

TEST(XmlReader, SearchesFindWhatAPlainTextSearchFinds) {
  // Tags whose names begin alike, near and far (some past long gaps): every FindElement must
  // stop on the first "<name" from the reading position, as a plain search of the text does.
  const char* names[] = {"a", "ab", "b", "abc", "c"};
  // The fixed seed gives the same body and the same searches on every run.
  std::mt19937 random(7);
  std::string body;
  for (int i = 0; i < 400; ++i) {
    const char* n = names[random() % 5];
    body += "<" + std::string(n) + " i=\"" + std::to_string(i) + "\">";
    if (random() % 3 == 0) body += "</" + std::string(n) + ">";
    if (random() % 2 == 0) body += "\r\n";
    if (random() % 9 == 0) body += std::string(1500, ' ');  // beyond the near look
  }
  auto r = Reader(body);
  // The text the reader should see is the declaration, "\n", then the body with the CR of each CR
  // LF erased.
  const std::string text = std::string(kDecl) + "\n" + [&] {
    std::string t = body;
    for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 1);
    return t;
  }();
  // Searching starts just past the declaration's closing '>'.
  size_t pos = text.find('>') + 1;
  for (int step = 0; step < 600; ++step) {
    const std::string name = names[random() % 5];
    // The expected stop is the first "<name" at or after pos, a prefix match, so "a" also stops on
    // <ab or <abc.
    const size_t at = text.find("<" + name, pos);
    ASSERT_EQ(r.FindElement(name), at != std::string::npos) << step << " " << name;
    if (at == std::string::npos) continue;
    // The only quoted value in each tag is its i attribute, so the first quote after the tag's
    // start opens it.
    const size_t quote = text.find('"', at);
    EXPECT_EQ(r.GetAttribute("i"), text.substr(quote + 1, text.find('"', quote + 1) - quote - 1))
        << step << " " << name;
    // The next search starts past this tag's '>'.
    pos = text.find('>', at) + 1;
  }
}
