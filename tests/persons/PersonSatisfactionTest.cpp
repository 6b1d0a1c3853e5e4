// The loyalty, satisfaction and popularity rules of a person on a campaign of two nations.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonCauses.h"
#include "persons/SpecialItem.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t PRIME_MINISTER = 101;

// Two nations stand ready, with a ruler, a prime minister and a plain person together in the first
// capital, so a change to one can be followed to the others. Each test builds the fixture anew,
// but the steps within a test often carry on from the values the last step left.
class PersonSatisfactionTest : public ::testing::Test
{
protected:
    PersonSatisfactionTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddWorldNation(OTHER_NATION, OTHER_CAPITAL, OTHER_RULER);
        m_pRuler = m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pPrimeMinister = m_campaign.AddPlaced(PRIME_MINISTER, CAPITAL, PERSON_JOB_PRIME_MINISTER);
        // The nation names its prime minister apart from the job the person holds, so both are
        // set.
        m_campaign.m_worldNations[NATION].nPrimeMinisterID = PRIME_MINISTER;
        m_pOtherRuler = m_campaign.AddPlaced(OTHER_RULER, OTHER_CAPITAL, PERSON_JOB_RULER);
        m_pPerson = m_campaign.AddPlaced(1, CAPITAL);
        // At charisma 50 a popularity change counts in full, while at charisma 1 a gain of 10
        // brings only 7. The tests below can therefore expect plain sums.
        for (CPerson* pPerson : {m_pRuler, m_pPrimeMinister, m_pPerson})
            pPerson->m_nCharisma = 50;
    }

    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // edition is in force before the campaign exists and until after it is gone.
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPerson* m_pRuler = nullptr;
    CPerson* m_pPrimeMinister = nullptr;
    CPerson* m_pOtherRuler = nullptr;
    CPerson* m_pPerson = nullptr;
};
} // namespace

TEST_F(PersonSatisfactionTest, SatisfactionMovesLoyaltyByHonour)
{
    struct SCase
    {
        int32_t nLoyalty, nHonour, nAmount, nExpectedLoyalty;
    };
    // The rows sit on both sides of the honour steps, such as 79 and 80 or 94 and 95. Halves round
    // upward, as floor(x + 0.5) does: -7.5 gives -7 and -1.5 gives -1. A normal rise stops at
    // loyalty 75; only the devoted row passes it.
    const SCase cases[] = {
        {74, 5, 1, 75},    // truncate(1.8) = 1
        {74, 15, 1, 75},   // round(1.6) = 2, cut back to 75
        {50, 15, 10, 66},  // round(16.0)
        {50, 55, 10, 60},  // the amount itself
        {50, 92, 10, 50},  // from honour 90 on nothing below the cap
        {80, 90, 1, 100},  // devoted: exactly 100
        {80, 89, 1, 80},   // loyal but not devoted: unchanged
        {50, 5, -5, 20},   // six times the fall
        {50, 65, -10, 43}, // round(-7.5) = -7
        {50, 70, -10, 44}, // round(-6.0): six tenths from honour 70
        {50, 79, -3, 48},  // round(-1.8) = -2
        {50, 80, -10, 46}, // round(-4.0): four tenths from honour 80
        {50, 89, -3, 49},  // round(-1.2) = -1
        {50, 94, -10, 49}, // round(-1.5) = -1
        {50, 95, -10, 50}, // from honour 95 on loyalty stays
        {3, 5, -5, 1},     // clamped at 1
    };
    for (const SCase& c : cases)
    {
        // All rows share one person, so his values are written again each time. From satisfaction
        // 50 these amounts stay well above the lower limit of 1, which leaves loyalty as the only
        // value under test.
        m_pPerson->m_nLoyalty = c.nLoyalty;
        m_pPerson->m_nHonour = c.nHonour;
        m_pPerson->m_nSatisfaction = 50;
        m_pPerson->AdjustSatisfaction(c.nAmount, SATISFACTION_CAUSE_EVENT);
        EXPECT_EQ(m_pPerson->m_nLoyalty, c.nExpectedLoyalty)
            << "loyalty " << c.nLoyalty << " honour " << c.nHonour << " amount " << c.nAmount;
    }
}

TEST_F(PersonSatisfactionTest, WithoutANationOrItsRulerSatisfactionMovesAndLoyaltyStays)
{
    // Loyalty is owed to a ruler: a person of no nation, or of a nation without a ruler, is only
    // more or less content.
    const int32_t cases[] = {-1, NATION};
    for (int32_t nNationID : cases)
    {
        m_pPerson->m_nNationID = nNationID;
        // The ruler is cleared in both passes: the first has neither nation nor ruler, the second
        // a nation without a ruler.
        m_campaign.m_nations[NATION].nRulerID = -1;
        for (int32_t nAmount : {-10, 10})
        {
            // Honour 30 would turn a fall of 10 into a loss of 30 loyalty under a ruler, so a
            // loyalty still at 50 shows that the missing ruler stopped it.
            m_pPerson->m_nLoyalty = 50;
            m_pPerson->m_nHonour = 30;
            m_pPerson->m_nSatisfaction = 50;
            m_pPerson->AdjustSatisfaction(nAmount, SATISFACTION_CAUSE_EVENT);
            EXPECT_EQ(m_pPerson->m_nSatisfaction, 50 + nAmount) << nNationID << " " << nAmount;
            EXPECT_EQ(m_pPerson->m_nLoyalty, 50) << nNationID << " " << nAmount;
        }
    }
    // With the ruler back the same change moves loyalty (three times the fall at honour 30).
    m_campaign.m_nations[NATION].nRulerID = RULER;
    m_pPerson->m_nNationID = NATION;
    // The last pass left loyalty at 50, so the result is 50 - 3 x 10 = 20.
    m_pPerson->AdjustSatisfaction(-10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pPerson->m_nLoyalty, 20);
}

TEST_F(PersonSatisfactionTest, SatisfactionIsClampedAndRecordedByCause)
{
    m_pPerson->m_nSatisfaction = 50;
    // The amount is first limited to -100 and recorded as such, then the value is clamped at 1.
    // Memory therefore holds -100 although satisfaction fell by only 49.
    m_pPerson->AdjustSatisfaction(-250, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 1);
    EXPECT_EQ(m_pPerson->GetMemory().m_anSatisfactionTotalByCause[SATISFACTION_CAUSE_EVENT], -100);
    int32_t nSlot = 0;
    // The assertion ends the test if the slot does not exist, as nSlot would then tell nothing
    // about the record.
    ASSERT_TRUE(m_pPerson->GetMemory().m_alstSatisfactionByCause[SATISFACTION_CAUSE_EVENT].GetAt(1, nSlot));
    EXPECT_EQ(nSlot, -100);

    // A dismissal's cause lies outside the sixteen slots: the value moves, nothing is recorded.
    const CPersonMemory before = m_pPerson->GetMemory();
    // As an index 0x4000 would be 16384, far beyond the array of causes, so the cause has to be
    // checked before anything is recorded. The value itself still moves: 1 + 30 = 31.
    m_pPerson->AdjustSatisfaction(30, 0x4000);
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 31);
    for (int32_t nCause = 0; nCause < CPersonMemory::SATISFACTION_CAUSES; ++nCause)
        EXPECT_EQ(m_pPerson->GetMemory().m_anSatisfactionTotalByCause[nCause],
                  before.m_anSatisfactionTotalByCause[nCause]);

    // A child is not touched, and 0 changes nothing.
    m_pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - 5;
    m_pPerson->AdjustSatisfaction(10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 31);
}

// A change in satisfaction travels upward as popularity: a subject's reaches the prime minister
// and the ruler, the prime minister's only the ruler, and the ruler's nobody.
TEST_F(PersonSatisfactionTest, SubjectsShareTheirSatisfactionWithRulerAndPrimeMinister)
{
    m_pRuler->m_nPopularity = m_pPrimeMinister->m_nPopularity = 100;
    m_pPerson->AdjustSatisfaction(10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pRuler->m_nPopularity, 110);
    EXPECT_EQ(m_pPrimeMinister->m_nPopularity, 110);

    // His own popularity stays at 110, since he does not count as his own subject.
    m_pPrimeMinister->AdjustSatisfaction(10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pRuler->m_nPopularity, 120);
    EXPECT_EQ(m_pPrimeMinister->m_nPopularity, 110);

    m_pRuler->AdjustSatisfaction(-10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pRuler->m_nPopularity, 120);
    EXPECT_EQ(m_pPrimeMinister->m_nPopularity, 110);
}

// The prime minister keeps his post here, yet he gains nothing from the subject's content: without
// a ruler the whole passing on of popularity stops, not just the ruler's part.
TEST_F(PersonSatisfactionTest, MissingRulerIsNeutral)
{
    m_campaign.m_nations[NATION].nRulerID = -1;
    m_pPrimeMinister->m_nPopularity = 100;
    m_pPerson->m_nSatisfaction = 50;
    m_pPerson->AdjustSatisfaction(10, SATISFACTION_CAUSE_EVENT);
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 60);
    EXPECT_EQ(m_pPrimeMinister->m_nPopularity, 100);
    EXPECT_EQ(m_pPerson->GetSuperior(), nullptr);
    EXPECT_EQ(m_pPerson->GetRulerAffinity(NATION, -1), 0);
    EXPECT_EQ(m_pPerson->GetChancesToJoinRebel(m_pPrimeMinister, 0, 5.0f), 0);
}

TEST_F(PersonSatisfactionTest, PopularityScalesGainsAndNeverFallsToZero)
{
    struct SCase
    {
        int32_t nPopularity, nCharisma, nAmount, nExpected;
    };
    // The last two rows reach the limits: 5 - 10 stops at 1 and 4995 + 10 stops at 5000.
    const SCase cases[] = {{100, 50, 10, 110}, {100, 1, 10, 107}, {5, 50, -10, 1}, {4995, 50, 10, 5000}};
    for (const SCase& c : cases)
    {
        CPerson* pPerson = m_campaign.AddPlaced(50 + c.nPopularity, CAPITAL);
        pPerson->m_nPopularity = c.nPopularity;
        pPerson->m_nCharisma = c.nCharisma;
        pPerson->AdjustPopularity(c.nAmount, POPULARITY_CAUSE_INTRIGUE);
        EXPECT_EQ(pPerson->m_nPopularity, c.nExpected) << c.nPopularity << " " << c.nCharisma;
        int32_t nSlot = 0;
        ASSERT_TRUE(pPerson->GetMemory().m_alstPopularityByCause[POPULARITY_CAUSE_INTRIGUE].GetAt(1, nSlot));
        // Memory keeps the amount asked for, not the one that took effect: 10 where charisma 1 let
        // through only 7, and -10 where popularity could fall by no more than 4.
        EXPECT_EQ(nSlot, c.nAmount);
    }
    m_pPerson->m_nPopularity = 7;
    // Half of 7 is 3.5, of which 3 are taken: 7 - 3 = 4.
    m_pPerson->ScalePopularity(-0.5, POPULARITY_CAUSE_INTRIGUE);
    EXPECT_EQ(m_pPerson->m_nPopularity, 4);
}

TEST_F(PersonSatisfactionTest, LoyaltyDriftsTowardSatisfaction)
{
    struct SCase
    {
        int32_t nLoyalty, nSatisfaction, nExpected;
    };
    // Loyalty moves one point at a time however wide the gap, here 20 in both directions. At 99 it
    // stays, even with satisfaction at 100.
    for (const SCase& c : {SCase{40, 40, 40}, SCase{99, 100, 99}, SCase{40, 60, 41}, SCase{60, 40, 59}})
    {
        m_pPerson->m_nLoyalty = c.nLoyalty;
        m_pPerson->m_nSatisfaction = c.nSatisfaction;
        m_pPerson->DriftLoyalty();
        EXPECT_EQ(m_pPerson->m_nLoyalty, c.nExpected);
    }
}

TEST_F(PersonSatisfactionTest, ChangeOfNationSetsValuesByTheRulersHonour)
{
    struct SCase
    {
        int32_t nRulerHonour, nHonour, nLoyalty, nSatisfaction;
    };
    // Where his honour is high and the new ruler's low, as in 95 under 40 or 80 under 20,
    // satisfaction falls to the ruler's honour. At his honour 50 satisfaction is 61 under either
    // ruler, while loyalty rises from 65 to 89 with the ruler's honour.
    const SCase cases[] = {{95, 95, 95, 75}, {80, 80, 80, 65}, {40, 95, 91, 40},
                           {20, 80, 61, 20}, {50, 50, 65, 61}, {99, 50, 89, 61}};
    for (const SCase& c : cases)
    {
        m_pOtherRuler->m_nHonour = c.nRulerHonour;
        // The field is written directly to bring him back without setting off the effects of a
        // change of nation, which belong to the call under test.
        m_pPerson->m_nNationID = NATION;
        m_pPerson->m_nHonour = c.nHonour;
        // Odd values show how the halving rounds: 101 becomes 50 and -7 becomes -3, both cut
        // toward zero.
        m_pPerson->m_nPopularity = 101;
        m_pPerson->m_nStartPopularity = -7;
        m_pPerson->GetReward().m_nStars = 3;
        // With the list emptied, the first former nation read below is the one this pass recorded.
        m_pPerson->GetMemory().m_lstFormerNationIDs.Clear();
        m_pPerson->SetNationID(OTHER_NATION);
        EXPECT_EQ(m_pPerson->m_nLoyalty, c.nLoyalty) << c.nRulerHonour << " " << c.nHonour;
        EXPECT_EQ(m_pPerson->m_nSatisfaction, c.nSatisfaction);
        EXPECT_EQ(m_pPerson->m_nPopularity, 50);
        EXPECT_EQ(m_pPerson->m_nStartPopularity, -3);
        EXPECT_EQ(m_pPerson->GetRewardStars(), 0);
        EXPECT_EQ(m_pPerson->GetFirstNationID(), NATION);
        EXPECT_EQ(m_pPerson->m_dateRecord.GetYear(), m_campaign.GetCurrentYear());
    }
    // The same nation changes nothing else.
    m_pPerson->m_nLoyalty = 33;
    // The loop left him in this nation already, so the call must return before it sets loyalty
    // anew.
    m_pPerson->SetNationID(OTHER_NATION);
    EXPECT_EQ(m_pPerson->m_nLoyalty, 33);
}

TEST_F(PersonSatisfactionTest, SuperiorsByJob)
{
    CPerson* pGovernor = m_campaign.AddPlaced(2, CAPITAL, PERSON_JOB_GOVERNOR);
    struct SCase
    {
        int32_t dwJob;
        const CPerson* pExpected;
    };
    // The governor has his job but the castle does not name him yet, so a general there still
    // answers to the ruler.
    const SCase withGovernor[] = {{PERSON_JOB_RULER, nullptr},
                                  {PERSON_JOB_NINJA, m_pRuler},
                                  {PERSON_JOB_RULER_SPOUSE, m_pRuler},
                                  {PERSON_JOB_GOVERNOR, m_pPrimeMinister},
                                  {PERSON_JOB_MILITARY_MINISTER, m_pPrimeMinister},
                                  {PERSON_JOB_GENERAL, m_pRuler},
                                  {PERSON_JOB_VISITOR, nullptr}};
    for (const SCase& c : withGovernor)
    {
        m_pPerson->m_dwJob = c.dwJob;
        EXPECT_EQ(m_pPerson->GetSuperior(), c.pExpected) << c.dwJob;
    }
    // The castle's own entry decides: once it names the governor, he comes before the ruler as the
    // general's superior.
    m_campaign.m_governors[CAPITAL] = pGovernor->m_nID;
    m_pPerson->m_dwJob = PERSON_JOB_GENERAL;
    EXPECT_EQ(m_pPerson->GetSuperior(), pGovernor);
}

TEST_F(PersonSatisfactionTest, AffinityToTheRuler)
{
    m_pPerson->m_nHonour = 30;
    m_pPerson->GetMemory().AddEnemy(RULER);
    m_pRuler->GetMemory().m_lstFriendIDs.AddTail(m_pPerson->m_nID);
    // The ruler counts him as a friend while he counts the ruler as an enemy. The enmity takes 30
    // off the 100 that friendship alone gives below.
    EXPECT_EQ(m_pPerson->GetRulerAffinity(NATION, -1), 70);
    m_pPerson->GetMemory().m_lstEnemyIDs.Clear();
    EXPECT_EQ(m_pPerson->GetRulerAffinity(NATION, -1), 100);
    // The friendship has to go first, since its 100 would hide the 90 owed to a father.
    m_pRuler->GetMemory().m_lstFriendIDs.Clear();
    m_pPerson->m_nFatherID = RULER;
    EXPECT_EQ(m_pPerson->GetRulerAffinity(NATION, -1), 90);
    m_pPerson->m_nFatherID = -1;
    m_pRuler->m_nPopularity = 700;
    m_pPerson->m_nPopularity = 100;
    m_pRuler->m_nCharisma = 40;
    // With no tie left, the popularity gap and the ruler's charisma decide: 10 + 8 = 18.
    EXPECT_EQ(m_pPerson->GetRulerAffinity(NATION, -1), 600 / 60 + 40 / 5);
}

TEST_F(PersonSatisfactionTest, MonthlyPopularityOfGovernorsAndRulers)
{
    CPerson* pGovernor = m_campaign.AddPlaced(2, CAPITAL, PERSON_JOB_GOVERNOR);
    m_campaign.m_governors[CAPITAL] = pGovernor->m_nID;
    m_campaign.m_worldCastles[CAPITAL].nSupplies = 1000;
    pGovernor->m_nCharisma = 50;
    m_pRuler->m_nPopularity = pGovernor->m_nPopularity = m_pPerson->m_nPopularity = 100;
    pGovernor->GainMonthlyPopularity();
    // The governor gets 1 as any person does and 5 for his post, and his month also lifts the
    // ruler by 5.
    EXPECT_EQ(pGovernor->m_nPopularity, 101 + 5);
    EXPECT_EQ(m_pRuler->m_nPopularity, 105);
    m_pPerson->GainMonthlyPopularity();
    EXPECT_EQ(m_pPerson->m_nPopularity, 101);
    m_pRuler->GainMonthlyPopularity();
    // The ruler ends 6 above the 105 that the governor's month left him.
    EXPECT_EQ(m_pRuler->m_nPopularity, 111);
}

TEST_F(PersonSatisfactionTest, MonthlyReviewOfTheMessengerEditions)
{
    // Content and loyal: +1, and +5 more with a living spouse in the same nation.
    CPerson* pSpouse = m_campaign.AddPlaced(3, CAPITAL);
    m_pPerson->m_nSpouseID = pSpouse->m_nID;
    m_pPerson->m_nLoyalty = 60;
    m_pPerson->m_nAmbition = 10;
    m_pPerson->m_nSatisfaction = 50;
    m_pPerson->ReviewSatisfaction();
    // 50 + 1 + 5 = 56, and only the 5 is booked under the spouse's cause.
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 56);
    EXPECT_EQ(m_pPerson->GetMemory().m_anSatisfactionTotalByCause[SATISFACTION_CAUSE_SPOUSE], 5);

    // Disloyal: the weak-ruler complaint, with bits 22..27 kept.
    m_pPerson->m_nLoyalty = 20;
    m_pPerson->GetMemory().m_dwComplaintFlags = 0x00400001;
    // Of the old flags bit 22 is kept and bit 0 is dropped, and the new complaint sets bit 28:
    // 0x00400000 | 0x10000000.
    EXPECT_EQ(m_pPerson->ReviewSatisfaction(), 0x10400000u);
}

TEST_F(PersonSatisfactionTest, ScoresAtTheEnd)
{
    struct SCase
    {
        int32_t nStart, nHonour, nExpected;
    };
    // A start honour of 0 never divides by zero.
    for (const SCase& c : {SCase{50, 75, 75}, SCase{50, 50, 50}, SCase{0, 40, 99}, SCase{0, 0, 50}, SCase{-5, 30, 50}})
    {
        m_pPerson->m_nStartHonour = c.nStart;
        m_pPerson->m_nHonour = c.nHonour;
        EXPECT_EQ(m_pPerson->GetHonourScore(), c.nExpected) << c.nStart << " " << c.nHonour;
    }
    m_pPerson->m_nPopularity = 5000;
    EXPECT_EQ(m_pPerson->GetAchievementScore(), 100);
    m_pPerson->m_nPopularity = 24;
    // Fifty points of popularity make one point of score, so 24 truncates to 0 and 5000 gives 100.
    EXPECT_EQ(m_pPerson->GetAchievementScore(), 0);
}

TEST_F(PersonSatisfactionTest, TheTotalScoreCountsTheLatestReignOverHisNation)
{
    // The three scores with his popularity: achievement 20, honour 75, popularity 1000, bravery 1.
    m_pRuler->m_nPopularity = 1000;
    m_pRuler->m_nStartHonour = 50;
    m_pRuler->m_nHonour = 75;
    m_pRuler->GetReward().m_nBattlesA = 3;
    m_campaign.m_worldNations[NATION].nWorldArmyTroops = 500;
    // 1096 / 4 + 6 + 500 = 780, the base to which a reign's counters are added.
    const int32_t nWithoutReign = (20 + 75 + 1000 + 1) / 4 + 2 * 3 + 500;
    EXPECT_EQ(m_pRuler->GetTotalScore(), nWithoutReign);

    // Filling every counter with one number per record makes a wrong choice of reign show at once
    // in the total.
    auto reign = [](int32_t nNationID, int32_t nYear, int32_t nScale)
    {
        CHistoryRecord record;
        record.m_nNationID = nNationID;
        record.m_dateStart = CDate(nYear, 0, 1, 0, 0);
        for (int32_t& nValue : record.m_anReign)
            nValue = nScale;
        return record;
    };
    CHistoryRecord earlier = reign(NATION, 1550, 100);
    CHistoryRecord latest = reign(NATION, 1555, 0);
    CHistoryRecord foreign = reign(OTHER_NATION, 1560, 1000);
    latest.m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON] = 10;
    latest.m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST] = 4;
    latest.m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED] = 1;
    latest.m_anReign[CHistoryRecord::REIGN_CASTLES_GAINED] = 2;
    latest.m_anReign[CHistoryRecord::REIGN_CASTLES_GAINED2] = 1;
    latest.m_anReign[CHistoryRecord::REIGN_ASSASSINATIONS] = 2;
    // Counters the score does not read.
    latest.m_anReign[CHistoryRecord::REIGN_EXECUTED] = 50;
    latest.m_anReign[CHistoryRecord::REIGN_MILITARY_TREATIES_SIGNED] = 50;
    // The foreign reign is both the latest by date and the last in the list, so neither alone may
    // decide; the nation has to match too.
    for (CHistoryRecord* pRecord : {&earlier, &latest, &foreign})
        m_pRuler->m_lstHistoryRefs.AddTail(pRecord);
    // 780 + 10 - 4 + 5 + 4 + 3 - 6 = 792.
    EXPECT_EQ(m_pRuler->GetTotalScore(), nWithoutReign + 10 - 4 + 5 * 1 + 2 * 2 + 3 * 1 - 3 * 2);

    // Counts out of any sensible range stay within the int range.
    latest.m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED] = INT32_MAX;
    // Five times INT32_MAX does not fit an int32_t, so the score has to stop at the limit instead
    // of wrapping round.
    EXPECT_EQ(m_pRuler->GetTotalScore(), INT32_MAX);
    // The records are locals that end with this function, before the fixture's campaign does, so
    // the ruler must not keep their addresses.
    m_pRuler->m_lstHistoryRefs.Clear(false);
}

TEST_F(PersonSatisfactionTest, RewardStarsByEdition)
{
    m_pPerson->AdjustRewardStars(2);
    EXPECT_EQ(m_pPerson->GetRewardStars(), 2);
    EXPECT_GE(m_pPerson->GetReward().m_nBonusPoints, 300);
    // This scope takes over from the fixture's edition until the test ends. The 2 stars stay, and
    // 2 + 10 stops at 5.
    CEditionScope dolv(EDITION_FLAG_DOLV);
    m_pPerson->m_nPopularity = 100;
    m_pPerson->AdjustRewardStars(10);
    EXPECT_EQ(m_pPerson->GetRewardStars(), 5);
    EXPECT_EQ(m_pPerson->m_nPopularity, 100 + 1500);
}

TEST_F(PersonSatisfactionTest, SpecialItemPleasesThroughItsCause)
{
    auto* pItem = new CSpecialItem();
    pItem->m_nValue = 1250;
    pItem->m_nCategory = 15;
    m_campaign.m_items.Add(pItem);
    m_pPerson->m_nSatisfaction = 50;
    ASSERT_TRUE(pItem->GiveToPerson(m_pPerson, true));
    // A hundredth of the value, cut to a whole number: 1250 / 100 = 12, and 50 + 12 = 62.
    EXPECT_EQ(m_pPerson->m_nSatisfaction, 62);
    EXPECT_EQ(m_pPerson->GetMemory().m_anSatisfactionTotalByCause[SATISFACTION_CAUSE_SPECIAL_ITEM], 12);
}

TEST_F(PersonSatisfactionTest, RebellionNeedsLowLoyaltyAndRoomForANation)
{
    // The governor needs a castle other than the capital, as an official away from it is the one
    // open to rebellion.
    m_campaign.AddWorldCastle(11, NATION);
    CPerson* pGovernor = m_campaign.AddPlaced(2, 11, PERSON_JOB_GOVERNOR);
    pGovernor->m_nLoyalty = 30;
    pGovernor->m_nHonour = 50;
    EXPECT_TRUE(pGovernor->CanRebel(89));
    m_campaign.m_nNationCount = 12;
    EXPECT_FALSE(pGovernor->CanRebel(89));
    // The count is set back so that the next refusal comes from loyalty 95 and not from a lack of
    // room.
    m_campaign.m_nNationCount = -1;
    pGovernor->m_nLoyalty = 95;
    EXPECT_FALSE(pGovernor->CanRebel(89));
    // The rebel himself is certain to join his own rising, even at loyalty 95.
    EXPECT_EQ(pGovernor->GetChancesToJoinRebel(pGovernor, 0, 0.0f), 100);
    // Loyalty 90 gives no rebel term, so no chance even with a bonus.
    pGovernor->m_nLoyalty = 90;
    m_campaign.m_worldCastles[11].nMoveCostToCapital = 100;
    EXPECT_EQ(pGovernor->GetChancesToJoinRebel(m_pPerson, 0, 1.0f), 0);
    pGovernor->m_nLoyalty = 30;
    m_pPerson->m_nPopularity = 5000;
    // Loyalty 30 leaves a term of 90 - 30 = 60; with so popular a rebel and a move cost of 100 the
    // chance reaches 100.
    EXPECT_EQ(pGovernor->GetChancesToJoinRebel(m_pPerson, 0, 0.0f), 100);
    // Only honour changes here, and at 90 he refuses a rebel he was certain to follow at 50. His
    // own rising he still joins.
    pGovernor->m_nHonour = 90;
    EXPECT_FALSE(pGovernor->DecideToJoinRebel(m_pPerson, 10, 0, 0));
    EXPECT_TRUE(pGovernor->DecideToJoinRebel(pGovernor, 0, 0, 0));
}
