// The preparation screen of the edition without a flag in a real window, on our tree with the
// other editions' files added, driven like a player: the lord already holds the headquarters, a
// follower is dragged onto a division's place, a tip shows over the automatic deployment, which
// fills the rest, the battle is recorded under a typed name and OK asks for the battle. The frames
// are kept as <build>/tests/screenshots/prep_jusk_open.png, prep_jusk_tip.png,
// prep_jusk_deployed.png and prep_jusk_record.png.
#include "BuildContext.h"
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "foundation/FlagWords.h"
#include "preparation/DDModeTctcJusk.h"
#include "support/OtherEditionsWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <filesystem>
#include <string>

using namespace prep;

namespace
{
struct PreparationJuskWindowTest : TOtherEditionsWindowTest<PreparationTest>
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

TEST_F(PreparationJuskWindowTest, APlayerDeploysOnTheLayoutWithoutAFlagAndStartsTheBattle)
{
    UseEdition(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    auto* pScreen = dynamic_cast<CDDModeTctcJusk*>(Open(MakeRecord()));
    ASSERT_NE(pScreen, nullptr);
    const STestFrame opened = Play(20);
    Save(opened, "prep_jusk_open.png");
    const CDDSprite* pPreview = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    const CRect2i preview = pPreview->GetRect();
    EXPECT_GT(opened.Mean(preview, 1) - opened.Mean(preview, 0), 20.0);
    // The lord's small portrait stands on the headquarters' ring from the start.
    const CDivisionSlotEntry& hq = pScreen->m_aDivisionSlots[0];
    ASSERT_NE(hq.m_pPortraitSprite, nullptr);
    EXPECT_TRUE(hq.m_pPortraitSprite->IsVisible());
    EXPECT_TRUE(hq.m_pPortraitSprite->GetRect().Contains(hq.m_Rect.GetCenter()));
    // The staggered rows: the second and third portraits do not share a line.
    EXPECT_NE(pScreen->m_aGeneralEntries[1].m_pRosterSprite->GetRect().top,
              pScreen->m_aGeneralEntries[2].m_pRosterSprite->GetRect().top);

    Drag(Centre(pScreen->m_aGeneralEntries[1].m_pRosterSprite), Centre(pScreen->m_aDivisionSlots[3].m_pIconSprite));
    EXPECT_EQ(pScreen->m_aDivisionSlots[3].m_nPersonID, pScreen->m_aGeneralEntries[1].m_pPerson->GetID());
    // The tip of the automatic deployment in the bar along the bottom.
    const CPoint2i onAuto = Centre(pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    Send(WM_MOUSEMOVE, 0, At(onAuto.x, onAuto.y));
    const STestFrame tipped = Play(5);
    Save(tipped, "prep_jusk_tip.png");
    ASSERT_NE(pScreen->GetScene()->m_pToolTip, nullptr);
    const CRect2i bar(28, 744, 328, 764);
    EXPECT_GT(tipped.Colours(bar), opened.Colours(bar)) << "the tip's words are not on the screen";
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    const STestFrame deployed = Play(10);
    Save(deployed, "prep_jusk_deployed.png");
    EXPECT_EQ(pScreen->CountAssignedGenerals(), std::min(13, pScreen->GetDivisionLimit(0)));
    // The selected formation's icon stands under its name, clear of the formation's text.
    const CDDSprite* pIcon =
        pScreen->GetScene()->GetSprite(CDDModeTctcJusk::GetFormationIconSprite(pScreen->m_ArmyFormation.m_nID));
    if (!pIcon || !pIcon->IsVisible())
        pIcon = pScreen->GetScene()->GetSprite(CDDModeTctcJusk::SPRITE_SPECIAL_FORMATION_ICON);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_TRUE(pIcon->IsVisible());
    EXPECT_GT(deployed.Colours(pIcon->GetRect()), 3u) << "the formation's icon is not drawn";

    // The battle recorded under a name typed into the prompt.
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctcJusk::SPRITE_RECORD));
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    for (char c : std::string("ford"))
        Send(WM_CHAR, static_cast<WPARAM>(c), 0);
    const STestFrame named = Play(5);
    Save(named, "prep_jusk_record.png");
    Send(WM_CHAR, 13, 0);
    Play(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_STREQ(pScreen->GetReplayName(), "ford");
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctcJusk::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_BTTL3D));
    CloseScreen();
}
