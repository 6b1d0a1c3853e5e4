// The hand-over of the preparation screen: the battle set-up built from the tactics record, the
// player's deployment and the computer's, and the persons who lead the divisions.
#include "preparation/DDModeTctc.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "divisions/BattleInfo.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/SysHooks.h"
#include "persons/Person.h"
#include "preparation/ReplayName.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeNumbers.h"

#include <cstdio>
#include <memory>

namespace
{
// The battle's log keeps only lines above this level once the battle is asked for.
constexpr DWORD BATTLE_LOG_THRESHOLD = 101;
// The civilization the battle builds the units of, by edition (0: the record's).
int32_t GetBattleCivilization(int32_t nRecordCivilization)
{
    // The edition flags are tested in this order, so EDITION_FLAG_BEXA wins if several are set. A
    // record civilization of 3 becomes 9 with that flag, 6 with the YARV or CIRN flag, and stays 3
    // with none of them.
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return 9;
    if (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_CIRN))
        return 6;
    return nRecordCivilization;
}
// Unit types above this are not led in battle: such a general leads light infantry.
constexpr int32_t HIGHEST_BATTLE_UNIT_TYPE = 8;
} // namespace

// Prepares what the next mode needs, then lets the base class carry out the change. A battle gets
// the finished set-up, the menu gets nothing and the battlefield is freed. Other modes go straight
// to the base class.
void CDDModeTctc::SignalModeChange(int32_t nMode)
{
    LOG_Message(25, "Entering CDDModeTctc::SignalModeChange\n");
    // A request that comes while a change is pending is dropped here. Otherwise a second one would
    // build another set-up after the battlefield and the campaign data had already been given
    // away.
    if (m_bModeChangePending || !m_bAcceptsModeChange)
    {
        LOG_Message(25, "Leaving CDDModeTctc::SignalModeChange\n");
        return;
    }
    if (nMode == MODE_BTTL || nMode == MODE_BTTL3D)
    {
        LOG_Message(100, "CDDModeTctc::SignalModeChange case MODE_BTTL or MODE_BTTL3D:\n");
        // The order matters: BuildBattleSetup writes the general IDs that AddBattlePersons looks
        // up, and it needs m_pBattlefield for the army origins. HandSetupToBattle comes last
        // because it clears that pointer and takes the set-up over.
        std::unique_ptr<CBattleInfo> pInfo = BuildBattleSetup();
        AddBattlePersons(*pInfo);
        HandSetupToBattle(std::move(pInfo));
    }
    else if (nMode == MODE_MENU)
    {
        LOG_Message(100, "CDDModeTctc::SignalModeChange case MODE_MENU:\n");
        // Two pointers may name the same battlefield. The record's is cleared before the deletion
        // so that it is not left pointing at freed memory.
        if (m_TctcInfo.m_pPreparedBattlefield == m_pBattlefield)
            m_TctcInfo.m_pPreparedBattlefield = nullptr;
        delete m_pBattlefield;
        m_pBattlefield = nullptr;
        m_FormationSet.DeleteAll();
    }
    CDDMode::SignalModeChange(nMode);
    LOG_Message(25, "Leaving CDDModeTctc::SignalModeChange\n");
}

// Builds the set-up in steps: the formations file, the record's values, the armies, then date and
// replay name. The caller owns the result, which has neither its battlefield nor its persons yet.
std::unique_ptr<CBattleInfo> CDDModeTctc::BuildBattleSetup()
{
    LOG_Message(100, "CDDModeTctc::SignalModeChange create inter mode data\n");
    auto pInfo = std::make_unique<CBattleInfo>();
    pInfo->m_dwBattleFlags |= static_cast<DWORD>(m_TctcInfo.m_nCastleBattleFlags);
    pInfo->m_nBattleValueB = m_TctcInfo.m_nCastleBattleValue;
    pInfo->m_bBattleFlag = m_TctcInfo.m_bCastleBattleByte;
    // With formations of the player's own, the whole set is written to the current formations
    // file, and the player's army is told not to use the default list.
    if (!m_bUseDefaultFormations)
    {
        const char* pPath = FILE_GetFileName(FILE_CURRENT_FORMATIONS);
        if (!pPath || !STREAM_WriteFileSafely(pPath, [this](CFileStream& s) { return m_FormationSet.Write(s); }))
            LOG_Message(100, "CDDModeTctc: the current formation file cannot be written\n");
        // m_nOwnArmy can lie outside the army array, so it is checked before it serves as an
        // index.
        if (m_nOwnArmy >= 0 && m_nOwnArmy < CBattleInfo::ARMY_COUNT)
            pInfo->m_aArmies[m_nOwnArmy].m_bShouldUseDefaultArmyFormList = false;
    }
    LOG_Message(100, "CDDModeTctc::SignalModeChange filling inter mode data info\n");
    FillBattleInfoFromRecord(*pInfo);
    FillArmies(*pInfo);
    LOG_Message(100, "CDDModeTctc::SignalModeChange setting time\n");
    // This must follow FillBattleInfoFromRecord, which sets m_pCampaignData. Without a campaign,
    // the date which that call set for a network game stays.
    if (pInfo->m_pCampaignData)
        pInfo->m_Date = pInfo->m_pCampaignData->m_Date;
    LOG_Message(100, "CDDModeTctc::SignalModeChange setting battle replay name\n");
    // An empty name means no recording and logs nothing. A name that is refused is logged, cut to
    // 64 characters, and the battle still goes ahead unrecorded.
    if (TCTC_IsPlainReplayName(m_szReplayName))
    {
        pInfo->SetReplayName(m_szReplayName);
        pInfo->m_bRecordReplay = 1;
    }
    else if (m_szReplayName[0] != '\0')
        LOG_Message(100, "CDDModeTctc: \"%.64s\" is no plain replay name; the battle is not recorded\n",
                    m_szReplayName);
    pInfo->m_nSetupValueC = m_TctcInfo.m_nPersonListFileID;
    return pInfo;
}

// Puts the set-up in the inter mode data and settles who owns the battlefield: the set-up when
// bWithBattlefield is true, otherwise nobody, as it is deleted here. In both cases the screen's
// own pointer ends up null.
void CDDModeTctc::HandSetupToBattle(std::unique_ptr<CBattleInfo> pInfo, bool bWithBattlefield)
{
    // The campaign data and the battlefield belong to the battle set-up from now on.
    m_TctcInfo.m_pCampaignData = nullptr;
    pInfo->m_pBattlefield = bWithBattlefield ? m_pBattlefield : nullptr;
    // The prepared pointer is compared while m_pBattlefield still holds its value. After the reset
    // below, the match could no longer be found.
    if (m_TctcInfo.m_pPreparedBattlefield == m_pBattlefield)
        m_TctcInfo.m_pPreparedBattlefield = nullptr;
    if (!bWithBattlefield)
        delete m_pBattlefield;
    m_pBattlefield = nullptr;
    // The previous record is freed before its pointer is overwritten. release() then gives up the
    // unique_ptr's hold, so the set-up outlives this call.
    delete m_pInterModeData->m_pData;
    m_pInterModeData->m_pData = pInfo.release();
    // With the threshold at 101, this file's messages of level 25 and 100 fall below it, including
    // the closing line of SignalModeChange.
    LOG_SetThreshold(BATTLE_LOG_THRESHOLD);
}

// Copies the values that do not depend on the deployment: map, weather, kind of battle, campaign
// and the basic data of each army. Formations and generals follow in FillArmies.
void CDDModeTctc::FillBattleInfoFromRecord(CBattleInfo& info)
{
    const CTctcInfo& record = m_TctcInfo;
    info.m_nSetupValueB = record.m_nNumArmies;
    info.m_nBattlefieldID = record.m_nBattleMapID;
    info.m_nSetupValueA = record.m_nWeather;
    info.m_nBattleKind = record.m_nGameType;
    info.m_strTerrainName.CopyFrom(record.m_strBattleMapName);
    // The after-battle record takes them back in this order.
    info.m_anResultValues[0] = record.m_nEngagementParam1;
    info.m_anResultValues[1] = record.m_nCastleID;
    info.m_anResultValues[2] = record.m_nEngagementParam2;
    info.m_anResultValues[3] = record.m_nEngagementParam3;
    // Record and set-up share this pointer for a while. HandSetupToBattle clears the record's
    // copy, which leaves the set-up as the one holder.
    info.m_pCampaignData = record.m_pCampaignData;
    info.m_IDMapA = record.m_mapArmyStrength;
    info.m_IDMapB = record.m_mapArmySoldiers;
    if (record.m_nGameType == GAME_TYPE_NETWORK)
    {
        const CDate networkDate = m_TctcInfo.m_MultiSetupInfo.m_gameInfo.GetDate();
        info.m_Date = record.m_pCampaignData ? record.m_pCampaignData->m_Date : networkDate;
        info.m_Date.SetHour(networkDate.GetHour());
    }
    // These three values are filled for this edition alone; in others they keep what the set-up
    // was created with.
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
    {
        info.m_anEditionValues[0] = record.m_nOwnWorldArmyID;
        info.m_anEditionValues[1] = record.m_nEnemyWorldArmyID;
        info.m_anEditionValues[2] = record.m_nWorldArmyExtra;
    }
    // The campaign goes into the battle checked and repaired; what it finds is logged.
    if (record.m_pCampaignData)
        record.m_pCampaignData->VerifyIntegrity();
    info.m_dwBattleFlags |= static_cast<DWORD>(record.m_nCastleBattleFlags);
    info.m_nBattleValueB = record.m_nCastleBattleValue;
    info.m_bBattleFlag = record.m_bCastleBattleByte;
    info.m_nSetupValueC = record.m_nPersonListFileID;
    // Unused armies are copied too, with nation ID -1. FillArmies and AddBattlePersons skip them
    // by that ID.
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        CArmyInfo& army = info.m_aArmies[i];
        army.m_nNationID = record.m_aNationID[i];
        army.m_eCivilization = GetBattleCivilization(record.m_aCivilization[i]);
        army.m_Player = record.m_PlayerSet.m_aPlayers[i];
        army.m_nNationColor = record.m_aNationColor[i];
        army.m_nNationFlagID = record.m_aNationFlagID[i];
        army.m_nLordID = record.m_aLordID[i];
        army.m_nMorale = record.m_aMorale[i];
    }
}

// Chooses who deploys each army in use. A computer player's army goes through FillBattleArmyInfo,
// and so does the player's own when m_bComputerDeploysOwnArmy is set. Otherwise the player's army
// takes the placement made on this screen.
void CDDModeTctc::FillArmies(CBattleInfo& info)
{
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        if (m_TctcInfo.m_aNationID[i] == -1)
            continue;
        const CPlayer& player = m_TctcInfo.m_PlayerSet.m_aPlayers[i];
        if (player.m_eType == CPlayer::PLAYER_COMPUTER || m_bComputerDeploysOwnArmy)
            FillBattleArmyInfo(i, info);
        else if (i == m_nOwnArmy)
            FillBattleInfoFormations(info);
        // Other human armies are filled by their own players.
    }
}

// Turns the player's deployment into army data: formation, facing, start position, lord, and the
// general of each slot. It does nothing if m_nOwnArmy is no valid index.
void CDDModeTctc::FillBattleInfoFormations(CBattleInfo& info)
{
    if (m_nOwnArmy < 0 || m_nOwnArmy >= CBattleInfo::ARMY_COUNT)
        return;
    CFormationSet database;
    CFileStream stream;
    // A failed read does not stop the hand-over. The database serves only for the base ID below,
    // which has a default when the set holds no army formations.
    if (!FILE_OpenFile(stream, FILE_DATABASE_FORMATIONS, "rb") || !database.Read(stream))
        LOG_Message(100, "CDDModeTctc: the formation database does not read\n");
    CArmyInfo& army = info.m_aArmies[m_nOwnArmy];
    army.m_nArmyFormationID = m_ArmyFormation.m_nID;
    const COrientation& facing = m_TctcInfo.m_aArmyFacing[m_nOwnArmy];
    SYS_Assert(facing.GetAngle() > -1000.0f, __FILE__, __LINE__);
    army.m_Orientation.CopyFrom(facing);
    // GetArmyOrigin reads m_pBattlefield, so the army has to be filled before HandSetupToBattle
    // clears that pointer.
    army.m_ptPosition = GetArmyOrigin(m_nOwnArmy);
    army.m_nLordID = m_TctcInfo.m_aLordID[m_nOwnArmy];
    army.m_nRecordFormationBaseID = database.m_ArmyFormations.GetCount() > 0 ? database.m_ArmyFormations.GetHighestID()
                                                                             : DEFAULT_HIGHEST_FORMATION_ID;
    // The state of a placed general encodes his slot: STATE_PLACED + 2 gives slot 2. States below
    // STATE_PLACED, or from STATE_PLACED + SLOT_COUNT on, mean no slot and are left out, as are
    // entries without a person.
    for (const CGeneralEntry& entry : m_aGeneralEntries)
        if (entry.m_pPerson && entry.m_nState >= STATE_PLACED && entry.m_nState < STATE_PLACED + SLOT_COUNT)
            army.SetGeneralID(static_cast<DWORD>(entry.m_nState - STATE_PLACED), entry.m_pPerson->GetID());
}

// Finds the person behind each general ID and attaches him to his army. With pFrom, persons are
// moved out of that list and the army owns them; without it, they are looked up with FindGeneral
// and added by plain pointer.
void CDDModeTctc::AddBattlePersons(CBattleInfo& info, CPersonList* pFrom)
{
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        if (m_TctcInfo.m_aNationID[i] == -1)
            continue;
        CArmyInfo& army = info.m_aArmies[i];
        for (int32_t nID : army.m_nGeneralIDs)
        {
            if (nID == -1)
                continue;
            CPerson* pPerson = pFrom ? pFrom->FindByID(nID) : FindGeneral(nID);
            if (!pPerson)
            {
                // Placed generals and the computer's choices come from the roster.
                LOG_Message(100, "CDDModeTctc::AddBattlePersons - general %d is not on the roster\n", nID);
                continue;
            }
            // This changes the person himself, not a copy. Types 0 to 8 stay as they are, while -1
            // or 9 becomes 0.
            if (pPerson->GetUnitType() < 0 || pPerson->GetUnitType() > HIGHEST_BATTLE_UNIT_TYPE)
                pPerson->SetUnitType(0);
            if (pFrom)
            {
                // The army keeps the person taken from the list.
                pFrom->Remove(pPerson, false);
                army.AddOwnedPerson(std::unique_ptr<CPerson>(pPerson));
            }
            else
                army.AddPerson(pPerson);
        }
    }
    // Persons moved out of pFrom are owned by their armies and are not entered in
    // m_lstBattlePersons.
    if (pFrom)
        return;
    // Runs after the loop above, so that the armies already hold their persons.
    for (const CArmyInfo& army : info.m_aArmies)
        for (CPerson* pPerson : army.GetPersons())
            if (pPerson)
                m_lstBattlePersons.Add(pPerson);
}

// Gathers the facts about the map that the origin calculation needs. Without a battlefield it
// returns the map as default constructed.
SDeploymentMap CDDModeTctc::GetDeploymentMap() const
{
    SDeploymentMap map;
    if (!m_pBattlefield)
        return map;
    const CRect2i world = m_pBattlefield->GetWorldRect();
    // Size is the difference of the edges, so a world that runs from 100 to 1100 is 1000 wide.
    map.nWidth = world.right - world.left;
    map.nHeight = world.bottom - world.top;
    map.nMapNumber = m_pBattlefield->GetMapID();
    map.bFixedDeployment = m_pBattlefield->IsFixedDeploymentMap();
    return map;
}

CPoint2i CDDModeTctc::GetDeploymentOrigin(int32_t nEdge, const COrientation& facing, bool bNotSlot1) const
{
    return TCTC_GetDeploymentOrigin(GetDeploymentMap(), nEdge, facing, bNotSlot1, GAME_GetEdition());
}

// Gives the point where an army starts. An index out of range gives DEPLOYMENT_NO_ORIGIN in both
// coordinates, so callers can tell it from a real place.
CPoint2i CDDModeTctc::GetArmyOrigin(int32_t nArmy) const
{
    if (nArmy < 0 || nArmy >= CTctcInfo::ARMY_COUNT)
        return CPoint2i(DEPLOYMENT_NO_ORIGIN, DEPLOYMENT_NO_ORIGIN);
    // The castle's holders stand inside its walls: the start line of their edge lies before the
    // walls, where the assailants would meet them in the open.
    const bool bHolder = nArmy % 2 == 1 && m_pBattlefield && m_pBattlefield->IsCastleMap();
    // On a castle map the odd armies, such as 1 and 3, are the holders. If no castle centre is
    // found, they fall through to the start line of their edge like the others.
    if (bHolder)
        if (const CPoint2i centre = TCTC_GetCastleCentre(*m_pBattlefield); centre.x != DEPLOYMENT_NO_ORIGIN)
            return centre;
    // The last argument is false for army 1 alone and true for army 0 and those after 1.
    return GetDeploymentOrigin(m_TctcInfo.m_aDeploymentEdge[nArmy], m_TctcInfo.m_aArmyFacing[nArmy], nArmy != 1);
}
