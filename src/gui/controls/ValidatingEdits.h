#pragma once
// Edit fields and ranking lists that carry their own rules (core/rules/Fields.h): which keys
// they take, how they rewrite their text when the focus leaves them, and the message for an
// invalid value. A field whose check fails keeps the focus with its text selected; nothing
// is checked or rewritten when the focus goes to Cancel (a button with the reject role or
// the dynamic property controlId = 2) or to no window at all.
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "rules/Fields.h"

namespace tressil {

// How a failed check is shown: a box with an OK button by default; tests record instead.
using FieldMessageHandler = std::function<void(QWidget* field, const QString& text)>;
void SetFieldMessageHandler(FieldMessageHandler handler);  // nullptr: the box again

// Whether moving the focus to that widget is a cancellation (no check then).
bool IsCancelControl(const QWidget* widget);

// Confirm() of every validating field under `root`, in order, up to the first refusal.
bool ConfirmFields(QWidget* root);

// An edit with a key filter and, for the upper-case style, typed letters in capitals.
class CFieldEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CFieldEdit(FieldKeys keys = FieldKeys::Any, QWidget* parent = nullptr);

  FieldKeys Keys() const { return keys_; }
  void SetUpperCase(bool upper);
  bool IsUpperCase() const { return upperCase_; }

  // What leaving the field for `next` does (the focus handler calls it with the widget that
  // gets the focus; tests call it directly). Returns false when the check failed: the
  // message is then on its way and the focus back in the field.
  bool LeaveField(QWidget* next);

  // Shows `text` (once, however many times it is asked before it is shown) and puts the
  // focus back into the field with its whole text selected.
  void ReportInvalid(const QString& text);

  // Asked before the dialog closes with OK or its page is left: the field being typed in
  // is left as by Tab (rewrite and check), a field the user changed must hold a value its
  // rule accepts, and a failed check whose message is still to come refuses too (a mouse
  // click on OK takes the focus first, so the click itself must not go through). False
  // with the message (once) and the focus back in the field.
  bool Confirm();

 Q_SIGNALS:
  // The focus left and the field's own check is done (not sent when it failed).
  void fieldLeft();

 protected:
  // The check and rewrite of the class; false when a message is due.
  virtual bool CheckOnLeave() { return true; }
  // The message of a failed check.
  virtual QString ErrorText() const { return {}; }
  // Fields with a check skip it (and any rewrite) when the focus goes to Cancel or nowhere.
  virtual bool HasCheck() const { return false; }
  // Whether the check runs before the dialog hears of the focus loss (the date: fieldLeft
  // only when it passes) or after (fieldLeft whatever the check gives).
  virtual bool ChecksFirst() const { return false; }

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FieldKeys keys_;
  bool upperCase_ = false;
  bool hasFocus_ = false;
  bool messagePending_ = false;
  bool showingMessage_ = false;
};

// --- Licences -------------------------------------------------------------------------------

// Any text; every licence is valid.
class CLicenceEdit : public CFieldEdit {
  Q_OBJECT
 public:
  explicit CLicenceEdit(QWidget* parent = nullptr) : CLicenceEdit(FieldKeys::Any, parent) {}
  virtual bool IsValid() const { return true; }
  // Shows the licence message and takes the focus when the text fails. False then.
  bool CheckLicence();

 protected:
  CLicenceEdit(FieldKeys keys, QWidget* parent);
  bool CheckOnLeave() override { return IsValid(); }
  bool HasCheck() const override { return true; }
};

// Letters and digits; seven digits and their check letter (message "(1234567X)").
class CLicenceFFTEdit : public CLicenceEdit {
  Q_OBJECT
 public:
  explicit CLicenceFFTEdit(QWidget* parent = nullptr);
  bool IsValid() const override;

 protected:
  QString ErrorText() const override;
};

// Digits; ten, the last two the sum of the first eight (message "(9999999999)").
class CLicenceFITEdit : public CLicenceEdit {
  Q_OBJECT
 public:
  explicit CLicenceFITEdit(QWidget* parent = nullptr);
  bool IsValid() const override;

 protected:
  QString ErrorText() const override;
};

// --- Phones, dates, amounts, scores, bounds ---------------------------------------------------

// Digits, space and point.
class CTelephoneEdit : public CFieldEdit {
  Q_OBJECT
 public:
  explicit CTelephoneEdit(QWidget* parent = nullptr) : CFieldEdit(FieldKeys::Phone, parent) {}
};

// Ten digits are regrouped in pairs when the focus leaves.
class CTelephoneFFTEdit : public CTelephoneEdit {
  Q_OBJECT
 public:
  explicit CTelephoneFFTEdit(QWidget* parent = nullptr) : CTelephoneEdit(parent) {}

 protected:
  bool CheckOnLeave() override;
};

// Digits and "/": a full date or a year alone, rewritten when the focus leaves; keeps the
// year for the age category (-1 for none).
class CDateEdit : public CFieldEdit {
  Q_OBJECT
 public:
  explicit CDateEdit(QWidget* parent = nullptr) : CFieldEdit(FieldKeys::Date, parent) {}
  int Year() const { return year_; }
  bool IsValid() const { return CheckDate(text().toStdString(), year_).valid; }

 protected:
  bool CheckOnLeave() override;
  QString ErrorText() const override;
  bool HasCheck() const override { return true; }
  bool ChecksFirst() const override { return true; }

 private:
  int year_ = -1;
};

// Digits, ",", "-" and "."; amounts with two decimals and a point.
class CMontantEdit : public CFieldEdit {
  Q_OBJECT
 public:
  explicit CMontantEdit(QWidget* parent = nullptr) : CFieldEdit(FieldKeys::Amount, parent) {}
  float GetValue() const;
  void SetValue(float amount);

 protected:
  // A sum the day would not keep as typed (rules/Amounts.h) is refused.
  bool CheckOnLeave() override;
  QString ErrorText() const override;
  bool HasCheck() const override { return true; }
};

// Digits, space and "/"; the games paired ("6/4 6/3") when the focus leaves.
class CScoreEdit : public CFieldEdit {
  Q_OBJECT
 public:
  // Typing or pasting that would make the score too long to store is refused.
  explicit CScoreEdit(QWidget* parent = nullptr);

 protected:
  bool CheckOnLeave() override;
};

// A whole number between two bounds (0 and 100 until SetBounds); out of them, the message
// and the nearer bound is put in.
class CIntervalleEdit : public CFieldEdit {
  Q_OBJECT
 public:
  explicit CIntervalleEdit(QWidget* parent = nullptr) : CFieldEdit(FieldKeys::Any, parent) {}
  void SetBounds(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
  }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  bool IsValid() const { return IsWithinBounds(text().toStdString(), minimum_, maximum_); }
  int Value() const { return ReadLeadingInt(text().toStdString()); }

 protected:
  bool CheckOnLeave() override;
  QString ErrorText() const override;
  bool HasCheck() const override { return true; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
};

// --- Rankings -------------------------------------------------------------------------------

// A drop-down list of rankings; the choice is read back as currentText(). Without a
// federation list it holds just the player's own ranking.
class CClassementCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit CClassementCombo(QWidget* parent = nullptr);
  virtual void Fill() {}
  // Makes the ranking current (found without regard to case); a ranking the list lacks is
  // added as an extra item and selected, so that it is kept as it was.
  virtual void Select(const QString& ranking);
};

class CClassementFFTCombo : public CClassementCombo {
  Q_OBJECT
 public:
  explicit CClassementFFTCombo(QWidget* parent = nullptr) : CClassementCombo(parent) {}
  void Fill() override;
};

class CClassementFITCombo : public CClassementCombo {
  Q_OBJECT
 public:
  explicit CClassementFITCombo(QWidget* parent = nullptr) : CClassementCombo(parent) {}
  void Fill() override;
};

}  // namespace tressil
