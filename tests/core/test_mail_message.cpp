/*
 * Tests the pieces that build the outgoing mail: Base64 and quoted-printable encoding, dot
 * stuffing, header text and address formatting, the date and zone header, the multipart content
 * pieces and the control-character check on addresses. Line lengths are checked by splitting the
 * output on CR LF. Base64 output is checked by decoding it again with DecodeBase64ForTest.
 * CMailAttachment loads a file and keeps its Base64 form. CMailMessage takes recipients by type,
 * then builds the header and the body pieces from them.
 */
#include <gtest/gtest.h>

#include <random>

#include "MailTestUtil.h"
#include "TestUtil.h"
#include "comm/Base64.h"
#include "comm/MailMessage.h"

using namespace tressil;

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A text that ends in CR LF yields a last empty line, and an empty text yields one empty line. The
// length checks therefore also see the final line.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

const LocalTime kSaturdayMorning{2010, 8, 21, 9, 5, 3, 6};

}  // namespace

TEST(MailBase64, LineLayoutAndPadding) {
  // Each 3 input bytes become 4 output characters, so 57 bytes make 19 groups, which is 76
  // characters, the longest line allowed.
  const std::string line19 = Repeat("YWFh", 19);  // 57 bytes of 'a': one full line
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", "\r\n"},
      {"M", "TQ==\r\n"},
      {"Ma", "TWE=\r\n"},
      {"Man", "TWFu\r\n"},
      {"\xff\xfe\xfd", "//79\r\n"},  // bytes above 0x7F taken as unsigned
      {std::string(4, '\0'), "AAAAAA==\r\n"},
      {std::string(57, 'a'), line19 + "\r\n\r\n"},  // ends on a break: empty last line
      {std::string(58, 'a'), line19 + "\r\nYQ==\r\n"},
      {std::string(59, 'a'), line19 + "\r\nYWE=\r\n"},
      {std::string(60, 'a'), line19 + "\r\nYWFh\r\n"},
      {std::string(114, 'a'), line19 + "\r\n" + line19 + "\r\n\r\n"},
      {std::string(56, 'a'), Repeat("YWFh", 18) + "YWE=\r\n"},  // padding never breaks
  };
  for (const auto& c : cases)
    EXPECT_EQ(EncodeBase64(c.in), c.out) << "input of " << c.in.size() << " bytes";
}

TEST(MailBase64, RoundTripsEveryByteWithShortLines) {
  // A fixed seed keeps the random bytes the same on every run.
  std::mt19937 rng(7);
  // The sizes sit around 57 and 114, the points where a full line and a line break fall.
  for (size_t n : {1u, 2u, 3u, 55u, 56u, 57u, 58u, 113u, 114u, 115u, 1000u, 4097u}) {
    std::string bytes(n, '\0');
    for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
    const std::string encoded = EncodeBase64(bytes);
    ASSERT_GE(encoded.size(), 2u);
    EXPECT_EQ(encoded.substr(encoded.size() - 2), "\r\n");
    for (const std::string& line : SplitCrLf(encoded)) EXPECT_LE(line.size(), 76u);
    EXPECT_EQ(DecodeBase64ForTest(encoded), bytes) << n << " bytes";
  }
}

TEST(MailMessage, DotStuffing) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"a\n.b\nc", "a\n..b\nc"},
      {"a\r\n..b", "a\r\n...b"},  // two dots get a third
      {".first", "..first"},     // the body starts a line on the wire
      {"a\n.\nb", "a\n..\nb"},
      {"x.y\n x.", "x.y\n x."},  // dots elsewhere untouched
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DotStuff(c.in), c.out) << c.in;
}

TEST(MailMessage, QuotedPrintable) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Saint-Éloi", "Saint-=C3=89loi"},
      {"a=b", "a=3Db"},
      {"end \nnext", "end=20\r\nnext"},  // a blank before a line end is encoded
      {"tab\t", "tab=09"},
      {"in between", "in between"},
      {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},  // every line break goes out as CR LF
      {"--#BOUNDARY#", "=2D-#BOUNDARY#"},    // a body line never looks like a boundary
      {"x\n-y", "x\r\n=2Dy"},
      {std::string(100, 'a'), std::string(75, 'a') + "=\r\n" + std::string(25, 'a')},
      {std::string(74, 'a') + "é", std::string(74, 'a') + "=\r\n=C3=A9"},  // =XX kept whole
      {std::string(75, 'a') + "-b", std::string(75, 'a') + "=\r\n=2Db"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeQuotedPrintable(c.in), c.out) << c.in;

  std::string mixed;
  // Mixes "=", which grows to 3 characters, with two-byte letters, to push escape sequences
  // against the line limit.
  for (int i = 0; i < 300; ++i) mixed += (i % 7 == 0) ? "é " : "mot=";
  for (const std::string& line : SplitCrLf(EncodeQuotedPrintable(mixed)))
    EXPECT_LE(line.size(), 76u);
}

TEST(MailMessage, ZoneTextAndDate) {
  const struct {
    int offset;
    const char* zone;
  } cases[] = {{330, "+0530"}, {-210, "-0330"}, {0, "+0000"},
               {120, "+0200"}, {-300, "-0500"}, {-30, "-0030"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatZoneText(c.offset), c.zone);
    CMailMessage m;
    const std::string header = m.BuildHeader(kSaturdayMorning, c.offset);
    EXPECT_NE(header.find(std::string("\r\nDate: Sat, 21 Aug 2010 09:05:03 ") + c.zone + "\r\n"),
              std::string::npos)
        << header;
  }
}

TEST(MailMessage, HeaderWithoutCcReplyToOrAttachment) {
  CMailMessage m;
  m.from = CMailAddress("Tressil", "desk@club.fr");
  // AddRecipient returns the new recipient's index within its type; with no type given it adds to
  // To.
  EXPECT_EQ(m.AddRecipient(CMailAddress("Juge Arbitre", "ref@club.fr")), 0);
  EXPECT_EQ(m.AddRecipient(CMailAddress("other@club.fr"), RECIPIENT_TO), 1);
  m.subject = "Planning du Samedi 21/08/2010";
  // With no attachment the header declares a plain UTF-8 quoted-printable body. With no Cc or
  // Reply-To set, those lines are left out.
  EXPECT_EQ(m.BuildHeader(kSaturdayMorning, 120),
            "From: Tressil <desk@club.fr>\r\n"
            "To: Juge Arbitre <ref@club.fr>,other@club.fr\r\n"
            "Subject: Planning du Samedi 21/08/2010\r\n"
            "Date: Sat, 21 Aug 2010 09:05:03 +0200\r\n"
            "X-Mailer: CSMTPConnection v1.3\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-type: text/plain; charset=utf-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n"
            "\r\n");
}

TEST(MailMessage, HeaderWithCcReplyToBccAndAttachment) {
  TempDir dir;
  WriteBytes(dir.File("f.pgx"), "x");
  CMailAttachment a;
  ASSERT_TRUE(a.LoadFile(dir.File("f.pgx")));
  CMailMessage m;
  m.from = CMailAddress("desk@club.fr");
  m.AddRecipient(CMailAddress("to@club.fr"), RECIPIENT_TO);
  m.AddRecipient(CMailAddress("cc1@club.fr"), RECIPIENT_CC);
  m.AddRecipient(CMailAddress("Second", "cc2@club.fr"), RECIPIENT_CC);
  m.AddRecipient(CMailAddress("hidden@club.fr"), RECIPIENT_BCC);
  // An unknown type is rejected with -1 and is not counted.
  EXPECT_EQ(m.AddRecipient(CMailAddress("nowhere@club.fr"), 3), -1);
  EXPECT_EQ(m.RecipientCount(3), 0);
  EXPECT_EQ(m.RecipientCount(RECIPIENT_CC), 2);
  EXPECT_EQ(m.GetRecipient(1, RECIPIENT_CC).name, "Second");
  m.replyTo = CMailAddress("back@club.fr");
  m.subject = "s";
  m.AddAttachment(&a);
  // Bcc recipients do not appear in the header. Reply-To comes after X-Mailer, and an attachment
  // switches the content type to multipart with the fixed boundary.
  EXPECT_EQ(m.BuildHeader(kSaturdayMorning, 0),
            "From: desk@club.fr\r\n"
            "To: to@club.fr\r\n"
            "Cc: cc1@club.fr,Second <cc2@club.fr>\r\n"
            "Subject: s\r\n"
            "Date: Sat, 21 Aug 2010 09:05:03 +0000\r\n"
            "X-Mailer: CSMTPConnection v1.3\r\n"
            "Reply-To: back@club.fr\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-type: multipart/mixed; boundary=\"#BOUNDARY#\"\r\n"
            "\r\n");
}

TEST(MailMessage, HeaderTextsReachAStandardReader) {
  // Subject beyond ASCII: one UTF-8 encoded-word.
  EXPECT_EQ(EncodeHeaderText("Tournoi de Saint-Éloi"),
            "=?utf-8?B?VG91cm5vaSBkZSBTYWludC3DiWxvaQ==?=");
  EXPECT_EQ(EncodeHeaderText("Planning du Samedi 21/08/2010"), "Planning du Samedi 21/08/2010");
  // A line break in a header text would start a new header line.
  EXPECT_EQ(EncodeHeaderText("a\r\nBcc: x@y"), "a  Bcc: x@y");

  // A long one is folded into words of at most 75 characters, never cutting a character.
  const std::string longText = Repeat("Éloi ", 40);
  const std::string encoded = EncodeHeaderText(longText);
  std::string decoded;
  bool firstLine = true;
  for (const std::string& line : SplitCrLf(encoded)) {
    EXPECT_LE(line.size() + (firstLine ? 9 : 0), 78u) << line;  // 9 = "Subject: "
    // Every line after the first begins with one space, which continues the folded header.
    const std::string word = firstLine ? line : line.substr(1);
    EXPECT_TRUE(firstLine || line[0] == ' ');
    ASSERT_EQ(word.rfind("=?utf-8?B?", 0), 0u) << word;
    ASSERT_EQ(word.substr(word.size() - 2), "?=");
    // Skips the 10 characters of "=?utf-8?B?" and the final 2 of "?=" to get the encoded payload.
    const std::string part = DecodeBase64ForTest(word.substr(10, word.size() - 12));
    // A UTF-8 continuation byte has the form 10xxxxxx. Any word starting with one would mean a
    // character was split between words.
    EXPECT_NE(static_cast<unsigned char>(part[0]) & 0xC0, 0x80u) << "word starts mid-character";
    decoded += part;
    firstLine = false;
  }
  EXPECT_EQ(decoded, longText);

  const struct {
    CMailAddress address;
    std::string header;
    std::string plain;
  } names[] = {
      {CMailAddress("a@x.fr"), "a@x.fr", "a@x.fr"},
      {CMailAddress("Juge Arbitre", "a@x.fr"), "Juge Arbitre <a@x.fr>", "Juge Arbitre <a@x.fr>"},
      {CMailAddress("Dupont, Jean", "a@x.fr"), "\"Dupont, Jean\" <a@x.fr>",
       "Dupont, Jean <a@x.fr>"},
      {CMailAddress("Éloi", "a@x.fr"), "=?utf-8?B?w4lsb2k=?= <a@x.fr>", "Éloi <a@x.fr>"},
      {CMailAddress("x\r\nBcc: y", "a@x.fr"), "\"x  Bcc: y\" <a@x.fr>", "x\r\nBcc: y <a@x.fr>"},
  };
  for (const auto& n : names) {
    EXPECT_EQ(n.address.FormatForHeader(), n.header);
    EXPECT_EQ(n.address.Format(), n.plain);
  }

  EXPECT_EQ(FormatMimeParameter("filename", "TSL Samedi 21_08_2010.pgx"),
            "filename=\"TSL Samedi 21_08_2010.pgx\"");
  // Quote and backslash inside a quoted value are escaped with a backslash.
  EXPECT_EQ(FormatMimeParameter("name", "a\"b\\c"), "name=\"a\\\"b\\\\c\"");
  // Non-ASCII or control characters switch to the "name*=utf-8''" form, in which every such byte
  // and the space are written as %XX.
  EXPECT_EQ(FormatMimeParameter("filename", "TSL Été.pgx"),
            "filename*=utf-8''TSL%20%C3%89t%C3%A9.pgx");
  EXPECT_EQ(FormatMimeParameter("name", "a\nb"), "name*=utf-8''a%0Ab");
}

TEST(MailMessage, ContentPiecesWithAttachment) {
  TempDir dir;
  const std::string path = dir.File("TSL Samedi 21_08_2010.pgx");
  WriteBytes(path, "abc");
  CMailAttachment a;
  ASSERT_TRUE(a.LoadFile(path));
  EXPECT_EQ(a.Name(), "TSL Samedi 21_08_2010.pgx");
  EXPECT_EQ(a.FileName(), "TSL Samedi 21_08_2010.pgx");
  // "abc" encodes to "YWJj" plus CR LF, which is 6 bytes.
  EXPECT_EQ(a.EncodedLength(), 6u);

  CMailMessage m;
  m.from = CMailAddress("desk@club.fr");
  m.AddRecipient(CMailAddress("ref@club.fr"));
  m.SetBody(".début\nfin");
  m.AddAttachment(&a);
  const auto pieces = m.ContentPieces("HEADER");
  // The pieces are the header, the body part header, the stuffed and encoded body, the attachment
  // part header, the Base64 data and the closing boundary. The body's leading dot is doubled
  // before "é" is encoded.
  const std::vector<std::string> expected = {
      "HEADER",
      "\r\n--#BOUNDARY#\r\nContent-Type: text/plain; charset=utf-8\r\n"
      "Content-Transfer-Encoding: quoted-printable\r\n\r\n",
      "..d=C3=A9but\r\nfin",
      "\r\n\r\n--#BOUNDARY#\r\n"
      "Content-Type: application/octet-stream; name=\"TSL Samedi 21_08_2010.pgx\"\r\n"
      "Content-Transfer-Encoding: base64\r\n"
      "Content-Disposition: attachment; filename=\"TSL Samedi 21_08_2010.pgx\"\r\n\r\n",
      "YWJj\r\n",
      "\r\n--#BOUNDARY#--",
  };
  EXPECT_EQ(pieces, expected);
}

TEST(MailMessage, ContentPiecesWithoutAttachment) {
  CMailMessage m;
  m.SetBody("Bonjour\n.\nfin");
  const auto pieces = m.ContentPieces("HEADER");
  // With no attachment there is no boundary, only the header and the body.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1], "Bonjour\r\n..\r\nfin");
  EXPECT_EQ(m.BuildHeader(kSaturdayMorning, 0).find("BOUNDARY"), std::string::npos);
}

TEST(MailMessage, LoadFileFailureLeavesNothing) {
  TempDir dir;
  WriteBytes(dir.File("a.pgx"), "hello");
  CMailAttachment a;
  ASSERT_TRUE(a.LoadFile(dir.File("a.pgx")));
  EXPECT_EQ(DecodeBase64ForTest(a.EncodedContent()), "hello");
  // A failed load clears what the earlier load left behind, including the file name.
  EXPECT_FALSE(a.LoadFile(dir.File("missing.pgx")));
  EXPECT_EQ(a.EncodedLength(), 0u);
  EXPECT_EQ(a.FileName(), "");
  EXPECT_FALSE(a.LoadFile(dir.Path().string()));  // a folder is no file
}

TEST(MailMessage, ControlCharactersInAddresses) {
  const struct {
    std::string text;
    bool control;
  } cases[] = {{"ref@club.fr", false}, {"élo@club.fr", false}, {"a@b\r\nRCPT TO: <c@d>", true},
               {"a@b\n", true},        {"a\tb@c", true},        {"a\x7f@b", true},
               {"a\xc2\x85@b", true},  {"", false}};
  // "é" is not flagged, while tab, DEL and the two-byte sequence are. So the check does not simply
  // reject every byte above 0x7F.
  for (const auto& c : cases) EXPECT_EQ(HasControlCharacter(c.text), c.control) << c.text;

  CMailMessage m;
  m.from = CMailAddress("desk@club.fr");
  m.AddRecipient(CMailAddress("ref@club.fr"));
  EXPECT_FALSE(m.HasUnsafeAddress());
  // Bcc recipients are checked too, even though they never appear in the header.
  m.AddRecipient(CMailAddress("x@y\r\nDATA"), RECIPIENT_BCC);
  EXPECT_TRUE(m.HasUnsafeAddress());
  CMailMessage badSender;
  badSender.from = CMailAddress("desk@club.fr\n");
  EXPECT_TRUE(badSender.HasUnsafeAddress());
}
