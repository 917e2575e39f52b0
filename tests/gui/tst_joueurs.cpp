// The player sheet as the desk uses it: pages of a player or a team, what a team's page
// leaves out, the money moved by ">>", the licence check, OK writing everything back and
// marking the day modified, Cancel writing nothing.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/GraphicButton.h"
#include "controls/HelpRequest.h"
#include "controls/LinkStatic.h"
#include "controls/ValidatingEdits.h"
#include "dialogs/JoueursDlg.h"
#include "document/Ports.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;

namespace {

// Screen fills both ports the document needs with silent bodies. Every yes/no question is answered
// no and every yes/no/cancel question Cancel, so a sheet that asks never waits on the test.
class Screen : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string&) override {}
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return false; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void ReportError(const std::string&) override {}
};

// A day of one federation with a man (11), a woman (12) and a team (30) of 11, a member
// the day lacks (999) and 12.
struct Day {
  // Declared first so the directory exists before doc is built from its path, and is removed only
  // after doc is destroyed.
  QTemporaryDir dir;
  Screen screen;
  CSettingsStore settings;
  CTressilDoc doc;
  // The type string picks which federation's controls the sheet builds.
  explicit Day(const char* type)
      : doc(DocumentPaths{dir.path().toStdString(), dir.path().toStdString()}, screen, screen, settings) {
    doc.tournoi.type = type;
    // With this start date, the tests expect a player born in 1985 to be shown "+40 ans" and one
    // born in 2015 "10 ans".
    doc.tournoi.dateDebut = "01/06/2025";
    CJoueur& man = Add(11, "DE LA ROCHE", 'H');
    man.prenom = "Henri";
    // A licence the FFT check accepts; badLicenceKeepsTheSheetOpen also treats it as the mended
    // value.
    man.licence = "1234567V";
    man.clastSimple = "15/1";
    man.clastDouble = "30";
    man.dateNais = "1985";
    man.solde = 12.5f;
    man.montantCheque = 10.0f;
    // Markup and an ampersand in the club name check that the sheet shows stored text literally.
    man.club = "TC <b>Lyon</b> & Rhône";
    CJoueur& woman = Add(12, "MARTIN", 'F');
    // A non-zero balance, which the balance tests expect to be shown in red.
    woman.solde = 22.5f;
    CJoueur& team = Add(30, "LES AS", 'H');
    team.bEquipe = 1;
    team.clastSimple = "15";
    team.clastDouble = "15/2";
    // Three members are counted: 11, the absent 999, and 12. The zeros fill the unused slots.
    team.nEquipier = 3;
    team.iEquipier = {11, 999, 12, 0, 0};
  }
  CJoueur& Add(std::int16_t id, const char* nom, char sexe) {
    auto p = std::make_unique<CJoueur>();
    p->id = id;
    p->nom = nom;
    p->sexe = sexe;
    // Append takes ownership of the new player and returns the stored object, so the caller can
    // set the rest of its fields.
    return doc.joueurs.Append(std::move(p));
  }
  // The result of FindById is dereferenced without a check, so only ids added in the constructor
  // may be passed.
  CJoueur& Player(std::int16_t id) { return *doc.joueurs.FindById(id); }
  // The whole day is serialised, so two calls compared byte for byte prove that nothing in it
  // changed.
  std::string Bytes() { return StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs); }
};

}  // namespace

class JoueursTest : public QObject {
  Q_OBJECT
  QStringList messages_;

 private Q_SLOTS:
  void init() {
    messages_.clear();
    // Messages from field checks are collected instead of being shown, so tests can compare both
    // their exact text and their count.
    SetFieldMessageHandler([this](QWidget*, const QString& text) { messages_.append(text); });
  }
  void cleanup() {
    // All three global hooks are cleared, so no lambda that captured this test or its locals
    // outlives the slot.
    SetFieldMessageHandler(nullptr);
    SetPlayerSheetRunner(nullptr);
    SetHelpHandler(nullptr);
  }

  void teamSheetHasAPagePerMemberFoundAndGreysWhatATeamLacks() {
    Day day("FFT");
    // An ampersand in the member's name must come out doubled in the tab text, so Qt does not take
    // it as a mnemonic marker.
    day.Player(11).nom = "DE LA ROCHE & FILS";
    CJoueursDlg sheet(nullptr, day.doc, 30);
    QCOMPARE(sheet.windowTitle(), QString("Fiche joueur"));
    QCOMPARE(sheet.PageCount(), 3);  // 999 gets no page
    QCOMPARE(sheet.Tabs()->tabText(0), QString("EQUIPE"));
    QCOMPARE(sheet.Tabs()->tabText(1), QString("De La Roche && Fils"));
    QCOMPARE(sheet.Tabs()->tabText(2), QString("Martin"));
    QCOMPARE(sheet.PlayerPage(1)->PlayerId(), std::int16_t{11});
    // PageNumber counts from 1, so index 2 is page 3.
    QCOMPARE(sheet.PlayerPage(2)->PageNumber(), 3);
    QVERIFY(sheet.ApplyButton()->isHidden());

    CJoueurPage* team = sheet.PlayerPage(0);
    const QList<QWidget*> greyed = {team->LicenceEdit(), team->SimpleCombo(), team->DoubleCombo(),
                                    team->CertificatBox(), team->PrenomEdit()};
    for (QWidget* w : greyed) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(team->NomEdit()->isEnabled());
    QVERIFY(team->DateNaisEdit()->isEnabled());
    QVERIFY(team->SoldeEdit()->isEnabled());
    QVERIFY(team->LicenseeLink()->isHidden());
    CJoueurPage* member = sheet.PlayerPage(1);
    for (QWidget* w : {static_cast<QWidget*>(member->LicenceEdit()), static_cast<QWidget*>(member->SimpleCombo()),
                       static_cast<QWidget*>(member->CertificatBox()), static_cast<QWidget*>(member->PrenomEdit())})
      QVERIFY(w->isEnabled());
    QVERIFY(!member->LicenseeLink()->isHidden());
    QCOMPARE(member->LicenseeLink()->URL(), QString(kDefaultLicenseeArea));

    // OK leaves the team's rankings as they were.
    sheet.show();
    // The disabled combo is changed in code anyway. OK must still leave the team's stored rankings
    // untouched.
    team->SimpleCombo()->setCurrentIndex(3);
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(day.Player(30).clastSimple, std::string("15"));
    QCOMPARE(day.Player(30).clastDouble, std::string("15/2"));
    // OK marks the team as modified even though its rankings stay as they were.
    QCOMPARE(day.Player(30).bModifie, 1);
    QCOMPARE(day.Player(11).bModifie, 0);  // its page was never shown
  }

  void firstPageTitledBySex() {
    Day day("FFT");
    CJoueursDlg man(nullptr, day.doc, 11);
    CJoueursDlg woman(nullptr, day.doc, 12);
    // A single player gets one page, titled by sex: 'H' gives HOMME and 'F' gives DAME.
    QCOMPARE(man.PageCount(), 1);
    QCOMPARE(man.Tabs()->tabText(0), QString("HOMME"));
    QCOMPARE(woman.Tabs()->tabText(0), QString("DAME"));
    QVERIFY(!man.Tabs()->tabIcon(0).isNull());
  }

  void cancelWritesNothing() {
    Day day("FFT");
    const std::string before = day.Bytes();
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    CJoueurPage* page = sheet.PlayerPage(0);
    page->NomEdit()->setText("AUTRE");
    page->LicenceEdit()->setText("1234567A");  // invalid: Cancel still closes
    page->ChequeEdit()->setText("99");
    // Clicking ">>" moves money on the sheet only. Cancel then discards that move along with every
    // other edit.
    page->ToEspeceButton()->click();
    page->CertificatBox()->setChecked(true);
    sheet.reject();
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    // Identical bytes prove nothing was written. An empty message list proves Cancel ran no field
    // check, despite the invalid licence.
    QVERIFY(day.Bytes() == before);
    QVERIFY(!day.doc.IsModified());
    QVERIFY(messages_.isEmpty());
  }

  void okWritesEveryFieldAndMarksTheDay() {
    Day day("FFT");
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    CJoueurPage* p = sheet.PlayerPage(0);
    // What the file held is shown as plain text.
    QCOMPARE(p->ClubEdit()->text(), QString::fromUtf8("TC <b>Lyon</b> & Rhône"));
    QCOMPARE(p->CategoryLabel()->textFormat(), Qt::PlainText);
    // The category comes from the stored birth year 1985 and shows as "+40 ans".
    QCOMPARE(p->CategoryLabel()->text(), QString("+40 ans"));
    p->NomEdit()->setText("DUPONT");
    p->PrenomEdit()->setText("Jean");
    p->ClubEdit()->setText("TC Nice");
    p->NationaliteEdit()->setText("FRA");
    p->DateNaisEdit()->setText("05/03/1990");
    p->LicenceEdit()->setText("0000001A");
    // "nc" is selected in lower case and stored as "NC", so the combo matches and saves the list's
    // own spelling.
    p->SimpleCombo()->Select("nc");
    p->DoubleCombo()->Select("N1");
    p->AssimileBox()->setChecked(true);
    p->EtrangerBox()->setChecked(true);
    p->CertificatBox()->setChecked(true);
    // Commas are accepted as decimal separators: "1,5" is stored as 1.5 and "7,25" as 7.25.
    // Comparing these floats exactly works because 1.5, 20 and 7.25 are exact in binary.
    p->SoldeEdit()->setText("1,5");
    p->ChequeEdit()->setText("20");
    p->EspeceEdit()->setText("7,25");
    p->Adresse1Edit()->setText("1 rue Haute");
    p->Adresse2Edit()->setText("Bât. B");
    p->CodePostalEdit()->setText("69003");
    p->VilleEdit()->setText("LYON");
    p->Telephone1Edit()->setText("04 78 12 34 56");
    p->Telephone2Edit()->setText("0612345678");
    p->EmailEdit()->setText("jd@example.fr");
    // The line break typed in the comment survives into the stored text.
    p->CommentaireEdit()->setPlainText("Préfère\nle matin");
    sheet.accept();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    const CJoueur& j = day.Player(11);
    QCOMPARE(j.bModifie, 1);
    QVERIFY(day.doc.IsModified());
    QCOMPARE(j.nom, std::string("DUPONT"));
    QCOMPARE(j.prenom, std::string("Jean"));
    QCOMPARE(j.club, std::string("TC Nice"));
    QCOMPARE(j.nationalite, std::string("FRA"));
    QCOMPARE(j.dateNais, std::string("05/03/1990"));
    QCOMPARE(j.licence, std::string("0000001A"));
    QCOMPARE(j.clastSimple, std::string("NC"));
    QCOMPARE(j.clastDouble, std::string("N1"));
    QCOMPARE(j.assimile, 1);
    QCOMPARE(j.etranger, 1);
    QCOMPARE(j.bCertificat, 1);
    QCOMPARE(j.solde, 1.5f);
    QCOMPARE(j.montantCheque, 20.0f);
    QCOMPARE(j.montantEspece, 7.25f);
    QCOMPARE(j.adresse1, std::string("1 rue Haute"));
    QCOMPARE(j.adresse2, std::string("Bât. B"));
    QCOMPARE(j.codePostal, std::string("69003"));
    QCOMPARE(j.ville, std::string("LYON"));
    QCOMPARE(j.telephone1, std::string("04 78 12 34 56"));
    QCOMPARE(j.telephone2, std::string("0612345678"));
    QCOMPARE(j.email, std::string("jd@example.fr"));
    QCOMPARE(j.commentaire, std::string("Préfère\nle matin"));
  }

  void balanceMovedIntoCashOrCheque() {
    Day day("FFT");
    CJoueursDlg sheet(nullptr, day.doc, 12);
    CJoueurPage* p = sheet.PlayerPage(0);
    // The balance is shown with two decimals and a dot, in red because it is not zero.
    QCOMPARE(p->SoldeEdit()->text(), QString("22.50"));
    QCOMPARE(p->SoldeColour(), QColor(255, 0, 0));
    // The balance is added to cash and then zeroed: 0.00 + 22.50 gives 22.50 in cash and 0.00 in
    // the balance.
    QTest::mouseClick(p->ToEspeceButton(), Qt::LeftButton);
    QCOMPARE(p->EspeceEdit()->text(), QString("22.50"));
    QCOMPARE(p->SoldeEdit()->text(), QString("0.00"));
    QVERIFY(p->SoldeColour() != QColor(255, 0, 0));

    p->SoldeEdit()->SetValue(12.5f);
    p->ChequeEdit()->SetValue(10.0f);
    // The balance is added to the cheque this time: 12.50 + 10.00 gives 22.50 in the cheque. Cash
    // keeps the 22.50 from the first move.
    QTest::mouseClick(p->ToChequeButton(), Qt::LeftButton);
    QCOMPARE(p->ChequeEdit()->text(), QString("22.50"));
    QCOMPARE(p->SoldeEdit()->text(), QString("0.00"));
    QCOMPARE(p->EspeceEdit()->text(), QString("22.50"));
  }

  // The sheet takes only an amount the day keeps as typed (the command line's rule): OK is
  // refused with the rule's message, the bound in it, until the amount is one it keeps.
  void anAmountTheDayWouldNotKeepIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("three decimals") << "12,345" << "Montant refusé : deux décimales au plus";
    QTest::newRow("beyond the bound")
        << "99999999999"
        << "Montant refusé : au plus 131071.99, le fichier ne garde pas exactement un montant "
           "plus grand";
  }
  void anAmountTheDayWouldNotKeepIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Day day("FFT");
    const std::string before = day.Bytes();
    CJoueursDlg sheet(nullptr, day.doc, 12);
    sheet.show();
    // An active window is needed for the mouse clicks and focus changes below to land.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    CMontantEdit* cash = sheet.PlayerPage(0)->EspeceEdit();
    QTest::mouseClick(cash, Qt::LeftButton);
    QTRY_VERIFY(cash->hasFocus());
    cash->selectAll();
    // The field is emptied and the amount typed key by key, so the sheet checks the text as a user
    // would enter it.
    QTest::keyClick(cash, Qt::Key_Delete);
    QTest::keyClicks(cash, typed);
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    // The sheet stays open, the message is given exactly once, and the day is unchanged.
    QVERIFY(sheet.isVisible());
    QTRY_COMPARE(messages_, QStringList{message});
    QVERIFY(day.Bytes() == before);

    cash->selectAll();
    QTest::keyClick(cash, Qt::Key_Delete);
    // An amount exactly at the stated bound is accepted. It is compared with the float literal,
    // since a float cannot hold the decimal exactly.
    QTest::keyClicks(cash, "131071,99");
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QTRY_VERIFY(!sheet.isVisible());
    QCOMPARE(day.Player(12).montantEspece, 131071.99f);
  }

  void balanceInRedWhenNotZero_data() {
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("red");
    QTest::newRow("0.50") << "0.50" << false;
    QTest::newRow("-3.00") << "-3.00" << true;
    QTest::newRow("12.00") << "12.00" << true;
    QTest::newRow("0.00") << "0.00" << false;
  }
  void balanceInRedWhenNotZero() {
    QFETCH(QString, balance);
    QFETCH(bool, red);
    Day day("FFT");
    CJoueursDlg sheet(nullptr, day.doc, 12);
    CJoueurPage* p = sheet.PlayerPage(0);
    p->SoldeEdit()->setText(balance);
    // The colour is compared with the pure red that the balance-move test also expects for a
    // non-zero balance.
    QCOMPARE(p->SoldeColour() == QColor(255, 0, 0), red);
  }

  void rankingOutsideTheListIsKept_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ranking");
    QTest::addColumn<int>("items");
    QTest::newRow("FFT") << "FFT" << "N60" << 83;
    QTest::newRow("FIT") << "FIT" << "1,07" << 39;
    // Each row gives the combo's full item count once the ranking is shown. For the other
    // federation, the single item is the player's own ranking.
    QTest::newRow("other federation") << "FFTT" << "B-1/6" << 1;
  }
  void rankingOutsideTheListIsKept() {
    QFETCH(QString, type);
    QFETCH(QString, ranking);
    QFETCH(int, items);
    Day day(type.toStdString().c_str());
    day.Player(11).clastSimple = ranking.toStdString();
    // The licence is cleared so that no federation's licence check can stop OK.
    day.Player(11).licence.clear();
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    CJoueurPage* p = sheet.PlayerPage(0);
    QCOMPARE(p->SimpleCombo()->currentText(), ranking);
    QCOMPARE(p->SimpleCombo()->count(), items);
    sheet.accept();
    QCOMPARE(day.Player(11).clastSimple, ranking.toStdString());
  }

  void federationChoosesTheControls() {
    // "Swiss" is not FFT or FIT, so that sheet gets none of the federation-specific controls.
    Day fft("FFT"), fit("FIT"), other("Swiss");
    CJoueursDlg a(nullptr, fft.doc, 11), b(nullptr, fit.doc, 11), c(nullptr, other.doc, 11);
    QVERIFY(qobject_cast<CLicenceFFTEdit*>(a.PlayerPage(0)->LicenceEdit()));
    QVERIFY(qobject_cast<CClassementFFTCombo*>(a.PlayerPage(0)->SimpleCombo()));
    QVERIFY(qobject_cast<CTelephoneFFTEdit*>(a.PlayerPage(0)->Telephone1Edit()));
    QVERIFY(qobject_cast<CLicenceFITEdit*>(b.PlayerPage(0)->LicenceEdit()));
    QVERIFY(qobject_cast<CClassementFITCombo*>(b.PlayerPage(0)->DoubleCombo()));
    QVERIFY(!qobject_cast<CTelephoneFFTEdit*>(b.PlayerPage(0)->Telephone2Edit()));
    QVERIFY(!qobject_cast<CLicenceFFTEdit*>(c.PlayerPage(0)->LicenceEdit()));
    QVERIFY(!qobject_cast<CLicenceFITEdit*>(c.PlayerPage(0)->LicenceEdit()));
    QVERIFY(!qobject_cast<CClassementFFTCombo*>(c.PlayerPage(0)->SimpleCombo()));
    // The generic ranking combo holds one item, the player's stored ranking.
    QCOMPARE(c.PlayerPage(0)->SimpleCombo()->count(), 1);
    // The category is shown for the FFT only.
    QCOMPARE(a.PlayerPage(0)->CategoryLabel()->text(), QString("+40 ans"));
    QCOMPARE(b.PlayerPage(0)->CategoryLabel()->text(), QString());
  }

  void categoryFollowsTheBirthDate_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    QTest::newRow("FFT year") << "FFT" << "2015" << "10 ans";
    QTest::newRow("FFT full date") << "FFT" << "5/3/99" << "Senior";
    QTest::newRow("FFT emptied") << "FFT" << "" << "";
    QTest::newRow("other federation") << "FIT" << "2015" << "";
  }
  void categoryFollowsTheBirthDate() {
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, category);
    Day day(type.toStdString().c_str());
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    CJoueurPage* p = sheet.PlayerPage(0);
    // Focus enters the date field and then leaves it for the name field. The category is read only
    // after the field has been left.
    p->DateNaisEdit()->setFocus();
    QTRY_VERIFY(p->DateNaisEdit()->hasFocus());
    p->DateNaisEdit()->setText(typed);
    p->NomEdit()->setFocus();
    QCOMPARE(p->CategoryLabel()->text(), category);
    // The short pause gives any queued message time to arrive. Neither a valid date nor an empty
    // field may produce one.
    QTest::qWait(10);
    QVERIFY(messages_.isEmpty());
  }

  void badLicenceKeepsTheSheetOpen() {
    Day day("FFT");
    day.Player(11).licence = "1234567A";
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    // OK is refused: the message names the error, focus returns to the licence field, and nothing
    // is written to the player or the day.
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QVERIFY(sheet.isVisible());
    QTRY_COMPARE(messages_, QStringList{"Licence erronée (1234567X)"});
    QTRY_VERIFY(sheet.PlayerPage(0)->LicenceEdit()->hasFocus());
    QCOMPARE(day.Player(11).bModifie, 0);
    QVERIFY(!day.doc.IsModified());
    // Mended, it goes through.
    sheet.PlayerPage(0)->LicenceEdit()->setText("1234567V");
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    QVERIFY(day.doc.IsModified());
  }

  // A value its rule refuses, typed on a member's page: a mouse click on another tab or on
  // OK leaves neither the page nor the sheet (the field's check used to come after the
  // click); Cancel leaves at once; nothing reaches the day.
  void anInvalidFieldHoldsTheTabsAndOk_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString date = "Date invalide (format correct JJ/MM/AAAA ou AAAA)";
    QTest::newRow("day 45") << "FFT" << true << "45/01/1990" << date;
    QTest::newRow("month and year") << "FFT" << true << "12/1990" << date;
    QTest::newRow("year 2050") << "FFT" << true << "2050" << date;
    QTest::newRow("FFT licence") << "FFT" << false << "1234567A" << "Licence erronée (1234567X)";
    QTest::newRow("FIT licence") << "FIT" << false << "1234567837" << "Licence erronée (9999999999)";
  }
  void anInvalidFieldHoldsTheTabsAndOk() {
    QFETCH(QString, type);
    QFETCH(bool, date);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Day day(type.toStdString().c_str());
    const std::string before = day.Bytes();
    CJoueursDlg sheet(nullptr, day.doc, 30);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    // The first member's page is made active before the invalid value is typed there.
    QVERIFY(sheet.SetActivePage(1));
    CJoueurPage* p = sheet.PlayerPage(1);
    // DateNaisEdit returns a CDateEdit*, which is cast to QLineEdit* so both branches of the
    // conditional share one type.
    QLineEdit* edit = date ? static_cast<QLineEdit*>(p->DateNaisEdit()) : p->LicenceEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);

    QTabBar* bar = sheet.Tabs()->tabBar();
    // A click on the third tab must leave the active page at 1, both in the sheet and in the tab
    // widget, and give one message.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(sheet.ActiveIndex(), 1);
    QCOMPARE(sheet.Tabs()->currentIndex(), 1);
    QTRY_COMPARE(messages_, QStringList{message});
    QTRY_VERIFY(edit->hasFocus());

    // OK runs the same check again, so a second identical message arrives and focus goes back to
    // the field.
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QVERIFY(sheet.isVisible());
    QTRY_COMPARE(messages_, QStringList({message, message}));
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), typed);
    QCOMPARE(day.Player(11).bModifie, 0);
    QVERIFY(!day.doc.IsModified());

    // Cancel closes without checking, so the message count stays at 2 and the day's bytes are
    // unchanged.
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    QTest::qWait(10);
    QCOMPARE(messages_.size(), 2);
    QVERIFY(!day.doc.IsModified());
    QVERIFY(day.Bytes() == before);
  }

  // Return in the date field presses OK without leaving it: the field is still left as by
  // Tab, so a short date is written in full and a refused one stops OK.
  void returnInTheDateFieldChecksItFirst() {
    Day day("FFT");
    CJoueursDlg sheet(nullptr, day.doc, 11);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    CDateEdit* edit = sheet.PlayerPage(0)->DateNaisEdit();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "45/3/85");
    // Return triggers OK, but the date is first checked as if the field had been left. "45/3/85"
    // is refused, and the player keeps "1985".
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(sheet.isVisible());
    QTRY_COMPARE(messages_.size(), 1);
    QCOMPARE(day.Player(11).dateNais, std::string("1985"));
    edit->selectAll();
    QTest::keyClicks(edit, "5/3/85");
    // "5/3/85" is accepted, written in full as 05/03/1985, and closes the sheet with no further
    // message.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!sheet.isVisible());
    QCOMPARE(day.Player(11).dateNais, std::string("05/03/1985"));
    QCOMPARE(messages_.size(), 1);
  }

  void teamLicenceCheckedBeforeAnotherTab() {
    Day day("FIT");
    day.Player(11).licence = "1234567837";
    CJoueursDlg sheet(nullptr, day.doc, 30);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    QVERIFY(sheet.SetActivePage(1));
    // Moving to page 2 is refused because the member's FIT licence fails its check, so the active
    // index stays at 1.
    QVERIFY(!sheet.SetActivePage(2));
    QCOMPARE(sheet.ActiveIndex(), 1);
    QTRY_COMPARE(messages_, QStringList{"Licence erronée (9999999999)"});
    sheet.reject();  // Cancel always closes
    QVERIFY(!sheet.isVisible());
    // Cancel closed the sheet, so the refused licence is still the stored value.
    QCOMPARE(day.Player(11).licence, std::string("1234567837"));
  }

  void missingPlayerOpensNothing() {
    Day day("FFT");
    int runs = 0;
    // The runner takes the place of showing the sheet modally: it accepts at once, counts the run,
    // and returns the dialog's result.
    SetPlayerSheetRunner([&runs](CJoueursDlg& sheet) {
      ++runs;
      sheet.show();
      sheet.accept();
      return sheet.result();
    });
    QVERIFY(!OpenPlayerSheet(nullptr, day.doc, 32767));  // an empty id leaf
    // A negative id is refused as well, and in neither case is a sheet built or run.
    QVERIFY(!OpenPlayerSheet(nullptr, day.doc, -1));
    QCOMPARE(runs, 0);
    QVERIFY(!day.doc.IsModified());
    // An existing player opens; the runner's accept marks the day modified.
    QVERIFY(OpenPlayerSheet(nullptr, day.doc, 12));
    QCOMPARE(runs, 1);
    QVERIFY(day.doc.IsModified());
  }

  void f1AsksForContext1200AndTheLinkAddressIsASetting() {
    Day day("FFT");
    QList<int> contexts;
    SetHelpHandler([&contexts](int context) { contexts.append(context); });
    // The setting is changed before the sheet is built and restored right after. The link still
    // shows the changed address, so the sheet reads the setting once, when it is built.
    SetSetting("general", "espaceLicencie", "https://licence.example.org/login");
    CJoueursDlg sheet(nullptr, day.doc, 11);
    SetSetting("general", "espaceLicencie", kDefaultLicenseeArea);
    sheet.show();
    // F1 sends context 1200 to the help handler.
    QTest::keyClick(&sheet, Qt::Key_F1);
    QCOMPARE(contexts, QList<int>{1200});
    QCOMPARE(sheet.PlayerPage(0)->LicenseeLink()->URL(), QString("https://licence.example.org/login"));
  }
};

QTEST_MAIN(JoueursTest)
#include "tst_joueurs.moc"
