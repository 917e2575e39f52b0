#include "comm/BoardCommand.h"

#include <QDesktopServices>

#include "board/Board.h"
#include "board/BoardServer.h"
#include "controls/QrCode.h"
#include "document/Ports.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {
const char* const kEveryInterface = "0.0.0.0";
const char* const kLoopback = "127.0.0.1";
}  // namespace

CBoardCommand::CBoardCommand(CTressilDoc& doc, IMessagePort& messages, QObject* parent)
    : QObject(parent),
      doc_(doc),
      messages_(messages),
      publisher_(std::make_unique<CBoardPublisher>()),
      server_(std::make_unique<CBoardServer>()),
      alive_(std::make_shared<bool>(true)) {
  openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  // The board follows every change of the day, and a day opened, imported or emptied.
  std::weak_ptr<bool> alive = alive_;
  auto publish = [this, alive](const CTressilDoc&) {
    if (alive.lock()) Publish();
  };
  doc_.AddChangeListener(publish);
  doc_.AddReplaceListener(publish);
}

CBoardCommand::~CBoardCommand() {
  alive_.reset();
  server_->Stop();
}

bool CBoardCommand::IsServing() const { return server_->IsRunning(); }

int CBoardCommand::Port() const { return server_->Port(); }

QString CBoardCommand::NetworkAddress(int port) {
  const std::vector<std::string> addresses = LocalAddresses();
  const QString host = addresses.empty() ? QString::fromLatin1(kLoopback)
                                         : QString::fromStdString(addresses.front());
  return QStringLiteral("http://%1:%2/").arg(host).arg(port);
}

void CBoardCommand::Publish() {
  // Nobody to serve: nothing to build.
  if (!server_->IsRunning()) return;
  server_->Publish(publisher_->Publish(doc_));
}

bool CBoardCommand::Serve(int port, const QString& address) {
  if (server_->IsRunning() && server_->Port() == port &&
      server_->Address() == address.toStdString())
    return true;
  server_->Stop();
  server_->Publish(publisher_->Publish(doc_));
  const std::string error = server_->Start(port, address.toStdString());
  if (error.empty()) return true;
  messages_.AddMessage(ICON_ERROR, (tr("Le tableau des courts n'a pas démarré :") + ' ' +
                                    QString::fromStdString(error))
                                       .toStdString());
  return false;
}

void CBoardCommand::ApplySettings() {
  if (StoredOn()) {
    loopbackOnly_ = false;
    Serve(StoredPort(), QString::fromLatin1(kEveryInterface));
  } else if (!loopbackOnly_) {
    // Off: the network loses the board at once. The screen form opened on this machine
    // keeps its own server.
    server_->Stop();
  }
}

void CBoardCommand::ShowOnScreen() {
  if (!server_->IsRunning()) {
    loopbackOnly_ = true;
    if (!Serve(StoredPort(), QString::fromLatin1(kLoopback))) {
      loopbackOnly_ = false;
      return;
    }
  }
  openUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/?ecran=1").arg(server_->Port())));
}

namespace {
const BoardPiece kBoardPiece{
    [](CTressilDoc& doc, IMessagePort& messages) -> IBoard* {
      return new CBoardCommand(doc, messages);
    },
    &QrCodeImage, &CBoardCommand::NetworkAddress};
}  // namespace

}  // namespace tressil

TRESSIL_PIECE_ENTRY(board) { return &tressil::kBoardPiece; }
