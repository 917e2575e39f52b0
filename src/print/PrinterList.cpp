/*
 * Reads the print queues from CUPS into a list and answers lookups on it by name, by index and by
 * fax kind. CCupsPrinterSource copies each destination's name, device-uri option and printer-type
 * bits, and CPrinterList::Build appends what any source returns. The lookups then read only that
 * vector. A fax queue is told either by the type bit or by the scheme and path of its device
 * address, after the host, query and fragment are cut away.
 */
#include "PrinterList.h"

#include <cups/cups.h>

#include <QUrl>
#include <algorithm>
#include <cstdlib>

namespace tressil {

std::vector<PrinterEntry> CCupsPrinterSource::Printers() const {
  std::vector<PrinterEntry> list;
  cups_dest_t* dests = nullptr;
  // The array is owned here and released by cupsFreeDests below, so each field is copied into a
  // QString before then.
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& d = dests[i];
    if (d.instance) continue;  // lpoptions instances print on their queue: listed once
    PrinterEntry e;
    e.name = QString::fromUtf8(d.name);
    e.port = QString::fromUtf8(cupsGetOption("device-uri", d.num_options, d.options));
    const char* type = cupsGetOption("printer-type", d.num_options, d.options);
    // A queue without the option gets type 0, so it can only be found as a fax through its port;
    // strtoul stops at the first non-digit, and "12" gives 12.
    e.type = type ? static_cast<unsigned>(std::strtoul(type, nullptr, 10)) : 0;
    list.push_back(std::move(e));
  }
  cupsFreeDests(count, dests);
  return list;
}

// Appends without clearing, so a second Build lists each printer again.
void CPrinterList::Build(const IPrinterSource& source) {
  for (auto& p : source.Printers()) printers_.push_back(std::move(p));
}

int CPrinterList::FindByName(const QString& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (printers_[i].name == name) return i;
  }
  return -1;
}

// A negative start counts as 0; calling again with the last result plus one walks through each fax
// queue in turn.
int CPrinterList::FindFax(int first) const {
  for (int i = std::max(first, 0); i < GetCount(); ++i) {
    if (IsFax(printers_[i])) return i;
  }
  return -1;
}

QString CPrinterList::GetName(int index) const {
  return index >= 0 && index < GetCount() ? printers_[index].name : QStringLiteral("Error");
}

QString CPrinterList::GetPort(int index) const {
  return index >= 0 && index < GetCount() ? printers_[index].port : QStringLiteral("Error");
}

bool CPrinterList::IsFax(const PrinterEntry& printer) {
  if (printer.type & kFaxTypeBit) return true;
  QString port = printer.port.trimmed();
  const int colon = port.indexOf(':');
  if (colon > 0) {
    const QString scheme = port.left(colon).toLower();
    if (scheme.contains("fax")) return true;
    port = port.mid(colon + 1);
  }
  // The path only: "//host" is the address of a machine, and a query or a fragment are
  // options of the queue.
  if (port.startsWith("//")) {
    // "//faxhost/q" becomes "/q", so a host named after a fax does not count; with no slash after
    // the host, no path is left.
    const int slash = port.indexOf('/', 2);
    port = slash < 0 ? QString() : port.mid(slash);
  }
  port = port.section('?', 0, 0).section('#', 0, 0);
  // Percent escapes are decoded before the lowercase search, so an escaped letter in the path
  // still matches.
  const QString path = QUrl::fromPercentEncoding(port.toUtf8()).toLower();
  return path.contains("fax");
}

}  // namespace tressil
