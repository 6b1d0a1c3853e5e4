// The preparation screen in a real window on our data tree, driven by window messages like a
// player: opened on a tactics record read from a fixture file, the automatic deployment places the
// generals, OK hands the battle set-up over, and the 3-D battle starts on it. The frames read back
// from the window are saved in <build>/tests/screenshots/ (prep_open.png, prep_deployed.png,
// prep_battle.png) for a person to look at, and checked for what they must show.
#include "PreparationFixture.h"

#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <fstream>

using namespace prep;

namespace
{
struct PreparationWindowTest : TGameWindowTest<PreparationTest>
{
    void SetUp() override
    {
        TGameWindowTest<PreparationTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LOG_Open("result.txt");
        LOG_SetThreshold(0);
    }
    static void Save(const STestFrame& frame, const char* pName) { TEST_SaveFrame(frame, "screenshots", pName); }
    // The first line of the log that holds the text; empty when none does.
    static std::string LogLine(const char* pText)
    {
        std::ifstream log("result.txt");
        std::string line;
        while (std::getline(log, line))
            if (line.find(pText) != std::string::npos)
                return line;
        return std::string();
    }
};
} // namespace

TEST_F(PreparationWindowTest, OpensOnAFixtureDeploysAndHandsTheBattleOver)
{
    // The fixture: a tactics record in its file, read back as the screen's giver would hand it.
    {
        std::unique_ptr<CTctcInfo> pMade(MakeRecord());
        // The player's army starts in the middle of the field facing east, where the battle's
        // camera first looks; the computer's faces it from the east.
        pMade->m_aDeploymentEdge[0] = 0;
        pMade->m_aArmyFacing[0].SetAngle(90.0f);
        pMade->m_aDeploymentEdge[1] = 1;
        pMade->m_aArmyFacing[1].SetAngle(270.0f);
        CFileStream out;
        ASSERT_TRUE(out.Open("fixture_quick_battle.tci", "wb"));
        ASSERT_TRUE(pMade->Write(out));
        delete pMade->m_pCampaignData;
    }
    auto* pRecord = new CTctcInfo;
    {
        CFileStream in;
        ASSERT_TRUE(in.Open("fixture_quick_battle.tci", "rb"));
        ASSERT_TRUE(pRecord->Read(in));
    }
    CDDModeTctcBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    STestFrame opened = Play(20);
    Save(opened, "prep_open.png");
    const CDDSprite* pPreview = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    // The map preview: meadow green in the middle of the screen.
    const CRect2i preview = pPreview->GetRect();
    EXPECT_GT(opened.Mean(preview, 1) - opened.Mean(preview, 0), 20.0);
    // The army's unit dots in its colour (red) on the preview, the slot markers' gold.
    EXPECT_GT(opened.CountNear(preview, 0xC0, 0x20, 0x20, 60), 100);
    EXPECT_GT(opened.CountNear(preview, 0xF0, 0xD0, 0x60, 40), 50);

    // The weather report and the strip of generals along the top.
    EXPECT_NE(pScreen->GetScene()->GetTextBlock(CDDModeTctcBexa::TEXT_FOG_CHANCE), nullptr);
    EXPECT_TRUE(pScreen->m_aGeneralEntries[0].m_pRosterSprite->IsVisible());
    EXPECT_LT(pScreen->m_aGeneralEntries[0].m_pRosterSprite->GetRect().bottom, preview.top);
    // Each portrait of the strip carries its general's status: the bar of his division's strength
    // over the army's morale, his health and fatigue, and his unit type's grade.
    for (int32_t j = 0; j < 3; ++j)
    {
        const CGeneralEntry& entry = pScreen->m_aGeneralEntries[j];
        ASSERT_NE(entry.m_pPerson, nullptr) << j;
        const int32_t nID = entry.m_pPerson->GetID();
        for (const int32_t nOffset : {455377, 555383, 655389, 54132})
        {
            const CDDSprite* pIcon = pScreen->GetScene()->GetSprite(nID + nOffset);
            ASSERT_NE(pIcon, nullptr) << "entry " << j << " icon " << nOffset;
            EXPECT_TRUE(pIcon->IsVisible()) << "entry " << j << " icon " << nOffset;
            EXPECT_GT(opened.Colours(pIcon->GetRect()), 1u) << "entry " << j << " icon " << nOffset << " shows nothing";
        }
    }

    // The mouse rests on the automatic deployment button: its tip shows in the bar along the bottom.
    const CDDSprite* pAutoDeploy = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY);
    ASSERT_NE(pAutoDeploy, nullptr);
    const CPoint2i over = pAutoDeploy->GetRect().GetCenter();
    Send(WM_MOUSEMOVE, 0, At(over.x, over.y));
    STestFrame tipped = Play(5);
    Save(tipped, "prep_tooltip.png");
    const CDDSprite* pTip = pScreen->GetScene()->m_pToolTip;
    ASSERT_NE(pTip, nullptr) << "no tip over the automatic deployment";
    EXPECT_TRUE(pTip->IsVisible());
    const auto* pTipText = dynamic_cast<const CTextBlock*>(pTip->GetLabel());
    ASSERT_NE(pTipText, nullptr);
    EXPECT_EQ(std::u16string(pTipText->GetText()), u"Place the generals still waiting in the free slots");
    const CRect2i bar(CDDModeTctcBexa::TOOLTIP_AT.x, CDDModeTctcBexa::TOOLTIP_AT.y, CDDModeTctcBexa::TOOLTIP_AT.x + 300,
                      CDDModeTctcBexa::TOOLTIP_AT.y + 20);
    EXPECT_GT(tipped.Colours(bar), opened.Colours(bar)) << "the tip's words are not on the screen";
    Send(WM_MOUSEMOVE, 0, At(2, 400));
    Play(2);
    EXPECT_EQ(pScreen->GetScene()->m_pToolTip, nullptr) << "the tip stays when the mouse has gone";

    // The player drags his lord into the headquarters and a follower to a strike detachment at
    // the map's edge, as the mouse does it.
    auto drag = [&](const CPoint2i& from, const CPoint2i& to)
    {
        Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Play(2);
        Send(WM_MOUSEMOVE, 0, At((from.x + to.x) / 2, (from.y + to.y) / 2));
        Play(2);
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        Play(2);
    };
    auto centre = [](const CDDSprite* pSprite) { return pSprite->GetRect().GetCenter(); };
    drag(centre(pScreen->m_aGeneralEntries[0].m_pRosterSprite), centre(pScreen->m_aDivisionSlots[0].m_pIconSprite));
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, pScreen->m_aGeneralEntries[0].m_pPerson->GetID());
    int32_t nStrike = -1;
    for (int32_t s = CDDModeTctc::FIRST_LEFT_STRIKE; s <= CDDModeTctc::RIGHT_DELAY && nStrike == -1; ++s)
        if (pScreen->m_aDivisionSlots[s].m_pIconSprite && pScreen->m_aDivisionSlots[s].m_pIconSprite->IsVisible())
            nStrike = s;
    ASSERT_NE(nStrike, -1) << "the map allows no detachment";
    drag(centre(pScreen->m_aGeneralEntries[1].m_pRosterSprite),
         centre(pScreen->m_aDivisionSlots[nStrike].m_pIconSprite));
    EXPECT_EQ(pScreen->m_aDivisionSlots[nStrike].m_nPersonID, pScreen->m_aGeneralEntries[1].m_pPerson->GetID());
    // A division moved by its handle: right click on its slot, then the move handle dragged.
    const CPoint2i slotBefore = centre(pScreen->m_aDivisionSlots[4].m_pIconSprite);
    Send(WM_RBUTTONDOWN, 0, At(slotBefore.x, slotBefore.y));
    Send(WM_RBUTTONUP, 0, At(slotBefore.x, slotBefore.y));
    const CDDSprite* pMove = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MOVE_HANDLE);
    ASSERT_TRUE(pMove->IsVisible());
    const CPoint2i target(slotBefore.x + 30, slotBefore.y - 20);
    drag(centre(pMove), target);
    const CPoint2i slotAfter = centre(pScreen->m_aDivisionSlots[4].m_pIconSprite);
    EXPECT_LE(std::abs(slotAfter.x - target.x) + std::abs(slotAfter.y - target.y), 4)
        << slotAfter.x << "," << slotAfter.y;
    Save(Play(5), "prep_dragged.png");

    // The automatic deployment button fills the rest, then OK.
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    STestFrame deployed = Play(10);
    Save(deployed, "prep_deployed.png");
    EXPECT_EQ(pScreen->CountAssignedGenerals(), std::min(13, pScreen->GetDivisionLimit(0)));
    // Every placed general's small portrait stands on his slot's ring.
    for (const CDivisionSlotEntry& slot : pScreen->m_aDivisionSlots)
        if (slot.m_nPersonID != -1)
        {
            ASSERT_NE(slot.m_pPortraitSprite, nullptr);
            EXPECT_TRUE(slot.m_pPortraitSprite->GetRect().Contains(slot.m_Rect.GetCenter())) << slot.m_nIndex;
        }
    // The roster panel emptied of the placed generals: their portraits stand on the map now.
    EXPECT_GT(std::abs(deployed.Mean(preview, 0) - opened.Mean(preview, 0)) +
                  std::abs(deployed.Mean(preview, 2) - opened.Mean(preview, 2)),
              0.5);
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
    ASSERT_TRUE(IsPending(MODE_BTTL3D));
    ASSERT_TRUE(PassUntilMode(MODE_BTTL3D));
    STestFrame battle = Play(60);
    Save(battle, "prep_battle.png");
    const std::string start = LogLine("CDDModeBattle3D: the battle starts");
    ASSERT_FALSE(start.empty()) << "the battle did not start on the set-up";
    // Both armies stand on the field: the commanders' and every placed general's units.
    const int32_t nUnits = atoi(start.substr(start.rfind(',') + 1).c_str());
    EXPECT_GT(nUnits, 400) << start;
    // The battle's sky along the top, its ground below.
    EXPECT_GT(battle.Mean(CRect2i(0, 0, 1024, 40), 2), 70.0);
    EXPECT_GT(battle.Mean(CRect2i(0, 400, 1024, 768), 1) - battle.Mean(CRect2i(0, 400, 1024, 768), 0), 20.0);
}
