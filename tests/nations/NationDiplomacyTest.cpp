// The diplomacy of a small campaign: the chance figures of war and treaties, the willingness to
// ally, the acts that sign treaties, declare war and make peace, and the foreign-policy step that
// decides with them.
#include "NationFixtures.h"

#include "nations/NationList.h"
#include "nations/Treaty.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Four nations 1..4 in the campaign's list, each with a ruler of id 100 + its id.
class NationDiplomacyTest : public ::testing::Test
{
protected:
    // The nations start without castles here, so a test that needs a distance or a front has to
    // add its own. A popularity of 500 is the baseline that later checks compare with when a ruler
    // gains or loses face.
    void SetUp() override
    {
        for (int32_t nID = 1; nID <= 4; ++nID)
        {
            m_nations.push_back(MakeNation(nID, &m_campaign));
            m_campaign.m_nations.Add(m_nations.back().get());
            m_rulers.push_back(MakeAdult(100 + nID, nID));
            m_rulers.back()->m_dwJob = PERSON_JOB_RULER;
            m_rulers.back()->m_nPopularity = 500;
            m_campaign.m_persons.push_back(m_rulers.back().get());
            m_nations.back()->m_pRuler = m_rulers.back().get();
        }
        MATH_SeedRandomStream(0, 12345);
    }

    // As with the rulers below, ids run from 1 to 4 and are turned into indexes by subtracting 1.
    CNation& N(int32_t nID) { return *m_nations[static_cast<size_t>(nID - 1)]; }
    CPerson& Ruler(int32_t nID) { return *m_rulers[static_cast<size_t>(nID - 1)]; }
    // Each nation keeps its own opinion of the other, so the value is written twice. A test that
    // wants the two opinions to differ can't use this helper.
    static void SetFriendliness(CNation& a, CNation& b, int32_t nValue)
    {
        a.m_mapFriendliness.Set(static_cast<DWORD>(b.m_nID), static_cast<DWORD>(nValue));
        b.m_mapFriendliness.Set(static_cast<DWORD>(a.m_nID), static_cast<DWORD>(nValue));
    }
    // Goes straight to the blended figure a nation holds about itself, without gathering
    // intelligence. The chance figures can then be checked against round numbers.
    static void SetStrength(CNation& nation, int32_t nStrength)
    {
        nation.m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_BLEND][RELATION_SELF] = nStrength;
    }
    // Records the treaty without a date. A test in which the age of the treaty matters writes the
    // date itself.
    static void Ally(CNation& a, CNation& b)
    {
        a.m_setMilitaryTreaties.insert(b.m_nID);
        b.m_setMilitaryTreaties.insert(a.m_nID);
    }
    static void War(CNation& a, CNation& b)
    {
        a.m_setAtWar.insert(b.m_nID);
        b.m_setAtWar.insert(a.m_nID);
    }

    CNationTestCampaign m_campaign;
    std::vector<std::unique_ptr<CNation>> m_nations;
    std::vector<std::unique_ptr<CPerson>> m_rulers;
};

TEST_F(NationDiplomacyTest, TheChanceToDeclareWarWeighsHatredTreatiesFriendlinessAndStrength)
{
    CNation& r = N(1);
    CNation& n = N(2);
    // It is the other ruler's memory that counts: ruler 102 hates ruler 101, and nation 1 gets the
    // chance to declare war.
    Ruler(2).m_Memory.m_lstEnemyIDs.Add(101);
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), 100) << "hated, whatever the strengths";
    // Each memory list is emptied before the next step, so that hatred and liking don't meet in
    // one call.
    Ruler(2).m_Memory.m_lstEnemyIDs.Clear();
    Ruler(2).m_Memory.m_lstFriendIDs.Add(101);
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), 0) << "liked";
    Ruler(2).m_Memory.m_lstFriendIDs.Clear();
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), 0) << "no strength on either side";

    // Within a year of a treaty still in force the memory is not asked.
    Ruler(2).m_Memory.m_lstEnemyIDs.Add(101);
    // Equal strengths, a military treaty and today's date as the day of signing make the treaty
    // recent. Ruler 102 still hates ruler 101, so a result of 100 would mean that the memory had
    // been asked after all.
    SetStrength(r, 100);
    SetStrength(n, 100);
    Ally(r, n);
    r.m_mapMilitaryTreatyDates[2] = m_campaign.m_date;
    // Even strengths give the factor 49, where an opponent without strength gives 99 further down.
    // The cast cuts the product towards zero, so the expected value has to be cut the same way.
    const int32_t nByStr = static_cast<int32_t>(std::trunc((r.GetRulerAggressiveness() + 0.5) * 49));
    // The 60 stands for the military treaty, and the 50 fits 100 less a friendliness of 50. The
    // sum may fall below zero, since nothing is held back here.
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), nByStr - 60 + 50 - 90);
    r.m_setPoliticalTreaties.insert(2);
    r.m_setTradeTreaties.insert(2);
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), nByStr - 95 + 50 - 90) << "the pen goes down to -95";
    // The recent peace wins over every other term: the treaties and strengths are unchanged, yet
    // the result is exactly 0 and no longer a negative sum.
    r.m_AIData.m_listRecentPeace.Add(2);
    EXPECT_EQ(r.GetChanceToDeclareWar(&n), 0) << "recently at peace";

    // Without rulers nobody hates: the figures alone speak.
    N(3).m_pRuler = nullptr;
    // With neither ruler present the strength factor is 1.0. Added to it are the 80 points that a
    // friendliness of 20 leaves to 100, which makes 99 + 80 = 179, so the figure is not capped at
    // 100.
    N(4).m_pRuler = nullptr;
    SetStrength(N(3), 300);
    SetStrength(N(4), 0);
    SetFriendliness(N(3), N(4), 20);
    EXPECT_EQ(N(3).GetChanceToDeclareWar(&N(4)), static_cast<int32_t>(std::trunc(1.0 * 99)) + 80);
}

TEST_F(NationDiplomacyTest, TheTreatyChanceTakesItsBaseThenTreatiesBreaksFriendlinessAndSkills)
{
    CNation& r = N(1);
    CNation& n = N(2);
    struct SCase
    {
        const char* pWhat;
        int32_t nType;
        int32_t nFriendliness;
        bool bAllied;
        bool bRecentBreak;
        int32_t nMessengerSkill;
        int32_t nOtherRulerSkill;
        double dExpected;
    };
    // From the military base of 0.35 an existing alliance adds 0.25, giving 0.6, and a recent
    // break takes off a full 1.0, giving -0.65. For the skills, 60 - 10 = 50 points are worth 0.1.
    // Types 0 and 5 return 1.0 even at a friendliness of 10.
    const SCase cases[] = {
        {"no caller's type", 0, 10, false, false, 0, 0, 1.0},
        {"the other no caller's type", 5, 10, false, false, 0, 0, 1.0},
        {"military", 1, 50, false, false, 0, 0, 0.35},
        {"political at 100", 2, 100, false, false, 0, 0, 0.2},
        {"an ally's military", 1, 50, true, false, 0, 0, 0.6},
        {"skills", 3, 50, false, false, 60, 10, 0.1 + 0.1},
        {"a recent break", 1, 50, false, true, 0, 0, -0.65},
        {"an unknown type", 9, 50, false, false, 0, 0, 0.1},
    };
    auto pMessenger = MakeAdult(300, 1);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // Everything a case can change is written again here, so the order of the table doesn't
        // matter.
        SetFriendliness(r, n, c.nFriendliness);
        r.m_setMilitaryTreaties.clear();
        if (c.bAllied)
            r.m_setMilitaryTreaties.insert(2);
        n.m_AIData.m_listRecentTreatyBreaks.Clear();
        // The break is noted with the other nation and names nation 1, so it is the partner's
        // memory of the breaker that lowers the chance.
        if (c.bRecentBreak)
            n.m_AIData.m_listRecentTreatyBreaks.Add(1);
        pMessenger->m_nPoliticalSkill = c.nMessengerSkill;
        Ruler(2).m_nPoliticalSkill = c.nOtherRulerSkill;
        EXPECT_NEAR(r.GetChanceOfSigningTreatySuccessfully(&n, c.nType, pMessenger.get(), 0.0, nullptr), c.dExpected,
                    1e-9);
    }
    Ruler(2).m_Memory.m_lstEnemyIDs.Add(101);
    // Type 0 gave 1.0 above, whatever the friendliness. That it gives 0.0 now proves that the
    // enemy list is looked at before the type.
    EXPECT_EQ(r.GetChanceOfSigningTreatySuccessfully(&n, 0, nullptr, 0.0, nullptr), 0.0) << "hatred comes first";
    Ruler(2).m_Memory.m_lstEnemyIDs.Clear();

    // Peace: the other's share of the strength, never above 0.95 before the bonus.
    SetFriendliness(r, n, 50);
    n.m_AIData.m_listRecentTreatyBreaks.Clear();
    Ruler(2).m_nPoliticalSkill = 0;
    // At a charisma of 60 the blended strength decides. The last step lowers it to 40 to switch to
    // the other measure.
    Ruler(2).m_nCharisma = 60;
    SetStrength(r, 0);
    SetStrength(n, 100);
    // The other side's share is 100 / (0 + 100) = 1.0 and is cut to 0.95. The bonus of the next
    // check is added after that cut, so 0.95 + 0.25 = 1.2 passes the limit.
    EXPECT_NEAR(r.GetChanceOfSigningTreatySuccessfully(&n, 4, nullptr, 0.0, nullptr), 0.95, 1e-9);
    EXPECT_NEAR(r.GetChanceOfSigningTreatySuccessfully(&n, 4, nullptr, 0.25, nullptr), 1.2, 1e-9);
    SetStrength(r, 300);
    // Now the share is 100 / (300 + 100) = 0.25.
    EXPECT_NEAR(r.GetChanceOfSigningTreatySuccessfully(&n, 4, nullptr, 0.0, nullptr), 0.25, 1e-9);
    Ruler(2).m_nCharisma = 40;
    // The castles' power is the blended strength turned round, 100 against 300. The share becomes
    // 300 / 400 = 0.75, so the result tells which of the two measures was used.
    m_campaign.m_militaryPower = {{1, 100}, {2, 300}};
    // Both nations have to gather their figures again, because the power just given to the
    // campaign reaches the chance through their intelligence.
    r.UpdateIntelligence();
    n.UpdateIntelligence();
    EXPECT_NEAR(r.GetChanceOfSigningTreatySuccessfully(&n, 4, nullptr, 0.0, nullptr), 0.75, 1e-9)
        << "an uncharismatic ruler counts the castles' power";
}

TEST_F(NationDiplomacyTest, WillingnessToAllyFollowsThePolicyBitsOfTheNationsGeographicKind)
{
    CNation& r = N(1);
    CNation& n = N(2);
    m_campaign.AddCastle(10, 1);
    m_campaign.AddCastle(20, 2);
    struct SCase
    {
        const char* pWhat;
        int32_t nMoveTime;
        DWORD dwPolicy;
        bool bAtWar;
        bool bExpected;
    };
    // The move time between the two castles picks the kind: 1000 is bordering, 9000 near and 5000
    // neither. Bit 0x1 opens the nation to near ones and 0x2 to bordering ones. At 5000 no bit is
    // needed, but a war refuses the alliance unless all four bits are set.
    const SCase cases[] = {
        {"neither near nor bordering, at peace", 5000, 0, false, true},
        {"neither near nor bordering, at war", 5000, 0, true, false},
        {"near without its bit", 9000, 0, false, false},
        {"near with its bit", 9000, 0x1, false, true},
        {"bordering without its bit", 1000, 0x1, false, false},
        {"bordering with its bit", 1000, 0x2, false, true},
        {"every bit, even at war", 1000, 0xF, true, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        m_campaign.SetMoveTime(10, 20, c.nMoveTime);
        r.m_dwPolicyFlags = c.dwPolicy;
        // One side is enough here, as the question is put to nation 1 alone.
        r.m_setAtWar.clear();
        if (c.bAtWar)
            r.m_setAtWar.insert(2);
        EXPECT_EQ(r.IsWillingToAlly(&n), c.bExpected);
    }
    r.m_setAtWar.clear();
    // All four bits gave a yes even in war, so the no expected next can come from hatred alone.
    // This time it is the asked nation's own ruler whose memory is read.
    r.m_dwPolicyFlags = 0xF;
    Ruler(1).m_Memory.m_lstEnemyIDs.Add(102);
    EXPECT_FALSE(r.IsWillingToAlly(&n)) << "a hated ruler first";
}

TEST_F(NationDiplomacyTest, AMilitaryTreatyBindsBothSidesAndBringsThePartnersAlliesMakingPeaceFirst)
{
    Ally(N(2), N(3));
    Ally(N(2), N(4));
    War(N(3), N(1));
    // The alliance is meant to spread: signing with nation 2 must also bind nations 3 and 4, and
    // nation 3 first has to end its war with nation 1. The checks below depend on this, so a
    // failure here stops the test.
    ASSERT_TRUE(N(1).SignMilitaryTreaty(&N(2), 1, 1.0, nullptr, 0.0, true));
    for (int32_t nID : {2, 3, 4})
    {
        SCOPED_TRACE(nID);
        EXPECT_TRUE(N(1).HasMilitaryTreatyWith(&N(nID)));
        EXPECT_TRUE(N(nID).HasMilitaryTreatyWith(&N(1)));
        EXPECT_FALSE(N(nID).IsAtWarWithNation(&N(1)));
        EXPECT_EQ(N(nID).m_mapMilitaryTreatyDates.count(1), 1U);
    }
    EXPECT_FALSE(N(1).m_setAtWar.Contains(3)) << "peace on both sides";
    // Nation 1 has become an ally of its partner, so passing on the partner's allies must leave
    // nation 1 itself out.
    EXPECT_FALSE(N(1).HasMilitaryTreatyWith(&N(1)));
    EXPECT_GT(Ruler(1).m_nPopularity, 500);

    // Refused: a draw never at or below 0, and a treaty never signed twice or with an enemy.
    SetFriendliness(N(3), N(4), 50);
    // A refusal costs 10 points of friendliness, 50 down to 40, and leaves no treaty behind.
    EXPECT_FALSE(N(3).SignPoliticalTreaty(&N(4), 0.0, nullptr));
    EXPECT_EQ(N(3).GetFriendliness(&N(4)), 40);
    EXPECT_FALSE(N(3).HasPoliticalTreatyWith(&N(4)));
    // The chance of 1.0 rules out bad luck as the reason, so the refusal comes from the treaty
    // that already stands. The trade treaty below is refused in the same way because of the war.
    EXPECT_FALSE(N(1).SignMilitaryTreaty(&N(2), 1, 1.0, nullptr, 0.0, false)) << "already bound";
    War(N(3), N(4));
    EXPECT_FALSE(N(3).SignTradeTreaty(&N(4), 1.0, nullptr)) << "at war";
}

TEST_F(NationDiplomacyTest, AWarDeclarationEndsEveryTieAndTellsThePlayerOnce)
{
    CNation& r = N(1);
    CNation& t = N(2);
    Ally(r, t);
    // The date makes the alliance a fresh one. Declaring war on such a partner counts as betrayal,
    // which the changed flag and the drop in other nations' friendliness show.
    r.m_mapMilitaryTreatyDates[2] = m_campaign.m_date;
    r.m_setTradeTreaties.insert(2);
    t.m_setTradeTreaties.insert(1);
    // An old broken treaty is planted beforehand to check that war wipes the broken-treaty sets
    // too, and does not just empty the current ones.
    r.m_setBrokenPoliticalTreaties.insert(2);
    SetFriendliness(r, t, 60);
    SetFriendliness(N(3), r, 60);
    SetFriendliness(N(4), r, 60);
    // Nation 2 is made the player's so that the declaration against it produces a notice that can
    // be counted.
    m_campaign.m_nPlayerNationID = 2;
    t.m_bComputerControlled = false;
    bool bChanged = false;
    r.DeclareWar(&t, 32, 0, &bChanged, nullptr);
    EXPECT_TRUE(bChanged) << "a recent ally betrayed";
    // Runs the same checks from both sides, because each nation holds its own sets and one of them
    // could be forgotten.
    for (CNation* pSide : {&r, &t})
    {
        CNation& other = pSide == &r ? t : r;
        EXPECT_TRUE(pSide->IsAtWarWithNation(&other));
        EXPECT_FALSE(pSide->HasMilitaryTreatyWith(&other));
        EXPECT_FALSE(pSide->HasTradeTreatyWith(&other));
        EXPECT_FALSE(pSide->m_setBrokenMilitaryTreaties.Contains(other.m_nID));
        EXPECT_FALSE(pSide->m_setBrokenPoliticalTreaties.Contains(other.m_nID));
        EXPECT_FALSE(pSide->m_setBrokenTradeTreaties.Contains(other.m_nID));
        EXPECT_EQ(pSide->GetFriendliness(&other), 0);
    }
    // Nation 3 had no part in the quarrel, yet its friendliness towards the attacker falls by 35,
    // from 60 to 25.
    EXPECT_EQ(N(3).GetFriendliness(&r), 25) << "everybody blames the betrayal";
    ASSERT_EQ(m_campaign.m_notices.GetCount(), 1);
    EXPECT_EQ(m_campaign.m_notices.GetAt(1)->m_nReason, 32);
    // The war already stands and no second notice may follow. Both optional pointers are null
    // here, so the call must cope without them.
    r.DeclareWar(&t, 33, 0, nullptr, nullptr);
    // Nation 3 has given no notice yet, so the silence here comes from the reason 36. The war
    // itself is still declared, as the last check shows.
    N(3).DeclareWar(&t, 36, 0, nullptr, nullptr);
    EXPECT_EQ(m_campaign.m_notices.GetCount(), 1) << "one notice a nation; none for a rebel";
    EXPECT_TRUE(N(3).IsAtWarWithNation(&t));
}

TEST_F(NationDiplomacyTest, PeaceGrantedEndsTheWarOnBothSidesAndRefusedShamesTheAskingRuler)
{
    War(N(1), N(2));
    SetFriendliness(N(1), N(2), 0);
    // Nation 1 is the side that is asked and nation 2 the one asking. That is why the chance of
    // 0.0 hurts the popularity of ruler 102 and not that of ruler 101.
    EXPECT_FALSE(N(1).SignPeace(&N(2), 7, nullptr, 0.0, 0.0));
    EXPECT_TRUE(N(1).IsAtWarWithNation(&N(2)));
    EXPECT_LT(Ruler(2).m_nPopularity, 500) << "the asking ruler loses face";
    ASSERT_TRUE(N(1).SignPeace(&N(2), 7, nullptr, 1.0, 0.0));
    EXPECT_FALSE(N(1).IsAtWarWithNation(&N(2)));
    EXPECT_FALSE(N(2).IsAtWarWithNation(&N(1)));
    EXPECT_EQ(N(1).GetFriendliness(&N(2)), 50) << "+25 from each side";
    EXPECT_TRUE(N(1).m_AIData.m_listRecentPeace.Contains(2));
    EXPECT_TRUE(N(2).m_AIData.m_listRecentPeace.Contains(1));
    // Ties this act to the chance figures: the entry in the list of recent peace brings the chance
    // of a new war down to 0.
    EXPECT_EQ(N(1).GetChanceToDeclareWar(&N(2)), 0) << "a recent peace holds";
}

TEST_F(NationDiplomacyTest, AWarThatNoArmyCanCarryToTheEnemyEndsInPeaceAskedForByTheWeaker)
{
    // Nation 1 holds one castle, nation 2 three, far from dominating a world of twelve; they are
    // even enough that neither is outmatched.
    m_campaign.AddCastle(10, 1);
    // With the eight castles of the next loop this makes 1 + 3 + 8 = 12 in the world. Nation 2
    // holds a quarter of them.
    for (int32_t nCastleID : {20, 21, 22})
        m_campaign.AddCastle(nCastleID, 2);
    for (int32_t nCastleID = 30; nCastleID < 38; ++nCastleID)
        m_campaign.AddCastle(nCastleID, nCastleID < 34 ? 3 : 4);
    Ruler(1).m_nBoldness = 100;
    Ruler(1).m_nAmbition = 0;
    // Both rulers get a charisma of 10 so that the castles' power counts when peace is weighed.
    // The weaker side has 1000 of 4000, hence the quarter of requests granted.
    Ruler(1).m_nCharisma = 10;
    Ruler(2).m_nCharisma = 10;
    m_campaign.m_militaryPower = {{1, 1000}, {2, 3000}};
    // The peaces made in twenty steps, each from a fresh war and its own seed: the stronger side
    // grants a quarter of the requests.
    auto peaces = [this]
    {
        int32_t nPeaces = 0;
        for (uint32_t nSeed = 1; nSeed <= 20; ++nSeed)
        {
            // A no-op when the last round left the war standing, and a fresh war when it ended in
            // peace.
            War(N(1), N(2));
            SetFriendliness(N(1), N(2), 50);
            for (CNation* pNation : {&N(1), &N(2)})
            {
                // A peace or a refusal noted in an earlier round would weigh on the next one, so
                // both lists are emptied and the rounds stay independent.
                pNation->m_AIData.m_listRecentPeace = CIntList();
                pNation->m_AIData.m_listRecentRefusals = CIntList();
            }
            MATH_SeedRandomStream(0, nSeed);
            // The step decides by these figures, so both nations need them before it runs.
            N(1).UpdateIntelligence();
            N(2).UpdateIntelligence();
            int32_t nOut = 0;
            N(1).AI_SetForeignPolicy(false, &nOut);
            // A round counts as peace when the war is gone on both sides. The condition is read as
            // a whole before the question mark, so a war left on either side adds 0.
            nPeaces += N(1).IsAtWarWithNation(&N(2)) || N(2).IsAtWarWithNation(&N(1)) ? 0 : 1;
        }
        return nPeaces;
    };
    // Across the border the war goes on: three to one is no reason to ask.
    m_campaign.SetMoveTime(10, 20, 1000);
    // The same twenty seeds are used again for the distant case, so the move time alone makes the
    // difference.
    EXPECT_EQ(peaces(), 0);
    // Beyond every border nobody can fight it: the weaker side asks, and the stronger grants it.
    m_campaign.SetMoveTime(10, 20, 5000);
    EXPECT_GT(peaces(), 0);
}

TEST_F(NationDiplomacyTest, TheForeignPolicyStepOffersThePlayerWhatItWouldSignWithAComputerNation)
{
    // Nations 1 and 2 border each other, both open to any ally; 3 and 4 stand far off.
    m_campaign.AddCastle(10, 1);
    m_campaign.AddCastle(20, 2);
    m_campaign.SetMoveTime(10, 20, 1000);
    N(1).m_dwPolicyFlags = 0xF;
    N(2).m_dwPolicyFlags = 0xF;
    // High friendliness, a border and open policies on both sides leave an alliance with nation 2
    // as the thing to do.
    SetFriendliness(N(1), N(2), 80);
    Ruler(1).m_nBoldness = 100;
    Ruler(1).m_nHonour = 20;
    Ruler(1).m_nAmbition = 0;
    // Planted so that the step has something to clear: while the nation is at peace the target
    // must go back to -1.
    N(1).m_Intelligence.m_nTargetEnemyID = 3;
    m_campaign.m_nPlayerNationID = 2;

    int32_t nOut = 0;
    // A result of 1 means that there is an offer for the player, and nOut names the nation it goes
    // to. Nothing is signed yet.
    EXPECT_EQ(N(1).AI_SetForeignPolicy(false, &nOut), 1);
    EXPECT_EQ(nOut, 2);
    EXPECT_FALSE(N(1).HasMilitaryTreatyWith(&N(2))) << "the world map asks the player";
    EXPECT_EQ(N(1).m_Intelligence.m_nTargetEnemyID, -1) << "no target at peace";

    // The first argument makes the step act by itself, so the offer of the last call becomes a
    // treaty and the result is 0.
    EXPECT_EQ(N(1).AI_SetForeignPolicy(true, &nOut), 0);
    EXPECT_TRUE(N(1).HasMilitaryTreatyWith(&N(2))) << "directly, the step signs itself";
    EXPECT_TRUE(N(2).HasMilitaryTreatyWith(&N(1)));

    // At war, a target already set is kept; without a ruler the step is skipped.
    War(N(1), N(4));
    // The war is with nation 4 and the target is nation 3. That it survives shows that a target
    // already set is not compared with the actual enemies.
    N(1).m_Intelligence.m_nTargetEnemyID = 3;
    N(1).AI_SetForeignPolicy(false, &nOut);
    EXPECT_EQ(N(1).m_Intelligence.m_nTargetEnemyID, 3);
    N(1).m_Intelligence.m_nTargetEnemyID = -1;
    // With the target cleared, the step has to find one. Ruler 103 belongs to nation 3, which
    // becomes the target although the war is with nation 4.
    Ruler(1).m_Memory.m_lstEnemyIDs.Add(103);
    N(1).AI_SetForeignPolicy(false, &nOut);
    EXPECT_EQ(N(1).m_Intelligence.m_nTargetEnemyID, 3) << "the ruler's last enemy names the target";
    N(3).m_pRuler = nullptr;
    EXPECT_EQ(N(3).AI_SetForeignPolicy(false, &nOut), 0);
}
TEST_F(NationDiplomacyTest, TheNationPolicyIsTheCharacterOfThePersonInChargeTurnedByTheNationsStanding)
{
    CNation& r = N(1);
    CPerson& ruler = Ruler(1);
    // This word is the character that the policy starts from. Intelligence 60 lets the person in
    // charge shape the whole policy, while at 20 further down he just moves the tax.
    ruler.m_dwPersonalityFlagsInit = 0x3100a284;
    ruler.m_nIntelligence = 60;
    ruler.m_nTrait6 = 60;
    ruler.m_nBoldness = 50;
    m_campaign.AddCastle(10, 1, 0, 1000, 0.0, 70.0);
    struct SCase
    {
        const char* pWhat;
        DWORD dwBand;
        int32_t nJointTarget;
        DWORD dwExpected;
        double dTax;
    };
    // A standing other than even replaces the character with its own word. A joint attack on an
    // existing nation comes before the standing: the fourth case is also far stronger, yet it
    // keeps the character and adds 0x90510. The tax moves to 0.35 when no joint attack is set and
    // stays at 0.2 otherwise.
    const SCase cases[] = {
        {"an even standing keeps the character", NATION_BAND_EVEN, -1, 0x3100a284, 0.35},
        {"far stronger, few castles", NATION_BAND_FAR_STRONGER, -1, 0x198 | 0x1000000 | 0x8010500, 0.35},
        {"far weaker, few castles", NATION_BAND_FAR_WEAKER, -1, (0x21A | 0x1000000 | 0x8004800) & ~0x100u, 0.35},
        {"a joint attack on a nation that is there", NATION_BAND_FAR_STRONGER, 3, 0x3100a284 | 0x90510, 0.2},
        {"a joint attack on a nation that is gone", NATION_BAND_EVEN, 9, 0x3100a284 & ~0x80000u, 0.2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // Both the tax and the joint attack are changed by the call, so each case writes them
        // again.
        r.m_dNationalTax = 0.2;
        r.m_Intelligence.m_dwSituationFlags = c.dwBand;
        r.m_JointAttack.m_nTargetID = c.nJointTarget;
        r.m_JointAttack.m_nOrganizerID = c.nJointTarget == -1 ? -1 : 2;
        r.AI_SetNationPolicy();
        EXPECT_EQ(r.m_dwPolicyFlags, c.dwExpected);
        EXPECT_DOUBLE_EQ(r.m_dNationalTax, c.dTax);
    }
    // Relies on the last case of the table, whose target 9 is no nation of the campaign. Both ids
    // have to be cleared together.
    EXPECT_EQ(r.m_JointAttack.m_nTargetID, -1) << "a joint attack on a vanished nation is given up";
    EXPECT_EQ(r.m_JointAttack.m_nOrganizerID, -1);

    // A dull person in charge only nudges the tax by the people's mood, within 0.05..0.5.
    ruler.m_nIntelligence = 20;
    ruler.m_nAmbition = 80;
    // Five per cent more would be 0.525, so the upper limit of 0.5 holds it.
    r.m_dNationalTax = 0.5;
    r.AI_SetNationPolicy();
    EXPECT_DOUBLE_EQ(r.m_dNationalTax, 0.5) << "happy people pay 5 % more, but no more than half";
    ruler.m_nAmbition = 0;
    r.m_dNationalTax = 0.2;
    // The castle's happiness of 70 misses the threshold of 75, so the tax falls from 0.2 to 0.19.
    r.AI_SetNationPolicy();
    EXPECT_DOUBLE_EQ(r.m_dNationalTax, 0.2 * 0.95) << "70 is below the unambitious ruler's threshold of 75";
}
TEST_F(NationDiplomacyTest, AMessengerIsMeasuredAgainstThePersonInChargeAndATreatyByItsChance)
{
    CNation& r = N(1);
    CNation& sender = N(2);
    auto pMessenger = MakeAdult(300, 2);
    // Without a messenger the test fails before any chance is weighed.
    EXPECT_FALSE(r.TestMessengerSuccess(&sender, nullptr));

    // A person in charge of full charisma is not swayed: only draws below 10 pass.
    CPerson& inCharge = Ruler(1);
    inCharge.m_nCharisma = 100;
    SetFriendliness(r, sender, 80);
    int32_t nThrough = 0;
    for (int32_t i = 0; i < 200; ++i)
        nThrough += r.TestMessengerSuccess(&sender, pMessenger.get()) ? 1 : 0;
    // Two hundred draws at 9 in 100 give about 18 successes. The wide bounds check that success is
    // rare but possible, without depending on the exact draws.
    EXPECT_GT(nThrough, 0);
    EXPECT_LT(nThrough, 40) << "about 9 in 100";
    // With nobody in charge the sender's friendliness plus 50 decides: 80 always passes.
    r.m_pRuler = nullptr;
    nThrough = 0;
    // The threshold is 80 + 50 = 130, above any draw, so all fifty attempts must pass.
    for (int32_t i = 0; i < 50; ++i)
        nThrough += r.TestMessengerSuccess(&sender, pMessenger.get()) ? 1 : 0;
    EXPECT_EQ(nThrough, 50);
    r.m_pRuler = &inCharge;

    // The treaty's chance: (x + charm / 2 + 0.1 - 0.075 per recent refusal) x 100.
    SetFriendliness(r, N(3), 50);
    pMessenger->m_nCharisma = 41;
    Ruler(3).m_nPoliticalSkill = 0;
    // The list holds nation 3 twice and -1 once. The two matching entries cost 2 x 0.075 = 0.15,
    // and the -1 must not count.
    r.m_AIData.m_listRecentRefusals.Add(3);
    r.m_AIData.m_listRecentRefusals.Add(-1);
    r.m_AIData.m_listRecentRefusals.Add(3);
    // The 0.35 is the military base at a friendliness of 50, and a charisma of 41 brings 0.2.
    // Together with 0.1 and less 0.15 this makes 0.5, so 50 in 100.
    EXPECT_NEAR(r.GetMessengerTreatyChance(pMessenger.get(), &N(3)), (0.35 + 0.2 + 0.1 - 0.15) * 100.0, 1e-9);
    // Passes with a null messenger, so the nation is compared with itself before the messenger is
    // used.
    EXPECT_TRUE(r.TestMessengerTreaty(&r, nullptr)) << "to itself without a draw";
    r.m_AIData.m_listRecentRefusals.Clear();
    pMessenger->m_nCharisma = 100;
    SetFriendliness(r, N(3), 100);
    EXPECT_TRUE(r.TestMessengerTreaty(&N(3), pMessenger.get())) << "a chance above 100 always holds";
}
} // namespace

namespace
{
TEST_F(NationDiplomacyTest, ANationWithNothingElseToDoPicksAWarOnAQuarterHalfOrThreeQuartersOfItsSteps)
{
    // Two bordering nations at peace that dislike each other, the first ruled by the most
    // aggressive of rulers (his second draw always goes to war): with nothing else to weigh the step
    // ends in a war of choice with a chance of 25 in 100, 50 for a warlike nation, 25 more for one
    // that weighs its allies' power. Two hundred steps from their own seeds each; the bounds lie
    // about four deviations either side.
    m_campaign.AddCastle(10, 1);
    m_campaign.AddCastle(20, 2);
    m_campaign.SetMoveTime(10, 20, 1000);
    // Boldness and ambition at their height and no charisma make him as aggressive as possible,
    // which leaves the first draw to decide.
    Ruler(1).m_nBoldness = 100;
    Ruler(1).m_nAmbition = 100;
    Ruler(1).m_nCharisma = 0;
    struct SCase
    {
        const char* pWhat;
        DWORD dwPolicy;
        int32_t nLow, nHigh;
    };
    // Out of 200 steps a quarter means 50 wars, with a deviation of about 6, so four deviations
    // give 25 to 75. Half means 100 wars with a deviation of about 7, so 72 to 128. Three quarters
    // means 150, with the lower bound set slightly wider.
    const SCase cases[] = {{"plain", 0x0, 25, 75},
                           {"warlike", 0x100, 72, 128},
                           {"weighing its allies' power", 0x10, 72, 128},
                           {"both", 0x110, 123, 174}};
    for (const SCase& c : cases)
    {
        int32_t nWars = 0;
        for (uint32_t nSeed = 1; nSeed <= 200; ++nSeed)
        {
            // The last step may have ended in war. Each seed must start from peace or the count
            // would include old wars.
            N(1).m_setAtWar.clear();
            N(2).m_setAtWar.clear();
            N(1).m_dwPolicyFlags = c.dwPolicy;
            // Set again for every seed, because a declared war changes the friendliness that the
            // next step would start from.
            SetFriendliness(N(1), N(2), 30);
            N(1).m_AIData.m_listRecentPeace = CIntList();
            // Seeding directly before the step makes each of the 200 results repeatable, so the
            // counts change just when the way the step draws or decides changes.
            MATH_SeedRandomStream(0, nSeed);
            N(1).UpdateIntelligence();
            N(2).UpdateIntelligence();
            int32_t nOut = 0;
            N(1).AI_SetForeignPolicy(false, &nOut);
            nWars += N(1).IsAtWarWithNation(&N(2)) ? 1 : 0;
        }
        EXPECT_GE(nWars, c.nLow) << c.pWhat;
        EXPECT_LE(nWars, c.nHigh) << c.pWhat;
    }
}
} // namespace
