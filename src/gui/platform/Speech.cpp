// The speech piece: calls read aloud through Qt TextToSpeech, whose engine (flite or
// speech-dispatcher) is loaded with the first call.
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

#include "comm/Pieces.h"

namespace tressil {
namespace {

bool Say(const QString& text, const QLocale& locale) {
  // One engine for the run, owned by the application so that it goes before it.
  static QPointer<QTextToSpeech> speech;
  if (!speech) {
    if (!QCoreApplication::instance() || QTextToSpeech::availableEngines().isEmpty()) return false;
    speech = new QTextToSpeech(QCoreApplication::instance());
  }
  if (speech->state() == QTextToSpeech::Error) return false;
  if (speech->locale().language() != locale.language() &&
      speech->availableLocales().contains(locale))
    speech->setLocale(locale);
  if (speech->availableVoices().isEmpty()) return false;
  // Spoken by the engine while the desk goes on.
  speech->say(text);
  return true;
}

const SpeechPiece kSpeechPiece{&Say};

}  // namespace
}  // namespace tressil

TRESSIL_PIECE_ENTRY(speech) { return &tressil::kSpeechPiece; }
