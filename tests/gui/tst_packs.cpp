// The language packs as built: each one translates every text of the string table and of
// the interface, keeps the printf conversions of the French (so the program follows it), and
// the options sheet lists them all.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "Version.h"
#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "controls/HeaderBanner.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/options/AspectPage.h"
#include "document/Settings.h"
#include "text/Strings.h"

using namespace tressil;

namespace {

const char* const kTsFolder = TRESSIL_RES "/translations";
const char* const kQmFolder = TRESSIL_BINARY_DIR "/src/translations";

struct Message {
  QString context, source, translation;
  bool unfinished = false;
};

QList<Message> ReadTs(const QString& path) {
  QList<Message> out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = Message{context, {}, {}, false};
    } else if (name == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      m.unfinished = xml.attributes().hasAttribute(QLatin1String("type"));
      m.translation = xml.readElementText();
      out << m;
    }
  }
  return xml.hasError() ? QList<Message>() : out;
}

}  // namespace

class PacksTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SetStringTranslator(nullptr); }

  void thePacks_data() {
    QTest::addColumn<QString>("pack");
    for (const char* pack : {"LangEnglish", "LangItaliano", "LangDeutsch"}) QTest::newRow(pack) << pack;
  }

  // Every message of the .ts is translated and takes the French one's printf conversions (or
  // its QString::arg places).
  void thePacks() {
    QFETCH(QString, pack);
    const QList<Message> messages = ReadTs(QString(kTsFolder) + "/" + pack + ".ts");
    QVERIFY2(messages.size() > 300, qPrintable(pack));
    int strings = 0;
    for (const Message& m : messages) {
      const QString where = pack + " / " + m.context + " / " + m.source;
      QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where));
      // The interface fills some texts through QString::arg: their %1, %2 ... stay, in any order.
      static const QRegularExpression place(QStringLiteral("%\\d"));
      QStringList sourcePlaces, translationPlaces;
      for (const auto& match : place.globalMatch(m.source)) sourcePlaces << match.captured();
      for (const auto& match : place.globalMatch(m.translation)) translationPlaces << match.captured();
      sourcePlaces.sort();
      translationPlaces.sort();
      if (!sourcePlaces.isEmpty() && m.context != QLatin1String("Strings"))
        QVERIFY2(sourcePlaces == translationPlaces, qPrintable(where + " -> " + m.translation));
      else
        QVERIFY2(SameConversions(m.source.toUtf8().constData(), m.translation.toStdString()),
                 qPrintable(where + " -> " + m.translation));
      if (m.context == QLatin1String("Strings")) ++strings;
    }
    QCOMPARE(strings, static_cast<int>(StringIds().size()));

    // The built .qm, as the program loads it: every id of the string table comes out in the
    // pack's words, none sent back to French by the conversion check.
    QTranslator translator;
    QVERIFY(translator.load(QString(kQmFolder) + "/" + pack + ".qm"));
    SetStringTranslator([&translator](int, const char* french) {
      return translator.translate("Strings", french).toStdString();
    });
    int differ = 0;
    for (int id : StringIds()) {
      const QString text = translator.translate("Strings", FrenchString(id));
      QVERIFY2(!text.isEmpty(), qPrintable(pack + " / " + QString::number(id)));
      QCOMPARE(QString::fromStdString(LoadString(id)), text);
      if (text != QString::fromUtf8(FrenchString(id))) ++differ;
    }
    // Names and codes ("Tressil", "OK", "Cat.") may stay; the texts may not.
    QVERIFY2(differ > static_cast<int>(StringIds().size()) * 9 / 10, qPrintable(pack));
  }

  void optionsSheetListsEveryPack() {
    QTemporaryDir tmp;
    Settings().ClearSettings();
    COptionsDlg sheet(OptionsContext{tmp.path(), kQmFolder}, nullptr, COptionsDlg::kAspect);
    sheet.show();
    QComboBox* list = sheet.Aspect()->LanguageCombo();
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(items, QStringList({"Français", "Deutsch", "English", "Italiano"}));
  }

  // The help stays in French: with a pack, the about box and the help window say so in the
  // pack's words; in French they say nothing.
  void helpNoteInThePacksLanguage_data() {
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("note");
    QTest::newRow("Français") << "" << "";
    QTest::newRow("English") << "LangEnglish" << "The help is written in French.";
    QTest::newRow("Italiano") << "LangItaliano" << "La guida è disponibile solo in francese.";
    QTest::newRow("Deutsch") << "LangDeutsch" << "Die Hilfe gibt es nur auf Französisch.";
  }

  void helpNoteInThePacksLanguage() {
    QFETCH(QString, pack);
    QFETCH(QString, note);
    QTranslator translator;
    if (!pack.isEmpty()) {
      QVERIFY(translator.load(QString(kQmFolder) + "/" + pack + ".qm"));
      QCoreApplication::installTranslator(&translator);
    }
    Settings().ClearSettings();
    CAboutDlg about;
    QCOMPARE(about.HelpNoteLabel()->isHidden(), note.isEmpty());
    if (!note.isEmpty()) QCOMPARE(about.HelpNoteLabel()->text(), note);
    // The program's description under the title, in the pack's words too.
    QCOMPARE(about.Banner()->Text() == QString::fromUtf8(TRESSIL_FILE_DESCRIPTION), note.isEmpty());
    CHelpWindow help(QString(kQmFolder) + "/no such collection.qhc");
    QCOMPARE(help.HelpNote() == nullptr, note.isEmpty());
    if (!note.isEmpty()) QCOMPARE(help.HelpNote()->text(), note);
    QCoreApplication::removeTranslator(&translator);
  }
};

QTEST_MAIN(PacksTest)
#include "tst_packs.moc"
