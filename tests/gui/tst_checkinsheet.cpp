// The check-in sheet drawn into an image: pages for a day's matches, the header on every
// page, the landscape stretch of the columns, fax mode without stripes, the grey fills of
// a monochrome preview, a page too short for a row, a long note kept in its slot and a
// player the list does not hold.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "CheckInSheet.h"
#include "PlanningFixture.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

using namespace tressil;
using tressil::test::CountOf;
using tressil::test::NewMatch;

namespace {

constexpr int kDotsPerMeter96 = 3780;

QImage Page(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.setDotsPerMeterX(kDotsPerMeter96);
  img.setDotsPerMeterY(kDotsPerMeter96);
  img.fill(Qt::white);
  return img;
}

struct Day {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
  explicit Day(int count) {
    tournoi.date = "Samedi 12/07/2010";
    tournoi.nom = "Open";
    for (int id : {11, 12}) {
      auto j = std::make_unique<CJoueur>();
      j->id = static_cast<std::int16_t>(id);
      j->nom = "Joueur";
      joueurs.Append(std::move(j));
    }
    for (int i = 0; i < count; ++i) matches.Append(NewMatch(matches, "10:00", "Central"));
  }
};

// Pixels that are neither white nor the stripe colour.
int Ink(const QImage& img, QRect area) {
  area &= img.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c != QColor(Qt::white) && c != CCheckInSheet::Stripe()) ++n;
    }
  return n;
}

QImage Draw(const CCheckInSheet& sheet, const Day& day, int page, QSize size) {
  QImage img = Page(size);
  QPainter p(&img);
  sheet.DrawPage(p, page, day.tournoi, day.matches, day.joueurs);
  return img;
}

const QSize kA4(794, 1123);

}  // namespace

class TestCheckInSheet : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void pagesAndHeaders_data() {
    QTest::addColumn<int>("extra");  // matches = rows per page + extra
    QTest::addColumn<int>("pages");
    QTest::newRow("exactly one page of matches") << 0 << 1;
    QTest::newRow("one match more") << 1 << 2;
    QTest::newRow("no match") << -1000 << 1;
  }
  void pagesAndHeaders() {
    QFETCH(int, extra);
    QFETCH(int, pages);
    QImage device = Page(kA4);
    CCheckInSheet sheet;
    sheet.Setup(device, kA4, {});
    const int rows = sheet.RowsPerPage();
    QVERIFY(rows > 1);
    const int count = std::max(0, rows + extra);
    Day day(count);
    QCOMPARE(sheet.PageCount(day.matches.size()), pages);
    for (int page = 1; page <= pages; ++page) {
      const QImage img = Draw(sheet, day, page, kA4);
      // The band of the header on every page.
      QCOMPARE(img.pixelColor(sheet.X(1), sheet.Y(6)), CCheckInSheet::Band());
      // Slots holding a match have its time; the others none.
      for (int k = 0; k < rows; ++k) {
        const int index = (page - 1) * rows + k;
        const QRect time(sheet.X(0), sheet.Y(9 + 5 * k) + 1, sheet.X(1) - sheet.X(0) - 2,
                         sheet.LineHeight() - 2);
        QVERIFY2((Ink(img, time) > 0) == (index < count),
                 qPrintable(QString("page %1 slot %2").arg(page).arg(k)));
      }
    }
  }

  void columnsStretchInLandscape() {
    const QSize landscape(kA4.height(), kA4.width());
    QImage device = Page(landscape);
    CCheckInSheet wide, tall;
    wide.Setup(device, landscape, {});
    tall.Setup(device, kA4, {});
    for (int i = 0; i < 16; ++i) {
      QCOMPARE(tall.Column(i), CCheckInSheet::kBaseColumns[i]);
      QCOMPARE(wide.Column(i), static_cast<int>(CCheckInSheet::kBaseColumns[i] * 1123.0 / 794.0));
    }
    QCOMPARE(wide.Column(15), 152);
    QVERIFY(wide.X(8) > tall.X(8));
  }

  void stripesAndFaxMode() {
    Day day(0);
    QImage device = Page(kA4);
    for (const bool fax : {false, true}) {
      CCheckInSheet sheet;
      SheetOptions options;
      options.fax = fax;
      sheet.Setup(device, kA4, options);
      const QImage img = Draw(sheet, day, 1, kA4);
      // Inside the second slot, away from lines and texts.
      const QColor slot1 = img.pixelColor(sheet.X(5), sheet.Y(15));
      const QColor slot0 = img.pixelColor(sheet.X(5), sheet.Y(10));
      QCOMPARE(slot1, fax ? QColor(Qt::white) : CCheckInSheet::Stripe());
      QCOMPARE(slot0, QColor(Qt::white));
      // The last empty slot keeps its line; the band stays in fax mode.
      const int last = sheet.Y(8 + 5 * sheet.RowsPerPage());
      QCOMPARE(img.pixelColor(sheet.X(5), last), CCheckInSheet::Black());
      QCOMPARE(img.pixelColor(sheet.X(1), sheet.Y(6)), CCheckInSheet::Band());
    }
  }

  void monochromePreviewFillsInGrey() {
    Day day(0);
    QImage device = Page(kA4);
    CCheckInSheet sheet;
    SheetOptions options;
    options.monochrome = true;
    options.preview = true;
    sheet.Setup(device, kA4, options);
    const QImage img = Draw(sheet, day, 1, kA4);
    QCOMPARE(img.pixelColor(sheet.X(5), sheet.Y(15)), QColor(248, 248, 248));  // 255,255,192
    QCOMPARE(img.pixelColor(sheet.X(1), sheet.Y(6)), QColor(38, 38, 38));     // 128,0,0
  }

  void tinyPageHasOneRowClipped() {
    const QSize tiny(300, 60);
    QImage device = Page(tiny);
    CCheckInSheet sheet;
    sheet.Setup(device, tiny, {});
    QCOMPARE(sheet.RowsPerPage(), 1);
    Day day(3);
    QCOMPARE(sheet.PageCount(day.matches.size()), 3);
    const QImage img = Draw(sheet, day, 3, tiny);
    QVERIFY(Ink(img, img.rect()) > 0);
  }

  void noteStaysInItsSlotAndUnknownPlayer() {
    Day day(1);
    CMatch& m = day.matches[0];
    m.boite.note = std::string(40, 'w') + " " + QString("mot ").repeated(200).toStdString();
    m.iJoueur2 = 99;  // no such player
    m.nomJoueur2 = "Inconnu";
    m.bEntrant2 = 1;
    m.boite.vainqueur = 99;
    m.heureArrivee2 = "09:40";
    QImage device = Page(kA4);
    CCheckInSheet sheet;
    SheetOptions options;
    options.fax = true;  // no stripe in the way
    sheet.Setup(device, kA4, options);
    const QImage img = Draw(sheet, day, 1, kA4);
    const int right = kA4.width() - 2 * sheet.CharWidth();
    const QRect ownNote(sheet.X(14) + 1, sheet.Y(11), right - sheet.X(14) - 2,
                        sheet.Y(13) - sheet.Y(11) - 1);
    const QRect nextSlot(sheet.X(14) + 1, sheet.Y(13) + 1, right - sheet.X(14) - 2,
                         sheet.Y(18) - sheet.Y(13) - 2);
    QVERIFY(Ink(img, ownNote) > 0);
    QCOMPARE(Ink(img, nextSlot), 0);
    // Player B: name, "(E)" and arrival; no balance line, no amounts, no certificate box.
    const int b = 8;
    const auto band = [&](int line, int from, int to) {
      return QRect(sheet.X(from) + 2, sheet.Y(line) + 2,
                   sheet.X(to) - sheet.X(from) - sheet.CharWidth(),
                   sheet.LineHeight() - 4);
    };
    QVERIFY(Ink(img, band(9, b, b + 5)) > 0);
    QVERIFY(Ink(img, band(9, b + 5, b + 6)) > 0);
    QCOMPARE(Ink(img, band(10, b, b + 6)), 0);
    QCOMPARE(Ink(img, band(11, b + 2, b + 3)), 0);
    QCOMPARE(Ink(img, band(11, b + 4, b + 5)), 0);
    QVERIFY(Ink(img, band(12, b + 4, b + 5)) > 0);
    // Player A has his balance line.
    QVERIFY(Ink(img, band(10, 2, 8)) > 0);
    // The ring round player B's block: its lower-left arc, where no text or line is.
    const QRect ring(QPoint(sheet.X(b) - sheet.CharWidth() / 2, sheet.Y(8)),
                     QPoint(sheet.X(b + 6) - sheet.CharWidth() / 2, sheet.Y(13)));
    const QPoint arc(ring.center().x() - static_cast<int>(ring.width() / 2 * 0.7071),
                     ring.center().y() + static_cast<int>(ring.height() / 2 * 0.7071));
    const QRect around(arc - QPoint(4, 4), QSize(9, 9));
    QVERIFY(CountOf(img, CCheckInSheet::Black(), around) > 0);
    day.matches[0].boite.vainqueur = -1;
    QCOMPARE(CountOf(Draw(sheet, day, 1, kA4), CCheckInSheet::Black(), around), 0);
  }

  void textsFilledNotFormatted() {
    QCOMPARE(CCheckInSheet::FillText("[%s] Prévenu", "X"), QString("[X] Prévenu"));
    QCOMPARE(CCheckInSheet::FillText("%n%d [%s] %s", "  "), QString("%n%d [  ] %s"));
    QCOMPARE(CCheckInSheet::FillText("Notified", "X"), QString("Notified"));
  }
};

QTEST_MAIN(TestCheckInSheet)
#include "tst_checkinsheet.moc"
