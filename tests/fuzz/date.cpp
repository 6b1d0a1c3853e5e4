// fuzz-libs: foundation
// Dates as saved games and messages hold them: a date that reads gives its season, daylight and
// weather chances, steps through the calendar and writes again.
#include "foundation/Date.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CDate date;
    if (!date.Read(stream))
        return 0;
    volatile double dChances = date.GetSnowChance() + date.GetRainChance() + date.GetMistChance() + date.GetFogChance();
    (void)dChances;
    volatile int32_t nHours = date.GetSeason() + date.GetSunriseHour() + date.GetSunsetHour();
    (void)nHours;
    CDate other(1200, 5, 14, 9, 30);
    date.GetMonthsSince(other);
    date.IsLaterThan(other);
    CDate stepped;
    stepped = date;
    stepped.IncrementDay();
    stepped.IncrementHour();
    stepped.IncrementMonth();
    stepped.DecrementMonth();
    FUZZ_ExpectStableRewrite(date, [] { return std::make_unique<CDate>(); });
    return 0;
}
