#pragma once
// Sending the planning by mail, without a screen: the job record shared by the command,
// the dialog and the worker thread; the command's preparation; and the worker itself, which
// the dialog runs on its own thread and the command-line tool runs in line.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "document/Ports.h"

namespace tressil {

class MailJob {
 public:
  // Texts copied in are cut to this many bytes, never inside a UTF-8 character.
  static constexpr size_t kMaxText = 259;

  void SetServer(std::string_view text);
  void SetRecipient(std::string_view text);
  void SetSender(std::string_view text);
  // Not cut: the program builds this path, and a cut path would name another file.
  void SetAttachmentPath(std::string_view path) { attachmentPath_ = path; }
  void SetSubject(std::string_view text);
  void SetSecondBodyLine(std::string_view text);

  const std::string& Server() const { return server_; }
  const std::string& Recipient() const { return recipient_; }
  const std::string& Sender() const { return sender_; }
  const std::string& AttachmentPath() const { return attachmentPath_; }
  const std::string& Subject() const { return subject_; }
  const std::string& SecondBodyLine() const { return secondBodyLine_; }

  // True when no send is running. The interface sets it false before starting the worker
  // and does not touch the texts until the worker sets it true again as its last step.
  std::atomic<bool> done{true};

 private:
  std::string server_;  // "host" or "host:port"
  std::string recipient_;
  std::string sender_;
  std::string attachmentPath_;
  std::string subject_;
  std::string secondBodyLine_;
};

// The progress log: called with the whole log so far each time it changes (the dialog
// replaces its text with it; a console prints what is new). Lines end with '\n'.
using MailLog = std::function<void(const std::string& wholeLog)>;

// Builds the message, loads the attachment, connects, sends, disconnects and deletes the
// attachment file, reporting through messages (which may be called from the worker
// thread) and log. On success the recipient is stored as "destinataire". True when the
// server accepted the message. An address holding a control character is refused (error
// message with the recipient and the sender) before any connection is made.
bool SendPlanningFile(const MailJob& job, IMessagePort& messages, const MailLog& log);

// The worker: SendPlanningFile, then done = true as the very last step.
bool RunMailWorker(MailJob& job, IMessagePort& messages, const MailLog& log);

// Sets done to false and runs the worker on a new thread; finished (if any) is called on
// that thread after done is true, with the outcome. job and messages must outlive it.
std::thread StartMailWorker(MailJob& job, IMessagePort& messages, MailLog log,
                            std::function<void(bool sent)> finished = {});

// The default mail server and sender address, found at start-up in the system mail
// client's account when there is one, else empty.
void ReadDefaultMailAccount();
void SetDefaultMailAccount(const std::string& server, const std::string& sender);
std::string DefaultMailServer();
std::string DefaultMailSender();

// The mail settings, section "messagerie": one home for their keys and defaults, used by
// the mail command, tressil-cli send and the options sheet.
struct MailSettings {
  std::string serveur;       // as stored
  std::string expediteur;
  std::string destinataire;

  // Reads the three keys; a missing one is stored with its default (the default server,
  // the default sender, empty).
  static MailSettings Load();
  void Save() const;
  // What a mail uses: the stored text, or the default found at start-up when it is empty.
  std::string Server() const;
  std::string Sender() const;
};

// planningFolder + "/TSL " + fileDate + ".pgx"
std::string AttachmentPathFor(const std::string& planningFolder, const std::string& fileDate);

// What the planning gives the mail: GetFileDate, GetTitle and GetLabel of its header.
struct PlanningMailInfo {
  std::string fileDate;
  std::string title;
  std::string label;
};

enum class MailPreparation {
  Ready,                // the job is filled and the exchange file written
  SettingsMissing,      // warning posted: the caller shows the options, then asks again
  AttachmentNotWritten  // warning posted: nothing more to do
};

// The command's steps before the dialog shows: the mail settings (the server and sender a
// mail uses, the recipient) into the job, the exchange file written
// by writeExchangeFile at the attachment path, subject and second body line.
MailPreparation PrepareMailJob(MailJob& job, const MailSettings& settings,
                               const PlanningMailInfo& planning,
                               const std::string& planningFolder, IMessagePort& messages,
                               const std::function<bool(const std::string& path)>&
                                   writeExchangeFile);
// The same with the stored settings.
MailPreparation PrepareMailJob(MailJob& job, const PlanningMailInfo& planning,
                               const std::string& planningFolder, IMessagePort& messages,
                               const std::function<bool(const std::string& path)>&
                                   writeExchangeFile);

}  // namespace tressil
