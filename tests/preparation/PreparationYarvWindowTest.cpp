// The Yarv edition's preparation screen in a real window, on our tree with the other editions'
// files added, driven like a player: the status line names the OK button under the mouse, the lord
// is dragged into the headquarters and a follower onto a division's place, the automatic
// deployment fills the rest and OK asks for the battle. The frames are kept as
// <build>/tests/screenshots/prep_yarv_open.png, prep_yarv_status.png and prep_yarv_deployed.png.
#include "BuildContext.h"
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "foundation/FlagWords.h"
#include "preparation/DDModeTctcYarv.h"
#include "support/OtherEditionsWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <filesystem>

using namespace prep;

namespace
{
struct PreparationYarvWindowTest : TOtherEditionsWindowTest<PreparationTest>
{
    static void Save(const STestFrame& frame, const char* pName) { TEST_SaveFrame(frame, "screenshots", pName); }
    void Drag(const CPoint2i& from, const CPoint2i& to)
    {
        Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Play(2);
        Send(WM_MOUSEMOVE, 0, At((from.x + to.x) / 2, (from.y + to.y) / 2));
        Play(2);
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        Play(2);
    }
};
} // namespace

TEST_F(PreparationYarvWindowTest, APlayerDeploysOnTheYarvLayoutAndStartsTheBattle)
{
    UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV);
    auto* pScreen = dynamic_cast<CDDModeTctcYarv*>(Open(MakeRecord()));
    ASSERT_NE(pScreen, nullptr);
    const STestFrame opened = Play(20);
    Save(opened, "prep_yarv_open.png");
    const CDDSprite* pPreview = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    const CRect2i preview = pPreview->GetRect();
    EXPECT_EQ(preview.left, 22);
    EXPECT_EQ(preview.top, 187);
    // The meadow of the map picture, the slots' gold on it.
    EXPECT_GT(opened.Mean(preview, 1) - opened.Mean(preview, 0), 20.0);
    EXPECT_GT(opened.CountNear(preview, 0xF0, 0xD0, 0x60, 40), 50);

    // The mouse on OK: the corner's status line names it, in letters on the screen.
    const CPoint2i onOK = Centre(pScreen->GetScene()->GetSprite(CDDModeTctcYarv::SPRITE_OK));
    Send(WM_MOUSEMOVE, 0, At(onOK.x, onOK.y));
    const STestFrame status = Play(5);
    Save(status, "prep_yarv_status.png");
    EXPECT_EQ(pScreen->GetStatusLine(), u"Start the battle with this deployment");
    const CRect2i corner(10, 10, 310, 28);
    EXPECT_GT(status.Colours(corner), opened.Colours(corner)) << "the status line's words are not on the screen";

    // The lord into the headquarters, a follower onto the third division's place.
    Drag(Centre(pScreen->m_aGeneralEntries[0].m_pRosterSprite), Centre(pScreen->m_aDivisionSlots[0].m_pIconSprite));
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, pScreen->m_aGeneralEntries[0].m_pPerson->GetID());
    Drag(Centre(pScreen->m_aGeneralEntries[1].m_pRosterSprite), Centre(pScreen->m_aDivisionSlots[3].m_pIconSprite));
    EXPECT_EQ(pScreen->m_aDivisionSlots[3].m_nPersonID, pScreen->m_aGeneralEntries[1].m_pPerson->GetID());
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    const STestFrame deployed = Play(10);
    Save(deployed, "prep_yarv_deployed.png");
    EXPECT_EQ(pScreen->CountAssignedGenerals(), std::min(13, pScreen->GetDivisionLimit(0)));
    EXPECT_GT(std::abs(deployed.Mean(preview, 0) - opened.Mean(preview, 0)) +
                  std::abs(deployed.Mean(preview, 2) - opened.Mean(preview, 2)),
              0.5)
        << "the placed generals' portraits are not on the map";
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctcYarv::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_BTTL3D));
    CloseScreen();
}
