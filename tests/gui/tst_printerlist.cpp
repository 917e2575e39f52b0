// The printer list: the fax queue by the CUPS type bit or by what its port names, never by
// a host name or the queue's own name; the first of two; "Error" outside the list.
#include <QtTest>

#include "PrinterList.h"

using namespace tressil;

namespace {

class ListSource : public IPrinterSource {
 public:
  explicit ListSource(std::vector<PrinterEntry> list) : list_(std::move(list)) {}
  std::vector<PrinterEntry> Printers() const override { return list_; }

 private:
  std::vector<PrinterEntry> list_;
};

}  // namespace

class TestPrinterList : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void faxRecognised_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("fax");
    QTest::newRow("type bit") << "ipp://desk/printers/laser" << 0x40000u << true;
    QTest::newRow("hpfax scheme") << "hpfax:/usb/Officejet?serial=CN12" << 0u << true;
    QTest::newRow("efax scheme") << "efax:/dev/ttyS0" << 0u << true;
    QTest::newRow("FAX in capitals") << "HPFAX:/usb/x" << 0u << true;
    QTest::newRow("faxout path") << "file:///var/spool/faxout" << 0u << true;
    QTest::newRow("fax in the path of a host") << "ipp://office/printers/Fax-1" << 0u << true;
    QTest::newRow("host only") << "ipp://fairfax-office/printers/laser" << 0u << false;
    QTest::newRow("host and port") << "socket://fax.example.org:9100" << 0u << false;
    QTest::newRow("fax in a query") << "ipp://desk/ipp/print?name=fax" << 0u << false;
    QTest::newRow("plain laser") << "usb://HP/LaserJet" << 0u << false;
    QTest::newRow("empty port") << "" << 0u << false;
  }
  void faxRecognised() {
    QFETCH(QString, port);
    QFETCH(uint, type);
    QFETCH(bool, fax);
    QCOMPARE(CPrinterList::IsFax({QStringLiteral("queue"), port, type}), fax);
  }

  void listLookups() {
    // A queue called "fax" on an ordinary port is no fax; the first of two faxes is used.
    const ListSource source({{"fax", "ipp://fairfax-office/printers/laser", 0},
                             {"bureau", "usb://HP/LaserJet", 0},
                             {"telecopie", "hpfax:/usb/Officejet", 0},
                             {"telecopie2", "efax:/dev/ttyS0", 0x40000}});
    CPrinterList list;
    QCOMPARE(list.GetCount(), 0);
    QCOMPARE(list.FindFax(0), -1);
    list.Build(source);
    QCOMPARE(list.GetCount(), 4);
    QCOMPARE(list.FindFax(0), 2);
    QCOMPARE(list.FindFax(3), 3);
    QCOMPARE(list.FindFax(4), -1);
    QCOMPARE(list.FindByName("bureau"), 1);
    QCOMPARE(list.FindByName("Bureau"), -1);
    QCOMPARE(list.GetName(2), QString("telecopie"));
    QCOMPARE(list.GetPort(1), QString("usb://HP/LaserJet"));
    QCOMPARE(list.GetName(4), QString("Error"));
    QCOMPARE(list.GetPort(-1), QString("Error"));
  }
};

QTEST_GUILESS_MAIN(TestPrinterList)
#include "tst_printerlist.moc"
