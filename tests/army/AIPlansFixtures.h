// Two hostile armies on an open field for the tests of the battle AI's order primitives, target
// selection and sub-plans. The armies are built without divisions; a test places the divisions it
// needs by hand. The armies record the orders handed to their divisions instead of delivering them,
// so that a test sees exactly what the AI asked for.
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "divisions/ArmyFormation.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <memory>
#include <vector>

class CRecordingArmy : public CArmy
{
public:
    struct SIssued
    {
        CDivision* m_pDivision = nullptr;
        int32_t m_nType = 0;
        CPoint2i m_Target;
        int32_t m_nFormationID = 0;
        float m_fFacing = 0.0f;
        int32_t m_nTargetArmy = 0;
        int32_t m_nTargetDivNo = 0;
        bool m_bClearQueue = false;
    };

    CRecordingArmy(int32_t nIndex, CBattlefield* pField, CFormationSet* pFormations, CArmyInfo& info)
        : CArmy(nIndex, pField, pFormations, info, nullptr, false)
    {
    }

    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override
    {
        (void)bFlush, (void)bStoreFlag, (void)bIgnoreLureOut;
        m_Issued.push_back({pDivision, pOrder->m_nType, pOrder->m_ptTarget, pOrder->m_nFormationID,
                            pOrder->m_Facing.GetAngle(), pOrder->m_nTargetArmy, pOrder->m_nTargetDivNo, bClearQueue});
        delete pOrder;
    }

    std::vector<SIssued> m_Issued;
};

// Army 0 faces north (toward decreasing y) from the south edge, army 1 south from the north edge.
struct SAIPlansField
{
    static constexpr int32_t WIDTH = 8000;
    static constexpr int32_t HEIGHT = 6000;
    static constexpr int32_t DIV_FORMATION_ID = 3;
    static constexpr int32_t OTHER_DIV_FORMATION_ID = 4;
    static constexpr int32_t ARMY_FORMATION_ID = 1;

    SAIPlansField()
    {
        field.CreateCellGrid(HEIGHT, WIDTH, 500);
        formations.m_BattFormations.AddTail(new CBattFormation(1));
        formations.m_DivFormations.AddTail(new CDivFormation(DIV_FORMATION_ID));
        formations.m_DivFormations.AddTail(new CDivFormation(OTHER_DIV_FORMATION_ID));
        auto* pArmyFormation = new CArmyFormation(ARMY_FORMATION_ID);
        formations.m_ArmyFormations.AddTail(pArmyFormation);
        for (int32_t i = 0; i < 2; ++i)
        {
            CArmyInfo info;
            for (int32_t& nID : info.m_nGeneralIDs)
                nID = CArmyInfo::NO_PERSON;
            info.m_nArmyFormationID = ARMY_FORMATION_ID;
            info.m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
            info.m_Player.m_aRelation[i] = CPlayer::RELATION_ALLIED;
            info.m_Player.m_aRelation[1 - i] = CPlayer::RELATION_HOSTILE;
            info.m_Orientation.SetAngle(i == 0 ? 0.0f : 180.0f);
            info.m_ptPosition = i == 0 ? CPoint2i(WIDTH / 2, HEIGHT - 1000) : CPoint2i(WIDTH / 2, 1000);
            armies[i] = std::make_unique<CRecordingArmy>(i, &field, &formations, info);
        }
        for (auto& pArmy : armies)
        {
            // What the battle screen sets up once every army is built.
            pArmy->m_Player.m_aRelation[0] = pArmy->m_nArmyIndex == 0 ? 1 : 3;
            pArmy->m_Player.m_aRelation[1] = pArmy->m_nArmyIndex == 1 ? 1 : 3;
            pArmy->m_Orientation.SetAngle(pArmy->m_nArmyIndex == 0 ? 0.0f : 180.0f);
            pArmy->m_pArmyFormation = pArmyFormation;
            pArmy->m_nAITick = 4;
            for (int32_t i = 0; i < 2; ++i)
                pArmy->m_apArmies[i] = armies[i].get();
        }
    }

    CRecordingArmy& Own() { return *armies[0]; }
    CRecordingArmy& Enemy() { return *armies[1]; }

    // A division of the army at the position, with a general of the unit type and troops; the army
    // owns it. Its starting strength is stored, so its strength ratio is 1.
    CDivision* AddDivision(CArmy& army, int32_t nDivNo, CPoint2i position, int32_t nUnitType = 0, int32_t nTroops = 400)
    {
        generals.push_back(std::make_unique<CPerson>(true));
        generals.back()->m_nUnitType = nUnitType;
        generals.back()->m_nTroops = nTroops;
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

    // A flag of the army standing at the position (the field does not own it: the fixture does).
    CFlag* PlantFlag(CArmy& army, int32_t nIndex, CPoint2i position)
    {
        flags.push_back(std::make_unique<CFlag>(0, nIndex + 2 * army.m_nArmyIndex, position, &army));
        army.m_apFlags[nIndex] = flags.back().get();
        return flags.back().get();
    }

    // The draw a range draw of the default stream would give next, without drawing it.
    struct SStreamPeek
    {
        explicit SStreamPeek(DWORD nSeed) : stream(nSeed, 0) {}
        int32_t Next(int32_t nLow, int32_t nHigh) { return MATH_ScaleRandomValue(stream.Next(), nLow, nHigh); }
        CRandStream stream;
    };

    CBattlefield field;
    CFormationSet formations;
    std::vector<std::unique_ptr<CPerson>> generals;
    std::vector<std::unique_ptr<CFlag>> flags;
    std::unique_ptr<CRecordingArmy> armies[2];
};
