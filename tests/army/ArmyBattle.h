// A headless battle of whole armies on a map of the data tree: two armies (or four, two a side)
// built from their set-up records the way the battle screen builds them, each division led by a
// general generated for the battle, on the data tree's formation set. On a castle map side 1 holds
// the castle in the middle of the map and side 0 assaults it from the north. One step is the battle's
// simulation step in its order: the terrain objects, the projectiles, then the AI passes (the army
// list, every division, every battalion, the units' close-to-enemies flags, every unit).
//
// The battle records every order an army hands to one of its divisions (the order trace) and
// hashes its state after a step (units, battalions, divisions, armies and the random streams), so
// that two runs can be compared step by step. The tests run inside the data tree (CSharedTreeTest).
#pragma once

#include "army/Army.h"
#include "army/ArmyBattleReserves.h"
#include "army/ArmyInfo.h"
#include "army/ArmyList.h"
#include "battlefield/Battlefield.h"
#include "battlefield/WeatherParams.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "units/BattlefieldProjectileField.h"
#include "units/ProjectileList.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <array>
#include <cstring>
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
                std::vector<SArmyOrderRecord>& trace)
        : CArmy(nArmyIndex, pBattlefield, pFormationSet, info, nullptr, false), m_Trace(trace)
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
    // The AI level of every army (1..5).
    int32_t nAILevel = 3;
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
    // The data tree's default formation set of the edition.
    static constexpr int32_t FORMATION_FILE_ID = 3725;
    // Division types of the slots 0..11 (0 lancers with pikemen, 1 knights, 2 light horse, 3 archers,
    // 4 pikemen): the general's knights, a mixed line, light horse at the wings' slots 7 and 11.
    static constexpr int32_t DIVISION_TYPES[CArmy::MAX_DIVISIONS] = {1, 0, 4, 3, 0, 4, 3, 2, 0, 3, 4, 2};
    static constexpr int32_t PERSON_ID_BASE = 1000;
    static constexpr const char* PERSON_DATA_FOLDER = "data\\cmn";
    // The scale of the generals' values the battle screen passes for a set-up value of 100.
    static constexpr double COMBAT_SCALE = 1.0;

    explicit CArmyBattle(const SArmyBattleSetup& setup) : m_Setup(setup)
    {
        BATTLE_ResetGlobals();
        for (int32_t nStream = 0; nStream < 3; ++nStream)
            MATH_SeedRandomStream(nStream, setup.dwSeed);
        m_bReady = LoadFormations() && LoadField();
        if (!m_bReady)
            return;
        for (int32_t nArmy = 0; nArmy < setup.nArmies; ++nArmy)
            MakeSetup(nArmy);
        BuildArmies();
        CUnit::BuildFiringTables();
        CUnit::SetBattleProjectiles(&m_Projectiles);
    }
    ~CArmyBattle()
    {
        CUnit::SetBattleProjectiles(nullptr);
        m_Projectiles.RemoveAll();
        m_ArmyList.Clear(false);
        m_Units.RemoveAll();
        // The field deletes the armies, and they their divisions, before the persons go.
        m_pField.reset();
        CUnit::FreeFiringTables();
        g_nFrame = 0;
    }
    CArmyBattle(const CArmyBattle&) = delete;
    CArmyBattle& operator=(const CArmyBattle&) = delete;

    // The map, the formations and every army were built.
    bool IsReady() const { return m_bReady; }

    // One simulation step.
    void Step()
    {
        if (g_nFrame % HOUR_STEPS == 0)
            m_pField->m_BattleClock.IncrementHour();
        ++g_nFrame;
        m_pField->UpdateTerrainObjects();
        m_Projectiles.StepAll(*m_pProjectileField);
        m_ArmyList.Action();
        for (CDivision* pDivision : m_pField->GetDivList())
            pDivision->Action();
        for (CBattalion* pBattalion : m_pField->GetBattList())
            pBattalion->Action();
        m_pField->UpdateUnitCloseToEnemiesFlags();
        m_Units.ActionAll();
    }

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
        for (const CArmy* pArmy : m_ArmyList)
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

    // FNV-1a over every unit, battalion, division and army and the three random streams.
    uint64_t Hash() const
    {
        SHash hash;
        for (const CUnit* pUnit : m_Units)
        {
            hash.Mix(pUnit->m_vPosition.x);
            hash.Mix(pUnit->m_vPosition.y);
            hash.Mix(pUnit->GetOrientation().GetAngle());
            hash.Mix(pUnit->m_fMorale);
            hash.Mix(pUnit->GetHealth(), pUnit->GetActionType(), pUnit->m_NextOrder.m_nType, pUnit->m_bAlive);
        }
        for (const CBattalion* pBattalion : m_pField->GetBattList())
            hash.Mix(pBattalion->m_Action.GetType(), pBattalion->m_Action.m_ptTarget.x,
                     pBattalion->m_Action.m_ptTarget.y, pBattalion->m_StandingOrder.m_nType, pBattalion->m_nHoldCounter,
                     pBattalion->m_nUnitCount, pBattalion->m_bEliminated);
        for (const CDivision* pDivision : m_pField->GetDivList())
            hash.Mix(pDivision->m_Order.m_nType, pDivision->m_Order.m_ptTarget.x, pDivision->m_Order.m_ptTarget.y,
                     pDivision->m_Action.GetType(), pDivision->m_Position.x, pDivision->m_Position.y,
                     pDivision->m_nMorale, pDivision->m_dwFlags, pDivision->m_nArrivalFrame, pDivision->m_bEliminated);
        for (const CArmy* pArmy : m_ArmyList)
        {
            hash.Mix(pArmy->m_nStance, pArmy->m_nAIPlanMode, pArmy->m_ptArmyCentre.x, pArmy->m_ptArmyCentre.y,
                     pArmy->m_bInBattle, pArmy->m_bEngaged, pArmy->m_bRetreating, pArmy->m_bDefeated);
            hash.Mix(pArmy->m_dMoraleBonus);
        }
        for (int32_t nStream = 0; nStream < 3; ++nStream)
        {
            const CRandStream& stream = MATH_GetRandomStream(nStream);
            hash.Mix(static_cast<int64_t>(stream.GetState()), stream.GetDraws());
        }
        return hash.h;
    }

    const std::vector<SArmyOrderRecord>& GetOrderTrace() const { return m_Trace; }
    int32_t GetSteps() const { return m_nSteps; }
    CBattlefield& GetField() { return *m_pField; }
    const CArmyList& GetArmies() const { return m_ArmyList; }
    CArmy* GetArmy(int32_t nArmyIndex) const { return m_ArmyList.GetArmy(nArmyIndex); }
    const CUnitList& GetUnits() const { return m_Units; }

private:
    // The battle clock moves one hour in this many steps.
    static constexpr int32_t HOUR_STEPS = 1200;
    // The castle's defenders stand this far north of the middle, so that their formation's rear
    // ranks (south of them as they face north) stay inside the walls.
    static constexpr int32_t CASTLE_SETUP_SHIFT = 300;

    struct SHash
    {
        uint64_t h = 14695981039346656037ull;
        void Bytes(const void* p, size_t n)
        {
            const auto* pBytes = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ pBytes[i]) * 1099511628211ull;
        }
        void Mix(double d) { Bytes(&d, sizeof d); }
        void Mix(float f) { Bytes(&f, sizeof f); }
        template <class... T> void Mix(T... values)
        {
            const int64_t aValues[] = {static_cast<int64_t>(values)...};
            Bytes(aValues, sizeof aValues);
        }
    };

    // The file is read whole and the set unpacked from memory: the file handle reads as it is asked,
    // value by value.
    bool LoadFormations()
    {
        CFileStream stream;
        if (!FILE_OpenFile(stream, FORMATION_FILE_ID, "rb"))
            return false;
        std::vector<BYTE> bytes(stream.GetSize());
        return !bytes.empty() && stream.Read(bytes.data(), static_cast<DWORD>(bytes.size())) &&
               m_Formations.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    bool LoadField()
    {
        m_pField = std::make_unique<CBattlefield>();
        if (!m_pField->Init(m_Setup.strMap.c_str()))
            return false;
        m_pField->FinalizeTerrain();
        // A clear day: full light, no wind or rain.
        CWeatherState clear;
        m_pField->GetWeather().Init(0, clear, m_pField->GetWorldRect(), 0);
        m_pProjectileField = std::make_unique<CBattlefieldProjectileField>(*m_pField);
        return true;
    }

    // Where the army stands and which way it faces: side 0 in the north facing south, side 1 in
    // the south facing north (in a castle battle inside the castle in the middle of the map); with
    // four armies the two of a side stand beside each other.
    void GetPlacement(int32_t nArmy, CPoint2i& position, COrientation& facing) const
    {
        const CRect2i world = m_pField->GetWorldRect();
        const int32_t nWidth = world.right - world.left;
        const int32_t nHeight = world.bottom - world.top;
        const bool bNorth = GetSide(nArmy) == 0;
        int32_t x = nWidth / 2;
        if (m_Setup.nArmies > 2)
            x = nArmy < 2 ? nWidth / 4 : 3 * nWidth / 4;
        int32_t y = bNorth ? nHeight / 5 : nHeight - nHeight / 5;
        if (m_Setup.bCastle && !bNorth)
            y = nHeight / 2 - CASTLE_SETUP_SHIFT;
        else if (m_Setup.nSideDistance > 0)
            y = nHeight / 2 + (bNorth ? -m_Setup.nSideDistance : m_Setup.nSideDistance) / 2;
        position = CPoint2i(x, y);
        facing.SetAngle(bNorth ? 180.0f : 0.0f);
    }

    // The set-up record of a computer army, its generals generated for the battle.
    void MakeSetup(int32_t nArmy)
    {
        auto pInfo = std::make_unique<CArmyInfo>();
        CArmyInfo& info = *pInfo;
        GetPlacement(nArmy, info.m_ptPosition, info.m_Orientation);
        const bool bSide1Own = GetSide(nArmy) == 1 && m_Setup.nSide1FormationID != -1;
        info.m_nArmyFormationID = bSide1Own ? m_Setup.nSide1FormationID : m_Setup.nFormationID;
        info.m_eCivilization = m_Setup.nCivilization;
        info.m_nNationID = -1;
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
        {
            const int32_t nID = PERSON_ID_BASE * (nArmy + 1) + nSlot;
            info.m_nGeneralIDs[nSlot] = nID;
            info.AddPerson(MakeGeneral(nID, DIVISION_TYPES[nSlot]));
        }
        for (int32_t n = 0;
             n < m_Setup.nReserveDivisions && n <= CArmy::LAST_EXTRA_DIVISION - CArmy::FIRST_EXTRA_DIVISION; ++n)
        {
            const int32_t nSlot = CArmy::FIRST_EXTRA_DIVISION + n;
            const int32_t nID = PERSON_ID_BASE * (nArmy + 1) + nSlot;
            info.m_nGeneralIDs[nSlot] = nID;
            info.AddPerson(MakeGeneral(nID, DIVISION_TYPES[nSlot % CArmy::MAX_DIVISIONS]));
        }
        m_aInfos[static_cast<size_t>(nArmy)] = std::move(pInfo);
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

    // The battle screen's order: every army built, handed to the battlefield, then told of the others.
    void BuildArmies()
    {
        for (int32_t nArmy = 0; nArmy < m_Setup.nArmies; ++nArmy)
        {
            auto* pArmy =
                new CTracedArmy(nArmy, m_pField.get(), &m_Formations, *m_aInfos[static_cast<size_t>(nArmy)], m_Trace);
            // On a castle map the odd armies hold the castle, the even ones assault it.
            pArmy->m_bCastleBattle = m_Setup.bCastle && GetSide(nArmy) == 1;
            pArmy->m_bCastleBattleOther = m_Setup.bCastle && GetSide(nArmy) == 0;
            ArmyBattleAddReserveDivisions(*pArmy, m_Formations, *m_aInfos[static_cast<size_t>(nArmy)]);
            m_ArmyList.Add(pArmy);
            m_pField->AddArmy(pArmy);
        }
        for (CArmy* pArmy : m_ArmyList)
            for (int32_t nIndex = 0; nIndex < CArmy::MAX_ARMIES; ++nIndex)
                pArmy->m_apArmies[nIndex] = m_ArmyList.GetArmy(nIndex);
        // The start of the battle: the generals' values for the units, the plan mode, the AI level.
        for (CArmy* pArmy : m_ArmyList)
        {
            pArmy->InitCombatParameters(COMBAT_SCALE);
            pArmy->ChooseAIPlanMode();
            pArmy->SetAILevel(m_Setup.nAILevel);
            if (m_Setup.nPlanMode >= 0)
                pArmy->m_nAIPlanMode = m_Setup.nPlanMode;
        }
        for (CBattlefieldUnit* pUnit : m_pField->GetUnitList())
            if (auto* p = dynamic_cast<CUnit*>(pUnit))
                m_Units.AddTail(p);
        // Room for the orders of two thousand steps or so (a division is handed about a dozen a
        // thousand steps), so that the counts of a running battle's allocations see the battle's own.
        constexpr size_t TRACE_ROOM_PER_DIVISION = 32;
        size_t nDivisions = 0;
        for (CArmy* pArmy : m_ArmyList)
            nDivisions += static_cast<size_t>(pArmy->m_DivList.GetCount());
        m_Trace.reserve(TRACE_ROOM_PER_DIVISION * nDivisions);
    }

    SArmyBattleSetup m_Setup;
    bool m_bReady = false;
    int32_t m_nSteps = 0;
    CFormationSet m_Formations;
    std::vector<std::unique_ptr<CPerson>> m_Persons;
    std::array<std::unique_ptr<CArmyInfo>, CArmy::MAX_ARMIES> m_aInfos;
    std::vector<SArmyOrderRecord> m_Trace;
    // Owns the armies once they are added.
    std::unique_ptr<CBattlefield> m_pField;
    std::unique_ptr<CBattlefieldProjectileField> m_pProjectileField;
    CProjectileList m_Projectiles;
    // Views.
    CArmyList m_ArmyList;
    CUnitList m_Units;
};
