#pragma once
// "À confirmer": what players said through the court board, waiting for the desk. Enter
// confirms the selected ones (the desk's own action, with all its rules), Suppr refuses
// them; the code of the day is shown and can be changed. Names come from the day as plain
// text.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tressil {

class CBoardCommand;
class CTressilDoc;

class CProposalsDlg : public QDialog {
  Q_OBJECT
 public:
  CProposalsDlg(CBoardCommand& board, const CTressilDoc& doc, QWidget* parent = nullptr);
  // The list as it stands now (called when proposals come or go).
  void Refresh();

 private:
  void Confirm();
  void Refuse();
  std::vector<std::uint32_t> Selected() const;

  CBoardCommand& board_;
  const CTressilDoc& doc_;
  QLabel* const code_;
  QListWidget* const list_;
  QLabel* const problem_;
  QPushButton* const confirm_;
  QPushButton* const refuse_;
};

}  // namespace tressil
