/*
 * Takes a test run's two numbers from the environment and keeps them in file-level variables. The
 * seed becomes a constant clock handed over as the calendar source, while the step bound waits for
 * its getter. Until the settings are applied, the getter answers -1, the same as without a bound.
 */
#include "shell/TestRunSettings.h"

#include "foundation/Log.h"
#include "foundation/SysClock.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr const char* SEED_VARIABLE = "GAME_TEST_SEED";
constexpr const char* STEPS_VARIABLE = "GAME_TEST_BATTLE_STEPS";

DWORD s_dwStillCalendar = 0;
int32_t s_nBattleStepBound = -1;

DWORD StillCalendar()
{
    return s_dwStillCalendar;
}

// The variable's whole value as a number from nMin to nMax; false when it is unset, and false with
// a log line when it is anything else.
bool ReadNumber(const char* pVariable, long long nMin, long long nMax, long long& nValue)
{
    const char* pText = getenv(pVariable);
    if (!pText || !*pText)
        return false;
    char* pEnd = nullptr;
    nValue = strtoll(pText, &pEnd, 10);
    // "12x" stops the parse at x and is refused, as is "abc", where nothing is parsed. The sign
    // test also catches "-0", which the range would let through. A number too large for strtoll
    // comes back as the type's limit and fails the range.
    if (*pEnd != '\0' || pText[0] == '-' || nValue < nMin || nValue > nMax)
    {
        LOG_Message(200, "%s='%s' is left out: it takes a number from %lld to %lld\n", pVariable, pText, nMin, nMax);
        return false;
    }
    return true;
}
} // namespace

void GAME_ApplyTestRunSettings()
{
    long long nValue = 0;
    if (ReadNumber(SEED_VARIABLE, 0, 0xFFFFFFFFLL, nValue))
    {
        // Stored before the source is installed, so the clock never answers with the initial 0.
        // The range's upper end is the largest DWORD, so the cast loses nothing.
        s_dwStillCalendar = static_cast<DWORD>(nValue);
        SYS_SetCalendarSource(StillCalendar);
        LOG_Message(200, "The test run's calendar stands at %u seconds\n", static_cast<unsigned>(s_dwStillCalendar));
    }
    s_nBattleStepBound = -1;
    if (ReadNumber(STEPS_VARIABLE, 1, GAME_MAX_TEST_BATTLE_STEPS, nValue))
    {
        s_nBattleStepBound = static_cast<int32_t>(nValue);
        LOG_Message(200, "The test run's battles end after %d steps at the latest\n", s_nBattleStepBound);
    }
}

int32_t GAME_GetTestBattleStepBound()
{
    return s_nBattleStepBound;
}
