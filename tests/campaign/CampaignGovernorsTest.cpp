// Governors appointed by their nation on the fixture campaign: the refusals that change nothing,
// the capital paying for the move, the displaced governor who rises rather than serve under the
// new one, and the risks the palace warns of before it asks.
#include "CampaignFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t GOV_CAPITAL = 101;
constexpr int32_t GOV_TOWN = 103;
constexpr int32_t GOV_GENERAL = 10003;
constexpr int32_t GOV_OLD_GOVERNOR = 10004;

class CampaignGovernorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Data);
        auto* pTown = new CCastle();
        pTown->m_nCastleID = GOV_TOWN;
        pTown->m_strName = "Aldmar Town";
        pTown->m_nOwnerNationID = 1;
        pTown->m_ptMapPosition = CPoint2i(900, 500);
        m_Data.AddCastle(pTown);
        m_pOld = AddFixturePerson(m_Data, GOV_OLD_GOVERNOR, 1, GOV_TOWN, PERSON_JOB_GOVERNOR);
        m_Data.SetOwnerPointers();
        m_Data.ConvertLinkIDsToRealPointers();
        pTown->SetGovernor(GOV_OLD_GOVERNOR);
        m_pTown = pTown;
        m_Data.SetCastleGold(GOV_CAPITAL, 1000);
    }
    int32_t CapitalGold() const
    {
        int32_t nGold = 0;
        m_Data.GetCastleGold(GOV_CAPITAL, nGold);
        return nGold;
    }
    // A loyal governor who would never rise; a disloyal dull one who rises at once when demoted.
    void MakeOldGovernorLoyal(bool bLoyal)
    {
        m_pOld->m_nLoyalty = bLoyal ? 100 : 10;
        m_pOld->m_nHonour = bLoyal ? 99 : 40;
        m_pOld->m_nIntelligence = bLoyal ? 80 : 10;
    }

    CCampaignData m_Data{4};
    CCastle* m_pTown = nullptr;
    CPerson* m_pOld = nullptr;
};
} // namespace

TEST_F(CampaignGovernorsTest, RefusedAppointmentsChangeNothingAndCostNothing)
{
    AddFixturePerson(m_Data, 10005, 1, GOV_CAPITAL, PERSON_JOB_GENERAL)->m_nBirthYear = 1545;
    m_Data.SetOwnerPointers();
    struct SCase
    {
        int32_t nPersonID;
        int32_t nCastleID;
        int32_t nCost;
        EGovernorAppointment eExpected;
    };
    const SCase cases[] = {
        {-3, GOV_TOWN, 100, EGovernorAppointment::NoSuchPerson},
        {GOV_GENERAL, 999, 100, EGovernorAppointment::NoSuchCastle},
        {GOV_GENERAL, 102, 100, EGovernorAppointment::ForeignCastle},
        {GOV_GENERAL, GOV_CAPITAL, 100, EGovernorAppointment::CapitalIsTheRulers},
        {10001, GOV_CAPITAL, 100, EGovernorAppointment::AlreadyGoverns},
        {GOV_OLD_GOVERNOR, GOV_TOWN, 100, EGovernorAppointment::AlreadyGoverns},
        {10005, GOV_TOWN, 100, EGovernorAppointment::NotAvailable},
        {GOV_GENERAL, GOV_TOWN, 1001, EGovernorAppointment::CannotPay},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(m_Data.AppointGovernor(c.nPersonID, c.nCastleID, PERSON_JOB_GENERAL, c.nCastleID, c.nCost).eResult,
                  c.eExpected)
            << c.nPersonID << " to " << c.nCastleID;
        EXPECT_EQ(m_pTown->GetGovernor(), m_pOld);
        EXPECT_EQ(CapitalGold(), 1000);
    }
}

TEST_F(CampaignGovernorsTest, TheCapitalPaysAndTheNewGovernorTakesTheCastle)
{
    MakeOldGovernorLoyal(true);
    const SGovernorAppointment outcome =
        m_Data.AppointGovernor(GOV_GENERAL, GOV_TOWN, PERSON_JOB_GENERAL, GOV_TOWN, 600);
    ASSERT_EQ(outcome.eResult, EGovernorAppointment::Appointed);
    EXPECT_EQ(m_pTown->GetGovernor(), m_Data.FindPerson(GOV_GENERAL));
    EXPECT_EQ(CapitalGold(), 400);
    EXPECT_EQ(outcome.nRebelID, -1);
    // The governor that was stays in the castle as one of its generals.
    EXPECT_EQ(m_pOld->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_EQ(m_pOld->m_nBaseCityID, GOV_TOWN);
    // A cost below nothing is no cost.
    MakeOldGovernorLoyal(true);
    EXPECT_EQ(m_Data.AppointGovernor(GOV_OLD_GOVERNOR, GOV_TOWN, PERSON_JOB_GENERAL, GOV_TOWN, -1).eResult,
              EGovernorAppointment::Appointed);
    EXPECT_EQ(CapitalGold(), 400);
}

TEST_F(CampaignGovernorsTest, ADemotedGovernorWhoRisesFoundsANationAndTheGoldIsSpent)
{
    MakeOldGovernorLoyal(false);
    const SGovernorAppointment outcome =
        m_Data.AppointGovernor(GOV_GENERAL, GOV_TOWN, PERSON_JOB_GENERAL, GOV_TOWN, 300);
    ASSERT_EQ(outcome.eResult, EGovernorAppointment::OldGovernorRebelled);
    EXPECT_EQ(outcome.nRebelID, GOV_OLD_GOVERNOR);
    EXPECT_EQ(CapitalGold(), 700);
    EXPECT_NE(m_pTown->GetGovernor(), m_Data.FindPerson(GOV_GENERAL));
    ASSERT_NE(outcome.nRebelNationID, -1);
    EXPECT_EQ(m_pOld->GetNationID(), outcome.nRebelNationID);
    EXPECT_EQ(m_pTown->GetNationID(), outcome.nRebelNationID);
}

TEST_F(CampaignGovernorsTest, TheRisksOfAMoveAreTheOnesThePersonWouldWeigh)
{
    // A governor made a general is demoted; disloyal he might rise, loyal he would not.
    MakeOldGovernorLoyal(false);
    SPostChangeRisk risk =
        m_Data.GetPostChangeRisk(GOV_OLD_GOVERNOR, PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, GOV_TOWN);
    EXPECT_TRUE(risk.bMightRebel);
    EXPECT_TRUE(risk.bDemotion);
    MakeOldGovernorLoyal(true);
    risk = m_Data.GetPostChangeRisk(GOV_OLD_GOVERNOR, PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, GOV_TOWN);
    EXPECT_FALSE(risk.bMightRebel);
    EXPECT_TRUE(risk.bDemotion);
    EXPECT_TRUE(risk.Any());
    // A general made governor is promoted; nobody missing carries a risk.
    EXPECT_FALSE(m_Data.GetPostChangeRisk(GOV_GENERAL, PERSON_JOB_GOVERNOR, PERSON_JOB_GENERAL, GOV_TOWN).Any());
    EXPECT_FALSE(m_Data.GetPostChangeRisk(-1, PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, GOV_TOWN).Any());
}
