/*
 * Checks the animation side of a unit: the frame ranges it gets from its type and its army's
 * civilization, the stepping of its frame through a range, and what it passes on to its sprites.
 * The sprites are optional, and the unit's own marker flag works without them. Where they matter,
 * recording sprites are attached to the unit and read after each call to see what it last sent.
 */
#include "units/AnimRangeSet.h"
#include "units/Unit.h"
#include "units/UnitSprite.h"

#include "UnitFixtures.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the arguments of the latest call and draws nothing. The column and the alpha start at -1,
// a value no test expects, so a call that never came shows up.
class CRecordingSprite : public CUnitSprite
{
public:
    void SetCellColumn(int32_t nColumn) override { m_nColumn = nColumn; }
    void SetFieldPosition(const CPoint2i& pt) override { m_Position = pt; }
    void Show(bool bOnField, float fVisibility) override
    {
        m_bOnField = bOnField;
        m_fAlpha = fVisibility;
    }

    int32_t m_nColumn = -1;
    CPoint2i m_Position = CPoint2i(0, 0);
    bool m_bOnField = false;
    float m_fAlpha = -1.0f;
};
} // namespace

TEST(UnitAnimationTest, RangesFollowTheUnitTypeAndTheArmysCivilization)
{
    SUnitOwners eighth(8);
    // A new unit has the ranges of its type already; setting them again changes nothing.
    auto pInfantry = eighth.MakeUnit(1, 3);
    EXPECT_EQ(pInfantry->m_aAnimRanges[CAnimRangeSet::RANGE_RUN][0], 1);
    EXPECT_EQ(pInfantry->m_aAnimRanges[CAnimRangeSet::RANGE_RUN][1], 10);
    EXPECT_EQ(pInfantry->m_nAnimFramesPerDir, 8);
    EXPECT_FALSE(pInfantry->m_bAnimFlag);

    SUnitOwners second(2);
    auto pOther = second.MakeUnit(1, 3);
    pOther->SetAnimationRanges();
    EXPECT_EQ(pOther->m_aAnimRanges[CAnimRangeSet::RANGE_WALK][0], 35);

    auto pRider = second.MakeUnit(2, 0);
    EXPECT_EQ(pRider->m_nAnimFramesPerDir, 16);
    EXPECT_TRUE(pRider->m_bAnimFlag);
    // A type beyond the table clears the flag and keeps the rest.
    pRider->m_nUnitType = 10;
    pRider->SetAnimationRanges();
    EXPECT_FALSE(pRider->m_bAnimFlag);
    EXPECT_EQ(pRider->m_nAnimFramesPerDir, 16);
}

TEST(UnitAnimationTest, PlayAnimationStepsTheUnitsFrameAndFallsOnTheGround)
{
    CEditionScope editions(0x100000);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 0);
    pUnit->SetAnimationRanges();
    // Starting on the last frame of the range 1 to 10 shows the wrap back to 1, followed by an
    // ordinary step to 2.
    pUnit->m_nAnimFrame = 10;
    pUnit->PlayAnimation(1, 10);
    EXPECT_EQ(pUnit->m_nAnimFrame, 1);
    pUnit->PlayAnimation(1, 10);
    EXPECT_EQ(pUnit->m_nAnimFrame, 2);

    // Without a battlefield the ground is at 0.
    pUnit->m_dwState |= CUnit::STATE_FALLS;
    pUnit->m_fAltitude = 10.0;
    // Seven steps lead from 31 to 38, and the other three calls of the loop hold that frame while
    // the unit is above the ground. Once its altitude is 0, one more call goes straight to the
    // last frame, 40.
    pUnit->m_nAnimFrame = 31;
    for (int32_t i = 0; i < 10; ++i)
        pUnit->PlayAnimation(31, 40);
    EXPECT_EQ(pUnit->m_nAnimFrame, 38);
    pUnit->m_fAltitude = 0.0;
    pUnit->PlayAnimation(31, 40);
    EXPECT_EQ(pUnit->m_nAnimFrame, 40);
}

TEST(UnitAnimationTest, AUnitWithoutSpritesWorksTheSame)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4);
    // No sprite was ever set, so the calls below must cope with null sprite pointers.
    pUnit->ShowSprite(true);
    EXPECT_TRUE(pUnit->m_bMarkerShown);
    pUnit->UpdateSprite();
    pUnit->HideSprites();
    EXPECT_TRUE(pUnit->m_bMarkerShown);
}

TEST(UnitAnimationTest, TheMarkerShowsSelectionAndHidesOffTheField)
{
    CBattlefield field;
    field.CreateCellGrid(400, 400, 50);
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(1, 4, CPoint2i(100, 100), &field);
    CRecordingSprite marker;
    CRecordingSprite overlay;
    pUnit->SetSprite(&marker);
    pUnit->m_pOverlaySprite = &overlay;

    pUnit->ShowSprite(true);
    EXPECT_EQ(marker.m_nColumn, CUnitSprite::COLUMN_SELECTED);
    pUnit->ShowSprite(false);
    EXPECT_EQ(marker.m_nColumn, CUnitSprite::COLUMN_NORMAL);
    EXPECT_FALSE(pUnit->m_bMarkerShown);

    pUnit->m_fVisibility = 0.75f;
    pUnit->UpdateSprite();
    EXPECT_TRUE(marker.m_bOnField);
    EXPECT_EQ(marker.m_Position, CPoint2i(100, 100));
    EXPECT_FLOAT_EQ(marker.m_fAlpha, 0.75f);
    // The right edge lies outside the field.
    pUnit->m_ptPosition = CPoint2i(400, 100);
    pUnit->UpdateSprite();
    EXPECT_FALSE(marker.m_bOnField);
    // The corner at 0 counts as inside while 400 did not: a field of 400 covers the positions 0 to
    // 399.
    pUnit->m_ptPosition = CPoint2i(0, 0);
    pUnit->UpdateSprite();
    EXPECT_TRUE(marker.m_bOnField);
    // The position is still on the field, so being dead is enough to take the marker off it.
    pUnit->m_bAlive = false;
    pUnit->UpdateSprite();
    EXPECT_FALSE(marker.m_bOnField);

    pUnit->ShowSprite(true);
    pUnit->HideSprites();
    // Hiding moves the overlay to a point far outside the field.
    EXPECT_EQ(overlay.m_Position, CPoint2i(-1000, -1000));
    EXPECT_EQ(marker.m_nColumn, CUnitSprite::COLUMN_NORMAL);
    // Hiding resets the marker's column but leaves the unit's own flag set, so the flag cannot be
    // used to tell whether the sprite is hidden.
    EXPECT_TRUE(pUnit->m_bMarkerShown);

    // A unit booked as lost leaves the field with its sprites hidden.
    overlay.m_Position = CPoint2i(0, 0);
    // The overlay was put back to (0, 0) and the marker is selected again, so the values checked
    // next must come from CountAsLost and not from the earlier hiding.
    pUnit->ShowSprite(true);
    pUnit->CountAsLost();
    EXPECT_EQ(overlay.m_Position, CPoint2i(-1000, -1000));
    EXPECT_EQ(marker.m_nColumn, CUnitSprite::COLUMN_NORMAL);
}
