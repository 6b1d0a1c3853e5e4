// What the army tells its structures from the battle's own state: the general's nation's ability
// word (a nation that knows the improved ladder gives the assailants that ladder).
#include "CastleBattle.h"
#include "persons/PersonFixtures.h"

#include "army/Army.h"
#include "nations/Nation.h"

#include <gtest/gtest.h>

namespace
{
// The ladder's extra flag of the improved ladder.
constexpr DWORD IMPROVED_LADDER = 0x80000;

// A campaign whose one nation knows the improved siege ladder (or not).
class CLadderCampaign : public CTestCampaign
{
public:
    CNation* GetNationOfPerson(const CPerson&) const override { return &m_Nation; }
    DWORD GetNationTraits(const CNation&) const override { return m_dwTraits; }
    DWORD m_dwTraits = NATION_ABILITY_SIEGE_LADDER;

private:
    mutable CNation m_Nation;
};

class BattleOwnerHooksTest : public CCastleBattleTest
{
protected:
    CLadderCampaign m_Campaign;
};
} // namespace

TEST_F(BattleOwnerHooksTest, TheAssailantsCarryTheImprovedLadderWhenTheirGeneralsNationKnowsIt)
{
    for (DWORD dwTraits :
         {static_cast<DWORD>(NATION_ABILITY_SIEGE_LADDER), static_cast<DWORD>(NATION_ABILITY_BOILING_OIL)})
    {
        m_Campaign.m_dwTraits = dwTraits;
        SCastleBattle* pBattle = StartCastle({C10, 4, 2, 1},
                                             [this](CBattleInfo& setup)
                                             {
                                                 for (CPerson* pPerson : setup.m_aArmies[0].GetPersons())
                                                     m_Campaign.Attach(*pPerson);
                                             });
        ASSERT_NE(pBattle, nullptr);
        const std::vector<CTerrain*> ladders = Structures(pBattle->Field(), TERRAIN_LADDER);
        ASSERT_FALSE(ladders.empty());
        for (const CTerrain* pLadder : ladders)
            EXPECT_EQ((pLadder->m_dwExtraFlags & IMPROVED_LADDER) != 0, dwTraits == NATION_ABILITY_SIEGE_LADDER)
                << "traits " << dwTraits;
    }
}
