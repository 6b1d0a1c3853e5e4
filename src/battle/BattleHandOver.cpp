// The end of a battle: the replay written, the after-battle record built from the battlefield, the
// armies and the set-up, the battle-only battalion commanders let go before any other next screen,
// and the next replay of a looping playback.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "divisions/AfbtInfo.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SafeFileWrite.h"
#include "persons/Person.h"
#include "platform/FolderSearch.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr int32_t NO_PERSON = -1;

int32_t GetPersonID(const CPerson* pPerson)
{
    return pPerson ? pPerson->m_nID : NO_PERSON;
}

// The army's set-up record's persons (a person the set-up could not find is left out).
void CopyArmyPersons(const CArmyInfo& info, CPersonList& out)
{
    out.Clear(false);
    for (CPerson* pPerson : info.GetPersons())
        if (pPerson)
            out.Add(pPerson);
}

// The general of each division at the division's number; numbers without a division keep theirs.
void FillDivGeneralIDs(const CArmy& army, int32_t (&aIDs)[CAfbtInfo::DIVISIONS])
{
    for (const CDivision* pDivision : army.m_DivList)
        if (pDivision->m_nDivNo >= 0 && pDivision->m_nDivNo < CAfbtInfo::DIVISIONS)
            aIDs[pDivision->m_nDivNo] = GetPersonID(pDivision->m_pGeneral);
}

// The armies of indexes 1 and 3 stand on side B, those of 0 and 2 on side A.
void RecordSideNation(CCampaignData* pCampaignData, const CArmy& army)
{
    if (!pCampaignData)
        return;
    if (army.m_nArmyIndex == 1 || army.m_nArmyIndex == 3)
        pCampaignData->m_nLastBattleNationSideB = army.m_nNationID;
    else
        pCampaignData->m_nLastBattleNationSideA = army.m_nNationID;
}
} // namespace

bool CBattle::WriteFormationFile(int32_t nFileID, CFormationSet& set)
{
    // Beside the file and renamed over it: a write broken off half way leaves the old set whole.
    const std::string path = FILE_GetFileName(nFileID);
    return !path.empty() &&
           STREAM_WriteFileSafely(path.c_str(), [&set](CFileStream& stream) { return set.Write(stream); });
}

bool CBattle::SaveFormations()
{
    // A playback hands over before this: the replay's sets are not the player's.
    if (IsPlayback())
        return true;
    if (g_dwEditionFlags & FORMATION_RECORDER_FLAG)
        return RecordFormations();
    if (!WriteFormationFile(LOCAL_FORMATION_FILE_ID, m_LocalHumanPlayerFormationSet))
    {
        LOG_Message(1, "CBattle::SaveFormations- the local formation file %d cannot be written\n",
                    LOCAL_FORMATION_FILE_ID);
        return false;
    }
    return true;
}

bool CBattle::WriteReplay()
{
    m_ReplayData.SetEqualTo(m_BattleInfo);
    m_ReplayData.m_nSetupValueA = m_nSetupWeatherKind;
    // Where the battle ended, so that its playback stops there at any speed.
    m_ReplayData.m_nEndStep = g_nFrame;
    m_ReplayData.m_nEndResult = m_eEndSighting;
    m_ReplayData.m_nEndHash = Hash();
    const std::string path = CReplayBttlData::GetReplayPath(m_BattleInfo.GetReplayName());
    if (path.empty())
    {
        LOG_Message(100, "CBattle::WriteReplay- the replay name \"%s\" is not a plain file name: no replay written\n",
                    m_BattleInfo.GetReplayName());
        return false;
    }
    // Through a temporary file, so that a failed write never leaves half a replay for a playback.
    if (!STREAM_WriteFileSafely(path.c_str(), [this](CFileStream& stream) { return m_ReplayData.Write(stream); }))
    {
        LOG_Message(100, "CBattle::WriteReplay- the replay \"%s\" could not be written\n", path.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<CAfbtInfo> CBattle::BuildAfbtInfo()
{
    auto pRecord = std::make_unique<CAfbtInfo>();
    CAfbtInfo& record = *pRecord;
    const int32_t nOwnIndex = GetObserverArmyIndex();
    CArmy* pOwn = GetArmy(nOwnIndex);
    const bool bOwnOnField = pOwn && pOwn->m_bInBattle;

    // The set-up's values and the own army.
    record.m_bVictory = bOwnOnField ? 1 : 0;
    record.m_mapArmyStrength = m_BattleInfo.m_IDMapA;
    record.m_mapArmySoldiers = m_BattleInfo.m_IDMapB;
    record.m_nGameType = m_BattleInfo.m_nBattleKind;
    record.m_nPersonListFileID = m_BattleInfo.m_nSetupValueC;
    if (pOwn)
    {
        record.m_nOwnCommanderID = GetPersonID(pOwn->m_pCommander);
        CopyArmyPersons(m_BattleInfo.m_aArmies[nOwnIndex], record.m_OwnPersons);
        record.m_OwnDivisions.AppendList(pOwn->m_DivList);
    }

    // The campaign data moves on with the record; a quick battle has none.
    CCampaignData* pCampaignData = m_BattleInfo.m_pCampaignData;
    m_BattleInfo.m_pCampaignData = nullptr;
    if (m_ReplayData.m_pCampaignData == pCampaignData)
        m_ReplayData.m_pCampaignData = nullptr;
    record.m_pCampaignData = pCampaignData;
    if (pCampaignData)
    {
        pCampaignData->m_bLastBattleAtCastle = m_pBattlefield && m_pBattlefield->IsCastleMap();
        pCampaignData->m_bLastBattleLocalArmyOnField = bOwnOnField;
    }
    else
        LOG_Message(25, "CBattle::BuildAfbtInfo- a battle without campaign data\n");

    record.m_nEngagementParam1 = m_BattleInfo.m_anResultValues[0];
    record.m_nCastleID = m_BattleInfo.m_anResultValues[1];
    record.m_nEngagementParam2 = m_BattleInfo.m_anResultValues[2];
    record.m_nEngagementParam3 = m_BattleInfo.m_anResultValues[3];
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        record.m_nWorldArmyExtra = m_BattleInfo.m_anEditionValues[2];
    if (pOwn)
        FillDivGeneralIDs(*pOwn, record.m_aOwnDivGeneralIDs);

    // Every army by its relation to the own army, each side's slots in the army list's order.
    int32_t nAllySlot = 0;
    int32_t nEnemySlot = 0;
    for (CArmy* pArmy : m_ArmyList)
    {
        const int32_t nRelation = pArmy->GetRelation(nOwnIndex);
        const bool bIndexValid = pArmy->m_nArmyIndex >= 0 && pArmy->m_nArmyIndex < MAX_ARMIES;
        if (pArmy == pOwn)
        {
            pArmy->FillBattleResults(&record.m_OwnResults);
            RecordSideNation(pCampaignData, *pArmy);
        }
        else if (nRelation == CPlayer::RELATION_ALLIED && nAllySlot < CAfbtInfo::SLOTS)
        {
            const int32_t k = nAllySlot++;
            record.m_aAllyCommanderIDs[k] = GetPersonID(pArmy->m_pCommander);
            if (bIndexValid)
                CopyArmyPersons(m_BattleInfo.m_aArmies[pArmy->m_nArmyIndex], record.m_aAllyPersons[k]);
            pArmy->FillBattleResults(&record.m_aAllyResults[k]);
            FillDivGeneralIDs(*pArmy, record.m_aAllyDivGeneralIDs[k]);
            record.m_aAllyDivisions[k].AppendList(pArmy->m_DivList);
        }
        else if (nRelation == CPlayer::RELATION_HOSTILE && nEnemySlot < CAfbtInfo::SLOTS)
        {
            RecordSideNation(pCampaignData, *pArmy);
            const int32_t k = nEnemySlot++;
            record.m_aEnemyCommanderIDs[k] = GetPersonID(pArmy->m_pCommander);
            if (bIndexValid)
                CopyArmyPersons(m_BattleInfo.m_aArmies[pArmy->m_nArmyIndex], record.m_aEnemyPersons[k]);
            pArmy->FillBattleResults(&record.m_aEnemyResults[k]);
            FillDivGeneralIDs(*pArmy, record.m_aEnemyDivGeneralIDs[k]);
            record.m_aEnemyDivisions[k].AppendList(pArmy->m_DivList);
        }
        if (bIndexValid)
        {
            record.m_aNationColor[pArmy->m_nArmyIndex] = m_BattleInfo.m_aArmies[pArmy->m_nArmyIndex].m_nNationColor;
            record.m_aLordID[pArmy->m_nArmyIndex] = m_BattleInfo.m_aArmies[pArmy->m_nArmyIndex].m_nLordID;
        }
    }

    // The captains leading battalions go with the record (the screen applies their results), and
    // every other person the campaign does not hold is copied: the battle goes before the screen
    // reads them.
    HandOverBattalionCommanders(record.m_lstOwnedPersons);
    if (!record.KeepPersonsBeyondBattle())
        LOG_Message(100, "CBattle::BuildAfbtInfo- some persons of the results are left out\n");

    // A network battle is over for the session: the set-up lets go of its players (the lobby's
    // records, which the set-up's lists only name).
    if (IsNetworkBattle())
    {
        CMultiSetupInfo& setup = m_BattleInfo.m_MultiSetup;
        std::lock_guard<std::recursive_mutex> lock(setup.GetLock());
        setup.m_firstPlayers.Clear(false);
        setup.m_secondPlayers.Clear(false);
    }
    return pRecord;
}

void CBattle::DeleteBattalionCommanders()
{
    ReleaseBattalionCommanders(nullptr);
}

void CBattle::HandOverBattalionCommanders(CPersonList& taker)
{
    ReleaseBattalionCommanders(&taker);
}

void CBattle::ReleaseBattalionCommanders(CPersonList* pTaker)
{
    for (CArmy* pArmy : m_ArmyList)
        for (CDivision* pDivision : pArmy->m_DivList)
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                CPerson* pLeader = pBattalion->m_pLeader;
                if (!pLeader || pLeader == pDivision->m_pGeneral)
                    continue;
                pBattalion->m_pLeader = nullptr;
                // The division owns the captains it made for the battle; any other person (one of
                // the campaign's) is not the battle's to give away.
                const CPersonList& captains = pDivision->m_Captains;
                if (std::find(captains.begin(), captains.end(), pLeader) == captains.end())
                    continue;
                pDivision->m_Captains.Remove(pLeader, !pTaker);
                if (pTaker)
                    pTaker->Add(pLeader);
            }
}

std::unique_ptr<CBattleInfo> CBattle::PickNextLoopReplay()
{
    // The folder search's order is the platform's: sorted, the same folder gives the same pick.
    const std::string pattern = GAME_GetReplayDir() + "*" + CReplayBttlData::EXTENSION;
    const size_t nExtension = std::strlen(CReplayBttlData::EXTENSION);
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HFINDFILE hFind = PLAT_FindFirstFile(pattern.c_str(), &found);
    if (hFind != INVALID_FIND_HANDLE)
    {
        do
        {
            const std::string file = found.cFileName;
            // A name too long for the set-up would be cut to another file's name.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && file.size() > nExtension &&
                file.size() - nExtension < static_cast<size_t>(CBattleInfo::REPLAY_NAME_SIZE))
                names.push_back(file.substr(0, file.size() - nExtension));
        } while (PLAT_FindNextFile(hFind, &found));
        PLAT_FindClose(hFind);
    }
    if (names.empty())
    {
        LOG_Message(100, "CBattle::PickNextLoopReplay- the replay folder holds no replay\n");
        return nullptr;
    }
    std::sort(names.begin(), names.end());
    const int32_t nPick = MATH_RandomInRange(1, static_cast<int32_t>(names.size()), 0, __FILE__, __LINE__);
    auto pNext = std::make_unique<CBattleInfo>();
    pNext->SetReplayName(names[static_cast<size_t>(nPick - 1)].c_str());
    pNext->m_bPlayReplay = 1;
    pNext->m_bReplayLoop = 1;
    return pNext;
}
