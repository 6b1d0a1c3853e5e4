// A nation moves its capital: the court of the old capital (the ruler, his minister, his children,
// his consort and the officers of the nation's armies) follows, a plain general stays, the
// nation's armies take the new base and the treasury goes along.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t OLD_CAPITAL = 102;
constexpr int32_t NEW_CAPITAL = 103;
constexpr int32_t MINISTER = 20001;
constexpr int32_t SON = 20002;
constexpr int32_t INFANT = 20003;
constexpr int32_t SPOUSE = 20004;
constexpr int32_t BRENN_OFFICER = 20005;
constexpr int32_t PLAIN = 20006;

// Gives BRENN a second castle, one person for each tie to the court and a general without such a
// tie. They start in OLD_CAPITAL, so a changed base castle shows who moved.
class NationCapitalMoveTest : public ::testing::Test
{
protected:
    NationCapitalMoveTest()
    {
        FillFixtureCampaign(m_data);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = NEW_CAPITAL;
        pCastle->m_nOwnerNationID = BRENN;
        m_data.AddCastle(pCastle);
        AddFixturePerson(m_data, MINISTER, BRENN, OLD_CAPITAL, PERSON_JOB_GENERAL);
        CPerson* pSon = AddFixturePerson(m_data, SON, BRENN, OLD_CAPITAL, PERSON_JOB_GOVERNOR);
        pSon->m_nFatherID = BRENN_RULER;
        CPerson* pInfant = AddFixturePerson(m_data, INFANT, BRENN, OLD_CAPITAL, PERSON_JOB_RULER_SPOUSE);
        pInfant->m_nFatherID = BRENN_RULER;
        // Three years old by the campaign's date, which makes him a child beside his grown
        // brother; the move must leave his job alone.
        pInfant->m_nBirthYear = m_data.GetCurrentDate().GetYear() - 3;
        AddFixturePerson(m_data, SPOUSE, BRENN, OLD_CAPITAL, PERSON_JOB_GENERAL)->m_nSpouseID = BRENN_RULER;
        CPerson* pOfficer = AddFixturePerson(m_data, BRENN_OFFICER, BRENN, OLD_CAPITAL, PERSON_JOB_GENERAL);
        AddFixturePerson(m_data, PLAIN, BRENN, OLD_CAPITAL, PERSON_JOB_GENERAL);
        m_pArmy = m_data.CreateWorldArmy(-1);
        m_pArmy->m_nBaseCastleID = OLD_CAPITAL;
        // Without a path point here, the later check that the path is empty would prove nothing.
        m_pArmy->m_PathPoints.AddTail(CPoint2i(10, 10));
        m_pArmy->m_Officers.Add(pOfficer);
        // Army and officer are tied from both sides: the army lists the person, and the person
        // holds the army's ID. The nation knows the army by ID too, through m_listArmies below.
        pOfficer->m_nWorldArmyID = m_pArmy->GetID();
        // The links are built once the castle, the persons and the army exist, and before the
        // nation's ruler is reached through its pointer.
        m_data.SetOwnerPointers();
        m_data.ConvertLinkIDsToRealPointers();
        m_pNation = m_data.FindNation(BRENN);
        m_pNation->m_listArmies.Add(m_pArmy->GetID());
        m_pNation->SetPrimeMinister(m_data.FindPerson(MINISTER));
        // The marriage is recorded at both ends: the consort already names the ruler, and here the
        // ruler names her.
        m_pNation->GetRulerNoCheck()->m_nSpouseID = SPOUSE;
        m_data.FindCastle(OLD_CAPITAL)->m_Resource.m_nGold = 5000;
        // Unequal sums tell a moved treasury from an added one: after the move the new capital
        // holds 5000, not 5300.
        m_data.FindCastle(NEW_CAPITAL)->m_Resource.m_nGold = 300;
        MATH_SeedRandomStream(0, 5);
    }

    // Dereferences the lookup unchecked, so the ID must belong to a person who is still in the
    // campaign.
    int32_t CastleOf(int32_t nPersonID) const { return m_data.FindPerson(nPersonID)->m_nBaseCityID; }

    CCampaignData m_data{6};
    CNation* m_pNation = nullptr;
    CWorldArmy* m_pArmy = nullptr;
};

TEST_F(NationCapitalMoveTest, TheCourtFollowsTheCapitalAndAPlainGeneralStays)
{
    CCastle* pNew = m_data.FindCastle(NEW_CAPITAL);
    // The edition must be in force before the move, since it decides whether the consort follows:
    // under DOLV she does, under CIRN she stays.
    CEditionScope edition(EDITION_FLAG_DOLV);

    EXPECT_TRUE(m_pNation->MoveCapitalTo(pNew));

    EXPECT_EQ(m_pNation->m_nCapitalID, NEW_CAPITAL);
    for (int32_t nID : {BRENN_RULER, MINISTER, SON, INFANT, SPOUSE, BRENN_OFFICER})
        EXPECT_EQ(CastleOf(nID), NEW_CAPITAL) << "person " << nID;
    EXPECT_EQ(CastleOf(PLAIN), OLD_CAPITAL);
    // The grown son leaves his governorship for the head of the new capital's reserve.
    EXPECT_EQ(m_data.FindPerson(SON)->GetJob(), PERSON_JOB_GENERAL);
    ASSERT_GT(pNew->m_GeneralList.GetCount(), 0);
    EXPECT_EQ(pNew->m_GeneralList.GetAt(1)->GetID(), SON);
    EXPECT_EQ(m_data.FindPerson(INFANT)->GetJob(), PERSON_JOB_RULER_SPOUSE) << "a child keeps his place";
    // She was created as a general, so this job shows that the move also makes her consort by
    // office.
    EXPECT_EQ(m_data.FindPerson(SPOUSE)->GetJob(), PERSON_JOB_RULER_SPOUSE);
    EXPECT_EQ(m_pNation->GetRulerNoCheck()->GetID(), BRENN_RULER);
    // The officer stays with the nation's army, which now has the new capital as its base.
    EXPECT_NE(m_pArmy->m_Officers.FindByID(BRENN_OFFICER), nullptr);
    EXPECT_EQ(m_pArmy->m_nBaseCastleID, NEW_CAPITAL);
    EXPECT_TRUE(m_pArmy->m_PathPoints.IsEmpty());
    EXPECT_EQ(pNew->m_Resource.m_nGold, 5000);
}

TEST_F(NationCapitalMoveTest, InTheCirnEditionTheConsortStaysBehind)
{
    CEditionScope edition(EDITION_FLAG_CIRN);
    EXPECT_TRUE(m_pNation->MoveCapitalTo(m_data.FindCastle(NEW_CAPITAL)));
    EXPECT_EQ(CastleOf(SPOUSE), OLD_CAPITAL);
    EXPECT_EQ(CastleOf(BRENN_RULER), NEW_CAPITAL);
}

TEST_F(NationCapitalMoveTest, OnlyACastleOfTheNationBecomesItsCapital)
{
    // Null and a foreign castle are both refused with false, and a refusal leaves the capital and
    // the ruler where they were.
    EXPECT_FALSE(m_pNation->MoveCapitalTo(nullptr));
    EXPECT_FALSE(m_pNation->MoveCapitalTo(m_data.FindCastle(101))) << "another nation's castle";
    EXPECT_EQ(m_pNation->m_nCapitalID, OLD_CAPITAL);
    EXPECT_EQ(CastleOf(BRENN_RULER), OLD_CAPITAL);
}

TEST_F(NationCapitalMoveTest, ANationWithoutACapitalTakesOneAndItsRulerGoesThere)
{
    // With -1 there is no old castle to gather a court or gold from: the ruler still moves, the
    // minister stays in castle 102, and the new capital keeps its own 300.
    m_pNation->m_nCapitalID = -1;
    EXPECT_TRUE(m_pNation->MoveCapitalTo(m_data.FindCastle(NEW_CAPITAL)));
    EXPECT_EQ(m_pNation->m_nCapitalID, NEW_CAPITAL);
    EXPECT_EQ(CastleOf(BRENN_RULER), NEW_CAPITAL);
    EXPECT_EQ(CastleOf(MINISTER), OLD_CAPITAL) << "no court to move from";
    EXPECT_EQ(m_data.FindCastle(NEW_CAPITAL)->m_Resource.m_nGold, 300) << "no treasury to take";
}
} // namespace
