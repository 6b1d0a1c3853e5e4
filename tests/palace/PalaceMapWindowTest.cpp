// The palace's map overlays in a real window over the data tree's pictures: on the overview the
// relations toggle tints the nations by their treaties with the player, the lands toggle by their
// own colours, a second press clears the map again; on the learning page the button under the
// mouse lights up. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <vector>

namespace
{
constexpr int32_t PALACE_MAP_WINDOW_CAMPAIGN = 2;
constexpr int32_t PALACE_MAP_WINDOW_NATION = 5;
const CRect2i PALACE_MAP_WINDOW_MAP(172, 21, 852, 330);

using PalaceMapWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceMapWindowTest, TheOverlayTogglesTintTheMapAndTheLearningButtonsLightUp)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(PALACE_MAP_WINDOW_CAMPAIGN, PALACE_MAP_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Send(WM_MOUSEMOVE, 0, At(960, 600));
    const STestFrame plain = Play(3);

    struct SStep
    {
        int32_t nToggle;
        const char* pShot;
        bool bTinted;
    };
    const SStep steps[] = {{CDDDlgPalace::RELATIONS_TOGGLE, "PalaceMapRelations.png", true},
                           {CDDDlgPalace::INFLUENCE_TOGGLE, "PalaceMapLands.png", true},
                           {CDDDlgPalace::INFLUENCE_TOGGLE, "PalaceMapPlain.png", false}};
    STestFrame last = plain;
    for (const SStep& step : steps)
    {
        CDDSprite* pToggle = pPalace->GetSprite(step.nToggle);
        ASSERT_NE(pToggle, nullptr);
        ClickSprite(pToggle);
        Send(WM_MOUSEMOVE, 0, At(960, 600));
        const STestFrame frame = Play(3);
        TEST_SaveFrame(frame, "screens", step.pShot);
        // A tinted map differs from the plain one; after the last press it is plain again.
        if (step.bTinted)
        {
            EXPECT_GT(frame.Difference(plain, PALACE_MAP_WINDOW_MAP), 5.0) << step.pShot;
            EXPECT_GT(frame.Difference(last, PALACE_MAP_WINDOW_MAP), 1.0) << step.pShot;
        }
        else
            EXPECT_LT(frame.Difference(plain, PALACE_MAP_WINDOW_MAP), 0.5) << step.pShot;
        last = frame;
    }

    // The city view: each castle shows the portrait of who is in charge of it in place of its flag.
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON));
    Send(WM_MOUSEMOVE, 0, At(960, 600));
    const STestFrame governors = Play(3);
    TEST_SaveFrame(governors, "screens", "PalaceMapGovernors.png");
    EXPECT_GT(governors.Difference(last, PALACE_MAP_WINDOW_MAP), 0.2);
    int32_t nPortraits = 0;
    for (const CCastle* pCastle : pMap->GetCampaignData()->GetCastleList())
        if (const CDDSprite* pPortrait =
                pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE + pCastle->m_nCastleID))
            nPortraits += pPortrait->IsVisible();
    EXPECT_GT(nPortraits, 10);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));

    // The marriage page: a suitor picked shows him in the box under the candidates (the couple
    // panel is the court-rank editions').
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    std::vector<CPerson*> single;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = pPalace->m_PersonList.GetAt(i + 1);
        if (!(pPerson->GetJob() & PERSON_JOB_RULER) &&
            (pPerson->m_nSpouseID <= 0 || !pMap->GetCampaignData()->FindPerson(pPerson->m_nSpouseID)))
            single.push_back(pPerson);
    }
    ASSERT_GE(single.size(), 2u);
    pMap->GetCampaignData()->ProposeMarriage(single[1]->GetID(), single[0]->GetID());
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + single[0]->GetID()));
    Send(WM_MOUSEMOVE, 0, At(960, 740));
    const STestFrame couple = Play(3);
    TEST_SaveFrame(couple, "screens", "PalaceMarriageSuitorInfo.png");
    for (int32_t nID : {CDDDlgPalace::MARRIAGE_INFO_BOX, CDDDlgPalace::MARRIAGE_SUITOR_PORTRAIT})
    {
        const CDDSprite* pShown = pPalace->GetSprite(nID);
        ASSERT_NE(pShown, nullptr) << nID;
        EXPECT_TRUE(pShown->IsVisible()) << nID;
    }

    // The learning page: the first button lit under the mouse.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    Send(WM_MOUSEMOVE, 0, At(10, 740));
    const STestFrame learning = Play(3);
    const CDDSprite* pButton = pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    const STestFrame lit = Play(3);
    TEST_SaveFrame(lit, "screens", "PalaceLearningLit.png");
    EXPECT_EQ(pButton->m_nColumn, 1);
    const CRect2i around(pButton->m_nX, pButton->m_nY, pButton->m_nX + pButton->m_nWidth,
                         pButton->m_nY + pButton->m_nHeight);
    EXPECT_GT(lit.Difference(learning, around), 1.0);
}
} // namespace
