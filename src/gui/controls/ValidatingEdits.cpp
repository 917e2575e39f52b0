#include "ValidatingEdits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "controls/QtStrings.h"
#include "rules/Amounts.h"

namespace tressil {

namespace {

FieldMessageHandler& Handler() {
  static FieldMessageHandler handler;
  return handler;
}

void ShowFieldMessage(QWidget* field, const QString& text) {
  if (Handler()) {
    Handler()(field, text);
    return;
  }
  QMessageBox::warning(field->window(), LoadQString(IDS_APP_NAME), text, QMessageBox::Ok);
}

std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void SetFieldMessageHandler(FieldMessageHandler handler) { Handler() = std::move(handler); }

bool IsCancelControl(const QWidget* widget) {
  if (!widget) return false;
  bool ok = false;
  if (widget->property("controlId").toInt(&ok) == 2 && ok) return true;
  auto* button = qobject_cast<QAbstractButton*>(const_cast<QWidget*>(widget));
  if (!button) return false;
  for (QWidget* p = button->parentWidget(); p; p = p->parentWidget()) {
    if (auto* box = qobject_cast<QDialogButtonBox*>(p)) return box->buttonRole(button) == QDialogButtonBox::RejectRole;
  }
  return false;
}

// ---------------------------------------------------------------- CFieldEdit

CFieldEdit::CFieldEdit(FieldKeys keys, QWidget* parent) : QLineEdit(parent), keys_(keys) {}

void CFieldEdit::SetUpperCase(bool upper) { upperCase_ = upper; }

void CFieldEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Only printable characters are filtered: control keys and shortcuts (the editing ones
  // whatever text the platform gives them, Return for the default button, Escape) go on.
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!shortcut && !typed.isEmpty() && typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() != 0x7F) {
    const QList<uint> chars = typed.toUcs4();
    for (uint c : chars) {
      if (!AcceptsKey(keys_, static_cast<char32_t>(c))) {
        event->accept();  // dropped silently
        return;
      }
    }
    if (upperCase_ && typed != typed.toUpper()) {
      QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed.toUpper(), event->isAutoRepeat(),
                      static_cast<ushort>(event->count()));
      QLineEdit::keyPressEvent(&upper);
      event->setAccepted(upper.isAccepted());
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void CFieldEdit::focusInEvent(QFocusEvent* event) {
  hasFocus_ = true;
  QLineEdit::focusInEvent(event);
}

void CFieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu or a focus out we never had the focus for (the focus handed back to
  // another field while its own focus change was under way) is not a leaving.
  if (event->reason() == Qt::PopupFocusReason || !hasFocus_) return;
  hasFocus_ = false;
  QWidget* next = QApplication::focusWidget();
  if (next == this) return;
  const bool passed = LeaveField(next);
  if (passed || !ChecksFirst()) Q_EMIT fieldLeft();
}

bool CFieldEdit::LeaveField(QWidget* next) {
  // The focus going to another window (the field's own message box among them) is not a
  // move within the dialog: checking then would stack message upon message.
  const bool elsewhere = !next || next->window() != window() || IsCancelControl(next);
  if (HasCheck() && (elsewhere || showingMessage_)) return true;
  if (CheckOnLeave()) return true;
  ReportInvalid(ErrorText());
  return false;
}

void CFieldEdit::ReportInvalid(const QString& text) {
  setFocus(Qt::OtherFocusReason);
  selectAll();
  if (messagePending_) return;
  messagePending_ = true;
  // The box comes once the focus change is over, so that it never runs inside it.
  QTimer::singleShot(0, this, [this, text] {
    QPointer<CFieldEdit> self(this);
    showingMessage_ = true;
    ShowFieldMessage(this, text);
    if (!self) return;
    showingMessage_ = false;
    messagePending_ = false;
    setFocus(Qt::OtherFocusReason);
    selectAll();
  });
}

bool CFieldEdit::Confirm() {
  if (messagePending_) {
    ReportInvalid({});
    return false;
  }
  const bool typingIn = isVisible() && window()->focusWidget() == this;
  if (!typingIn && !isModified()) return true;
  if (CheckOnLeave()) return true;
  ReportInvalid(ErrorText());
  return false;
}

bool ConfirmFields(QWidget* root) {
  if (!root) return true;
  for (CFieldEdit* field : root->findChildren<CFieldEdit*>()) {
    if (!field->Confirm()) return false;
  }
  return true;
}

// ---------------------------------------------------------------- licences

CLicenceEdit::CLicenceEdit(FieldKeys keys, QWidget* parent) : CFieldEdit(keys, parent) {}

bool CLicenceEdit::CheckLicence() {
  if (IsValid()) return true;
  ReportInvalid(ErrorText());
  return false;
}

CLicenceFFTEdit::CLicenceFFTEdit(QWidget* parent) : CLicenceEdit(FieldKeys::LettersDigits, parent) {
  SetUpperCase(true);
}

bool CLicenceFFTEdit::IsValid() const { return IsValidLicenceFFT(Std(text())); }

QString CLicenceFFTEdit::ErrorText() const { return Q(LicenceErrorText(Federation::FFT)); }

CLicenceFITEdit::CLicenceFITEdit(QWidget* parent) : CLicenceEdit(FieldKeys::Digits, parent) {}

bool CLicenceFITEdit::IsValid() const { return IsValidLicenceFIT(Std(text())); }

QString CLicenceFITEdit::ErrorText() const { return Q(LicenceErrorText(Federation::FIT)); }

// ---------------------------------------------------------------- the others

bool CTelephoneFFTEdit::CheckOnLeave() {
  const QString grouped = Q(GroupPhoneFFT(Std(text())));
  if (grouped != text()) setText(grouped);
  return true;
}

bool CDateEdit::CheckOnLeave() {
  const DateCheck check = CheckDate(Std(text()), year_);
  if (Q(check.text) != text()) setText(Q(check.text));
  year_ = check.year;
  return check.valid;
}

QString CDateEdit::ErrorText() const { return Q(DateErrorText()); }

float CMontantEdit::GetValue() const { return ReadAmount(Std(text())); }

void CMontantEdit::SetValue(float amount) { setText(Q(FormatAmount(amount))); }

bool CMontantEdit::CheckOnLeave() { return CheckAmount(Std(text())) == AmountProblem::None; }

QString CMontantEdit::ErrorText() const {
  return Q(AmountProblemText(CheckAmount(Std(text()))));
}

namespace {

// Asked before an edit is made, while the field still holds the text before it: an over-long
// score stored in the day can still be shortened.
class ScoreLengthValidator : public QValidator {
 public:
  explicit ScoreLengthValidator(QLineEdit* field) : QValidator(field), field_(field) {}
  State validate(QString& input, int&) const override {
    if (ScoreFits(Std(input)) || input.size() < field_->text().size()) return Acceptable;
    return Invalid;
  }

 private:
  QLineEdit* const field_;
};

}  // namespace

CScoreEdit::CScoreEdit(QWidget* parent) : CFieldEdit(FieldKeys::Score, parent) {
  setValidator(new ScoreLengthValidator(this));
}

bool CScoreEdit::CheckOnLeave() {
  const QString score = Q(FormatScore(Std(text())));
  if (score != text()) setText(score);
  return true;
}

bool CIntervalleEdit::CheckOnLeave() {
  const BoundsCheck check = CheckBounds(Std(text()), minimum_, maximum_);
  if (check.valid) return true;
  // The nearer bound goes in at once; the message follows.
  setText(QString::number(check.corrected));
  return false;
}

QString CIntervalleEdit::ErrorText() const { return Q(BoundsErrorText(minimum_, maximum_)); }

// ---------------------------------------------------------------- rankings

CClassementCombo::CClassementCombo(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void CClassementCombo::Select(const QString& ranking) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) items.push_back(Std(itemText(i)));
  const int index = SelectRanking(items, Std(ranking));
  if (index >= count()) addItem(ranking);
  setCurrentIndex(index);
}

void CClassementFFTCombo::Fill() {
  for (const std::string& r : RankingsFFT()) addItem(Q(r));
}

void CClassementFITCombo::Fill() {
  for (const std::string& r : RankingsFIT()) addItem(Q(r));
}

}  // namespace tressil
