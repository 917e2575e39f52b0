#pragma once
// What both fuzz targets check of a day they obtained: stored, it loads back, and stored
// again it gives the very same bytes; and every XML file written of its texts is
// well-formed to a standard XML parser (libxml2), as Plandor's would need.
#include <libxml/parser.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "rules/PostIts.h"

namespace tressil::fuzz {

// Aborts when the round trip fails; returns the day's waiting list size once reloaded.
inline std::size_t CheckArchiveRoundTrip(CTournoi& t, CMatches& m, CJoueurs& j) {
  const std::string once = StoreDayArchive(t, m, j);
  CTournoi t2;
  CMatches m2;
  CJoueurs j2;
  if (!LoadDayArchive(once, t2, m2, j2)) std::abort();
  if (StoreDayArchive(t2, m2, j2) != once) std::abort();
  return m2.attente.size();
}

// libxml2's complaints: the abort says enough.
inline void IgnoreXmlErrors(void*, const char*, ...) {}

// Aborts unless libxml2 parses the file without an error.
inline void CheckWellFormed(const std::string& path) {
  static const bool quiet = [] {
    xmlSetGenericErrorFunc(nullptr, IgnoreXmlErrors);
    return true;
  }();
  (void)quiet;
  xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
  if (!doc) std::abort();
  xmlFreeDoc(doc);
}

// A folder of this run's own, removed at exit; in memory where the system offers it, as
// every write is flushed to its device.
inline const std::string& WorkFolder() {
  static const std::string folder = [] {
    char shm[] = "/dev/shm/tressil-fuzz-XXXXXX";
    char tmp[] = "/tmp/tressil-fuzz-XXXXXX";
    const char* made = ::mkdtemp(shm);
    if (!made) made = ::mkdtemp(tmp);
    if (!made) std::abort();
    return std::string(made);
  }();
  // Registered once the name is whole, so it runs before the name goes.
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(WorkFolder(), ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

// The export of the day, and the settings and post-it files holding its texts.
inline void CheckWrittenFilesParse(CTournoi& t, CMatches& m, CJoueurs& j) {
  const std::string& folder = WorkFolder();
  const std::string exchange = folder + "/day.pgx";
  if (!WriteExchangeDay(exchange, t, m, j)) std::abort();
  CheckWellFormed(exchange);

  std::string texts = t.nom + t.clubNom + t.date;
  for (std::size_t i = 0; i < m.size() && i < 4; ++i) texts += m[i].boite.note + m[i].boite.score;
  for (std::size_t i = 0; i < j.size() && i < 4; ++i) texts += j[i].nom + j[i].prenom;
  CSettingsStore settings;
  settings.SetSetting("messagerie", "serveur", texts);
  settings.SetSetting("general", "docCourant", t.date);
  const std::string settingsPath = folder + "/Tressil.xml";
  if (!settings.SaveSettings(settingsPath, t.version)) std::abort();
  CheckWellFormed(settingsPath);

  CPostIts postIts;
  CPostIt p;
  p.texte = texts;
  postIts.Add(p);
  const std::string postItPath = folder + "/PostIt.xml";
  if (!postIts.Save(postItPath, t.version)) std::abort();
  CheckWellFormed(postItPath);
}

}  // namespace tressil::fuzz
