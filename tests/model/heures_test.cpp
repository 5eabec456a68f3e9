/*
 * Tests the conversions between hhmm numbers (hours times 100 plus minutes) and counts of minutes
 * in both directions, plus a round trip over 0..3000 minutes in steps of 7. For example 903 gives
 * 9×60+3 = 543. For -130 the hour part is floor(-1.3) = -2, leaving 70 minutes, so -120+70 = -50;
 * for -30 the hour part is -1, leaving 70, so -60+70 = 10.
 */
#include "model/heures.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertitHhmmEnMinutes, Table) {
  struct Cas {
    double hhmm, minutes;
    const char* raison;
  };
  const Cas cas[] = {
      {903, 543, "9:03"},
      {920, 560, "9:20"},
      {0, 0, "midnight"},
      {2400, 1440, "no wrap at 24 hours"},
      {1299, 819, "minutes above 59 accepted"},
      {-130, -50, "the hour part rounds towards minus infinity"},
      {-30, 10, "-1 hour and 70 minutes"},
      {930.5, 570.5, "fractions kept"},
  };
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(ConvertitHhmmEnMinutes(c.hhmm), c.minutes) << c.raison;
}

// The string overload writes "0" into empty text and returns 0; text that is not empty is left as
// it is.
TEST(ConvertitHhmmEnMinutes, TexteVideMisAZeroChezLAppelant) {
  std::string t;
  EXPECT_EQ(ConvertitHhmmEnMinutes(t), 0);
  EXPECT_EQ(t, "0");
  std::string u = "0920";
  EXPECT_EQ(ConvertitHhmmEnMinutes(u), 560);
  EXPECT_EQ(u, "0920");
}

TEST(ConvertitMinutesEnHhmm, Table) {
  struct Cas {
    double minutes, hhmm;
    const char* raison;
  };
  // The sign is set aside and put back: 135 minutes is 2 h 15, so -135 gives -215. 6e7 minutes is
  // 1e6 hours, giving 1e8.
  const Cas cas[] = {
      {543, 903, "9:03"},
      {560, 920, ""},
      {60, 100, ""},
      {59, 59, ""},
      {1440, 2400, "no wrap"},
      {1500, 2500, "no wrap"},
      {-135, -215, "sign kept aside"},
      {0, 0, ""},
      {59.5, 59.5, "fractions kept"},
      {119.5, 159.5, ""},
      {6e7, 1e8, "a large count is not looped over"},
  };
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(ConvertitMinutesEnHhmm(c.minutes), c.hhmm) << c.minutes << " " << c.raison;
  for (int m = 0; m <= 3000; m += 7) EXPECT_EQ(ConvertitHhmmEnMinutes(ConvertitMinutesEnHhmm(m)), m);
}

}  // namespace
