// ResolveOverlaps against the plain procedure it replaces: for each column from the left,
// walk its matches in list order; the first one that starts less than `duree` after the
// previous one moves one column right, and everything starts again from column 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "model/Matches.h"

using namespace tressil;

namespace {

bool ReferenceResolve(CMatches& list) {
  bool moved = false;
restart:
  for (int c = 0; c < list.GetColumnCount(); ++c) {
    bool first = true;
    int previous = 0;
    for (const auto& m : list) {
      if (m->iColonne != c) continue;
      const int start = m->GetStartTime();
      if (!first && start - previous < list.duree) {
        m->iColonne = static_cast<std::int16_t>(m->iColonne + 1);
        moved = true;
        goto restart;
      }
      previous = start;
      first = false;
    }
  }
  return moved;
}

std::vector<int> Columns(const CMatches& list) {
  std::vector<int> out;
  for (const auto& m : list) out.push_back(m->iColonne);
  return out;
}

std::string RandomTime(std::mt19937& rng) {
  switch (rng() % 10) {
    case 0:
      return "";  // not timed yet
    case 1: {
      static const char* odd[] = {"9", "9:5", "10h", "", "23:59", "00:00", "7:30"};
      return odd[rng() % 7];
    }
    default: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(8 + rng() % 14),
                    static_cast<unsigned>((rng() % 12) * 5));
      return buf;
    }
  }
}

// A random day in two identical copies.
void RandomDay(std::mt19937& rng, CMatches& a, CMatches& b) {
  static const std::int16_t durations[] = {30, 45, 60, 90, 90, 120, 0};
  const auto duree = durations[rng() % 7];
  const auto fin = static_cast<std::int16_t>(1200 + rng() % 300);
  // Now and then a crowded day: many matches on few courts, pushed far to the right.
  const bool crowded = rng() % 10 == 0;
  const int courts = 1 + static_cast<int>(rng() % (crowded ? 2 : 8));
  const int n = static_cast<int>(rng() % (crowded ? 150 : 40));
  const bool inOrder = rng() % 4 != 0;
  for (CMatches* l : {&a, &b}) {
    l->duree = duree;
    l->fin = fin;
  }
  for (int i = 0; i < n; ++i) {
    const std::string heure = RandomTime(rng);
    int column = static_cast<int>(rng() % static_cast<unsigned>(courts));
    if (rng() % 25 == 0) column = -1 - static_cast<int>(rng() % 2);  // never examined
    // Matches of a reloaded day may carry another frame than the list's.
    const bool ownFrame = rng() % 10 == 0;
    const auto ownDuree = static_cast<std::int16_t>(rng() % 150);
    const auto ownFin = static_cast<std::int16_t>(1000 + rng() % 500);
    for (CMatches* l : {&a, &b}) {
      auto m = l->CreateMatch();
      m->boite.heure = heure;
      m->iColonne = static_cast<std::int16_t>(column);
      if (ownFrame) {
        m->duree = ownDuree;
        m->fin = ownFin;
      }
      if (inOrder) l->InsertByTime(std::move(m));
      else l->Append(std::move(m));
    }
  }
}

}  // namespace

TEST(Overlaps, SameColumnsAsTheRestartingProcedureOnRandomDays) {
  std::mt19937 rng(20100712);
  int movedDays = 0;
  for (int day = 0; day < 3000; ++day) {
    CMatches fast, reference;
    RandomDay(rng, fast, reference);
    const bool expected = ReferenceResolve(reference);
    ASSERT_EQ(fast.ResolveOverlaps(), expected) << "day " << day;
    ASSERT_EQ(Columns(fast), Columns(reference)) << "day " << day;
    movedDays += expected;
  }
  // The days must exercise both outcomes.
  EXPECT_GT(movedDays, 1000);
  EXPECT_LT(movedDays, 3000);
}

TEST(Overlaps, CrowdedCourt) {
  // Everything on one court at one hour: one match per column, in list order.
  for (int n : {2, 60}) {
    CMatches fast, reference;
    for (CMatches* l : {&fast, &reference}) {
      for (int i = 0; i < n; ++i) {
        auto m = l->CreateMatch();
        m->boite.heure = "10:00";
        l->Append(std::move(m));
      }
    }
    EXPECT_TRUE(fast.ResolveOverlaps());
    ReferenceResolve(reference);
    EXPECT_EQ(Columns(fast), Columns(reference));
    for (int i = 0; i < n; ++i) EXPECT_EQ(fast[static_cast<std::size_t>(i)].iColonne, i);
  }
}

TEST(Overlaps, LastColumnWrapsLikeTheMember) {
  CMatches fast, reference;
  for (CMatches* l : {&fast, &reference}) {
    for (int i = 0; i < 3; ++i) {
      auto m = l->CreateMatch();
      m->boite.heure = "10:00";
      m->iColonne = 32766;
      l->Append(std::move(m));
    }
  }
  EXPECT_TRUE(fast.ResolveOverlaps());
  EXPECT_TRUE(ReferenceResolve(reference));
  EXPECT_EQ(Columns(fast), (std::vector<int>{32766, 32767, -32768}));
  EXPECT_EQ(Columns(fast), Columns(reference));
}
