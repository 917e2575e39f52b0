#pragma once
// The printers of the machine as the program sees them: each queue's name, its port (the
// device address) and its type bits, listed once at start-up. The fax queue is found from
// the type bit or from what the port names, never from a host name.
#include <QString>
#include <vector>

namespace tressil {

struct PrinterEntry {
  QString name;       // the queue's name
  QString port;       // its device address, e.g. "hpfax:/usb/..." or "ipp://host/..."
  unsigned type = 0;  // CUPS printer-type bits
};

// Where the list comes from: CUPS on the desk, a list of their own in tests.
class IPrinterSource {
 public:
  virtual ~IPrinterSource() = default;
  virtual std::vector<PrinterEntry> Printers() const = 0;
};

// cupsGetDests2 on the default server (CUPS_SERVER and the client settings decide which).
class CCupsPrinterSource : public IPrinterSource {
 public:
  std::vector<PrinterEntry> Printers() const override;
};

class CPrinterList {
 public:
  static constexpr unsigned kFaxTypeBit = 0x40000;  // CUPS_PRINTER_FAX

  // Appends every printer of the source, in its order.
  void Build(const IPrinterSource& source);
  int GetCount() const { return static_cast<int>(printers_.size()); }
  // First printer of exactly that name, or -1.
  int FindByName(const QString& name) const;
  // First fax queue at or after `first`, or -1.
  int FindFax(int first) const;
  // "Error" for an index outside the list.
  QString GetName(int index) const;
  QString GetPort(int index) const;

  // A fax queue: the fax type bit, or a port whose scheme or path names a fax ("hpfax:",
  // "efax:", ".../faxout"); the host part of the address does not count.
  static bool IsFax(const PrinterEntry& printer);

 private:
  std::vector<PrinterEntry> printers_;
};

}  // namespace tressil
