// The field of the formation-type plan tests: army 0 faces north from the south edge with its band
// zones laid out as three strips across the field (bands 0-1 on the west, 2-3 in the middle, 4-5 on
// the east), its own half the southern half, and one standing hostile flag near the north edge, which
// is the attack target. The orders the plans give are read back as short words, so that a test can
// compare a whole step's orders with one line of a table.
#pragma once

#include "army/AIPlansFixtures.h"

#include <string>
#include <vector>

// A step's orders as Orders() reads them back, as the tests' tables give them.
using Words = std::vector<std::string>;

struct STypePlansField : SAIPlansField
{
    static constexpr int32_t STRIP_01_END = 2700;
    static constexpr int32_t STRIP_23_END = 5300;
    // The hostile flag, the attack target of every plan here.
    static CPoint2i TargetPoint() { return CPoint2i(4000, 300); }

    STypePlansField()
    {
        CRecordingArmy& army = Own();
        army.m_aZoneRects[CArmy::ZONE_BANDS_0_AND_1] = CRect2i(0, 0, STRIP_01_END, HEIGHT);
        army.m_aZoneRects[CArmy::ZONE_BANDS_2_AND_3] = CRect2i(STRIP_01_END, 0, STRIP_23_END, HEIGHT);
        army.m_aZoneRects[CArmy::ZONE_BANDS_4_AND_5] = CRect2i(STRIP_23_END, 0, WIDTH, HEIGHT);
        army.m_aZoneRects[CArmy::ZONE_OWN_HALF] = CRect2i(0, HEIGHT / 2, WIDTH, HEIGHT);
        army.m_aZoneRects[CArmy::ZONE_WHOLE_GRID] = CRect2i(0, 0, WIDTH, HEIGHT);
        army.m_aZoneRects[CArmy::ZONE_ENEMY_REAR] = CRect2i(0, 0, WIDTH, 1000);
        PlantFlag(Enemy(), 0, TargetPoint());
    }

    // Own divisions 1..10 in a line across the own half, west to east in number order.
    void AddOwnLine(int32_t nY = 4500)
    {
        for (int32_t n = 1; n <= 10; ++n)
            AddDivision(Own(), n, CPoint2i(300 + 700 * n, nY));
    }

    // One hostile division in the middle of the north part of each strip: 1 west, 2 middle, 3 east.
    void AddEnemyInEachStrip()
    {
        AddDivision(Enemy(), 1, CPoint2i(1300, 1500));
        AddDivision(Enemy(), 2, CPoint2i(4000, 1500));
        AddDivision(Enemy(), 3, CPoint2i(6600, 1500));
    }

    // The orders given, each as "<own division>><what>": "E<n>" an attack on hostile division n,
    // "T<type>" an order of the type to the attack target, "<type>@x,y" any other order.
    // With bPlanOnly the orders of neither kind (the army's own advance) are left out.
    std::vector<std::string> Orders(CPoint2i target = TargetPoint(), bool bPlanOnly = false) const
    {
        std::vector<std::string> words;
        for (const CRecordingArmy::SIssued& issued : armies[0]->m_Issued)
        {
            std::string word = std::to_string(issued.m_pDivision->m_nDivNo) + ">";
            if (issued.m_nTargetArmy == 1)
                word += "E" + std::to_string(issued.m_nTargetDivNo);
            else if (issued.m_Target == target)
                word += "T" + std::to_string(issued.m_nType);
            else if (bPlanOnly)
                continue;
            else
                word += std::to_string(issued.m_nType) + "@" + std::to_string(issued.m_Target.x) + "," +
                        std::to_string(issued.m_Target.y);
            words.push_back(word);
        }
        return words;
    }

    // The situation the last assessment would have stored.
    void SetShares(float s0, float s2, float s4)
    {
        CBattleConditionFormation& s = Own().m_Situation;
        s.m_fMinRatioA = s.m_fMaxRatioA = s0;
        s.m_fMinRatioB = s.m_fMaxRatioB = s2;
        s.m_fMinRatioC = s.m_fMaxRatioC = s4;
    }
    void SetFrontGap(int32_t nGap) { Own().m_Situation.m_nMaxValueG = nGap; }
};
