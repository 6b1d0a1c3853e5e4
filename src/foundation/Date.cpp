/*
 * Steps, compares and stores a calendar date, and derives season, daylight and weather chances
 * from it. Carries run upwards from hour to day to month to year, and the month steps are where
 * the missing year zero is skipped. The season indexes the base tables and the daylight band the
 * factor tables; their product is a chance in percent. Fields read from a file are not
 * range-checked, so the stepping and season methods have to cope with values outside the calendar.
 */
#include "foundation/Date.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int32_t DATE_VERSION = 2;
// The hour from which the day's light counts as afternoon.
constexpr int32_t AFTERNOON_HOUR = 13;

// Indexed by season: winter, spring, summer, autumn.
constexpr int32_t SUNRISE_HOURS[4] = {8, 7, 6, 7};
constexpr int32_t SUNSET_HOURS[4] = {17, 18, 19, 18};
// Percentages before the daylight factor. The highest products are 35 * 2.5 = 87.5 for rain, 15 *
// 3 = 45 for mist and 20 * 3 = 60 for fog, so none reaches 100.
constexpr double RAIN_BASES[4] = {0, 35, 5, 10};
constexpr double MIST_BASES[4] = {5, 15, 5, 10};
constexpr double FOG_BASES[4] = {5, 20, 5, 10};

// Indexed by daylight band: before sunrise, morning, afternoon.
constexpr double RAIN_FACTORS_EVEN_YEAR[3] = {1, 2, 0.3};
constexpr double RAIN_FACTORS_SEVENTH_ODD_YEAR[3] = {0.5, 2.5, 1.5};
constexpr double RAIN_FACTORS_ODD_YEAR[3] = {0.1, 0.3, 2};
constexpr double MIST_FACTORS[3] = {3, 0.75, 0.35};
constexpr double FOG_FACTORS[3] = {3, 0.5, 0.25};

constexpr double SNOW_CHANCE_WINTER = 30;

// The remainder keeps the year's sign, so -7 divides by 7 and -3 is odd.
bool IsYearDivisibleBy(int32_t nYear, int32_t nDivisor)
{
    return nYear % nDivisor == 0;
}
} // namespace

CDate::CDate() = default;

CDate::CDate(int32_t nYear, int32_t nMonth, int32_t nDay, int32_t nHour, int32_t nMinute)
    : m_nYear(nYear), m_nMonth(nMonth), m_nDay(nDay), m_nHour(nHour), m_nMinute(nMinute)
{
}

CDate& CDate::operator=(const CDate& other)
{
    m_nYear = other.m_nYear;
    m_nMonth = other.m_nMonth;
    m_nDay = other.m_nDay;
    m_nHour = other.m_nHour;
    m_nMinute = other.m_nMinute;
    return *this;
}

void CDate::SetYear(int32_t nYear)
{
    SYS_Assert(nYear != 0, __FILE__, __LINE__);
    m_nYear = nYear;
}

void CDate::SetMonth(int32_t nMonth)
{
    m_nMonth = nMonth;
}

void CDate::SetHour(int32_t nHour)
{
    m_nHour = nHour;
}

void CDate::IncrementMonth()
{
    // A month past December (only from a damaged record) also starts the next year, so the month
    // never drifts further out of range.
    if (m_nMonth >= 11)
    {
        m_nMonth = 0;
        // The last year a record can hold stays the last (a damaged record, never a wrap).
        if (m_nYear < INT32_MAX)
            ++m_nYear;
        // One year after -1 would be 0, so December of year -1 is followed by January of year 1.
        if (m_nYear == 0)
            m_nYear = 1;
    }
    else
        ++m_nMonth;
}

void CDate::DecrementMonth()
{
    if (m_nMonth <= 0)
    {
        m_nMonth = 11;
        // At the lowest year only the month changes, as a further decrement would overflow a
        // signed integer.
        if (m_nYear > INT32_MIN)
            --m_nYear;
        // The mirror of IncrementMonth: January of year 1 steps back to December of year -1.
        if (m_nYear == 0)
            m_nYear = -1;
    }
    else
        --m_nMonth;
}

int32_t CDate::GetDaysInMonth() const
{
    // Months count from 0, so case 1 is February and 3, 5, 8 and 10 are April, June, September and
    // November. An out-of-range month gets 31 days like the remaining ones.
    switch (m_nMonth)
    {
    case 1:
        // Every fourth year is a leap year, with no exception for centuries: year 100 has a 29
        // February.
        return IsYearDivisibleBy(m_nYear, 4) ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    default:
        return 31;
    }
}

void CDate::IncrementDay()
{
    // The month steps leave the day alone, so it can exceed the month's length, such as 31 in
    // April; ">=" lets the next step roll that over to day 1 as well.
    if (m_nDay >= GetDaysInMonth())
    {
        m_nDay = 1;
        IncrementMonth();
    }
    else
        ++m_nDay;
}

void CDate::IncrementHour()
{
    // The carry can run through all fields: 23:00 on 31 December of year -1 becomes 0:00 on 1
    // January of year 1.
    if (m_nHour >= 23)
    {
        m_nHour = 0;
        IncrementDay();
    }
    else
        ++m_nHour;
}

int32_t CDate::GetMonthsSince(const CDate& other) const
{
    // Counted in 64 bits and kept in the int range: dates read from a damaged record may lie any
    // distance apart.
    int64_t nYears = static_cast<int64_t>(other.m_nYear) - m_nYear;
    // There is no year zero: across it, the count of years is one smaller.
    bool bAcrossYearZero = (m_nYear < 0) != (other.m_nYear < 0);
    // From November of year -1 to March of year 1 the plain difference is -2 years, corrected here
    // to -1. The result is then 2 - 10 + 12 = 4 months.
    if (nYears != 0 && bAcrossYearZero)
        nYears += nYears > 0 ? -1 : 1;
    // nYears runs from this date to the other, against the direction of the result, and is
    // therefore subtracted. Days play no part: 31 January to 1 February counts as one month.
    const int64_t nMonths = static_cast<int64_t>(m_nMonth) - other.m_nMonth - 12 * nYears;
    return static_cast<int32_t>(std::clamp<int64_t>(nMonths, INT32_MIN, INT32_MAX));
}

int32_t CDate::CompareTo(const CDate& other) const
{
    // Ordered from the largest unit to the smallest, so the first field that differs decides.
    const int32_t aThis[5] = {m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute};
    const int32_t aOther[5] = {other.m_nYear, other.m_nMonth, other.m_nDay, other.m_nHour, other.m_nMinute};
    for (int i = 0; i < 5; ++i)
    {
        if (aThis[i] != aOther[i])
            return aThis[i] > aOther[i] ? 1 : -1;
    }
    return 0;
}

bool CDate::IsLaterThan(const CDate& other) const
{
    return CompareTo(other) > 0;
}

bool CDate::IsEarlierThan(const CDate& other) const
{
    return CompareTo(other) < 0;
}

int32_t CDate::GetSeason() const
{
    if (m_nMonth >= 0 && m_nMonth <= 11)
        return m_nMonth / 3;
    LOG_Message(75, "CDate::GetSeason() - Unknown month\n");
    // A valid index for the four-element tables, whatever month was read.
    return 3;
}

int32_t CDate::GetSunriseHour() const
{
    return SUNRISE_HOURS[GetSeason()];
}

int32_t CDate::GetSunsetHour() const
{
    return SUNSET_HOURS[GetSeason()];
}

CDate::EDaylight CDate::GetDaylight() const
{
    // The hour is judged by season: 7 o'clock is before sunrise in winter and morning in summer.
    // The last band runs on to midnight, as sunset is not consulted.
    if (m_nHour < GetSunriseHour())
        return DAYLIGHT_BEFORE_SUNRISE;
    if (m_nHour < AFTERNOON_HOUR)
        return DAYLIGHT_MORNING;
    return DAYLIGHT_AFTERNOON;
}

double CDate::GetSnowChance() const
{
    double fChance = (m_nMonth >= 0 && m_nMonth <= 2) ? SNOW_CHANCE_WINTER : 0;
    // Doubles the winter chance to 60; in the other seasons it stays 0.
    if (IsYearDivisibleBy(m_nYear, 7))
        fChance *= 2;
    return fChance;
}

double CDate::GetRainChance() const
{
    const double* pFactors = RAIN_FACTORS_ODD_YEAR;
    // Evenness is tested first, so year 14 takes the even row although 7 divides it, while year 21
    // takes the seventh-year row.
    if (IsYearDivisibleBy(m_nYear, 2))
        pFactors = RAIN_FACTORS_EVEN_YEAR;
    else if (IsYearDivisibleBy(m_nYear, 7))
        pFactors = RAIN_FACTORS_SEVENTH_ODD_YEAR;
    return RAIN_BASES[GetSeason()] * pFactors[GetDaylight()];
}

double CDate::GetMistChance() const
{
    return MIST_BASES[GetSeason()] * MIST_FACTORS[GetDaylight()];
}

double CDate::GetFogChance() const
{
    return FOG_BASES[GetSeason()] * FOG_FACTORS[GetDaylight()];
}

bool CDate::Write(CFileStream& stream)
{
    // Saving always uses the current layout, so a date loaded as version 1 reports version 2
    // afterwards.
    m_nVersion = DATE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    bOk = stream.WriteValue(m_nYear) && bOk;
    bOk = stream.WriteValue(m_nMonth) && bOk;
    bOk = stream.WriteValue(m_nDay) && bOk;
    bOk = stream.WriteValue(m_nHour) && bOk;
    bOk = stream.WriteValue(m_nMinute) && bOk;
    return bOk;
}

bool CDate::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion))
    {
        LOG_Message(200, "CDate::Read() - the file ends before the date\n");
        return false;
    }
    bool bOk = true;
    switch (m_nVersion)
    {
    case 1:
        // Version 1 holds no day or time; those fields keep what this object had before the read.
        bOk = stream.ReadValue(m_nYear) && stream.ReadValue(m_nMonth);
        break;
    case 2:
        // Reading stops at the first value that fails. The fields before it are already replaced,
        // so a date whose Read returned false is not to be used.
        bOk = stream.ReadValue(m_nYear) && stream.ReadValue(m_nMonth) && stream.ReadValue(m_nDay) &&
              stream.ReadValue(m_nHour) && stream.ReadValue(m_nMinute);
        break;
    default:
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(200, "CDate::Read() - invalid version %d\n", m_nVersion);
        return false;
    }
    if (!bOk)
        LOG_Message(200, "CDate::Read() - the file ends inside the date\n");
    return bOk;
}
