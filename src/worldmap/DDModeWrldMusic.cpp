// The world map's music: one of the edition's battle tracks, chosen afresh each time the map opens
// and played in a loop. The choice is a look, not a rule, so it is drawn from the stream of visual
// effects and never spends a draw of the campaign's.
#include "worldmap/DDModeWrld.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "shell/Game.h"
#include "shell/SoundX.h"

#include <iterator>

namespace
{
constexpr int32_t MUSIC_LOOK_STREAM = 1;
constexpr DWORD MUSIC_LOOPED = 1;
constexpr int32_t MUSIC_FULL_VOLUME = 10000;
constexpr int32_t MUSIC_CENTRE_PAN = 10000;

// The Cirn folder's tracks serve the Cirn, Bexa and Dolv editions alike.
const char* const MUSIC_CIRN_TRACKS[] = {"Cirn\\sound\\cmn\\music\\bttl_bkgnd_track4.wav",
                                         "Cirn\\sound\\cmn\\music\\bttl_bkgnd_track7.wav",
                                         "Cirn\\sound\\cmn\\music\\bttl_bkgnd_track8.wav"};
const char* const MUSIC_OTHER_TRACKS[] = {"sound\\cmn\\music\\track3.wav", "sound\\cmn\\music\\track5.wav",
                                          "sound\\cmn\\music\\BBeast2.wav", "sound\\cmn\\music\\BRak@2.wav"};

bool MusicUsesCirnTracks()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}
} // namespace

int32_t CDDModeWrld::GetBattleMusicCount()
{
    return MusicUsesCirnTracks() ? static_cast<int32_t>(std::size(MUSIC_CIRN_TRACKS))
                                 : static_cast<int32_t>(std::size(MUSIC_OTHER_TRACKS));
}

std::string CDDModeWrld::GetBattleMusicPath(int32_t nIndex)
{
    if (nIndex < 0 || nIndex >= GetBattleMusicCount())
        return std::string();
    return MusicUsesCirnTracks() ? MUSIC_CIRN_TRACKS[nIndex] : MUSIC_OTHER_TRACKS[nIndex];
}

void CDDModeWrld::PlayRandomBattleMusic()
{
    if (!g_pSoundManager)
        return;
    g_pSoundManager->FreeAllSounds();
    const int32_t nIndex = MATH_RandomInRange(0, GetBattleMusicCount() - 1, MUSIC_LOOK_STREAM, __FILE__, __LINE__);
    const std::string path = GetBattleMusicPath(nIndex);
    // A missing file is told by the sound manager; the map stays silent.
    if (g_pSoundManager->NewSound(path.c_str(), WORLD_MUSIC_SOUND_ID))
        g_pSoundManager->Play(WORLD_MUSIC_SOUND_ID, MUSIC_LOOPED, MUSIC_FULL_VOLUME, MUSIC_CENTRE_PAN, CPoint2i(0, 0));
    LOG_Message(200, "CDDModeWrld: the map's music is %s\n", path.c_str());
}
