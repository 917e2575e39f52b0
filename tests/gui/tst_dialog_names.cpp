// Every field of the sheets and dialogs has a name a screen reader can say (from its label
// or set on it), and every graphic button a name and a tooltip, read through Qt's
// accessibility interfaces.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "comm/OpenOldDlg.h"
#include "controls/GraphicButton.h"
#include "controls/PropertySheet.h"
#include "dialogs/JoueursDlg.h"
#include "dialogs/NotificationDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PostItDlg.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"
#include "view/MatchDlg.h"

using namespace tressil;
using namespace tressil::test;

namespace {

bool IsField(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
         qobject_cast<QAbstractButton*>(w);
}

QString Describe(QWidget* w) {
  QString s = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) s += " '" + w->objectName() + "'";
  QWidget* top = w->window();
  return s + " in " + QString::fromLatin1(top->metaObject()->className()) + " at " +
         QString::number(w->mapTo(top, QPoint()).x()) + "," +
         QString::number(w->mapTo(top, QPoint()).y());
}

// What a screen reader would miss in that dialog, or read wrong: no name, the control's
// value for a name, two controls of the same role under one name.
QStringList Unnamed(QWidget* dialog) {
  QStringList missing;
  QSet<QString> seen;  // role and name of the controls already read
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // A field a page hides on purpose is not there; the combo box's own editor and the
    // views inside other widgets are named through their owner.
    if (!w->isVisible() || w->window() != dialog || !IsField(w)) continue;
    if (qobject_cast<QComboBox*>(w->parentWidget()) ||
        qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      continue;
    if (QString::fromLatin1(w->metaObject()->className()).startsWith("QScrollBar")) continue;
    if (w->parentWidget() && QString::fromLatin1(w->parentWidget()->metaObject()->className())
                                 .startsWith("QTabBar"))
      continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty()) missing << "no name: " + Describe(w);
    // A name that is the control's value (a time, a ranking, the text typed) says nothing
    // of what the control is for.
    const QString value = iface ? iface->text(QAccessible::Value).trimmed() : QString();
    static const QRegularExpression kValueLike(QStringLiteral("^[0-9/:.,+ -]+$"));
    const bool holdsValue = qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                            qobject_cast<QAbstractSpinBox*>(w);
    if (!name.isEmpty() && ((holdsValue && name == value) || kValueLike.match(name).hasMatch()))
      missing << "named by its value: " + Describe(w) + " '" + name + "'";
    if (!name.isEmpty() && iface) {
      const QString key = QString::number(int(iface->role())) + " " + name;
      if (seen.contains(key)) missing << "named as another: " + Describe(w) + " '" + name + "'";
      seen.insert(key);
    }
    if (auto* graphic = qobject_cast<CGraphicButton*>(w)) {
      if (graphic->TooltipText().isEmpty() && graphic->toolTip().isEmpty())
        missing << "no tooltip: " + Describe(w) + " '" + name + "'";
    }
  }
  return missing;
}

std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = "Jean";
  return j;
}

}  // namespace

class DialogNamesTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;

  CMainFrame* Frame() { return app_->MainFrame(); }
  CTressilDoc& Doc() { return Frame()->Document(); }
  // Every page of a sheet is looked at as the desk would see it.
  void Check(QWidget* dialog) {
    dialog->show();
    QCoreApplication::processEvents();
    QStringList missing = Unnamed(dialog);
    if (auto* sheet = qobject_cast<CGraphicPropertySheet*>(dialog)) {
      for (int i = 0; i < sheet->Tabs()->count(); ++i) {
        sheet->Tabs()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        missing += Unnamed(dialog);
      }
    }
    missing.removeDuplicates();
    dialog->hide();
    QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join("\n")));
  }

 private Q_SLOTS:
  void initTestCase() {
    app_ = StartApp(HiddenAppOptions(tmp_.path()));
    QVERIFY(app_);
    CTressilDoc& doc = Doc();
    doc.tournoi.courts = {"Court 1", "Court 2"};
    doc.tournoi.type = "FFT";
    doc.tournoi.date = "Lundi 12/07/2010";
    doc.joueurs.Append(Player(11, "BORG"));
    doc.joueurs.Append(Player(12, "NOAH"));
    doc.matches.InsertByTime(NewMatch(doc.matches, "09:00", "Court 1", 11, 12));
    doc.SetModifiedFlag(false);
  }
  void cleanupTestCase() { app_->ExitInstance(); }

  void mainWindow() {
    Frame()->resize(1000, 700);
    Frame()->show();
    QCoreApplication::processEvents();
    QStringList missing = Unnamed(Frame());
    Frame()->hide();
    QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join("\n")));
  }
  void matchSheet() {
    CMatchDlg sheet(Frame(), Doc(), Doc().matches[0]);
    Check(&sheet);
  }
  void playerSheet() {
    CJoueursDlg sheet(Frame(), Doc(), 11);
    Check(&sheet);
  }
  void optionsSheet_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Paramètres") << int(COptionsDlg::kParametres);
    QTest::newRow("Couleurs") << int(COptionsDlg::kCouleurs);
    QTest::newRow("Aspect") << int(COptionsDlg::kAspect);
    QTest::newRow("Messagerie") << int(COptionsDlg::kMessagerie);
  }
  void optionsSheet() {
    QFETCH(int, page);
    COptionsDlg sheet(OptionsContext{}, Frame(), page);
    Check(&sheet);
  }
  void postIts() {
    CPostItDlg dialog((tmp_.path() + "/PostIt.xml").toStdString(), "1.0", Frame());
    Check(&dialog);
  }
  void oldPlannings() {
    COpenOldDlg dialog(Doc(), tmp_.path(), Frame());
    Check(&dialog);
  }
  void about() {
    CAboutDlg dialog(Frame());
    Check(&dialog);
  }
};

QTEST_MAIN(DialogNamesTest)
#include "tst_dialog_names.moc"
