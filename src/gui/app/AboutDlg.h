#pragma once
// The about box: version, copyright and a link to the program's web site.
#include <QDialog>

class QLabel;

namespace tressil {

class CGraphicButton;
class CHeaderBanner;
class CLinkStatic;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  // The web site's address: setting "general"/"siteWeb", string 237 by default.
  static QString WebSite();

  CHeaderBanner* Banner() const { return banner_; }
  QLabel* VersionLabel() const { return version_; }
  QLabel* CopyrightLabel() const { return copyright_; }
  CLinkStatic* Link() const { return link_; }
  // "The help is in French", in the language pack's words; hidden in French.
  QLabel* HelpNoteLabel() const { return helpNote_; }
  CGraphicButton* CloseButton() const { return close_; }

 private:
  CHeaderBanner* banner_;
  QLabel* version_;
  QLabel* copyright_;
  CLinkStatic* link_;
  QLabel* helpNote_;
  CGraphicButton* close_;
};

}  // namespace tressil
