// The sound piece: wave files through Qt Multimedia, which is loaded, and connects to the
// sound server, with the first sound only.
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "comm/Pieces.h"

namespace tressil {
namespace {

void PlayWave(const QUrl& source) {
  // One effect for the run, owned by the application so that it goes before it.
  static QPointer<QSoundEffect> effect;
  if (!effect) {
    if (!QCoreApplication::instance()) return;
    effect = new QSoundEffect(QCoreApplication::instance());
  }
  if (effect->source() != source) effect->setSource(source);
  // Played as soon as it is loaded; the call does not wait for the end.
  effect->play();
}

const SoundPiece kSoundPiece{&PlayWave};

}  // namespace
}  // namespace tressil

TRESSIL_PIECE_ENTRY(sound) { return &tressil::kSoundPiece; }
