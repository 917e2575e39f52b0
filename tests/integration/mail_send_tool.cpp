// Sends an exchange file as the planning attachment through the mail worker, as the
// "send by mail" command does: settings, preparation, worker thread. Used by mail_peer.py
// against a real SMTP server.
//
//   mail_send_tool --server HOST:PORT --from ADDR --to ADDR --file EXCHANGE
//                  --folder PLANNING_DIR --file-date TEXT --title TEXT --label TEXT
//
// The progress log goes to stdout as it grows, the messages-list lines to stdout prefixed
// with "message <icon>: ". Exit status 0 when the server accepted the message (and the
// temporary attachment is gone and "destinataire" recorded), 1 when the send failed,
// 2 on bad arguments or a broken promise of the worker.
#include <cstdio>
#include <map>
#include <string>

#include "comm/MailJob.h"
#include "document/Settings.h"
#include "model/FileUtil.h"

using namespace tressil;

namespace {

class StdoutPort : public IMessagePort {
 public:
  void AddMessage(int icon, const std::string& text) override {
    std::printf("message %d: %s\n", icon, text.c_str());
    std::fflush(stdout);
  }
  void ClearMessages() override {}
};

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* key : {"--server", "--from", "--to", "--file", "--folder", "--file-date",
                          "--title", "--label"}) {
    if (!args.count(key)) {
      std::fprintf(stderr, "missing %s\n", key);
      return 2;
    }
  }
  const auto exchange = ReadWholeFile(args["--file"]);
  if (!exchange) {
    std::fprintf(stderr, "cannot read %s\n", args["--file"].c_str());
    return 2;
  }

  SetSetting("messagerie", "serveur", args["--server"]);
  SetSetting("messagerie", "expediteur", args["--from"]);
  StdoutPort port;
  MailJob job;
  const auto prepared = PrepareMailJob(
      job, PlanningMailInfo{args["--file-date"], args["--title"], args["--label"]},
      args["--folder"], port,
      [&](const std::string& path) { return WriteFileAtomic(path, *exchange); });
  if (prepared != MailPreparation::Ready) return 2;
  job.SetRecipient(args["--to"]);  // what the dialog's address field holds

  size_t shown = 0;
  bool sent = false;
  std::thread worker = StartMailWorker(
      job, port,
      [&shown](const std::string& log) {
        if (log.size() >= shown) std::fputs(log.c_str() + shown, stdout);
        shown = log.size();
        std::fflush(stdout);
      },
      [&sent](bool ok) { sent = ok; });
  worker.join();
  std::printf("\n");

  if (!job.done) {
    std::fprintf(stderr, "the worker did not set the done flag\n");
    return 2;
  }
  if (FileExists(job.AttachmentPath())) {
    std::fprintf(stderr, "the attachment file was left behind\n");
    return 2;
  }
  if (sent != (GetSetting("messagerie", "destinataire", "") == args["--to"])) {
    std::fprintf(stderr, "\"destinataire\" does not match the outcome\n");
    return 2;
  }
  return sent ? 0 : 1;
}
