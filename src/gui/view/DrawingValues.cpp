/*
 * Keeps the column width and the six state colours in the settings store: the width under one
 * section, the colours under another. Load reads each value with the current one as default and
 * checks the width against the allowed range; Save writes them all back, and DrawingValues holds
 * the single instance that every user shares.
 */
#include "view/DrawingValues.h"

#include "document/Settings.h"

namespace tressil {

namespace {

constexpr const char* kAspect = "aspect";
constexpr const char* kCouleurs = "couleurs";

// The colour held now is the default, so a missing key keeps it; only the low 24 bits are kept,
// both of the default and of what is read, so any high byte in the store is dropped.
void LoadColour(const char* key, std::uint32_t& colour) {
  const int v = GetSettingInt(kCouleurs, key, int(colour & 0xFFFFFF));
  colour = std::uint32_t(v) & 0xFFFFFF;
}

}  // namespace

void CDrawingValues::Load() {
  const int w = GetSettingInt(kAspect, "pxLargeur", pxLargeur);
  // A stored width of 0 or 300 falls outside 100..255 and becomes 180; an in-range value always
  // fits in int16_t.
  pxLargeur = (w >= kMinLargeur && w <= kMaxLargeur) ? std::int16_t(w) : std::int16_t(180);
  LoadColour("colArrive", colArrive);
  LoadColour("colAttente", colAttente);
  LoadColour("colLance", colLance);
  LoadColour("colFait", colFait);
  LoadColour("colSelect", colSelect);
  LoadColour("colALancer", colALancer);
}

void CDrawingValues::Save() const {
  SetSettingInt(kAspect, "pxLargeur", pxLargeur);
  SetSettingInt(kCouleurs, "colArrive", int(colArrive & 0xFFFFFF));
  SetSettingInt(kCouleurs, "colAttente", int(colAttente & 0xFFFFFF));
  SetSettingInt(kCouleurs, "colLance", int(colLance & 0xFFFFFF));
  SetSettingInt(kCouleurs, "colFait", int(colFait & 0xFFFFFF));
  SetSettingInt(kCouleurs, "colSelect", int(colSelect & 0xFFFFFF));
  SetSettingInt(kCouleurs, "colALancer", int(colALancer & 0xFFFFFF));
}

// A function-local static: built on first call (thread-safe initialisation since C++11) and shared
// by every caller afterwards.
CDrawingValues& DrawingValues() {
  static CDrawingValues values;
  return values;
}

}  // namespace tressil
