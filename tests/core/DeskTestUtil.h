#pragma once
// A small day for the desk's operations: built in memory, dated 12/07/2010 with the clock
// set to that day, players named "<NOM> Jean".
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "DocTestUtil.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"

class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<tressil::CTressilDoc>(tressil::DocumentPaths{"/nonexistent", "/tmp"},
                                                 screen, screen, settings);
    doc->tournoi.date = "Lundi 12/07/2010";
    doc->tournoi.courts = {"Court 1", "Court 2", "Court 3"};
    tressil::SetClock(&clock);
  }
  void TearDown() override { tressil::SetClock(nullptr); }

  // "HH:MM" on the day of the planning.
  void SetTime(const std::string& hhmm) {
    tressil::LocalTime t = clock.Now();
    std::sscanf(hhmm.c_str(), "%d:%d", &t.hour, &t.minute);
    clock.Set(t);
  }
  tressil::LocalTime Now() const { return clock.Now(); }

  tressil::CJoueur& AddPlayer(std::int16_t id, const std::string& nom, float solde = 0.0f) {
    auto j = std::make_unique<tressil::CJoueur>();
    j->id = id;
    j->nom = nom;
    j->prenom = "Jean";
    j->solde = solde;
    return doc->joueurs.Append(std::move(j));
  }
  // Appended in list order; the box is in event 1, draw 5, numbered from 1 in that order.
  tressil::CMatch& AddMatch(const std::string& heure, const std::string& court,
                            std::int16_t p1, std::int16_t p2) {
    auto m = doc->matches.CreateMatch();
    m->iEpreuve = 1;
    m->boite.iTableau = 5;
    m->boite.id = static_cast<std::int16_t>(doc->matches.size() + 1);
    m->boite.date = "12/07/2010";
    m->boite.heure = heure;
    m->boite.court = court;
    m->iJoueur1 = p1;
    m->iJoueur2 = p2;
    return doc->matches.Append(std::move(m));
  }

  CScreenRecorder screen;
  tressil::CSettingsStore settings;
  tressil::CFixedClock clock{tressil::LocalTime{2010, 7, 12, 10, 1, 0, 1}};
  std::unique_ptr<tressil::CTressilDoc> doc;
};
