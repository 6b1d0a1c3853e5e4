// The campaign's state as far as a battle reads and writes it: the player's nation, the game-flow
// value, the date, the state flags, the persons of the campaign and the last battle's fields. The
// set-up of a campaign battle points to it, a replay stores it, and the after-battle record hands
// it back to the campaign.
//
// Record (version 1): version, player nation id, game-flow value, mission number, state flags,
// campaign flags, the date, the last-battle fields (at a castle as a byte, nation of side B, nation
// of side A, local army on the field as a byte), the person list whole.
//
// Beside the record it holds what the world map keeps of a campaign while it runs: the world armies
// (which it owns) with the index of the armies standing in each cell of the land grid, the land and
// sea grids, the influence map, the terrain information, the world-map nodes and the animated
// objects (CampaignDataArmies.cpp).
#pragma once

#include "campaign/WorldArmyList.h"
#include "campaign/WrldAnimatedObj.h"
#include "campaign/WrldInfluenceMap.h"
#include "campaign/WrldTerrainMapInfo.h"

#include "persons/PersonList.h"

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/PathMapInformation.h"

#include <map>
#include <memory>

class CCampaignInterface;
class CPerson;
class CWorldArmy;

class CCampaignData
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // A bit of the state flags: a battle is being fought.
    static constexpr DWORD STATE_IN_BATTLE = 0x2;

    // The value is the player's nation id (-1: none yet).
    explicit CCampaignData(int32_t nValue = -1);
    // Deletes the persons of its list.
    virtual ~CCampaignData();
    CCampaignData(const CCampaignData&) = delete;
    CCampaignData& operator=(const CCampaignData&) = delete;

    // Version 1 and every field; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // False, with a log line and the record as it was, on another version, a record cut short or a
    // person list that does not read (its count is checked against what the stream holds).
    bool Read(CFileStream& stream);

    // The first person of the id, null when none.
    CPerson* FindPerson(int32_t nID) const;
    // Takes the person over (the list owns its persons); a null person is ignored.
    void AddPerson(CPerson* pPerson);
    const CPersonList& GetPersonList() const { return m_PersonList; }

    // A new world army of the id (-1: the largest id of the list + 1), bound to this campaign and
    // appended to its list. Null, with a log line, when an army of the id exists already.
    CWorldArmy* CreateWorldArmy(int32_t nArmyID);
    // Takes an army without officers out of the cell index and the list, tells the campaign
    // interface and deletes it. False, with a log line and nothing changed, for a null army, one
    // that is not the campaign's, or one that still has officers.
    bool RemoveWorldArmy(CWorldArmy* pArmy);

    // The cell index of an army: the index of its cell on the grid it moves on (the land grid when
    // it has none); -1 when that grid has no cells.
    int32_t GetArmyCellIndex(const CWorldArmy* pArmy) const;
    // Enters the army in the cell (-1: its current cell), once.
    void AddArmyToCellIndex(CWorldArmy* pArmy, int32_t nCell);
    // Takes the army out of the cell (-1: its current cell); a cell left empty is erased. When the
    // cell has no entry, the army's id is taken out of every cell instead.
    void RemoveArmyFromCellIndex(CWorldArmy* pArmy, int32_t nCell);
    // Appends the cell's armies to out (without repeated ids); false, out untouched, when the cell
    // has none.
    bool GetArmiesInCell(int32_t nCell, CWorldArmyList& out) const;
    // Rotates the cell's armies: without a target the first goes to the end (backwards: the last
    // becomes the target); with a target, until the target is first.
    void CycleArmiesInCell(int32_t nCell, CWorldArmy* pTarget, bool bBackwards);
    void ClearArmyCellIndex();
    int32_t GetArmyCellCount() const { return static_cast<int32_t>(m_mapArmiesByCell.size()); }

    // The month step (CampaignDataMonth.cpp): the date moves a month on, the persons born this year
    // are born, children come of age and the old may die. AdvanceMonths does it n times (none for n
    // of 0 or less).
    void AdvanceMonth();
    void AdvanceMonths(int32_t n);
    void ProcessBirths();
    void ProcessComingOfAge();
    void ProcessNaturalDeaths();

    // Game preparation (CampaignDataPreparation.cpp). At the start the persons' abilities are scaled
    // by edition; later (between tournament rounds) the computer's persons train.
    void PrepareNewGame(bool bStart, bool bTransfer);
    // A draw of 1..100 above the threshold trains nothing; type -1 trains the skills of division
    // types 0, 1, 2 and 4, type 3 and others nothing.
    void TrainPersonAbilities(CPerson* pPerson, int32_t nUnused, int32_t nThreshold, int32_t nType);
    void TrainPersonAbilitiesRandomly(CPerson* pPerson, int32_t nUnused, int32_t nThreshold);
    // Sends the persons of the ids (taken from the front, emptying the list) to the castle; the
    // ids of those sent are appended to pOut.
    void TransferPersonsToCastle(int32_t nCastleID, CIntList& ids, CIntList* pOut);

    // The sink of the campaign's notices; with bOwned the campaign deletes it.
    void SetCampaignInterface(CCampaignInterface* pInterface, bool bOwned);
    // The sink; a do-nothing one, owned, when none is set.
    CCampaignInterface* GetCampaignInterface();

    int32_t m_nPlayerNationID = -1;
    int32_t m_nGameFlowValue = 0;
    int32_t m_nMissionNumber = 0;
    DWORD m_dwStateFlags = 0;
    DWORD m_dwCampaignFlags = 0;
    CDate m_CurrentDate;
    bool m_bLastBattleAtCastle = false;
    bool m_bLastBattleLocalArmyOnField = false;
    int32_t m_nLastBattleNationSideA = -1;
    int32_t m_nLastBattleNationSideB = -1;

    // The world armies; the list owns them.
    CWorldArmyList m_WorldArmyList;
    // The land grid, on which land armies move and the cell index counts, and the sea grid of fleets.
    CPathMapInformation m_PathMapInfo;
    CPathMapInformation m_SeaPathMap;
    CWrldInfluenceMap m_InfluenceMap;
    CWrldTerrainMapInfo m_TerrainMapInfo;
    CWrldMapNodeList m_MapNodeList;
    CWrldAnimatedObjList m_AnimatedObjList;

private:
    // The fields after the version, into this (fresh) record.
    bool ReadFields(CFileStream& stream);
    // Every field of the other record; its persons move here, and this record's old ones are deleted.
    void TakeOver(CCampaignData& other);

    CPersonList m_PersonList;
    // Cell index to the armies in that cell, in cycling order (views; the map owns the lists).
    std::map<int32_t, std::unique_ptr<CWorldArmyList>> m_mapArmiesByCell;
    CCampaignInterface* m_pCampaignInterface = nullptr;
    bool m_bOwnsCampaignInterface = false;
};
