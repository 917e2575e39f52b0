// The messages bar as the desk sees and hears it: time-stamped lines, newest on top in
// black and older ones grey, tab columns, the icons, and the error sound.
#include <QLabel>
#include <QScrollBar>
#include <QtTest>
#include <thread>

#include "app/MessageList.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/Clock.h"

using namespace tressil;

namespace {

// Stands in for the real player once initTestCase installs it, so tests count sounds instead of
// hearing them. Waves keeps each URL asked for, beeps counts beeps, and Total adds both, so one
// error line should give Total() == 1.
class SoundRecorder : public ISoundPlayer {
 public:
  QList<QUrl> waves;
  int beeps = 0;
  void PlayWave(const QUrl& source) override { waves << source; }
  void Beep() override { ++beeps; }
  int Total() const { return waves.size() + beeps; }
};

// Darkest pixel (sum of the three channels) of the rectangle, and where it is.
int Darkest(const QImage& image, const QRect& r) {
  // Starts at 765, the sum for white, and keeps the lowest channel sum seen. Pure black gives 0
  // and grey 128 gives 384, so callers can tell black text from grey text by this one number.
  int best = 3 * 255;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      best = qMin(best, c.red() + c.green() + c.blue());
    }
  return best;
}

// x of the first ink column at or after `from` that follows a blank gap of `gap` columns.
int InkAfterGap(const QImage& image, const QRect& r, int from, int gap) {
  // A column counts as ink if any of its pixels has lightness below 200. Blank counts the unbroken
  // run of empty columns, and any ink after a run shorter than gap resets it. For example, with
  // gap 3, blank columns 100–102 and ink at 103, it returns 103. It returns -1 if no such ink is
  // found before the right edge.
  int blank = 0;
  for (int x = from; x <= r.right(); ++x) {
    bool ink = false;
    for (int y = r.top(); y <= r.bottom() && !ink; ++y) ink = image.pixelColor(x, y).lightness() < 200;
    if (!ink) {
      ++blank;
    } else {
      if (blank >= gap) return x;
      blank = 0;
    }
  }
  return -1;
}

}  // namespace

class MessageListTest : public QObject {
  Q_OBJECT

  CFixedClock clock_;
  SoundRecorder sound_;

  // Gives the row's rectangle in viewport coordinates, the same coordinates as the viewport grab
  // the tests read pixels from.
  static QRect RowRect(CMessageList& list, int row) { return list.visualItemRect(list.item(row)); }

 private Q_SLOTS:
  // Installs the fixed clock and the recorder for the whole run. cleanupTestCase removes them
  // before these members are destroyed.
  void initTestCase() {
    SetClock(&clock_);
    SetSoundPlayer(&sound_);
  }
  void cleanupTestCase() {
    SetClock(nullptr);
    SetSoundPlayer(nullptr);
  }
  // Runs before each test. Clearing the settings puts the sound keys back to their defaults.
  // Assigning a fresh recorder resets its counts while the installed object stays the same.
  // Setting the clock to 10:01 is why every stamp reads " 10:01" unless a test moves it.
  void init() {
    Settings().ClearSettings();
    sound_ = SoundRecorder();
    LocalTime t;
    t.hour = 10;
    t.minute = 1;
    clock_.Set(t);
  }

  // The clock moves between the two messages, so the stamps differ and the order can be checked:
  // the 14:07 line must be row 0 and the 10:01 line row 1. Each text gets " HH:MM" and a tab in
  // front.
  void linesAreStampedAndNewestOnTop() {
    CMessageList list;
    list.AddMessage(ICON_INFO, IDS_IMPORT_OK);
    LocalTime t;
    t.hour = 14;
    t.minute = 7;
    clock_.Set(t);
    list.AddMessage(ICON_WARNING, "RETARD d'un joueur\tBorg B.  convocation pour 14:00");
    QCOMPARE(list.LineCount(), 2);
    QCOMPARE(list.LineText(0), QString(" 14:07\tRETARD d'un joueur\tBorg B.  convocation pour 14:00"));
    QCOMPARE(list.LineText(1), QString::fromUtf8(" 10:01\tPlanning correctement importé"));
    QCOMPARE(list.LineIcon(0), int(ICON_WARNING));
    QCOMPARE(list.LineIcon(1), int(ICON_INFO));
  }

  void newestBlackOlderGreyOnScreen() {
    CMessageList list;
    list.resize(500, 200);
    list.AddMessage(ICON_INFO, "Planning correctement import\xC3\xA9");
    list.AddMessage(ICON_ERROR, "Transfert vers le fichier temporaire impossible");
    list.AddMessage(ICON_WARNING, "Des matches se chevauchant ou sans court, ont \xC3\xA9t\xC3\xA9 d\xC3\xA9plac\xC3\xA9s");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    // Skips the square icon cell, which is ItemHeight wide, plus 2 pixels, so only the text is
    // checked for darkness.
    const int textLeft = list.Delegate()->ItemHeight() + 2;
    for (int row = 0; row < 3; ++row) {
      QRect text = RowRect(list, row);
      text.setLeft(textLeft);
      const int darkest = Darkest(image, text);
      if (row == 0) {
        // A sum of 30 or less means near-black ink. For grey 128 the expected sum is 384, and the
        // range 354–420 allows for antialiasing.
        QVERIFY2(darkest <= 30, qPrintable(QString("row 0 darkest %1").arg(darkest)));
      } else {
        // Grey 128: never darker than that, and drawn (not blank).
        QVERIFY2(darkest >= 3 * 118 && darkest <= 3 * 140, qPrintable(QString("row %1 darkest %2").arg(row).arg(darkest)));
      }
      QCOMPARE(CMessageDelegate::LineColour(row), row == 0 ? QColor(0, 0, 0) : QColor(128, 128, 128));
    }
    // Each line shows an icon in its square on the left.
    for (int row = 0; row < 3; ++row) {
      const QRect r = RowRect(list, row);
      const int h = list.Delegate()->ItemHeight();
      // Something in each icon square must be darker than a channel sum of 600, or the icon was
      // not drawn.
      QVERIFY(Darkest(image, QRect(r.left(), r.top(), h, h)) < 3 * 200);
    }
  }

  void iconsFollowTheMessageKind() {
    // Each of the three kinds gives an icon and id 0 gives none. Their 32-pixel images must all
    // differ from each other.
    for (int id : {int(ICON_ERROR), int(ICON_WARNING), int(ICON_INFO)}) QVERIFY(!CMessageList::SystemIcon(id).isNull());
    QVERIFY(CMessageList::SystemIcon(0).isNull());
    const QImage error = CMessageList::SystemIcon(ICON_ERROR).pixmap(32).toImage();
    const QImage warning = CMessageList::SystemIcon(ICON_WARNING).pixmap(32).toImage();
    const QImage info = CMessageList::SystemIcon(ICON_INFO).pixmap(32).toImage();
    QVERIFY(error != warning && warning != info && error != info);
  }

  void tabsAreShownAsColumns() {
    CMessageList list;
    list.resize(700, 200);
    // The second fields differ in width; the third ones must still line up.
    list.AddMessage(ICON_INFO, "1\tBorg");
    list.AddMessage(ICON_INFO, "12\tNoah");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    const QFontMetrics fm(list.font());
    const int textLeft = list.Delegate()->ItemHeight() + 2;
    // The three field starts, for stamp, number and name, must be the same on both lines. This
    // shows that the tab stops do not depend on how wide "1" or "12" is.
    const QList<int> a = CMessageDelegate::FieldPositions(list.LineText(0), fm);
    const QList<int> b = CMessageDelegate::FieldPositions(list.LineText(1), fm);
    QCOMPARE(a.size(), 3);
    QCOMPARE(a, b);
    QVERIFY(a[1] > fm.horizontalAdvance(" 10:01"));
    QVERIFY(a[2] > a[1] + fm.horizontalAdvance("12"));
    // On screen, the third column starts at the same place on both lines, at its tab stop.
    const int start = textLeft + a[2] - 4;
    const int x0 = InkAfterGap(image, RowRect(list, 0), start, 3);
    const int x1 = InkAfterGap(image, RowRect(list, 1), start, 3);
    QVERIFY(x0 > 0);
    QCOMPARE(x0, x1);
    QVERIFY(qAbs(x0 - (textLeft + a[2])) <= 2);
  }

  // A null QString leaves that key unset, so its default applies. An information line is always
  // silent, and sonOk "0" silences warnings and errors. "bip" is not a .wav and gives a beep, as
  // does a wave that cannot be found. "NOTIFY.WAV" in capitals still resolves to a wave.
  void sounds_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("sonOk");
    QTest::addColumn<QString>("sonErreur");
    QTest::addColumn<int>("waves");
    QTest::addColumn<int>("beeps");
    QTest::newRow("information is silent") << int(ICON_INFO) << "1" << "notify.wav" << 0 << 0;
    QTest::newRow("warning, default sound") << int(ICON_WARNING) << QString() << QString() << 1 << 0;
    QTest::newRow("error, wave file") << int(ICON_ERROR) << "1" << "NOTIFY.WAV" << 1 << 0;
    QTest::newRow("warning with sonOk 0") << int(ICON_WARNING) << "0" << "notify.wav" << 0 << 0;
    QTest::newRow("error with sonOk 0") << int(ICON_ERROR) << "0" << "bip" << 0 << 0;
    QTest::newRow("no .wav: beep") << int(ICON_ERROR) << "1" << "bip" << 0 << 1;
    QTest::newRow("wave nowhere to be found: beep") << int(ICON_WARNING) << "1" << "absent.wav" << 0 << 1;
  }

  void sounds() {
    QFETCH(int, icon);
    QFETCH(QString, sonOk);
    QFETCH(QString, sonErreur);
    QFETCH(int, waves);
    QFETCH(int, beeps);
    // isNull tells "not set" apart from a set value.
    if (!sonOk.isNull()) SetSetting("parametres", "sonOk", sonOk.toStdString());
    if (!sonErreur.isNull()) SetSetting("parametres", "sonErreur", sonErreur.toStdString());
    CMessageList list;
    list.AddMessage(icon, "message");
    QCOMPARE(list.LineCount(), 1);
    QCOMPARE(sound_.waves.size(), waves);
    QCOMPARE(sound_.beeps, beeps);
    // Each wave played must exist, either as a local file or as a resource path with ":" in front.
    for (const QUrl& url : sound_.waves) QVERIFY(QFile::exists(url.isLocalFile() ? url.toLocalFile() : ":" + url.path()));
    // Reading the keys stores their defaults, so they reach the settings file.
    QVERIFY(Settings().Contains("parametres", "sonErreur"));
    // For information lines only sonErreur is required to be stored.
    if (icon != ICON_INFO) QVERIFY(Settings().Contains("parametres", "sonOk"));
  }

  // A path that exists is used as it is. A foreign path or a bare name is looked up by its file
  // name among the built-in sounds. A missing file or an empty name gives an empty URL.
  void waveFilesAreFoundByPathOrBareName() {
    QTemporaryDir tmp;
    const QString own = tmp.path() + "/Alarme.wav";
    QFile f(own);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file only has to exist; four bytes are enough.
    f.write("RIFF");
    f.close();
    QCOMPARE(ResolveWaveFile(own), QUrl::fromLocalFile(own));
    // A path from another machine: its name is looked for here.
    QCOMPARE(ResolveWaveFile("C:\\Program Files\\Tressil\\notify.wav"), QUrl("qrc:/sounds/notify.wav"));
    QCOMPARE(ResolveWaveFile("notify.wav"), QUrl("qrc:/sounds/notify.wav"));
    QVERIFY(ResolveWaveFile(tmp.path() + "/absent.wav").isEmpty());
    QVERIFY(ResolveWaveFile("").isEmpty());
    QFile builtIn(":/sounds/notify.wav");
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    QVERIFY(builtIn.read(4) == "RIFF");
  }

  void barShowsTheLastIconAndInformationAfterClearing() {
    CMessagesBar bar;
    bar.resize(600, 110);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const auto shown = [&] { return bar.IconLabel()->pixmap().toImage(); };
    // Both sides are compared as images at kIconSize, so the label must show exactly the style's
    // icon for the latest kind.
    const auto icon = [](int id) { return CMessageList::SystemIcon(id).pixmap(CMessagesBar::kIconSize).toImage(); };
    QCOMPARE(bar.ShownIcon(), int(ICON_INFO));
    QTRY_COMPARE(shown(), icon(ICON_INFO));  // read from the style when first painted

    bar.List()->AddMessage(ICON_ERROR, "Transfert sur un disque amovible impossible");
    QCOMPARE(bar.ShownIcon(), int(ICON_ERROR));
    QCOMPARE(shown(), icon(ICON_ERROR));
    bar.List()->AddMessage(ICON_WARNING, "RETARD d'un joueur");
    QCOMPARE(shown(), icon(ICON_WARNING));

    // After clearing, the bar goes back to the information icon and the list is empty.
    bar.List()->ClearMessages();
    QCOMPARE(bar.List()->LineCount(), 0);
    QCOMPARE(bar.ShownIcon(), int(ICON_INFO));
    QCOMPARE(shown(), icon(ICON_INFO));
    // The icon sits in the 60 pixels left of the list.
    QCOMPARE(bar.List()->geometry().left(), CMessagesBar::kIconAreaWidth);
    QVERIFY(bar.IconLabel()->geometry().right() < CMessagesBar::kIconAreaWidth);
  }

  void newLineScrollsBackToTheTop() {
    CMessageList list;
    list.resize(400, 80);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Forty lines in an 80-pixel list make it scroll. QTRY waits until the scroll range has been
    // laid out.
    for (int i = 0; i < 40; ++i) list.AddMessage(ICON_INFO, QString("ligne %1").arg(i));
    QTRY_VERIFY(list.verticalScrollBar()->maximum() > 0);
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    QVERIFY(list.verticalScrollBar()->value() > 0);
    list.AddMessage(ICON_INFO, "la plus récente");
    QCOMPARE(list.verticalScrollBar()->value(), 0);
    QCOMPARE(list.LineText(0), QString::fromUtf8(" 10:01\tla plus récente"));
  }

  // Port is the way in for code outside the list. From the GUI thread a line is added at once.
  void coreWorkflowsAndWorkerThreadsReachTheList() {
    CMessagesBar bar;
    IMessagePort& port = bar.List()->Port();
    port.AddMessage(ICON_INFO, "Planning correctement import\xC3\xA9");
    QCOMPARE(bar.List()->LineCount(), 1);  // same thread: at once

    // The worker finishes before the check, but its line only appears once the event loop runs,
    // which QTRY_COMPARE lets happen. With default settings the error makes exactly one sound.
    std::thread worker([&port] { port.AddMessage(ICON_ERROR, "<smtp.club.fr> Connexion au serveur de courrier impossible"); });
    worker.join();
    QTRY_COMPARE(bar.List()->LineCount(), 2);
    QCOMPARE(bar.List()->LineText(0), QString(" 10:01\t<smtp.club.fr> Connexion au serveur de courrier impossible"));
    QCOMPARE(bar.ShownIcon(), int(ICON_ERROR));
    QCOMPARE(sound_.Total(), 1);

    // Clearing from another thread also arrives later, and it resets the shown icon to
    // information.
    std::thread clearer([&port] { port.ClearMessages(); });
    clearer.join();
    QTRY_COMPARE(bar.List()->LineCount(), 0);
    QCOMPARE(bar.ShownIcon(), int(ICON_INFO));
  }
};

QTEST_MAIN(MessageListTest)
#include "tst_messagelist.moc"
