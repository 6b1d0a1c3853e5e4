// The calendar of the game: the campaign's date, persons' birth and death dates, treaty and event
// dates, and the date and hour of a battle. Years run without a year zero (year -1 is followed by
// year 1); months count from 0 (January) to 11, days from 1, hours from 0 to 23.
// The date also gives the season and the daylight and weather chances of a battle.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;

class CDate
{
public:
    // 1 January of year 1, 0:00.
    CDate();
    // CDateFromValues: the values as given.
    CDate(int32_t nYear, int32_t nMonth, int32_t nDay, int32_t nHour, int32_t nMinute);
    CDate(const CDate& other) = default;
    // Copies the moment only; the version stays this date's own.
    CDate& operator=(const CDate& other);

    int32_t GetVersion() const { return m_nVersion; }
    int32_t GetYear() const { return m_nYear; }
    int32_t GetMonth() const { return m_nMonth; }
    int32_t GetDay() const { return m_nDay; }
    int32_t GetHour() const { return m_nHour; }
    int32_t GetMinute() const { return m_nMinute; }

    void SetYear(int32_t nYear);
    void SetMonth(int32_t nMonth);
    void SetHour(int32_t nHour);

    void IncrementMonth();
    void DecrementMonth();
    void IncrementDay();
    // The minute is left as it is.
    void IncrementHour();

    // Signed number of months from other to this date; years -1 and 1 are one year apart.
    int32_t GetMonthsSince(const CDate& other) const;
    // Year, month, day, hour, minute in that order; equal dates are neither.
    bool IsLaterThan(const CDate& other) const;
    bool IsEarlierThan(const CDate& other) const;

    // 0 winter (months 0-2), 1 spring, 2 summer, 3 autumn.
    int32_t GetSeason() const;
    int32_t GetSunriseHour() const;
    int32_t GetSunsetHour() const;
    // Percent chances of the battle's weather states.
    double GetSnowChance() const;
    double GetRainChance() const;
    double GetMistChance() const;
    double GetFogChance() const;

    // Version 2: version, year, month, day, hour, minute (24 bytes). True when all were written.
    bool Write(CFileStream& stream);
    // Versions 1 (year and month only) and 2.
    bool Read(CFileStream& stream);

private:
    enum EDaylight
    {
        DAYLIGHT_BEFORE_SUNRISE,
        DAYLIGHT_MORNING,
        DAYLIGHT_AFTERNOON,
    };

    int32_t GetDaysInMonth() const;
    EDaylight GetDaylight() const;
    int32_t CompareTo(const CDate& other) const;

    int32_t m_nVersion = -1;
    int32_t m_nYear = 1;
    int32_t m_nMonth = 0;
    int32_t m_nDay = 1;
    int32_t m_nHour = 0;
    int32_t m_nMinute = 0;
};
