// Two hostile armies on an open field for the tests of the maneuver switches and the standard
// maneuvers. The own army has divisions 1 to 10 standing at their slots and records every call the
// maneuver tables hand to a primitive (and, when asked, passes it on); the orders that reach its
// divisions are recorded instead of delivered. Its formation set holds a root formation for every
// formation type the tables know (and two they do not), each placing slot n at its own point, and
// the family of type 103: the root without a mask and, below it, one formation for each part's
// mask (size class 2) and two larger ones for the centre (3 and 4).
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "battleplans/ManeuverOrder.h"
#include "divisions/ArmyFormation.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const SManeuverPrimitive& p, std::ostream* os)
{
    *os << "{kind " << static_cast<int32_t>(p.eKind) << ", mode " << p.nMode << ", ranges " << p.anRange[0] << "/"
        << p.anRange[1] << "/" << p.anRange[2] << ", heading " << p.nHeading << ", type " << p.nOrderType
        << ", by type " << p.bFormationByType << "}";
}

class CManeuverTableArmy : public CArmy
{
public:
    struct SCall
    {
        int32_t nDivNo = -1;
        CPoint2i target;
        SManeuverPrimitive primitive;
        const CDivision* pEnemy = nullptr;
        CRect2i inner;
        CRect2i outer;
    };
    struct SOrder
    {
        int32_t nDivNo = -1;
        int32_t nType = 0;
        CPoint2i target;
    };

    CManeuverTableArmy(int32_t nIndex, CBattlefield* pField, CFormationSet* pFormations, CArmyInfo& info)
        : CArmy(nIndex, pField, pFormations, info, nullptr, false)
    {
    }

    void IssueManeuverCall(const SManeuverCall& call) override
    {
        m_Calls.push_back({call.pDivision->m_nDivNo, call.target, call.primitive, call.pEnemy, call.inner, call.outer});
        if (m_bPassOn)
            CArmy::IssueManeuverCall(call);
    }

    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool, bool, bool, bool) override
    {
        m_Orders.push_back({pDivision->m_nDivNo, pOrder->m_nType, pOrder->m_ptTarget});
        delete pOrder;
    }

    std::vector<SCall> m_Calls;
    std::vector<SOrder> m_Orders;
    bool m_bPassOn = false;
};

struct SManeuverTableField
{
    static constexpr int32_t WIDTH = 8000;
    static constexpr int32_t HEIGHT = 8000;
    static constexpr int32_t DIV_FORMATION_ID = 3;
    // The own army stands in the south facing north, the enemy in the north facing south.
    inline static const CPoint2i OWN_POSITION{4000, 6000};
    inline static const CPoint2i ENEMY_POSITION{4000, 1500};
    // Formation types without a table row anywhere.
    static constexpr int32_t UNLISTED_TYPE = -990;
    static constexpr int32_t OTHER_TYPE = 5;
    // The family of type 103.
    static constexpr int32_t TYPE_103 = 103;
    static constexpr int32_t WING_45_FORMATION = 1031;
    static constexpr int32_t WING_01_FORMATION = 1032;
    static constexpr int32_t CENTRE_FORMATION = 1033;
    static constexpr int32_t CENTRE_FORMATION_3 = 1034;
    static constexpr int32_t CENTRE_FORMATION_4 = 1035;
    static constexpr DWORD MASK_WING_45 = 0x20000;
    static constexpr DWORD MASK_WING_01 = 0x10000;
    static constexpr DWORD MASK_CENTRE = 0x1000;

    // Slot n of every formation: a point of its own, so that a wrong slot shows.
    static CPoint2i Slot(int32_t n) { return CPoint2i(110 * n - 600, 30 * n); }

    SManeuverTableField()
    {
        field.CreateCellGrid(HEIGHT, WIDTH, 500);
        formations.m_BattFormations.AddTail(new CBattFormation(1));
        formations.m_DivFormations.AddTail(new CDivFormation(DIV_FORMATION_ID));
        for (int32_t nType = -999; nType <= -984; ++nType)
            AddFormation(nType, -1, 0, 0);
        AddFormation(102, -1, 0, 0);
        AddFormation(OTHER_TYPE, -1, 0, 0);
        AddFormation(TYPE_103, -1, 0, 0);
        AddFormation(WING_45_FORMATION, TYPE_103, 2, MASK_WING_45);
        AddFormation(WING_01_FORMATION, TYPE_103, 2, MASK_WING_01);
        AddFormation(CENTRE_FORMATION, TYPE_103, 2, MASK_CENTRE);
        AddFormation(CENTRE_FORMATION_3, TYPE_103, 3, MASK_CENTRE);
        AddFormation(CENTRE_FORMATION_4, TYPE_103, 4, MASK_CENTRE);
        for (int32_t i = 0; i < 2; ++i)
        {
            CArmyInfo info;
            for (int32_t& nID : info.m_nGeneralIDs)
                nID = CArmyInfo::NO_PERSON;
            info.m_nArmyFormationID = -999;
            info.m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
            info.m_Player.m_aRelation[i] = CPlayer::RELATION_ALLIED;
            info.m_Player.m_aRelation[1 - i] = CPlayer::RELATION_HOSTILE;
            info.m_Orientation.SetAngle(i == 0 ? 0.0f : 180.0f);
            info.m_ptPosition = i == 0 ? OWN_POSITION : ENEMY_POSITION;
            armies[i] = std::make_unique<CManeuverTableArmy>(i, &field, &formations, info);
        }
        for (auto& pArmy : armies)
        {
            pArmy->m_Player.m_aRelation[0] = pArmy->m_nArmyIndex == 0 ? 1 : 3;
            pArmy->m_Player.m_aRelation[1] = pArmy->m_nArmyIndex == 1 ? 1 : 3;
            pArmy->m_nAITick = 4;
            for (int32_t i = 0; i < 2; ++i)
                pArmy->m_apArmies[i] = armies[i].get();
        }
        for (int32_t n = 1; n <= 10; ++n)
            AddDivision(Own(), n, OWN_POSITION + Slot(n));
        UseType(-999);
    }

    CManeuverTableArmy& Own() { return *armies[0]; }
    CManeuverTableArmy& Enemy() { return *armies[1]; }

    void UseType(int32_t nFormationID) { Own().m_pArmyFormation = Formation(nFormationID); }
    CArmyFormation* Formation(int32_t nID) { return formations.m_ArmyFormations.GetFormation(nID); }
    CDivision* Division(int32_t nDivNo) { return Own().m_DivList.GetDivision(nDivNo, false, false); }
    void Eliminate(std::initializer_list<int32_t> divisions)
    {
        for (int32_t n : divisions)
            Division(n)->m_bEliminated = true;
    }

    // The point of a row of the own army facing north: its slot around the army, shifted by (a, b).
    CPoint2i PointOf(int32_t nDivNo, int32_t a, int32_t b)
    {
        return Own().m_ptPosition + Own().m_ptPosOffset + Slot(nDivNo) + CPoint2i(a, b);
    }

    CDivision* AddDivision(CArmy& army, int32_t nDivNo, CPoint2i position)
    {
        generals.push_back(std::make_unique<CPerson>(true));
        generals.back()->m_nUnitType = 0;
        generals.back()->m_nTroops = 400;
        CDivInfo info;
        info.m_pArmy = &army;
        info.m_pGeneral = generals.back().get();
        info.m_pFormation = formations.m_DivFormations.GetFormation(DIV_FORMATION_ID);
        info.m_Position = position;
        auto* pDivision = new CDivision(nDivNo, nullptr, &formations, &info, nullptr);
        pDivision->m_Position = position;
        pDivision->StoreInitialStrength();
        army.m_DivList.Add(pDivision);
        return pDivision;
    }

    void AddFormation(int32_t nID, int32_t nParentID, BYTE nSizeClass, DWORD dwMask)
    {
        auto* pFormation = new CArmyFormation(nID);
        pFormation->m_nParentID = nParentID;
        pFormation->m_nSizeClass = nSizeClass;
        pFormation->m_dwUnitTypeMask = dwMask;
        for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
        {
            pFormation->m_aptSlot[i] = Slot(i);
            pFormation->m_anSlotValueA[i] = DIV_FORMATION_ID;
            pFormation->m_abySlotDivision[i] = static_cast<BYTE>(i);
        }
        formations.m_ArmyFormations.AddTail(pFormation);
    }

    CBattlefield field;
    CFormationSet formations;
    std::vector<std::unique_ptr<CPerson>> generals;
    std::unique_ptr<CManeuverTableArmy> armies[2];
};

// A call a maneuver table's row asks for: the division, its offset from its slot and the primitive.
struct SExpectedManeuverCall
{
    int32_t nDivNo;
    int32_t a;
    int32_t b;
    SManeuverPrimitive primitive;
};

// The recorded calls against the expected ones, in order, for the army facing north.
inline void ExpectManeuverCalls(SManeuverTableField& f, const std::vector<SExpectedManeuverCall>& expected)
{
    const auto& calls = f.Own().m_Calls;
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "call " << i << " of division " << expected[i].nDivNo);
        EXPECT_EQ(calls[i].nDivNo, expected[i].nDivNo);
        EXPECT_EQ(calls[i].target, f.PointOf(expected[i].nDivNo, expected[i].a, expected[i].b));
        EXPECT_EQ(calls[i].primitive, expected[i].primitive);
    }
}
