/*
 * Saves, restores, resets and copies the tactics record; the order of the calls here is the byte
 * layout. Write goes from the version through the players, army blocks and map name to the
 * campaign block and the trailing values, and Read checks the version, then follows the same order
 * in ReadFixedPart and ReadVariablePart, so a change on one side needs its twin on the other. The
 * prepared battlefield, the multiplayer set-up, the recruit list and the extra id list are not
 * stored, and reading leaves them as they were.
 */
#include "preparation/TctcInfo.h"

#include "campaign/CampaignData.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{
// The name units a player's record stores (its terminator is not stored).
constexpr int32_t STORED_NAME_UNITS = CPlayer::NAME_SIZE - 1;
// Eleven name units take 22 bytes; two more bring the name to 24, so that the version word behind
// it starts at byte 56 of the 60-byte player record.
constexpr DWORD NAME_PADDING_BYTES = 2;
// What the record writes into the tags and the player's version word; readers ignore them.
constexpr int32_t WRITTEN_TAG = 0;
} // namespace

CTctcInfo::CTctcInfo()
{
    Reset();
}

CTctcInfo::~CTctcInfo() = default;

// Both pointers are only forgotten, and nothing behind them is deleted, so whoever must free the
// campaign or the battlefield needs a pointer of his own before this call.
void CTctcInfo::Reset()
{
    m_nNumArmies = 0;
    m_nGameType = 0;
    m_nPersonListFileID = -1;
    m_nBattleMapID = -1;
    m_nWeather = -1;
    // TCTC_FillEngagementRecord fills only the slots that hold an army, so for an empty slot the
    // edge, facing, civilization and morale set here are what the preparation screen finds.
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
    {
        m_aLordID[i] = -1;
        m_aDeploymentEdge[i] = -1;
        m_aArmyFacing[i].SetAngle(0.0f);
        m_aNationID[i] = -1;
        m_aCivilization[i] = -1;
        m_aMorale[i] = 50;
        m_aNationColor[i] = 0;
        m_aNationFlagID[i] = 0;
    }
    m_PlayerSet.Reset();
    m_strBattleMapName.SetText("");
    m_nEngagementParam1 = 0;
    m_nEngagementParam2 = -1;
    m_nCastleID = -1;
    m_nEngagementParam3 = 0;
    m_mapArmyStrength.Clear();
    m_mapArmySoldiers.Clear();
    m_MultiSetupInfo.Clear();
    m_pCampaignData = nullptr;
    m_pPreparedBattlefield = nullptr;
    m_lstSpecialItemTypes.Clear();
    memset(m_szSpecialItemsTitle, 0, sizeof(m_szSpecialItemsTitle));
    m_lstRecruitPersonIDs.Clear();
    m_lstExtraIDs.Clear();
    m_nOwnWorldArmyID = -1;
    m_nEnemyWorldArmyID = -1;
    m_nWorldArmyExtra = -1;
    m_nCastleBattleFlags = 0;
    m_nCastleBattleValue = -1;
    m_bCastleBattleByte = 0;
}

// The class has no copy constructor or assignment, so this list is the only way from one record to
// another: a new member that is missing here keeps its old value in the target without any error.
void CTctcInfo::CopyFrom(CTctcInfo& other)
{
    // A record copied onto itself would hand memcpy the same bytes as source and target, which the
    // language does not allow.
    if (&other == this)
        return;
    m_nNumArmies = other.m_nNumArmies;
    m_nGameType = other.m_nGameType;
    m_nPersonListFileID = other.m_nPersonListFileID;
    m_nBattleMapID = other.m_nBattleMapID;
    m_nWeather = other.m_nWeather;
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
    {
        m_aLordID[i] = other.m_aLordID[i];
        m_aDeploymentEdge[i] = other.m_aDeploymentEdge[i];
        m_aArmyFacing[i].CopyFrom(other.m_aArmyFacing[i]);
        m_aNationID[i] = other.m_aNationID[i];
        m_aCivilization[i] = other.m_aCivilization[i];
        m_aMorale[i] = other.m_aMorale[i];
        m_aNationColor[i] = other.m_aNationColor[i];
        m_aNationFlagID[i] = other.m_aNationFlagID[i];
    }
    for (int32_t i = 0; i < CPlayerSet::PLAYER_COUNT; ++i)
        m_PlayerSet.m_aPlayers[i] = other.m_PlayerSet.m_aPlayers[i];
    m_strBattleMapName.CopyFrom(other.m_strBattleMapName);
    m_nEngagementParam1 = other.m_nEngagementParam1;
    m_nEngagementParam2 = other.m_nEngagementParam2;
    m_nCastleID = other.m_nCastleID;
    m_nEngagementParam3 = other.m_nEngagementParam3;
    m_mapArmyStrength = other.m_mapArmyStrength;
    m_mapArmySoldiers = other.m_mapArmySoldiers;
    m_MultiSetupInfo.CopyFrom(other.m_MultiSetupInfo);
    m_pCampaignData = other.m_pCampaignData;
    m_pPreparedBattlefield = other.m_pPreparedBattlefield;
    m_lstSpecialItemTypes = other.m_lstSpecialItemTypes;
    memcpy(m_szSpecialItemsTitle, other.m_szSpecialItemsTitle, sizeof(m_szSpecialItemsTitle));
    // The bytes are copied whole, whatever they hold, so the last one is forced to zero: at most
    // 259 characters of a title remain.
    m_szSpecialItemsTitle[TITLE_SIZE - 1] = '\0';
    m_lstRecruitPersonIDs = other.m_lstRecruitPersonIDs;
    m_lstExtraIDs = other.m_lstExtraIDs;
    m_nOwnWorldArmyID = other.m_nOwnWorldArmyID;
    m_nEnemyWorldArmyID = other.m_nEnemyWorldArmyID;
    m_nWorldArmyExtra = other.m_nWorldArmyExtra;
    m_nCastleBattleFlags = other.m_nCastleBattleFlags;
    m_nCastleBattleValue = other.m_nCastleBattleValue;
    m_bCastleBattleByte = other.m_bCastleBattleByte;
}

// A failed write clears bOk for good, but the loop goes on to the next field; the result tells
// only that something is missing, not where, and the output is then of no use.
bool CTctcInfo::WritePlayerSet(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(WRITTEN_TAG);
    for (const CPlayer& player : m_PlayerSet.m_aPlayers)
    {
        bOk &= stream.WriteValue(WRITTEN_TAG);
        bOk &= stream.WriteValue(player.m_nSlot) && stream.WriteValue(player.m_eType);
        bOk &= stream.WriteValue(player.m_nPlayerID);
        for (int32_t nRelation : player.m_aRelation)
            bOk &= stream.WriteValue(nRelation);
        // The name and zeros after it: what lies behind the terminator is not part of the name.
        bool bEnded = false;
        // The count of units is fixed, so that each player takes the same room: "Ab" is stored as
        // its two letters and nine zeros.
        for (int32_t c = 0; c < STORED_NAME_UNITS; ++c)
        {
            // Once set, the flag stays set, so characters left in the array by an earlier, longer
            // name are not written.
            bEnded = bEnded || player.m_szName[c] == 0;
            bOk &= stream.WriteValue(static_cast<uint16_t>(bEnded ? 0 : player.m_szName[c]));
        }
        const BYTE padding[NAME_PADDING_BYTES] = {};
        bOk &= stream.Write(padding, NAME_PADDING_BYTES);
        bOk &= stream.WriteValue(CPlayer::WRITE_VERSION);
    }
    return bOk;
}

// Field by field into a copy, so that a set cut short changes no player.
bool CTctcInfo::ReadPlayerSet(CFileStream& stream)
{
    // Starting from the present players keeps whatever a player holds besides the stored fields.
    CPlayerSet read(m_PlayerSet);
    // The tags are read only to step over them; no value is refused.
    int32_t nTag = 0;
    bool bOk = stream.ReadValue(nTag);
    for (CPlayer& player : read.m_aPlayers)
    {
        bOk = bOk && stream.ReadValue(nTag) && stream.ReadValue(player.m_nSlot) && stream.ReadValue(player.m_eType);
        bOk = bOk && stream.ReadValue(player.m_nPlayerID);
        for (int32_t& nRelation : player.m_aRelation)
            bOk = bOk && stream.ReadValue(nRelation);
        // One unit longer than what is stored and zeroed beforehand, so even a name of the full
        // eleven units ends with a terminator.
        WCHAR szName[CPlayer::NAME_SIZE] = {};
        for (int32_t c = 0; c < STORED_NAME_UNITS; ++c)
        {
            uint16_t nUnit = 0;
            bOk = bOk && stream.ReadValue(nUnit);
            szName[c] = static_cast<WCHAR>(nUnit);
        }
        BYTE padding[NAME_PADDING_BYTES] = {};
        int32_t nVersionWord = 0;
        bOk = bOk && stream.Read(padding, NAME_PADDING_BYTES) && stream.ReadValue(nVersionWord);
        // This runs after a failed read too, but it touches only the copy, which is thrown away
        // below.
        player.SetName(szName);
    }
    if (!bOk)
        return false;
    for (int32_t i = 0; i < CPlayerSet::PLAYER_COUNT; ++i)
        m_PlayerSet.m_aPlayers[i] = read.m_aPlayers[i];
    return true;
}

// The facing comes first and the seven integers follow in this exact order; ReadArmyBlock lists
// the same members, and swapping two in one list alone would exchange their values without a
// failure.
bool CTctcInfo::WriteArmyBlock(CFileStream& stream, int32_t i) const
{
    bool bOk = m_aArmyFacing[i].Write(stream);
    for (int32_t nValue : {m_aDeploymentEdge[i], m_aMorale[i], m_aNationID[i], m_aCivilization[i], m_aLordID[i],
                           m_aNationColor[i], m_aNationFlagID[i]})
        bOk &= stream.WriteValue(nValue);
    return bOk;
}

bool CTctcInfo::ReadArmyBlock(CFileStream& stream, int32_t i)
{
    // The facing is read into a local first, so a bad one leaves the slot's old facing in place.
    COrientation facing;
    // A facing that is no number would turn every start point and slot into garbage.
    if (!facing.Read(stream) || !std::isfinite(facing.GetAngle()))
        return false;
    m_aArmyFacing[i].CopyFrom(facing);
    // These go straight into the record: if the third value fails, edge and morale are already new
    // and the other five are still old.
    for (int32_t* pValue : {&m_aDeploymentEdge[i], &m_aMorale[i], &m_aNationID[i], &m_aCivilization[i], &m_aLordID[i],
                            &m_aNationColor[i], &m_aNationFlagID[i]})
        if (!stream.ReadValue(*pValue))
            return false;
    return true;
}

// Needs a campaign, as the pointer is used unchecked; Write calls it only after testing for one.
bool CTctcInfo::WriteCampaignBlock(CFileStream& stream)
{
    bool bOk = m_pCampaignData->Write(stream);
    bOk &= m_lstSpecialItemTypes.Write(stream);
    bOk &= stream.Write(m_szSpecialItemsTitle, TITLE_SIZE);
    return bOk;
}

bool CTctcInfo::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nNumArmies) && stream.WriteValue(m_nBattleMapID);
    bOk &= stream.WriteValue(m_nPersonListFileID);
    bOk &= WritePlayerSet(stream);
    bOk &= stream.WriteValue(m_nWeather) && stream.WriteValue(m_nGameType);
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
        bOk &= WriteArmyBlock(stream, i);
    bOk &= m_strBattleMapName.Write(stream);
    for (int32_t nValue : {m_nEngagementParam1, m_nCastleID, m_nEngagementParam2, m_nEngagementParam3})
        bOk &= stream.WriteValue(nValue);
    bOk &= m_mapArmyStrength.Write(stream) && m_mapArmySoldiers.Write(stream);
    // The byte tells the reader whether to expect the campaign block; without it the own army id
    // would be taken for the start of campaign data.
    const BYTE bHasCampaign = m_pCampaignData ? 1 : 0;
    bOk &= stream.WriteValue(bHasCampaign);
    if (m_pCampaignData)
        bOk &= WriteCampaignBlock(stream);
    for (int32_t nValue :
         {m_nOwnWorldArmyID, m_nEnemyWorldArmyID, m_nWorldArmyExtra, m_nCastleBattleFlags, m_nCastleBattleValue})
        bOk &= stream.WriteValue(nValue);
    bOk &= stream.WriteValue(m_bCastleBattleByte);
    return bOk;
}

// The version must have been read already. The && chains stop at the first failure, so no later
// field is filled from the wrong place in the stream.
bool CTctcInfo::ReadFixedPart(CFileStream& stream)
{
    bool bOk = stream.ReadValue(m_nNumArmies) && stream.ReadValue(m_nBattleMapID);
    bOk = bOk && stream.ReadValue(m_nPersonListFileID) && ReadPlayerSet(stream);
    bOk = bOk && stream.ReadValue(m_nWeather) && stream.ReadValue(m_nGameType);
    for (int32_t i = 0; i < ARMY_COUNT; ++i)
        bOk = bOk && ReadArmyBlock(stream, i);
    // The name goes through a buffer, so the record's map name changes only when the whole string
    // was read.
    char szName[MAP_NAME_SIZE] = {};
    if (!bOk || !stream.ReadString(szName, MAP_NAME_SIZE))
    {
        LOG_Message(100, "CTctcInfo::Read - the record ends before its battle map name\n");
        return false;
    }
    m_strBattleMapName.SetText(szName);
    return true;
}

bool CTctcInfo::ReadCampaignBlock(CFileStream& stream)
{
    // The campaign named before belongs to whoever gave it; the record names the one it reads.
    m_pCampaignData = nullptr;
    // Until release below, the new campaign belongs to this function and is deleted if it does not
    // read.
    auto pCampaign = std::make_unique<CCampaignData>(-1);
    if (!pCampaign->Read(stream))
    {
        LOG_Message(100, "CTctcInfo::Read - the campaign data does not read: the record keeps none\n");
        return false;
    }
    // The record's destructor does not delete the campaign, so from here it lives on until the
    // receiver of the record frees it.
    m_pCampaignData = pCampaign.release();
    char szTitle[TITLE_SIZE] = {};
    if (!m_lstSpecialItemTypes.Read(stream) || !stream.Read(szTitle, TITLE_SIZE))
        return false;
    // A stored title need not hold a terminator within its 260 bytes, so one is set before the
    // title is taken.
    szTitle[TITLE_SIZE - 1] = '\0';
    memcpy(m_szSpecialItemsTitle, szTitle, TITLE_SIZE);
    return true;
}

bool CTctcInfo::ReadVariablePart(CFileStream& stream, int32_t nVersion)
{
    for (int32_t* pValue : {&m_nEngagementParam1, &m_nCastleID, &m_nEngagementParam2, &m_nEngagementParam3})
        if (!stream.ReadValue(*pValue))
            return false;
    if (!m_mapArmyStrength.Read(stream) || !m_mapArmySoldiers.Read(stream))
        return false;
    // Versions 1 to 4 have no such byte and always hold the block, hence the preset 1; only
    // version 5 can turn it to 0.
    BYTE bHasCampaign = 1;
    if (nVersion >= 5 && !stream.ReadValue(bHasCampaign))
        return false;
    if (bHasCampaign && !ReadCampaignBlock(stream))
        return false;
    // Fields the version lacks keep the values they had. A version 3 record, for example, gives
    // both army ids and the extra value, but leaves the three castle battle values alone, so a
    // reused record should be Reset before Read.
    bool bOk = true;
    if (nVersion >= 2)
        bOk = stream.ReadValue(m_nOwnWorldArmyID) && stream.ReadValue(m_nEnemyWorldArmyID);
    if (bOk && nVersion >= 3)
        bOk = stream.ReadValue(m_nWorldArmyExtra);
    if (bOk && nVersion >= 4)
        bOk = stream.ReadValue(m_nCastleBattleFlags) && stream.ReadValue(m_nCastleBattleValue) &&
              stream.ReadValue(m_bCastleBattleByte);
    return bOk;
}

bool CTctcInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    // The version is checked before any member is written, which is why a refused record leaves
    // everything unchanged.
    if (!stream.ReadValue(nVersion) || nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CTctcInfo::Read - no tactics record of a known version (%d)\n", nVersion);
        return false;
    }
    if (!ReadFixedPart(stream) || !ReadVariablePart(stream, nVersion))
    {
        LOG_Message(100, "CTctcInfo::Read - the record of version %d is cut short or damaged\n", nVersion);
        return false;
    }
    return true;
}
