// An army of generated generals on an open 4000 x 4000 field, in an army formation whose twelve
// slots stand in a line across its front, for the tests of the army's orders and queries; and a
// seed search that scripts the default stream's next draws.
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/BattlefieldFixtures.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <initializer_list>
#include <memory>
#include <vector>

struct SArmyForOrders
{
    static constexpr int32_t ARMY_FORMATION_ID = 1;
    static constexpr int32_t SECOND_FORMATION_ID = 2;
    static constexpr int32_t DIV_FORMATION_ID = 8;
    static constexpr int32_t BATT_FORMATION_ID = 1;
    static constexpr int32_t FIELD_SIDE = 4000;

    // Divisions of the slots given (generals of unit type 0 with 40 troops: four battalions each),
    // the army at the point facing the angle.
    SArmyForOrders(std::initializer_list<int32_t> slots, float fFacing = 0.0f, CPoint2i position = CPoint2i(2000, 2000),
                   bool bHuman = false, int32_t nArmyIndex = 0)
    {
        MakeOpenField(field, FIELD_SIDE / FIELD_CELL, FIELD_SIDE / FIELD_CELL, 100);
        formations.m_BattFormations.AddTail(new CBattFormation(BATT_FORMATION_ID));
        auto* pDivFormation = new CDivFormation(DIV_FORMATION_ID);
        const CPoint2i battSlots[CDivFormation::SLOT_COUNT] = {{0, 0}, {-60, 0}, {60, 0}, {0, 60}};
        for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
        {
            pDivFormation->m_aptSlot[i] = battSlots[i];
            pDivFormation->m_anSlotValue[i] = BATT_FORMATION_ID;
        }
        formations.m_DivFormations.AddTail(pDivFormation);
        formations.m_ArmyFormations.AddTail(MakeLine(ARMY_FORMATION_ID, 250, 0));
        formations.m_ArmyFormations.AddTail(MakeLine(SECOND_FORMATION_ID, 150, 300));
        info.m_nArmyFormationID = ARMY_FORMATION_ID;
        info.m_Orientation.SetAngle(fFacing);
        info.m_ptPosition = position;
        info.m_Player.m_eType = bHuman ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
        // Armies 0 and 2 against 1 and 3.
        for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
            info.m_Player.m_aRelation[i] = i % 2 == nArmyIndex % 2 ? 1 : 3;
        for (int32_t i = 0; i < CArmyInfo::DIVISION_SLOTS; ++i)
            info.SetGeneralID(i, CArmyInfo::NO_PERSON);
        for (int32_t nSlot : slots)
        {
            generals.push_back(std::make_unique<CPerson>(true));
            generals.back()->m_nID = 100 + nSlot;
            generals.back()->m_nUnitType = 0;
            generals.back()->m_nTroops = 40;
            info.AddPerson(generals.back().get());
            info.SetGeneralID(nSlot, 100 + nSlot);
        }
        army = std::make_unique<CArmy>(nArmyIndex, &field, &formations, info, nullptr, false);
        // Strength ratios count from here, so that no division is below half strength; and every
        // division stands where its last order sent it.
        for (CDivision* pDivision : army->m_DivList)
        {
            pDivision->StoreInitialStrength();
            pDivision->m_Order.m_ptTarget = pDivision->m_Position;
        }
    }

    // Slot i across the front at (i - 6) x spacing, every other slot depth further back; each slot
    // places division i in division formation 8 under a defence order.
    static CArmyFormation* MakeLine(int32_t nID, int32_t nSpacing, int32_t nDepth)
    {
        auto* pFormation = new CArmyFormation(nID);
        for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
        {
            pFormation->m_aptSlot[i] = CPoint2i((i - 6) * nSpacing, (i % 2) * nDepth);
            pFormation->m_anSlotValueA[i] = DIV_FORMATION_ID;
            pFormation->m_anSlotOrderFlags[i] = ORDER_DEFEND;
            pFormation->m_abySlotDivision[i] = static_cast<BYTE>(i);
        }
        return pFormation;
    }

    CDivision* Division(int32_t nDivNo) const { return army->m_DivList.GetDivision(nDivNo, false, false); }

    CBattlefield field;
    CFormationSet formations;
    CArmyInfo info;
    std::vector<std::unique_ptr<CPerson>> generals;
    std::unique_ptr<CArmy> army;
};

// One range draw of the default stream and the value it is to give.
struct SOrdersDraw
{
    int32_t nLow;
    int32_t nHigh;
    int32_t nWanted;
};

// Seeds the default stream with the first seed whose next draws give the wanted values in order;
// false when no seed below the limit does.
inline bool ScriptOrdersDraws(std::initializer_list<SOrdersDraw> draws)
{
    for (DWORD nSeed = 1; nSeed < 200000; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        bool bAll = true;
        for (const SOrdersDraw& draw : draws)
            if (MATH_RandomInRange(draw.nLow, draw.nHigh, 0, __FILE__, __LINE__) != draw.nWanted)
            {
                bAll = false;
                break;
            }
        if (bAll)
        {
            MATH_SeedRandomStream(0, nSeed);
            return true;
        }
    }
    return false;
}
