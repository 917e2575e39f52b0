/*
 * Shows and edits one match's sheet: the schedule, launch and postponement, both players, the
 * result and a note. The constructor builds every widget first, then Load fills them from
 * OpenMatchSheet, the document, the forecast and the desk data; Load writes into widgets
 * BuildControls made, so that order is required. Desk clicks go through handlers that keep
 * dependent controls in step (ApplyScoreRule, ApplyWinnerRule) and call ResultEdited. On
 * validation, Values gathers the controls into MatchSheetValues, which accept sends as a desk
 * action; a refused action leaves the dialog open.
 */
#include "view/MatchDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <bit>

#include "app/Help.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "controls/Icons.h"
#include "controls/QtStrings.h"
#include "controls/ValidatingEdits.h"
#include "document/DeskAction.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Cp1252.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "rules/Fields.h"
#include "text/ShownDate.h"

namespace tressil {

namespace {

enum : int {
  IDI_NOT_NOTIFIED = 167,
  IDI_NOTE = 143,
  IDI_CANCEL = 200,
  IDI_OK = 201,
  IDI_SHEET = 205,
  IDI_NO_WINNER = 208,
  IDI_MATCH_SHEET = 210,
  IDI_CERTIFICATE = 273,
  IDI_NO_CERTIFICATE = 274,
  IDI_ENTRANT = 275,
};

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Current clock time as HH:MM: the text stamped into the time check boxes when they are ticked.
QString Now() { return Q(FormatHHMM(Clock().Now())); }

// A label for text that comes from the file or the desk: never rich text.
QLabel* PlainLabel(QWidget* parent, const char* controlId, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  // The control id becomes the object name, so findChild can locate the widget by that id.
  label->setObjectName(QString::fromLatin1(controlId));
  return label;
}

QLabel* IconLabel(QWidget* parent, const char* controlId, int iconId) {
  auto* label = PlainLabel(parent, controlId);
  label->setPixmap(TressilIcon(iconId).pixmap(16, 16));
  // The icon id is kept as a property beside the pixmap so the shown icon can be read back;
  // SetIconOf keeps both in step.
  label->setProperty("iconId", iconId);
  return label;
}

void SetIconOf(QLabel* label, int iconId) {
  label->setPixmap(TressilIcon(iconId).pixmap(16, 16));
  label->setProperty("iconId", iconId);
}

// Bold Arial at the given point size; red sets pure red as WindowText in the label's own palette.
void Emphasize(QLabel* label, int points, bool red = false) {
  QFont font(QStringLiteral("Arial"), points);
  font.setBold(true);
  label->setFont(font);
  if (red) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
  }
}

// With red false the label takes its parent widget's text colour back, so the label needs a
// parent; this lets a balance turn red and back as the player changes.
void Red(QLabel* label, bool red = true) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   red ? QColor(255, 0, 0) : label->parentWidget()->palette().color(QPalette::WindowText));
  label->setPalette(palette);
}

QCheckBox* CheckBox(QWidget* parent, const char* controlId, const QString& text = {}) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(controlId));
  return box;
}

// A check box caption from the file: a '&' in it is no mnemonic.
QString Caption(const std::string& text) { return Q(text).replace('&', "&&"); }

}  // namespace

// Load runs after BuildControls because it writes into the widgets created there.
CMatchDlg::CMatchDlg(QWidget* parent, CTressilDoc& doc, CMatch& match)
    : QDialog(parent), doc_(doc), match_(match) {
  setWindowTitle(tr("Fiche match"));
  setObjectName(QStringLiteral("136"));
  BuildControls();
  Load();
}

CMatchDlg::~CMatchDlg() = default;

void CMatchDlg::BuildControls() {
  banner_ = new CHeaderBanner(this);
  banner_->setObjectName(QStringLiteral("1092"));

  // The match.
  auto* matchBox = new QGroupBox(tr("Match"), this);
  auto* grid = new QGridLayout(matchBox);
  auto* heureCaption = PlainLabel(matchBox, "1044", tr("Heure"));
  Emphasize(heureCaption, 10);
  heure_ = PlainLabel(matchBox, "1023");
  Emphasize(heure_, 10);
  court_ = PlainLabel(matchBox, "1011");
  categorie_ = PlainLabel(matchBox, "1008");
  format_ = PlainLabel(matchBox, "1009");
  tableau_ = PlainLabel(matchBox, "1010");
  grid->addWidget(heureCaption, 0, 0);
  grid->addWidget(heure_, 1, 0);
  grid->addWidget(new QLabel(tr("Court prévu"), matchBox), 0, 1);
  grid->addWidget(court_, 1, 1);
  grid->addWidget(new QLabel(tr("Catégorie"), matchBox), 0, 2);
  grid->addWidget(categorie_, 1, 2);
  grid->addWidget(new QLabel(tr("Format"), matchBox), 0, 3);
  grid->addWidget(format_, 1, 3);
  grid->addWidget(new QLabel(tr("Tableau"), matchBox), 0, 4);
  grid->addWidget(tableau_, 1, 4);

  // No caption: its text is the launch time, set by Load or by the click handler below.
  launched_ = CheckBox(matchBox, "1017");
  courtUsed_ = new QComboBox(matchBox);
  courtUsed_->setObjectName(QStringLiteral("1104"));
  // Editable so the desk can type a court not in the list; NoInsert keeps typed text out of the
  // list, and Values reads it through currentText.
  courtUsed_->setEditable(true);
  courtUsed_->setInsertPolicy(QComboBox::NoInsert);
  postponed_ = CheckBox(matchBox, "1109", tr("Reporté"));
  // Their text is a time, their box is named "Match": screen readers get what they are for.
  launched_->setAccessibleName(tr("Lancé à"));
  courtUsed_->setAccessibleName(tr("Court"));
  postponedLabel_ = PlainLabel(matchBox, "1110", tr("Match reporté"));
  Emphasize(postponedLabel_, 28, true);
  postponedLabel_->setVisible(false);
  grid->addWidget(new QLabel(tr("Lancé à"), matchBox), 2, 0);
  grid->addWidget(launched_, 2, 1);
  grid->addWidget(new QLabel(tr("Court"), matchBox), 2, 2);
  grid->addWidget(courtUsed_, 2, 3, 1, 2);
  grid->addWidget(postponed_, 3, 0);
  grid->addWidget(postponedLabel_, 3, 1, 1, 4);
  // The forecast's word on a match not started: "Horaire estimé : vers 15:10".
  estimate_ = PlainLabel(matchBox, "estimate");
  grid->addWidget(estimate_, 4, 0, 1, 5);
  // "appelé 14:32 · Court 3" while the match is called and not launched.
  call_ = PlainLabel(matchBox, "appel");
  call_->setVisible(false);
  grid->addWidget(call_, 5, 0, 1, 5);

  // The players, side by side.
  auto* players = new QHBoxLayout;
  // Each pass builds into p1_ or p2_ through the reference; the players' widgets are parented to
  // the dialog and moved into the group box when setLayout installs their layout.
  for (int slot : {1, 2}) {
    auto* box = new QGroupBox(slot == 1 ? tr("Joueur 1") : tr("Joueur 2"), this);
    box->setLayout(BuildPlayerPart(slot == 1 ? p1_ : p2_, slot));
    players->addWidget(box);
  }

  // The result.
  auto* resultBox = new QGroupBox(tr("Résultat"), this);
  auto* result = new QGridLayout(resultBox);
  score_ = new CScoreEdit(resultBox);
  score_->setObjectName(QStringLiteral("1026"));
  score_->setAccessibleName(tr("Score"));
  wo_ = CheckBox(resultBox, "1032", tr("wo"));
  ab_ = CheckBox(resultBox, "1033", tr("Abandon"));
  vd_ = CheckBox(resultBox, "1034", tr("Vainqueur défaillant"));
  endCaption_ = PlainLabel(resultBox, "1031", tr("Match terminé à"));
  endTime_ = PlainLabel(resultBox, "1030");
  result->addWidget(new QLabel(tr("Score"), resultBox), 0, 0);
  result->addWidget(score_, 0, 1, 1, 3);
  result->addWidget(wo_, 1, 1);
  result->addWidget(ab_, 1, 2);
  result->addWidget(vd_, 1, 3);
  result->addWidget(endCaption_, 2, 0, 1, 2);
  result->addWidget(endTime_, 2, 2);

  auto* nextCaption = PlainLabel(resultBox, "1043", tr("Prochain match :"));
  Emphasize(nextCaption, 10);
  next_ = PlainLabel(resultBox, "1027");
  Emphasize(next_, 10);
  noWinner_ = IconLabel(resultBox, "1067", IDI_NO_WINNER);
  noWinner_->setVisible(false);
  noWinner_->setAccessibleName(tr("Pas de prochain match pour le vainqueur"));
  told_ = CheckBox(resultBox, "1029", tr("ok"));
  result->addWidget(nextCaption, 3, 0);
  result->addWidget(next_, 3, 1, 1, 2);
  result->addWidget(noWinner_, 3, 3);
  result->addWidget(told_, 4, 1);

  auto* noteRow = new QHBoxLayout;
  QLabel* noteIcon = IconLabel(this, "1039", IDI_NOTE);
  noteIcon->setAccessibleName(tr("Note"));
  noteRow->addWidget(noteIcon, 0, Qt::AlignTop);
  note_ = new QPlainTextEdit(this);
  note_->setObjectName(QStringLiteral("1028"));
  note_->setAccessibleName(tr("Note"));  // its label is a picture
  note_->setTabChangesFocus(true);
  note_->setMaximumHeight(60);
  noteRow->addWidget(note_);

  ok_ = new CGraphicButton(tr("&Valider"), this);
  cancel_ = new CGraphicButton(tr("&Annuler"), this);
  cancel_->setProperty("controlId", 2);  // the focus going there checks no field
  ok_->setDefault(true);
  ApplyGraphicLook({{ok_, IDI_OK, IDS_MATCH_OK_TIP}, {cancel_, IDI_CANCEL, IDS_MATCH_CANCEL_TIP}});
  ApplyGraphicLook({{p1_.sheet, IDI_SHEET}, {p2_.sheet, IDI_SHEET}});
  // Both say "Fiche ...": each is named for its player.
  p1_.sheet->setAccessibleName(tr("Fiche du joueur 1"));
  p2_.sheet->setAccessibleName(tr("Fiche du joueur 2"));
  connect(ok_, &QPushButton::clicked, this, &CMatchDlg::accept);
  connect(cancel_, &QPushButton::clicked, this, &CMatchDlg::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 8, 12, 12);
  body->addWidget(matchBox);
  body->addLayout(players);
  body->addWidget(resultBox);
  body->addLayout(noteRow);
  body->addLayout(buttons);
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(banner_);
  top->addLayout(body);

  // The desk's clicks.
  connect(launched_, &QCheckBox::clicked, this, [this](bool checked) {
    launched_->setText(checked ? Now() : QString());
    courtUsed_->setEnabled(checked);
    courtUsed_->setEditText(checked ? Q(match_.boite.court) : QString());
  });
  // toggled also fires on setChecked, so the large label follows the box however its state
  // changes.
  connect(postponed_, &QCheckBox::toggled, postponedLabel_, &QWidget::setVisible);
  for (int slot : {1, 2}) {
    PlayerPart& part = slot == 1 ? p1_ : p2_;
    QCheckBox* arrived = part.arrived;
    // The arrival time is stamped on ticking and cleared on unticking; Values ignores the text of
    // an unticked box.
    connect(arrived, &QCheckBox::clicked, this,
            [arrived](bool checked) { arrived->setText(checked ? Now() : QString()); });
    connect(part.winner, &QCheckBox::clicked, this, [this, slot] { OnWinnerClicked(slot); });
    connect(part.sheet, &QPushButton::clicked, this, [this, slot] { OnPlayerSheet(slot); });
  }
  // Each box passes itself so the handler knows which outcome to keep.
  for (QCheckBox* box : {wo_, ab_, vd_})
    connect(box, &QCheckBox::clicked, this, [this, box] { OnOutcomeClicked(box); });
  // textEdited fires only on typing, not on setText or clear, so filling or clearing the score in
  // code never counts as an edit; a typed score unticks walk-over, which has no score.
  connect(score_, &QLineEdit::textEdited, this, [this](const QString& text) {
    ResultEdited();
    if (!text.isEmpty()) wo_->setChecked(false);
  });
}

// Same layout for both slots, with different control ids; the returned grid is installed on the
// slot's group box by the caller.
QLayout* CMatchDlg::BuildPlayerPart(PlayerPart& part, int slot) {
  QWidget* owner = this;
  const bool one = slot == 1;
  part.name = PlainLabel(owner, one ? "1012" : "1014");
  Emphasize(part.name, 12);
  part.details = PlainLabel(owner, one ? "1013" : "1019");
  part.balance = PlainLabel(owner, one ? "1015" : "1020", QStringLiteral("0.00"));
  part.entries = PlainLabel(owner, one ? "1037" : "1038", QStringLiteral("0"));
  part.certificate = PlainLabel(owner, one ? "1048" : "1049");
  part.entrant = IconLabel(owner, one ? "1035" : "1036", IDI_ENTRANT);
  part.entrant->setVisible(false);
  part.arrived = CheckBox(owner, one ? "1016" : "1021");
  // Greyed until FillPlayer finds the player, so an empty slot keeps its arrival box and sheet
  // button disabled.
  part.arrived->setEnabled(false);
  part.sheet = new CGraphicButton(tr("Fiche ..."), owner);
  part.sheet->setObjectName(QLatin1String(one ? "1018" : "1022"));
  part.sheet->setAutoDefault(false);
  part.sheet->setEnabled(false);
  part.notified = PlainLabel(owner, one ? "1041" : "1042");
  // Drawn in red; its text is set only when the player was not notified.
  Red(part.notified);
  part.notNotified = IconLabel(owner, one ? "1040" : "1045", IDI_NOT_NOTIFIED);
  part.notNotified->setVisible(false);
  part.winner = CheckBox(owner, one ? "1024" : "1025");
  // Each player's controls say whose they are.
  part.arrived->setAccessibleName(one ? tr("Arrivée du joueur 1") : tr("Arrivée du joueur 2"));
  part.winner->setAccessibleName(one ? tr("Vainqueur : joueur 1") : tr("Vainqueur : joueur 2"));
  part.entrant->setAccessibleName(one ? tr("Joueur 1 entrant") : tr("Joueur 2 entrant"));
  part.notNotified->setAccessibleName(one ? tr("Joueur 1 non prévenu")
                                          : tr("Joueur 2 non prévenu"));

  auto* arrivedCaption = PlainLabel(owner, one ? "1047" : "1046", tr("Arrivé :"));
  Emphasize(arrivedCaption, 10);
  auto* grid = new QGridLayout;
  grid->addWidget(part.name, 0, 0, 1, 3);
  grid->addWidget(part.entrant, 0, 3);
  grid->addWidget(part.details, 1, 0, 1, 3);
  grid->addWidget(part.certificate, 1, 3);
  grid->addWidget(new QLabel(tr("Solde"), owner), 2, 0);
  grid->addWidget(part.balance, 2, 1);
  grid->addWidget(part.entries, 2, 2);
  grid->addWidget(new QLabel(tr("inscription(s)"), owner), 2, 3);
  grid->addWidget(arrivedCaption, 3, 0);
  grid->addWidget(part.arrived, 3, 1);
  grid->addWidget(part.sheet, 3, 2, 1, 2);
  grid->addWidget(part.notNotified, 4, 0);
  grid->addWidget(part.notified, 4, 1, 1, 3);
  grid->addWidget(new QLabel(tr("Vainqueur"), owner), 5, 0);
  grid->addWidget(part.winner, 5, 1, 1, 3);
  return grid;
}

// bothKnown is false when either player id is -1; the launch box and both winner boxes then stay
// greyed.
void CMatchDlg::Load() {
  const CMatch& m = match_;
  const MatchSheetValues v = OpenMatchSheet(m);
  const bool bothKnown = m.iJoueur1 != -1 && m.iJoueur2 != -1;

  banner_->SetIcon(IDI_MATCH_SHEET);
  banner_->SetTitle(LoadQString(IDS_CATEGORY) + ' ' + Q(m.labelEprDesc) + " - " + Q(m.labelTab));
  banner_->SetText(IDS_MATCH_SHEET_TEXT);

  heure_->setText(Q(m.boite.heure));
  court_->setText(Q(m.boite.court));
  // The latest desk call for this match's key; an empty caption hides the line.
  const QString call = Q(CallCaption(LatestCallOf(doc_.deskData, doc_.matches.KeyOf(m))));
  call_->setText(call);
  call_->setVisible(!call.isEmpty());
  categorie_->setText(Q(m.labelEpr));
  // formatMatch is a single CP1252 byte, converted to UTF-8 before it becomes a QString so
  // accented letters show.
  format_->setText(Q(Cp1252ToUtf8(std::string(1, m.boite.formatMatch))));
  tableau_->setText(Q(m.labelTab));
  estimate_->setText(Q(SheetEstimateText(doc_.Forecast().Of(m))));
  estimate_->setVisible(!estimate_->text().isEmpty());

  launched_->setChecked(!v.heureLancement.empty());
  launched_->setText(Q(v.heureLancement));
  launched_->setEnabled(bothKnown);
  // The sheet's court is set after the list is filled: adding the first item to an empty combo
  // makes it current and would otherwise stand in its place.
  for (const auto& court : doc_.tournoi.courts) courtUsed_->addItem(Q(court));
  courtUsed_->setEditText(Q(v.courtLancement));
  courtUsed_->setEnabled(launched_->isChecked());
  postponed_->setChecked(v.bReporte);
  postponedLabel_->setVisible(v.bReporte);

  const std::string* arrivals[] = {&v.heureArrivee1, &v.heureArrivee2};
  const bool entrants[] = {m.bEntrant1 != 0, m.bEntrant2 != 0};
  const std::int16_t notified[] = {m.boite.bPrevenu1, m.boite.bPrevenu2};
  for (int slot : {1, 2}) {
    PlayerPart& part = slot == 1 ? p1_ : p2_;
    part.arrived->setChecked(!arrivals[slot - 1]->empty());
    part.arrived->setText(Q(*arrivals[slot - 1]));
    part.entrant->setVisible(entrants[slot - 1]);
    part.winner->setChecked(v.winner == slot);
    part.winner->setEnabled(bothKnown);
    // 1 leaves the line empty and the icon hidden; 0 shows the not-notified text; any other value
    // shows the answering-machine text, each with the icon.
    if (notified[slot - 1] != 1) {
      part.notified->setText(
          LoadQString(notified[slot - 1] == 0 ? IDS_NOT_NOTIFIED : IDS_ANSWERING_MACHINE));
      part.notNotified->setVisible(true);
    }
  }

  score_->setText(Q(v.score));
  wo_->setChecked(v.wo);
  ab_->setChecked(v.ab);
  vd_->setChecked(v.vd);
  // Runs after the winner and outcome boxes are set: with no winner it clears the loaded score and
  // outcomes, with one it ticks the launch box.
  ApplyScoreRule();
  // Set after ApplyScoreRule and without ApplyWinnerRule, so the stored end time is not replaced
  // by the current time.
  endTime_->setText(Q(v.heureFin));
  noWinner_->setVisible(!p1_.winner->isChecked() && !p2_.winner->isChecked());

  // A next match on the same date as this box reads as tonight; otherwise its date is shown.
  const std::string day =
      m.prochain.date == m.boite.date ? LoadString(IDS_TONIGHT) : ShownDate(m.prochain.date);
  next_->setText(Q(day + " " + m.prochain.heure));
  told_->setChecked(v.bPrevenu);
  // Greyed when there is no next date or when the stored box has no winner (-1), whatever the
  // winner boxes show.
  told_->setEnabled(!m.prochain.date.empty() && m.boite.vainqueur != -1);
  note_->setPlainText(Q(v.note));

  FillPlayer(1);
  FillPlayer(2);
}

// Returns with the part untouched when the slot has no player or the id is not found;
// OnPlayerSheet calls it again after the player's sheet closes.
void CMatchDlg::FillPlayer(int slot) {
  PlayerPart& part = slot == 1 ? p1_ : p2_;
  const std::int16_t id = slot == 1 ? match_.iJoueur1 : match_.iJoueur2;
  const CJoueur* player = doc_.joueurs.FindById(id);
  if (id == -1 || !player) return;
  const std::string withFirst = doc_.joueurs.GetPlayerName(id, true);
  part.name->setText(Q(withFirst));
  const QString tip = LoadQString(IDS_OPEN_SHEET_OF) + ' ' + Q(withFirst);
  // The name comes from the file: escaped, so a tooltip never renders it as markup.
  part.sheet->SetTooltipText(Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal));
  part.sheet->setEnabled(true);
  // The '&' in a name is doubled so the check box shows it instead of taking it as a mnemonic.
  part.winner->setText(Caption(TitleCase(doc_.joueurs.GetPlayerName(id, false))));
  // Two decimals, e.g. 12.5 shows as "12.50"; the red rule is decided on that shown text.
  part.balance->setText(Q(FormatText("%1.2f", double(player->solde))));
  Red(part.balance, IsBalanceShownInRed(part.balance->text().toStdString()));
  part.arrived->setEnabled(true);
  // One entry per set bit of the mask, e.g. 0b1011 gives 3.
  part.entries->setText(QString::number(std::popcount(std::uint32_t(player->inscription))));
  if (player->bEquipe) {
    part.details->setText(Q(player->club));
  } else {
    // A team shows only its club; a player without a licence shows dashes in its place.
    const std::string licence = player->licence.empty() ? "-----------------" : player->licence;
    part.details->setText(Q(licence + " - " + player->clastSimple + " - " + player->club));
  }
  SetIconOf(part.certificate, player->bCertificat ? IDI_CERTIFICATE : IDI_NO_CERTIFICATE);
}

// The result controls are usable only while a winner is ticked; removing the winner clears score
// and outcomes.
void CMatchDlg::ApplyScoreRule() {
  const bool winner = p1_.winner->isChecked() || p2_.winner->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{score_, wo_, ab_, vd_}) w->setEnabled(winner);
  endCaption_->setVisible(winner);
  endTime_->setVisible(winner);
  if (winner) {
    // A match with a winner was played: its launch box is ticked, its time kept; the court
    // list follows only the launch itself.
    launched_->setChecked(true);
  } else {
    score_->clear();
    wo_->setChecked(false);
    ab_->setChecked(false);
    vd_->setChecked(false);
  }
}

// Called after a winner click: any ticked winner, including a switch from one player to the other,
// stamps the current end time. The told box here depends only on the next match's date, not on the
// stored winner as in Load.
void CMatchDlg::ApplyWinnerRule() {
  ApplyScoreRule();
  const bool winner = p1_.winner->isChecked() || p2_.winner->isChecked();
  if (!winner) {
    noWinner_->setVisible(true);
    told_->setEnabled(false);
  } else {
    endTime_->setText(Now());
    noWinner_->setVisible(false);
    told_->setEnabled(!match_.prochain.date.empty());
  }
}

void CMatchDlg::OnWinnerClicked(int slot) {
  ResultEdited();
  QCheckBox* box = slot == 1 ? p1_.winner : p2_.winner;
  QCheckBox* other = slot == 1 ? p2_.winner : p1_.winner;
  // Winners exclude each other; unticking the ticked box leaves both off.
  if (box->isChecked()) other->setChecked(false);
  ApplyWinnerRule();
}

void CMatchDlg::OnOutcomeClicked(QCheckBox* box) {
  ResultEdited();
  // Unticking an outcome changes no other control.
  if (!box->isChecked()) return;
  // The three outcomes exclude one another; a walk-over has no score.
  for (QCheckBox* other : {wo_, ab_, vd_})
    if (other != box) other->setChecked(false);
  if (box == wo_) score_->clear();
}

void CMatchDlg::OnPlayerSheet(int slot) {
  const std::int16_t id = slot == 1 ? match_.iJoueur1 : match_.iJoueur2;
  // The sheet validates on its own; whatever its end, the part shows the player again.
  if (openPlayerSheet) openPlayerSheet(id);
  // If the player is no longer found, FillPlayer returns early and the previous texts stay.
  FillPlayer(slot);
  update();
}

// Unticked time boxes give empty strings whatever their text; winner is 1, 2 or 0.
MatchSheetValues CMatchDlg::Values() const {
  MatchSheetValues v;
  v.heureLancement = launched_->isChecked() ? launched_->text().toStdString() : std::string();
  // Taken from the combo whether or not the launch box is ticked.
  v.courtLancement = courtUsed_->currentText().toStdString();
  v.heureArrivee1 = p1_.arrived->isChecked() ? p1_.arrived->text().toStdString() : std::string();
  v.heureArrivee2 = p2_.arrived->isChecked() ? p2_.arrived->text().toStdString() : std::string();
  v.heureFin = endTime_->text().toStdString();
  v.winner = p1_.winner->isChecked() ? 1 : p2_.winner->isChecked() ? 2 : 0;
  v.score = score_->text().toStdString();
  v.wo = wo_->isChecked();
  v.ab = ab_->isChecked();
  v.vd = vd_->isChecked();
  // A greyed box changes nothing.
  v.bPrevenu = told_->isEnabled() ? told_->isChecked() : match_.boite.bPrevenu == 1;
  v.bReporte = postponed_->isChecked();
  v.note = note_->toPlainText().toStdString();
  v.resultEdited = resultEdited_;
  return v;
}

// The action is keyed by the match's key in the document; only an outcome reported Done closes the
// dialog.
void CMatchDlg::accept() {
  DeskAction action;
  action.kind = DeskActionKind::MatchSheet;
  action.match = doc_.matches.KeyOf(match_);
  action.sheet = Values();
  const DeskOutcome outcome = ApplyDeskAction(doc_, action);
  if (!outcome.Done()) {
    // The sheet stays open on what was typed.
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString::fromStdString(outcome.reason),
                    QMessageBox::Ok, this);
    // The reason is shown as plain text, so markup in it is not rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return;
  }
  QDialog::accept();
}

// The help key first asks RequestHelp and shows the topic itself only when that returns false; the
// event is accepted either way so it goes no further.
void CMatchDlg::keyPressEvent(QKeyEvent* event) {
  if (IsHelpKey(event)) {
    if (!RequestHelp(kHelpContext)) {
      ShowHelpTopic(kHelpContext);
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tressil
