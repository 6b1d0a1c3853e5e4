// The Bexa edition's general-info pop-up in a real window, opened from its preparation screen on our
// tree with the other editions' files added, driven like a player: a right click on a general of
// the strip opens it, its category buttons show the division page (five types, rifles among them)
// and the level-up page, where a plus raises a skill, and the slain generals on their clans' rows;
// Enter closes it. The frames are kept as <build>/tests/screenshots/bexa_info_open.png,
// bexa_info_division.png, bexa_info_slain.png and bexa_info_levelup.png.
#include "BuildContext.h"
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/OtherEditionsWindowTest.h"
#include "ui/DDSprite.h"

#include <cmath>
#include <filesystem>

using namespace prep;

namespace
{
constexpr DWORD BEXA_WINDOW_EDITION = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;

struct PreparationBexaInfoWindowTest : TOtherEditionsWindowTest<PreparationTest>
{
    static void Save(const STestFrame& frame, const char* pName) { TEST_SaveFrame(frame, "screenshots", pName); }
};
} // namespace

TEST_F(PreparationBexaInfoWindowTest, ARightClickOpensTheBexaPopUpWhosePagesThePlayerUses)
{
    UseEdition(BEXA_WINDOW_EDITION);
    // The player's own generals may spend their points.
    CTctcInfo* pRecord = MakeRecord();
    for (CPerson* pPerson : pRecord->m_pCampaignData->GetPersonList())
        pPerson->m_nNationID = pPerson->GetID() < ENEMY_LORD ? 1 : 2;
    CDDModeTctcBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    Play(5);
    CPerson* pGeneral = pScreen->m_aGeneralEntries[2].m_pPerson;
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->SetLevelUpPoints(4);
    // Three slain generals of three clans, for the page of the slain.
    for (int32_t i = 0; i < 3; ++i)
    {
        auto* pSlain = new CHistoryRecord;
        pSlain->m_nID = i;
        pSlain->m_Details.m_wstrName.SetText(i == 0 ? u"Ulmar" : i == 1 ? u"Dessik" : u"Varn");
        pSlain->m_Details.m_nDeadNationID = 2 + 3 * i;
        pSlain->m_Details.m_strPortrait = CMyString(pGeneral->GetPortraitFileName());
        pGeneral->m_lstHistory.AddTail(pSlain);
    }
    const CPoint2i at = Centre(pScreen->m_aGeneralEntries[2].m_pRosterSprite);
    Send(WM_MOUSEMOVE, 0, At(at.x, at.y));
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    Send(WM_RBUTTONUP, 0, At(at.x, at.y));
    auto* pInfo = dynamic_cast<CDDDlgBexaGeneralInfo*>(Dialog());
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->GetPerson(), pGeneral);
    const STestFrame opened = Play(5);
    Save(opened, "bexa_info_open.png");
    const CRect2i panel(162, 88, 162 + 700, 88 + 560);
    EXPECT_GT(opened.Colours(panel), 100u);

    ClickSprite(pInfo->GetSprite(CDDDlgBexaGeneralInfo::SPRITE_FIRST_CATEGORY + 1));
    ASSERT_EQ(pInfo->GetCategory(), CGeneralInfoPages::PAGE_DIVISION);
    const CDDSprite* pRifles = pInfo->GetSprite(CDDDlgBexaGeneralInfo::GetTypeButton(3));
    ASSERT_TRUE(pRifles && pRifles->IsVisible());
    const CPoint2i onRifles = Centre(pRifles);
    Send(WM_MOUSEMOVE, 0, At(onRifles.x, onRifles.y));
    const STestFrame division = Play(5);
    Save(division, "bexa_info_division.png");
    // The rifles' panel is drawn where its button stands.
    EXPECT_GT(division.Colours(pRifles->GetRect()), 8u);

    // The slain, each row on his clan's colours.
    ClickSprite(pInfo->GetSprite(CDDDlgBexaGeneralInfo::SPRITE_FIRST_CATEGORY + 2));
    ASSERT_EQ(pInfo->GetCategory(), CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ASSERT_EQ(pInfo->GetRows().size(), 3u);
    const STestFrame slain = Play(5);
    Save(slain, "bexa_info_slain.png");
    const CDDSprite* pFirstRow = pInfo->GetSprite(pInfo->GetRows()[0]);
    const CDDSprite* pSecondRow = pInfo->GetSprite(pInfo->GetRows()[1]);
    ASSERT_TRUE(pFirstRow && pSecondRow && pFirstRow->IsVisible());
    EXPECT_GT(std::abs(slain.Mean(pFirstRow->GetRect(), 0) - slain.Mean(pSecondRow->GetRect(), 0)) +
                  std::abs(slain.Mean(pFirstRow->GetRect(), 2) - slain.Mean(pSecondRow->GetRect(), 2)),
              2.0)
        << "two clans' rows look alike";

    ASSERT_FALSE(pInfo->GetSprite(CDDDlgBexaGeneralInfo::SPRITE_FIRST_CATEGORY + 5)->IsTranslucent());
    ClickSprite(pInfo->GetSprite(CDDDlgBexaGeneralInfo::SPRITE_FIRST_CATEGORY + 5));
    ASSERT_EQ(pInfo->GetCategory(), CGeneralInfoPages::PAGE_LEVEL_UP);
    const int32_t nCavalry = CDDDlgBexaGeneralInfo::GetStoredSkill(*pGeneral, 2);
    // The cavalry's row is the fourth.
    ClickSprite(pInfo->GetSprite(CDDDlgBexaGeneralInfo::SPRITE_FIRST_SKILL_ICON + 3 * 4 + 1));
    EXPECT_EQ(CDDDlgBexaGeneralInfo::GetStoredSkill(*pGeneral, 2), std::min(nCavalry + 1, 99));
    EXPECT_EQ(pGeneral->GetLevelUpPoints(), nCavalry < 99 ? 3 : 4);
    const STestFrame levelUp = Play(5);
    Save(levelUp, "bexa_info_levelup.png");
    EXPECT_GT(levelUp.Difference(division, panel), 1.0) << "the level-up page looks like the division page";

    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    Play(2);
    EXPECT_EQ(Dialog(), nullptr);
    CloseScreen();
}
