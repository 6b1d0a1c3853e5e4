#include "units/Unit.h"

#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{
constexpr std::uintptr_t LINE = 64;

template <class T> std::uintptr_t FirstLine(const T& member)
{
    return reinterpret_cast<std::uintptr_t>(&member) / LINE;
}
template <class T> std::uintptr_t LastLine(const T& member)
{
    return (reinterpret_cast<std::uintptr_t>(&member) + sizeof(T) - 1) / LINE;
}
} // namespace

// The passes over the whole field read a few fields of every unit: a member added in the wrong place
// pushes them onto more cache lines without changing any result, so the places are checked here.
TEST(UnitLayout, TheFieldsEveryPassReadsShareALineAndTheUnitKeepsItsSize)
{
    SUnitOwners owners;
    const std::unique_ptr<CUnit> pUnit = owners.MakeUnit(0, 4);
    const CUnit& unit = *pUnit;
    EXPECT_LE(sizeof(CUnit), 1472U);

    // The battlefield pointer, the previous position and the walk's memory share the line before
    // the position, which starts a line; the unit's life follows the position in its line (all the
    // divisions' and battalions' walks read of most units); the occupied rectangle, the class and
    // the unit's kind, side and owners fill the next one.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&unit.m_ptPosition) % LINE, 0U);
    EXPECT_EQ(FirstLine(unit.m_pBattlefield), FirstLine(unit.m_ptPosition) - 1);
    EXPECT_EQ(FirstLine(unit.m_pOwnStandingField), FirstLine(unit.m_ptPosition) - 1);
    EXPECT_EQ(LastLine(unit.m_VelocityFacing), FirstLine(unit.m_ptPosition) - 1);
    for (const std::uintptr_t nLine :
         {FirstLine(unit.m_bActive), FirstLine(unit.m_bAlive), FirstLine(unit.m_bEliminated),
          FirstLine(unit.m_bRunning), LastLine(unit.m_nRegroupDelay)})
        EXPECT_EQ(nLine, FirstLine(unit.m_ptPosition));
    const std::uintptr_t nHot = FirstLine(unit.m_ptPosition) + 1;
    EXPECT_EQ(FirstLine(unit.GetOccupiedRect()), nHot);
    EXPECT_EQ(LastLine(unit.m_pArmy), nHot);

    // Every unit's step reads eight lines in a row, from the battlefield pointer to the facing
    // before the last turn; what only some steps read comes after them.
    EXPECT_EQ(LastLine(unit.m_InitialFacing) - FirstLine(unit.m_pBattlefield) + 1, 8U);
    EXPECT_GT(FirstLine(unit.m_aAnimRanges), LastLine(unit.m_InitialFacing));
    // The passes after the units' steps (altitude, walk speed, emotions) read one line of each unit
    // beyond the position's and the next.
    const std::uintptr_t nLate = FirstLine(unit.m_fGroundAltitude);
    for (const std::uintptr_t nLine :
         {FirstLine(unit.m_fGroundSpeed), FirstLine(unit.m_bOnStructure), FirstLine(unit.m_nAltitudeState),
          FirstLine(unit.m_nEmotionTime), LastLine(unit.m_nEmotion)})
        EXPECT_EQ(nLine, nLate);

    // The step's start follows; the values the battalions' passes read have a line of their own.
    EXPECT_EQ(FirstLine(unit.m_pDivision), nHot + 1);
    EXPECT_EQ(FirstLine(unit.m_fMorale), LastLine(unit.m_bClimbMark));
}
