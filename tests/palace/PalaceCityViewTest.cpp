// The palace map's city view in the editions whose city view tells the governors' loyalty (Yarv
// and the edition without a flag), over the start campaign's map on our tree, driven by clicks,
// mouse moves and passing frames as the player drives them: the city button chooses that view,
// where each castle shows its governor over its city flag and the chosen castle's governor his
// figures; a castle lights up once the pointer has rested on it (a moment on a portrait, most of a
// second on a flag), and its governor then stands in miniature beside the pointer. Besides: every
// nation's ruler in miniature, faint and marked while on his way; the portraits of persons the
// campaign changed are decorated again in the next frame; the marriage tab lists the ruling family
// the last found first, then the player's outstanding generals.
#include "palace/PalaceFixture.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "ui/TextBlock.h"

#include <filesystem>
#include <string>

namespace
{
constexpr DWORD CITYVIEW_TEST_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
constexpr DWORD CITYVIEW_TEST_JUSK = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;
// The governor's loyalty in the city view's box.
constexpr int32_t CITYVIEW_TEST_LOYALTY_TEXT = 10647;
// The mini portraits' reward stars (+ the portrait's place in its id range).
constexpr int32_t CITYVIEW_TEST_MINI_STAR_BASE = 3278360;
// The sort order that leaves the list in the order it was collected in.
constexpr int32_t CITYVIEW_TEST_NO_SORT = 1;
// A frame of the Yarv edition, whose frames wait longer than the game's shortest frame.
constexpr DWORD CITYVIEW_TEST_FRAME_MS = 40;

struct PalaceCityViewTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
    }
    void OpenMainTab(DWORD dwEdition)
    {
        UseEdition(dwEdition);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
        // Whatever waits to be said (a help page) is put away first.
        Pass(CITYVIEW_TEST_FRAME_MS);
        for (int i = 0; i < 8 && (m_pPalace->m_pSubDialog || !m_pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (m_pPalace->m_pSubDialog)
                m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass(CITYVIEW_TEST_FRAME_MS);
        }
        ASSERT_EQ(m_pPalace->m_pSubDialog, nullptr);
    }
    const CDDSprite* Sprite(int32_t nBase, const CCastle& castle) const
    {
        return m_pPalace->GetSprite(nBase + castle.m_nCastleID);
    }
    bool Shown(int32_t nBase, const CCastle& castle) const
    {
        const CDDSprite* pSprite = Sprite(nBase, castle);
        return pSprite && pSprite->IsVisible();
    }
    void RestOn(const CDDSprite& sprite, DWORD dwMs)
    {
        Send(WM_MOUSEMOVE, 0, At(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2));
        Pass(dwMs);
    }
    // A castle of the player's nation other than the capital, with a governor.
    CCastle* GovernedCastle() const
    {
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() == WORLD_TEST_NATION && !pCastle->IsCapital() && pCastle->GetGovernor())
                return pCastle;
        return nullptr;
    }
    CNation* m_pNation = nullptr;
};
} // namespace

TEST_F(PalaceCityViewTest, TheCityButtonShowsTheGovernorsOverTheCityFlagsAndTheChosenOnesFigures)
{
    const struct
    {
        DWORD dwEdition;
        const char* pName;
        int32_t nCityView;
    } cases[] = {{CITYVIEW_TEST_YARV, "Yarv", 2}, {CITYVIEW_TEST_JUSK, "Jusk", 2}, {GAME_EDITION_FLAGS, "Cirn", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        OpenMainTab(c.dwEdition);
        CCastle* pGoverned = GovernedCastle();
        ASSERT_NE(pGoverned, nullptr);
        EXPECT_TRUE(Shown(CDDDlgPalace::CASTLE_FLAG_BASE, *pGoverned));
        EXPECT_FALSE(Shown(CDDDlgPalace::MAP_CITY_FLAG_BASE, *pGoverned));
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON));
        EXPECT_EQ(m_pPalace->m_nMapViewMode, c.nCityView);
        EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON)->m_nColumn, 2);
        EXPECT_TRUE(Shown(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE, *pGoverned));
        EXPECT_FALSE(Shown(CDDDlgPalace::CASTLE_FLAG_BASE, *pGoverned));
        EXPECT_EQ(Shown(CDDDlgPalace::MAP_CITY_FLAG_BASE, *pGoverned), c.nCityView == 2);
        // The chosen city's governor tells his loyalty where the view is the one that tells it.
        const CTextBlock* pLoyalty = m_pPalace->GetTextBlock(CITYVIEW_TEST_LOYALTY_TEXT);
        EXPECT_EQ(pLoyalty && pLoyalty->IsVisible(), c.nCityView == 2);
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
        EXPECT_EQ(m_pPalace->m_nMapViewMode, 0);
        EXPECT_TRUE(Shown(CDDDlgPalace::CASTLE_FLAG_BASE, *pGoverned));
        EXPECT_FALSE(Shown(CDDDlgPalace::MAP_CITY_FLAG_BASE, *pGoverned));
        Key(VK_ESCAPE);
        Pass(CITYVIEW_TEST_FRAME_MS);
        Pass(CITYVIEW_TEST_FRAME_MS);
        ASSERT_EQ(m_pMap->GetDialog(), nullptr);
    }
}

TEST_F(PalaceCityViewTest, ACastleLightsUpOnceThePointerRestsOnItAndItsGovernorFollowsThePointer)
{
    OpenMainTab(CITYVIEW_TEST_YARV);
    CCastle* pGoverned = GovernedCastle();
    ASSERT_NE(pGoverned, nullptr);
    const CDDSprite* pFlag = Sprite(CDDDlgPalace::CASTLE_FLAG_BASE, *pGoverned);
    const CDDSprite* pMini = Sprite(CDDDlgPalace::MAP_GOVERNOR_MINI_BASE, *pGoverned);
    ASSERT_TRUE(pFlag && pMini);
    EXPECT_EQ(pMini->m_nUserData1, pGoverned->GetGovernor()->GetID());
    // A pointer passing over the flag leaves the map as it was.
    RestOn(*pFlag, 100);
    Pass(100);
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, -1);
    EXPECT_FALSE(pMini->IsVisible());
    // Resting on it most of a second lights it, its governor beside the pointer.
    Pass(850);
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, pGoverned->m_nCastleID);
    ASSERT_TRUE(pMini->IsVisible());
    const int32_t x = pFlag->m_nX + pFlag->m_nWidth / 2;
    EXPECT_EQ(pMini->m_nX + pMini->m_nWidth + 2, x);
    // Off the map: nothing is lit, the governor goes.
    Send(WM_MOUSEMOVE, 0, At(500, 760));
    Pass(CITYVIEW_TEST_FRAME_MS);
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, -1);
    EXPECT_FALSE(pMini->IsVisible());
    // In the city view a moment on the governor's portrait is enough.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON));
    const CDDSprite* pPortrait = Sprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE, *pGoverned);
    ASSERT_TRUE(pPortrait && pPortrait->IsVisible());
    RestOn(*pPortrait, 40);
    Pass(50);
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, pGoverned->m_nCastleID);
    EXPECT_TRUE(pMini->IsVisible());
}

TEST_F(PalaceCityViewTest, EveryRulerStandsInMiniatureFaintAndMarkedWhileOnHisWay)
{
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    pRuler->m_nAwayState = 2;
    OpenMainTab(CITYVIEW_TEST_YARV);
    const int32_t n = m_pNation->GetID();
    const CDDSprite* pMini = m_pPalace->GetSprite(CDDDlgPalace::RULER_MINI_PORTRAIT_BASE + n);
    ASSERT_NE(pMini, nullptr);
    EXPECT_EQ(pMini->m_nUserData1, pRuler->GetID());
    EXPECT_TRUE(pMini->IsTranslucent());
    EXPECT_FLOAT_EQ(pMini->GetAlpha(), 0.4f);
    const CDDSprite* pMark = m_pPalace->GetSprite(CDDDlgPalace::RULER_ARRIVAL_MARK_BASE + n);
    ASSERT_NE(pMark, nullptr);
    EXPECT_EQ(pMark->m_nX, pMini->m_nX);
    // A ruler at home is drawn whole and unmarked.
    for (const CNation* pOther : m_pData->GetNationList())
        if (const CPerson* pOtherRuler = pOther->GetRulerNoCheck();
            pOther != m_pNation && pOtherRuler && pOtherRuler->IsAliveAdult() && pOtherRuler->m_nAwayState == 0)
        {
            const CDDSprite* pWhole = m_pPalace->GetSprite(CDDDlgPalace::RULER_MINI_PORTRAIT_BASE + pOther->GetID());
            ASSERT_NE(pWhole, nullptr) << pOther->GetID();
            EXPECT_FALSE(pWhole->IsTranslucent());
            EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::RULER_ARRIVAL_MARK_BASE + pOther->GetID()), nullptr);
        }
}

TEST_F(PalaceCityViewTest, APersonTheCampaignChangedIsDecoratedAgainInTheNextFrame)
{
    OpenMainTab(CITYVIEW_TEST_YARV);
    CCastle* pGoverned = GovernedCastle();
    ASSERT_NE(pGoverned, nullptr);
    CPerson* pGovernor = pGoverned->GetGovernor();
    CDDSprite* pMini = m_pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_MINI_BASE + pGoverned->m_nCastleID);
    ASSERT_NE(pMini, nullptr);
    const int32_t nIndex = pMini->m_nID - CDDDlgPalace::MINI_PORTRAIT_BASE;
    // A portrait that carries decorations: the governor's first star.
    pGovernor->AdjustRewardStars(1 - pGovernor->GetRewardStars());
    ASSERT_EQ(pGovernor->GetRewardStars(), 1);
    m_pPalace->DecorateMiniPortrait(pMini, nIndex, pGovernor);
    ASSERT_FALSE(pMini->m_Children.IsEmpty());
    const CDDSprite* pStars = m_pPalace->GetSprite(CITYVIEW_TEST_MINI_STAR_BASE + nIndex);
    ASSERT_NE(pStars, nullptr);
    Pass(CITYVIEW_TEST_FRAME_MS);
    EXPECT_EQ(pStars->m_nRow, 0);
    EXPECT_EQ(m_pData->GetChangedPersons().GetCount(), 0);
    // The campaign gives him stars: the world map's campaign notes him, the palace's next frame
    // draws the new count and empties the note.
    pGovernor->AdjustRewardStars(2);
    ASSERT_NE(m_pData->GetChangedPersons().FindByID(pGovernor->GetID()), nullptr);
    Pass(CITYVIEW_TEST_FRAME_MS);
    EXPECT_EQ(pStars->m_nRow, 2);
    EXPECT_EQ(m_pData->GetChangedPersons().GetCount(), 0);
    // A campaign no screen runs notes nobody.
    CCampaignData alone(1);
    CPerson* pLoner = alone.CreatePerson(-1);
    ASSERT_NE(pLoner, nullptr);
    alone.MarkPersonChanged(*pLoner);
    EXPECT_EQ(alone.GetChangedPersons().GetCount(), 0);
}

TEST_F(PalaceCityViewTest, TheMarriageListTakesTheRulingFamilyLastFoundFirstThenTheOutstandingGenerals)
{
    ASSERT_TRUE(PALACE_TEST_GrowRulerFamily(*m_pData, *m_pNation, 4));
    // An outstanding general of the nation, outside the family.
    CPerson* pGeneral = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION)
            for (CPerson* pPerson : pCastle->m_PersonList)
                if (!pGeneral && pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->IsAliveAdult() &&
                    pPerson->m_nFatherID != m_pNation->GetRulerID(false))
                    pGeneral = pPerson;
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->m_nPoliticalSkill = 95;
    ASSERT_TRUE(pGeneral->HasStatAbove(90));
    OpenMainTab(CITYVIEW_TEST_YARV);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
    for (const bool bAddsGenerals : {true, false})
    {
        SCOPED_TRACE(bAddsGenerals);
        m_pPalace->m_bMarriageListAddsGenerals = bAddsGenerals;
        m_pPalace->RefreshPersonList(CITYVIEW_TEST_NO_SORT);
        const CPersonList& family = m_pPalace->m_lstMarriageCandidates;
        const CPersonList& listed = m_pPalace->m_PersonList;
        ASSERT_GE(family.GetCount(), 4);
        ASSERT_GE(listed.GetCount(), family.GetCount());
        for (int32_t i = 1; i <= family.GetCount(); ++i)
            EXPECT_EQ(listed.GetAt(i), family.GetAt(family.GetCount() + 1 - i)) << i;
        // After the family, the nation's generals, and only where the list offers them.
        EXPECT_EQ(listed.FindByID(pGeneral->GetID()) != nullptr, bAddsGenerals);
        if (!bAddsGenerals)
        {
            EXPECT_EQ(listed.GetCount(), family.GetCount());
        }
        for (int32_t i = family.GetCount() + 1; i <= listed.GetCount(); ++i)
        {
            const CPerson* pListed = listed.GetAt(i);
            EXPECT_EQ(pListed->GetJob(), PERSON_JOB_GENERAL) << i;
            EXPECT_EQ(pListed->GetNationID(), WORLD_TEST_NATION) << i;
            EXPECT_TRUE(pListed->HasStatAbove(90)) << i;
        }
    }
}
