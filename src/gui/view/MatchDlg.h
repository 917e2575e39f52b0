#pragma once
// The match sheet (dialog 136, "Fiche match"): the match and both players, the arrivals and
// the launch stamped by a click, the court used, the winner and the score with walk-over,
// retirement or defaulting winner, postponement, the winner's next call-up and the note.
// It shows a copy of the match and writes nothing until OK, which goes through the desk's
// ValidateMatchSheet (the day marked modified, the winner carried on).
#include <QDialog>
#include <cstdint>
#include <functional>

#include "document/Desk.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tressil {

class CGraphicButton;
class CScoreEdit;
class CHeaderBanner;
class CMatch;
class CTressilDoc;

class CMatchDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1205;

  // doc and match must outlive the dialog.
  CMatchDlg(QWidget* parent, CTressilDoc& doc, CMatch& match);
  ~CMatchDlg() override;

  // The player sheet of a player of the match ("Fiche ..."); true on OK. Tests replace it.
  std::function<bool(std::int16_t playerId)> openPlayerSheet;

  // The controls' state as OK would write it.
  MatchSheetValues Values() const;

  void accept() override;

  // One player's part of the sheet.
  struct PlayerPart {
    QLabel* name = nullptr;         // 1012 / 1014
    QLabel* details = nullptr;      // 1013 / 1019
    QLabel* balance = nullptr;      // 1015 / 1020
    QLabel* entries = nullptr;      // 1037 / 1038
    QLabel* certificate = nullptr;  // 1048 / 1049
    QLabel* entrant = nullptr;      // 1035 / 1036
    QCheckBox* arrived = nullptr;   // 1016 / 1021
    CGraphicButton* sheet = nullptr;  // 1018 / 1022
    QLabel* notified = nullptr;     // 1041 / 1042
    QLabel* notNotified = nullptr;  // 1040 / 1045
    QCheckBox* winner = nullptr;    // 1024 / 1025
  };
  const PlayerPart& Player(int slot) const { return slot == 1 ? p1_ : p2_; }

  CHeaderBanner* Banner() const { return banner_; }
  QLabel* PlannedTime() const { return heure_; }       // 1023
  QLabel* PlannedCourt() const { return court_; }      // 1011
  QLabel* Category() const { return categorie_; }      // 1008
  QLabel* Format() const { return format_; }           // 1009
  QLabel* Draw() const { return tableau_; }            // 1010
  QLabel* Estimate() const { return estimate_; }       // the forecast's line
  QCheckBox* Launched() const { return launched_; }    // 1017
  QComboBox* CourtUsed() const { return courtUsed_; }  // 1104
  CScoreEdit* Score() const { return score_; }         // 1026
  QCheckBox* Walkover() const { return wo_; }          // 1032
  QCheckBox* Retired() const { return ab_; }           // 1033
  QCheckBox* Defaulted() const { return vd_; }         // 1034
  QLabel* EndCaption() const { return endCaption_; }   // 1031
  QLabel* EndTime() const { return endTime_; }         // 1030
  QLabel* NextMatch() const { return next_; }          // 1027
  QLabel* NoWinnerIcon() const { return noWinner_; }   // 1067
  QCheckBox* Told() const { return told_; }            // 1029
  QPlainTextEdit* Note() const { return note_; }       // 1028
  QCheckBox* Postponed() const { return postponed_; }  // 1109
  QLabel* PostponedLabel() const { return postponedLabel_; }  // 1110
  QLabel* CallLabel() const { return call_; }  // the latest call to court, hidden when none
  CGraphicButton* OkButton() const { return ok_; }
  CGraphicButton* CancelButton() const { return cancel_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  QLayout* BuildPlayerPart(PlayerPart& part, int slot);
  void Load();
  void FillPlayer(int slot);
  // Which box wins decides what the result controls allow.
  void ApplyScoreRule();
  void ApplyWinnerRule();
  void OnWinnerClicked(int slot);
  void OnOutcomeClicked(QCheckBox* box);
  void OnPlayerSheet(int slot);
  void ResultEdited() { resultEdited_ = true; }

  CTressilDoc& doc_;
  CMatch& match_;
  bool resultEdited_ = false;

  CHeaderBanner* banner_ = nullptr;
  QLabel* heure_ = nullptr;
  QLabel* court_ = nullptr;
  QLabel* call_ = nullptr;
  QLabel* categorie_ = nullptr;
  QLabel* format_ = nullptr;
  QLabel* tableau_ = nullptr;
  QLabel* estimate_ = nullptr;
  QCheckBox* launched_ = nullptr;
  QComboBox* courtUsed_ = nullptr;
  PlayerPart p1_;
  PlayerPart p2_;
  CScoreEdit* score_ = nullptr;
  QCheckBox* wo_ = nullptr;
  QCheckBox* ab_ = nullptr;
  QCheckBox* vd_ = nullptr;
  QLabel* endCaption_ = nullptr;
  QLabel* endTime_ = nullptr;
  QLabel* next_ = nullptr;
  QLabel* noWinner_ = nullptr;
  QCheckBox* told_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QCheckBox* postponed_ = nullptr;
  QLabel* postponedLabel_ = nullptr;
  CGraphicButton* ok_ = nullptr;
  CGraphicButton* cancel_ = nullptr;
};

}  // namespace tressil
