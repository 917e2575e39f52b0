#pragma once
// The column width and the six state colours shared by the planning view, the box drawing
// and the options sheet. Colours are kept as the settings file holds them: 0x00BBGGRR.
#include <QColor>
#include <cstdint>

namespace tressil {

struct CDrawingValues {
  // Range the options sheet allows for the column width.
  static constexpr int kMinLargeur = 100;
  static constexpr int kMaxLargeur = 255;

  std::int16_t pxLargeur = 180;     // column and box width, pixels
  std::uint32_t colArrive = 65535;      // RGB(255,255,0): name background of an arrived player
  std::uint32_t colAttente = 13828050;  // RGB(210,255,210): not started
  std::uint32_t colLance = 16767449;    // RGB(217,217,255): in progress
  std::uint32_t colFait = 16777215;     // RGB(255,255,255): closed or postponed
  std::uint32_t colSelect = 255;        // RGB(255,0,0): selection outlines
  std::uint32_t colALancer = 8421376;   // RGB(0,128,128): rank disc, postponement cross

  // From the settings store; a missing key takes the value held now (and is stored so).
  // A width outside the range the options sheet allows would break the grid (a zero width
  // divides by zero in hit tests): it is read as the default.
  void Load();
  // Into the settings store.
  void Save() const;

  bool operator==(const CDrawingValues&) const = default;
};

// The process-wide values.
CDrawingValues& DrawingValues();

// 0x00BBGGRR to a colour; the high byte is ignored.
inline QColor ToQColor(std::uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
// A colour to 0x00BBGGRR.
inline std::uint32_t FromQColor(const QColor& c) {
  return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) |
         (std::uint32_t(c.blue()) << 16);
}

}  // namespace tressil
