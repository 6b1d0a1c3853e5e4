// The general-info pop-up's edits on a general of the start campaign: troops moved between his
// castle's pools and his division, a change of division type, and level-up points spent with their
// floors and the cap of 99. Every change is in the campaign's person and castle at once.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/GeneralInfoEdits.h"

using namespace cdlg;

namespace
{
struct GeneralInfoEditsTest : CampaignDialogsTest
{
    // A general at his castle with a division of light infantry and pools the test sets.
    CPerson* Prepare(int32_t nTroops, int32_t nLightPool, int32_t nCavalryPool)
    {
        CPerson* pGeneral = General();
        if (!pGeneral || !pGeneral->GetCastle())
            return nullptr;
        CCastle& castle = *pGeneral->GetCastle();
        castle.AddSoldiersOfDivType(0, nLightPool - castle.GetSoldiersOfDivType(0));
        castle.AddSoldiersOfDivType(2, nCavalryPool - castle.GetSoldiersOfDivType(2));
        pGeneral->SetUnitType(0);
        pGeneral->SetTroopCount(nTroops);
        return pGeneral;
    }
};
} // namespace

TEST_F(GeneralInfoEditsTest, TroopsMoveBetweenTheCastlesPoolAndTheDivision)
{
    CPerson* pGeneral = Prepare(10, 5, 0);
    ASSERT_NE(pGeneral, nullptr);
    CCastle& castle = *pGeneral->GetCastle();
    const int32_t nFull = CGeneralInfoEdits::GetFiguresPerUnit(*pGeneral, 0);
    ASSERT_GT(nFull, 15);
    const struct
    {
        int32_t nStep;
        int32_t nTroops;
        int32_t nPool;
    } steps[] = {
        {+1, 11, 4}, {+3, 14, 1}, {+5, 15, 0}, // the pool gives what it has
        {+1, 15, 0},                           // an empty pool gives nothing
        {-2, 13, 2},                           // back to the pool
    };
    for (const auto& s : steps)
    {
        CGeneralInfoEdits::AdjustTroops(*pGeneral, s.nStep);
        EXPECT_EQ(pGeneral->GetTroops(), s.nTroops) << s.nStep;
        EXPECT_EQ(castle.GetSoldiersOfDivType(0), s.nPool) << s.nStep;
    }
    // Minus at one soldier does nothing; the division never passes full strength.
    pGeneral->SetTroopCount(1);
    CGeneralInfoEdits::AdjustTroops(*pGeneral, -1);
    EXPECT_EQ(pGeneral->GetTroops(), 1);
    castle.AddSoldiersOfDivType(0, 500);
    CGeneralInfoEdits::AdjustTroops(*pGeneral, nFull + 50);
    EXPECT_EQ(pGeneral->GetTroops(), nFull);
}

TEST_F(GeneralInfoEditsTest, AnotherTypeReturnsAllButOneAndFillsFromItsPool)
{
    CPerson* pGeneral = Prepare(30, 0, 12);
    ASSERT_NE(pGeneral, nullptr);
    CCastle& castle = *pGeneral->GetCastle();
    CGeneralInfoEdits::ChangeDivisionType(*pGeneral, 2);
    EXPECT_EQ(pGeneral->GetUnitType(), 2);
    EXPECT_EQ(castle.GetSoldiersOfDivType(0), 29);
    EXPECT_EQ(pGeneral->GetTroops(), 13);
    EXPECT_EQ(castle.GetSoldiersOfDivType(2), 0);
    // A type the castle holds none of leaves a division of one.
    castle.AddSoldiersOfDivType(4, -castle.GetSoldiersOfDivType(4));
    CGeneralInfoEdits::ChangeDivisionType(*pGeneral, 4);
    EXPECT_EQ(pGeneral->GetTroops(), 1);
    EXPECT_EQ(castle.GetSoldiersOfDivType(2), 12);
}

TEST_F(GeneralInfoEditsTest, PointsBuySkillsAboveTheirFloorsUpToNinetyNine)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->m_nCombatSkill = 50;
    pGeneral->m_nIntelligence = 98;
    pGeneral->m_nLeadership = 40;
    pGeneral->SetLevelUpPoints(2);
    CGeneralInfoEdits edits;
    edits.SetFloors(*pGeneral);
    // Minus below the floor gives nothing back.
    EXPECT_FALSE(edits.SpendPointsOnCombatSkill(*pGeneral, -1));
    EXPECT_EQ(pGeneral->m_nCombatSkill, 50);
    EXPECT_TRUE(edits.SpendPointsOnCombatSkill(*pGeneral, +1));
    EXPECT_EQ(pGeneral->m_nCombatSkill, 51);
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), 1);
    // Up to 99 and no further; the point is kept.
    EXPECT_TRUE(edits.SpendPointsOnIntelligence(*pGeneral, +1));
    EXPECT_EQ(pGeneral->m_nIntelligence, 99);
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), 0);
    EXPECT_TRUE(edits.SpendPointsOnCombatSkill(*pGeneral, -1));
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), 1);
    EXPECT_FALSE(edits.SpendPointsOnIntelligence(*pGeneral, +1));
    EXPECT_EQ(pGeneral->m_nIntelligence, 99);
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), 1);
    // Without points plus does nothing; minus goes down to the floor only.
    EXPECT_TRUE(edits.SpendPointsOnLeadership(*pGeneral, +1));
    EXPECT_EQ(pGeneral->GetLeadership(false), 41);
    EXPECT_FALSE(edits.SpendPointsOnLeadership(*pGeneral, +1));
    EXPECT_TRUE(edits.SpendPointsOnLeadership(*pGeneral, -1));
    EXPECT_FALSE(edits.SpendPointsOnLeadership(*pGeneral, -1));
    EXPECT_EQ(pGeneral->GetLeadership(false), 40);
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), 1);
}
