// The palace's advisor on a fixture campaign: the button in the corner, clicked on any tab, brings
// the nation's messenger with a word of advice; the palace stays on its tab, and once his word is
// put away the button asks him again. A press that slides off the button asks nothing.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "palace/DDDlgPalace.h"

namespace
{
struct PalaceAdvisorTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
    }
    void CloseChild()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
};

TEST_F(PalaceAdvisorTest, TheAdvisorButtonBringsHisWordOnEveryTabAndASlidOffPressNothing)
{
    const CDDSprite* pButton = m_pPalace->GetSprite(CDDDlgPalace::ADVISOR_BUTTON);
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->IsVisible());
    const int32_t x = pButton->m_nX + pButton->m_nWidth / 2, y = pButton->m_nY + pButton->m_nHeight / 2;
    // A press released elsewhere asks nothing, and the button comes back up.
    Send(WM_MOUSEMOVE, 0, At(x, y));
    Send(WM_LBUTTONDOWN, 0, At(x, y));
    Send(WM_MOUSEMOVE, 0, At(x - 200, y + 200));
    Send(WM_LBUTTONUP, 0, At(x - 200, y + 200));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pButton->m_nColumn, 0);
    for (const int32_t nTab : {PALACE_TAB_DIPLOMACY, PALACE_TAB_MAIN, PALACE_TAB_CITIES, PALACE_TAB_TECH_TREE})
    {
        ClickSprite(m_pPalace->GetSprite(nTab));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), nTab);
        ClickSprite(pButton);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr) << nTab;
        EXPECT_EQ(m_pPalace->GetCurrentTab(), nTab);
        CloseChild();
        EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << nTab;
        EXPECT_EQ(m_pPalace->GetCurrentTab(), nTab);
    }
}
} // namespace
