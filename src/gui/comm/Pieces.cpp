#include "comm/Pieces.h"

#include <dlfcn.h>

#include <map>
#include <string>

namespace tressil {

namespace {

QString g_folder;

struct Opened {
  const void* table = nullptr;  // its library stays open for the run
  QString error;
};

std::map<std::string, Opened>& Pieces() {
  static std::map<std::string, Opened> pieces;
  return pieces;
}

const void* Load(const char* name, QString* error) {
  auto& opened = Pieces()[name];
  if (!opened.table && opened.error.isEmpty()) {
    const QString file = QStringLiteral("libtressil-") + QLatin1String(name) + ".so";
    // Opened from here, a bare name is looked for along the program's own run path (its
    // folder), not Qt's.
    const QByteArray path = (g_folder.isEmpty() ? file : g_folder + '/' + file).toLocal8Bit();
    const std::string entry = std::string("tressil_piece_") + name;
    using Entry = const void* (*)();
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library) {
      if (auto get = reinterpret_cast<Entry>(dlsym(library, entry.c_str()))) {
        opened.table = get();
      } else {
        opened.error = QString::fromLocal8Bit(dlerror());
        dlclose(library);
      }
    } else {
      opened.error = QString::fromLocal8Bit(dlerror());
    }
  }
  if (error && !opened.table) *error = opened.error;
  return opened.table;
}

}  // namespace

const PrintPiece* LoadPrintPiece(QString* error) {
  return static_cast<const PrintPiece*>(Load("print", error));
}
const BoardPiece* LoadBoardPiece(QString* error) {
  return static_cast<const BoardPiece*>(Load("board", error));
}
const SoundPiece* LoadSoundPiece(QString* error) {
  return static_cast<const SoundPiece*>(Load("sound", error));
}
const SpeechPiece* LoadSpeechPiece(QString* error) {
  return static_cast<const SpeechPiece*>(Load("speech", error));
}
const HelpPiece* LoadHelpPiece(QString* error) {
  return static_cast<const HelpPiece*>(Load("help", error));
}

bool PieceLoaded(const char* name) {
  const auto it = Pieces().find(name);
  return it != Pieces().end() && it->second.table;
}

void SetPieceFolder(const QString& folder) {
  g_folder = folder;
  // A folder changed is looked at again: the failures before it do not count.
  for (auto it = Pieces().begin(); it != Pieces().end();)
    it = it->second.table ? std::next(it) : Pieces().erase(it);
}

}  // namespace tressil
