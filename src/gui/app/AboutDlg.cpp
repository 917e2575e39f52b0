#include "app/AboutDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string_view>

#include "Version.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/LinkStatic.h"
#include "controls/QtStrings.h"
#include "document/Settings.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// The version record's description, French there; the about box shows it in the pack's words.
constexpr const char* kDescription = QT_TRANSLATE_NOOP("tressil::CAboutDlg", "Tressil - la table du juge-arbitre");
static_assert(std::string_view(kDescription) == TRESSIL_FILE_DESCRIPTION);
// The build's copyright line, translated by the packs as the description is.
constexpr const char* kCopyright =
    QT_TRANSLATE_NOOP("tressil::CAboutDlg", "Copyright (C) 2026 les auteurs de Tressil");
static_assert(std::string_view(kCopyright) == TRESSIL_COPYRIGHT);

}  // namespace

QString CAboutDlg::WebSite() {
  return QString::fromStdString(GetSetting("general", "siteWeb", LoadString(IDS_WEBSITE)));
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent),
      banner_(new CHeaderBanner(this)),
      version_(new QLabel(this)),
      copyright_(new QLabel(this)),
      link_(new CLinkStatic(this)),
      helpNote_(new QLabel(this)),
      close_(new CGraphicButton(CAboutDlg::tr("&Fermer"), this)) {
  setWindowTitle(tr("A propos ..."));

  // Program files are named in lower case here: the title uses the application's name.
  banner_->SetIcon(128);
  banner_->SetTitle(LoadQString(130) + QStringLiteral(" ") + LoadQString(IDS_APP_NAME));
  banner_->SetText(tr(kDescription));

  version_->setText(QString::fromUtf8(TRESSIL_PRODUCT_VERSION));
  version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copyright_->setText(tr(kCopyright));
  copyright_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  const QString site = WebSite();
  link_->SetLinkText(site);
  link_->SetURLFromText();

  close_->setDefault(true);
  ApplyGraphicLook({{close_, 201, 131}});
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  auto* info = new QGridLayout;
  info->setContentsMargins(12, 8, 12, 0);
  info->addWidget(new QLabel(tr("Version"), this), 0, 0);
  info->addWidget(version_, 0, 1);
  info->addWidget(copyright_, 0, 2);
  info->setColumnStretch(2, 1);
  info->addWidget(link_, 1, 0, 1, 3, Qt::AlignLeft);
  // The help pages exist in French only: a language pack warns its readers.
  const char* const helpNote = QT_TR_NOOP("L'aide est rédigée en français.");
  helpNote_->setText(tr(helpNote));
  helpNote_->setVisible(helpNote_->text() != QString::fromUtf8(helpNote));
  info->addWidget(helpNote_, 2, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(12, 0, 12, 10);
  buttons->addStretch(1);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(banner_);
  layout->addLayout(info);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

}  // namespace tressil
