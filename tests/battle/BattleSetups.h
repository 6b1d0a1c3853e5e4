// Battle set-ups for the battle object's tests, the way the preparation screen hands them over: two
// armies (or four, two a side) of computer players on a map of the data tree, each division led by a
// general generated for the battle, the persons kept by the fixture (a battle without campaign
// data). The tests run inside the data tree (CSharedTreeTest).
#pragma once

#include "army/ArmyInfo.h"
#include "divisions/BattleInfo.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "units/Player.h"

#include <memory>
#include <vector>

struct SBattleSetupChoice
{
    // A field map of the data tree without water, and its battlefield id.
    const char* szMap = "bttl_data_TerrainData_Cirn_F5";
    int32_t nBattlefieldID = -1;
    // The map's side in world units (112 cells of 64).
    int32_t nMapSize = 112 * 64;
    // 2: army 0 against army 1; 4: armies 0 and 2 against armies 1 and 3.
    int32_t nArmies = 2;
    // Divisions of each army in the slots 0 upward (at most 25: 12 and up are reserves).
    int32_t nDivisions = 12;
    // Troops of every general: 60 make four battalions of 18, 14, 14 and 14.
    int32_t nTroops = 60;
    // The army formation of every army ("Battle Line").
    int32_t nFormationID = 1;
    // The civilization whose unit types the data tree carries.
    int32_t nCivilization = 9;
    // The army whose player is the local human one; -1: computers only.
    int32_t nLocalArmy = -1;
    // The order type every division starts with (stand ground).
    int32_t nInitBehaviour = CArmyInfo::DEFAULT_BEHAVIOUR;
};

class CBattleSetupFixture
{
public:
    // Division kinds of the slots 0..11 (0 lancers with pikemen, 1 knights, 2 light horse, 3 archers,
    // 4 pikemen); the reserve slots repeat them.
    static constexpr int32_t DIVISION_TYPES[12] = {1, 0, 4, 3, 0, 4, 3, 2, 0, 3, 4, 2};
    static constexpr int32_t PERSON_ID_BASE = 1000;
    static constexpr const char* PERSON_DATA_FOLDER = "data\\cmn";
    static constexpr int32_t LOCAL_PLAYER_ID = 100;
    static constexpr DWORD PERSON_SEED = 1;

    static int32_t GetSide(int32_t nArmy) { return nArmy % 2; }

    // Fills the set-up: map, kind 0 (a quick battle), the armies with their generals.
    void Make(const SBattleSetupChoice& choice, CBattleInfo& setup)
    {
        m_Choice = choice;
        setup.m_strTerrainName = choice.szMap;
        setup.m_nBattlefieldID = choice.nBattlefieldID;
        setup.m_nBattleKind = 0;
        g_nLocalPlayerID = LOCAL_PLAYER_ID;
        // The generals are drawn on stream 0: every set-up starts from the same state, whatever
        // the thread drew before (an earlier battle, the data tree's build).
        MATH_SeedRandomStream(0, PERSON_SEED);
        for (int32_t nArmy = 0; nArmy < choice.nArmies && nArmy < CBattleInfo::ARMY_COUNT; ++nArmy)
            MakeArmy(nArmy, setup.m_aArmies[nArmy]);
    }

private:
    void MakeArmy(int32_t nArmy, CArmyInfo& info)
    {
        Place(nArmy, info);
        info.m_nArmyFormationID = m_Choice.nFormationID;
        info.m_eCivilization = m_Choice.nCivilization;
        info.m_nNationID = 1 + nArmy;
        info.m_nNationColor = nArmy;
        info.m_nLordID = PERSON_ID_BASE * (nArmy + 1);
        const bool bLocal = nArmy == m_Choice.nLocalArmy;
        info.m_Player.m_nSlot = nArmy;
        info.m_Player.m_eType = bLocal ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
        info.m_Player.m_nPlayerID = bLocal ? LOCAL_PLAYER_ID : LOCAL_PLAYER_ID + 1 + nArmy;
        for (int32_t nOther = 0; nOther < CPlayer::ARMY_SLOTS; ++nOther)
            info.m_Player.m_aRelation[nOther] =
                GetSide(nOther) == GetSide(nArmy) ? CPlayer::RELATION_ALLIED : CPlayer::RELATION_HOSTILE;
        for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
        {
            info.m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
            info.SetDivInitBehaviour(static_cast<DWORD>(nSlot), m_Choice.nInitBehaviour);
        }
        for (int32_t nSlot = 0; nSlot < m_Choice.nDivisions && nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
        {
            const int32_t nID = PERSON_ID_BASE * (nArmy + 1) + nSlot;
            info.m_nGeneralIDs[nSlot] = nID;
            info.AddPerson(MakeGeneral(nID, DIVISION_TYPES[nSlot % 12]));
        }
    }

    // Side 0 in the north facing south, side 1 in the south facing north, each a fifth of the map
    // from its edge; with four armies the two of a side stand beside each other.
    void Place(int32_t nArmy, CArmyInfo& info) const
    {
        const int32_t nSize = m_Choice.nMapSize;
        const bool bNorth = GetSide(nArmy) == 0;
        const int32_t x = m_Choice.nArmies > 2 ? (nArmy < 2 ? nSize / 4 : 3 * nSize / 4) : nSize / 2;
        const int32_t y = bNorth ? nSize / 5 : nSize - nSize / 5;
        info.m_ptPosition = CPoint2i(x, y);
        info.m_Orientation.SetAngle(bNorth ? 180.0f : 0.0f);
    }

    // A person of the civilization's culture, of the division kind, with the battle's troops.
    CPerson* MakeGeneral(int32_t nID, int32_t nDivisionType)
    {
        m_Persons.push_back(std::make_unique<CPerson>(true));
        CPerson& person = *m_Persons.back();
        person.m_nID = nID;
        person.InitRandom(nID, PERSON_DATA_FOLDER, nullptr, nullptr, m_Choice.nCivilization, false, nullptr, 0, -1,
                          nullptr);
        person.SetCampaign(nullptr);
        person.m_nID = nID;
        person.m_nUnitType = nDivisionType;
        person.m_nTroops = m_Choice.nTroops;
        return &person;
    }

    SBattleSetupChoice m_Choice;
    std::vector<std::unique_ptr<CPerson>> m_Persons;
};
