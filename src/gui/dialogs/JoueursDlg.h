#pragma once
// The player sheet: everything the day holds about one player or one team, and the money
// taken at the desk. A team's sheet has its own page first, then one page per member found
// in the player list. It works on the players of the open document and writes them back
// only on OK; Cancel writes nothing.
#include <QString>
#include <cstdint>
#include <functional>

#include "controls/PropertySheet.h"
#include "document/Desk.h"
#include "rules/Fields.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tressil {

class CClassementCombo;
class CDateEdit;
class CJoueur;
class CLicenceEdit;
class CLinkStatic;
class CMontantEdit;
class CTelephoneEdit;
class CTressilDoc;

// The address link 1073 opens: setting "general"/"espaceLicencie", the federation's
// licensee-area page by default.
QString LicenseeAreaAddress();
inline constexpr const char* kDefaultLicenseeArea = "https://www.fft.fr/action/espace_licencies/login.asp";

class CJoueurPage : public CSafePropertyPage {
  Q_OBJECT
 public:
  // Page 0 is the sheet's first page. The player must be in the document's list.
  CJoueurPage(CTressilDoc& doc, std::int16_t playerId, int pageNumber, QWidget* parent = nullptr);

  std::int16_t PlayerId() const { return playerId_; }
  int PageNumber() const { return pageNumber_; }
  Federation PageFederation() const { return federation_; }

  // The licence must pass before the page is left (another tab or OK).
  bool CanLeave() override;
  // Nothing: the sheet writes every page through the desk (CJoueursDlg::accept).
  bool OnApply() override;
  // What the page holds, for the desk to check and write.
  PlayerSheetValues Values() const;
  // The licence is emptied so that no check can hold the sheet open.
  void OnCancel() override;

  // The controls, for the sheet's callers and tests (template ids in comments).
  QLineEdit* NomEdit() const { return nom_; }                   // 1069
  QLineEdit* PrenomEdit() const { return prenom_; }             // 1251
  QLineEdit* ClubEdit() const { return club_; }                 // 1020
  QLineEdit* NationaliteEdit() const { return nationalite_; }   // 1110
  CDateEdit* DateNaisEdit() const { return dateNais_; }         // 1071
  CLicenceEdit* LicenceEdit() const { return licence_; }        // 1070
  CClassementCombo* SimpleCombo() const { return simple_; }     // 1247
  CClassementCombo* DoubleCombo() const { return double_; }     // 1255
  QCheckBox* AssimileBox() const { return assimile_; }          // 1257
  QCheckBox* EtrangerBox() const { return etranger_; }          // 1256
  QLabel* CategoryLabel() const { return category_; }           // 1105
  CMontantEdit* SoldeEdit() const { return solde_; }            // 1006
  CMontantEdit* ChequeEdit() const { return cheque_; }          // 1007
  CMontantEdit* EspeceEdit() const { return espece_; }          // 1008
  QPushButton* ToChequeButton() const { return toCheque_; }     // 1097
  QPushButton* ToEspeceButton() const { return toEspece_; }     // 1096
  QCheckBox* CertificatBox() const { return certificat_; }      // 1258
  QLineEdit* Adresse1Edit() const { return adresse1_; }         // 1630
  QLineEdit* Adresse2Edit() const { return adresse2_; }         // 1631
  QLineEdit* CodePostalEdit() const { return codePostal_; }     // 1632
  QLineEdit* VilleEdit() const { return ville_; }               // 1633
  CTelephoneEdit* Telephone1Edit() const { return telephone1_; }  // 1634
  CTelephoneEdit* Telephone2Edit() const { return telephone2_; }  // 1635
  QLineEdit* EmailEdit() const { return email_; }               // 1636
  QPlainTextEdit* CommentaireEdit() const { return commentaire_; }  // 1019
  CLinkStatic* LicenseeLink() const { return link_; }           // 1073

  // The colour the balance is drawn in: red while it is not zero.
  QColor SoldeColour() const;

 private:
  CJoueur* Player() const;
  void BuildControls();
  void ShowPlayer(const CJoueur& player);
  void MoveBalanceTo(CMontantEdit* target);
  void RefreshSoldeColour();
  void OnBirthDateLeft();

  CTressilDoc& doc_;
  const std::int16_t playerId_;
  const int pageNumber_;
  const Federation federation_;
  bool team_ = false;

  QLineEdit* nom_ = nullptr;
  QLineEdit* prenom_ = nullptr;
  QLineEdit* club_ = nullptr;
  QLineEdit* nationalite_ = nullptr;
  CDateEdit* dateNais_ = nullptr;
  CLicenceEdit* licence_ = nullptr;
  CClassementCombo* simple_ = nullptr;
  CClassementCombo* double_ = nullptr;
  QCheckBox* assimile_ = nullptr;
  QCheckBox* etranger_ = nullptr;
  QLabel* category_ = nullptr;
  CMontantEdit* solde_ = nullptr;
  CMontantEdit* cheque_ = nullptr;
  CMontantEdit* espece_ = nullptr;
  QPushButton* toCheque_ = nullptr;
  QPushButton* toEspece_ = nullptr;
  QCheckBox* certificat_ = nullptr;
  QLineEdit* adresse1_ = nullptr;
  QLineEdit* adresse2_ = nullptr;
  QLineEdit* codePostal_ = nullptr;
  QLineEdit* ville_ = nullptr;
  CTelephoneEdit* telephone1_ = nullptr;
  CTelephoneEdit* telephone2_ = nullptr;
  QLineEdit* email_ = nullptr;
  QPlainTextEdit* commentaire_ = nullptr;
  CLinkStatic* link_ = nullptr;
};

class CJoueursDlg : public CGraphicPropertySheet {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1200;

  // Builds the pages of that player (and of a team's members found in the list). The id
  // should be in the list: check with CanOpenPlayerSheet, or use OpenPlayerSheet.
  CJoueursDlg(QWidget* parent, CTressilDoc& doc, std::int16_t playerId);

  CJoueurPage* PlayerPage(int index) const;

  // OK: every shown page writes its player back, through the desk as one action.
  void accept() override;

 private:
  CTressilDoc& doc_;
  std::int16_t playerId_;
};

// Whether that id names a player of the document.
bool CanOpenPlayerSheet(const CTressilDoc& doc, std::int16_t playerId);

// Opens the player sheet on that player of the document, modally. True when it ended
// with OK: every field was written back and the day marked modified. Returns false
// without opening anything when the id is not in the player list.
bool OpenPlayerSheet(QWidget* parent, CTressilDoc& doc, std::int16_t playerId);

// How OpenPlayerSheet runs the sheet (exec() by default); tests drive it instead and
// return the dialog's result. nullptr restores exec().
using PlayerSheetRunner = std::function<int(CJoueursDlg& sheet)>;
void SetPlayerSheetRunner(PlayerSheetRunner runner);

}  // namespace tressil
