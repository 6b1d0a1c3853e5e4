// The outcomes of the palace's questions, as a table over a fixture campaign: a proposal to
// another nation that it refuses costs ten points of its friendliness, is remembered, and makes it
// declare war when the friendliness falls below forty; a No changes nothing and puts away the
// question's markers; the confirmations that have nothing to carry out change nothing.
#include "palace/PalaceFixture.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DlgHelp.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "ui/TextBlock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Refusals recorded beforehand so that the asked nation refuses whatever the draw.
constexpr int32_t OUTCOMES_TEST_PAST_REFUSALS = 20;

std::u16string PalaceTestNumber(int32_t n)
{
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

struct PalaceOutcomesTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    }
    // An unmarried adult of the nation (or of any other nation than the player's), not its ruler.
    CPerson* FindSingle(bool bPlayers) const
    {
        for (CPerson* pPerson : m_pData->GetPersonList())
        {
            const bool bOwn = pPerson->GetNationID() == WORLD_TEST_NATION;
            if (bOwn == bPlayers && pPerson->GetNationID() >= 0 && pPerson->IsAliveAdult() &&
                !(pPerson->GetJob() & PERSON_JOB_RULER) &&
                (pPerson->m_nSpouseID <= 0 || !m_pData->FindPerson(pPerson->m_nSpouseID)))
                return pPerson;
        }
        return nullptr;
    }
    // The palace of an edition of the court ranks, whose marriage page shows the couple panel.
    void ReopenInYarv()
    {
        m_pPalace->m_bCloseRequested = true;
        for (int i = 0; i < 4 && m_pMap->GetDialog(); ++i)
            Pass();
        ASSERT_EQ(m_pMap->GetDialog(), nullptr);
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
    }
    void Answer(bool bYes)
    {
        ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog), nullptr);
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
            Pass();
    }
};
} // namespace

TEST_F(PalaceOutcomesTest, ARefusedProposalCostsFriendlinessAndBelowFortyAWar)
{
    CPerson* pProposer = FindSingle(true);
    CPerson* pAsked = FindSingle(false);
    ASSERT_TRUE(pProposer && pAsked);
    CNation* pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
    CNation* pAskedNation = m_pData->FindNation(pAsked->GetNationID());
    ASSERT_TRUE(pPlayer && pAskedNation);
    ASSERT_FALSE(pAskedNation->IsAtWarWithNation(pPlayer));
    for (int32_t i = 0; i < OUTCOMES_TEST_PAST_REFUSALS; ++i)
        pAskedNation->RecordMarriageRefusal(pPlayer->GetID());
    struct SCase
    {
        const char* pWhat;
        int32_t nFriendlinessBefore;
        bool bYes;
        int32_t nFriendlinessAfter;
        bool bWar;
        int32_t nNewRefusals;
        bool bPicture;
    };
    // War is the last case: it changes the relation for good.
    const SCase cases[] = {
        {"a No", 45, false, 45, false, 0, false},
        {"refused at 60", 60, true, 50, false, 1, true},
        {"refused at 50", 50, true, 40, false, 1, true},
        // The war that follows takes the friendliness lower still.
        {"refused at 45", 45, true, 35, true, 1, true},
    };
    for (const SCase& c : cases)
    {
        pAskedNation->AdjustFriendliness(pPlayer, c.nFriendlinessBefore - pAskedNation->GetFriendliness(pPlayer), 0);
        ASSERT_EQ(pAskedNation->GetFriendliness(pPlayer), c.nFriendlinessBefore) << c.pWhat;
        const int32_t nRefusals = pAskedNation->CountMarriageRefusals(pPlayer->GetID());
        m_pPalace->OpenMarriageConfirmation(pAsked->GetID(), pProposer->GetID());
        Answer(c.bYes);
        if (c.bWar)
            EXPECT_LE(pAskedNation->GetFriendliness(pPlayer), c.nFriendlinessAfter) << c.pWhat;
        else
            EXPECT_EQ(pAskedNation->GetFriendliness(pPlayer), c.nFriendlinessAfter) << c.pWhat;
        EXPECT_EQ(pAskedNation->IsAtWarWithNation(pPlayer), c.bWar) << c.pWhat;
        EXPECT_EQ(pAskedNation->CountMarriageRefusals(pPlayer->GetID()), nRefusals + c.nNewRefusals) << c.pWhat;
        EXPECT_NE(pProposer->m_nSpouseID, pAsked->GetID()) << c.pWhat;
        EXPECT_EQ(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog) != nullptr, c.bPicture) << c.pWhat;
        if (m_pPalace->m_pSubDialog)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            for (int i = 0; i < 3 && m_pPalace->m_pSubDialog; ++i)
                Pass();
        }
        ASSERT_EQ(m_pPalace->m_pSubDialog, nullptr) << c.pWhat;
    }
}

TEST_F(PalaceOutcomesTest, TheEmptyConfirmationsAndEveryNoChangeNothingAndPutTheMarkersAway)
{
    // A general picked for a transfer shows the destination's ring while the question is open.
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    CPerson* pPerson = m_pPalace->m_PersonList.GetAt(1);
    ASSERT_NE(pPerson, nullptr);
    const int32_t nHome = pPerson->m_nBaseCityID;
    const int32_t nSpouse = pPerson->m_nSpouseID;
    struct SCase
    {
        int32_t nID;
        bool bYes;
    };
    const SCase cases[] = {{CDDDlgPalace::CONFIRM_NOTHING_FIRST, true}, {CDDDlgPalace::CONFIRM_NOTHING_FIRST + 1, true},
                           {CDDDlgPalace::CONFIRM_NOTHING_LAST, true},  {CDDDlgPalace::CONFIRM_NOTHING_FIRST, false},
                           {CDDDlgPalace::DLG_ID_CITY_TRANSFER, false}, {CDDDlgPalace::CONFIRM_MARRIAGE, false}};
    for (const SCase& c : cases)
    {
        // The question's marker: the capital's ring, as a transfer shows it.
        m_pPalace->m_lstSelectedPersonIDs = {pPerson->GetID()};
        m_pPalace->OpenTransferConfirmation(pCapital->m_nCastleID);
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr);
        pQuestion->m_nTextID = c.nID;
        const CDDSprite* pRing = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_RING_BASE + pCapital->m_nCastleID);
        ASSERT_NE(pRing, nullptr);
        EXPECT_TRUE(pRing->IsVisible());
        Answer(c.bYes);
        EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << c.nID;
        EXPECT_EQ(pPerson->m_nBaseCityID, nHome) << c.nID;
        EXPECT_EQ(pPerson->m_nSpouseID, nSpouse) << c.nID;
        if (!c.bYes)
        {
            EXPECT_TRUE(m_pPalace->m_lstTempSpriteIDs.empty()) << c.nID;
            EXPECT_EQ(m_pPalace->m_lstTransferPersons.GetCount(), 0) << c.nID;
        }
        m_pPalace->HideTempSprites();
        m_pPalace->m_lstTransferPersons.Clear(false);
    }
}

TEST_F(PalaceOutcomesTest, TheCouplePanelShowsThePickedSuitorAndHisSpouse)
{
    ReopenInYarv();
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
    // Three singles of the first page; the first two marry.
    std::vector<CPerson*> single;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
        if (!(pPerson->GetJob() & PERSON_JOB_RULER) &&
            (pPerson->m_nSpouseID <= 0 || !m_pData->FindPerson(pPerson->m_nSpouseID)))
            single.push_back(pPerson);
    }
    ASSERT_GE(single.size(), 3u);
    ASSERT_EQ(m_pData->ProposeMarriage(single[1]->GetID(), single[0]->GetID()), EMarriageProposal::SameNation);
    const CNation* pNation = m_pData->FindNation(WORLD_TEST_NATION);
    ASSERT_NE(pNation, nullptr);
    const auto shown = [this](int32_t nID)
    {
        const CDDSprite* pSprite = m_pPalace->GetSprite(nID);
        return pSprite && pSprite->IsVisible();
    };
    const auto text = [this](int32_t nID)
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(nID);
        return pText && pText->IsVisible() ? std::u16string(pText->GetText()) : std::u16string(u"(hidden)");
    };
    const auto click = [this](const CPerson& person)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
    };
    EXPECT_FALSE(shown(CDDDlgPalace::COUPLE_PANEL_SPRITE)) << "no suitor picked yet";
    // The married suitor: both portraits, the nation's cities under each, the friendliness.
    click(*single[0]);
    EXPECT_TRUE(shown(CDDDlgPalace::COUPLE_PANEL_SPRITE));
    EXPECT_TRUE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[0]->GetID()));
    EXPECT_TRUE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[1]->GetID()));
    int32_t nCities = 0;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        nCities += pCastle->GetNationID() == WORLD_TEST_NATION;
    const std::u16string cities = PalaceTestNumber(nCities);
    EXPECT_EQ(text(2882002), cities);
    EXPECT_EQ(text(2882004), cities);
    EXPECT_EQ(text(2882000), PalaceTestNumber(pNation->GetFriendliness(pNation)));
    // An unmarried one: his part alone; the last couple put away.
    click(*single[2]);
    EXPECT_TRUE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[2]->GetID()));
    EXPECT_FALSE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[0]->GetID()));
    EXPECT_FALSE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[1]->GetID()));
    EXPECT_EQ(text(2882002), cities);
    EXPECT_EQ(text(2882004), u"(hidden)");
    EXPECT_EQ(text(2882000), u"(hidden)");
    // Another tab puts the panel away.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    EXPECT_FALSE(shown(CDDDlgPalace::COUPLE_PANEL_SPRITE));
    EXPECT_FALSE(shown(CDDDlgPalace::COUPLE_PORTRAIT_BASE + single[2]->GetID()));
}
