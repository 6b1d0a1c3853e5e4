// The game's sound manager: sounds named by sound id, an effects and a music category with their
// own switch and volume, the battle's counted loops driven by per-step requests, softening by the
// camera's distance to where a sound was requested, and the battle music's shuffled playlists.
// Long music streams from its file; everything else is held whole.
// Volumes of the categories run 0..10000 (full level) and belong to the options record; device
// volumes are hundredths of a decibel.
#pragma once

#include "foundation/IntList.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "foundation/TextMaps.h"
#include "foundation/Vector3f.h"
#include "shell/SoundManager.h"

class COptionsInfo;

#include <functional>
#include <map>

// Sound ids the program names.
constexpr int32_t SOUNDID_POPUP_FINISHED = 19;
constexpr int32_t SOUNDID_BATTLE_MUSIC_FIRST = 53;

// A play volume that stands for the volume of the id's category.
constexpr int32_t SOUND_CATEGORY_VOLUME = 10000;
constexpr int32_t SOUND_FULL_VOLUME = 10000;

constexpr int32_t SOUND_COUNTED_LOOPS = 19;
constexpr int32_t SOUND_MUSIC_POOLS = 5;

class CSoundX : public CSoundManager
{
public:
    CSoundX();
    virtual ~CSoundX();

    void Reset();
    // With bEnabled false the manager stays unstarted (silent, answering false).
    HRESULT Init(HWND hWnd, bool bEnabled);
    CSound* NewSound(const char* pPath, int32_t nId);
    // NewSound with the path the file-id catalogue gives for the file id.
    CSound* NewSoundFromFileId(int32_t nFileId, int32_t nId);
    // The battle loads its numbered sounds (a file id under a sound id) the same way.
    CSound* NewNumberedSound(int32_t nFileId, int32_t nId) { return NewSoundFromFileId(nFileId, nId); }
    bool Play(int32_t nId, DWORD dwFlags, int32_t nVolume, int32_t nPan, const CPoint2i& point);
    // A battle sound at a map point (the undefined point: heard without a place): a looped one is
    // requested for this pass, any other played once at the effects' volume.
    bool PlayAt(int32_t nId, const CPoint2i& point);
    bool RequestLoop(int32_t nId, const CPoint2i& point);
    void UpdateLoopSounds();
    void UpdateBattleMusic(int32_t nPoolIndex);
    void BuildMusicPools(int32_t nKind);
    // The battle's playlist of the kind (0: the opening gate, 1: the pools by the fight's state).
    void BuildBattlePlaylist(int32_t nKind) { BuildMusicPools(nKind); }
    void StopAndFreeSound(int32_t nId, bool bForce);
    void FreeAllSounds();
    // Stores the volumes in the options record and, once started, rescales the sounds playing.
    void SetVolumes(int32_t nEffectsVolume, int32_t nPreviousEffectsVolume, int32_t nMusicVolume);
    void EnableMusic(bool bOn);
    void EnableEffects(bool bOn);
    // Every frame: refills the streaming sounds whose blocks have been played.
    void Update();

    static const char* GetErrorName(HRESULT hr);
    static bool IsMusicId(int32_t nId);
    static bool IsLoopedId(int32_t nId);
    static bool IsResidentId(int32_t nId);
    static int32_t GetCounterIndex(int32_t nId);
    // Options levels 1..10 to volumes 8200..10000 (effects and music alike).
    static int32_t GetVolumeForLevel(int32_t nLevel);
    static int32_t GetVolumeForLevel2(int32_t nLevel);

    // The battle's set-up of the manager.
    void SetRegion(int32_t nRegionId, const CRect2i& rect) { m_mapRegions[nRegionId] = rect; }
    void SetRegionHeight(int32_t nRegionId, float fHeight) { m_mapRegionHeights[nRegionId] = fHeight; }
    // The battle camera's position (y is the height), read whenever a distance is needed; null
    // outside battle.
    void SetCamera(const CVector3f* pCameraPosition) { m_pCameraPosition = pCameraPosition; }
    void SetOrigin(const CPoint2i& origin) { m_origin = origin; }
    void SetTrackPath(int32_t nId, const char* pPath) { m_trackPaths.Set(nId, pPath); }
    void SetRepeatLastTrack(bool bRepeat) { m_bRepeatLastTrack = bRepeat ? 1 : 0; }
    void SetEditionFlags(DWORD dwEditionFlags) { m_dwEditionFlags = dwEditionFlags; }
    // The draw (low, high, both included) that shuffles the music pools; without one they draw on
    // random stream 0. The battle screen gives its own, so that the music never moves the battle's.
    void SetShuffleDraw(std::function<int32_t(int32_t, int32_t)> draw) { m_shuffleDraw = std::move(draw); }
    DWORD GetEditionFlags() const { return m_dwEditionFlags; }

    int32_t FindRegion(const CPoint2i& point) const;
    bool AddRequestRegion(int32_t nId, const CPoint2i& point);
    double GetPositionFactor(int32_t nId) const;
    int32_t GetLoopVolume(int32_t nId) const;

    // The options record that owns the music and effects volumes (not owned here); the manager
    // plays by them and SetVolumes stores into them. Without one both are at full volume.
    void SetOptions(COptionsInfo* pOptions) { m_pOptions = pOptions; }

    bool IsStarted() const { return m_bStarted; }
    bool IsEffectsOn() const { return m_bEffectsOn; }
    bool IsMusicOn() const { return m_bMusicOn; }
    int32_t GetEffectsVolume() const;
    int32_t GetMusicVolume() const;
    CSoundList& GetSounds() { return m_sounds; }
    int32_t GetRequestCounter(int32_t nId) const { return m_anRequestCounters[GetCounterIndex(nId)]; }
    bool IsLoopAudible(int32_t nId) const { return m_abAudible[GetCounterIndex(nId)] != 0; }
    const CIntList& GetMusicGateList() const { return m_musicGate; }
    const CIntList& GetMusicPool(int32_t nIndex) const { return m_aMusicPools[nIndex]; }

private:
    bool GetRegionRect(int32_t nRegionId, CRect2i& rect) const;
    float GetRegionHeight(int32_t nRegionId) const;
    void UpdateLoopSound(int32_t nId);
    int32_t GetLoopPercent(int32_t nId) const;
    void SetBufferVolume(CDirectSoundBuffer* pBuffer, int32_t nId, int32_t nVolume);
    // The sound of the id from the WAV file: streamed for music longer than a streaming ring.
    HRESULT CreateSoundOfId(CSound** ppSound, const char* pPath, int32_t nId);
    // Sets the playing sounds to these volumes (the previous effects volume scales one-shot
    // effects), storing nothing.
    void RescalePlaying(int32_t nEffectsVolume, int32_t nPreviousEffectsVolume, int32_t nMusicVolume);
    void AddToCounterInOrder(std::initializer_list<int32_t> order, int32_t nAmount);
    void Shuffle(std::initializer_list<int32_t> values, int32_t nOffset, CIntList& target);

    std::map<int32_t, CRect2i> m_mapRegions;
    std::map<int32_t, CIntList> m_mapRequestRegions;
    std::map<int32_t, float> m_mapRegionHeights;
    const CVector3f* m_pCameraPosition = nullptr;
    CPoint2i m_origin;
    CIntToStrMap m_trackPaths;
    int32_t m_bRepeatLastTrack = 0;
    HWND m_hWnd = nullptr;
    COptionsInfo* m_pOptions = nullptr;
    // Streaming sounds are in the list like the others, so a sound freed there is never left
    // behind in a second list.
    CSoundList m_sounds;
    bool m_bStarted = false;
    bool m_bEffectsOn = false;
    bool m_bMusicOn = false;
    int32_t m_anStepCounts[SOUND_COUNTED_LOOPS] = {};
    BYTE m_abAudible[SOUND_COUNTED_LOOPS] = {};
    int32_t m_anRequestCounters[SOUND_COUNTED_LOOPS] = {};
    CIntList m_musicGate;
    CIntList m_aMusicPools[SOUND_MUSIC_POOLS];
    int32_t m_nPlaylistPosition = 0;
    int32_t m_nCurrentPool = 4;
    // The edition the music pools are built for: the running edition flags, taken by Init.
    DWORD m_dwEditionFlags = 0;
    std::function<int32_t(int32_t, int32_t)> m_shuffleDraw;
};
