/*
 * Edits the post-it list that the constructor loads from path_; the destructor saves it to the
 * same path only if the list reports a change. FillList rebuilds the list widget from list_ with
 * its signals blocked, so row i shows list_[i]; an empty list shows one placeholder row. The
 * new-post-it form and the list selection exclude each other: typing disables Delete, and
 * selecting a row clears the text and disables Add. Every way of closing goes through reject,
 * which asks confirmClose while a text is typed but not added.
 */
#include "PostItDlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "controls/QtStrings.h"
#include "model/Clock.h"
#include "text/Strings.h"

namespace tressil {

namespace {

constexpr int IDI_POSTIT = 183;
constexpr int IDI_CLOSE = 201;
constexpr int IDI_ADD = 207;
constexpr int IDI_DELETE = 209;

// Draws the tab-separated fields of a line at the list's tab stops (8 and 25 dialog units,
// a dialog unit being a quarter of the average character width).
class CTabStopDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The style draws the background, selection and focus with the text cleared; the fields are then
  // drawn by hand at the stops.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString line = opt.text;
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const int unit = opt.fontMetrics.averageCharWidth();
    // For example, an average character width of 8 px gives unit 8 and stops at 0, 16 and 50
    // pixels.
    const int stops[] = {0, 8 * unit / 4, 25 * unit / 4};
    const QStringList fields = line.split(QStringLiteral("\t"));
    painter->save();
    // The pen follows the selection state, so the text stays readable on the highlight.
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                          : QPalette::Text));
    QRect r = opt.rect.adjusted(2, 0, -2, 0);
    for (int i = 0; i < fields.size(); ++i) {
      const int x = i < 3 ? stops[i] : stops[2];
      // Fields past the third are joined with spaces into the third column, and the loop then
      // stops: "a\tb\tc\td" draws a, b and "c d".
      const QString text = i < 2 || fields.size() <= 3 ? fields[i] : fields.mid(i).join(' ');
      painter->drawText(r.adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        text);
      if (i >= 2) break;
    }
    painter->restore();
  }
};

QLabel* SectionTitle(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font(QStringLiteral("Arial"), 12);
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

CPostItDlg::CPostItDlg(std::string path, std::string productVersion, QWidget* parent)
    : QDialog(parent),
      path_(std::move(path)),
      version_(std::move(productVersion)),
      banner_(new CHeaderBanner(this)),
      list1085_(new QListWidget(this)),
      delete_(new CGraphicButton(tr("&Supprimer"), this)),
      time_(new QTimeEdit(this)),
      once_(new QRadioButton(tr("Une seule fois"), this)),
      daily_(new QRadioButton(tr("Tous les jours"), this)),
      text_(new QPlainTextEdit(this)),
      add_(new CGraphicButton(LoadQString(IDS_ADD), this)),
      close_(new CGraphicButton(tr("&Fermer"), this)) {
  setWindowTitle(tr("Post-It"));
  // Loaded before any widget is filled; FillList at the end of the constructor shows it.
  list_.Load(path_);

  banner_->setObjectName(QStringLiteral("1092"));
  list1085_->setObjectName(QStringLiteral("1085"));
  delete_->setObjectName(QStringLiteral("1087"));
  time_->setObjectName(QStringLiteral("1088"));
  once_->setObjectName(QStringLiteral("1089"));
  daily_->setObjectName(QStringLiteral("1090"));
  text_->setObjectName(QStringLiteral("1091"));
  add_->setObjectName(QStringLiteral("1086"));

  banner_->SetIcon(IDI_POSTIT);
  banner_->SetText(IDS_POSTIT_TEXT);
  banner_->SetTitle(IDS_POSTIT_TITLE);

  time_->setDisplayFormat(QStringLiteral("HH:mm"));
  const LocalTime now = Clock().Now();
  // The time starts at the current hour and minute, without seconds.
  time_->setTime(QTime(now.hour, now.minute));
  list1085_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list1085_->setItemDelegate(new CTabStopDelegate(list1085_));
  // Tab moves the focus out of the text box instead of typing a tab character.
  text_->setTabChangesFocus(true);
  auto* group = new QButtonGroup(this);
  group->addButton(once_);
  group->addButton(daily_);

  delete_->setEnabled(false);
  // Delete and Add start disabled because no row is selected and no text is typed yet.
  add_->setEnabled(false);
  close_->setDefault(true);
  ApplyGraphicLook({{close_, IDI_CLOSE, IDS_CLOSE_TIP},
                    {delete_, IDI_DELETE, IDS_DELETE_TIP},
                    {add_, IDI_ADD, IDS_ADD_TIP}});

  // Close goes through reject, so a text left unadded raises the question before the dialog
  // closes.
  connect(close_, &QPushButton::clicked, this, &CPostItDlg::reject);
  connect(delete_, &QPushButton::clicked, this, &CPostItDlg::OnDelete);
  connect(add_, &QPushButton::clicked, this, &CPostItDlg::OnAdd);
  connect(text_, &QPlainTextEdit::textChanged, this, &CPostItDlg::OnTextEdited);
  connect(list1085_, &QListWidget::itemSelectionChanged, this, &CPostItDlg::OnSelectionChanged);

  confirmClose = [this](const QString& question) {
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  };

  auto* listButtons = new QHBoxLayout;
  listButtons->addStretch(1);
  listButtons->addWidget(delete_);

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(tr("Heure d'affichage"), this), 0, 0);
  form->addWidget(time_, 0, 1);
  form->addWidget(once_, 0, 2);
  form->addWidget(daily_, 0, 3);
  auto* textLabel = new QLabel(tr("Texte"), this);
  textLabel->setBuddy(text_);
  form->addWidget(textLabel, 1, 0, Qt::AlignTop);
  form->addWidget(text_, 1, 1, 1, 3);
  form->addWidget(add_, 1, 4, Qt::AlignTop);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close_);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 8, 12, 12);
  body->addWidget(SectionTitle(tr("Les Post-it programmés"), this));
  body->addWidget(list1085_, 1);
  body->addLayout(listButtons);
  body->addWidget(SectionTitle(tr("Nouveau Post-it"), this));
  body->addLayout(form);
  body->addLayout(bottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(banner_);
  layout->addLayout(body, 1);
  resize(480, 460);

  FillList();
}

CPostItDlg::~CPostItDlg() {
  if (list_.IsModified()) list_.Save(path_, version_);
}

void CPostItDlg::FillList() {
  // Blocking the signals keeps clear and addItem from calling OnSelectionChanged while the rows
  // are rebuilt.
  const QSignalBlocker blocker(list1085_);
  list1085_->clear();
  for (size_t i = 0; i < list_.size(); ++i)
    list1085_->addItem(QString::fromStdString(CPostIts::DisplayLine(list_[i])));
  // The placeholder row has no post-it behind it; OnSelectionChanged and OnDelete test
  // list_.empty(), so it can be neither acted on nor deleted.
  if (list_.empty()) list1085_->addItem(LoadQString(IDS_EMPTY_LIST));
}

void CPostItDlg::ResetNewPostIt(bool addEnabled) {
  add_->setEnabled(addEnabled);
  // Restores the Add caption as well as the enabled state, and puts the frequency back on once.
  add_->setText(LoadQString(IDS_ADD));
  once_->setChecked(true);
}

void CPostItDlg::SetTextQuietly(const QString& text) {
  const QSignalBlocker blocker(text_);
  text_->setPlainText(text);
}

void CPostItDlg::OnTextEdited() {
  // A frequency chosen before the last change of the text gives way to "Une seule fois".
  // An empty text is no reminder: it cannot be added.
  ResetNewPostIt(!text_->toPlainText().isEmpty());
  // Typing means the desk is writing a new post-it, so a Delete left enabled by an earlier
  // selection is turned off.
  delete_->setEnabled(false);
}

void CPostItDlg::OnSelectionChanged() {
  // Ignores the placeholder row and a selection that has become empty.
  if (list_.empty() || list1085_->selectedItems().isEmpty()) return;
  delete_->setEnabled(true);
  // Cleared quietly so that OnTextEdited does not turn off the Delete button just enabled.
  SetTextQuietly(QString());
  ResetNewPostIt(false);
}

void CPostItDlg::OnDelete() {
  const int row = list1085_->currentRow();
  // The row is used directly as the list_ index because FillList keeps both in the same order; -1
  // means there is no current row.
  if (row < 0 || list_.empty() || static_cast<size_t>(row) >= list_.size()) return;
  list_.RemoveAt(static_cast<size_t>(row));
  FillList();
  SetTextQuietly(QString());
  delete_->setEnabled(false);
}

void CPostItDlg::OnAdd() {
  CPostIt p;
  p.texte = text_->toPlainText().toStdString();
  const QTime t = time_->time();
  // The chosen hour and minute are combined with the clock's current time through MakeHeure.
  p.heure = MakeHeure(Clock().Now(), t.hour(), t.minute());
  // frequence is 0 for "Une seule fois" and 1 for "Tous les jours".
  p.frequence = once_->isChecked() ? 0 : 1;
  p.lu = 0;
  list_.Add(std::move(p));
  FillList();
  ResetNewPostIt(false);
  SetTextQuietly(QString());
  delete_->setEnabled(false);
  // With the signals blocked, making the last row current neither enables Delete nor clears the
  // form through OnSelectionChanged.
  const QSignalBlocker blocker(list1085_);
  const int last = list1085_->count() - 1;
  list1085_->setCurrentRow(last);
  list1085_->scrollToItem(list1085_->item(last), QAbstractItemView::PositionAtTop);
}

bool CPostItDlg::MayClose() {
  if (text_->toPlainText().isEmpty()) return true;
  // If confirmClose is unset, the dialog stays open while a text waits to be added.
  return confirmClose && confirmClose(LoadQString(IDS_NOT_ADDED));
}

void CPostItDlg::reject() {
  if (MayClose()) QDialog::reject();
}

void CPostItDlg::closeEvent(QCloseEvent* event) {
  // The close box asks the same question; reject hides the dialog when it may close.
  event->ignore();
  reject();
}

void CPostItDlg::keyPressEvent(QKeyEvent* event) {
  // The help key is tried first; any other key goes to QDialog, whose Escape handling calls reject
  // and so asks the same question.
  if (!HandleHelpKey(event, kHelpContext)) QDialog::keyPressEvent(event);
}

}  // namespace tressil
