/*
 * Builds the options sheet from its four pages and relays their applied signals. Colour and
 * parameter changes emit redrawNeeded. The aspect page emits it too and, when it reports that a
 * restart is needed, passes message 205 followed by the application name to inform.
 * OptionsPageHeader builds the strip at the top of each page.
 */
#include "OptionsDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "dialogs/options/AspectPage.h"
#include "dialogs/options/CouleurPage.h"
#include "dialogs/options/MessageriePage.h"
#include "dialogs/options/ParametrePage.h"
#include "text/Strings.h"

namespace tressil {

namespace {
enum : int { IDS_OPTIONS_CAPTION = 150, IDS_RESTART_NEEDED = 205 };
}

COptionsDlg::COptionsDlg(const OptionsContext& context, QWidget* parent, int firstPage)
    : CGraphicPropertySheet(IDS_OPTIONS_CAPTION, parent, firstPage),
      parametres_(new CParametrePage(context.programFolder)),
      couleurs_(new CCouleurPage),
      aspect_(new CAspectPage(context.translationsFolder)),
      messagerie_(new CMessageriePage) {
  // The pages are added in the order of the Page values, because firstPage picks a page by its
  // index.
  AddPage(parametres_);
  AddPage(couleurs_);
  AddPage(aspect_);
  AddPage(messagerie_);
  SetHelpContext(kHelpContext);

  // A default that callers may replace; the aspect handler checks that inform is set before
  // calling it.
  inform = [this](const QString& text) {
    QMessageBox::information(this, LoadQString(IDS_APP_NAME), text);
  };
  connect(couleurs_, &CCouleurPage::applied, this, &COptionsDlg::redrawNeeded);
  connect(parametres_, &CParametrePage::applied, this, &COptionsDlg::redrawNeeded);
  connect(aspect_, &CAspectPage::applied, this, [this](bool restartNeeded) {
    Q_EMIT redrawNeeded();
    if (restartNeeded && inform)
      inform(LoadQString(IDS_RESTART_NEEDED) + ' ' + LoadQString(IDS_APP_NAME));
  });
  resize(520, 420);
}

QWidget* OptionsPageHeader(int iconId, const QString& description, QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* icon = new QLabel(header);
  icon->setPixmap(TressilIcon(iconId).pixmap(32, 32));
  // The description doubles as the icon's accessible name, so the icon is not announced without a
  // name.
  icon->setAccessibleName(description);
  auto* text = new QLabel(description, header);
  text->setWordWrap(true);
  auto* line = new QFrame(header);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row);
  layout->addWidget(line);
  return header;
}

}  // namespace tressil
