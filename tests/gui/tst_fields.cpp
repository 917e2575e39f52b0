// The validating fields as the desk types into them: what each lets through, how it
// rewrites its text when the focus leaves it, and the message of an invalid value.
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "controls/ValidatingEdits.h"

using namespace tressil;

namespace {

// Holds what the message handler was asked to show, and for which field.
struct Message {
  QWidget* field;
  QString text;
};

// A dialog with the field under test, a plain field after it and a Cancel button.
struct Form {
  QDialog dialog;
  QLineEdit* other = nullptr;
  QPushButton* cancel = nullptr;
  // The field is reparented to the dialog, so the dialog deletes it. The tests therefore allocate
  // fields with new and never delete them.
  explicit Form(CFieldEdit* field) {
    auto* layout = new QVBoxLayout(&dialog);
    field->setParent(&dialog);
    layout->addWidget(field);
    // The plain field is where the focus goes to leave the field under test; it does no checking
    // of its own.
    other = new QLineEdit(&dialog);
    layout->addWidget(other);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The Cancel button is kept so cancelSkipsTheCheck can move the focus to it.
    cancel = box->button(QDialogButtonBox::Cancel);
    layout->addWidget(box);
  }
};

}  // namespace

class FieldsTest : public QObject {
  Q_OBJECT
  QList<Message> messages_;

 private Q_SLOTS:
  void init() {
    messages_.clear();
    // The handler records each message instead of showing a box. cleanup removes it, and init,
    // which runs before every test and row, clears the list.
    SetFieldMessageHandler([this](QWidget* field, const QString& text) { messages_.append({field, text}); });
  }
  void cleanup() { SetFieldMessageHandler(nullptr); }

  void keyFiltersDropRefusedCharacters_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Kinds index the fields array in keyFiltersDropRefusedCharacters, in the same order.
    QTest::newRow("date") << 0 << "12ab/3.-4" << "12/3.4";
    QTest::newRow("score") << 1 << "6a4 6.3/" << "64 63/";
    QTest::newRow("amount") << 2 << "-12,5.x " << "-12,5.";
    QTest::newRow("phone") << 3 << "01.23 4a/" << "01.23 4";
    // Letters are upper-cased as they are typed, and the '-' is dropped.
    QTest::newRow("FFT licence in capitals") << 4 << "1234-567v" << "1234567V";
    QTest::newRow("FIT licence") << 5 << "12a34" << "1234";
    // The bounded field filters nothing: "1x2" appears as typed.
    QTest::newRow("bounded") << 6 << "1x2" << "1x2";
  }
  void keyFiltersDropRefusedCharacters() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CFieldEdit* fields[] = {new CDateEdit,       new CScoreEdit,      new CMontantEdit,   new CTelephoneEdit,
                            new CLicenceFFTEdit, new CLicenceFITEdit, new CIntervalleEdit};
    // All seven are built and all but the chosen one deleted; the unique_ptr owns the chosen one,
    // which has no parent.
    for (int i = 0; i < 7; ++i)
      if (i != kind) delete fields[i];
    std::unique_ptr<CFieldEdit> field(fields[kind]);
    QTest::keyClicks(field.get(), typed);
    QCOMPARE(field->text(), shown);
    // Backspace always passes, and pasted text is not filtered.
    QTest::keyClick(field.get(), Qt::Key_Backspace);
    // Backspace removes the last shown character whatever the filter.
    QCOMPARE(field->text(), shown.left(shown.size() - 1));
    QGuiApplication::clipboard()->setText("zz");
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    // Pasted "zz" is kept although typed 'z' would be refused, since only key presses are
    // filtered.
    QCOMPARE(field->text(), shown.left(shown.size() - 1) + "zz");
  }

  void dateRewrittenOrRefusedWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("message");
    // Two-digit years become 19xx: "85" gives 1985 and "99" gives 1999. Day-month-year dates are
    // padded to JJ/MM/AAAA, and dots turn into slashes.
    QTest::newRow("short date") << "5/3/85" << "05/03/1985" << 1985 << false;
    QTest::newRow("German date") << "16.12.2026" << "16/12/2026" << 2026 << false;
    QTest::newRow("year") << "85" << "1985" << 1985 << false;
    QTest::newRow("99") << "99" << "1999" << 1999 << false;
    QTest::newRow("empty") << "" << "" << -1 << false;
    // A refused date keeps its text as typed, and Year() gives -1.
    QTest::newRow("day 32") << "32/1/1990" << "32/1/1990" << -1 << true;
    QTest::newRow("day 0") << "0/1/1990" << "0/1/1990" << -1 << true;
    QTest::newRow("month and year") << "12/1990" << "12/1990" << -1 << true;
    // "2050" is refused with the message, yet Year() still reports 2050.
    QTest::newRow("2050") << "2050" << "2050" << 2050 << true;
  }
  void dateRewrittenOrRefusedWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, year);
    QFETCH(bool, message);
    auto* date = new CDateEdit;
    Form form(date);
    // fieldLeft is counted: it must fire once when leaving is accepted and never when the date is
    // refused.
    QSignalSpy left(date, &CFieldEdit::fieldLeft);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    date->setFocus();
    QTRY_VERIFY(date->hasFocus());
    date->setText(typed);
    // Moving the focus away is what triggers the check and the rewrite.
    form.other->setFocus();
    QCOMPARE(date->text(), shown);
    QCOMPARE(date->Year(), year);
    if (message) {
      // QTRY waits, since the message may arrive only after the focus change is processed.
      QTRY_COMPARE(messages_.size(), 1);
      QCOMPARE(messages_[0].text, QString("Date invalide (format correct JJ/MM/AAAA ou AAAA)"));
      QCOMPARE(messages_[0].field, static_cast<QWidget*>(date));
      QTRY_VERIFY(date->hasFocus());  // the focus is back, the text selected
      QCOMPARE(date->selectedText(), shown);
      QCOMPARE(left.count(), 0);
    } else {
      // The short wait lets any message come in before its absence is checked.
      QTest::qWait(10);
      QVERIFY(messages_.isEmpty());
      QVERIFY(form.other->hasFocus());
      QCOMPARE(left.count(), 1);
    }
  }

  void cancelSkipsTheCheck() {
    auto* date = new CDateEdit;
    Form form(date);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    date->setFocus();
    QTRY_VERIFY(date->hasFocus());
    // An invalid date that is left for the Cancel button must stay as typed, with no message.
    date->setText("45/45/45");
    form.cancel->setFocus();
    QTest::qWait(10);
    QVERIFY(messages_.isEmpty());
    QVERIFY(form.cancel->hasFocus());
    QCOMPARE(date->text(), QString("45/45/45"));
    // A control marked as the Cancel button by its id too.
    QVERIFY(date->LeaveField(nullptr));  // no window gets the focus: nothing checked
    QPushButton marked;
    // The controlId property set to 2 is enough for IsCancelControl, even on a button outside any
    // button box.
    marked.setProperty("controlId", 2);
    QVERIFY(IsCancelControl(&marked));
    QVERIFY(!IsCancelControl(form.other));
    QVERIFY(date->LeaveField(&marked));
    // Leaving toward a plain field with the invalid date fails.
    QVERIFY(!date->LeaveField(form.other));
  }

  // The real box takes the focus from the field: that is no leaving, and one box is all.
  void realMessageBoxShownOnce() {
    // The recording handler is removed, so a real QMessageBox is shown. The timer closes it every
    // 20 ms, noting its text.
    SetFieldMessageHandler(nullptr);
    auto* date = new CDateEdit;
    Form form(date);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    date->setFocus();
    QTRY_VERIFY(date->hasFocus());
    date->setText("12/1990");
    QStringList boxes;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&boxes] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.append(box->text());
        box->done(QMessageBox::Ok);
      }
    });
    poll.start(20);
    form.other->setFocus();
    QTRY_COMPARE(boxes.size(), 1);
    // The 200 ms wait gives any second box time to appear after the first closes.
    QTest::qWait(200);
    QCOMPARE(boxes, QStringList{"Date invalide (format correct JJ/MM/AAAA ou AAAA)"});
    // After the box, the dialog's focus is back on the date.
    QCOMPARE(form.dialog.focusWidget(), static_cast<QWidget*>(date));
  }

  void licencesReportTheirShape_data() {
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("FFT valid") << false << "1234567V" << "";
    QTest::newRow("FFT empty") << false << "" << "";
    QTest::newRow("FFT wrong letter") << false << "1234567A" << "Licence erronée (1234567X)";
    // Seven zeros with a letter are refused like any wrong licence.
    QTest::newRow("FFT zero") << false << "0000000A" << "Licence erronée (1234567X)";
    QTest::newRow("FIT valid") << true << "1234567836" << "";
    QTest::newRow("FIT wrong sum") << true << "1234567837" << "Licence erronée (9999999999)";
  }
  void licencesReportTheirShape() {
    QFETCH(bool, fit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CLicenceEdit* licence = fit ? static_cast<CLicenceEdit*>(new CLicenceFITEdit) : new CLicenceFFTEdit;
    Form form(licence);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    licence->setFocus();
    QTRY_VERIFY(licence->hasFocus());
    licence->setText(text);
    // IsValid is checked on the text alone, before the focus leaves.
    QCOMPARE(licence->IsValid(), message.isEmpty());
    form.other->setFocus();
    if (message.isEmpty()) {
      QTest::qWait(10);
      QVERIFY(messages_.isEmpty());
      QVERIFY(form.other->hasFocus());
    } else {
      QTRY_COMPARE(messages_.size(), 1);
      QCOMPARE(messages_[0].text, message);
      QVERIFY(licence->hasFocus());
      // Asked again before the box is seen: still one message.
      messages_.clear();
      // Two checks in a row, before the events run, still give one message.
      QVERIFY(!licence->CheckLicence());
      QVERIFY(!licence->CheckLicence());
      QTRY_COMPARE(messages_.size(), 1);
    }
  }

  void boundedFieldPutsTheNearerBound_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("above") << 0 << 60 << "75" << "60" << "La valeur doit être comprise entre 0 et 60";
    QTest::newRow("inside") << 0 << 60 << "30" << "30" << "";
    // An empty field below its range is given the minimum, 100.
    QTest::newRow("empty below") << 100 << 255 << "" << "100" << "La valeur doit être comprise entre 100 et 255";
  }
  void boundedFieldPutsTheNearerBound() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    auto* bounded = new CIntervalleEdit;
    // A new bounded field ranges from 0 to 100 until SetBounds is called.
    QCOMPARE(bounded->Minimum(), 0);
    QCOMPARE(bounded->Maximum(), 100);
    bounded->SetBounds(minimum, maximum);
    Form form(bounded);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    bounded->setFocus();
    QTRY_VERIFY(bounded->hasFocus());
    bounded->setText(typed);
    QCOMPARE(bounded->IsValid(), message.isEmpty());
    // Tab is a key press that moves the focus, leaving the field as a user would.
    QTest::keyClick(bounded, Qt::Key_Tab);
    QCOMPARE(bounded->text(), shown);
    if (message.isEmpty()) {
      QTest::qWait(10);
      QVERIFY(messages_.isEmpty());
    } else {
      QTRY_COMPARE(messages_.size(), 1);
      QCOMPARE(messages_[0].text, message);
      QVERIFY(bounded->hasFocus());
      // The out-of-range value is replaced by the nearer bound, so the field is valid again while
      // it keeps the focus.
      QVERIFY(bounded->IsValid());
    }
  }

  void rewritesWhenLeft_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("score") << 0 << "6463" << "6/4 6/3";
    // A score with an odd digit count is padded: "646" becomes "6/4 6/0".
    QTest::newRow("short score") << 0 << "646" << "6/4 6/0";
    QTest::newRow("FFT phone") << 1 << "01.23.45.67.89" << "01 23 45 67 89";
    // A phone number that is too short for the grouped form is left unchanged.
    QTest::newRow("short FFT phone") << 1 << "0123" << "0123";
    // The plain phone field does not regroup its digits.
    QTest::newRow("other phone") << 2 << "0123456789" << "0123456789";
  }
  void rewritesWhenLeft() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CFieldEdit* field = kind == 0   ? static_cast<CFieldEdit*>(new CScoreEdit)
                        : kind == 1 ? static_cast<CFieldEdit*>(new CTelephoneFFTEdit)
                                    : new CTelephoneEdit;
    Form form(field);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, typed);
    form.other->setFocus();
    QCOMPARE(field->text(), shown);
    QVERIFY(form.other->hasFocus());
    QTest::qWait(10);
    QVERIFY(messages_.isEmpty());
  }

  void scoreTooLongToStoreIsRefused() {
    CScoreEdit score;
    QTest::keyClicks(&score, QString(20, '6'));
    // Typing stops at 14 characters.
    QCOMPARE(score.text(), QString(14, '6'));
    score.clear();
    score.insert(QString(10000, '6'));  // as a paste does
    // An insert that would pass the limit is refused whole, leaving the field empty.
    QCOMPARE(score.text(), QString());
    // A longer score stored in the day can still be shortened.
    score.setText(QString(40, '6'));
    score.end(false);
    score.backspace();
    // Text set directly may exceed the limit, and backspace still shortens it.
    QCOMPARE(score.text(), QString(39, '6'));
  }

  void amountsWithAPoint() {
    CMontantEdit amount;
    QTest::keyClicks(&amount, "12,5");
    // A comma is accepted as the decimal separator when typed.
    QCOMPARE(amount.GetValue(), 12.5f);
    amount.SetValue(amount.GetValue());
    // SetValue writes a point and two decimals.
    QCOMPARE(amount.text(), QString("12.50"));
    amount.SetValue(-0.0f);
    // Negative zero is shown as "0.00".
    QCOMPARE(amount.text(), QString("0.00"));
  }

  void rankingListsKeepAnUnknownRanking() {
    CClassementFFTCombo fft;
    fft.Fill();
    // Fill gives the FFT list 82 entries, and Select matches "nc" regardless of case.
    QCOMPARE(fft.count(), 82);
    fft.Select("nc");
    QCOMPARE(fft.currentText(), QString("NC"));
    QCOMPARE(fft.currentIndex(), 1);
    fft.Select("N60");
    // An unknown ranking is appended once and selected; selecting a known one afterwards adds
    // nothing.
    QCOMPARE(fft.count(), 83);
    QCOMPARE(fft.currentText(), QString("N60"));
    fft.Select("15/1");
    QCOMPARE(fft.currentText(), QString("15/1"));
    QCOMPARE(fft.count(), 83);

    CClassementFITCombo fit;
    fit.Fill();
    QCOMPARE(fit.count(), 38);
    fit.Select("1,07");
    QCOMPARE(fit.currentText(), QString("1,07"));
    QCOMPARE(fit.count(), 39);

    CClassementCombo other;
    other.Fill();
    // The plain combo fills with nothing, takes an unknown ranking as its only entry, and cannot
    // be edited.
    QCOMPARE(other.count(), 0);
    other.Select("B-1/6");
    QCOMPARE(other.count(), 1);
    QCOMPARE(other.currentText(), QString("B-1/6"));
    QVERIFY(!other.isEditable());
  }
};

QTEST_MAIN(FieldsTest)
#include "tst_fields.moc"
