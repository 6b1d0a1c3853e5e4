// The battle's part of the screen's sound start: the armies and their divisions get the sound
// manager (none headless) with the battle's volume, and the battle draws its wind, rain and snow
// recordings. The draws are the battle's: the screen, the runner and a replay make them at the same
// point of the start, so that the battles that follow are one. The screen loads the sounds.
#include "battle/Battle.h"

#include "army/Army.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"

namespace
{
// The file ids of the recordings of each weather sound: wind, rain, snow.
struct SWeatherRecordings
{
    int32_t nFirst;
    int32_t nLast;
};
constexpr SWeatherRecordings WEATHER_RECORDINGS[CBattle::WEATHER_SOUNDS] = {{7064, 7068}, {7069, 7073}, {7074, 7078}};
} // namespace

void CBattle::InitSound()
{
    LOG_Message(25, "Entering InitSound()\n");
    for (CArmy* pArmy : m_ArmyList)
        pArmy->SetSoundManager(m_pSoundX, BATTLE_SOUND_VOLUME);
    for (int32_t nSound = 0; nSound < WEATHER_SOUNDS; ++nSound)
        m_anWeatherSoundFileIDs[nSound] = MATH_RandomInRange(WEATHER_RECORDINGS[nSound].nFirst,
                                                             WEATHER_RECORDINGS[nSound].nLast, 0, __FILE__, __LINE__);
    LOG_Message(25, "Exiting InitSound()\n");
}

int32_t CBattle::GetWeatherSoundFileID(int32_t nSound) const
{
    return nSound >= 0 && nSound < WEATHER_SOUNDS ? m_anWeatherSoundFileIDs[nSound] : -1;
}
