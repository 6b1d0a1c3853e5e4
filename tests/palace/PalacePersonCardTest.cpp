// A right click on a row of the palace's person list opens the person's card over the palace: the
// personnel card for the player's own persons, the card with its details closed for another
// nation's, browsing the persons of his castle of his own nation; a click beside the rows opens
// nothing, and two clicks before a frame open one card.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/WrldPersonCard.h"
#include "dialogs/DDDlgClickableImage.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "worldmap/WrldPersonCardHook.h"

namespace
{
// The card the hook made last: whose it is and how many persons it may browse.
CPerson* g_pPalaceCardPerson = nullptr;
int32_t g_nPalaceCardBrowse = -1;
bool g_bPalaceCardForeign = false;
bool g_bPalaceCardBrowsesHisNation = false;
int32_t g_nPalaceCardsBuilt = 0;
CDDDialog* BuildPalaceTestCard(CPerson& person, const CPersonList& browse, CCampaignData&)
{
    g_pPalaceCardPerson = &person;
    g_nPalaceCardBrowse = browse.GetCount();
    g_bPalaceCardForeign = false;
    g_bPalaceCardBrowsesHisNation = browse.FindByID(person.GetID()) != nullptr;
    for (const CPerson* pOther : browse)
        g_bPalaceCardBrowsesHisNation = g_bPalaceCardBrowsesHisNation && pOther->GetNationID() == person.GetNationID();
    ++g_nPalaceCardsBuilt;
    return new CDDDlgClickableImage("", CPoint2i(213, 171), false);
}
CDDDialog* BuildPalaceTestForeignCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign, bool)
{
    CDDDialog* pCard = BuildPalaceTestCard(person, browse, campaign);
    g_bPalaceCardForeign = true;
    return pCard;
}

struct PalacePersonCardTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        m_pSavedBuilder = WRLD_GetPersonCardBuilder();
        WRLD_RegisterPersonCard(BuildPalaceTestCard);
        // The palace prefers the card with the personnel actions; this test puts its own card in.
        m_pSavedPersonnelBuilder = WRLD_GetPersonnelCardBuilder();
        WRLD_RegisterPersonnelCard(nullptr, nullptr);
        m_pSavedForeignBuilder = WRLD_GetForeignPersonCardBuilder();
        WRLD_RegisterForeignPersonCard(BuildPalaceTestForeignCard);
        g_pPalaceCardPerson = nullptr;
        g_nPalaceCardsBuilt = 0;
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    }
    // The list holds one of the player's persons and one of another nation.
    void ListOwnAndForeign()
    {
        m_pPalace->UpdatePersonRows(false);
        m_pPalace->m_PersonList.Clear(false);
        const int32_t nPlayer = m_pPalace->m_pPlayerNation->GetID();
        for (bool bOwn : {true, false})
            for (CPerson* pPerson : m_pMap->GetCampaignData()->GetPersonList())
                if ((pPerson->GetNationID() == nPlayer) == bOwn && pPerson->GetNationID() != -1)
                {
                    m_pPalace->m_PersonList.Add(pPerson);
                    break;
                }
        ASSERT_EQ(m_pPalace->m_PersonList.GetCount(), 2);
        m_pPalace->ShowTabPanels(true, true);
    }
    void RightClickRow(const CPerson& person)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        Send(WM_RBUTTONDOWN, 0, At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2));
        Send(WM_RBUTTONUP, 0, At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2));
        // The card waits in the queue until a frame opens it.
        for (int i = 0; i < 3 && !m_pPalace->m_pSubDialog; ++i)
            Pass();
    }
    void TearDown() override
    {
        WRLD_RegisterPersonCard(m_pSavedBuilder);
        WRLD_RegisterForeignPersonCard(m_pSavedForeignBuilder);
        WRLD_RegisterPersonnelCard(m_pSavedPersonnelBuilder, CAMPAIGNDLG_IsRetirementConfirmed);
        PalaceFixture::TearDown();
    }
    PersonCardBuilder m_pSavedBuilder = nullptr;
    PersonCardBuilder m_pSavedPersonnelBuilder = nullptr;
    ForeignPersonCardBuilder m_pSavedForeignBuilder = nullptr;
    void CloseCard()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
};

TEST_F(PalacePersonCardTest, ARightClickOnARowOpensThePersonnelCardForHisOwnAndTheClosedCardForAForeigner)
{
    ListOwnAndForeign();
    CPerson* pOwn = m_pPalace->m_PersonList.GetAt(1);
    CPerson* pForeign = m_pPalace->m_PersonList.GetAt(2);
    Send(WM_RBUTTONDOWN, 0, At(5, 5));
    Pass();
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << "beside the rows";
    RightClickRow(*pForeign);
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr) << "the foreigner's card opens";
    EXPECT_EQ(g_pPalaceCardPerson, pForeign);
    EXPECT_TRUE(g_bPalaceCardForeign) << "with its details closed";
    EXPECT_TRUE(g_bPalaceCardBrowsesHisNation);
    CloseCard();
    RightClickRow(*pOwn);
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr) << "the card opens";
    EXPECT_EQ(g_pPalaceCardPerson, pOwn);
    EXPECT_FALSE(g_bPalaceCardForeign);
    EXPECT_TRUE(g_bPalaceCardBrowsesHisNation) << "the card browses his castle's persons of his nation";
    EXPECT_GE(g_nPalaceCardBrowse, 1);
}

TEST_F(PalacePersonCardTest, TwoRightClicksBeforeAFrameOpenOneCard)
{
    ListOwnAndForeign();
    const CPerson* pOwn = m_pPalace->m_PersonList.GetAt(1);
    const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pOwn->GetID());
    ASSERT_NE(pRow, nullptr);
    for (int i = 0; i < 2; ++i)
        Send(WM_RBUTTONDOWN, 0, At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2));
    for (int i = 0; i < 3 && !m_pPalace->m_pSubDialog; ++i)
        Pass();
    EXPECT_EQ(g_nPalaceCardsBuilt, 1);
    CloseCard();
    Pass();
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << "no second card waited";
}
} // namespace
