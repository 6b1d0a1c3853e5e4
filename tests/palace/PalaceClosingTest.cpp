// The palace closed with Esc: the map's view goes to the castle the palace had chosen.
#include "PalaceFixture.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "platform/VirtualKeys.h"
#include "ui/DDScrollScene.h"

namespace
{
using PalaceClosingTest = PalaceFixture;

constexpr int32_t PALACE_CLOSING_FRAMES = 20;

TEST_F(PalaceClosingTest, ClosingThePalaceCentresTheMapOnTheCastleItChose)
{
    ASSERT_NE(OpenQuietPalace(), nullptr);
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(m_pMap->GetPlayerNationID());
    ASSERT_NE(pCapital, nullptr);
    CDDScrollScene* pScene = m_pMap->GetScrollScene();
    // The player looked away to the map's corner before he opened the palace.
    pScene->CenterOn(CPoint2i(0, 0));
    const CRect2i away = pScene->m_rcView;
    pScene->CenterOn(pCapital->GetMapPoint());
    const CRect2i onCapital = pScene->m_rcView;
    ASSERT_NE(away, onCapital) << "the fixture's field leaves no room to move the view";
    pScene->CenterOn(CPoint2i(0, 0));
    m_pPalace->m_nSelectedCastleID = pCapital->m_nCastleID;
    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    Send(WM_KEYUP, VK_ESCAPE, 0);
    for (int32_t n = 0; m_pMap->GetDialog() && n < PALACE_CLOSING_FRAMES; ++n)
        Pass();
    ASSERT_EQ(m_pMap->GetDialog(), nullptr) << "Esc did not close the palace";
    EXPECT_EQ(pScene->m_rcView, onCapital);
    EXPECT_EQ(m_pMap->m_ptViewCenter, onCapital.GetCenter());
}
} // namespace
