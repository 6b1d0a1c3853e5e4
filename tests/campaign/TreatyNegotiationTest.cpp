// The player's negotiator before another nation on a small campaign of three nations: which
// proposals the nations' standing allows, the warning of a declaration of war, and for each
// proposal the other nation's answer and what it changes, over several seeds.
#include "CampaignFixture.h"

#include "campaign/TreatyNegotiation.h"
#include "nations/NationList.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace negotiation_test
{
// FillFixtureCampaign supplies the first two nations and the persons named here, so these ids must
// stay equal to the ones the fixture uses. Only THIRD is made in this class, by Reset.
constexpr int32_t OWN = 1;
constexpr int32_t OTHER = 2;
constexpr int32_t THIRD = 3;
constexpr int32_t OWN_RULER = 10001;
constexpr int32_t OTHER_RULER = 10002;
constexpr int32_t NEGOTIATOR = 10003;
constexpr int32_t OWN_CAPITAL = 101;
using P = ETreatyProposal;
using R = ETreatyResult;

// Each case writes the nations' state straight into a fresh campaign and then lets
// CTreatyNegotiation act on it, with OWN proposing and OTHER answering. The set-up helpers change
// only the members they name: War leaves an alliance standing and Allies records no treaty date,
// so a case can combine states freely. What a proposal did is read back from the returned outcome
// and from the nations themselves.
class TreatyNegotiationTest : public ::testing::Test
{
public:
    void SetUp() override { Reset(); }
    // A fresh campaign for each case of a table.
    void Reset()
    {
        // Assigning the new campaign destroys the former one, so any nation, person or castle
        // pointer taken before a Reset is dead after it. Fetch them again through N and C.
        m_pCampaign = std::make_unique<CCampaignData>();
        CCampaignData& m_campaign = *m_pCampaign;
        FillFixtureCampaign(m_campaign);
        AddFixtureNation(m_campaign, THIRD, "Corvel", 2, 103, 10004);
        // The links are resolved only after the third nation has been added, so that its castle
        // and ruler are covered too.
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        // The treaty warning measures age against this date: a treaty of 1 March 1548 is exactly
        // two years old. Moving the date shifts that boundary.
        m_campaign.m_Date = CDate(1550, 3, 1, 0, 0);
        // Enough for one peace at the lowest price of 3000, with 2000 left over.
        m_campaign.FindCastle(OWN_CAPITAL)->m_Resource.m_nGold = 5000;
    }
    // The lookup is dereferenced unchecked, so the id must belong to a nation that Reset has
    // created.
    CNation& N(int32_t nID) { return *C().FindNation(nID); }
    // War is stored separately on each side. A case that needs a one-sided war inserts into
    // m_setAtWar itself instead of calling this.
    void War(int32_t a, int32_t b)
    {
        N(a).m_setAtWar.insert(b);
        N(b).m_setAtWar.insert(a);
    }
    void Allies(int32_t a, int32_t b)
    {
        N(a).m_setMilitaryTreaties.insert(b);
        N(b).m_setMilitaryTreaties.insert(a);
    }
    // Sets one direction only, how a regards b; the opposite feeling needs a second call.
    void Friendliness(int32_t a, int32_t b, DWORD value) { N(a).m_mapFriendliness.Set(b, value); }
    // The other nation's ruler is held in the player's ruler's memory as a friend or an enemy: the
    // peace and treaty chances become certain either way.
    void RulerThinksOfOther(bool bFriend)
    {
        // Both rulers get the entry, each about the other. Nothing is taken out of the opposite
        // list, so call this once per campaign, or a ruler ends up as friend and enemy together.
        CPerson* pRuler = C().FindPerson(OWN_RULER);
        (bFriend ? pRuler->m_Memory.m_lstFriendIDs : pRuler->m_Memory.m_lstEnemyIDs).Add(OTHER_RULER);
        CPerson* pOther = C().FindPerson(OTHER_RULER);
        (bFriend ? pOther->m_Memory.m_lstFriendIDs : pOther->m_Memory.m_lstEnemyIDs).Add(OWN_RULER);
    }
    int32_t Gold() { return C().FindCastle(OWN_CAPITAL)->m_Resource.m_nGold; }
    // A new negotiation object is made for each call, so whatever carries over from one proposal
    // to the next lies in the campaign. The table passes THIRD with every proposal, although only
    // joint attacks have a use for it in their checks.
    STreatyOutcome Propose(P proposal, int32_t nTarget = -1)
    {
        return CTreatyNegotiation(C()).Propose(N(OWN), N(OTHER), proposal, C().FindPerson(NEGOTIATOR),
                                               C().FindNation(nTarget));
    }

    CCampaignData& C() { return *m_pCampaign; }
    std::unique_ptr<CCampaignData> m_pCampaign;
};

TEST_F(TreatyNegotiationTest, TheProposalsFollowTheNationsStanding)
{
    struct SCase
    {
        const char* pName;
        std::function<void(TreatyNegotiationTest&)> setUp;
        // Compared as a whole vector, so the order of the proposals counts as well as their
        // presence.
        std::vector<P> expected;
    };
    const std::vector<SCase> cases = {
        {"neutral", [](TreatyNegotiationTest&) {}, {P::DeclareWar, P::SignMilitary}},
        {"at war both ways", [](TreatyNegotiationTest& t) { t.War(OWN, OTHER); }, {P::MakePeace}},
        {"only the other at war", [](TreatyNegotiationTest& t) { t.N(OTHER).m_setAtWar.insert(OWN); }, {}},
        {"allies at war one way",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER);
             // Only the player's side holds the war. That is enough to take away a new
             // declaration, but not enough to offer peace, which in this table needs the war on
             // both sides.
             t.N(OWN).m_setAtWar.insert(OTHER);
         },
         {P::BreakMilitary}},
        {"allies, ruler without the mark",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER);
             // The war with THIRD supplies a possible target, yet no joint attack is offered
             // because the ruler's m_nTitleRank is not set. The next case has the rank without the
             // war, and the last has both; only there does JointAttack appear.
             t.War(OWN, THIRD);
         },
         {P::DeclareWar, P::BreakMilitary}},
        {"allies, marked ruler, nobody at war with him",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER);
             t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1;
         },
         {P::DeclareWar, P::BreakMilitary}},
        {"allies, marked ruler with an enemy",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER);
             t.War(OWN, THIRD);
             t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1;
         },
         {P::DeclareWar, P::BreakMilitary, P::JointAttack}},
    };
    for (const SCase& c : cases)
    {
        // SetUp prepared only the first campaign. Without this call, the wars and alliances of one
        // case would leak into the next.
        Reset();
        c.setUp(*this);
        EXPECT_EQ(CTreatyNegotiation(C()).CollectProposals(N(OWN), N(OTHER)), c.expected) << c.pName;
    }
    // The campaign is still that of the last case, with a ranked ruler, an ally and an enemy, and
    // even so a nation has nothing to propose to itself.
    EXPECT_TRUE(CTreatyNegotiation(C()).CollectProposals(N(OWN), N(OWN)).empty());
}

TEST_F(TreatyNegotiationTest, ADeclarationOfWarWarnsOfATreatyOfTwoYearsAndOfFriendship)
{
    CTreatyNegotiation negotiation(C());
    EXPECT_EQ(negotiation.GetWarWarning(N(OWN), N(OTHER)), EWarWarning::Plain);
    // Exactly two years before the campaign's date still counts as recent, while one month
    // earlier, below, does not. No alliance is in force here: the recorded date alone brings the
    // warning.
    N(OWN).m_mapMilitaryTreatyDates[OTHER] = CDate(1548, 3, 1, 0, 0);
    EXPECT_EQ(negotiation.GetWarWarning(N(OWN), N(OTHER)), EWarWarning::RecentTreaty);
    N(OWN).m_mapMilitaryTreatyDates[OTHER] = CDate(1548, 2, 1, 0, 0);
    EXPECT_EQ(negotiation.GetWarWarning(N(OWN), N(OTHER)), EWarWarning::Plain);
    // The outdated treaty date is still stored, so this warning can only come from the alliance.
    Allies(OWN, OTHER);
    EXPECT_EQ(negotiation.GetWarWarning(N(OWN), N(OTHER)), EWarWarning::Friendship);
}

TEST_F(TreatyNegotiationTest, ThePeacePriceIsHalfThePayersGoldInTheAskersShareAndAtLeast3000)
{
    // The asker's share is its own strength over the sum of both. With 300 against 100 that is
    // 3/4: half of 5000 gives 2500 x 3/4 = 1875, raised to 3000, and half of 1000000 gives 500000
    // x 3/4 = 375000.
    auto strength = [this](int32_t nID, int32_t nValue)
    { N(nID).m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_BLEND][RELATION_SELF] = nValue; };
    strength(OTHER, 300);
    strength(OWN, 100);
    EXPECT_EQ(N(OTHER).GetPeaceCost(&N(OWN)), 3000);
    C().FindCastle(OWN_CAPITAL)->m_Resource.m_nGold = 1000000;
    EXPECT_EQ(N(OTHER).GetPeaceCost(&N(OWN)), 375000);
    // With the roles turned round the other nation pays, so the player's million does not enter
    // into it and the lowest price applies.
    EXPECT_EQ(N(OWN).GetPeaceCost(&N(OTHER)), 3000);
    // Two nations of no strength share the price evenly.
    strength(OTHER, 0);
    // With both strengths at zero the share has no sum to divide by and is taken as one half:
    // 500000 x 1/2 = 250000.
    strength(OWN, 0);
    EXPECT_EQ(N(OTHER).GetPeaceCost(&N(OWN)), 250000);
    // Without a payer there is no gold to halve, and the lowest price is returned.
    EXPECT_EQ(N(OTHER).GetPeaceCost(nullptr), 3000);
}

// Each proposal's answer and effects, on five seeds: the set-up makes the answer certain.
TEST_F(TreatyNegotiationTest, EachProposalIsAnsweredAndItsOutcomeMade)
{
    struct SCase
    {
        const char* pName;
        std::function<void(TreatyNegotiationTest&)> setUp;
        P proposal;
        R result;
        bool bAgreement;
        // True where the envoy may be kept: exactly one of bEnvoyLost and bEnvoyReturns must then
        // be set, and either will do, since the seed may decide it. False demands only that he is
        // not lost.
        bool bEnvoyTested;
        std::function<void(TreatyNegotiationTest&, const STreatyOutcome&)> check;
    };
    const std::vector<SCase> cases = {
        {"peace granted", [](TreatyNegotiationTest& t) { t.War(OWN, OTHER), t.RulerThinksOfOther(true); }, P::MakePeace,
         R::PeaceMade, true, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome& o)
         {
             EXPECT_FALSE(t.N(OWN).IsAtWarWithNation(&t.N(OTHER)));
             EXPECT_FALSE(t.N(OTHER).IsAtWarWithNation(&t.N(OWN)));
             // Half of 5000 is 2500, under the lowest price whatever the strengths are, so 3000 is
             // paid and 5000 - 3000 = 2000 remains.
             EXPECT_EQ(o.nGoldPaid, 3000);
             EXPECT_EQ(t.Gold(), 2000);
         }},
        {"peace refused", [](TreatyNegotiationTest& t) { t.War(OWN, OTHER), t.RulerThinksOfOther(false); },
         P::MakePeace, R::PeaceRefused, false, true,
         [](TreatyNegotiationTest& t, const STreatyOutcome&)
         {
             EXPECT_TRUE(t.N(OWN).IsAtWarWithNation(&t.N(OTHER)));
             EXPECT_EQ(t.Gold(), 5000);
         }},
        {"peace beyond the capital's gold",
         [](TreatyNegotiationTest& t)
         {
             t.War(OWN, OTHER), t.RulerThinksOfOther(true);
             // One coin short of the lowest price. The friendly ruler would agree, so the gold
             // alone stops the peace; nothing is deducted and the war goes on.
             t.C().FindCastle(OWN_CAPITAL)->m_Resource.m_nGold = 2999;
         },
         P::MakePeace, R::NotEnoughGold, false, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome&)
         {
             EXPECT_TRUE(t.N(OTHER).IsAtWarWithNation(&t.N(OWN)));
             EXPECT_EQ(t.Gold(), 2999);
         }},
        {"war declared", [](TreatyNegotiationTest&) {}, P::DeclareWar, R::WarDeclared, true, true,
         [](TreatyNegotiationTest& t, const STreatyOutcome&) { EXPECT_TRUE(t.N(OWN).IsAtWarWithNation(&t.N(OTHER))); }},
        {"treaty broken", [](TreatyNegotiationTest& t) { t.Allies(OWN, OTHER); }, P::BreakMilitary, R::MilitaryBroken,
         true, true,
         [](TreatyNegotiationTest& t, const STreatyOutcome&)
         {
             EXPECT_FALSE(t.N(OWN).IsMilitaryAlly(&t.N(OTHER)));
             EXPECT_FALSE(t.N(OTHER).IsMilitaryAlly(&t.N(OWN)));
             // The alliance goes from both sides, and neither nation is left with the other in
             // m_setBrokenMilitaryTreaties.
             EXPECT_FALSE(t.N(OWN).m_setBrokenMilitaryTreaties.Contains(OTHER));
             EXPECT_FALSE(t.N(OTHER).m_setBrokenMilitaryTreaties.Contains(OWN));
         }},
        {"treaty signed by the marked ruler",
         [](TreatyNegotiationTest& t) { t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1; }, P::SignMilitary,
         R::MilitarySigned, true, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome& o)
         {
             EXPECT_TRUE(t.N(OWN).IsMilitaryAlly(&t.N(OTHER)));
             EXPECT_TRUE(t.N(OTHER).IsMilitaryAlly(&t.N(OWN)));
             // The common check after the proposal only makes sure that he is not lost, so his
             // return is tested here.
             EXPECT_TRUE(o.bEnvoyReturns);
         }},
        {"treaty refused",
         [](TreatyNegotiationTest& t)
         {
             t.RulerThinksOfOther(false);
             // No goodwill in either direction, on top of the rulers' enmity, keeps the refusal
             // certain on all the seeds.
             t.Friendliness(OTHER, OWN, 0);
             t.Friendliness(OWN, OTHER, 0);
         },
         P::SignMilitary, R::MilitaryRefused, false, true,
         [](TreatyNegotiationTest& t, const STreatyOutcome&) { EXPECT_FALSE(t.N(OWN).IsMilitaryAlly(&t.N(OTHER))); }},
        {"joint attack signed",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER), t.War(OWN, THIRD);
             t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1;
             t.Friendliness(OTHER, OWN, 100), t.Friendliness(OTHER, THIRD, 0);
             // The partner is warm to the player, cold to THIRD and already has THIRD as its
             // target enemy, which makes its consent certain.
             t.N(OTHER).m_Intelligence.m_nTargetEnemyID = THIRD;
         },
         P::JointAttack, R::JointAttackSigned, true, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome&)
         {
             // The set-up put only the player at war with THIRD, so this war was opened by the
             // signing.
             EXPECT_TRUE(t.N(OTHER).IsAtWarWithNation(&t.N(THIRD)));
             EXPECT_EQ(t.N(OTHER).m_JointAttack.m_nTargetID, THIRD);
         }},
        {"joint attack refused",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER), t.War(OWN, THIRD);
             t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1;
             t.Friendliness(OTHER, OWN, 20), t.Friendliness(OTHER, THIRD, 100);
         },
         P::JointAttack, R::JointAttackRefused, false, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome& o)
         {
             // The refusal itself costs goodwill: 20 - 10 = 10 is left towards the player.
             EXPECT_EQ(o.nFriendlinessLoss, 10);
             EXPECT_EQ(t.N(OTHER).GetFriendliness(&t.N(OWN)), 10);
             EXPECT_FALSE(t.N(OTHER).IsAtWarWithNation(&t.N(THIRD)));
         }},
        {"joint attack on the partner's own target",
         [](TreatyNegotiationTest& t)
         {
             t.Allies(OWN, OTHER), t.War(OWN, THIRD);
             t.C().FindPerson(OWN_RULER)->m_nTitleRank = 1;
             t.Friendliness(OTHER, OWN, 100), t.Friendliness(OTHER, THIRD, 0);
             t.N(OTHER).m_Intelligence.m_nTargetEnemyID = THIRD;
             // The one difference from the signed case: the partner already holds this joint
             // target. The answer is then JointAttackNotSigned, which is distinct from a refusal.
             t.N(OTHER).m_JointAttack.m_nTargetID = THIRD;
         },
         P::JointAttack, R::JointAttackNotSigned, false, false, [](TreatyNegotiationTest&, const STreatyOutcome&) {}},
        {"peace between nations not at war", [](TreatyNegotiationTest&) {}, P::MakePeace, R::None, false, false,
         [](TreatyNegotiationTest& t, const STreatyOutcome&) { EXPECT_EQ(t.Gold(), 5000); }},
    };
    for (const int32_t nSeed : {1, 2, 3, 4, 5})
        for (const SCase& c : cases)
        {
            Reset();
            // Seeding after Reset starts each case at the same point of the stream, whatever
            // earlier cases or the filling have drawn.
            MATH_SeedRandomStream(0, nSeed);
            c.setUp(*this);
            const STreatyOutcome outcome = Propose(c.proposal, THIRD);
            // Names the case in every failure below, including those inside check, which print no
            // name of their own.
            SCOPED_TRACE(c.pName);
            EXPECT_EQ(outcome.eResult, c.result) << "seed " << nSeed;
            EXPECT_EQ(outcome.bAgreementReached, c.bAgreement);
            // After a refusal or a breach the envoy is either kept or home again; otherwise only a
            // signed treaty brings him home.
            if (c.bEnvoyTested)
                EXPECT_NE(outcome.bEnvoyLost, outcome.bEnvoyReturns);
            else
                EXPECT_FALSE(outcome.bEnvoyLost);
            c.check(*this, outcome);
        }
}

TEST_F(TreatyNegotiationTest, WithoutANegotiatorNoEnvoyIsTested)
{
    War(OWN, OTHER);
    // The same set-up as the refused peace in the table, where the envoy's fate is tested. With no
    // negotiator passed, neither flag may be set.
    RulerThinksOfOther(false);
    const STreatyOutcome outcome = CTreatyNegotiation(C()).Propose(N(OWN), N(OTHER), P::MakePeace, nullptr, nullptr);
    EXPECT_EQ(outcome.eResult, R::PeaceRefused);
    EXPECT_FALSE(outcome.bEnvoyLost);
    EXPECT_FALSE(outcome.bEnvoyReturns);
}
} // namespace negotiation_test

namespace negotiation_test
{
TEST_F(TreatyNegotiationTest, TheYarvAndJuskNationsNamePeacesPriceFirstAndAPaymentBindsThem)
{
    const DWORD dwSaved = g_dwEditionFlags;
    for (const DWORD dwEdition : {EDITION_FLAG_YARV, DWORD(0)})
    {
        // Clears the whole EDITION_MASK_ROOTED group before setting the wanted flag, so that no
        // two of its flags are on together; the other flags stay as they were.
        g_dwEditionFlags = (dwSaved & ~EDITION_MASK_ROOTED) | dwEdition;
        // One treasury that can pay 3000 and one that is a single coin short. Half of either is
        // below the lowest price, so both are asked for the same sum.
        for (const int32_t nGold : {5000, 2999})
        {
            Reset();
            MATH_SeedRandomStream(0, 1);
            War(OWN, OTHER);
            RulerThinksOfOther(true);
            C().FindCastle(OWN_CAPITAL)->m_Resource.m_nGold = nGold;
            // In the table this set-up makes peace at once; in these editions the first answer
            // only names the price.
            const STreatyOutcome asked = Propose(P::MakePeace);
            ASSERT_EQ(asked.eResult, R::GoldRequested) << dwEdition;
            EXPECT_EQ(asked.nGoldAsked, 3000);
            EXPECT_TRUE(N(OWN).IsAtWarWithNation(&N(OTHER))) << "nothing is made before the price is paid";
            EXPECT_EQ(Gold(), nGold);
            // The price is not handed over and the negotiation object is new, so this second step
            // has to work from the campaign alone. It makes the peace and takes the gold together,
            // or does neither.
            const STreatyOutcome paid =
                CTreatyNegotiation(C()).PayForPeace(N(OWN), N(OTHER), C().FindPerson(NEGOTIATOR));
            if (nGold >= 3000)
            {
                EXPECT_EQ(paid.eResult, R::PeaceMade);
                EXPECT_TRUE(paid.bAgreementReached);
                EXPECT_FALSE(N(OTHER).IsAtWarWithNation(&N(OWN)));
                EXPECT_EQ(Gold(), nGold - 3000);
            }
            else
            {
                EXPECT_EQ(paid.eResult, R::NotEnoughGold);
                EXPECT_TRUE(N(OTHER).IsAtWarWithNation(&N(OWN)));
                EXPECT_EQ(Gold(), nGold);
            }
        }
    }
    g_dwEditionFlags = dwSaved;
}
} // namespace negotiation_test
