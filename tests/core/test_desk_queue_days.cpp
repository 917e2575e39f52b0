// Actions posted from the board server's threads belong to the day they were decided on:
// once that day is replaced, even by the same day read again (the same match keys), what
// still waits is refused with its reason and never reaches the new one.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

DeskAction Note(const MatchKey& key, const std::string& text) {
  DeskAction a;
  a.kind = DeskActionKind::Note;
  a.match = key;
  a.text = text;
  a.boardVersion = 1;
  return a;
}

class DeskQueueDaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<CTressilDoc>(DocumentPaths{tmp.File("Planning"), tmp.File("tmp")},
                                        screen, screen, settings);
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
    key = doc->matches.KeyOf(doc->matches[0]);
    note = doc->matches[0].boite.note;
  }
  // The note of the match of that key in the day shown now.
  std::string NoteNow() const {
    const CMatch* m = doc->matches.FindByKey(key);
    return m ? m->boite.note : "(none)";
  }

  TempDir tmp;
  CScreenRecorder screen;
  CSettingsStore settings;
  std::unique_ptr<CTressilDoc> doc;
  std::string archive;
  MatchKey key;
  std::string note;
};

}  // namespace

TEST_F(DeskQueueDaysTest, ThreadsActionsStillWaitingWhenTheDayIsReplacedAreRefused) {
  struct Way {
    const char* name;
    std::function<void()> replace;
  };
  const Way ways[] = {
      {"open (the same day, or an old one)", [&] { ASSERT_TRUE(doc->OpenPlanning(archive)); }},
      {"import", [&] {
         screen.yesNoAnswers.push_back(true);  // the day archived already is replaced
         ASSERT_TRUE(doc->ImportChosenFile(kDay));
       }},
      {"new day", [&] { ASSERT_TRUE(doc->OnNewDocument()); }},
  };
  for (const Way& way : ways) {
    if (doc->matches.empty()) {
      ASSERT_TRUE(doc->OpenPlanning(archive));
    }
    CDeskQueue queue;
    queue.FollowDays(*doc);
    std::vector<DeskOutcome> outcomes;
    // Posted from a server thread; the desk has not come to them yet.
    std::thread poster([&] {
      for (int k = 0; k < 3; ++k)
        queue.Post(Note(key, "avant " + std::to_string(k)),
                   [&](const DeskOutcome& o) { outcomes.push_back(o); });
    });
    poster.join();
    way.replace();
    ASSERT_EQ(outcomes.size(), 3u) << way.name;
    for (const DeskOutcome& o : outcomes) {
      EXPECT_EQ(o.refusal, DeskRefusal::Cancelled) << way.name;
      EXPECT_EQ(o.reason, "la journée a changé") << way.name;
    }
    EXPECT_EQ(queue.Pump(*doc), 0u) << way.name;
    EXPECT_EQ(queue.Waiting(), 0u) << way.name;
    EXPECT_FALSE(doc->IsModified()) << way.name;
    EXPECT_EQ(doc->History().StepCount(), 0u) << way.name;
    if (!doc->matches.empty()) {
      EXPECT_EQ(NoteNow(), note) << way.name;
    }

    // The queue goes on for the new day.
    if (doc->matches.empty()) continue;
    outcomes.clear();
    queue.Post(Note(key, "après"), [&](const DeskOutcome& o) { outcomes.push_back(o); });
    EXPECT_EQ(queue.Pump(*doc), 1u) << way.name;
    ASSERT_EQ(outcomes.size(), 1u) << way.name;
    EXPECT_TRUE(outcomes[0].Done()) << way.name;
    EXPECT_EQ(NoteNow(), "après") << way.name;
    doc->MarkUnmodified();
  }
}

TEST_F(DeskQueueDaysTest, ThreadsPostingWhileTheDeskReplacesTheDayNeverReachTheNewOne) {
  // Each note says which day its poster saw; an action applied must be applied to that day.
  // Reading the day and posting is one step for the posters, as the desk's word that a new
  // day comes is one step before it replaces the day (a client acts on the board it saw).
  CDeskQueue queue;
  queue.FollowDays(*doc);
  std::shared_mutex dayLock;
  int dayShown = 0;   // under dayLock
  int dayOnDesk = 0;  // the desk's thread only
  constexpr int kPosters = 3;
  constexpr int kEach = 120;
  constexpr int kReplacements = 12;
  constexpr int kTotal = kPosters * kEach;
  int applied = 0, refused = 0, wrongDay = 0;
  std::atomic<int> posted{0};
  std::atomic<int> replaced{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kPosters; ++t) {
    posters.emplace_back([&] {
      for (int k = 0; k < kEach; ++k) {
        // Never far ahead of the desk: some posts always meet a replacement. And the last
        // post of each waits for the last day, so that some are always applied.
        while (replaced.load() < (k + 1) * kReplacements / kEach) std::this_thread::yield();
        std::shared_lock lock(dayLock);
        const int day = dayShown;
        queue.Post(Note(key, std::to_string(day)), [&, day](const DeskOutcome& o) {
          if (o.Done()) {
            ++applied;
            if (day != dayOnDesk) ++wrongDay;
          } else {
            EXPECT_EQ(o.refusal, DeskRefusal::Cancelled);
            ++refused;
          }
        });
        ++posted;
      }
    });
  }
  // The desk's queued wake-up may come while the day is being replaced.
  DayListener duringReplace;
  duringReplace.aboutToReplace = [&](const CTressilDoc& d) {
    if (d.Replacing()) {
      EXPECT_EQ(queue.Pump(*doc), 0u);
    }
  };
  const DayListenerId id = doc->AddDayListener(duringReplace);
  while (posted < kTotal || queue.Waiting() > 0 || replaced < kReplacements) {
    const int r = replaced.load();
    if (r < kReplacements && posted >= (r + 1) * kTotal / (kReplacements + 1)) {
      for (int spin = 0; queue.Waiting() == 0 && spin < 10000; ++spin) std::this_thread::yield();
      {
        std::unique_lock lock(dayLock);
        dayShown = ++dayOnDesk;
      }
      const bool opened = doc->OpenPlanning(archive);
      EXPECT_TRUE(opened);
      replaced = opened ? r + 1 : kReplacements;  // a failure lets the posters end
    } else {
      queue.Pump(*doc);
    }
  }
  for (std::thread& p : posters) p.join();
  queue.Pump(*doc);
  doc->RemoveDayListener(id);
  EXPECT_EQ(applied + refused, kTotal);
  EXPECT_EQ(wrongDay, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(applied, 0);
  // The day shown holds a note of its own day, or none of the posts.
  const std::string last = NoteNow();
  EXPECT_TRUE(last == note || last == std::to_string(dayOnDesk)) << last;
}
