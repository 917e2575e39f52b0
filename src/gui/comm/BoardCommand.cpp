/*
 * Runs the courts board from the desk. A publisher builds snapshots of the day and hands them to a
 * local HTTP server and, when publishing is on, to a remote server publisher. A player desk
 * holding players' proposals is kept in step with the open day. The document's listeners call
 * FollowDay and then Publish. Calls from the server's and the publisher's threads (Propose, Note,
 * status reports) are queued onto this object's thread, so the player desk and the messages are
 * touched only there. A generation counter drops status reports from a remote publisher that has
 * since been replaced.
 */
#include "comm/BoardCommand.h"

#include <QDesktopServices>
#include <QDir>
#include <QMetaObject>

#include "board/Board.h"
#include "board/BoardServer.h"
#include "comm/SecretStore.h"
#include "comm/ProposalsDlg.h"
#include "controls/QrCode.h"
#include "document/Ports.h"
#include "document/TressilDoc.h"
#include "app/TressilApp.h"
#include "publish/ServerPublisher.h"

namespace tressil {

namespace {
// Serve binds here when the board is on in the settings, so other machines on the network can
// reach it.
const char* const kEveryInterface = "0.0.0.0";
// Used for the on-screen board, and as the host when no local address is found.
const char* const kLoopback = "127.0.0.1";
}  // namespace

CBoardCommand::CBoardCommand(CTressilDoc& doc, IMessagePort& messages, QObject* parent)
    : QObject(parent),
      doc_(doc),
      messages_(messages),
      publisher_(std::make_unique<CBoardPublisher>()),
      server_(std::make_unique<CBoardServer>()),
      alive_(std::make_shared<bool>(true)) {
  // This opener is a replaceable member; by default it hands the URL to the desktop's handler.
  openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  writes_ = std::make_unique<CBoardWrites>(*this);
  // Player writes reach the server through writes_, which FollowDay configures with the current
  // options and code.
  server_->SetWrites(writes_.get());
  writeOptions_ = PlayerWriteOptions::Load();
  FollowDay();
  // The board follows every change of the day, and a day opened, imported or emptied.
  std::weak_ptr<bool> alive = alive_;
  auto publish = [this, alive](const CTressilDoc&) {
    // Once the destructor resets alive_ the lock fails, so a listener the document still holds
    // does nothing.
    if (!alive.lock()) return;
    FollowDay();
    Publish();
  };
  doc_.AddChangeListener(publish);
  doc_.AddReplaceListener(publish);
  doc_.AddForecastListener(publish);
}

CBoardCommand::~CBoardCommand() {
  // Reset first, so document listeners firing from here on become no-ops.
  alive_.reset();
  remote_.reset();  // its thread ends before this object goes
  server_->Stop();
}

bool CBoardCommand::IsServing() const { return server_->IsRunning(); }

int CBoardCommand::Port() const { return server_->Port(); }

void CBoardCommand::OnPublishStatus(std::function<void(const QString&)> show) {
  connect(this, &CBoardCommand::publishStatusChanged, this, std::move(show));
}

QString CBoardCommand::NetworkAddress(int port) {
  const std::vector<std::string> addresses = LocalAddresses();
  const QString host = addresses.empty() ? QString::fromLatin1(kLoopback)
                                         : QString::fromStdString(addresses.front());
  return QStringLiteral("http://%1:%2/").arg(host).arg(port);
}

void CBoardCommand::Publish() {
  // Nobody to serve: nothing to build. Sending is the publisher's thread's.
  if (!server_->IsRunning() && !remote_) return;
  // One snapshot is built and shared by both destinations.
  const auto snapshot = publisher_->Publish(doc_);
  if (server_->IsRunning()) server_->Publish(snapshot);
  if (remote_) remote_->Publish(snapshot);
}

void CBoardCommand::ApplyPublishing() {
  const std::string url = StoredServerUrl().trimmed().toStdString();
  std::string key, error;
  if (StoredPublishOn()) {
    error = CServerPublisher::CheckUrl(url);
    if (error.empty()) key = ReadPublishKey(KeyFile().toStdString(), &error);
  }
  // Publishing off, a bad URL or an unreadable key each tear the remote publisher down. Bumping
  // the generation makes any status still queued from it be ignored.
  if (!StoredPublishOn() || !error.empty()) {
    remote_.reset();
    ++remoteGeneration_;
    remoteUrl_.clear();
    remoteKey_.clear();
    // The reason names the address or the key's file, never the key.
    if (!error.empty())
      messages_.AddMessage(ICON_ERROR, (tr("Publication du tableau des courts :") + ' ' +
                                        QString::fromStdString(error))
                                           .toStdString());
    // An empty text clears the shown status; otherwise the reason is shown.
    Q_EMIT publishStatusChanged(error.empty() ? QString() : QString::fromStdString(error));
    return;
  }
  // With the same URL and key as the running publisher, it is kept rather than reconnected.
  if (remote_ && url == remoteUrl_ && key == remoteKey_) return;
  remote_.reset();
  // Each captured generation is compared on arrival, so only the newest publisher's reports are
  // shown.
  const int generation = ++remoteGeneration_;
  remoteUrl_ = url;
  remoteKey_ = key;
  // Told on the publisher's thread; shown on the desk's.
  remote_ = std::make_unique<CServerPublisher>(
      url, key, [this, generation](const PublishStatus& status) {
        const QString text = QString::fromStdString(StatusText(status));
        QMetaObject::invokeMethod(
            this,
            [this, generation, text] {
              if (generation == remoteGeneration_) Q_EMIT publishStatusChanged(text);
            },
            Qt::QueuedConnection);
      });
  // A status built from default values is shown until the new publisher reports.
  Q_EMIT publishStatusChanged(QString::fromStdString(StatusText({})));
  // Sends the current day at once instead of waiting for the next change.
  remote_->Publish(publisher_->Publish(doc_));
}

bool CBoardCommand::Serve(int port, const QString& address) {
  // Already serving on this port and address: nothing is restarted.
  if (server_->IsRunning() && server_->Port() == port &&
      server_->Address() == address.toStdString())
    return true;
  server_->Stop();
  // The snapshot is handed over before Start, so the first request finds the current day.
  server_->Publish(publisher_->Publish(doc_));
  const std::string error = server_->Start(port, address.toStdString());
  if (error.empty()) return true;
  messages_.AddMessage(ICON_ERROR, (tr("Le tableau des courts n'a pas démarré :") + ' ' +
                                    QString::fromStdString(error))
                                       .toStdString());
  return false;
}

void CBoardCommand::FollowDay() {
  // The count is taken first so that proposalsChanged is emitted only when it differs.
  const std::size_t before = playerDesk_.Proposals().Count();
  // A different path reopens the player desk with that day's code and list; the same path only
  // syncs it.
  if (doc_.GetPathName() != playerDeskDay_) {
    // Another day: its own code and list.
    playerDeskDay_ = doc_.GetPathName();
    playerDesk_.Open(playerDeskDay_);
  } else {
    playerDesk_.Sync(doc_);  // an undone confirmation brings its proposal back
  }
  writes_->Configure({writeOptions_.arrivals, writeOptions_.results, playerDesk_.Code()});
  if (playerDesk_.Proposals().Count() != before)
    Q_EMIT proposalsChanged(static_cast<int>(playerDesk_.Proposals().Count()), false);
}

void CBoardCommand::OnProposals(std::function<void(int, bool)> changed) {
  connect(this, &CBoardCommand::proposalsChanged, this, std::move(changed));
  // Emitted at once, so the new listener starts with the current count.
  Q_EMIT proposalsChanged(static_cast<int>(playerDesk_.Proposals().Count()), false);
}

void CBoardCommand::Propose(const PlayerWrite& write, const std::string& address,
                            std::function<void(const ProposalReceipt&)> done) {
  // The server's thread: the desk takes it on its own, between its own actions.
  QMetaObject::invokeMethod(
      this,
      [this, write, address, done = std::move(done)] {
        // FollowDay runs first, so the proposal is received against the day open now.
        FollowDay();
        const ProposalReceipt receipt = playerDesk_.Receive(doc_, write, address, writeOptions_);
        done(receipt);
        // The second argument tells whether the receipt was confirmed.
        Q_EMIT proposalsChanged(static_cast<int>(playerDesk_.Proposals().Count()),
                                receipt.confirmed);
      },
      Qt::QueuedConnection);
}

void CBoardCommand::Note(const std::string& line) {
  QMetaObject::invokeMethod(
      this, [this, line] { messages_.AddMessage(ICON_INFO, line); }, Qt::QueuedConnection);
}

void CBoardCommand::ConfirmProposals(const std::vector<std::uint32_t>& ids, QString* refused) {
  const std::string why = playerDesk_.Confirm(doc_, ids);
  // The reason from Confirm is passed back only when the caller gave a place for it.
  if (refused) *refused = QString::fromStdString(why);
  Q_EMIT proposalsChanged(static_cast<int>(playerDesk_.Proposals().Count()), true);
}

void CBoardCommand::RefuseProposals(const std::vector<std::uint32_t>& ids) {
  playerDesk_.Refuse(ids);
  Q_EMIT proposalsChanged(static_cast<int>(playerDesk_.Proposals().Count()), false);
}

void CBoardCommand::ShowProposals(QWidget* parent) {
  // One list, brought to the front when already open.
  if (!proposalsDlg_) {
    proposalsDlg_ = new CProposalsDlg(*this, doc_, parent);
    // The dialog deletes itself when closed.
    proposalsDlg_->setAttribute(Qt::WA_DeleteOnClose);
  }
  proposalsDlg_->show();
  proposalsDlg_->raise();
  proposalsDlg_->activateWindow();
}

void CBoardCommand::ChangeCode() {
  playerDesk_.NewCode();
  FollowDay();  // the old code is refused from the next write on
}

void CBoardCommand::ApplySettings() {
  writeOptions_ = PlayerWriteOptions::Load();
  FollowDay();
  // Switched on: the local-only mark is cleared and the server binds every interface at the stored
  // port, restarting only if the port or address changed.
  if (StoredOn()) {
    loopbackOnly_ = false;
    Serve(StoredPort(), QString::fromLatin1(kEveryInterface));
  } else if (!loopbackOnly_) {
    // Off: the network loses the board at once. The screen form opened on this machine
    // keeps its own server.
    server_->Stop();
  }
  ApplyPublishing();
}

void CBoardCommand::ShowOnScreen() {
  if (!server_->IsRunning()) {
    // Set before Serve, so ApplySettings with the board off leaves this loopback server running;
    // it is cleared again if Serve fails.
    loopbackOnly_ = true;
    if (!Serve(StoredPort(), QString::fromLatin1(kLoopback))) {
      loopbackOnly_ = false;
      return;
    }
  }
  // Uses the port the server actually runs on, whether it is the loopback one started above or the
  // network one.
  openUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/?ecran=1").arg(server_->Port())));
}

namespace {
// Hands the board's factory and helpers to the program. The factory returns a new command with no
// parent, so its deletion is left to the caller.
const BoardPiece kBoardPiece{
    [](CTressilDoc& doc, IMessagePort& messages) -> IBoard* {
      return new CBoardCommand(doc, messages);
    },
    &QrCodeImage, &CBoardCommand::NetworkAddress, &ReadPublishKey, &StorePublishKey};
}  // namespace

}  // namespace tressil

// Returns the static table's address, valid for the whole run.
TRESSIL_PIECE_ENTRY(board) { return &tressil::kBoardPiece; }
