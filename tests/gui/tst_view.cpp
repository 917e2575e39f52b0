// The planning grid: headings, hour axis, boxes in their columns, the free-courts list,
// the initial update (overlaps, warning, scroll sizes, title, caption, federation) and hit
// tests through the scroll position.
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "PlanningFixture.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/Joueurs.h"
#include "view/Drawing.h"
#include "view/DrawingValues.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// The three parts of a day the view is given through SetDocument. By default the day has three
// courts.
struct Day {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;

  explicit Day(std::vector<std::string> courts = {"Court 1", "Court 2", "Court 3"}) {
    tournoi.courts = std::move(courts);
    tournoi.type = "FFT";
    tournoi.nom = "Open d'été";
    tournoi.clubNom = "TC Ville";
    tournoi.date = "Samedi 12/07/2010";
    // With 90-minute matches starting from minute 480 (08:00), the grid draws one pixel per minute
    // below a 20-pixel heading. A 09:00 box therefore spans y 80..170, and the grid is 20 + 1530 −
    // 480 = 1070 high.
    matches.duree = 90;
    matches.debut = 480;
    matches.fin = 1530;
  }
  // The match is inserted in time order and placed in the column of its court's index. Players 11
  // and 12 are used unless others are given.
  CMatch& Add(const std::string& heure, const std::string& court, std::int16_t j1 = 11,
              std::int16_t j2 = 12) {
    const std::size_t i = matches.InsertByTime(NewMatch(matches, heure, court, j1, j2));
    matches[i].iColonne = tournoi.GetCourtIndex(court);
    return matches[i];
  }
  // A launch time and court put the match in progress, which is what the free-courts list and the
  // box colour go by.
  static void Launch(CMatch& m, const std::string& court) {
    m.heureLancement = "09:00";
    m.courtLancement = court;
  }
};

// Draws the whole view into a white image. The default 700×1100 holds three columns (50 + 540 + 50
// = 640) and the full 1070 height.
QImage Paint(CTressilView& view, QSize size = {700, 1100}) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  view.OnDraw(p);
  return img;
}

}  // namespace

class ViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Settings and the global drawing values are reset so each test starts from the defaults.
  void initTestCase() {
    Settings().ClearSettings();
    DrawingValues() = CDrawingValues{};
  }

  void valuesComeFromTheSettingsAndGoBack() {
    Settings().ClearSettings();
    // The values are written before the view is built, because building the view is when they are
    // read.
    SetSettingInt("aspect", "pxLargeur", 150);
    SetSettingInt("couleurs", "colLance", 0x00332211);
    {
      CTressilView view;
      QCOMPARE(int(DrawingValues().pxLargeur), 150);
      // Colours are stored with red in the low byte: 0x00332211 gives red 0x11, green 0x22 and
      // blue 0x33.
      QCOMPARE(DrawingValues().colLance, 0x00332211u);
      QCOMPARE(ToQColor(DrawingValues().colLance), QColor(0x11, 0x22, 0x33));
      // Keys the file lacks are stored with the defaults.
      QCOMPARE(GetSettingInt("couleurs", "colSelect", -1), 255);
      // The change is made while the view lives; the check after the block shows it was written
      // back when the view went away.
      DrawingValues().colSelect = 0x0000FF00;
    }
    QCOMPARE(GetSettingInt("couleurs", "colSelect", -1), 0x0000FF00);
    // A column width a damaged file gives would break the grid: the default is used.
    for (int bad : {0, -5, 40000}) {
      SetSettingInt("aspect", "pxLargeur", bad);
      CTressilView view;
      // Each of 0, −5 and 40000 falls back to the default width of 180.
      QCOMPARE(int(DrawingValues().pxLargeur), 180);
    }
    // The stored keys and global values are reset so later tests see the defaults.
    Settings().ClearSettings();
    DrawingValues() = CDrawingValues{};
  }

  void freeCourts_data() {
    QTest::addColumn<QStringList>("courts");
    QTest::addColumn<QStringList>("launchedOn");  // one match in progress per entry
    QTest::addColumn<QStringList>("free");
    // The expected list is sorted ignoring case. When no court is free, the single entry "-- aucun
    // --" stands in its place.
    QTest::newRow("all free, sorted ignoring case")
        << QStringList{"Central", "annexe", "B court"} << QStringList{}
        << QStringList{"annexe", "B court", "Central"};
    QTest::newRow("launched courts removed, ignoring case")
        << QStringList{"Court 1", "Court 2", "Court 3"} << QStringList{"court 2"}
        << QStringList{"Court 1", "Court 3"};
    QTest::newRow("two matches on one court: listed once, removed once")
        << QStringList{"Court 1", "Court 2"} << QStringList{"Court 2", "Court 2"}
        << QStringList{"Court 1"};
    QTest::newRow("a court outside the list changes nothing")
        << QStringList{"Court 1", "Court 2"} << QStringList{"Parking"}
        << QStringList{"Court 1", "Court 2"};
    QTest::newRow("every court in use") << QStringList{"Court 1", "Court 2"}
                                        << QStringList{"Court 2", "Court 1"}
                                        << QStringList{"-- aucun --"};
    QTest::newRow("no court at all") << QStringList{} << QStringList{}
                                     << QStringList{"-- aucun --"};
  }
  void freeCourts() {
    QFETCH(QStringList, courts);
    QFETCH(QStringList, launchedOn);
    QFETCH(QStringList, free);
    std::vector<std::string> names;
    for (const QString& c : courts) names.push_back(c.toStdString());
    Day day(names);
    // Each launched match gets its own hour (09:00, 10:00, …) with no court of its own, so the
    // only thing that takes its court is its launch.
    int hour = 9;
    for (const QString& c : launchedOn) {
      CMatch& m = day.Add(QString::asprintf("%02d:00", hour++).toStdString(), "");
      Day::Launch(m, c.toStdString());
    }
    // Closed and waiting matches leave their court free.
    CMatch& closed = day.Add("15:00", "");
    // With no courts, value(0) gives an empty name. The score marks this match as closed, so its
    // launch court stays free.
    Day::Launch(closed, courts.value(0).toStdString());
    closed.boite.score = "6/0 6/0";
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    // The spy is made after SetDocument; painting computes the list and announces it.
    QSignalSpy spy(&view, &CTressilView::freeCourtsChanged);
    Paint(view);
    QCOMPARE(view.FreeCourts(), free);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), free);
    Paint(view);
    QCOMPARE(spy.count(), 1);  // unchanged: not announced again
  }

  void freeCourtsFollowTheMatches() {
    Day day;
    CMatch& m = day.Add("09:00", "Court 1");
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    QSignalSpy spy(&view, &CTressilView::freeCourtsChanged);
    Paint(view);
    Day::Launch(m, "Court 1");
    Paint(view);
    // One announcement came from the first paint with all courts free, and a second after the
    // launch took Court 1.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toStringList(), (QStringList{"Court 2", "Court 3"}));
    // The boxes outside the part being drawn still count.
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter p(&img);
    view.OnDraw(p, QRect(0, 0, 10, 10));
    QCOMPARE(view.FreeCourts(), (QStringList{"Court 2", "Court 3"}));
    // A day given again is announced again at its first drawing, even unchanged.
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    Paint(view);
    QCOMPARE(spy.count(), 3);
  }

  void overlapsMovedWithOneWarningPerInitialUpdate() {
    Day day;
    // With 90-minute boxes, 10:00 runs to 11:30, so 10:30 and 11:00 overlap it and each other. The
    // three boxes are spread over columns 0, 1 and 2.
    day.Add("10:00", "Court 1");
    day.Add("10:30", "Court 1");
    day.Add("11:00", "Court 1");
    CMessageRecorder port;
    CTressilView view;
    view.SetMessagePort(&port);
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.OnInitialUpdate();
    QCOMPARE(port.lines.size(), std::size_t(1));
    QCOMPARE(port.lines[0].icon, int(ICON_WARNING));
    // The warning is string resource 168, checked against its French text.
    QCOMPARE(port.lines[0].text, LoadString(168));
    QCOMPARE(port.lines[0].text,
             std::string("Des matches se chevauchant ou sans court, ont été déplacés"));
    QCOMPARE(int(day.matches[0].iColonne), 0);
    QCOMPARE(int(day.matches[1].iColonne), 1);
    QCOMPARE(int(day.matches[2].iColonne), 2);
    // Nothing left to move: no new warning.
    view.OnInitialUpdate();
    QCOMPARE(port.lines.size(), std::size_t(1));
    // A day loaded again with overlaps warns again, once.
    day.matches[1].iColonne = 0;
    // Putting the two moved boxes back into column 0 recreates the overlaps of a freshly loaded
    // day.
    day.matches[2].iColonne = 0;
    view.OnInitialUpdate();
    QCOMPARE(port.lines.size(), std::size_t(2));
  }

  void noWarningWithoutOverlap() {
    Day day;
    day.Add("10:00", "Court 1");
    // 10:00 plus 90 minutes ends at 11:30, exactly when this match starts. Boxes that only touch
    // do not count as overlapping.
    day.Add("11:30", "Court 1");
    day.Add("10:00", "Court 2");
    CMessageRecorder port;
    CTressilView view;
    view.SetMessagePort(&port);
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.OnInitialUpdate();
    QVERIFY(port.lines.empty());
  }

  void scrollSizes_data() {
    QTest::addColumn<QStringList>("plan");  // "HH:MM@court"
    QTest::addColumn<QSize>("size");
    // Width is 50 for the hour labels on each side of the used columns, 180 per column. With no
    // match there are no columns, no right labels and no height.
    QTest::newRow("no match") << QStringList{} << QSize(50, 0);
    // Height is 20 + (1530 − 480) = 1070 whenever a match exists.
    QTest::newRow("one column") << QStringList{"09:00@Court 1"} << QSize(50 + 180 + 50, 1070);
    QTest::newRow("more courts than columns: only the used ones")
        << QStringList{"09:00@Court 2"} << QSize(50 + 2 * 180 + 50, 1070);
    QTest::newRow("an overlap adds a column")
        << QStringList{"09:00@Court 2", "10:00@Court 2"} << QSize(50 + 3 * 180 + 50, 1070);
  }
  // The view is shown so its viewport has a real size. Each scroll bar's maximum is the scroll
  // size minus the page, not below 0.
  void scrollSizes() {
    QFETCH(QStringList, plan);
    QFETCH(QSize, size);
    Day day;
    for (const QString& p : plan)
      day.Add(p.section('@', 0, 0).toStdString(), p.section('@', 1).toStdString());
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();
    QCOMPARE(view.ScrollSize(), size);
    const QSize page = view.viewport()->size();
    QCOMPARE(view.horizontalScrollBar()->maximum(), std::max(0, size.width() - page.width()));
    QCOMPARE(view.verticalScrollBar()->maximum(), std::max(0, size.height() - page.height()));
    // A column width changed during the run does not change the sizes.
    DrawingValues().pxLargeur = 120;
    QCOMPARE(view.ScrollSize(), size);
    DrawingValues().pxLargeur = 180;
  }

  void titleCaptionAndFederation_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("icon");
    // Each number names the icon file the view must show, compared in the test by drawing both at
    // 16×16.
    QTest::newRow("FFT") << "FFT" << 236;
    QTest::newRow("Swiss") << "Swiss" << 232;
    QTest::newRow("ERT") << "ERT" << 235;
    QTest::newRow("FIT") << "FIT" << 279;
    QTest::newRow("unknown code: no icon") << "XYZ" << 0;
  }
  // A single OnInitialUpdate sends each signal once. The title is built from tournoi.date and the
  // caption as "nom - clubNom".
  void titleCaptionAndFederation() {
    QFETCH(QString, type);
    QFETCH(int, icon);
    Day day;
    day.tournoi.type = type.toStdString();
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    QSignalSpy title(&view, &CTressilView::titleChanged);
    QSignalSpy caption(&view, &CTressilView::captionChanged);
    QSignalSpy federation(&view, &CTressilView::federationChanged);
    view.OnInitialUpdate();
    QCOMPARE(title.count(), 1);
    QCOMPARE(title.at(0).at(0).toString(), QString("Planning du Samedi 12/07/2010"));
    QCOMPARE(caption.at(0).at(0).toString(), QString("Open d'été - TC Ville"));
    QCOMPARE(federation.count(), 1);
    QCOMPARE(federation.at(0).at(0).toString(), type);
    const QIcon shown = federation.at(0).at(1).value<QIcon>();
    // Only an unknown federation code gets a null icon.
    QCOMPARE(shown.isNull(), icon == 0);
    if (icon) {
      // The icon of that federation, drawn alike.
      const QImage a = shown.pixmap(16, 16).toImage();
      const QImage b = QIcon(QString(":/icons/%1.svg").arg(icon)).pixmap(16, 16).toImage();
      QCOMPARE(a, b);
    }
  }

  void hitTests_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("logical");  // point in the whole grid's coordinates
    QTest::addColumn<int>("match");       // index in the list, -1 none
    QTest::addColumn<int>("player");
    // Match 0: 09:00 on Court 1 -> x 50..229, y 80..170, middle line y 125.
    // Match 1: 09:00 on Court 2 without a second player.
    for (QPoint scroll : {QPoint(0, 0), QPoint(130, 60)}) {
      const QByteArray s = scroll.isNull() ? " (not scrolled)" : " (scrolled)";
      QTest::newRow("upper half" + s) << scroll << QPoint(100, 90) << 0 << 11;
      QTest::newRow("middle line: player 1" + s) << scroll << QPoint(100, 125) << 0 << 11;
      // The middle line y 125 still belongs to player 1; one pixel below it belongs to player 2.
      QTest::newRow("just under the middle: player 2" + s) << scroll << QPoint(100, 126) << 0 << 12;
      // Box edges are inclusive: x 229 and y 80 are inside, and so is y 170, while y 171 is
      // outside.
      QTest::newRow("top edge" + s) << scroll << QPoint(229, 80) << 0 << 11;
      QTest::newRow("bottom edge" + s) << scroll << QPoint(100, 170) << 0 << 12;
      QTest::newRow("below the box" + s) << scroll << QPoint(100, 171) << -1 << -1;
      // x 300 is column 1 (230..409). Its lower half is the missing second player, so the match is
      // found but no player is.
      QTest::newRow("empty half: nobody" + s) << scroll << QPoint(300, 150) << 1 << -1;
      QTest::newRow("filled half of the same box" + s) << scroll << QPoint(300, 100) << 1 << 21;
      // Less than one column width left of the grid counts as column 0.
      QTest::newRow("left of the grid: column 0" + s) << scroll << QPoint(45, 100) << 0 << 11;
      // x 0 in the hour labels counts as column 0. y 150 is in the lower half, which gives NOAH,
      // 12.
      QTest::newRow("hour labels: column 0" + s) << scroll << QPoint(0, 150) << 0 << 12;
      // y 10 is in the 20-pixel heading, above every box.
      QTest::newRow("court headings" + s) << scroll << QPoint(100, 10) << -1 << -1;
    }
  }
  void hitTests() {
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, logical);
    QFETCH(int, match);
    QFETCH(int, player);
    Day day;
    day.Add("09:00", "Court 1");
    day.Add("09:00", "Court 2", 21, -1);
    // The 13:00 box on Court 3 lies far from every point tested and must never be found.
    day.Add("13:00", "Court 3");
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.resize(250, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();
    view.ScrollTo(scroll);
    QCOMPARE(view.ScrollPosition(), scroll);
    // The view is probed with client coordinates: the grid point minus the scroll position.
    const QPoint client = logical - scroll;
    QCOMPARE(view.ToLogical(client), logical);
    CMatch* found = view.MatchAt(client);
    QCOMPARE(found, match < 0 ? nullptr : &day.matches[std::size_t(match)]);
    QCOMPARE(int(view.PlayerAt(client)), player);
    // Without the highlight flag, looking a point up marks nothing.
    for (const auto& m : day.matches) QVERIFY(!m->bSelection && !m->bSelection1 && !m->bSelection2);

    // With highlighting, the match and the half are marked.
    view.MatchAt(client, true);
    view.PlayerAt(client, true);
    if (match >= 0) {
      const CMatch& m = day.matches[std::size_t(match)];
      QVERIFY(m.bSelection);
      QCOMPARE(m.bSelection1, player >= 0 && player == m.iJoueur1);
      QCOMPARE(m.bSelection2, player >= 0 && player == m.iJoueur2);
    }
  }

  void hourLabels_data() {
    QTest::addColumn<bool>("withMatch");
    QTest::newRow("empty day: left labels only") << false;
    QTest::newRow("with a match: both sides") << true;
  }
  void hourLabels() {
    QFETCH(bool, withMatch);
    Day day;
    if (withMatch) day.Add("09:00", "Court 1");
    CTextRecorder rec;
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.SetTextRecorder(&rec);
    const QImage img = Paint(view, {700, 1100});
    QStringList left, right;
    const int gridWidth = 3 * 180;
    for (const CDrawnText& t : rec.texts) {
      if (!t.text.endsWith(":00")) continue;
      const int y = t.rect.center().y();
      // Left labels sit at x 0 in 50×60 cells. Right labels start 5 pixels past the grid and
      // appear only when a match exists.
      if (t.rect.left() == 0) {
        left << t.text;
        QCOMPARE(t.rect.size(), QSize(50, 60));
      } else {
        QCOMPARE(t.rect.left(), 50 + gridWidth + 5);
        right << t.text;
      }
      QCOMPARE(t.flags, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
      // Each label is centred on its hour line, 20 + 60 × (h − 8), within one pixel; 09:00 gives
      // 80.
      QVERIFY(std::abs(y - (20 + 60 * (t.text.left(2).toInt() - 8))) <= 1);
    }
    QStringList expected;
    // The labels run from 08:00 to 23:00, 16 in all.
    for (int h = 8; h <= 23; ++h) expected << QString::asprintf("%02d:00", h);
    QCOMPARE(left, expected);
    QCOMPARE(right, withMatch ? expected : QStringList{});

    // Dotted grey lines across the grid from x 45, one per label; none after 23:00.
    const CDrawContext ctx = CDrawContext::Current(view.palette());
    for (int h = 8; h <= 23; ++h) {
      const int y = 20 + 60 * (h - 8);
      // Right of column 0, where the box of 09:00 may cover the line.
      const int span = 45 + gridWidth - 230;
      // The span is 45 + 540 − 230 = 355 pixels. A dotted line colours between a fifth and two
      // thirds of them, about 71 to 236, which rules out both a solid line and no line.
      const int grey = CountOf(img, ctx.grayText, QRect(230, y, span, 1));
      QVERIFY2(grey > span / 5 && grey < span * 2 / 3, qPrintable(QString::number(y)));
      QVERIFY(CountOf(img, ctx.grayText, QRect(45, y, 5, 1)) > 0);
      // The line ends at the grid's right edge, 45 + 540 = 585.
      QCOMPARE(CountOf(img, ctx.grayText, QRect(45 + gridWidth, y, 10, 1)), 0);
    }
    // Row 20 + 60 × 16 = 980 would be 24:00, and no line is drawn there.
    QCOMPARE(CountOf(img, ctx.grayText, QRect(45, 20 + 60 * 16, gridWidth, 1)), 0);
    // Labels are drawn in grey: grey pixels left of the grid on the 08:00 row, none black.
    QVERIFY(CountOf(img, ctx.grayText, QRect(0, 12, 45, 16), 60) > 10);
    QCOMPARE(CountOf(img, Qt::black, QRect(0, 12, 45, 16), 40), 0);
    for (const CDrawnText& t : rec.texts)
      if (t.text.endsWith(":00")) QCOMPARE(t.colour, ctx.grayText);
  }

  void gridAndBoxesOnScreen() {
    Day day;
    CMatch& m = day.Add("10:00", "Court 2");
    Day::Launch(m, "Court 2");
    CTextRecorder rec;
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.SetTextRecorder(&rec);
    view.OnInitialUpdate();
    const QImage img = Paint(view);
    // Headings: light grey, framed, each name centred in its own rectangle.
    for (int i = 0; i < 3; ++i) {
      const QString name = QString("Court %1").arg(i + 1);
      const CDrawnText* t = rec.Find(name);
      QVERIFY(t);
      // Heading i fills x 50 + i × 180, 180 wide and 20 high.
      QCOMPARE(t->rect, QRect(50 + i * 180, 0, 180, 20));
      QCOMPARE(t->flags, int(Qt::AlignCenter | Qt::TextSingleLine));
      // Five pixels inside the heading is the light grey fill; its left edge is the black frame.
      QCOMPARE(Pixel(img, 50 + i * 180 + 5, 10), QColor(192, 192, 192));
      QCOMPARE(Pixel(img, 50 + i * 180, 10), QColor(Qt::black));
    }
    // Nothing is drawn past the third column.
    QCOMPARE(Pixel(img, 50 + 3 * 180 + 5, 10), QColor(Qt::white));
    // The box of 10:00 on Court 2: column 1, y = 20 + 120, in progress.
    const int x = 50 + 180, top = 140;
    // The in-progress colour fills the box both near its top and lower down, while the pixel just
    // above it stays white.
    QCOMPARE(Pixel(img, x + 8, top + 10), QColor(217, 217, 255));
    QCOMPARE(Pixel(img, x + 8, top + 60), QColor(217, 217, 255));
    QCOMPARE(Pixel(img, x + 8, top - 5), QColor(Qt::white));
    // The box text carries the launch time set by Launch.
    QVERIFY(rec.Contains("SM - lancé à 09:00"));
  }

  void paintingFollowsTheScrollPosition() {
    Day day;
    CMatch& m = day.Add("12:00", "Court 3");
    // A selected box is drawn with a red mark, which is what is searched for below.
    m.bSelection = true;
    CTressilView view;
    view.SetDocument(day.tournoi, day.matches, day.joueurs);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();
    view.ScrollTo({300, 200});
    const QPoint scroll = view.ScrollPosition();
    QCOMPARE(scroll, QPoint(300, 200));
    const QImage shown = view.viewport()->grab().toImage();
    // Selection mark of the box: x 410..589, y 260..349 in the grid.
    const QRect mark = BoundsOf(shown, QColor(255, 0, 0), shown.rect());
    // The mark starts at grid point (410, 260) = (50 + 2 × 180, 20 + 4 × 60), so on screen it
    // appears at (110, 60) after the scroll.
    QCOMPARE(mark.topLeft(), QPoint(410, 260) - scroll);
    // A click there finds the same match.
    QCOMPARE(view.MatchAt(QPoint(420, 300) - scroll), &m);
  }
};

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
