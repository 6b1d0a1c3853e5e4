// A headless battle of whole armies on a map of the data tree, fought by the game's own battle
// object (CBattle): two armies (or four, two a side) built from their set-up records the way the
// battle screen builds them, each division led by a general generated for the battle, on the data
// tree's formation sets. On a castle map side 1 holds the castle in the middle of the map and side 0
// assaults it from the north. One step is the battle's step (CBattle::ProcessFrame): the weather,
// the terrain objects, the orders due, the projectiles, the edition's duties, the sunset retreat,
// the AI passes and the units' heights and emotions.
//
// The battle records every order an army hands to one of its divisions (the order trace) and
// hashes its state after a step (CBattle::Hash), so that two runs can be compared step by step. The
// tests run inside the data tree (CSharedTreeTest).
#pragma once

#include "army/Army.h"
#include "army/ArmyBattleReserves.h"
#include "army/ArmyInfo.h"
#include "army/ArmyList.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// One order an army handed to one of its divisions.
struct SArmyOrderRecord
{
    int32_t nStep = 0;
    int32_t nArmy = -1;
    int32_t nDivision = -1;
    int32_t nType = -1;
    CPoint2i target;

    bool operator==(const SArmyOrderRecord& other) const
    {
        return nStep == other.nStep && nArmy == other.nArmy && nDivision == other.nDivision && nType == other.nType &&
               target == other.target;
    }
};

// An army that writes every order it hands to a division into the battle's trace before it goes on.
class CTracedArmy : public CArmy
{
public:
    CTracedArmy(int32_t nArmyIndex, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CArmyInfo& info,
                bool bDefender, std::vector<SArmyOrderRecord>& trace)
        : CArmy(nArmyIndex, pBattlefield, pFormationSet, info, nullptr, bDefender), m_Trace(trace)
    {
    }

    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override
    {
        if (pOrder)
            m_Trace.push_back(
                {g_nFrame, m_nArmyIndex, pDivision ? pDivision->m_nDivNo : -1, pOrder->m_nType, pOrder->m_ptTarget});
        CArmy::IssueDivisionOrder(pDivision, pOrder, bClearQueue, bFlush, bStoreFlag, bIgnoreLureOut);
    }

private:
    std::vector<SArmyOrderRecord>& m_Trace;
};

// What a battle is fought with.
struct SArmyBattleSetup
{
    // A field map of the data tree without water.
    std::string strMap = "bttl_data_TerrainData_Cirn_F5";
    DWORD dwSeed = 1;
    // 2: army 0 against army 1; 4: armies 0 and 2 against armies 1 and 3.
    int32_t nArmies = 2;
    // Divisions of each army, in the formation's slots 0 (the general's) upward; at most 12.
    int32_t nDivisions = CArmy::MAX_DIVISIONS;
    // Troops of every general: 60 make four battalions of 18, 14, 14 and 14.
    int32_t nTroops = 60;
    // Reserve divisions 12 upward of every army (at most 13), built beyond the army's own twelve and
    // arriving at once (ArmyBattleReserves.h); with them an army reaches 25 divisions.
    int32_t nReserveDivisions = 0;
    // The army formation of every army ("Battle Line"), or of side 0 when side 1 has its own.
    int32_t nFormationID = 1;
    // The civilization whose unit types the data tree carries.
    int32_t nCivilization = 9;
    // The AI level of every army (1..5); -1 leaves the battle's own.
    int32_t nAILevel = -1;
    // The plan mode every army starts in; -1 leaves it to the army's own choice.
    int32_t nPlanMode = -1;
    // The distance between the two sides' set-up positions; 0 sets each side up a fifth of the map
    // from its edge.
    int32_t nSideDistance = 0;
    // The army formation of side 1 (the castle's defenders in a castle battle); -1: side 0's.
    int32_t nSide1FormationID = -1;
    // A castle battle, on a castle map.
    bool bCastle = false;
};

class CArmyBattle
{
public:
    static constexpr int32_t NO_WINNER = -1;
    // Division types of the slots 0..11 (0 lancers with pikemen, 1 knights, 2 light horse, 3 archers,
    // 4 pikemen): the general's knights, a mixed line, light horse at the wings' slots 7 and 11.
    static constexpr int32_t DIVISION_TYPES[CArmy::MAX_DIVISIONS] = {1, 0, 4, 3, 0, 4, 3, 2, 0, 3, 4, 2};
    static constexpr int32_t PERSON_ID_BASE = 1000;
    static constexpr const char* PERSON_DATA_FOLDER = "data\\cmn";

    explicit CArmyBattle(const SArmyBattleSetup& setup) : m_Setup(setup)
    {
        // The generals are drawn on the battle's streams from the seed, whatever the thread drew
        // before; the battle seeds them again at its start.
        for (int32_t nStream = 0; nStream < 3; ++nStream)
            MATH_SeedRandomStream(nStream, setup.dwSeed);
        CBattleInfo info;
        MakeBattleSetup(info);
        m_pBattle = std::make_unique<CBattle>(&info);
        m_pBattle->SetSeed(setup.dwSeed);
        m_pBattle->SetArmyMaker(
            [this](int32_t nSlot, CBattlefield* pField, CFormationSet& formations, CArmyInfo& armyInfo, bool bDefender)
            {
                auto* pArmy = new CTracedArmy(nSlot, pField, &formations, armyInfo, bDefender, m_Trace);
                ArmyBattleAddReserveDivisions(*pArmy, formations, armyInfo);
                return pArmy;
            });
        m_bReady = m_pBattle->Init();
        if (!m_bReady)
            return;
        AdjustArmies();
        // The trace holds what the armies order once the battle runs, not the set-up's first orders.
        m_Trace.clear();
        for (CBattlefieldUnit* pUnit : m_pBattle->GetBattlefield()->GetUnitList())
            if (auto* p = CUnit::From(pUnit))
                m_Units.AddTail(p);
        ReserveTrace();
    }
    ~CArmyBattle()
    {
        m_Units.RemoveAll();
        m_pBattle.reset();
    }
    CArmyBattle(const CArmyBattle&) = delete;
    CArmyBattle& operator=(const CArmyBattle&) = delete;

    // The map, the formations and every army were built.
    bool IsReady() const { return m_bReady; }

    // One step of the battle.
    void Step() { m_pBattle->ProcessFrame(); }

    // Steps until a side has won or the cap is reached; the hash after every step goes to the list
    // when one is given. The winning side, or NO_WINNER.
    int32_t Run(int32_t nMaxSteps, std::vector<uint64_t>* pHashes = nullptr)
    {
        while (GetWinner() == NO_WINNER && !AreBothSidesOut() && m_nSteps < nMaxSteps)
        {
            Step();
            ++m_nSteps;
            if (pHashes)
                pHashes->push_back(Hash());
        }
        return GetWinner();
    }

    // Side 0 holds the even army indexes, side 1 the odd ones.
    static int32_t GetSide(int32_t nArmyIndex) { return nArmyIndex % 2; }

    // An army is out of the battle once it has left the field, lost every division or been beaten.
    static bool IsOut(const CArmy& army) { return !army.m_bInBattle || army.m_bAllDivisionsOut || army.m_bDefeated; }

    bool IsSideOut(int32_t nSide) const
    {
        for (const CArmy* pArmy : GetArmies())
            if (GetSide(pArmy->m_nArmyIndex) == nSide && !IsOut(*pArmy))
                return false;
        return true;
    }
    bool AreBothSidesOut() const { return IsSideOut(0) && IsSideOut(1); }
    // The side still in the battle when the other is out.
    int32_t GetWinner() const
    {
        const bool bOut0 = IsSideOut(0);
        const bool bOut1 = IsSideOut(1);
        return bOut0 == bOut1 ? NO_WINNER : (bOut0 ? 1 : 0);
    }

    // Units of the side still able to fight: alive and not eliminated.
    int32_t CountFighting(int32_t nSide) const
    {
        int32_t n = 0;
        for (const CUnit* pUnit : m_Units)
            if (GetSide(pUnit->GetArmyIndex()) == nSide && pUnit->m_bAlive && !pUnit->IsEliminated())
                ++n;
        return n;
    }

    // The battle's own hash of its state.
    uint64_t Hash() const { return m_pBattle->Hash(); }

    const std::vector<SArmyOrderRecord>& GetOrderTrace() const { return m_Trace; }
    int32_t GetSteps() const { return m_nSteps; }
    CBattle& GetBattle() { return *m_pBattle; }
    CBattlefield& GetField() { return *m_pBattle->GetBattlefield(); }
    const CArmyList& GetArmies() const { return m_pBattle->GetArmyList(); }
    CArmy* GetArmy(int32_t nArmyIndex) const { return m_pBattle->GetArmy(nArmyIndex); }
    const CUnitList& GetUnits() const { return m_Units; }

private:
    // The castle's defenders stand this far north of the middle, so that their formation's rear
    // ranks (south of them as they face north) stay inside the walls.
    static constexpr int32_t CASTLE_SETUP_SHIFT = 300;
    // The maps' side in world units (112 cells of 64; the castle maps C6 and C10 have 96).
    static constexpr int32_t CELL = 64;

    // A quick battle (kind 0) of computer armies on a clear day.
    void MakeBattleSetup(CBattleInfo& info)
    {
        info.m_strTerrainName = m_Setup.strMap.c_str();
        info.m_nBattlefieldID = GetCastleMapNumber();
        info.m_nBattleKind = 0;
        info.m_nSetupValueA = CBattle::WEATHER_CLEAR;
        for (int32_t nArmy = 0; nArmy < m_Setup.nArmies && nArmy < CBattleInfo::ARMY_COUNT; ++nArmy)
            MakeArmySetup(nArmy, info.m_aArmies[nArmy]);
    }

    // A castle map's number ("..._C10" is 10), the key of its formation tables; -1 on a field map.
    int32_t GetCastleMapNumber() const
    {
        const size_t nAt = m_Setup.strMap.rfind("_C");
        return m_Setup.bCastle && nAt != std::string::npos ? std::atoi(m_Setup.strMap.c_str() + nAt + 2) : -1;
    }

    int32_t GetMapSize() const
    {
        const int32_t nNumber = GetCastleMapNumber();
        return (nNumber == 6 || nNumber == 10 ? 96 : 112) * CELL;
    }

    // Where the army stands and which way it faces: side 0 in the north facing south, side 1 in
    // the south facing north (in a castle battle inside the castle in the middle of the map); with
    // four armies the two of a side stand beside each other.
    void GetPlacement(int32_t nArmy, CPoint2i& position, COrientation& facing) const
    {
        const int32_t nSize = GetMapSize();
        const bool bNorth = GetSide(nArmy) == 0;
        int32_t x = nSize / 2;
        if (m_Setup.nArmies > 2)
            x = nArmy < 2 ? nSize / 4 : 3 * nSize / 4;
        int32_t y = bNorth ? nSize / 5 : nSize - nSize / 5;
        if (m_Setup.bCastle && !bNorth)
            y = nSize / 2 - CASTLE_SETUP_SHIFT;
        else if (m_Setup.nSideDistance > 0)
            y = nSize / 2 + (bNorth ? -m_Setup.nSideDistance : m_Setup.nSideDistance) / 2;
        position = CPoint2i(x, y);
        facing.SetAngle(bNorth ? 180.0f : 0.0f);
    }

    // The set-up record of a computer army, its generals generated for the battle.
    void MakeArmySetup(int32_t nArmy, CArmyInfo& info)
    {
        GetPlacement(nArmy, info.m_ptPosition, info.m_Orientation);
        const bool bSide1Own = GetSide(nArmy) == 1 && m_Setup.nSide1FormationID != -1;
        info.m_nArmyFormationID = bSide1Own ? m_Setup.nSide1FormationID : m_Setup.nFormationID;
        info.m_eCivilization = m_Setup.nCivilization;
        info.m_nNationID = 1 + nArmy;
        info.m_nNationColor = nArmy;
        info.m_Player.m_nSlot = nArmy;
        info.m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        info.m_Player.m_nPlayerID = 100 + nArmy;
        for (int32_t nOther = 0; nOther < CPlayer::ARMY_SLOTS; ++nOther)
            info.m_Player.m_aRelation[nOther] =
                GetSide(nOther) == GetSide(nArmy) ? CPlayer::RELATION_ALLIED : CPlayer::RELATION_HOSTILE;
        for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
        {
            info.m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
            info.SetDivInitBehaviour(static_cast<DWORD>(nSlot), CArmyInfo::DEFAULT_BEHAVIOUR);
        }
        for (int32_t nSlot = 0; nSlot < m_Setup.nDivisions && nSlot < CArmy::MAX_DIVISIONS; ++nSlot)
            AddGeneral(info, nArmy, nSlot);
        for (int32_t n = 0;
             n < m_Setup.nReserveDivisions && n <= CArmy::LAST_EXTRA_DIVISION - CArmy::FIRST_EXTRA_DIVISION; ++n)
            AddGeneral(info, nArmy, CArmy::FIRST_EXTRA_DIVISION + n);
    }

    void AddGeneral(CArmyInfo& info, int32_t nArmy, int32_t nSlot)
    {
        const int32_t nID = PERSON_ID_BASE * (nArmy + 1) + nSlot;
        info.m_nGeneralIDs[nSlot] = nID;
        info.AddPerson(MakeGeneral(nID, DIVISION_TYPES[nSlot % CArmy::MAX_DIVISIONS]));
    }

    // A general generated for the battle: a person of the civilization's culture, of the division
    // type, with the battle's troops.
    CPerson* MakeGeneral(int32_t nID, int32_t nDivisionType)
    {
        m_Persons.push_back(std::make_unique<CPerson>(true));
        CPerson& person = *m_Persons.back();
        person.m_nID = nID;
        person.InitRandom(nID, PERSON_DATA_FOLDER, nullptr, nullptr, m_Setup.nCivilization, false, nullptr, 0, -1,
                          nullptr);
        person.SetCampaign(nullptr);
        person.m_nID = nID;
        person.m_nUnitType = nDivisionType;
        person.m_nTroops = m_Setup.nTroops;
        return &person;
    }

    // What the set-up asks beyond the battle's own start: the AI level and plan mode, and the
    // reserves beyond an army's twelve divisions arriving at once instead of at the times the
    // battle drew for them.
    void AdjustArmies()
    {
        for (CArmy* pArmy : m_pBattle->GetArmyList())
        {
            if (m_Setup.nAILevel >= 0)
                pArmy->SetAILevel(m_Setup.nAILevel);
            if (m_Setup.nPlanMode >= 0)
                pArmy->m_nAIPlanMode = m_Setup.nPlanMode;
            if (m_Setup.nReserveDivisions > 0)
                for (CDivision* pDivision : pArmy->m_DivList)
                    if (pDivision->m_nDivNo >= CArmy::FIRST_EXTRA_DIVISION && !pDivision->m_bEliminated)
                        pDivision->m_nArrivalFrame = 0;
        }
    }

    // Room for the orders of two thousand steps or so (a division is handed about a dozen a
    // thousand steps), so that the counts of a running battle's allocations see the battle's own.
    void ReserveTrace()
    {
        constexpr size_t TRACE_ROOM_PER_DIVISION = 32;
        size_t nDivisions = 0;
        for (CArmy* pArmy : m_pBattle->GetArmyList())
            nDivisions += static_cast<size_t>(pArmy->m_DivList.GetCount());
        m_Trace.reserve(TRACE_ROOM_PER_DIVISION * nDivisions);
    }

    SArmyBattleSetup m_Setup;
    bool m_bReady = false;
    int32_t m_nSteps = 0;
    // The generals outlive the battle that their divisions name them in.
    std::vector<std::unique_ptr<CPerson>> m_Persons;
    std::vector<SArmyOrderRecord> m_Trace;
    std::unique_ptr<CBattle> m_pBattle;
    // A view of the battle's units.
    CUnitList m_Units;
};
