#pragma once
// What the first screen does not need lives in small libraries beside the program, opened
// the first time it is used: printing (Qt PrintSupport, CUPS), sounds (Qt Multimedia), the
// help window (Qt Help), the spoken call (Qt TextToSpeech) and the court board (libmicrohttpd, GnuTLS, libqrencode). The
// program starts with the libraries of its main window only. Each piece hands out one table
// of entry points; its code reaches the program's own through the program's exported symbols.
#include <QImage>
#include <QLocale>
#include <QString>
#include <functional>
#include <string>

class QUrl;
class QWidget;

namespace tressil {

class CMessageList;
class CTressilDoc;
class IMessagePort;
class IPrinterSource;

// The check-in sheet on paper, in a preview or as a fax, and the board's poster.
class IPrinting {
 public:
  virtual ~IPrinting() = default;
  virtual bool CanPrint() const = 0;  // at least one printer listed
  virtual int FaxIndex() const = 0;   // the fax queue, or -1
  virtual void PageSetup() = 0;
  virtual void Print() = 0;
  virtual void Preview() = 0;
  virtual void Fax() = 0;
  // The day's report in a window of its own, with its print, preview and PDF buttons.
  virtual void ShowDayReport() = 0;
  // The board's poster (its address, the code of the day when players may check in, and
  // the QR code) in the preview.
  virtual void PreviewBoardPoster(const QString& tournament, const QString& address,
                                  const QString& dayCode, const QImage& code) = 0;
};

// The court board's server, following the day and the options.
class IBoard {
 public:
  virtual ~IBoard() = default;
  virtual void ApplySettings() = 0;
  virtual void ShowOnScreen() = 0;
  virtual bool IsServing() const = 0;
  virtual int Port() const = 0;
  // Told what the status bar shows of the publishing to a web server ("" when off).
  virtual void OnPublishStatus(std::function<void(const QString&)> show) = 0;
  // Told the number of players' proposals waiting ("À confirmer"), and whether the day was
  // changed by confirming some (the view repaints).
  virtual void OnProposals(std::function<void(int waiting, bool dayChanged)> changed) = 0;
  // The list "À confirmer", with the code of the day.
  virtual void ShowProposals(QWidget* parent) = 0;
};

struct PrintPiece {
  // The printers are listed from `printers`, or from CUPS when null.
  IPrinting* (*create)(QWidget* mainWindow, CTressilDoc& doc, CMessageList& messages,
                       const IPrinterSource* printers);
};
struct BoardPiece {
  IBoard* (*create)(CTressilDoc& doc, IMessagePort& messages);
  QImage (*qrCode)(const QString& text, int module);
  // What phones open: the machine's LAN address and the port.
  QString (*networkAddress)(int port);
  // The publishing key: in the desktop's secret store, else in `keyFile` (comm/SecretStore.h).
  std::string (*readPublishKey)(const std::string& keyFile, std::string* error);
  std::string (*storePublishKey)(const std::string& keyFile, const std::string& key,
                                 bool* inKeyring);
};
struct SoundPiece {
  void (*playWave)(const QUrl& source);
};
struct SpeechPiece {
  // Starts reading the text aloud in that language (or the engine's own when it has none
  // for it) and returns at once; false when this machine has no speech engine or voice.
  bool (*say)(const QString& text, const QLocale& locale);
};
struct HelpPiece {
  // False when the help has no window to show (no usable collection).
  bool (*showTopic)(int context);
  void (*showContents)();
  void (*showSearch)(const QString& text);
};

// The piece's table, its library opened on the first call; nullptr when it cannot be
// opened, with the loader's reason in `error` when given.
const PrintPiece* LoadPrintPiece(QString* error = nullptr);
const BoardPiece* LoadBoardPiece(QString* error = nullptr);
const SoundPiece* LoadSoundPiece(QString* error = nullptr);
const HelpPiece* LoadHelpPiece(QString* error = nullptr);
const SpeechPiece* LoadSpeechPiece(QString* error = nullptr);
// True once that piece's library is open.
bool PieceLoaded(const char* name);

// Where the pieces are looked for: empty (the default) for the program's own search path
// (the folder of the program); tests point it at a folder without them.
void SetPieceFolder(const QString& folder);

}  // namespace tressil

// Each piece defines its entry point with this name and signature.
#define TRESSIL_PIECE_ENTRY(name) extern "C" Q_DECL_EXPORT const void* tressil_piece_##name()
