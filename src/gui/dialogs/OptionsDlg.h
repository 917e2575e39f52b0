#pragma once
// The options sheet: "Paramètres", "Couleurs", "Aspect" and "Messagerie", in that order.
// A page reads its settings when it is first shown and writes them, on OK or Apply, only
// when the desk changed something in it: OK at once and Cancel leave every setting as it
// was. Colours and the match width take effect at once; the look of buttons and toolbar and
// the language at the next start, which the desk is told.
#include <QString>
#include <functional>

#include "controls/PropertySheet.h"

namespace tressil {

class CAspectPage;
class CCouleurPage;
class CMessageriePage;
class CParametrePage;

// What the sheet needs from the program around it.
struct OptionsContext {
  QString programFolder;       // where the sound file dialog starts when no sound is set
  QString translationsFolder;  // the Lang<Name>.qm language packs
};

class COptionsDlg : public CGraphicPropertySheet {
  Q_OBJECT
 public:
  enum Page { kParametres = 0, kCouleurs = 1, kAspect = 2, kMessagerie = 3 };
  static constexpr int kHelpContext = 1225;

  COptionsDlg(const OptionsContext& context, QWidget* parent = nullptr, int firstPage = kParametres);

  CParametrePage* Parametres() const { return parametres_; }
  CCouleurPage* Couleurs() const { return couleurs_; }
  CAspectPage* Aspect() const { return aspect_; }
  CMessageriePage* Messagerie() const { return messagerie_; }

  // An information for the desk (message 205); a message box by default.
  std::function<void(const QString& text)> inform;

 Q_SIGNALS:
  // Colours or the match width were applied: the planning is to be drawn again.
  void redrawNeeded();

 private:
  CParametrePage* parametres_;
  CCouleurPage* couleurs_;
  CAspectPage* aspect_;
  CMessageriePage* messagerie_;
};

// The top of every page: an icon, a one-line description and a separator line.
QWidget* OptionsPageHeader(int iconId, const QString& description, QWidget* parent);

}  // namespace tressil
