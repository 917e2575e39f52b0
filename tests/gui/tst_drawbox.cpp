// The match box as the desk sees it: halves, fills, texts, marks and icons, checked on the
// pixels drawn and on the texts laid out.
#include <QPainter>
#include <QPicture>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "PlanningFixture.h"
#include "text/Strings.h"
#include "view/Drawing.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// A day from 08:00, matches of 90 minutes; the box at 09:00 in column 0 lies at
// x 50..229, y 80..169 with its middle line on y 125.
constexpr int kX = 50, kTop = 80, kMid = 125;
// The first half's text rectangle: 3 px inside the box's left, top and right edges (50 + 3 = 53,
// 80 + 3 = 83, 229 - 3 = 226), ending on 124 just above the middle line. Texts recorded in it must
// match it exactly, and the score test uses it to place a pixel difference.
const QRect kHalf1(QPoint(53, 83), QPoint(226, 124));
// The second half starts on 126, one row below the middle line at 125, and ends on 166, three rows
// above the box's bottom row 169; it is one row shorter than the first half.
const QRect kHalf2(QPoint(53, 126), QPoint(226, 166));
// Context passes this as grayText: closed and postponed boxes draw their outline and texts in it,
// and the middle line uses it in every state.
const QColor kGray(109, 109, 109);
const QColor kYellow(255, 255, 0);
// The fills expected from CDrawingValues{}, which Context installs: kAttente before a launch time
// is set, kLance once set, kFait for closed and postponed boxes.
const QColor kAttente(210, 255, 210), kLance(217, 217, 255), kFait(255, 255, 255);
// kRed marks the selection outlines; kTeal is shared by the rank disc, its digit and the
// postponement cross.
const QColor kRed(255, 0, 0), kTeal(0, 128, 128);

// States a test can put a match in; SetState writes only the fields each one needs.
enum State {
  Planned,
  OneArrived,
  Waiting,
  InProgress,
  ClosedScore,
  Postponed,
  ClosedOther,
  WalkOverUntimed,  // as a walk-over or a postponement comes: no end time
  PostponedUntimed
};

// Fields are only set, never cleared, so this must run on a match fresh from NewMatch. Postponed
// also carries a winner and a score so that a test can check the box leaves them out.
void SetState(CMatch& m, State s) {
  switch (s) {
    case Planned:
      break;
    case OneArrived:
      m.heureArrivee1 = "08:40";
      break;
    case Waiting:
      m.heureArrivee1 = "08:40";
      m.heureArrivee2 = "08:50";
      break;
    case InProgress:
      m.heureArrivee1 = "08:40";
      m.heureArrivee2 = "08:50";
      m.heureLancement = "09:05";
      m.courtLancement = "Court 3";
      break;
    case ClosedScore:
      m.heureArrivee1 = "08:40";
      m.heureArrivee2 = "08:50";
      m.heureLancement = "09:05";
      m.heureFin = "10:25";
      // Winner 12 is the second player, so the score lands in half 2; scoreIsInTheWinnersHalf
      // shows 11 puts it in half 1 and 99 in neither.
      m.boite.vainqueur = 12;
      m.boite.score = "6/4 6/3";
      break;
    case Postponed:
      m.bReporte = 1;
      m.boite.vainqueur = 12;
      m.boite.score = "6/4";
      m.heureFin = "10:25";
      break;
    case ClosedOther:
      // 99 is neither player: the box shows no score at all.
      m.boite.vainqueur = 99;
      m.boite.score = "WO";
      m.heureFin = "10:25";
      break;
    case WalkOverUntimed:
      m.boite.vainqueur = 12;
      m.boite.score = "WO";
      break;
    case PostponedUntimed:
      m.bReporte = 1;
      break;
  }
}

}  // namespace

// Each test builds a match on day_, draws it with DrawBox into an image or a recorder, and checks
// pixels or the recorded texts against the box geometry above.
class DrawBoxTest : public QObject {
  Q_OBJECT

  CMatches day_;

  // The context starts from the current one but pins the values and the three colours, so results
  // do not depend on the machine's palette or settings. A recorder, when given, collects each text
  // drawn with its rectangle, flags, colour, pixel size and opacity.
  CDrawContext Context(CTextRecorder* rec = nullptr) const {
    CDrawContext ctx = CDrawContext::Current();
    ctx.values = CDrawingValues{};
    ctx.window = Qt::white;
    ctx.windowText = Qt::black;
    ctx.grayText = kGray;
    ctx.recorder = rec;
    return ctx;
  }

  // NewMatch places the match at 09:00 on day_: with the day starting at 480 minutes and the
  // origin y 20, its top is 20 + 540 - 480 = 80 = kTop, and its height is the 90-minute length.
  std::unique_ptr<CMatch> Match(State s = Planned) const {
    auto m = NewMatch(day_, "09:00", "Court 1");
    SetState(*m, s);
    return m;
  }

  // The resolution is set through dots per metre: 96 dpi gives qRound(3779.5...) = 3780, which
  // DrawBox's point-sized fonts follow. The 12 px Arial is the view font the names are drawn in.
  QImage Render(const CMatch& m, int rank = 0, CTextRecorder* rec = nullptr,
                int dpi = 96) const {
    QImage img(300, 200, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    QFont viewFont(QStringLiteral("Arial"));
    viewFont.setPixelSize(12);
    p.setFont(viewFont);
    // The origin {50, 20} puts column 0 at x 50 and shifts minutes down by 20 pixels.
    DrawBox(p, m, day_, {50, 20}, rank, Context(rec));
    return img;
  }

 private Q_SLOTS:
  // Qt Test calls init before each test and each data row, so a row that changes duree cannot leak
  // into the next one. The day runs from 480 to 1530 minutes.
  void init() {
    day_.duree = 90;
    day_.debut = 480;
    day_.fin = 1530;
  }

  void halvesAreTheirSize() {
    auto m = Match();
    m->bSelection1 = true;
    m->bSelection2 = true;
    const QImage img = Render(*m);
    // Each half is outlined in the selection colour over its whole extent.
    QCOMPARE(BoundsOf(img, kRed, QRect(0, 0, 300, kMid)), QRect(53, 83, 174, 42));
    QCOMPARE(BoundsOf(img, kRed, QRect(0, kMid, 300, 100)), QRect(53, 126, 174, 41));
    // The middle line lies between them.
    QCOMPARE(Pixel(img, 120, kMid), kGray);

    m->bSelection1 = false;
    // With only the second half selected, no red may appear above the middle line.
    QCOMPARE(BoundsOf(Render(*m), kRed, QRect(0, 0, 300, 200)), QRect(53, 126, 174, 41));
    m->bSelection2 = false;
    QVERIFY(BoundsOf(Render(*m), kRed, QRect(0, 0, 300, 200)).isNull());
  }

  void selectionOutlineSurroundsTheBox() {
    auto m = Match();
    m->bSelection = true;
    const QImage img = Render(*m);
    // The box selection takes the outermost ring, 180 x 90: x 50..229, y 80..169.
    QCOMPARE(BoundsOf(img, kRed, img.rect()), QRect(kX, kTop, 180, 90));
    QCOMPARE(Pixel(img, kX, 120), kRed);
    QCOMPARE(Pixel(img, kX + 179, 120), kRed);
    QCOMPARE(Pixel(img, 140, kTop), kRed);
    QCOMPARE(Pixel(img, 140, kTop + 89), kRed);
    // Unselected, the same place is painted in the window colour, erasing an old mark.
    QImage dirty(300, 200, QImage::Format_RGB32);
    // The ground is all red, so a white ring afterwards proves the unselected ring is painted and
    // not merely skipped.
    dirty.fill(kRed);
    {
      QPainter p(&dirty);
      m->bSelection = false;
      DrawBox(p, *m, day_, {50, 20}, 0, Context());
    }
    QCOMPARE(Pixel(dirty, kX, 120), QColor(Qt::white));
    QCOMPARE(Pixel(dirty, 140, kTop), QColor(Qt::white));
    QCOMPARE(Pixel(dirty, kX + 179, 120), QColor(Qt::white));
  }

  void outlineIsTwoPixelsInsideTheMargin_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("not started: window text") << int(Planned) << QColor(Qt::black);
    QTest::newRow("in progress: window text") << int(InProgress) << QColor(Qt::black);
    QTest::newRow("closed: grey") << int(ClosedScore) << kGray;
    QTest::newRow("postponed: grey") << int(Postponed) << kGray;
  }
  // Reading inward from the left: x 50 is the selection ring (white when unselected), 51-52 the 2
  // px outline, 53 the half's edge; the right side mirrors this at 229, 228-227 and 226.
  void outlineIsTwoPixelsInsideTheMargin() {
    QFETCH(int, state);
    QFETCH(QColor, outline);
    const QImage img = Render(*Match(State(state)));
    for (int y : {100, 150}) {
      QCOMPARE(Pixel(img, kX + 1, y), outline);
      QCOMPARE(Pixel(img, kX + 2, y), outline);
      QCOMPARE(Pixel(img, kX + 3, y), QColor(Qt::white));  // the half's unselected edge
      QCOMPARE(Pixel(img, kX + 178, y), outline);
      QCOMPARE(Pixel(img, kX + 177, y), outline);
      QCOMPARE(Pixel(img, kX + 176, y), QColor(Qt::white));
      QCOMPARE(Pixel(img, kX, y), QColor(Qt::white));  // unselected mark
    }
    QCOMPARE(Pixel(img, 140, kTop + 1), outline);
    QCOMPARE(Pixel(img, 140, kTop + 2), outline);
    QCOMPARE(Pixel(img, 140, kTop + 88), outline);
    QCOMPARE(Pixel(img, 140, kTop + 87), outline);
    // Rounded corners: the corner pixel itself stays clear.
    QVERIFY(Pixel(img, kX + 1, kTop + 1) != outline);
    // For closed states the gray bounds must equal the outline's 178 x 88, so no gray text or line
    // reaches beyond it.
    if (outline == kGray) {
      // Nothing else of a closed box is grey outside its halves: the outline is 178 x 88.
      QCOMPARE(BoundsOf(img, kGray, img.rect()), QRect(kX + 1, kTop + 1, 178, 88));
    }
  }

  void stateFills_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("planned") << int(Planned) << kAttente;
    QTest::newRow("one arrived") << int(OneArrived) << kAttente;
    QTest::newRow("waiting") << int(Waiting) << kAttente;
    QTest::newRow("in progress") << int(InProgress) << kLance;
    QTest::newRow("closed") << int(ClosedScore) << kFait;
    QTest::newRow("postponed") << int(Postponed) << kFait;
  }
  // The probes at (58, 90), (58, 150) and (220, 90) lie inside the halves, away from the centred
  // texts.
  void stateFills() {
    QFETCH(int, state);
    QFETCH(QColor, fill);
    const QImage img = Render(*Match(State(state)));
    QCOMPARE(Pixel(img, 58, 90), fill);
    QCOMPARE(Pixel(img, 58, 150), fill);
    QCOMPARE(Pixel(img, 220, 90), fill);
  }

  void coloursComeFromTheSettingsValues() {
    auto m = Match(InProgress);
    CDrawContext ctx = Context();
    // The value is read as 0x00BBGGRR, so 0x00332211 must give the fill RGB(0x11, 0x22, 0x33).
    ctx.values.colLance = 0x00332211;  // 0x00BBGGRR: RGB(0x11, 0x22, 0x33)
    // Render is not used because it always builds the default Context, which would drop the
    // changed colLance.
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      DrawBox(p, *m, day_, {50, 20}, 0, ctx);
    }
    QCOMPARE(Pixel(img, 58, 90), QColor(0x11, 0x22, 0x33));
  }

  void textsOfEachState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rank");
    // text, half (1 or 2, 0 = the rank disc), flags
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QList<int>>("halves");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("absent");
    // Names sit at the top, arrivals and scores in the centre, and the time or status line at the
    // bottom of a half.
    const int top = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    const int centre = Qt::AlignCenter | Qt::TextSingleLine;
    const int bottom = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine;
    QTest::newRow("planned")
        << int(Planned) << 0
        << QStringList{"Borg B.", "Noah Y.", "09:00 - Cat: SM - Format A"}
        << QList<int>{1, 2, 1} << QList<int>{top, top, bottom}
        << QStringList{"Arrivé : 08:40", "REPORTE"};
    QTest::newRow("one arrived")
        << int(OneArrived) << 0
        << QStringList{"Arrivé : 08:40", "09:00 - Cat: SM - Format A"} << QList<int>{1, 1}
        << QList<int>{centre, bottom} << QStringList{"Arrivé : ", "1"};
    // Both arrival times are centred, one per half, and rank 2 adds its digit in the disc.
    QTest::newRow("waiting, rank 2")
        << int(Waiting) << 2 << QStringList{"Arrivé : 08:40", "Arrivé : 08:50", "2"}
        << QList<int>{1, 2, 0} << QList<int>{centre, centre, centre} << QStringList{};
    // Once launched, the start line replaces the planned-time line in half 1 and the court takes
    // the bottom of half 2; the arrival times are gone.
    QTest::newRow("in progress")
        << int(InProgress) << 0 << QStringList{"SM - lancé à 09:05", "Court 3"}
        << QList<int>{1, 2} << QList<int>{bottom, bottom}
        << QStringList{"Arrivé : 08:40", "09:00 - Cat: SM - Format A"};
    QTest::newRow("closed, score in the winner's half")
        << int(ClosedScore) << 0 << QStringList{"6/4 6/3", "SM - terminé à 10:25"}
        << QList<int>{2, 1} << QList<int>{centre, bottom}
        << QStringList{"Arrivé : 08:40", "SM - lancé à 09:05", "09:00 - Cat: SM - Format A"};
    QTest::newRow("postponed: no score")
        << int(Postponed) << 0 << QStringList{"REPORTE", "SM - terminé à 10:25"}
        << QList<int>{2, 1} << QList<int>{bottom, bottom} << QStringList{"6/4"};
    QTest::newRow("closed, winner neither player")
        << int(ClosedOther) << 0 << QStringList{"SM - terminé à 10:25"} << QList<int>{1}
        << QList<int>{bottom} << QStringList{"WO"};
    // Without an end time the bottom line is the event alone, with no "terminé à".
    QTest::newRow("walk-over: its event, no \"terminé à\"")
        << int(WalkOverUntimed) << 0 << QStringList{"WO", "SM"} << QList<int>{2, 1}
        << QList<int>{centre, bottom} << QStringList{"SM - terminé à ", "terminé"};
    QTest::newRow("postponed without an end time")
        << int(PostponedUntimed) << 0 << QStringList{"REPORTE", "SM"} << QList<int>{2, 1}
        << QList<int>{bottom, bottom} << QStringList{"SM - terminé à ", "terminé"};
  }
  void textsOfEachState() {
    QFETCH(int, state);
    QFETCH(int, rank);
    QFETCH(QStringList, present);
    QFETCH(QList<int>, halves);
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, absent);
    CTextRecorder rec;
    auto m = Match(State(state));
    Render(*m, rank, &rec);
    const bool closed = m->IsClosed();
    const QRect disc(QPoint(kX + 180 - 23, kMid - 10), QPoint(kX + 180 - 4, kMid + 9));
    for (int i = 0; i < present.size(); ++i) {
      const CDrawnText* t = rec.Find(present[i]);
      QVERIFY2(t, qPrintable(present[i]));
      const QRect where = halves[i] == 1 ? kHalf1 : halves[i] == 2 ? kHalf2 : disc;
      QCOMPARE(t->rect, where);
      QCOMPARE(t->flags, flags[i]);
      // The disc digit is always teal; other texts are gray when the match reports itself closed,
      // and black otherwise.
      QCOMPARE(t->colour, halves[i] == 0 ? kTeal : closed ? kGray : QColor(Qt::black));
    }
    for (const QString& text : absent) QVERIFY2(!rec.Contains(text), qPrintable(text));
  }

  // In every language the bottom line of a running box ("SM35 - lancé à 13:49") ends before
  // the stopwatch drawn over the right of the box, so that no word of it is hidden.
  void startLineClearsTheStopwatch_data() {
    // Each pack names a .qm file in the build tree; the empty pack keeps the French source strings
    // untranslated.
    QTest::addColumn<QString>("pack");
    QTest::newRow("fr") << "";
    QTest::newRow("en") << "LangEnglish";
    QTest::newRow("it") << "LangItaliano";
    QTest::newRow("de") << "LangDeutsch";
  }
  void startLineClearsTheStopwatch() {
    QFETCH(QString, pack);
    QTranslator translator;
    if (!pack.isEmpty()) {
      QVERIFY(translator.load(TRESSIL_BINARY_DIR "/src/translations/" + pack + ".qm"));
      // The hook looks each French string up in the translator's "Strings" context, so DrawBox's
      // wording follows the loaded pack.
      SetStringTranslator([&translator](int, const char* french) {
        return translator.translate("Strings", french).toStdString();
      });
    }
    auto m = Match(InProgress);
    m->labelEpr = "SM35";
    m->heureLancement = "13:49";
    CTextRecorder rec;
    Render(*m, 0, &rec);
    // The hook is removed right after drawing, before any check can return early and leave later
    // rows translated.
    SetStringTranslator(nullptr);
    // The pack's words: the text of the first half that holds the time.
    const CDrawnText* line = nullptr;
    // The wording differs per language, so the line is found by its time and by the half-1
    // rectangle.
    for (const CDrawnText& t : rec.texts)
      if (t.text.contains("13:49") && t.rect == kHalf1) line = &t;
    QVERIFY(line);
    QVERIFY2(!pack.isEmpty() || line->text == "SM35 - lancé à 13:49", qPrintable(line->text));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(line->pixelSize);
    const qreal width = QFontMetricsF(font).horizontalAdvance(line->text);
    // The text is centred (AlignHCenter), so it ends at left + (rect width + text width) / 2. A 90
    // px text ends at 53 + (174 + 90) / 2 = 185; to end by 198 a text may be at most 116 px wide.
    const qreal right = line->rect.left() + (line->rect.width() + width) / 2;
    // 198 is the left edge of the 32 x 32 in-progress icon checked in inProgressIcon.
    const int stopwatch = kX + 180 - 32;
    QVERIFY2(right <= stopwatch, qPrintable(QString("%1: ends at %2, the stopwatch at %3")
                                                .arg(line->text).arg(right).arg(stopwatch)));
  }

  void fontSizesFollowTheDeviceResolution_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("120 dpi") << 120;
    QTest::newRow("144 dpi") << 144;
  }
  void fontSizesFollowTheDeviceResolution() {
    QFETCH(int, dpi);
    CTextRecorder rec;
    Render(*Match(OneArrived), 0, &rec, dpi);
    // An 8-point font at dpi/72 pixels per point, in integer division: 96 dpi gives 10 px, 120
    // gives 13 and 144 gives 16.
    QCOMPARE(rec.Find("Arrivé : 08:40")->pixelSize, 8 * dpi / 72);
    QCOMPARE(rec.Find("09:00 - Cat: SM - Format A")->pixelSize, 8 * dpi / 72);
    // Names keep the painter's 12 px font whatever the resolution.
    QCOMPARE(rec.Find("Borg B.")->pixelSize, 12);  // the view's own font
    rec.Clear();
    Render(*Match(ClosedScore), 0, &rec, dpi);
    // A 9-point font in the same way: 12, 15 and 18 px.
    QCOMPARE(rec.Find("6/4 6/3")->pixelSize, 9 * dpi / 72);
    QCOMPARE(rec.Find("SM - terminé à 10:25")->pixelSize, 9 * dpi / 72);
  }

  void arrivedNamesStandOnTheArrivalColour_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("name1");
    QTest::addColumn<bool>("name2");
    QTest::newRow("planned") << int(Planned) << false << false;
    QTest::newRow("one arrived") << int(OneArrived) << true << false;
    QTest::newRow("waiting") << int(Waiting) << true << true;
    // Once started, arrived players no longer get the yellow ground.
    QTest::newRow("in progress: started, plain") << int(InProgress) << false << false;
    QTest::newRow("closed: plain") << int(ClosedScore) << false << false;
  }
  void arrivedNamesStandOnTheArrivalColour() {
    QFETCH(int, state);
    QFETCH(bool, name1);
    QFETCH(bool, name2);
    CTextRecorder rec;
    const QImage img = Render(*Match(State(state)), 0, &rec);
    // The name's band at the top of each half.
    const QRect band1(54, 84, 172, 14), band2(54, 127, 172, 14);
    // More than 20 pixels are needed, so a few stray yellow pixels do not count as a ground.
    QCOMPARE(CountOf(img, kYellow, band1) > 20, name1);
    QCOMPARE(CountOf(img, kYellow, band2) > 20, name2);
    QCOMPARE(CountOf(img, kYellow, img.rect()) > 0, name1 || name2);
    // The recorder's opaque flag must match: the yellow is the text's own opaque background, not a
    // separate fill.
    QCOMPARE(rec.Find("Borg B.")->opaque, name1);
    QCOMPARE(rec.Find("Noah Y.")->opaque, name2);
    // The yellow sits behind the name: it does not reach the half's sides.
    if (name1) {
      const QRect y1 = BoundsOf(img, kYellow, band1);
      QVERIFY(y1.left() > 60 && y1.right() < 220);
      // The yellow must be centred within 2 px of the half's centre, like the centred name over
      // it.
      QVERIFY(std::abs((y1.left() + y1.right()) / 2 - kHalf1.center().x()) <= 2);
    }
  }

  // A name wider than its half is aligned left so that its start stays visible, while the other
  // name stays centred.
  void longNamesStartAtTheLeft() {
    auto m = Match();
    m->nomJoueur1 = "Rodriguez-Villanueva de la Fuente A. et Bartholomew-Smythe B.";
    CTextRecorder rec;
    const QImage img = Render(*m, 0, &rec);
    const CDrawnText* t = rec.Find(QString::fromStdString(m->nomJoueur1));
    QVERIFY(t);
    QCOMPARE(t->flags, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine));
    QCOMPARE(rec.Find("Noah Y.")->flags, int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine));
    // Clipped to the half: nothing black right of the outline on the name's row.
    QCOMPARE(CountOf(img, Qt::black, QRect(229, 84, 30, 12), 80), 0);
    QVERIFY(CountOf(img, Qt::black, QRect(54, 84, 20, 12), 80) > 0);
  }

  void hugeNameIsClippedNotFatal() {
    auto m = Match(OneArrived);
    // A 20000-character name must be drawn clipped, without failing, and the rest of the box must
    // still be painted.
    m->nomJoueur1 = std::string(20000, 'W');
    const QImage img = Render(*m);
    QVERIFY(CountOf(img, Qt::black, QRect(54, 84, 172, 12), 80) > 100);
    QCOMPARE(CountOf(img, Qt::black, QRect(229, 84, 60, 12), 80), 0);
    // Half 2 keeps its fill, so drawing went on after the huge name.
    QCOMPARE(Pixel(img, 58, 150), kAttente);
  }

  void rankDisc() {
    // The search area is one pixel wider than the disc's rectangle on each side, so it catches any
    // overflow.
    const QRect discArea(kX + 180 - 24, kMid - 11, 23, 23);
    const QImage none = Render(*Match(Waiting), 0);
    const QImage ranked = Render(*Match(Waiting), 3);
    QCOMPARE(CountOf(none, kTeal, discArea), 0);
    QVERIFY(CountOf(ranked, kTeal, discArea) > 40);
    // The disc's outline touches its rectangle's left and top edges, inside the outline.
    const QRect disc = BoundsOf(ranked, kTeal, discArea);
    QCOMPARE(disc.left(), kX + 180 - 23);
    QCOMPARE(disc.right(), kX + 180 - 4);
    QCOMPARE(disc.top(), kMid - 10);
    // White inside the disc (not the state fill).
    QCOMPARE(Pixel(ranked, kX + 180 - 20, kMid - 4), QColor(Qt::white));
  }

  void postponementCross() {
    const QImage cross = Render(*Match(Postponed));
    const QImage plain = Render(*Match(ClosedOther));
    // The diagonals of the outline (51,81)-(229,169): at x = 91 they pass y ~ 101 and ~ 148.
    QVERIFY(CountOf(cross, kTeal, QRect(91, 99, 1, 5)) >= 1);
    QVERIFY(CountOf(cross, kTeal, QRect(91, 146, 1, 5)) >= 1);
    QVERIFY(CountOf(cross, kTeal, QRect(188, 99, 1, 5)) >= 1);  // the rising diagonal
    QVERIFY(CountOf(cross, kTeal, cross.rect()) > 300);
    // ClosedOther has a winner and an end time like Postponed, but without bReporte it gets no
    // cross.
    QCOMPARE(CountOf(plain, kTeal, plain.rect()), 0);
  }

  void scoreIsInTheWinnersHalf() {
    // The same closed box with and without a winner among its players: only the score
    // differs, and it lies in the winner's half.
    auto winner2 = Match(ClosedScore);
    auto nobody = Match(ClosedScore);
    nobody->boite.vainqueur = 99;
    // The two renders differ only in the winner, so any pixel that differs belongs to the score.
    QRect diff = DiffBounds(Render(*winner2), Render(*nobody));
    QVERIFY(!diff.isNull());
    QVERIFY(kHalf2.contains(diff));
    // Keeping 5 px clear of the half's top and bottom shows the score is centred, away from the
    // name and the bottom line.
    QVERIFY(diff.top() > kHalf2.top() + 5 && diff.bottom() < kHalf2.bottom() - 5);

    auto winner1 = Match(ClosedScore);
    winner1->boite.vainqueur = 11;
    diff = DiffBounds(Render(*winner1), Render(*nobody));
    QVERIFY(!diff.isNull());
    QVERIFY(kHalf1.contains(diff));
  }

  // Each row sets one mark on a planned match and gives the square its pixel difference must fall
  // in; a null square means nothing may change.
  void icons_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QRect>("square");
    // Entrant icons sit at the left of each half, 15 rows below its top (83 + 15 = 98). The note
    // icon straddles the middle line at the box's left edge, and the prevenu icons end on the
    // halves' right edge 226.
    QTest::newRow("255 player 1 enters") << "entrant1" << QRect(53, 98, 16, 16);
    QTest::newRow("255 player 2 enters") << "entrant2" << QRect(53, 141, 16, 16);
    QTest::newRow("143 note") << "note" << QRect(50, 117, 16, 16);
    QTest::newRow("167 player 1 not told") << "prevenu1" << QRect(211, 98, 16, 16);
    QTest::newRow("167 player 2 not told") << "prevenu2" << QRect(211, 141, 16, 16);
    QTest::newRow("167 never for an empty slot") << "prevenu2-none" << QRect();
  }
  void icons() {
    QFETCH(QString, what);
    QFETCH(QRect, square);
    auto base = Match();
    auto marked = Match();
    if (what == "prevenu2-none") {
      // Both matches lose player 2, so the only difference left is bPrevenu2.
      base->iJoueur2 = -1;
      marked->iJoueur2 = -1;
    }
    if (what == "entrant1") marked->bEntrant1 = 1;
    if (what == "entrant2") marked->bEntrant2 = 1;
    if (what == "note") marked->boite.note = "raquette";
    // A value of 0 is what brings out the icon in these rows.
    if (what == "prevenu1") marked->boite.bPrevenu1 = 0;
    if (what.startsWith("prevenu2")) marked->boite.bPrevenu2 = 0;
    const QRect diff = DiffBounds(Render(*base), Render(*marked));
    if (square.isNull()) {
      QVERIFY(diff.isNull());
    } else {
      QVERIFY2(!diff.isNull(), "icon not drawn");
      QVERIFY2(square.contains(diff), qPrintable(QString("drawn at %1,%2 %3x%4")
                                                     .arg(diff.x()).arg(diff.y())
                                                     .arg(diff.width()).arg(diff.height())));
    }
  }

  void inProgressIcon() {
    const QImage img = Render(*Match(InProgress));
    // Icon 208, 32 x 32, its top-left corner at (x + w - 32, mid - 16).
    const QRect square(kX + 180 - 32, kMid - 16, 32, 32);
    const QColor green(0x1f, 0x6e, 0x37);
    QVERIFY(CountOf(img, green, square, 30) > 10);
    // No green may appear left of the icon's square, so the icon stays within its 32 x 32 corner.
    QCOMPARE(CountOf(img, green, QRect(0, 0, square.left(), 200), 30), 0);
    // A match that is only waiting gets no icon.
    QCOMPARE(CountOf(Render(*Match(Waiting)), green, square, 30), 0);
  }

  void textsReachNonPixelDevices() {
    // Printing and previews record vector output: the texts must be there too.
    auto m = Match(OneArrived);
    // The picture records the painter's commands; replaying them with drawPicture shows whether
    // the texts and the yellow ground were part of the recording.
    QPicture picture;
    {
      QPainter p(&picture);
      QFont viewFont(QStringLiteral("Arial"));
      viewFont.setPixelSize(12);
      p.setFont(viewFont);
      DrawBox(p, *m, day_, {50, 20}, 0, Context());
    }
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      p.drawPicture(0, 0, picture);
    }
    // The arrival band 98..111 lies around the middle of half 1, where the centred arrival text is
    // drawn.
    const QRect band1(54, 84, 172, 14), arrival(54, 98, 172, 14);
    QVERIFY(CountOf(img, Qt::black, band1, 80) > 20);    // the name
    QVERIFY(CountOf(img, Qt::black, arrival, 80) > 20);  // "Arrivé : 08:40"
    QVERIFY(CountOf(img, kYellow, band1) > 20);
    QCOMPARE(Pixel(img, 58, 150), kAttente);
  }

  void readyFramesGiveTheSamePixels_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("marks");  // bit 0..2: bSelection, 1, 2; bit 3 note; bit 4 entrants
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("duree");
    const int states[] = {Planned, OneArrived, Waiting, InProgress, ClosedScore, Postponed};
    // The rows cross six states with six mark sets: 0 none, 1 box selection, 6 both halves, 7 all
    // three, 24 note and entrants, 31 everything. Rank 4 is used only for Waiting, giving 36 rows,
    // plus two rows that vary the match length.
    for (int st : states)
      for (int marks : {0, 1, 6, 7, 8 | 16, 15 | 16})
        QTest::addRow("state %d marks %d", st, marks) << st << marks << (st == Waiting ? 4 : 0)
                                                      << 90;
    QTest::newRow("short matches") << int(InProgress) << 15 << 0 << 20;
    QTest::newRow("long matches") << int(Waiting) << 9 << 2 << 150;
  }
  void readyFramesGiveTheSamePixels() {
    QFETCH(int, state);
    QFETCH(int, marks);
    QFETCH(int, rank);
    QFETCH(int, duree);
    // A different length changes the box height and so every frame size; init restores 90 before
    // the next row.
    day_.duree = std::int16_t(duree);
    auto m = Match(State(state));
    m->bSelection = marks & 1;
    m->bSelection1 = marks & 2;
    m->bSelection2 = marks & 4;
    if (marks & 8) m->boite.note = "raquette";
    m->bEntrant1 = m->bEntrant2 = (marks & 16) ? 1 : 0;
    // Each image gets the same box drawn twice. With readyFrames on, the second call draws from a
    // kept frame, and the result must equal two step-by-step draws pixel for pixel.
    auto draw = [&](bool ready) {
      // A striped ground, so that a corner painted over would show.
      QImage img(300, 300, QImage::Format_RGB32);
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          img.setPixel(x, y, (x + y) % 3 ? 0xFFFFFFFF : 0xFF8080C0);
      QPainter p(&img);
      QFont viewFont(QStringLiteral("Arial"));
      viewFont.setPixelSize(12);
      p.setFont(viewFont);
      CDrawContext ctx = Context();
      ctx.readyFrames = ready;
      DrawBox(p, *m, day_, {50, 20}, rank, ctx);
      DrawBox(p, *m, day_, {50, 20}, rank, ctx);  // the second time from the kept frame
      return img;
    };
    const QImage stepByStep = draw(false);
    const QImage ready = draw(true);
    // DiffBounds gives a null rectangle when the two images are identical.
    QCOMPARE(DiffBounds(stepByStep, ready), QRect());
  }

  void painterStateIsKept() {
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QPen pen(QColor(1, 2, 3), 3, Qt::DashLine);
    const QBrush brush(QColor(4, 5, 6));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    p.setBackground(QColor(7, 8, 9));
    p.setBackgroundMode(Qt::OpaqueMode);
    // A postponed, selected box with a rank uses the cross, the selection ring and the disc, so
    // most drawing paths change and must restore the painter's pen, brush, font and background.
    auto m = Match(Postponed);
    m->bSelection = true;
    DrawBox(p, *m, day_, {50, 20}, 2, Context());
    QCOMPARE(p.pen(), pen);
    QCOMPARE(p.brush(), brush);
    QCOMPARE(p.font(), font);
    QCOMPARE(p.background().color(), QColor(7, 8, 9));
    QCOMPARE(p.backgroundMode(), Qt::OpaqueMode);
  }

  void untimedMatchLiesOneLengthBeforeTheEnd() {
    // With no time given, the match is placed one length before the day's end.
    auto m = NewMatch(day_, "", "Court 1");
    m->bSelection = true;
    const QImage img = [&] {
      // The image is 1200 rows tall, so the box at y 980..1069 fits.
      QImage i(300, 1200, QImage::Format_RGB32);
      i.fill(Qt::white);
      QPainter p(&i);
      DrawBox(p, *m, day_, {50, 20}, 0, Context());
      return i;
    }();
    // fin 1530 - duree 90 = 1440 -> y = 20 + 1440 - 480 = 980.
    QCOMPARE(BoundsOf(img, kRed, img.rect()), QRect(kX, 980, 180, 90));
  }
};

QTEST_MAIN(DrawBoxTest)
#include "tst_drawbox.moc"
