/*
 * Reads and writes the options record in its versioned binary form. The field order of the stream
 * is written down twice, in ReadFields and in Write, and the two must stay in step; it differs
 * from the member order of the class. Reading checks the version, then walks the field groups from
 * oldest to newest and stops at the first one that the version lacks or the stream cannot supply.
 * Values go straight into the members, so what is not reached keeps its default or earlier value.
 */
#include "shell/OptionsInfo.h"

#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/SysHooks.h"

COptionsInfo* g_pOptionsInfo = nullptr;

namespace
{
constexpr int32_t FIRST_OPTIONS_VERSION = 1;
// Help flags 0 to 5 sit in the first group (0 to 3 only in version 4), 6 to 13 in the second
// (6 only in version 12).
constexpr int HELP_FIRST_GROUP = 6;
constexpr int HELP_FIRST_GROUP_V4 = 4;
constexpr int HELP_SECOND_GROUP_V12 = 1;

// Each reader takes a value only when all its bytes were there, so a short file leaves the
// fields it does not reach as they were.
bool ReadInto(CFileStream& stream, BYTE& value)
{
    BYTE b = 0;
    if (!stream.Read(&b, 1))
        return false;
    value = b;
    return true;
}

bool ReadInto(CFileStream& stream, int32_t& value)
{
    int32_t n = 0;
    if (!stream.ReadValue(n))
        return false;
    value = n;
    return true;
}

// The fold takes the fields from left to right and stops at the first failure, so the argument
// order is the file order. The field's type picks the overload, BYTE or int32_t, so changing a
// member's type changes the layout of the file.
template <class... TFields> bool ReadAll(CFileStream& stream, TFields&... fields)
{
    return (ReadInto(stream, fields) && ...);
}

template <class... TFields> bool WriteAll(CFileStream& stream, const TFields&... fields)
{
    return (stream.WriteValue(fields) && ...);
}

bool ReadHelpFlags(CFileStream& stream, BYTE* pFlags, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        if (!ReadInto(stream, pFlags[i]))
            return false;
    return true;
}
} // namespace

COptionsInfo::COptionsInfo()
{
    // This text stays when a file of version 1 to 3 is read, since those hold no version text.
    m_strVersion.SetText(u"0.0");
}

COptionsInfo::~COptionsInfo() = default;

void COptionsInfo::AddShownTip(int32_t nTextId)
{
    if (!m_ShownTips.Contains(nTextId))
        m_ShownTips.Add(nTextId);
}

bool COptionsInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < FIRST_OPTIONS_VERSION || nVersion > OPTIONS_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "COptionsInfo::Read - unknown version %d\n", nVersion);
        m_nVersion = -1;
        return false;
    }
    m_nVersion = nVersion;
    // For versions 1 to 10 ReadFields gives false even when all their fields were there, so its
    // result cannot tell an old file from a short one and is not used.
    ReadFields(stream, nVersion);
    return true;
}

bool COptionsInfo::ReadFields(CFileStream& stream, int32_t nVersion)
{
    if (!ReadAll(stream, m_bSwitch3, m_bSwitch4, m_bAnisotropicFiltering, m_bFog, m_bSortBillboardsByView,
                 m_bHighDetailTextures, m_bTextureCompression) ||
        !ReadAll(stream, m_nLevel3, m_nScrollDelay, m_nStepInterval) || !ReadAll(stream, m_bMusic, m_bSoundEffects) ||
        !ReadAll(stream, m_nMusicVolume, m_nEffectsVolume))
        return false;
    if (nVersion < 2 || !ReadAll(stream, m_bSwitch1, m_bSwitch2))
        return false;
    if (nVersion < 3 || !ReadAll(stream, m_nLevel1, m_nLevel2))
        return false;
    // The version text follows these flags directly, so a wrong count would shift everything after
    // them.
    if (nVersion < 4 || !ReadHelpFlags(stream, m_abHelpShown, nVersion == 4 ? HELP_FIRST_GROUP_V4 : HELP_FIRST_GROUP))
        return false;
    // Read into a local first, so a text that is cut short leaves the member untouched.
    CMyWideString version;
    if (!version.Read(stream))
        return false;
    m_strVersion = version;
    if (nVersion < 6 || !ReadAll(stream, m_bFire, m_bDust, m_bPrecipitation))
        return false;
    if (nVersion < 7 || !ReadAll(stream, m_bHighDetailUnits, m_bHighQualityMusic))
        return false;
    if (nVersion < 8 || !ReadAll(stream, m_nDisplayMode))
        return false;
    if (nVersion < 9 || !ReadAll(stream, m_bHighDetailBaseTexture))
        return false;
    if (nVersion < 10 || !ReadTipList(stream, nVersion))
        return false;
    if (nVersion < 11 || !ReadAll(stream, m_bScrollArmyToArmy))
        return false;
    if (nVersion < 12)
        return true;
    // Version 12 stores one flag here, for page 6; version 13 stores 14 - 6 = 8, for pages 6 to
    // 13.
    int nSecondGroup = nVersion == 12 ? HELP_SECOND_GROUP_V12 : NUM_HELP_PAGES - HELP_FIRST_GROUP;
    return ReadHelpFlags(stream, m_abHelpShown + HELP_FIRST_GROUP, nSecondGroup);
}

// Versions 10 to 12 append the stored tips to what the list holds; 13 replaces them. A list that
// cannot be read ends the record there: what follows it in the file cannot be found.
bool COptionsInfo::ReadTipList(CFileStream& stream, int32_t nVersion)
{
    // The test follows the newest version: if OPTIONS_VERSION is raised, version 13 files fall to
    // the appending path unless this condition changes too.
    if (nVersion == OPTIONS_VERSION)
        m_ShownTips.Clear();
    return m_ShownTips.Read(stream);
}

bool COptionsInfo::Write(CFileStream& stream)
{
    // Set before the chain below, because the member itself is the version word that goes out
    // first.
    m_nVersion = OPTIONS_VERSION;
    // The chain stops at the first failed write, so no field can land at a wrong offset behind a
    // gap.
    bool bOk = WriteAll(stream, m_nVersion) &&
               WriteAll(stream, m_bSwitch3, m_bSwitch4, m_bAnisotropicFiltering, m_bFog, m_bSortBillboardsByView,
                        m_bHighDetailTextures, m_bTextureCompression) &&
               WriteAll(stream, m_nLevel3, m_nScrollDelay, m_nStepInterval) &&
               WriteAll(stream, m_bMusic, m_bSoundEffects) && WriteAll(stream, m_nMusicVolume, m_nEffectsVolume) &&
               WriteAll(stream, m_bSwitch1, m_bSwitch2) && WriteAll(stream, m_nLevel1, m_nLevel2) &&
               stream.Write(m_abHelpShown, HELP_FIRST_GROUP) && m_strVersion.Write(stream) &&
               WriteAll(stream, m_bFire, m_bDust, m_bPrecipitation) &&
               WriteAll(stream, m_bHighDetailUnits, m_bHighQualityMusic) && WriteAll(stream, m_nDisplayMode) &&
               WriteAll(stream, m_bHighDetailBaseTexture) && m_ShownTips.Write(stream) &&
               WriteAll(stream, m_bScrollArmyToArmy) &&
               stream.Write(m_abHelpShown + HELP_FIRST_GROUP, NUM_HELP_PAGES - HELP_FIRST_GROUP);
    return bOk;
}

bool COptionsInfo::LoadFromFile(const char* pPath)
{
    CFileStream stream;
    // A file that cannot be opened leaves m_nVersion alone, while an unknown version sets it to
    // -1.
    if (!stream.Open(pPath, "rb"))
        return false;
    bool bRead = Read(stream);
    stream.Close();
    return bRead;
}

bool COptionsInfo::SaveToFile(const char* pPath)
{
    return STREAM_WriteFileSafely(pPath, [this](CFileStream& stream) { return Write(stream); });
}
