/*
 * Lists the proposals waiting on the board's player desk, one line per proposal built from the day
 * by Describe, with each proposal's id kept on its list item. Confirm and Refuse hand the selected
 * ids to the board command, and both end with Refresh. Refresh rebuilds the list and restores the
 * earlier selection by id. Refresh also runs when the board emits proposalsChanged and after the
 * code of the day is changed. Only Confirm can fill the problem label, from the text the board
 * returns.
 */
#include "comm/ProposalsDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "comm/BoardCommand.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

// An id of -1, or one with no matching player, falls back to the number itself: -1 shows as "-1".
// The name is trimmed so that an empty first name leaves no trailing space.
QString Side(const CTressilDoc& doc, std::int16_t id) {
  const CJoueur* p = id == -1 ? nullptr : doc.joueurs.FindById(id);
  return p ? QString::fromStdString(p->nom + " " + p->prenom).trimmed() : QString::number(id);
}

// One line of the list: when, what, who, and why the desk must look closer.
QString Describe(const CTressilDoc& doc, const Proposal& p) {
  // The match may be missing. An arrival then has no time or court, and a result shows empty
  // names.
  const CMatch* m = doc.matches.FindByKey(p.match);
  const QString time = QString::fromStdString(p.time);
  if (p.kind == ProposalKind::Arrival) {
    QString line = CProposalsDlg::tr("%1  arrivée signalée : %2").arg(time, Side(doc, p.player));
    if (m)
      line += QStringLiteral("  (%1 %2)").arg(QString::fromStdString(m->boite.heure),
                                               QString::fromStdString(m->boite.court));
    if (ArrivalNeedsOffice(doc, p.match, p.slot)) line += "  " + CProposalsDlg::tr("— passez au bureau");
    return line;
  }
  const QString one = m ? Side(doc, m->iJoueur1) : QString();
  const QString two = m ? Side(doc, m->iJoueur2) : QString();
  // A winner of 1 names the first side; any other value names the second.
  QString line = CProposalsDlg::tr("%1  résultat proposé : %2 contre %3, vainqueur %4, %5")
                     .arg(time, one, two, p.winner == 1 ? one : two,
                          QString::fromStdString(p.score));
  if (p.conflict) line += "  " + CProposalsDlg::tr("— conflit : corrigez sur la feuille de match");
  return line;
}

}  // namespace

CProposalsDlg::CProposalsDlg(CBoardCommand& board, const CTressilDoc& doc, QWidget* parent)
    : QDialog(parent),
      board_(board),
      doc_(doc),
      code_(new QLabel(this)),
      list_(new QListWidget(this)),
      problem_(new QLabel(this)),
      confirm_(new QPushButton(tr("Confirmer"), this)),
      refuse_(new QPushButton(tr("Refuser"), this)) {
  setWindowTitle(tr("À confirmer"));
  setObjectName(QStringLiteral("proposalsDialog"));
  code_->setObjectName(QStringLiteral("dayCode"));
  list_->setObjectName(QStringLiteral("proposalList"));
  problem_->setObjectName(QStringLiteral("proposalProblem"));
  confirm_->setObjectName(QStringLiteral("confirmProposals"));
  refuse_->setObjectName(QStringLiteral("refuseProposals"));
  // Plain text, so that names and the code taken from the day are never read as rich text.
  code_->setTextFormat(Qt::PlainText);
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->hide();
  // Several proposals can be selected, so one Confirm or Refuse acts on all of them at once.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setAccessibleName(tr("À confirmer"));
  auto* newCode = new QPushButton(tr("Changer le code"), this);
  newCode->setObjectName(QStringLiteral("newDayCode"));
  confirm_->setDefault(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(confirm_, QDialogButtonBox::ActionRole);
  buttons->addButton(refuse_, QDialogButtonBox::ActionRole);
  auto* top = new QHBoxLayout;
  top->addWidget(code_, 1);
  top->addWidget(newCode);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(confirm_, &QPushButton::clicked, this, &CProposalsDlg::Confirm);
  connect(refuse_, &QPushButton::clicked, this, &CProposalsDlg::Refuse);
  // Activating an item (Enter or a double click) confirms the whole selection, not just that item.
  connect(list_, &QListWidget::itemActivated, this, &CProposalsDlg::Confirm);
  // The Delete shortcut is scoped to the list, so it refuses only while the list has focus.
  connect(new QShortcut(QKeySequence::Delete, list_), &QShortcut::activated, this,
          &CProposalsDlg::Refuse);
  connect(newCode, &QPushButton::clicked, this, [this] {
    board_.ChangeCode();
    // Refresh shows the new code and rebuilds the list as it stands after the change.
    Refresh();
  });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    // Confirm and Refuse are usable only while something is selected.
    confirm_->setEnabled(!Selected().empty());
    refuse_->setEnabled(!Selected().empty());
  });
  connect(&board_, &CBoardCommand::proposalsChanged, this, &CProposalsDlg::Refresh);
  resize(640, 360);
  Refresh();
}

void CProposalsDlg::Refresh() {
  code_->setText(tr("Code du jour : %1").arg(QString::fromStdString(board_.PlayerDesk().Code())));
  // The ids are taken before clear(), because clear() deletes the items. If proposal 7 was
  // selected and is still waiting, it is selected again; if it was confirmed and left, nothing
  // matches and the first row is chosen below.
  const std::vector<std::uint32_t> selected = Selected();
  list_->clear();
  for (const Proposal& p : board_.PlayerDesk().Proposals().Waiting()) {
    auto* item = new QListWidgetItem(Describe(doc_, p), list_);
    item->setData(Qt::UserRole, p.id);
    if (std::find(selected.begin(), selected.end(), p.id) != selected.end()) item->setSelected(true);
  }
  // With nothing selected but a list that is not empty, the first row is selected, so that Enter
  // always acts on a proposal.
  if (list_->selectedItems().isEmpty() && list_->count() > 0) {
    list_->setCurrentRow(0);
    list_->item(0)->setSelected(true);
  }
  // This is set here as well, so that an empty list leaves both buttons disabled.
  confirm_->setEnabled(!Selected().empty());
  refuse_->setEnabled(!Selected().empty());
}

// The ids stored under Qt::UserRole, in list order.
std::vector<std::uint32_t> CProposalsDlg::Selected() const {
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) ids.push_back(list_->item(i)->data(Qt::UserRole).toUInt());
  return ids;
}

void CProposalsDlg::Confirm() {
  QString refused;
  // The board fills `refused` with the reason any proposal could not be confirmed. The label
  // appears only when that text is not empty, and Refresh then drops the proposals that were
  // accepted.
  board_.ConfirmProposals(Selected(), &refused, this);
  problem_->setText(refused);
  problem_->setVisible(!refused.isEmpty());
  Refresh();
}

void CProposalsDlg::Refuse() {
  board_.RefuseProposals(Selected());
  // A refusal clears the problem left by an earlier confirmation.
  problem_->hide();
  Refresh();
}

}  // namespace tressil
