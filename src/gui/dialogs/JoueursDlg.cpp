/*
 * Builds and runs the player sheet, a modal property sheet whose first page shows one player or
 * team and, for a team, one more page per member still found in the player list. Each CJoueurPage
 * creates its federation's licence, ranking and phone controls, fills them from the player when it
 * is built, and hands its fields back as PlayerSheetValues. Nothing is written while the pages are
 * edited. When accept() finds the sheet accepted, it gathers the values of every page that was
 * shown and applies them through the desk as one action, posting a warning if the desk refuses.
 * OpenPlayerSheet checks the id first and runs the sheet through a replaceable runner, so tests
 * can drive it without exec().
 */
#include "dialogs/JoueursDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "controls/Icons.h"
#include "controls/LinkStatic.h"
#include "controls/QtStrings.h"
#include "controls/ValidatingEdits.h"
#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"

namespace tressil {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

// Marks a control with its template id, for tests and for the Cancel test of the fields.
template <typename W>
W* Id(W* widget, int id) {
  // The property is what IsCancelControl reads, and controlId 2 counts as Cancel, so no control on
  // a page may take id 2. The object name lets tests find a control by its id written as text.
  widget->setObjectName(QString::number(id));
  widget->setProperty("controlId", id);
  return widget;
}

QLabel* Label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps any markup characters in a label's text from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

PlayerSheetRunner& Runner() {
  // A function-local static, built on first use and shared by every sheet; while it is empty,
  // OpenPlayerSheet falls back to exec().
  static PlayerSheetRunner runner;
  return runner;
}

// Tab texts treat "&" as a mnemonic: a name from the file is shown as it is.
QString PlainTabText(const QString& text) {
  // For example, "A & B" becomes "A && B", which the tab shows as a single ampersand instead of
  // underlining a shortcut letter.
  QString out = text;
  return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// The setting is read on each call, so a change takes effect the next time a page is shown.
QString LicenseeAreaAddress() { return Q(GetSetting("general", "espaceLicencie", kDefaultLicenseeArea)); }

// ---------------------------------------------------------------- CJoueurPage

CJoueurPage::CJoueurPage(CTressilDoc& doc, std::int16_t playerId, int pageNumber, QWidget* parent)
    : CSafePropertyPage(QString(), parent),
      doc_(doc),
      playerId_(playerId),
      pageNumber_(pageNumber),
      federation_(FederationOf(doc.tournoi.type)) {
  // The player may be missing. team_ then stays false, only page 0 gets a caption, and no fields
  // are filled.
  const CJoueur* player = Player();
  team_ = player && player->bEquipe != 0;
  // Page 0's caption and icon depend on the player: a team, then sexe 'H', then every other case,
  // including a missing player. Member pages are named after the player in title case.
  if (pageNumber == 0) {
    if (team_) {
      SetCaption(LoadQString(171));
      SetTabIcon(TressilIcon(211));
    } else if (player && player->sexe == 'H') {
      SetCaption(LoadQString(172));
      SetTabIcon(TressilIcon(133));
    } else {
      SetCaption(LoadQString(173));
      SetTabIcon(TressilIcon(138));
    }
  } else if (player) {
    SetCaption(PlainTabText(Q(TitleCase(player->nom))));
  }
  // ShowPlayer writes into the controls BuildControls creates, so this order must hold.
  BuildControls();
  if (player) ShowPlayer(*player);
}

// The player is looked up by id on each call, so it follows the list as it is now and is null once
// the id is gone.
CJoueur* CJoueurPage::Player() const { return doc_.joueurs.FindById(playerId_); }

void CJoueurPage::BuildControls() {
  // Used for the name and the town: any key is taken and typed letters become capitals.
  auto upper = [this](int id) {
    auto* edit = Id(new CFieldEdit(FieldKeys::Any, this), id);
    edit->SetUpperCase(true);
    return edit;
  };
  nom_ = upper(1069);
  prenom_ = Id(new QLineEdit(this), 1251);
  club_ = Id(new QLineEdit(this), 1020);
  nationalite_ = Id(new QLineEdit(this), 1110);
  dateNais_ = Id(new CDateEdit(this), 1071);

  // The federation's own licence, ranking and phone controls.
  switch (federation_) {
    case Federation::FFT:
      licence_ = new CLicenceFFTEdit(this);
      simple_ = new CClassementFFTCombo(this);
      double_ = new CClassementFFTCombo(this);
      telephone1_ = new CTelephoneFFTEdit(this);
      telephone2_ = new CTelephoneFFTEdit(this);
      break;
    case Federation::FIT:
      licence_ = new CLicenceFITEdit(this);
      simple_ = new CClassementFITCombo(this);
      double_ = new CClassementFITCombo(this);
      telephone1_ = new CTelephoneEdit(this);
      telephone2_ = new CTelephoneEdit(this);
      break;
    case Federation::Other:
      licence_ = new CLicenceEdit(this);
      simple_ = new CClassementCombo(this);
      double_ = new CClassementCombo(this);
      telephone1_ = new CTelephoneEdit(this);
      telephone2_ = new CTelephoneEdit(this);
      break;
  }
  // The ids are given after the switch so each federation's control carries the same id. The base
  // combo's Fill adds nothing, so the Other lists hold only what Select adds later.
  Id(licence_, 1070)->SetUpperCase(true);
  Id(simple_, 1247);
  Id(double_, 1255);
  Id(telephone1_, 1634);
  Id(telephone2_, 1635);
  simple_->Fill();
  double_->Fill();

  assimile_ = Id(new QCheckBox(tr("Assimilé"), this), 1257);
  etranger_ = Id(new QCheckBox(tr("Etranger"), this), 1256);
  certificat_ = Id(new QCheckBox(tr("Certificat"), this), 1258);
  category_ = Id(Label(tr("Catégorie"), this), 1105);

  solde_ = Id(new CMontantEdit(this), 1006);
  cheque_ = Id(new CMontantEdit(this), 1007);
  espece_ = Id(new CMontantEdit(this), 1008);
  toCheque_ = Id(new QPushButton(QStringLiteral(">>"), this), 1097);
  toEspece_ = Id(new QPushButton(QStringLiteral(">>"), this), 1096);
  // With autoDefault off, giving one of these buttons the focus does not make it the default, so
  // Enter is not taken by it. The width is the advance of ">>" plus 16 pixels.
  for (QPushButton* b : {toCheque_, toEspece_}) {
    b->setAutoDefault(false);
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  }

  adresse1_ = Id(new QLineEdit(this), 1630);
  adresse2_ = Id(new QLineEdit(this), 1631);
  codePostal_ = Id(new CFieldEdit(FieldKeys::Digits, this), 1632);
  ville_ = upper(1633);
  email_ = Id(new QLineEdit(this), 1636);
  commentaire_ = Id(new QPlainTextEdit(this), 1019);
  // Tab leaves the comment box instead of inserting a tab character, so the tab order below goes
  // through it.
  commentaire_->setTabChangesFocus(true);
  link_ = Id(new CLinkStatic(tr("Accès à l'espace licencié"), this), 1073);
  link_->setTextFormat(Qt::PlainText);
  // The labels sit beside their fields without naming them: each field is named here, the
  // lines of one label apart.
  const std::pair<QWidget*, QString> names[] = {
      {simple_, tr("Clt Simple")},          {double_, tr("Clt Double")},
      {toCheque_, tr("Solde en chèque")},   {toEspece_, tr("Solde en espèces")},
      {adresse1_, tr("Adresse")},           {adresse2_, tr("Adresse, suite")},
      {codePostal_, tr("Code postal")},     {ville_, tr("Ville")},
      {telephone1_, tr("Téléphone 1")},     {telephone2_, tr("Téléphone 2")},
      {email_, tr("Mél")},                  {commentaire_, tr("Commentaire")}};
  for (const auto& [field, name] : names) field->setAccessibleName(name);
  // The link stays hidden until ShowPlayer finds a player who is not a team.
  link_->hide();

  // Identity.
  auto* identity = new QGroupBox(this);
  auto* grid = new QGridLayout(identity);
  grid->addWidget(Label(tr("Nom"), this), 0, 0);
  grid->addWidget(nom_, 0, 1);
  grid->addWidget(Label(tr("Prénom"), this), 0, 2);
  grid->addWidget(prenom_, 0, 3);
  grid->addWidget(Label(tr("Club"), this), 1, 0);
  grid->addWidget(club_, 1, 1);
  grid->addWidget(Label(tr("Nationalité"), this), 1, 2);
  grid->addWidget(nationalite_, 1, 3);
  grid->addWidget(Label(tr("Date nais"), this), 2, 0);
  grid->addWidget(dateNais_, 2, 1);
  grid->addWidget(category_, 2, 2, 1, 2);
  grid->addWidget(Label(tr("Licence"), this), 3, 0);
  grid->addWidget(licence_, 3, 1);
  grid->addWidget(link_, 3, 2, 1, 2);
  grid->addWidget(Label(tr("Clt Simple"), this), 4, 0);
  grid->addWidget(simple_, 4, 1);
  grid->addWidget(Label(tr("Clt Double"), this), 4, 2);
  grid->addWidget(double_, 4, 3);
  auto* flags = new QHBoxLayout;
  flags->addWidget(assimile_);
  flags->addWidget(etranger_);
  flags->addWidget(certificat_);
  flags->addStretch(1);
  grid->addLayout(flags, 5, 0, 1, 4);

  // Money.
  auto* money = new QGroupBox(this);
  auto* moneyGrid = new QGridLayout(money);
  moneyGrid->addWidget(Id(Label(tr("Solde"), this), 1103), 0, 0);
  moneyGrid->addWidget(solde_, 0, 2);
  moneyGrid->addWidget(Label(tr("Chèque"), this), 1, 0);
  moneyGrid->addWidget(toCheque_, 1, 1);
  moneyGrid->addWidget(cheque_, 1, 2);
  moneyGrid->addWidget(Label(tr("Espèces"), this), 2, 0);
  moneyGrid->addWidget(toEspece_, 2, 1);
  moneyGrid->addWidget(espece_, 2, 2);
  moneyGrid->setRowStretch(3, 1);

  // Address and contact.
  auto* contact = new QGroupBox(this);
  auto* contactGrid = new QGridLayout(contact);
  contactGrid->addWidget(Label(tr("Adresse"), this), 0, 0);
  contactGrid->addWidget(adresse1_, 0, 1, 1, 2);
  contactGrid->addWidget(adresse2_, 1, 1, 1, 2);
  contactGrid->addWidget(codePostal_, 2, 1);
  contactGrid->addWidget(ville_, 2, 2);
  contactGrid->addWidget(Label(tr("Téléphones"), this), 3, 0);
  contactGrid->addWidget(telephone1_, 3, 1);
  contactGrid->addWidget(telephone2_, 3, 2);
  contactGrid->addWidget(Label(tr("Mél"), this), 4, 0);
  contactGrid->addWidget(email_, 4, 1, 1, 2);
  contactGrid->setColumnStretch(2, 2);
  // The postcode box is as wide as seven zeros plus 12 pixels.
  codePostal_->setMaximumWidth(codePostal_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);

  auto* lower = new QHBoxLayout;
  lower->addWidget(money);
  lower->addWidget(contact, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(identity);
  layout->addLayout(lower);
  layout->addWidget(commentaire_, 1);

  connect(toCheque_, &QPushButton::clicked, this, [this] { MoveBalanceTo(cheque_); });
  connect(toEspece_, &QPushButton::clicked, this, [this] { MoveBalanceTo(espece_); });
  connect(solde_, &QLineEdit::textChanged, this, [this] { RefreshSoldeColour(); });
  // fieldLeft comes from the date field only after its check passes, so the category is worked out
  // only from an accepted date.
  connect(dateNais_, &CFieldEdit::fieldLeft, this, [this] { OnBirthDateLeft(); });
  // Tab order: the template's, top to bottom.
  QWidget* order[] = {nom_,      prenom_,   club_,     nationalite_, dateNais_, licence_,  simple_,
                      double_,   assimile_, etranger_, certificat_,  solde_,    toCheque_, cheque_,
                      toEspece_, espece_,   adresse1_, adresse2_,    codePostal_, ville_, telephone1_,
                      telephone2_, email_,  commentaire_};
  // Each call puts order[i] after order[i - 1]. Starting at 1 links the 24 widgets with 23 calls.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void CJoueurPage::ShowPlayer(const CJoueur& p) {
  nom_->setText(Q(p.nom));
  prenom_->setText(Q(p.prenom));
  club_->setText(Q(p.club));
  nationalite_->setText(Q(p.nationalite));
  dateNais_->setText(Q(p.dateNais));
  licence_->setText(Q(p.licence));
  adresse1_->setText(Q(p.adresse1));
  adresse2_->setText(Q(p.adresse2));
  codePostal_->setText(Q(p.codePostal));
  ville_->setText(Q(p.ville));
  telephone1_->setText(Q(p.telephone1));
  telephone2_->setText(Q(p.telephone2));
  email_->setText(Q(p.email));
  commentaire_->setPlainText(Q(p.commentaire));
  solde_->SetValue(p.solde);
  cheque_->SetValue(p.montantCheque);
  espece_->SetValue(p.montantEspece);
  etranger_->setChecked(p.etranger != 0);
  assimile_->setChecked(p.assimile != 0);
  certificat_->setChecked(p.bCertificat != 0);
  // Select adds a ranking the list lacks, so the stored ranking is shown and read back unchanged.
  simple_->Select(Q(p.clastSimple));
  double_->Select(Q(p.clastDouble));

  // A team has no licence, rankings, certificate or first name of its own, so these controls are
  // disabled. The licence link is shown only for a single player.
  for (QWidget* w : std::initializer_list<QWidget*>{licence_, simple_, double_, certificat_, prenom_})
    w->setEnabled(!team_);
  if (!team_) {
    link_->SetURL(LicenseeAreaAddress());
    link_->show();
  }
  // Only the FFT page shows a category, worked out for the tournament's season year; on other
  // pages the label is emptied.
  category_->setText(federation_ == Federation::FFT ? Q(p.GetCategory(doc_.tournoi.GetSeasonYear())) : QString());
  RefreshSoldeColour();
}

// The three amounts go to the rule function of the same name, which moves the balance to the
// chosen payment. Only the target and the balance are written back; setting the balance fires
// textChanged, which redraws its colour.
void CJoueurPage::MoveBalanceTo(CMontantEdit* target) {
  PlayerSheetValues v;
  v.solde = solde_->GetValue();
  v.montantCheque = cheque_->GetValue();
  v.montantEspece = espece_->GetValue();
  tressil::MoveBalanceTo(v, target == cheque_ ? PaidBy::Cheque : PaidBy::Cash);
  target->SetValue(target == cheque_ ? v.montantCheque : v.montantEspece);
  solde_->SetValue(v.solde);
}

QColor CJoueurPage::SoldeColour() const { return solde_->palette().color(QPalette::Text); }

void CJoueurPage::RefreshSoldeColour() {
  QPalette palette = solde_->palette();
  // The normal colour comes from the page's palette, not the field's. The field's own palette may
  // already hold red, and taking it from there would keep a settled balance red.
  const QColor normal = this->palette().color(QPalette::Text);
  palette.setColor(QPalette::Text, IsBalanceShownInRed(Std(solde_->text())) ? QColor(255, 0, 0) : normal);
  solde_->setPalette(palette);
}

// A temporary player carrying only the year makes the category depend on the year the field kept.
// For example, a kept year of 2010 gives dateNais "2010"; with Year() at -1, dateNais keeps its
// default.
void CJoueurPage::OnBirthDateLeft() {
  if (federation_ != Federation::FFT) return;
  // Only the year the field kept counts for the category.
  CJoueur born;
  if (dateNais_->Year() >= 0) born.dateNais = std::to_string(dateNais_->Year());
  category_->setText(Q(born.GetCategory(doc_.tournoi.GetSeasonYear())));
}

bool CJoueurPage::CanLeave() {
  // The licence field reports itself; the focus goes back to it.
  return licence_->CheckLicence();
}

PlayerSheetValues CJoueurPage::Values() const {
  const CJoueur* p = Player();
  // The values start from the player's current sheet values, so anything the page has no control
  // for is kept. Without a player, they start from the defaults.
  PlayerSheetValues v = p ? OpenPlayerSheet(*p) : PlayerSheetValues{};
  v.nom = Std(nom_->text());
  v.prenom = Std(prenom_->text());
  v.club = Std(club_->text());
  v.nationalite = Std(nationalite_->text());
  v.dateNais = Std(dateNais_->text());
  v.licence = Std(licence_->text());
  v.adresse1 = Std(adresse1_->text());
  v.adresse2 = Std(adresse2_->text());
  v.codePostal = Std(codePostal_->text());
  v.ville = Std(ville_->text());
  v.telephone1 = Std(telephone1_->text());
  v.telephone2 = Std(telephone2_->text());
  v.email = Std(email_->text());
  v.commentaire = Std(commentaire_->toPlainText());
  if (!team_) {  // a team's rankings are not edited here
    v.clastSimple = Std(simple_->currentText());
    v.clastDouble = Std(double_->currentText());
  }
  v.etranger = etranger_->isChecked();
  v.assimile = assimile_->isChecked();
  v.certificat = certificat_->isChecked();
  v.solde = solde_->GetValue();
  v.montantCheque = cheque_->GetValue();
  v.montantEspece = espece_->GetValue();
  return v;
}

// The sheet writes its pages through the desk, once all of them may be left.
bool CJoueurPage::OnApply() { return true; }

// Clearing the licence lets CanLeave pass, so the sheet can close.
void CJoueurPage::OnCancel() { licence_->clear(); }

// ---------------------------------------------------------------- CJoueursDlg

CJoueursDlg::CJoueursDlg(QWidget* parent, CTressilDoc& doc, std::int16_t playerId)
    : CGraphicPropertySheet(174, parent, 0, NoApplyButton), doc_(doc), playerId_(playerId) {
  SetHelpContext(kHelpContext);
  AddPage(new CJoueurPage(doc, playerId, 0));
  const CJoueur* player = doc.joueurs.FindById(playerId);
  if (player && player->bEquipe) {
    // The count is clamped to [0, kMaxEquipiers] so iEquipier is never read out of range; a
    // negative nEquipier gives no member pages. Page numbers keep the member's slot: if member 1
    // is missing, the pages are numbered 1 and 3.
    const int members = std::clamp<int>(player->nEquipier, 0, CJoueur::kMaxEquipiers);
    for (int i = 0; i < members; ++i) {
      const std::int16_t member = player->iEquipier[static_cast<std::size_t>(i)];
      // A member the day does not hold gets no page.
      if (!doc.joueurs.FindById(member)) continue;
      AddPage(new CJoueurPage(doc, member, i + 1));
    }
  }
}

// The cast holds because the constructor adds only CJoueurPage pages.
CJoueurPage* CJoueursDlg::PlayerPage(int index) const { return static_cast<CJoueurPage*>(Page(index)); }

void CJoueursDlg::accept() {
  // The base accept may refuse, for example when a page's CanLeave fails, and leave the dialog
  // open. Only an accepted result goes on to write anything.
  CGraphicPropertySheet::accept();
  if (result() != QDialog::Accepted) return;
  // One action for the whole sheet: the pages shown, as one step.
  DeskAction action;
  action.kind = DeskActionKind::PlayerSheet;
  action.player = playerId_;
  for (int i = 0; i < PageCount(); ++i) {
    const CJoueurPage* page = PlayerPage(i);
    // Pages never shown are skipped, as are pages whose player has left the list. The rest go to
    // the desk together in one action.
    if (page->WasShown() && doc_.joueurs.FindById(page->PlayerId()))
      action.pages.push_back({page->PlayerId(), page->Values()});
  }
  const DeskOutcome outcome = ApplyDeskAction(doc_, action);
  // The dialog has already closed by now, so a refusal reaches the user only as a warning in the
  // document's messages.
  if (!outcome.Done()) doc_.Messages().AddMessage(ICON_WARNING, outcome.reason);
}

bool CanOpenPlayerSheet(const CTressilDoc& doc, std::int16_t playerId) {
  return doc.joueurs.FindById(playerId) != nullptr;
}

void SetPlayerSheetRunner(PlayerSheetRunner runner) { Runner() = std::move(runner); }

bool OpenPlayerSheet(QWidget* parent, CTressilDoc& doc, std::int16_t playerId) {
  // Returns false before any dialog is built.
  if (!CanOpenPlayerSheet(doc, playerId)) return false;
  CJoueursDlg sheet(parent, doc, playerId);
  // A set runner gets the sheet and its int is taken as the result; an empty one falls back to
  // exec().
  const int result = Runner() ? Runner()(sheet) : sheet.exec();
  return result == QDialog::Accepted;
}

}  // namespace tressil
