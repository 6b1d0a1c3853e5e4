// The field of the stance plans of formation types 3, 7 and 10: the army formation's slots 1..10 laid
// out in three ranks behind the army's position, every slot asking for the division formation the
// divisions already have, the own divisions 1..6 and 8..10 in a line, and a hostile division in each
// strip (1 west, 2 middle, 3 east), each the target of one wing or the centre.
#pragma once

#include "TypePlansFixtures.h"

#include "divisions/ArmyFormation.h"

struct SStanceField : STypePlansField
{
    SStanceField()
    {
        CArmyFormation& formation = *Own().m_pArmyFormation;
        for (int32_t n = 0; n < CArmyFormation::SLOT_COUNT; ++n)
        {
            formation.SetSlotPoint(n, CPoint2i((n % 3 - 1) * 1500, (n / 3) * 300));
            formation.m_anSlotValueA[n] = DIV_FORMATION_ID;
        }
    }

    // The main divisions but 7 along the line.
    void AddColumns(int32_t nY = 4500)
    {
        for (int32_t n = 1; n <= 10; ++n)
            if (n != 7)
                AddDivision(Own(), n, CPoint2i(300 + 700 * n, nY));
    }

    CDivision* Own(int32_t nDivNo) { return STypePlansField::Own().m_DivList.GetDivision(nDivNo, false, false); }
    using STypePlansField::Own;

    // S(n; a, b): the slot's point around the army's position, moved by the facing offset.
    CPoint2i Slot(int32_t nSlot, int32_t a = 0, int32_t b = 0)
    {
        CArmy& army = Own();
        return army.m_pArmyFormation->GetSlotOffset(nSlot, army.m_Orientation, 1.0f) + army.m_ptPosition +
               army.m_ptPosOffset + army.GetFacingOffset(a, b);
    }

    // What a division advancing to the point with no enemy about is ordered: on past the point along
    // the army's facing (north) by the near range.
    // With a heading (degrees from the army's facing) it goes on along that instead.
    static std::string Move(int32_t nDivNo, int32_t nType, const CPoint2i& point, int32_t nNear, int32_t nHeading = 0)
    {
        CPoint2i step(0, -nNear);
        if (nHeading != 0)
        {
            COrientation heading;
            heading.SetAngle(static_cast<float>(nHeading));
            step.SetFromOrientation(heading, nNear, true);
        }
        return Word(nDivNo, nType, point + step);
    }
    static std::string Word(int32_t nDivNo, int32_t nType, const CPoint2i& point)
    {
        return std::to_string(nDivNo) + ">" + std::to_string(nType) + "@" + std::to_string(point.x) + "," +
               std::to_string(point.y);
    }
    // An order of the type at the position of a hostile division (its number).
    static std::string At(int32_t nDivNo, int32_t nType, int32_t nEnemy)
    {
        return std::to_string(nDivNo) + ">D" + std::to_string(nType) + ":" + std::to_string(nEnemy);
    }

    // The orders as words: At for an order aimed at a hostile division's position, else as Orders.
    std::vector<std::string> StanceOrders()
    {
        std::vector<std::string> words = Orders();
        for (size_t i = 0; i < words.size(); ++i)
        {
            const CRecordingArmy::SIssued& issued = Own().m_Issued[i];
            for (CDivision* pEnemy : Enemy().m_DivList)
                if (issued.m_nTargetArmy == -1 && issued.m_Target == pEnemy->GetPosition())
                    words[i] = At(issued.m_pDivision->m_nDivNo, issued.m_nType, pEnemy->m_nDivNo);
        }
        return words;
    }
};
