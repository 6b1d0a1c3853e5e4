/*
 * Exercises the calendar date through its public calls and compares the outcome field by field.
 * Months count from 0 and days from 1, and the year before 1 is -1. The early tests step and
 * compare dates, the middle ones check season, daylight and weather tables, and the last ones read
 * and write binary records from memory. Tests that provoke log messages first create a temporary
 * folder to hold the log.
 */
#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The fields stand in the order of the date's constructor and of its record, so a braced list such
// as {1570, 4, 12, 9, 30} reads the same in all three places and means 12 May, 9:30.
struct SMoment
{
    int32_t nYear, nMonth, nDay, nHour, nMinute;
};

CDate MakeDate(const SMoment& m)
{
    return CDate(m.nYear, m.nMonth, m.nDay, m.nHour, m.nMinute);
}

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others. The version is left
// out because it belongs to the record and not to the moment; tests that care check it separately.
void ExpectMoment(const CDate& date, const SMoment& m)
{
    EXPECT_EQ(date.GetYear(), m.nYear);
    EXPECT_EQ(date.GetMonth(), m.nMonth);
    EXPECT_EQ(date.GetDay(), m.nDay);
    EXPECT_EQ(date.GetHour(), m.nHour);
    EXPECT_EQ(date.GetMinute(), m.nMinute);
}

// Copies the numbers in the machine's own byte order, four bytes each, so {1, 1560, 7, 99} becomes
// 16 bytes that can stand as a raw record.
std::vector<BYTE> Int32Bytes(std::initializer_list<int32_t> values)
{
    std::vector<BYTE> bytes(values.size() * 4);
    memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}
} // namespace

TEST(Date, ConstructionAndAssignmentKeepTheVersion)
{
    // A default date is 1 January of year 1, with -1 for a version that no read or write has set
    // yet.
    CDate date;
    ExpectMoment(date, {1, 0, 1, 0, 0});
    EXPECT_EQ(date.GetVersion(), -1);

    CDate written(1570, 4, 12, 9, 30);
    // Written only for its effect on the version; the bytes are dropped. The 2 it leaves gives the
    // assignment below something that must not be carried over.
    WrittenBytes<std::vector<BYTE>>(written);
    ASSERT_EQ(written.GetVersion(), 2);
    date = written;
    ExpectMoment(date, {1570, 4, 12, 9, 30});
    EXPECT_EQ(date.GetVersion(), -1) << "assignment copies the moment, not the version";
}

TEST(Date, IncrementDayRollsOverMonthsAndYears)
{
    struct SCase
    {
        SMoment from, to;
    };
    // Month 3 is April, so {1570, 3, 30} is followed by {1570, 4, 1}. 1572 and -4 have a 29
    // February and 1571 has none. The day after 31 December of -1 is 1 January of year 1. Hour and
    // minute must pass through unchanged, as 5:07 does in the first two rows.
    const SCase cases[] = {
        {{1570, 0, 30, 5, 7}, {1570, 0, 31, 5, 7}}, {{1570, 0, 31, 5, 7}, {1570, 1, 1, 5, 7}},
        {{1570, 3, 30, 0, 0}, {1570, 4, 1, 0, 0}},  {{1571, 1, 28, 0, 0}, {1571, 2, 1, 0, 0}},
        {{1572, 1, 28, 0, 0}, {1572, 1, 29, 0, 0}}, {{1572, 1, 29, 0, 0}, {1572, 2, 1, 0, 0}},
        {{-4, 1, 28, 0, 0}, {-4, 1, 29, 0, 0}},     {{1570, 10, 30, 0, 0}, {1570, 11, 1, 0, 0}},
        {{1570, 11, 31, 0, 0}, {1571, 0, 1, 0, 0}}, {{-1, 11, 31, 0, 0}, {1, 0, 1, 0, 0}},
        {{1570, 3, 31, 0, 0}, {1570, 4, 1, 0, 0}}, // beyond the month's end
    };
    for (const SCase& c : cases)
    {
        // ExpectMoment reports its own lines on a failure, so the trace adds the date the row
        // started from.
        SCOPED_TRACE(::testing::Message() << c.from.nYear << "-" << c.from.nMonth << "-" << c.from.nDay);
        CDate date = MakeDate(c.from);
        date.IncrementDay();
        ExpectMoment(date, c.to);
    }
}

TEST(Date, IncrementHourAndMonthsAcrossYearZero)
{
    // One hour from 23:45 on the last day of the year has to carry through day, month and year,
    // while the 45 minutes stay. The second step has nothing to carry.
    CDate date(1570, 11, 31, 23, 45);
    date.IncrementHour();
    ExpectMoment(date, {1571, 0, 1, 0, 45});
    date.IncrementHour();
    ExpectMoment(date, {1571, 0, 1, 1, 45});

    // Stepping back from January of year 1 lands in December of -1, and stepping forward must undo
    // it exactly. The day, 15, is untouched both ways.
    CDate january(1, 0, 15, 0, 0);
    january.DecrementMonth();
    ExpectMoment(january, {-1, 11, 15, 0, 0});
    january.IncrementMonth();
    ExpectMoment(january, {1, 0, 15, 0, 0});

    CDate may(1570, 4, 1, 0, 0);
    may.DecrementMonth();
    EXPECT_EQ(may.GetMonth(), 3);
    may.IncrementMonth();
    EXPECT_EQ(may.GetMonth(), 4);
}

TEST(Date, MonthsSinceAndComparisons)
{
    struct SCase
    {
        SMoment self, other;
        int32_t nMonths;
    };
    // Only year and month count: 3 June since 20 June is 0. March 1570 since January 1569 is 1 x
    // 12 + 2 = 14. Across the missing year one year is taken off: 2 since -2 is (4 - 1) x 12 = 36,
    // while -5 since -7 stays on one side and gives the full 24.
    const SCase cases[] = {
        {{1570, 2, 1, 0, 0}, {1569, 0, 1, 0, 0}, 14}, {{1569, 0, 1, 0, 0}, {1570, 2, 1, 0, 0}, -14},
        {{1570, 5, 3, 0, 0}, {1570, 5, 20, 0, 0}, 0}, {{1, 0, 1, 0, 0}, {-1, 11, 1, 0, 0}, 1},
        {{-1, 11, 1, 0, 0}, {1, 0, 1, 0, 0}, -1},     {{2, 0, 1, 0, 0}, {-2, 0, 1, 0, 0}, 36},
        {{-5, 3, 1, 0, 0}, {-7, 3, 1, 0, 0}, 24},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MakeDate(c.self).GetMonthsSince(MakeDate(c.other)), c.nMonths)
            << c.self.nYear << "/" << c.self.nMonth << " since " << c.other.nYear << "/" << c.other.nMonth;

    // Each pair differs in one field only, later second.
    const SMoment pairs[][2] = {
        {{1569, 11, 31, 23, 59}, {1570, 0, 1, 0, 0}}, {{1570, 3, 31, 23, 59}, {1570, 4, 1, 0, 0}},
        {{1570, 4, 1, 23, 59}, {1570, 4, 2, 0, 0}},   {{1570, 4, 2, 6, 59}, {1570, 4, 2, 7, 0}},
        {{1570, 4, 2, 7, 0}, {1570, 4, 2, 7, 1}},     {{-2, 0, 1, 0, 0}, {-1, 0, 1, 0, 0}},
    };
    // In the first four pairs the earlier moment has the larger lower fields, such as 23:59
    // against 0:00, so a comparison that lets a lower field outweigh a higher one fails.
    for (const auto& pair : pairs)
    {
        CDate earlier = MakeDate(pair[0]), later = MakeDate(pair[1]);
        EXPECT_TRUE(later.IsLaterThan(earlier));
        EXPECT_FALSE(later.IsEarlierThan(earlier));
        EXPECT_TRUE(earlier.IsEarlierThan(later));
        EXPECT_FALSE(earlier.IsLaterThan(later));
    }
    // Equal moments are neither later nor earlier, so both comparisons are strict.
    CDate a(1570, 4, 2, 7, 1), b(1570, 4, 2, 7, 1);
    EXPECT_FALSE(a.IsLaterThan(b));
    EXPECT_FALSE(a.IsEarlierThan(b));
}

TEST(Date, SeasonsAndDaylightHoursAtTheirBoundaries)
{
    struct SCase
    {
        int32_t nMonth, nSeason, nSunrise, nSunset;
    };
    // Takes the first and last month of each season, so a boundary moved by one month in either
    // direction shows up.
    const SCase cases[] = {
        {0, 0, 8, 17}, {2, 0, 8, 17}, {3, 1, 7, 18}, {5, 1, 7, 18},
        {6, 2, 6, 19}, {8, 2, 6, 19}, {9, 3, 7, 18}, {11, 3, 7, 18},
    };
    for (const SCase& c : cases)
    {
        CDate date(1570, c.nMonth, 1, 0, 0);
        EXPECT_EQ(date.GetSeason(), c.nSeason) << "month " << c.nMonth;
        EXPECT_EQ(date.GetSunriseHour(), c.nSunrise) << "month " << c.nMonth;
        EXPECT_EQ(date.GetSunsetHour(), c.nSunset) << "month " << c.nMonth;
    }

    // Must exist before the first message is logged and last until result.txt is read from it at
    // the end.
    CTempFolder folder;
    LOG_Close();
    // The threshold outlives this test, which is why it goes back to the default after the loop.
    LOG_SetThreshold(0);
    // One below and one above the valid months 0 to 11. Both count as autumn: season 3, sunrise at
    // 7, and at noon a fog base of 10 times 0.5.
    for (int32_t nMonth : {-1, 12})
    {
        CDate date(1570, nMonth, 1, 12, 0);
        EXPECT_EQ(date.GetSeason(), 3);
        EXPECT_EQ(date.GetSunriseHour(), 7);
        EXPECT_DOUBLE_EQ(date.GetFogChance(), 10 * 0.5) << "an unknown month stays in autumn, no overrun";
    }
    // Closed before its file is read, so the search does not depend on what an open log has
    // already written out.
    LOG_Close();
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    EXPECT_NE(folder.ReadBytes("result.txt").find("CDate::GetSeason() - Unknown month\n"), std::string::npos);
}

TEST(Date, WeatherChances)
{
    struct SCase
    {
        SMoment when;
        double fSnow, fRain, fMist, fFog;
    };
    // Expected values are spelled as base times factor. The hour factor depends on the season's
    // sunrise: 7:00 is morning in April but still before sunrise in March, so mist there is 5 x 3.
    // An even year uses the even factors even when 7 divides it, as 1568 does. The negative odd
    // years matter because -7 % 2 is -1 in C++: an odd test written as == 1 would give -7 a rain
    // chance of 70 instead of 87.5.
    const SCase cases[] = {
        // April of an even year: 35 x 1 before sunrise (7:00), x 2 in the morning, x 0.3 from 13:00.
        {{1570, 3, 1, 5, 0}, 0, 35, 15 * 3, 20 * 3},
        {{1570, 3, 1, 6, 0}, 0, 35, 15 * 3, 20 * 3},
        {{1570, 3, 1, 7, 0}, 0, 70, 15 * 0.75, 20 * 0.5},
        {{1570, 3, 1, 10, 0}, 0, 70, 15 * 0.75, 20 * 0.5},
        {{1570, 3, 1, 12, 0}, 0, 70, 15 * 0.75, 20 * 0.5},
        {{1570, 3, 1, 13, 0}, 0, 35 * 0.3, 15 * 0.35, 20 * 0.25},
        // Odd years divisible by 7, other odd years.
        {{1561, 3, 1, 5, 0}, 0, 35 * 0.5, 45, 60},
        {{1561, 3, 1, 10, 0}, 0, 35 * 2.5, 15 * 0.75, 10},
        {{1561, 3, 1, 20, 0}, 0, 35 * 1.5, 15 * 0.35, 5},
        {{1571, 3, 1, 5, 0}, 0, 35 * 0.1, 45, 60},
        {{1571, 3, 1, 10, 0}, 0, 35 * 0.3, 15 * 0.75, 10},
        {{1571, 3, 1, 20, 0}, 0, 35 * 2, 15 * 0.35, 5},
        {{-7, 3, 1, 10, 0}, 0, 35 * 2.5, 15 * 0.75, 10},
        {{-3, 3, 1, 20, 0}, 0, 35 * 2, 15 * 0.35, 5},
        // Winter: snow doubled in years divisible by 7, no rain; summer and autumn bases.
        {{1568, 0, 1, 10, 0}, 60, 0, 5 * 0.75, 5 * 0.5},
        {{1570, 2, 1, 7, 0}, 30, 0, 5 * 3, 5 * 3},
        {{-7, 1, 1, 7, 0}, 60, 0, 15, 15},
        {{1568, 3, 1, 10, 0}, 0, 70, 15 * 0.75, 10},
        {{1570, 7, 1, 5, 0}, 0, 5, 15, 15},
        {{1570, 10, 1, 14, 0}, 0, 10 * 0.3, 10 * 0.35, 10 * 0.25},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.when.nYear << "/" << c.when.nMonth << " " << c.when.nHour << ":00");
        CDate date = MakeDate(c.when);
        // Compared with a few units of rounding allowed, since products such as 35 * 0.3 may be
        // multiplied in another order by the date.
        EXPECT_DOUBLE_EQ(date.GetSnowChance(), c.fSnow);
        EXPECT_DOUBLE_EQ(date.GetRainChance(), c.fRain);
        EXPECT_DOUBLE_EQ(date.GetMistChance(), c.fMist);
        EXPECT_DOUBLE_EQ(date.GetFogChance(), c.fFog);
    }
}

TEST(Date, WriteReadWriteGivesTheSameBytes)
{
    // Six numbers of four bytes, version first, make the 24 bytes checked below. The negative year
    // shows that the sign survives the trip.
    CDate date(-44, 2, 15, 11, 59);
    std::vector<BYTE> first = WrittenBytes<std::vector<BYTE>>(date);
    EXPECT_EQ(first, Int32Bytes({2, -44, 2, 15, 11, 59}));

    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size())));
    CDate copy;
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(copy.GetVersion(), 2);
    ExpectMoment(copy, {-44, 2, 15, 11, 59});
    EXPECT_EQ(in.GetPosition(), 24u);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), first);
}

TEST(Date, ReadsVersionOneAndRejectsOthers)
{
    CTempFolder folder; // for the log
    // The 99 lies past the end of a version 1 record. A reader that took it for the day would show
    // 99 instead of the default 1 and stop at byte 16 instead of 12.
    std::vector<BYTE> v1 = Int32Bytes({1, 1560, 7, 99});
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(v1.data(), static_cast<DWORD>(v1.size())));
    CDate date;
    ASSERT_TRUE(date.Read(in));
    EXPECT_EQ(date.GetVersion(), 1);
    ExpectMoment(date, {1560, 7, 1, 0, 0});
    EXPECT_EQ(in.GetPosition(), 12u) << "version 1 holds three numbers only";

    // Each record is long enough for version 2, so the version alone causes the refusal. The date
    // must keep its default moment, so nothing may be stored before the version is accepted.
    for (int32_t nVersion : {0, 3, -1})
    {
        std::vector<BYTE> bad = Int32Bytes({nVersion, 1560, 7, 3, 4, 5});
        CFileStream badIn;
        ASSERT_TRUE(badIn.OpenMemoryForRead(bad.data(), static_cast<DWORD>(bad.size())));
        CDate rejected;
        EXPECT_FALSE(rejected.Read(badIn)) << "version " << nVersion;
        ExpectMoment(rejected, {1, 0, 1, 0, 0});
    }
}

TEST(Date, ShortRecordsFailCleanly)
{
    CTempFolder folder; // for the log
    std::vector<BYTE> whole = Int32Bytes({2, 1570, 4, 12, 9, 30});
    // Cuts before the version, inside it, just after it, at the length that would satisfy version
    // 1, and one byte before the end.
    for (size_t nSize : {0u, 3u, 4u, 12u, 23u})
    {
        CFileStream in;
        ASSERT_TRUE(in.OpenMemoryForRead(whole.data(), static_cast<DWORD>(nSize)));
        CDate date;
        EXPECT_FALSE(date.Read(in)) << nSize << " bytes";
    }
    // Version 1 needs 12 bytes and gets 8, so the month is missing.
    std::vector<BYTE> shortV1 = Int32Bytes({1, 1570});
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(shortV1.data(), static_cast<DWORD>(shortV1.size())));
    CDate date;
    EXPECT_FALSE(date.Read(in));
}

TEST(Date, DatesOfADamagedRecordNeverWrap)
{
    // A record may hold any year and month: the months between two dates stay in the int range,
    // and stepping past the last or first year a record can hold stays there.
    CTempFolder folder; // for the log
    // The true distance is (620757503 - 1200) x 12 - 5 = 7449075631 months. Kept to 32 bits it
    // would turn negative; the result must stop at INT32_MAX.
    std::vector<BYTE> far = Int32Bytes({1, 620757503, 0});
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(far.data(), static_cast<DWORD>(far.size())));
    CDate read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetMonthsSince(CDate(1200, 5, 14, 9, 30)), INT32_MAX);
    EXPECT_EQ(CDate(INT32_MIN, 0, 1, 0, 0).GetMonthsSince(CDate(INT32_MAX, 11, 1, 0, 0)), INT32_MIN);
    // Here the months overflow and not the years: their difference is 2^32 - 1, which would wrap
    // to -1 in 32 bits.
    EXPECT_EQ(CDate(7, INT32_MAX, 1, 0, 0).GetMonthsSince(CDate(7, INT32_MIN, 1, 0, 0)), INT32_MAX);
    // An ordinary case among the extremes: -3 - 5 is -8, less the missing year -7, times 12 is
    // -84.
    EXPECT_EQ(CDate(-3, 2, 1, 0, 0).GetMonthsSince(CDate(5, 2, 1, 0, 0)), -84);

    // Hour, day and month roll over as usual, and only the year stays where it is. The step back
    // from the first year below mirrors this.
    CDate last(INT32_MAX, 11, 31, 23, 0);
    last.IncrementHour();
    ExpectMoment(last, {INT32_MAX, 0, 1, 0, 0});
    CDate first(INT32_MIN, 0, 1, 0, 0);
    first.DecrementMonth();
    ExpectMoment(first, {INT32_MIN, 11, 1, 0, 0});
}
