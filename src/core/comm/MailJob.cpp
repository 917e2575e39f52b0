/*
 * Sends the planning file as a mail attachment, possibly on a worker thread, and keeps the mail
 * settings. PrepareMailJob fills a MailJob from saved settings, which fall back to process-wide
 * defaults held under a mutex. It then writes the exchange file through a function the caller
 * supplies and sets the subject and second body line. SendPlanningFile builds the message, refuses
 * addresses with line breaks, connects over SMTP and sends, reporting through the message port and
 * an optional log callback, then removes the attachment file. StartMailWorker runs this on a
 * thread and sets job.done when it is finished.
 */
#include "MailJob.h"

#include <mutex>

#include "comm/MailMessage.h"
#include "comm/SMTPConnection.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

namespace tressil {
namespace {

const char* const kSection = "messagerie";

// Longer texts are cut to at most kMaxText bytes. If the byte at kMaxText is a UTF-8 continuation
// byte (10xxxxxx), the cut moves back to that character's lead byte, so no multi-byte character is
// split.
std::string Cut(std::string_view text) {
  if (text.size() <= MailJob::kMaxText) return std::string(text);
  size_t n = MailJob::kMaxText;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return std::string(text.substr(0, n));
}

// Control characters made visible for a message line.
std::string Shown(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    auto c = static_cast<unsigned char>(ch);
    // Bytes below 0x20 and DEL become '?', so a CR or LF in an address shows as '?' instead of
    // breaking the line; bytes 0x80 and above are kept.
    if (c < 0x20 || c == 0x7F) ch = '?';
  }
  return out;
}

// The text of string 144 with the recipient and the sender in its two "%s".
std::string BadAddressText(const std::string& recipient, const std::string& sender) {
  std::string text = LoadString(IDS_MAIL_BAD_ADDRESS);
  // Each value replaces the next "%s" after the previous insertion, so a "%s" inside the recipient
  // is not replaced in turn. A text with fewer placeholders leaves the remaining values out.
  size_t at = 0;
  for (const std::string& value : {Shown(recipient), Shown(sender)}) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

// Function-local statics are created on first use and shared by every thread; the two strings are
// read and written only under this mutex.
std::mutex& DefaultsMutex() {
  static std::mutex m;
  return m;
}
std::string& DefaultServer() {
  static std::string s;
  return s;
}
std::string& DefaultSender() {
  static std::string s;
  return s;
}

}  // namespace

// Every setter goes through Cut, so each stored text stays within kMaxText bytes.
void MailJob::SetServer(std::string_view text) { server_ = Cut(text); }
void MailJob::SetRecipient(std::string_view text) { recipient_ = Cut(text); }
void MailJob::SetSender(std::string_view text) { sender_ = Cut(text); }
void MailJob::SetSubject(std::string_view text) { subject_ = Cut(text); }
void MailJob::SetSecondBodyLine(std::string_view text) { secondBodyLine_ = Cut(text); }

bool SendPlanningFile(const MailJob& job, IMessagePort& messages, const MailLog& showLog) {
  const std::string& server = job.Server();
  const std::string& recipient = job.Recipient();
  const std::string& sender = job.Sender();

  CMailMessage message;
  message.AddRecipient(CMailAddress(LoadString(IDS_JUGE_ARBITRE), recipient), RECIPIENT_TO);
  message.from = CMailAddress(LoadString(IDS_APP_NAME), sender);
  message.subject = job.Subject();
  // The body is the subject, two spaces and the sending time, then CR LF and the second line.
  message.SetBody(job.Subject() + "  " + FormatHHMMSS(Clock().Now()) + "\r\n" +
                  job.SecondBodyLine());

  // The log grows step by step, and show() hands over the whole text so far each time, not just
  // the newest part.
  std::string log = LoadString(IDS_MAIL_CONNECTING) + " " + server + "...\n";
  auto show = [&] {
    if (showLog) showLog(log);
  };

  bool sent = false;
  CMailAttachment attachment;
  // An unreadable attachment stops the send before any address check or connection; the file is
  // still removed below.
  if (!attachment.LoadFile(job.AttachmentPath())) {
    messages.AddMessage(ICON_WARNING, LoadString(IDS_ATTACHMENT_UNREADABLE));
  } else if (message.HasUnsafeAddress()) {
    // A line break in an address would let the rest pass for SMTP commands: nothing is sent.
    const std::string text = BadAddressText(recipient, sender);
    messages.AddMessage(ICON_ERROR, text);
    log = text + "\n";
    show();
  } else {
    message.AddAttachment(&attachment);
    show();
    CSMTPConnection connection;
    std::string host;
    // Starts at 25; ParseServer takes it by reference and may change it.
    std::uint16_t port = 25;
    if (!ParseServer(server, host, port) || !connection.Connect(host, port)) {
      messages.AddMessage(ICON_ERROR, "<" + server + "> " + LoadString(IDS_MAIL_CONNECT_FAILED));
      log += "<" + server + "> " + LoadString(IDS_MAIL_REFUSED);
      show();
    } else {
      log += "OK\n" + LoadString(IDS_MAIL_SENDING) + "\n";
      show();
      if (connection.SendMessage(message)) {
        messages.AddMessage(ICON_INFO, LoadString(IDS_MAIL_SENT) + " <" + recipient + ">");
        log += "OK";
        // Only a successful send saves the recipient as the setting for next time.
        SetSetting(kSection, "destinataire", recipient);
        sent = true;
      } else {
        // A refused send is reported with the bad-address text, and the server's last reply goes
        // to the log.
        messages.AddMessage(ICON_ERROR, BadAddressText(recipient, sender));
        log += connection.LastReply();
      }
      log += "\n" + LoadString(IDS_MAIL_DISCONNECTING) + "\n";
      show();
      connection.Disconnect();
    }
  }
  // The attachment file is removed whether the mail was sent or not; nothing is removed when no
  // path was set.
  if (!job.AttachmentPath().empty()) RemoveFile(job.AttachmentPath());
  return sent;
}

bool RunMailWorker(MailJob& job, IMessagePort& messages, const MailLog& log) {
  const bool sent = SendPlanningFile(job, messages, log);
  // `done` becomes true only after the send and the file removal have returned.
  job.done = true;
  return sent;
}

std::thread StartMailWorker(MailJob& job, IMessagePort& messages, MailLog log,
                            std::function<void(bool sent)> finished) {
  // Reset before the thread starts, so a true left by an earlier job is not seen. The thread holds
  // references to `job` and `messages`, so both must outlive it, and the returned thread must be
  // joined or detached.
  job.done = false;
  return std::thread([&job, &messages, log = std::move(log), finished = std::move(finished)] {
    const bool sent = RunMailWorker(job, messages, log);
    if (finished) finished(sent);
  });
}

// Linux has no system mail client account to read: the defaults stay empty unless set.
void ReadDefaultMailAccount() {}

void SetDefaultMailAccount(const std::string& server, const std::string& sender) {
  std::lock_guard lock(DefaultsMutex());
  DefaultServer() = server;
  DefaultSender() = sender;
}

std::string DefaultMailServer() {
  std::lock_guard lock(DefaultsMutex());
  return DefaultServer();
}

std::string DefaultMailSender() {
  std::lock_guard lock(DefaultsMutex());
  return DefaultSender();
}

MailSettings MailSettings::Load() {
  MailSettings s;
  // The process-wide default is passed as the fallback for a setting that was never saved.
  s.serveur = GetSetting(kSection, "serveur", DefaultMailServer());
  s.expediteur = GetSetting(kSection, "expediteur", DefaultMailSender());
  s.destinataire = GetSetting(kSection, "destinataire", "");
  return s;
}

void MailSettings::Save() const {
  SetSetting(kSection, "serveur", serveur);
  SetSetting(kSection, "expediteur", expediteur);
  SetSetting(kSection, "destinataire", destinataire);
}

// An empty saved value also falls back to the default, checked each time it is used.
std::string MailSettings::Server() const { return serveur.empty() ? DefaultMailServer() : serveur; }
std::string MailSettings::Sender() const { return expediteur.empty() ? DefaultMailSender() : expediteur; }

std::string AttachmentPathFor(const std::string& planningFolder, const std::string& fileDate) {
  std::string path = planningFolder;
  // One trailing slash is dropped, so "/plans/" and "/plans" give the same path; an empty folder
  // gives "/TSL <date>.pgx".
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path + "/TSL " + fileDate + ".pgx";
}

MailPreparation PrepareMailJob(MailJob& job, const PlanningMailInfo& planning,
                               const std::string& planningFolder, IMessagePort& messages,
                               const std::function<bool(const std::string& path)>&
                                   writeExchangeFile) {
  // Same as the overload below, with the settings loaded from storage at call time.
  return PrepareMailJob(job, MailSettings::Load(), planning, planningFolder, messages,
                        writeExchangeFile);
}

MailPreparation PrepareMailJob(MailJob& job, const MailSettings& settings,
                               const PlanningMailInfo& planning,
                               const std::string& planningFolder, IMessagePort& messages,
                               const std::function<bool(const std::string& path)>&
                                   writeExchangeFile) {
  job.SetServer(settings.Server());
  job.SetSender(settings.Sender());
  job.SetRecipient(settings.destinataire);
  // The recipient may be empty here; only server and sender are required, and nothing is written
  // when either is missing.
  if (job.Server().empty() || job.Sender().empty()) {
    messages.AddMessage(ICON_WARNING, LoadString(IDS_MAIL_SETTINGS_MISSING));
    return MailPreparation::SettingsMissing;
  }
  job.SetAttachmentPath(AttachmentPathFor(planningFolder, planning.fileDate));
  // A missing writer counts as a failed write.
  if (!writeExchangeFile || !writeExchangeFile(job.AttachmentPath())) {
    messages.AddMessage(ICON_WARNING, LoadString(IDS_ATTACHMENT_NOT_WRITTEN));
    return MailPreparation::AttachmentNotWritten;
  }
  // Subject and body line are set only once the attachment is written, so an earlier failure
  // leaves them as they were.
  job.SetSubject(planning.title);
  job.SetSecondBodyLine(planning.label);
  return MailPreparation::Ready;
}

}  // namespace tressil
