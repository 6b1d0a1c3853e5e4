/*
 * Holds the set-up and results of a battle and moves them to and from streams and memory buffers.
 * Write puts out the newest layout, while Read accepts a range of older ones, fills a scratch
 * record through ReadStoredMembers and takes it over only when that succeeds. Read and SetEqualTo
 * share CopyStoredMembersFrom, which covers the members kept in the stream; SetEqualTo adds the
 * replay settings, the campaign and battlefield pointers and the multi-setup, which are not
 * stored.
 */
#include "divisions/BattleInfo.h"

#include "divisions/BattleMapCatalogue.h"
#include "foundation/Log.h"
#include "foundation/RecordPacking.h"

#include <cstdio>
#include <mutex>

CBattleInfo::CBattleInfo() = default;

CBattleInfo::~CBattleInfo() = default;

// Null gives an empty name, and a name too long for the array is cut short but still terminated.
// pName must not point into m_szReplayName, as snprintf does not allow its buffers to overlap.
void CBattleInfo::SetReplayName(const char* pName)
{
    snprintf(m_szReplayName, sizeof(m_szReplayName), "%s", pName ? pName : "");
}

// ReadStoredMembers must take the members in exactly this order. Those that came with later
// versions stand at the end, so an older record is a shorter one with the same beginning.
bool CBattleInfo::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    bOk &= m_strTerrainName.Write(stream);
    for (int32_t nValue : {m_nBattlefieldID, m_nSetupValueA, m_nSetupValueB, m_nBattleKind, m_nSetupValueC})
        bOk &= stream.WriteValue(nValue);
    // The result values are stored in the order 0, 2, 1, 3.
    for (int32_t i : {0, 2, 1, 3})
        bOk &= stream.WriteValue(m_anResultValues[i]);
    for (CArmyInfo& army : m_aArmies)
        bOk &= army.Write(stream);
    bOk &= stream.WriteValue(m_anSeeds[0]);
    bOk &= stream.WriteValue(m_anSeeds[1]);
    bOk &= m_IDMapA.Write(stream);
    bOk &= m_IDMapB.Write(stream);
    bOk &= stream.WriteValue(m_nBattleValueA);
    for (int32_t nValue : m_anEditionValues)
        bOk &= stream.WriteValue(nValue);
    bOk &= m_Date.Write(stream);
    bOk &= stream.WriteValue(m_dwBattleFlags);
    bOk &= stream.WriteValue(m_nBattleValueB);
    bOk &= stream.WriteValue(m_bBattleFlag);
    return bOk;
}

bool CBattleInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        m_nVersion = 0;
        return false;
    }
    // Read into a copy, so that a record that fails leaves this one as it was.
    CBattleInfo read;
    // Starting from the present values lets members that an older version lacks keep them instead
    // of falling back to defaults.
    read.CopyStoredMembersFrom(*this);
    if (!read.ReadStoredMembers(stream, nVersion))
    {
        m_nVersion = 0;
        return false;
    }
    CopyStoredMembersFrom(read);
    // Sets the army versions explicitly, so that each army ends with the number its own read left
    // in it.
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
        m_aArmies[i].m_nVersion = read.m_aArmies[i].m_nVersion;
    m_nVersion = nVersion;
    return true;
}

// The name is checked before it is stored, so a rejected one leaves the target unchanged. The
// array has one place beyond the longest map name, for the terminator.
bool CBattleInfo::ReadTerrainName(CFileStream& stream, CMyString& name)
{
    char szName[BATTLE_MAP_NAME_MAX + 1] = {};
    // An empty name is the default set-up's, which names no map yet: it reads back as written.
    if (!stream.ReadString(szName, sizeof(szName)) || (szName[0] != 0 && !BATTLE_IsLocalMapName(szName)))
    {
        LOG_Message(100, "CBattleInfo::Read - battle map \"%s\" is not a map of this machine\n", szName);
        return false;
    }
    name.SetText(szName);
    return true;
}

bool CBattleInfo::ReadStoredMembers(CFileStream& stream, int32_t nVersion)
{
    // Records before version 5 hold no ID maps. Clearing them first keeps the maps copied from the
    // present record from passing as part of the one being read.
    m_IDMapA.Clear();
    m_IDMapB.Clear();
    if (!ReadTerrainName(stream, m_strTerrainName))
        return false;
    bool bOk = true;
    for (int32_t* pValue : {&m_nBattlefieldID, &m_nSetupValueA, &m_nSetupValueB, &m_nBattleKind, &m_nSetupValueC})
        bOk = bOk && stream.ReadValue(*pValue);
    // The same order as in Write; a plain 0 to 3 would swap values 1 and 2.
    for (int32_t i : {0, 2, 1, 3})
        bOk = bOk && stream.ReadValue(m_anResultValues[i]);
    for (CArmyInfo& army : m_aArmies)
        bOk = bOk && army.Read(stream);
    bOk = bOk && stream.ReadValue(m_anSeeds[0]) && stream.ReadValue(m_anSeeds[1]);
    // From here on each step needs a newer version. A version 7 record ends after the first two
    // edition values; the third, the date and the battle flags then keep what the record held
    // before.
    if (bOk && nVersion >= 5)
        bOk = m_IDMapA.Read(stream) && m_IDMapB.Read(stream);
    if (bOk && nVersion >= 6)
        bOk = stream.ReadValue(m_nBattleValueA);
    if (bOk && nVersion >= 7)
        bOk = stream.ReadValue(m_anEditionValues[0]) && stream.ReadValue(m_anEditionValues[1]);
    if (bOk && nVersion >= 8)
        bOk = stream.ReadValue(m_anEditionValues[2]);
    if (bOk && nVersion >= 9)
        bOk = m_Date.Read(stream);
    if (bOk && nVersion >= 10)
        bOk = stream.ReadValue(m_dwBattleFlags) && stream.ReadValue(m_nBattleValueB) && stream.ReadValue(m_bBattleFlag);
    return bOk;
}

// m_nVersion is left out, and Read sets it after the copy. A member added to the stream has to be
// added here too, or Read would load it into the scratch record and lose it there.
void CBattleInfo::CopyStoredMembersFrom(CBattleInfo& other)
{
    m_strTerrainName.CopyFrom(other.m_strTerrainName);
    m_nBattlefieldID = other.m_nBattlefieldID;
    m_nSetupValueA = other.m_nSetupValueA;
    m_nSetupValueB = other.m_nSetupValueB;
    m_nBattleKind = other.m_nBattleKind;
    m_nSetupValueC = other.m_nSetupValueC;
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
        m_aArmies[i].SetEqualTo(other.m_aArmies[i]);
    m_IDMapA = other.m_IDMapA;
    m_IDMapB = other.m_IDMapB;
    for (int32_t i = 0; i < 2; ++i)
        m_anSeeds[i] = other.m_anSeeds[i];
    for (int32_t i = 0; i < RESULT_VALUE_COUNT; ++i)
        m_anResultValues[i] = other.m_anResultValues[i];
    m_nBattleValueA = other.m_nBattleValueA;
    for (int32_t i = 0; i < EDITION_VALUE_COUNT; ++i)
        m_anEditionValues[i] = other.m_anEditionValues[i];
    m_Date = other.m_Date;
    m_dwBattleFlags = other.m_dwBattleFlags;
    m_nBattleValueB = other.m_nBattleValueB;
    m_bBattleFlag = other.m_bBattleFlag;
}

void CBattleInfo::SetEqualTo(CBattleInfo& other)
{
    LOG_Message(25, "Entering CBattleInfo::SetEqualTo\n");
    if (&other == this)
        return;
    SetReplayName(other.m_szReplayName);
    m_bRecordReplay = other.m_bRecordReplay;
    m_bPlayReplay = other.m_bPlayReplay;
    m_bReplayLoop = other.m_bReplayLoop;
    CopyStoredMembersFrom(other);
    m_pCampaignData = other.m_pCampaignData;
    m_pBattlefield = other.m_pBattlefield;
    // The lock belongs to this record's own m_MultiSetup and is held only for the copy below.
    std::lock_guard<std::recursive_mutex> lock(m_MultiSetup.GetLock());
    m_MultiSetup.CopyFrom(other.m_MultiSetup);
}

// The size fits the record as it stands at the call; members changed afterwards may pack to a
// different size.
int32_t CBattleInfo::GetSerializedSize()
{
    return static_cast<int32_t>(STREAM_GetPackedSize(*this));
}

void CBattleInfo::WriteToBuffer(void* pBuffer, DWORD nSize)
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CBattleInfo::ReadFromBuffer(const void* pBuffer, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBuffer, nSize);
}
