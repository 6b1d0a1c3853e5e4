// The player's settings: sound, music, video detail, battle pacing, display mode, the first-visit
// help flags, the advisor tips already shown and the program version text. One instance exists
// (g_pOptionsInfo), read at start-up and written at once by every screen that changes a setting
// (through GAME_WriteOptions, OptionsFile.h). It alone holds the music and effects volumes; the
// sound manager plays by them.
//
// File record: int32 version first, then the fields of that version, little-endian, no padding.
// Versions 1 to 13 are read (each version appends fields to the one before); 13 is always written.
#pragma once

#include "foundation/IntList.h"
#include "foundation/MyWideString.h"

constexpr int32_t OPTIONS_VERSION = 13;
constexpr int NUM_HELP_PAGES = 14;
constexpr int32_t OPTIONS_SCROLL_STEP = 50;

class COptionsInfo
{
public:
    COptionsInfo();
    virtual ~COptionsInfo();

    // Reads one version of the record over the current values. True for versions 1 to 13, even
    // when the file ends early (the fields not read keep their values); false, with m_nVersion -1
    // and every field kept, for any other version.
    bool Read(CFileStream& stream);
    // Sets m_nVersion to 13 and writes version 13; true only when every byte was written.
    bool Write(CFileStream& stream);

    // The options file: read when it exists (false, defaults kept, when it is missing or its
    // version unknown); written through a temporary file renamed over the old one (false, old file
    // kept, when anything fails).
    bool LoadFromFile(const char* pPath);
    bool SaveToFile(const char* pPath);

    int32_t GetScrollLevel() const { return m_nScrollDelay / OPTIONS_SCROLL_STEP; }
    void SetScrollLevel(int32_t nLevel) { m_nScrollDelay = nLevel * OPTIONS_SCROLL_STEP; }
    bool WasTipShown(int32_t nTextId) const { return m_ShownTips.Contains(nTextId); }
    // Appends the id unless it is already there.
    void AddShownTip(int32_t nTextId);
    void ClearShownTips() { m_ShownTips.Clear(); }

    // Fields in the order of the record in memory; flags are single bytes, 1 = on.
    BYTE m_bSwitch1 = 1;
    BYTE m_bSwitch2 = 1;
    int32_t m_nLevel1 = 2;
    int32_t m_nLevel2 = 2;
    BYTE m_abHelpShown[NUM_HELP_PAGES] = {};
    CMyWideString m_strVersion;
    BYTE m_bSwitch3 = 1;
    BYTE m_bSwitch4 = 0;
    BYTE m_bAnisotropicFiltering = 1;
    BYTE m_bFog = 1;
    BYTE m_bSortBillboardsByView = 1;
    BYTE m_bHighDetailTextures = 1;
    BYTE m_bTextureCompression = 1;
    BYTE m_bMusic = 1;
    BYTE m_bSoundEffects = 1;
    BYTE m_bHighQualityMusic = 1;
    BYTE m_bHighDetailUnits = 1;
    int32_t m_nLevel3 = 1024;
    int32_t m_nScrollDelay = 0;     // scroll level x 50
    int32_t m_nStepInterval = 20;   // battle step interval in ms, 20 to 150
    int32_t m_nMusicVolume = 10000; // 10000 = full
    int32_t m_nEffectsVolume = 10000;
    CIntList m_ShownTips;    // text ids of the advisor tips already shown
    CIntList m_SpareList;    // never read or written
    int32_t m_nVersion = -1; // version of the last file read, 13 after Write
    BYTE m_bFire = 1;
    BYTE m_bDust = 1;
    BYTE m_bPrecipitation = 1;
    int32_t m_nDisplayMode = 0;
    BYTE m_bHighDetailBaseTexture = 1;
    BYTE m_bScrollArmyToArmy = 1;
    BYTE m_bAutoSave = 0; // not stored: off after every start

private:
    // The fields after the version word, for a known version; false where the file ended.
    bool ReadFields(CFileStream& stream, int32_t nVersion);
    bool ReadTipList(CFileStream& stream, int32_t nVersion);
};

// The program's options record; created by start-up, null before.
extern COptionsInfo* g_pOptionsInfo;
