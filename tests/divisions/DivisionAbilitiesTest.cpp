// The general's special abilities: their reach, the enemy general's resistance to each deception
// with scripted draws, the morale gift, and what an ability does without a target or a recharge.
#include "DivisionFixtures.h"
#include "persons/GenerationCampaign.h"

#include "divisions/Battalion.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/SpecialItem.h"
#include "support/EditionScope.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Hands out scripted draws and counts them; a draw past the script fails the test.
class CScriptedDraws
{
public:
    // An empty script is how a case states that no draw may be made: the first call then fails.
    explicit CScriptedDraws(std::vector<int32_t> values) : m_Values(std::move(values)) {}
    CDivision::AbilityDraw Draw()
    {
        // The function captures this object by pointer, so the script must outlive it. Copies of
        // the function share one counter, which keeps Used() right however the function is passed
        // on.
        return [this](int32_t nLow, int32_t nHigh)
        {
            // Both bounds are checked on each call, so a rule that rolls on another scale fails
            // even when its answer happens to fit.
            EXPECT_EQ(nLow, 1);
            EXPECT_EQ(nHigh, 100);
            EXPECT_LT(m_nUsed, m_Values.size());
            // EXPECT_LT reports but does not return, so the index is guarded again here. The 0
            // handed out lies outside the 1 to 100 range.
            return m_nUsed < m_Values.size() ? m_Values[m_nUsed++] : 0;
        };
    }
    size_t Used() const { return m_nUsed; }

private:
    std::vector<int32_t> m_Values;
    size_t m_nUsed = 0;
};

// One row of a resistance table. The lure test leaves the light unused, and the fear test leaves
// both the light and the item unused.
struct SResistCase
{
    // The resisting general's skill minus that of the ability's user: positive when the target is
    // ahead.
    int32_t nLead;
    bool bItem;
    bool bNight;
    int32_t nDraw; // -1: no draw may be made
    bool bResists;
};

TEST(DivisionAbilities, FalseCommandResistanceByLeadItemAndLight)
{
    // The rows sit in pairs on either side of a bar. With the item by night and a lead of 2 the
    // bar is 30 - 6 = 24, so 23 fails and 24 resists. With a lead of -2 the test turns round: -3 x
    // -2 = 6, so 5 resists and 6 does not.
    const SResistCase cases[] = {
        // Without the item an enemy no cleverer than the user never resists, and draws nothing.
        {0, false, false, -1, false},
        {-4, false, true, -1, false},
        // By night, 5 cleverer: resists from 65 on (success below 65).
        {5, false, true, 64, false},
        {5, false, true, 65, true},
        // By day the bar is 50 - 3d.
        {5, false, false, 34, false},
        {5, false, false, 35, true},
        // With the item, cleverer by day: always, without a draw; by night from 30 - 3d.
        {1, true, false, -1, true},
        {2, true, true, 23, false},
        {2, true, true, 24, true},
        // With the item and less clever: when the draw is below -3d.
        {-2, true, false, 5, true},
        {-2, true, false, 6, false},
        {0, true, true, 1, false},
    };
    for (const SResistCase& c : cases)
    {
        // A draw of -1 becomes an empty script, any other value a script of exactly one draw.
        CScriptedDraws draws(c.nDraw < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.nDraw});
        EXPECT_EQ(CDivision::ResistsCommand(c.nLead, c.bItem, c.bNight, draws.Draw()), c.bResists)
            << "lead " << c.nLead << " item " << c.bItem << " night " << c.bNight << " draw " << c.nDraw;
        // The count matters as well as the answer: a rule decided by the lead alone must use no
        // draw, and a rolled one must use exactly one.
        EXPECT_EQ(draws.Used(), c.nDraw < 0 ? 0u : 1u);
    }
}

TEST(DivisionAbilities, LureResistance)
{
    // With a lead of 4 and no item the bar is 50 - 12 = 38, hence the pair 37 and 38. At equal
    // skill with the item a draw is still used up, although neither 1 nor 100 can resist.
    const SResistCase cases[] = {
        // The item: cleverer always sees through it; equally clever never does (the draw cannot be below 0).
        {1, true, false, -1, true},
        {0, true, false, 1, false},
        {0, true, false, 100, false},
        // Without it: only a cleverer general, from 50 - 3d.
        {0, false, false, -1, false},
        {4, false, false, 37, false},
        {4, false, false, 38, true},
    };
    for (const SResistCase& c : cases)
    {
        CScriptedDraws draws(c.nDraw < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.nDraw});
        EXPECT_EQ(CDivision::ResistsLure(c.nLead, c.bItem, draws.Draw()), c.bResists)
            << "lead " << c.nLead << " item " << c.bItem << " draw " << c.nDraw;
        EXPECT_EQ(draws.Used(), c.nDraw < 0 ? 0u : 1u);
    }
}

TEST(DivisionAbilities, FearResistance)
{
    // A lead of 1 puts the bar at 50 - 3 = 47. At zero or below the answer is fixed and nothing is
    // drawn.
    const SResistCase cases[] = {
        {0, false, false, -1, false},
        {-10, false, false, -1, false},
        // 10 more skilled: resists from 50 - 30 = 20 on.
        {10, false, false, 19, false},
        {10, false, false, 20, true},
        {1, false, false, 47, true},
        {1, false, false, 46, false},
    };
    for (const SResistCase& c : cases)
    {
        CScriptedDraws draws(c.nDraw < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.nDraw});
        EXPECT_EQ(CDivision::ResistsFear(c.nLead, draws.Draw()), c.bResists) << "lead " << c.nLead;
        EXPECT_EQ(draws.Used(), c.nDraw < 0 ? 0u : 1u);
    }
}

TEST(DivisionAbilities, MoraleGiftIsHalfTheScorePlus500Within1To1000)
{
    // Odd scores pin the rounding: 401 gives 200.5 + 500 = 700.5 and must become 701, where
    // cutting the half off would give 700. The large scores pin the limits: 1200 would give 1100
    // and -1200 would give -100.
    const struct
    {
        int32_t nScore;
        int32_t nGift;
    } cases[] = {{0, 500}, {1200, 1000}, {-1200, 1}, {999, 1000}, {401, 701}, {-998, 1}, {-996, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CDivision::GetMoraleGift(c.nScore), c.nGift) << c.nScore;
}

// An army that answers the abilities' questions from the test and records the recharges.
class CAbilityArmy : public CTestDivisionArmy
{
public:
    // One flag answers for whichever person is asked about.
    bool IsSkillReady(const CPerson*) const override { return m_bReady; }
    // Nothing is timed here. The call is only noted, so m_bReady stays as the test set it and an
    // ability can be used again at once.
    void ResetSkillTimer(CPerson*, DWORD dwBit, bool bSuccess) override { m_Recharges.push_back({dwBit, bSuccess}); }
    // The division, the point and the reach do not filter anything: the test decides who is in
    // reach by filling the two vectors. Units are appended to the list, which is not cleared
    // first.
    void GetUnitsInReach(const CDivision*, const CPoint2i&, int32_t nReach, bool bAllied, CUnitList& out) const override
    {
        m_nLastReach = nReach;
        for (CUnit* pUnit : bAllied ? m_Allies : m_Enemies)
            out.AddTail(pUnit);
    }
    int32_t GetLightLevel() const override { return m_nLight; }

    bool m_bReady = true;
    int32_t m_nLight = 100;
    std::vector<CUnit*> m_Allies;
    std::vector<CUnit*> m_Enemies;
    // Mutable because the const query above writes it; -1 means that no reach has been asked for
    // yet.
    mutable int32_t m_nLastReach = -1;
    // Ability bit and success flag, in the order of the calls.
    std::vector<std::pair<DWORD, bool>> m_Recharges;
};
} // namespace

TEST(DivisionAbilities, ReachByLeadershipEditionAndAbility)
{
    SDivisionOwners owners;
    CPerson* pGeneral = owners.MakeGeneral(0, 2000);
    // The first edition's reaches are multiples of 30 + 10 = 40: 5 x 40 = 200, 15 x 40 = 600 and
    // 3.5 x 40 = 140. The values listed for the other two are 65 % of these: 130, 390 and 91.
    pGeneral->m_nLeadership = 30;
    auto pDivision = owners.MakeDivision(1, pGeneral);
    // Stops the test if the division has no leader unit, so that a failure below is about the
    // reach itself.
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    const struct
    {
        DWORD dwEdition;
        DWORD dwBit;
        int32_t nReach;
    } cases[] = {
        {0x100000, CDivision::ABILITY_FEAR, 200},   {0x100000, CDivision::ABILITY_FALSE_COMMAND, 600},
        {0x100000, CDivision::ABILITY_HEAL, 140},   {0x100000, CDivision::ABILITY_WIND, 200},
        {0x200000, CDivision::ABILITY_MORALE, 130}, {0x400000, CDivision::ABILITY_PARALYZE, 390},
        {0x400000, CDivision::ABILITY_HEAL, 91},
    };
    for (const auto& c : cases)
    {
        // Made anew inside the loop, so one row's edition ends before the next row sets its own.
        CEditionScope edition(c.dwEdition);
        EXPECT_EQ(pDivision->GetAbilityRange(c.dwBit), c.nReach) << std::hex << c.dwEdition << " " << c.dwBit;
    }
    // Done last, because the division stays without a general from here on. The reach must then be
    // 0, not a read through the null pointer.
    pDivision->m_pGeneral = nullptr;
    EXPECT_EQ(pDivision->GetAbilityRange(CDivision::ABILITY_FEAR), 0);
}

TEST(DivisionAbilities, HealWithNobodyInReachPostsNothingAndKeepsTheRecharge)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    // Declared before the division, which holds a plain pointer to it: locals go in reverse order,
    // so the division is destroyed first.
    CAbilityArmy army;
    auto pDivision = owners.MakeDivision(1, owners.MakeGeneral(0, 2000));
    pDivision->m_pArmy = &army;
    // m_Allies is empty, so the army offers nobody to heal.
    pDivision->UseHeal(pDivision->m_Position);
    EXPECT_TRUE(army.m_Messages.empty());
    EXPECT_TRUE(army.m_Recharges.empty());
}

TEST(DivisionAbilities, DeceptionWithNoEnemyInReachPostsNoTarget)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    CAbilityArmy army;
    auto pDivision = owners.MakeDivision(1, owners.MakeGeneral(0, 2000));
    pDivision->m_pArmy = &army;
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    pDivision->UseFalseCommand(pDivision->m_Position);
    // An assertion rather than an expectation, since the next lines index the first message.
    ASSERT_EQ(army.m_Messages.size(), 1u);
    // Unlike healing, a deception that finds nobody still posts a message, with -1 as its index.
    EXPECT_EQ(army.m_Messages[0].m_nIndex, -1);
    EXPECT_EQ(army.m_Messages[0].m_pDivision, pDivision.get());
    // A try without a target costs no recharge.
    EXPECT_TRUE(army.m_Recharges.empty());
}

TEST(DivisionAbilities, NothingWithoutTheEditionOrBeforeTheRecharge)
{
    SDivisionOwners owners;
    CAbilityArmy army;
    auto pDivision = owners.MakeDivision(1, owners.MakeGeneral(0, 2000));
    pDivision->m_pArmy = &army;
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    {
        // With no edition bit set the abilities do nothing, although the army reports them as
        // ready. Water shows this by returning null instead of a general.
        CEditionScope edition(0);
        pDivision->UseGodOfWar(pDivision->m_Position);
        pDivision->UseFear(pDivision->m_Position);
        EXPECT_EQ(pDivision->UseWater(pDivision->m_Position), nullptr);
    }
    {
        CEditionScope edition(0x100000);
        // Nothing sets this back, so it holds for the rest of the test.
        army.m_bReady = false;
        pDivision->UseGodOfWar(pDivision->m_Position);
        pDivision->UseParalyze(pDivision->m_Position);
        // Water and rocks need no recharge.
        EXPECT_EQ(pDivision->UseRocks(pDivision->m_Position), pDivision->m_pGeneral);
    }
    // Both blocks share one army, so this covers every call above, the rocks included: they return
    // the general but post no message and start no recharge.
    EXPECT_TRUE(army.m_Messages.empty());
    EXPECT_TRUE(army.m_Recharges.empty());
}

TEST(DivisionAbilities, GodOfWarAnnouncesRechargesAndSucceeds)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    CAbilityArmy army;
    auto pDivision = owners.MakeDivision(1, owners.MakeGeneral(0, 2000));
    pDivision->m_pArmy = &army;
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    pDivision->UseGodOfWar(pDivision->m_Position);
    // The order counts: index 0 comes first, then index 1.
    ASSERT_EQ(army.m_Messages.size(), 2u);
    EXPECT_EQ(army.m_Messages[0].m_nIndex, 0);
    EXPECT_EQ(army.m_Messages[1].m_nIndex, 1);
    ASSERT_EQ(army.m_Recharges.size(), 1u);
    // The second value is the success flag passed to ResetSkillTimer.
    EXPECT_EQ(army.m_Recharges[0], std::make_pair(CDivision::ABILITY_GOD_OF_WAR, true));
}

TEST(DivisionAbilities, ComputerGeneralWithOnlyFearUsesItAbove30WhenEnemiesAreNear)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    CAbilityArmy army;
    CPerson* pGeneral = owners.MakeGeneral(0, 2000);
    // With a single ability, any message posted below must come from fear.
    pGeneral->m_dwAbilities = CDivision::ABILITY_FEAR;
    auto pDivision = owners.MakeDivision(1, pGeneral);
    pDivision->m_pArmy = &army;
    SDivisionOwners enemyOwners(1);
    CPerson* pEnemyGeneral = enemyOwners.MakeGeneral(0, 2000);
    // The fear finds the division leader whose commander leads.
    pEnemyGeneral->m_nLeadership = 10;
    auto pEnemy = enemyOwners.MakeDivision(2, pEnemyGeneral);
    CUnit* pEnemyLeader = pEnemy->GetLeaderUnit(false, true, false);
    ASSERT_NE(pEnemyLeader, nullptr);
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    army.m_Enemies.push_back(pEnemyLeader);
    int32_t nUses = 0;
    // Integer arithmetic turns the limits below into 110 and 170, both excluded. Use on draws
    // above 30 out of 100 would give about 140.
    const int32_t nTries = 200;
    // Seeded once before the loop. Seeding inside it would repeat the same draws on every try.
    MATH_SeedRandomStream(0, 77);
    for (int32_t i = 0; i < nTries; ++i)
    {
        // Emptied before each try, so a message found afterwards belongs to this try. Several
        // messages from one use still count once.
        army.m_Messages.clear();
        pDivision->UseSpecialAbilityAI();
        nUses += army.m_Messages.empty() ? 0 : 1;
    }
    // About 70 %: a seeded stream keeps the count fixed; the band guards the rule, not the stream.
    EXPECT_GT(nUses, nTries * 55 / 100);
    EXPECT_LT(nUses, nTries * 85 / 100);
}

TEST(DivisionAbilities, FearShakesTheEnemiesAndSendsThemRunningFromTheGeneral)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    CAbilityArmy army;
    auto pDivision = owners.MakeDivision(1, owners.MakeGeneral(0, 2000));
    pDivision->m_pArmy = &army;
    SDivisionOwners enemyOwners(1);
    CPerson* pEnemyGeneral = enemyOwners.MakeGeneral(0, 2000);
    pEnemyGeneral->m_nLeadership = 10;
    auto pEnemy = enemyOwners.MakeDivision(2, pEnemyGeneral, CPoint2i(5300, 5000));
    const CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
    ASSERT_NE(pLeader, nullptr);
    CUnit* pEnemyLeader = pEnemy->GetLeaderUnit(false, true, false);
    ASSERT_NE(pEnemyLeader, nullptr);
    CBattalion* pBattalion = pEnemy->m_BattList.GetBattalion(0, true, true);
    // Guards the fixed indexes 1 and 2 below.
    ASSERT_GE(pBattalion->m_Units.GetCount(), 3);
    CUnit* pClimber = pBattalion->m_Units.GetAt(1);
    CUnit* pRouted = pBattalion->m_Units.GetAt(2);
    // Both the state flag and the action are set before the fear strikes, so the test can tell
    // whether the climb was left alone.
    pClimber->m_dwState |= CUnit::STATE_CLIMBS;
    pClimber->m_Action.SetType(19);
    pRouted->m_Action.SetType(5);
    for (CUnit* pUnit : {pEnemyLeader, pClimber, pRouted})
    {
        // A common starting value, so any loss of morale shows as a value below 2000.
        pUnit->m_fMorale = 2000.0;
        army.m_Enemies.push_back(pUnit);
    }
    pDivision->UseFear(pLeader->GetPosition());
    ASSERT_EQ(army.m_Recharges.size(), 1u);
    EXPECT_EQ(army.m_Recharges[0], std::make_pair(CDivision::ABILITY_FEAR, true));
    for (CUnit* pUnit : {pEnemyLeader, pClimber, pRouted})
    {
        // Fear shakes all three, including the two that will not be sent running.
        EXPECT_LT(pUnit->m_fMorale, 2000.0);
        EXPECT_EQ(pUnit->GetEmotionKind(), 1);
    }
    // The leader runs 224 on, straight away from the general who frightened him.
    EXPECT_EQ(pEnemyLeader->GetActionType(), 4);
    EXPECT_TRUE(pEnemyLeader->m_bAIMark);
    // No battle step has run, so the unit still stands where it was frightened and the difference
    // is the whole run ordered.
    const CPoint2i run = pEnemyLeader->m_Action.GetTargetPoint() - pEnemyLeader->GetPosition();
    const CPoint2i away = pEnemyLeader->GetPosition() - pLeader->GetPosition();
    // The target is a whole-number point, so the length can miss 224 by the rounding of both
    // coordinates.
    EXPECT_NEAR(std::hypot(run.x, run.y), 224.0, 1.5);
    // A positive dot product means the run leads away from the general, not towards him. The
    // products are taken in 64 bits so that they cannot overflow.
    EXPECT_GT(static_cast<int64_t>(run.x) * away.x + static_cast<int64_t>(run.y) * away.y, 0);
    // Off the line from the general by rounding only.
    const double dCross = static_cast<double>(run.x) * away.y - static_cast<double>(run.y) * away.x;
    EXPECT_LE(std::abs(dCross) / std::hypot(away.x, away.y), 1.5);
    // A climber cannot let go and a fleeing unit already runs.
    EXPECT_EQ(pClimber->GetActionType(), 19);
    // The mark that the leader received is absent, so no run was ordered here.
    EXPECT_FALSE(pClimber->m_bAIMark);
    EXPECT_EQ(pRouted->GetActionType(), 5);
    EXPECT_FALSE(pRouted->m_bAIMark);
}

namespace
{
// A campaign that holds the special items its persons carry.
struct SItemCampaign
{
    // The person carries an item of the type (its bonuses are those of the type).
    void Give(CPerson& person, int32_t nItemType)
    {
        person.m_pCampaign = &campaign;
        auto* pItem = new CSpecialItem();
        pItem->m_nType = nItemType;
        // The item is tied to its owner by number, so the person's m_nID must be set before Give
        // is called.
        pItem->m_nOwnerID = person.m_nID;
        campaign.m_items.Add(pItem);
    }
    CGenerationCampaign campaign;
};
// Item types by number; each name ends in the bonus that the tests below reckon with.
constexpr int32_t ITEM_LEADERSHIP_15 = 2;
constexpr int32_t ITEM_COMBAT_SKILL_20 = 14;
} // namespace

TEST(DivisionAbilities, ReachCountsTheLeadershipOfTheGeneralsItems)
{
    CEditionScope edition(0x100000);
    SDivisionOwners owners;
    SItemCampaign items;
    CPerson* pGeneral = owners.MakeGeneral(0, 2000);
    // Set before Give, which copies it into the item.
    pGeneral->m_nID = 4001;
    pGeneral->m_nLeadership = 30;
    items.Give(*pGeneral, ITEM_LEADERSHIP_15);
    auto pDivision = owners.MakeDivision(1, pGeneral);
    ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
    // 5 x (30 + 15 + 10).
    EXPECT_EQ(pDivision->GetAbilityRange(CDivision::ABILITY_FEAR), 275);
    // The same sum of 55 at the wider factor: 15 x 55.
    EXPECT_EQ(pDivision->GetAbilityRange(CDivision::ABILITY_LURE_OUT), 825);
}

TEST(DivisionAbilities, TheEnemyGeneralsItemsHelpHimResistFear)
{
    CEditionScope edition(0x100000);
    // The unarmed run is the control. Skills are equal at 50, so the lead is 0, the enemy cannot
    // resist and the fear must succeed. Neither run depends on a draw, so no stream is seeded.
    for (const bool bArmed : {false, true})
    {
        SDivisionOwners owners;
        CAbilityArmy army;
        SItemCampaign items;
        CPerson* pGeneral = owners.MakeGeneral(0, 2000);
        pGeneral->m_nID = 4001;
        pGeneral->m_nCombatSkill = 50;
        auto pDivision = owners.MakeDivision(1, pGeneral);
        pDivision->m_pArmy = &army;
        SDivisionOwners enemyOwners(1);
        CPerson* pEnemyGeneral = enemyOwners.MakeGeneral(0, 2000);
        // Differs from the user's number, so the item counts for the enemy general alone.
        pEnemyGeneral->m_nID = 4002;
        pEnemyGeneral->m_nLeadership = 10;
        pEnemyGeneral->m_nCombatSkill = 50;
        // Twenty points of combat skill ahead: he resists whatever the draw (50 - 60 < 1).
        if (bArmed)
            items.Give(*pEnemyGeneral, ITEM_COMBAT_SKILL_20);
        auto pEnemy = enemyOwners.MakeDivision(2, pEnemyGeneral, CPoint2i(5300, 5000));
        const CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
        CUnit* pEnemyLeader = pEnemy->GetLeaderUnit(false, true, false);
        ASSERT_TRUE(pLeader && pEnemyLeader);
        army.m_Enemies.push_back(pEnemyLeader);
        pDivision->UseFear(pLeader->GetPosition());
        // The recharge starts in both runs: fear that is resisted is still spent, unlike an
        // ability that found no target.
        ASSERT_EQ(army.m_Recharges.size(), 1u);
        // Success is expected exactly when the enemy carries no item; the streamed flag tells
        // which run failed.
        EXPECT_EQ(army.m_Recharges[0], std::make_pair(CDivision::ABILITY_FEAR, !bArmed)) << bArmed;
    }
}
