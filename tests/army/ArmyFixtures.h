// An army on an open field for the army's tests: a formation set whose army formation places the
// twelve formation slots in two lines, generals made for the slots a test asks for, and the army
// built from its set-up record on the battlefield (which then owns it and places its units).
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include "../battlefield/BattlefieldFixtures.h"

#include <initializer_list>
#include <memory>
#include <vector>

struct SArmyOnField
{
    static constexpr int32_t ARMY_FORMATION_ID = 1;
    static constexpr int32_t DIV_FORMATION_ID = 8;
    static constexpr int32_t BATT_FORMATION_ID = 1;
    // The open field: 600 by 400 path cells, 6000 by 4000 world units.
    static constexpr int32_t FIELD_CELLS_X = 600;
    static constexpr int32_t FIELD_CELLS_Y = 400;
    static constexpr int32_t PERSON_ID_BASE = 100;
    // Spacing of the slots across and along the army's front.
    static constexpr int32_t SLOT_SPACING = 300;

    SArmyOnField()
    {
        MakeOpenField(field, FIELD_CELLS_X, FIELD_CELLS_Y);
        AddFormations(formations);
        info.m_nArmyFormationID = ARMY_FORMATION_ID;
        info.m_eCivilization = 1;
        info.m_ptPosition = CPoint2i(3000, 3000);
        info.m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        info.m_Player.m_nPlayerID = 1000;
        SetRelations(info, 0, {0});
    }

    // Army formation 1 (slots 0..5 in a front line, 6..11 in a second line 300 behind, facing
    // north), division formation 8 (four battalions side by side) and battalion formation 1.
    static void AddFormations(CFormationSet& set)
    {
        auto* pArmyFormation = new CArmyFormation(ARMY_FORMATION_ID);
        for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
        {
            const int32_t nColumn = i % 6;
            const int32_t nLine = i / 6;
            pArmyFormation->m_aptSlot[i] = CPoint2i((nColumn - 3) * SLOT_SPACING, nLine * SLOT_SPACING);
            pArmyFormation->m_anSlotValueA[i] = DIV_FORMATION_ID;
            pArmyFormation->m_abySlotDivision[i] = static_cast<BYTE>(i);
        }
        set.m_ArmyFormations.AddTail(pArmyFormation);
        auto* pDivFormation = new CDivFormation(DIV_FORMATION_ID);
        for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
        {
            pDivFormation->m_aptSlot[i] = CPoint2i((i - 2) * 60, 0);
            pDivFormation->m_anSlotValue[i] = BATT_FORMATION_ID;
        }
        set.m_DivFormations.AddTail(pDivFormation);
        set.m_DivFormations.RebuildChildLists();
        set.m_BattFormations.AddTail(new CBattFormation(BATT_FORMATION_ID));
    }

    // The army of the index is allied with itself and the allies given, hostile to the others.
    static void SetRelations(CArmyInfo& armyInfo, int32_t nIndex, std::initializer_list<int32_t> allies)
    {
        for (int32_t i = 0; i < CPlayer::ARMY_SLOTS; ++i)
            armyInfo.m_Player.m_aRelation[i] = CPlayer::RELATION_HOSTILE;
        armyInfo.m_Player.m_aRelation[nIndex] = CPlayer::RELATION_ALLIED;
        for (int32_t nAlly : allies)
            armyInfo.m_Player.m_aRelation[nAlly] = CPlayer::RELATION_ALLIED;
    }

    // A general of the unit type with the troops for the slot of the set-up record.
    CPerson* AddGeneral(int32_t nSlot, int32_t nUnitType = 0, int32_t nTroops = 200)
    {
        persons.push_back(std::make_unique<CPerson>(true));
        CPerson* pPerson = persons.back().get();
        pPerson->m_nID = PERSON_ID_BASE + static_cast<int32_t>(persons.size());
        pPerson->m_nUnitType = nUnitType;
        pPerson->m_nTroops = nTroops;
        info.AddPerson(pPerson);
        info.SetGeneralID(static_cast<DWORD>(nSlot), pPerson->m_nID);
        return pPerson;
    }

    void AddGenerals(std::initializer_list<int32_t> slots)
    {
        for (int32_t nSlot : slots)
            AddGeneral(nSlot);
    }

    // The army of the index built from the set-up record; the battlefield does not hold it.
    std::unique_ptr<CArmy> Build(int32_t nArmyIndex = 0, bool bCastleBattle = false)
    {
        return std::make_unique<CArmy>(nArmyIndex, &field, &formations, info, nullptr, bCastleBattle);
    }

    // Builds the army and hands it to the battlefield, which owns it and places its units.
    CArmy* BuildOnField(int32_t nArmyIndex = 0)
    {
        CArmy* pArmy = Build(nArmyIndex).release();
        field.AddArmy(pArmy);
        return pArmy;
    }

    // Declared first, released last: the armies the battlefield holds go before them.
    std::vector<std::unique_ptr<CPerson>> persons;
    CFormationSet formations;
    CArmyInfo info;
    CBattlefield field;
};
