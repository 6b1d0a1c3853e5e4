// The battle's sound on the screen: the battle's recordings loaded under their sound ids at the
// start, the field cut into cells of 500 whose middles and mean heights place the sounds, the
// field's own sounds heard through the sound view, the weather's sound every pass and the battle
// music once the player's army meets the enemy (at once in a battle without one, which a
// spectator watches), each next track from the pool of how its fight goes. The music's order is
// drawn on the screen's own generator. Without a sound
// manager nothing of this runs; without a device the manager stays silent.
#include "battle/BattleSoundView.h"
#include "battle/DDModeBattle3D.h"
#include "battle/TerrainSoundCells.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/WeatherParams.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"

#include <cstdio>

namespace
{
// The fixed sounds in their loading order: sound id and file id.
struct SBattleSound
{
    int32_t nSoundId;
    int32_t nFileId;
};
constexpr SBattleSound FIXED_SOUNDS[] = {
    {5, 7038},  {6, 7037},  {7, 7040},  {8, 7039},  {1, 7041},  {2, 7042},  {3, 7043},  {4, 7044},
    {9, 7045},  {10, 7046}, {11, 7047}, {12, 7048}, {13, 7049}, {14, 7050}, {0, 7051},  {15, 7061},
    {16, 7062}, {17, 7063}, {35, 7079}, {36, 7080}, {38, 7081}, {37, 7082}, {24, 7053}, {25, 7054},
    {26, 7055}, {27, 7056}, {28, 7057}, {29, 7058}, {30, 7059}, {31, 7060},
};
constexpr int32_t FIRST_WEATHER_SOUND = 32;
constexpr int32_t MUSIC_TRACKS = 9;
constexpr int32_t MUSIC_KEY_OFFSET = 52;
// The pool a battle's music begins from when the first mood's pool has none of its tracks: the
// one that holds every track.
constexpr int32_t MUSIC_POOL_ALL = 4;
constexpr float WEATHER_SOUND_THRESHOLD = 0.01f;
constexpr float FOG_SOUND_THRESHOLD = 0.00001f;
constexpr DWORD LOCAL_ARMY_ENGAGED_FLAG = 0x1;
} // namespace

void CDDModeBattle3D::InitSound()
{
    LOG_Message(25, "Entering InitSound()\n");
    if (!g_pSoundManager || !m_pBattle)
        return;
    g_pSoundManager->FreeAllSounds();
    for (const SBattleSound& sound : FIXED_SOUNDS)
        g_pSoundManager->NewNumberedSound(sound.nFileId, sound.nSoundId);
    // The battle drew its wind, rain and snow recordings when it started.
    for (int32_t nSound = 0; nSound < CBattle::WEATHER_SOUNDS; ++nSound)
        g_pSoundManager->NewNumberedSound(m_pBattle->GetWeatherSoundFileID(nSound), FIRST_WEATHER_SOUND + nSound);
    InitTerrainSoundCells();
    // Distances are the camera's from the cells, in the field's coordinates.
    g_pSoundManager->SetCamera(&m_p3DScene->m_camera.m_vEye);
    g_pSoundManager->SetOrigin(m_p3DScene->m_rcField.GetTopLeft());
    g_pSoundManager->SetShuffleDraw([this](int32_t nLow, int32_t nHigh) { return DrawLooksNumber(nLow, nHigh); });
    m_pSoundView = std::make_unique<CBattleSoundView>(g_pSoundManager);
    m_pBattle->GetBattlefield()->SetView(m_pSoundView.get());
    LOG_Message(25, "Exiting InitSound()\n");
}

void CDDModeBattle3D::InitTerrainSoundCells()
{
    CBattlefield& field = *m_pBattle->GetBattlefield();
    const auto altitude = [&field](const CPoint2i& pt)
    { return static_cast<float>(field.GetAltitude(pt, true, false, nullptr, 1)); };
    for (const BTTL3D::STerrainSoundCell& cell :
         BTTL3D::GetTerrainSoundCells(field.GetWidth(), field.GetHeight(), altitude))
    {
        g_pSoundManager->SetRegion(cell.nNumber, cell.rect);
        g_pSoundManager->SetRegionHeight(cell.nNumber, cell.fMeanHeight);
    }
}

int32_t CDDModeBattle3D::GetWeatherSoundId() const
{
    const CWeatherParams& weather = m_pBattle->GetBattlefield()->GetWeather();
    const float fPrecipitation = weather.GetPrecipitationStrength();
    if (weather.m_nPrecipitationType == 2 && fPrecipitation > WEATHER_SOUND_THRESHOLD)
        return FIRST_WEATHER_SOUND + 1;
    if (weather.m_nPrecipitationType == CWeatherParams::PRECIP_SNOW && fPrecipitation > WEATHER_SOUND_THRESHOLD)
        return FIRST_WEATHER_SOUND + 2;
    if (weather.m_Current.m_fFogDensity > FOG_SOUND_THRESHOLD)
        return FIRST_WEATHER_SOUND;
    return -1;
}

void CDDModeBattle3D::HandleWeatherSound()
{
    if (!g_pSoundManager)
        return;
    const int32_t nSound = GetWeatherSoundId();
    if (nSound >= 0)
        g_pSoundManager->Play(nSound, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    g_pSoundManager->UpdateLoopSounds();
    if (m_bBattleMusicStarted)
        g_pSoundManager->UpdateBattleMusic(ChooseBattleMusicPool());
}

int32_t CDDModeBattle3D::ChooseBattleMusicPool()
{
    // The music follows the local side's fight: calm before it meets the enemy, other tracks while
    // it fights, when it wins and when it is losing; a spectator hears them all.
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    const int32_t nMood = m_pBattle->GetBattlefield()->GetBattleMood(pLocal ? pLocal->GetArmyIndex() : -1);
    // A pool holds track numbers this battle may have no recording of (the winning pool holds a
    // single one): the music that plays goes on rather than falling silent.
    for (const int32_t nTrackId : g_pSoundManager->GetMusicPool(nMood))
        if (nTrackId > MUSIC_KEY_OFFSET && nTrackId <= MUSIC_KEY_OFFSET + MUSIC_TRACKS)
        {
            m_nBattleMusicPool = nMood;
            return nMood;
        }
    if (m_nBattleMusicPool == -1)
        m_nBattleMusicPool = MUSIC_POOL_ALL;
    return m_nBattleMusicPool;
}

bool CDDModeBattle3D::IsBattleMusicDue() const
{
    CArmy* pLocal = m_pBattle->GetLocalArmy();
    if (!pLocal)
        return true;
    return pLocal->GetEngLvl() > 0.0 || (pLocal->m_dwArmyFlags & LOCAL_ARMY_ENGAGED_FLAG) != 0;
}

void CDDModeBattle3D::StartBattleMusic()
{
    if (m_bBattleMusicStarted || !g_pSoundManager)
        return;
    const bool bFullTracks = !g_pOptionsInfo || g_pOptionsInfo->m_bHighQualityMusic != 0;
    for (int32_t nTrack = 1; nTrack <= MUSIC_TRACKS; ++nTrack)
    {
        char szPath[260] = {};
        snprintf(szPath, sizeof szPath,
                 bFullTracks ? "%ssound\\bttl\\music\\bttl_bkgnd_track%d.wav"
                             : "%ssound\\bttl\\music\\bttl_bkgnd_track_low_%d.wav",
                 GAME_GetEditionDir(), nTrack);
        g_pSoundManager->SetTrackPath(nTrack + MUSIC_KEY_OFFSET, szPath);
    }
    g_pSoundManager->BuildBattlePlaylist(0);
    g_pSoundManager->BuildBattlePlaylist(1);
    m_bBattleMusicStarted = true;
}
