/*
 * Plays the game's sounds by id: one-shots and music start at once through Play, while counted
 * loops are only requested and get their loudness from the number of requests. RequestLoop raises
 * counters, and UpdateLoopSounds later turns them into volumes, starts the buffers and then uses
 * the counters up. Both paths file the map region of a request under its id, from which
 * GetPositionFactor derives a distance factor. Volumes are handled on a scale of 0 to 10000 and
 * shifted by -10000 into DirectSound's hundredths of a decibel. Update must run regularly to keep
 * streams filled, and UpdateBattleMusic steps through the shuffled track pools.
 */
#include "shell/SoundX.h"

#include "shell/FileCatalogue.h"
#include "shell/OptionsInfo.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// This is -10000, exactly what a volume of 0 becomes after the shift, so comparing with SILENT
// tells whether a loop should be heard.
constexpr int32_t SILENT = DSBVOLUME_MIN;
constexpr size_t MAX_SOUND_PATH = 256;

// The counted loops in the order the per-step update visits them.
constexpr int32_t LOOP_UPDATE_ORDER[] = {11, 13, 1, 2, 3, 4, 6, 5, 8, 7, 14, 12, 9, 10, 32, 33, 34, 35, 36};

// Factor of a camera height for the wind and snow loops (rising with the height) and the rain loop
// (falling with it).
double HeightFactor(float fHeight, bool bRising)
{
    static const double aRising[] = {0.85, 0.87, 0.89, 0.91, 0.93, 0.95, 0.97, 1.0};
    static const double aFalling[] = {1.0, 0.97, 0.95, 0.93, 0.91, 0.89, 0.87, 0.85};
    int i = 0;
    // One step for each 100 units above 500, stopping at the last entry. A height of 650 passes
    // 500 and 600, so i is 2: 0.89 rising, 0.95 falling.
    for (float fLimit = 500.0f; i < 7 && fHeight > fLimit; fLimit += 100.0f)
        ++i;
    return bRising ? aRising[i] : aFalling[i];
}

// The factor scales the 0 to 10000 volume before the shift, so at 10000 a factor of 0.96 means
// -400, or 4 dB quieter. Beyond 3000 units it stays at 0.8, so distance alone does not silence a
// sound.
double DistanceFactor(double d)
{
    if (d <= 1000.0)
        return 1.0;
    if (d <= 1500.0)
        return 0.96;
    if (d <= 2000.0)
        return 0.92;
    if (d <= 2500.0)
        return 0.88;
    if (d <= 3000.0)
        return 0.84;
    return 0.8;
}
} // namespace

CSoundX::CSoundX()
{
    Reset();
}

CSoundX::~CSoundX()
{
    m_sounds.DeleteAll();
    m_mapRegions.clear();
    m_mapRequestRegions.clear();
    m_mapRegionHeights.clear();
}

// Clears the sounds, loop counters and playlist position, but leaves regions, music pools and
// track paths, which FreeAllSounds empties.
void CSoundX::Reset()
{
    for (const auto& pSound : m_sounds)
        pSound->Stop();
    m_sounds.DeleteAll();
    memset(m_anStepCounts, 0, sizeof(m_anStepCounts));
    memset(m_anRequestCounters, 0, sizeof(m_anRequestCounters));
    memset(m_abAudible, 0, sizeof(m_abAudible));
    m_bRepeatLastTrack = 0;
    m_nPlaylistPosition = 0;
    // Pool 4 is the one BuildMusicPools can fill with all fifteen tracks.
    m_nCurrentPool = 4;
}

HRESULT CSoundX::Init(HWND hWnd, bool bEnabled)
{
    m_hWnd = hWnd;
    m_dwEditionFlags = g_dwEditionFlags;
    if (!bEnabled)
        return S_OK;
    HRESULT hr = CSoundManager::Init(hWnd, DSSCL_EXCLUSIVE, 2, 22050, 16);
    // SOUND_PLATFORM_FAILURE is positive, so a device that could not be opened still counts as
    // started; creating sounds then fails and Play finds none.
    m_bStarted = m_bEffectsOn = m_bMusicOn = hr >= 0;
    return hr;
}

CSound* CSoundX::NewSound(const char* pPath, int32_t nId)
{
    CSound* pSound = nullptr;
    // Paths of up to 255 characters are accepted. The pointer is tested as well, because SUCCEEDED
    // also holds for positive statuses.
    if (pPath && strlen(pPath) < MAX_SOUND_PATH && SUCCEEDED(CreateSoundOfId(&pSound, pPath, nId)) && pSound)
    {
        // A screen that loads its own sound under an id another screen used replaces that sound:
        // kept, the older one would be found (and played) under the id instead.
        if (CSound* pOld = m_sounds.Find(nId))
        {
            // The old sound goes only after the new one exists, so a failed load leaves the id as
            // it was. Pointers to the old CSound are invalid from here on.
            pOld->Stop();
            m_sounds.Delete(pOld);
        }
        m_sounds.Add(std::unique_ptr<CSound>(pSound));
        return pSound;
    }
    LOG_Message(75, "CSoundX::NewSound - error creating sound %s\n", pPath ? pPath : "(null)");
    return nullptr;
}

HRESULT CSoundX::CreateSoundOfId(CSound** ppSound, const char* pPath, int32_t nId)
{
    if (!GetDirectSound())
        return CO_E_NOTINITIALIZED;
    auto pReader = std::make_unique<CWavReader>();
    pReader->Open(pPath);
    // Music longer than a streaming ring plays from the file as it goes; everything else is held
    // whole, ready to start at once.
    const SWaveFormat* pFormat = pReader->GetFormat();
    if (IsMusicId(nId) && pFormat)
    {
        DWORD nBlockSize = GetStreamBlockSize(*pFormat);
        // For 22050 Hz, 16-bit stereo a block is 44100 bytes and the ring 176400, two seconds; a
        // file of exactly that size is still held whole.
        if (pReader->GetSize() > static_cast<uint64_t>(nBlockSize) * SOUND_STREAM_BLOCKS)
            return CreateStreamingSound(ppSound, nId, std::move(pReader), DSBCAPS_CTRLVOLUME, nBlockSize,
                                        SOUND_STREAM_BLOCKS);
    }
    // Sounds made here have a single buffer, which is why the rest of the class works on
    // GetBuffer(0).
    return CreateSound(ppSound, nId, std::move(pReader), DSBCAPS_CTRLVOLUME, 1);
}

CSound* CSoundX::NewSoundFromFileId(int32_t nFileId, int32_t nId)
{
    // The catalogue's buffer is overwritten by its next call: keep a copy.
    std::string path = FILE_GetFileName(nFileId);
    return NewSound(path.c_str(), nId);
}

// ---- id rules ----

bool CSoundX::IsMusicId(int32_t nId)
{
    // Id 52 is left out between the two ranges, so it follows the effects volume and switch.
    return (nId >= 39 && nId <= 51) || (nId >= 53 && nId <= 152);
}

bool CSoundX::IsLoopedId(int32_t nId)
{
    // Ids 39 and 45 to 48 are music too. They and 52 have no counter, so RequestLoop refuses them
    // and they have to be started through Play.
    return (nId >= 1 && nId <= 14) || (nId >= 32 && nId <= 36) || nId == 39 || (nId >= 45 && nId <= 48) || nId == 52;
}

bool CSoundX::IsResidentId(int32_t nId)
{
    // Ids 32 to 34 are missing here but count as looped, so StopAndFreeSound keeps them anyway; of
    // 0 to 38 it frees only 18 without force.
    return nId >= 0 && nId <= 38 && nId != 18 && nId != 32 && nId != 33 && nId != 34;
}

// The slot is shared by m_anRequestCounters, m_anStepCounts and m_abAudible. An id without a
// counter is logged and gets slot 0, which belongs to id 11, so check the id before writing
// through the result.
int32_t CSoundX::GetCounterIndex(int32_t nId)
{
    switch (nId)
    {
    case 11:
        return 0;
    case 13:
        return 1;
    case 9:
        return 2;
    case 10:
        return 3;
    case 12:
        return 4;
    case 14:
        return 5;
    case 1:
        return 6;
    case 2:
        return 7;
    case 3:
        return 8;
    case 4:
        return 9;
    case 32:
        return 10;
    case 34:
        return 11;
    case 33:
        return 12;
    case 5:
        return 13;
    case 6:
        return 14;
    case 7:
        return 15;
    case 8:
        return 16;
    case 35:
        return 17;
    case 36:
        return 18;
    default:
        LOG_Message(75, "Sound with no counter passed into sndctrid fn!\n");
        return 0;
    }
}

int32_t CSoundX::GetVolumeForLevel(int32_t nLevel)
{
    // Levels are clamped to 1 to 10, giving 8200 to 10000 in steps of 200, or 2 dB.
    int32_t n = nLevel < 1 ? 1 : (nLevel > 10 ? 10 : nLevel);
    return 8000 + 200 * n;
}

int32_t CSoundX::GetVolumeForLevel2(int32_t nLevel)
{
    return GetVolumeForLevel(nLevel);
}

const char* CSoundX::GetErrorName(HRESULT hr)
{
    switch (hr)
    {
    // DirectSound defines its generic and invalid-parameter errors as these two COM codes, hence
    // the different names.
    case E_FAIL:
        return "DSERR_GENERIC";
    case E_INVALIDARG:
        return "DSERR_INVALIDPARAM";
    case DSERR_CONTROLUNAVAIL:
        return "DSERR_CONTROLUNAVAIL";
    case DSERR_PRIOLEVELNEEDED:
        return "DSERR_PRIOLEVELNEEDED";
    default:
        return "UNKNOWN DS ERROR";
    }
}

// ---- regions ----

bool CSoundX::GetRegionRect(int32_t nRegionId, CRect2i& rect) const
{
    auto it = m_mapRegions.find(nRegionId);
    if (it == m_mapRegions.end())
        return false;
    rect = it->second;
    return true;
}

float CSoundX::GetRegionHeight(int32_t nRegionId) const
{
    auto it = m_mapRegionHeights.find(nRegionId);
    return it == m_mapRegionHeights.end() ? -1.0f : it->second;
}

int32_t CSoundX::FindRegion(const CPoint2i& point) const
{
    // All four edges belong to the rectangle, so a point on a shared edge lies in both regions and
    // the first in map order wins.
    for (const auto& [nRegionId, rect] : m_mapRegions)
        if (rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom)
            return nRegionId;
    return -1;
}

bool CSoundX::AddRequestRegion(int32_t nId, const CPoint2i& point)
{
    // A point outside every region refuses the whole request: Play and RequestLoop then return
    // false and nothing is heard or counted.
    int32_t nRegion = FindRegion(point);
    if (nRegion == -1)
        return false;
    CIntList& regions = m_mapRequestRegions[nId];
    if (!regions.Contains(nRegion))
        regions.AddTail(nRegion);
    return true;
}

double CSoundX::GetPositionFactor(int32_t nId) const
{
    // Without regions or a camera the sound keeps its full volume.
    auto it = m_mapRequestRegions.find(nId);
    if (it == m_mapRequestRegions.end() || it->second.IsEmpty() || !m_pCameraPosition)
        return 1.0;
    // The camera is moved into the coordinates of the region rectangles by taking off m_origin;
    // the map's y axis is the z axis of the 3D position.
    CVector3f camera(m_pCameraPosition->x - static_cast<float>(m_origin.x), m_pCameraPosition->y,
                     m_pCameraPosition->z - static_cast<float>(m_origin.y));
    double dFactor = 1.0;
    double dNearest = -1.0;
    for (int32_t nRegion : it->second)
    {
        CRect2i rect;
        if (!GetRegionRect(nRegion, rect))
            break;
        CPoint2i centre = rect.GetCenter();
        CVector3f place(static_cast<float>(centre.x), GetRegionHeight(nRegion), static_cast<float>(centre.y));
        double d = (place - camera).Length();
        // The nearest region decides, with -1 standing for none measured yet. Centres 2600 and
        // 1200 units away give 0.84 first and then 0.96, which is returned.
        if (dNearest < 0.0 || d < dNearest)
        {
            dNearest = d;
            dFactor = DistanceFactor(d);
        }
    }
    return dFactor;
}

// ---- playing ----

void CSoundX::SetBufferVolume(CDirectSoundBuffer* pBuffer, int32_t nId, int32_t nVolume)
{
    HRESULT hr = pBuffer->SetVolume(nVolume);
    if (FAILED(hr))
        LOG_Message(75, "Error setting buffer (ID:%d) volume: %s\n", nId, GetErrorName(hr));
}

bool CSoundX::Play(int32_t nId, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& point)
{
    if (!m_bStarted)
        return false;
    if (!point.IsUndefined() && !AddRequestRegion(nId, point))
        return false;
    if (nVolume == SOUND_CATEGORY_VOLUME)
        nVolume = IsMusicId(nId) ? GetMusicVolume() : GetEffectsVolume();
    // A volume of 8000 at factor 0.96 gives 7680 - 10000 = -2320.
    int32_t nTarget = static_cast<int32_t>(std::trunc(GetPositionFactor(nId) * nVolume - 10000.0));
    CSound* pSound = m_sounds.Find(nId);
    CDirectSoundBuffer* pBuffer = pSound ? pSound->GetBuffer(0) : nullptr;
    if (!pBuffer)
    {
        LOG_Message(75, "CSoundX::Play - unable to find sound #%d\n", nId);
        return false;
    }
    // Pan comes in as 0 to 20000 and is clamped, then shifted to DirectSound's -10000 (left) to
    // 10000 (right), so 10000 is the middle.
    nPan = (nPan < 0 ? 0 : (nPan > 20000 ? 20000 : nPan)) - 10000;

    // A one-shot that is still playing keeps going unless it is nearly over or asked louder; a
    // restarted one plays again from its start and stays loaded.
    if (pSound->IsPlaying() && !IsLoopedId(nId))
    {
        if (pSound->GetPlayPercent() <= 86)
        {
            LONG nCurrent = 0;
            if (SUCCEEDED(pBuffer->GetVolume(&nCurrent)) && nCurrent >= nTarget)
                return true;
        }
        pBuffer->Stop();
        pBuffer->SetCurrentPosition(0);
    }
    // Applied after the comparison above, which uses the volume asked for. A category that is off
    // still plays, silently, so RescalePlaying can make it heard part-way when it is switched on.
    if (IsMusicId(nId) ? !m_bMusicOn : !m_bEffectsOn)
        nTarget = SILENT;
    SetBufferVolume(pBuffer, nId, nTarget);
    pBuffer->SetPan(nPan);
    // Started through the CSound and not its buffer, since a stream has to refill its ring from
    // the source's start first.
    pSound->Play(0, dwFlags);
    return true;
}

void CSoundX::StopAndFreeSound(int32_t nId, bool bForce)
{
    CSound* pSound = m_sounds.Find(nId);
    if (!pSound)
        return;
    pSound->Stop();
    // Looped and resident sounds are only stopped, ready to play again without being loaded;
    // bForce deletes them too.
    if (!bForce && (IsLoopedId(nId) || IsResidentId(nId)))
        return;
    m_sounds.Delete(pSound);
}

void CSoundX::FreeAllSounds()
{
    m_sounds.DeleteAll();
    m_mapRegions.clear();
    m_mapRequestRegions.clear();
    m_mapRegionHeights.clear();
    m_trackPaths.Clear();
    m_musicGate.RemoveAll();
    for (CIntList& pool : m_aMusicPools)
        pool.RemoveAll();
    // Without a camera the distance and height factors fall back to 1.0.
    m_pCameraPosition = nullptr;
}

void CSoundX::Update()
{
    // The ring loops on the device, so if calls stay away for about its whole length, two seconds
    // with the default blocks, old samples are heard again.
    for (const auto& pSound : m_sounds)
        if (pSound->IsStream())
            pSound->ServiceStream(IsLoopedId(pSound->GetId()) || pSound->IsStreamLooping());
}

// ---- counted loops ----

void CSoundX::AddToCounterInOrder(std::initializer_list<int32_t> order, int32_t nAmount)
{
    // The first idle counter in the order takes the whole amount. With {1, 2, 3, 4} and counter 1
    // already raised, the request goes to 2; once all are raised, further requests are dropped.
    for (int32_t nId : order)
    {
        int32_t& nCounter = m_anRequestCounters[GetCounterIndex(nId)];
        if (nCounter <= 0)
        {
            nCounter += nAmount;
            return;
        }
    }
}

bool CSoundX::PlayAt(int32_t nId, const CPoint2i& point)
{
    // The pan of the manager's scale (0 left to 20000 right): the middle.
    constexpr int32_t PAN_MIDDLE = 10000;
    // A loop is only counted here and becomes audible at the next UpdateLoopSounds; anything else
    // starts immediately.
    if (IsLoopedId(nId))
        return RequestLoop(nId, point);
    return Play(nId, 0, SOUND_CATEGORY_VOLUME, PAN_MIDDLE, point);
}

bool CSoundX::RequestLoop(int32_t nId, const CPoint2i& point)
{
    if (!point.IsUndefined() && !AddRequestRegion(nId, point))
        return false;
    switch (nId)
    {
    case 1:
        AddToCounterInOrder({1, 2, 3, 4}, 1);
        return true;
    case 2:
        AddToCounterInOrder({2, 1, 4, 3}, 1);
        return true;
    case 3:
        AddToCounterInOrder({3, 2, 1, 4}, 1);
        return true;
    case 4:
        AddToCounterInOrder({4, 1}, 1);
        return true;
    case 5:
        // Ids 5 to 8 lose one count per update, so 10 keeps such a loop going for ten updates:
        // five at 100 percent (counts 10 to 6), then five at 95 (5 to 1).
        AddToCounterInOrder({5, 6, 7, 8}, 10);
        return true;
    case 6:
        AddToCounterInOrder({6, 5, 8, 7}, 10);
        return true;
    case 7:
        AddToCounterInOrder({7, 6}, 10);
        return true;
    case 8:
        AddToCounterInOrder({8, 5, 6, 7}, 10);
        return true;
    default:
        break;
    }
    if ((nId >= 9 && nId <= 14) || (nId >= 32 && nId <= 36))
    {
        // These loops count every request, and the sum since the last update selects the loudness
        // in GetLoopPercent.
        m_anRequestCounters[GetCounterIndex(nId)] += 1;
        return true;
    }
    return false;
}

void CSoundX::UpdateLoopSounds()
{
    if (!m_bStarted)
        return;
    for (int32_t nId : LOOP_UPDATE_ORDER)
        UpdateLoopSound(nId);
    // Counters are used up only after the loops were updated from them. Ids 5 to 8 fade out step
    // by step; the others drop to zero and must be requested anew for each update.
    for (int32_t nId : LOOP_UPDATE_ORDER)
    {
        int32_t& nCounter = m_anRequestCounters[GetCounterIndex(nId)];
        if (nId >= 5 && nId <= 8)
            nCounter = nCounter > 0 ? nCounter - 1 : 0;
        else
            nCounter = 0;
    }
}

void CSoundX::UpdateLoopSound(int32_t nId)
{
    CSound* pSound = m_sounds.Find(nId);
    CDirectSoundBuffer* pBuffer = pSound ? pSound->GetBuffer(0) : nullptr;
    if (!pBuffer)
    {
        LOG_Message(75, "Could not find sound (id:%d)", nId);
        return;
    }
    int32_t nVolume = GetLoopVolume(nId);
    SetBufferVolume(pBuffer, nId, nVolume);
    if (IsMusicId(nId))
    {
        if (nVolume != SILENT)
            pBuffer->Play(0, 0, 0);
        return;
    }
    int32_t k = GetCounterIndex(nId);
    if (nVolume != SILENT)
    {
        // The step count tells how many updates the loop has been in its present state, audible or
        // silent, starting again at 1 on each change. GetLoopPercent reads it before it is raised
        // here.
        if (m_abAudible[k])
            ++m_anStepCounts[k];
        else
        {
            m_abAudible[k] = 1;
            m_anStepCounts[k] = 1;
        }
        // Repeating Play on a buffer that is already playing lets it run on without starting over.
        pBuffer->Play(0, 0, DSBPLAY_LOOPING);
    }
    else if (m_abAudible[k])
    {
        // The buffer keeps running at silent volume. Its regions are forgotten, so the next
        // requests are placed by their own points alone.
        m_abAudible[k] = 0;
        m_anStepCounts[k] = 1;
        m_mapRequestRegions.erase(nId);
    }
    else
        ++m_anStepCounts[k];
}

// Returns the loudness in percent of the effects volume, with a lower threshold for staying on
// than for starting, so a count that wavers does not chop the loop. Id 11 starts at 11 requests;
// with 7 it goes on only if it is audible and its step count is above 1, so a 7 right after the
// starting update silences it, while after two updates of 11 or more it holds at 95.
int32_t CSoundX::GetLoopPercent(int32_t nId) const
{
    int32_t k = GetCounterIndex(nId);
    int32_t n = m_anRequestCounters[k];
    int32_t s = m_anStepCounts[k];
    bool a = m_abAudible[k] != 0;
    switch (nId)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 32:
    case 33:
    case 34:
        return n > 0 ? 100 : 0;
    case 5:
    case 6:
    case 7:
    case 8:
        return n > 5 ? 100 : (n > 0 && s >= 2 && a ? 95 : 0);
    case 9:
        return n > 8 ? 100 : (n > 2 || (n > 0 && s >= 2 && a) ? 95 : 0);
    case 10:
        return n > 25 ? 100 : n > 15 ? 98 : (n > 10 || (n > 6 && s > 1 && a)) ? 95 : 0;
    case 11:
        return n > 30 ? 100 : n >= 24 ? 98 : n >= 16 ? 97 : (n > 10 || (n > 5 && s > 1 && a)) ? 95 : 0;
    case 12:
        return n > 100 ? 100 : n > 50 ? 96 : n > 25 ? 92 : (n > 15 || (n > 10 && s > 1 && a)) ? 88 : 0;
    case 13:
        return n > 100 ? 100 : n > 50 ? 96 : n >= 26 ? 92 : (n > 15 || (n > 10 && s > 1 && a)) ? 88 : 0;
    case 14:
        return n > 200 ? 100 : n > 75 ? 96 : n > 50 ? 92 : (n > 25 || (n > 18 && s > 1 && a)) ? 88 : 0;
    case 35:
    case 36:
        return n > 0 ? 80 : 0;
    default:
        return 0;
    }
}

int32_t CSoundX::GetLoopVolume(int32_t nId) const
{
    if (IsMusicId(nId) ? !m_bMusicOn : !m_bEffectsOn)
        return SILENT;
    double f = 1.0;
    // Ids 32 and 34 grow louder with the camera's height and 33 quieter; these three ignore
    // regions, while other loops use the distance factor.
    if (nId == 32 || nId == 33 || nId == 34)
        f = m_pCameraPosition ? HeightFactor(m_pCameraPosition->y, nId != 33) : 1.0;
    else
        f = GetPositionFactor(nId);
    // With 95 percent, volume 9000 and factor 0.96: 855000 * 0.96 / 100 = 8208, so -1792. A
    // percent or volume of 0 gives exactly SILENT.
    int32_t nProduct = GetLoopPercent(nId) * GetEffectsVolume();
    return static_cast<int32_t>(std::trunc(nProduct * f / 100.0)) - 10000;
}

// ---- volumes and switches ----

int32_t CSoundX::GetEffectsVolume() const
{
    return m_pOptions ? m_pOptions->m_nEffectsVolume : SOUND_FULL_VOLUME;
}

int32_t CSoundX::GetMusicVolume() const
{
    return m_pOptions ? m_pOptions->m_nMusicVolume : SOUND_FULL_VOLUME;
}

void CSoundX::SetVolumes(int32_t nEffectsVolume, int32_t nPreviousEffectsVolume, int32_t nMusicVolume)
{
    // The options are written first because GetLoopVolume reads the effects volume from them
    // during the rescaling.
    if (m_pOptions)
    {
        m_pOptions->m_nEffectsVolume = nEffectsVolume;
        m_pOptions->m_nMusicVolume = nMusicVolume;
    }
    RescalePlaying(nEffectsVolume, nPreviousEffectsVolume, nMusicVolume);
}

void CSoundX::RescalePlaying(int32_t nEffectsVolume, int32_t nPreviousEffectsVolume, int32_t nMusicVolume)
{
    if (!m_bStarted)
        return;
    for (const auto& pSound : m_sounds)
    {
        CDirectSoundBuffer* pBuffer = pSound->GetBuffer(0);
        DWORD dwStatus = 0;
        if (!pBuffer || FAILED(pBuffer->GetStatus(&dwStatus)) || !(dwStatus & DSBSTATUS_PLAYING))
            continue;
        int32_t nId = pSound->GetId();
        LONG nCurrent = 0;
        pBuffer->GetVolume(&nCurrent);
        // Back on the 0 to 10000 scale, a one-shot keeps its distance factor by ratio: 7680 under
        // an old volume of 8000 becomes 3840 under 4000, set as -6160. An old volume of 0 has no
        // ratio, so the new volume is taken outright.
        int32_t r = nCurrent + 10000;
        int32_t nNew = 0;
        if (IsMusicId(nId))
            nNew = nMusicVolume - 10000;
        else if (IsLoopedId(nId))
        {
            // Loops are worked out afresh from counters and switch; one that comes out silent is
            // stopped and wound back until UpdateLoopSound starts it again.
            nNew = GetLoopVolume(nId);
            if (nNew == SILENT)
            {
                pBuffer->Stop();
                pBuffer->SetCurrentPosition(0);
            }
        }
        else if (nPreviousEffectsVolume == 0)
            nNew = nEffectsVolume - 10000;
        else
            nNew = static_cast<int32_t>(std::trunc(static_cast<double>(r) / nPreviousEffectsVolume * nEffectsVolume)) -
                   10000;
        SetBufferVolume(pBuffer, nId, nNew);
    }
}

// A category switched off plays at volume 0 while its volume stays what the player chose.
void CSoundX::EnableMusic(bool bOn)
{
    m_bMusicOn = bOn;
    // Equal old and new effects volumes give one-shots a ratio of one; the pair 0, 0 keeps them
    // silent while effects are off.
    int32_t E = GetEffectsVolume(), M = GetMusicVolume();
    if (!bOn)
        RescalePlaying(E, E, 0);
    else if (m_bEffectsOn)
        RescalePlaying(E, E, M);
    else
        RescalePlaying(0, 0, M);
}

// The flag is set first because GetLoopVolume reads it. Switching on passes an old volume of 0,
// since a muted one-shot stands at 0 and no ratio could raise it again.
void CSoundX::EnableEffects(bool bOn)
{
    m_bEffectsOn = bOn;
    int32_t E = GetEffectsVolume(), M = GetMusicVolume();
    if (!bOn)
        RescalePlaying(0, E, M);
    else if (m_bMusicOn)
        RescalePlaying(E, 0, M);
    else
        RescalePlaying(E, 0, 0);
}

// ---- battle music ----

void CSoundX::Shuffle(std::initializer_list<int32_t> values, int32_t nOffset, CIntList& target)
{
    CIntList candidates;
    for (int32_t v : values)
        candidates.AddTail(v);
    while (!candidates.IsEmpty())
    {
        // Positions in the list start at 1. The drawn entry is removed by value, which relies on
        // the values being distinct; m_shuffleDraw, when set, replaces the random stream.
        int32_t k = m_shuffleDraw ? m_shuffleDraw(1, candidates.GetCount())
                                  : MATH_RandomInRange(1, candidates.GetCount(), 0, __FILE__, __LINE__);
        int32_t nValue = 0;
        if (!candidates.GetAt(k, nValue))
            break;
        candidates.Remove(nValue);
        target.AddTail(nValue + nOffset);
    }
}

// An offset of 53 turns tracks 1 to 15 into ids 54 to 68, and 52 into 53 to 67. Pools 0 to 3 share
// the fifteen tracks out without overlap. Shuffle appends, so building again before FreeAllSounds
// would repeat tracks.
void CSoundX::BuildMusicPools(int32_t nKind)
{
    static const std::initializer_list<int32_t> ALL = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    if (nKind == 0)
        Shuffle(ALL, 53, m_musicGate);
    else if (nKind == 1)
    {
        if (m_dwEditionFlags & EDITION_MASK_OWN_FEATURES)
        {
            Shuffle({1, 15, 7, 10}, 52, m_aMusicPools[0]);
            Shuffle({12, 13, 5, 6, 14, 9, 4, 3, 2}, 52, m_aMusicPools[1]);
            m_aMusicPools[2].AddTail(11 + 52);
            m_aMusicPools[3].AddTail(8 + 52);
            Shuffle(ALL, 52, m_aMusicPools[4]);
        }
        else
            Shuffle(ALL, 53, m_musicGate);
    }
}

void CSoundX::UpdateBattleMusic(int32_t nPoolIndex)
{
    // The gate list is only tested for being empty; the tracks played come from the pools.
    if (m_musicGate.IsEmpty() || nPoolIndex < 0 || nPoolIndex >= SOUND_MUSIC_POOLS)
        return;
    int32_t nLastId = -1;
    // Position 0 means nothing of this pool was started. A track still playing ends the call, so a
    // change of pool waits for its end; a finished one is deleted to free its buffers.
    if (m_nPlaylistPosition > 0 && m_aMusicPools[m_nCurrentPool].GetAt(m_nPlaylistPosition, nLastId))
    {
        if (CSound* pSound = m_sounds.Find(nLastId))
        {
            if (pSound->IsPlaying())
                return;
            m_sounds.Delete(pSound);
        }
    }
    if (nPoolIndex != m_nCurrentPool)
    {
        m_nCurrentPool = nPoolIndex;
        m_nPlaylistPosition = 0;
    }
    const CIntList& pool = m_aMusicPools[m_nCurrentPool];
    int32_t nNextId = -1;
    // After the last track the pool begins again at position 1, or the last track repeats when
    // m_bRepeatLastTrack is set. A pool of four wraps when the position is 4.
    if (m_nPlaylistPosition >= pool.GetCount())
    {
        if (m_bRepeatLastTrack)
            nNextId = nLastId;
        else if (pool.GetAt(1, nNextId))
            m_nPlaylistPosition = 1;
        else
            return;
    }
    else if (!pool.GetAt(++m_nPlaylistPosition, nNextId))
        return;
    // The position has already moved on, so within a pool a track without a path is passed over at
    // the next call.
    const char* pPath = m_trackPaths.GetText(nNextId);
    if (!pPath)
        return;
    if (!m_sounds.Find(nNextId))
        NewSound(pPath, nNextId);
    // No looping is asked for and ids from 53 up are not looped ones, so the track ends and a
    // later call can move on.
    Play(nNextId, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
}
