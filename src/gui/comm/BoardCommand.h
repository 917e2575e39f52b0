#pragma once
// The court board at the desk: publishes the day's board at each change, runs its server
// and sends it to a web server beyond the club as the options say (section "tableau":
// actif, port, publier, serveur; the key in a file of its own), and opens the screen form.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "board/BoardWrites.h"
#include "comm/Pieces.h"
#include "document/PlayerDesk.h"

namespace tressil {

class CBoardPublisher;
class CProposalsDlg;
class CBoardServer;
class CServerPublisher;
class CTressilDoc;
class IMessagePort;

// The board's piece holds the server; the stored options and the address are read by the
// program itself (the options dialog shows them without the piece).
class CBoardCommand : public QObject, public IBoard, public IBoardDesk {
  Q_OBJECT
 public:
  static constexpr int kDefaultPort = 8080;
  static constexpr int kMinPort = 1024;
  static constexpr int kMaxPort = 65535;

  // doc and messages must outlive the command.
  CBoardCommand(CTressilDoc& doc, IMessagePort& messages, QObject* parent = nullptr);
  ~CBoardCommand() override;

  // Starts, moves or stops the server as the stored options say. A failure to start is one
  // line in the messages list with the system's reason; the desk goes on.
  void ApplySettings() override;
  // Affichage > "Tableau des courts": the screen form in the system's browser, served on
  // this machine only when the option is off.
  void ShowOnScreen() override;
  bool IsServing() const override;
  int Port() const override;  // the port served on; 0 when not serving
  void OnPublishStatus(std::function<void(const QString&)> show) override;
  void OnProposals(std::function<void(int waiting, bool dayChanged)> changed) override;
  void ShowProposals(QWidget* parent) override;

  // The players' writes (IBoardDesk): posted to the desk's thread, taken there.
  void Propose(const PlayerWrite& write, const std::string& address,
               std::function<void(const ProposalReceipt&)> done) override;
  void Note(const std::string& line) override;
  // Desk's thread: the day's code and proposals, and what the dialog does with them.
  CPlayerDesk& PlayerDesk() { return playerDesk_; }
  void ConfirmProposals(const std::vector<std::uint32_t>& ids, QString* refused);
  void RefuseProposals(const std::vector<std::uint32_t>& ids);
  void ChangeCode();

  // What phones open: http://<the machine's LAN address>:<port>/.
  static QString NetworkAddress(int port);
  static int StoredPort();
  static bool StoredOn();
  static bool StoredPublishOn();
  static QString StoredServerUrl();
  // The publishing key's file in the data folder, readable by its owner only: a secret, so
  // never in Tressil.xml, a log or the messages list.
  static QString KeyFile();
  bool IsPublishing() const { return remote_ != nullptr; }

  // Opens an address in the system's browser; tests replace it.
  std::function<void(const QUrl&)> openUrl;

 Q_SIGNALS:
  // The proposals waiting changed (count), the day too when some were confirmed.
  void proposalsChanged(int waiting, bool dayChanged);
  // What the status bar shows of the publishing: "Publié 14:32" or why not; "" when off.
  void publishStatusChanged(const QString& text);

 private:
  void Publish();
  void FollowDay();  // the day's code and proposals, and the writes' options, up to date
  void ApplyPublishing();
  bool Serve(int port, const QString& address);

  CTressilDoc& doc_;
  IMessagePort& messages_;
  std::unique_ptr<CBoardPublisher> publisher_;
  std::unique_ptr<CBoardServer> server_;
  std::unique_ptr<CServerPublisher> remote_;
  std::string remoteUrl_, remoteKey_;
  int remoteGeneration_ = 0;  // a status queued by a publisher since replaced is dropped
  bool loopbackOnly_ = false;  // started for the screen while the option is off
  std::shared_ptr<bool> alive_;
  CPlayerDesk playerDesk_;
  std::string playerDeskDay_ = "\n";  // the day whose file playerDesk_ holds (none yet)
  PlayerWriteOptions writeOptions_;
  std::unique_ptr<CBoardWrites> writes_;
  QPointer<CProposalsDlg> proposalsDlg_;
};

}  // namespace tressil
