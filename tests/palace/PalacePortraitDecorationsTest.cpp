// A palace portrait's decorations on a fixture campaign: the ruling family's marks (ruler, spouse,
// child) and none for anyone else, the reward stars by their count, and a large portrait's unit
// grade shown only while the mouse is over the portrait while the stars stay.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "ui/DDSprite.h"

namespace
{
constexpr int32_t DECOR_LARGE_STARS = 2273796;
constexpr int32_t DECOR_LARGE_RULER = 4586907;
constexpr int32_t DECOR_LARGE_GRADE = 1973272;

struct PalacePortraitDecorationsTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        m_pRuler = m_pPalace->m_pPlayerNation->GetRulerNoCheck();
        ASSERT_NE(m_pRuler, nullptr);
    }
    CPerson* m_pRuler = nullptr;
};

TEST_F(PalacePortraitDecorationsTest, TheRulingFamilysMarksGoToTheRulerHisSpouseAndChildrenOnly)
{
    CPerson* pSpouse = nullptr;
    CPerson* pChild = nullptr;
    CPerson* pStranger = nullptr;
    // The nation's family as the nation counts it; a general of the nation outside it.
    CPersonList family;
    m_pPalace->m_pPlayerNation->CollectRulerFamily(true, 0, family, true, true, true);
    for (CPerson* pPerson : m_pMap->GetCampaignData()->GetPersonList())
    {
        if (pPerson->GetID() == m_pRuler->m_nSpouseID)
            pSpouse = pPerson;
        else if (pPerson->IsChildOf(m_pRuler->GetID()) && pPerson->GetNationID() == m_pRuler->GetNationID())
            pChild = pPerson;
        else if (!pStranger && pPerson->GetNationID() == m_pRuler->GetNationID() && pPerson->GetJob() == 1 &&
                 !family.FindByID(pPerson->GetID()))
            pStranger = pPerson;
    }
    ASSERT_NE(pChild, nullptr) << "the sample's ruler has a child";
    ASSERT_NE(pStranger, nullptr);
    EXPECT_EQ(CDDDlgPalace::GetFamilyMarkKind(*m_pRuler), 0);
    if (pSpouse)
    {
        EXPECT_EQ(CDDDlgPalace::GetFamilyMarkKind(*pSpouse), 1);
    }
    EXPECT_EQ(CDDDlgPalace::GetFamilyMarkKind(*pChild), 2);
    EXPECT_EQ(CDDDlgPalace::GetFamilyMarkKind(*pStranger), -1) << "a general outside the family";
}

TEST_F(PalacePortraitDecorationsTest, StarsAndMarkStayWhileTheGradeShowsOnlyUnderTheMouse)
{
    m_pRuler->AdjustRewardStars(3 - m_pRuler->GetRewardStars());
    ASSERT_EQ(m_pRuler->GetRewardStars(), 3);
    CDDSprite* pPortrait = m_pPalace->NewSprite2(m_pPalace->GetPortraitSet(*m_pRuler, 150039, ""),
                                                 CDDDlgPalace::LARGE_PORTRAIT_BASE + 4, 600, 300, 60);
    ASSERT_NE(pPortrait, nullptr);
    m_pPalace->DecoratePortrait(pPortrait, 4, *m_pRuler);
    const CDDSprite* pStars = m_pPalace->GetSprite(DECOR_LARGE_STARS + 4);
    ASSERT_NE(pStars, nullptr);
    EXPECT_TRUE(pStars->IsVisible());
    EXPECT_EQ(pStars->m_nColumn, 2) << "three stars";
    EXPECT_EQ(pStars->GetPosition(), pPortrait->GetPosition() + CPoint2i(5, 53));
    const CDDSprite* pMark = m_pPalace->GetSprite(DECOR_LARGE_RULER + 4);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->IsVisible());
    ASSERT_TRUE(m_pRuler->IsGeneralWithUnit()) << "the sample's ruler leads a unit";
    const CDDSprite* pGrade = m_pPalace->GetSprite(DECOR_LARGE_GRADE + 4);
    ASSERT_NE(pGrade, nullptr);
    EXPECT_FALSE(pGrade->IsVisible());
    // On the portrait, clear of its stars and mark.
    Send(WM_MOUSEMOVE, 0, At(pPortrait->m_nX + pPortrait->m_nWidth - 8, pPortrait->m_nY + 35));
    EXPECT_TRUE(pGrade->IsVisible()) << "under the mouse";
    Send(WM_MOUSEMOVE, 0, At(5, 760));
    EXPECT_FALSE(pGrade->IsVisible());
    EXPECT_TRUE(pStars->IsVisible()) << "the stars stay when the mouse leaves";
    EXPECT_TRUE(pMark->IsVisible());
}
} // namespace
