#include <gtest/gtest.h>

#include "document/DemoDay.h"

using namespace tressil;

TEST(DemoDay, MovesEveryDateOfTheDayAndItsWeekday) {
  const std::string in =
      "<?xml version=\"1.0\"?>\r\n<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"3\">"
      "\r\n<dateDebut>05/07/2010</dateDebut>\r\n<date>12/07/2010</date>\r\n"
      "<prochain><date>12/07/2010</date></prochain>\r\n<date>13/07/2010</date>\r\n";
  LocalTime today{2026, 12, 16, 9, 30, 0, 3};
  const std::string out = RedateExchangeFile(in, today);
  EXPECT_NE(out.find("date=\"Mercredi 16/12/2026\""), std::string::npos);
  EXPECT_EQ(out.find("12/07/2010"), std::string::npos);
  EXPECT_NE(out.find("<date>16/12/2026</date>\r\n<prochain><date>16/12/2026</date>"),
            std::string::npos);
  EXPECT_NE(out.find("<date>13/07/2010</date>"), std::string::npos);  // the next day stays
  EXPECT_NE(out.find("<dateDebut>05/07/2010</dateDebut>"), std::string::npos);
  EXPECT_EQ(RedateExchangeFile("<planning src=\"Plandor\">", today), "");
}

TEST(DemoDay, WeekdayNames) {
  EXPECT_EQ(WeekdayName(0), "Dimanche");
  EXPECT_EQ(WeekdayName(6), "Samedi");
  EXPECT_EQ(WeekdayName(3), "Mercredi");
}
