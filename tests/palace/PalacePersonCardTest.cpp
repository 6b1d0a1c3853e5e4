// A right click on a row of the palace's person list opens the person's card over the palace, for
// the player's own persons only; a click beside the rows opens nothing.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/WrldPersonCard.h"
#include "events/DDDlgClickableImage.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "worldmap/WrldPersonCardHook.h"

namespace
{
// The card the hook made last: whose it is and how many persons it may browse.
CPerson* g_pPalaceCardPerson = nullptr;
int32_t g_nPalaceCardBrowse = -1;
CDDDialog* BuildPalaceTestCard(CPerson& person, const CPersonList& browse, CCampaignData&)
{
    g_pPalaceCardPerson = &person;
    g_nPalaceCardBrowse = browse.GetCount();
    return new CDDDlgClickableImage("", CPoint2i(213, 171), false);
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
        g_pPalaceCardPerson = nullptr;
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
        Pass();
    }
    void TearDown() override
    {
        WRLD_RegisterPersonCard(m_pSavedBuilder);
        WRLD_RegisterPersonnelCard(m_pSavedPersonnelBuilder, CAMPAIGNDLG_IsRetirementConfirmed);
        PalaceFixture::TearDown();
    }
    PersonCardBuilder m_pSavedBuilder = nullptr;
    PersonCardBuilder m_pSavedPersonnelBuilder = nullptr;
};

TEST_F(PalacePersonCardTest, ARightClickOnTheRowOfOneOfThePlayersPersonsOpensHisCard)
{
    ListOwnAndForeign();
    CPerson* pOwn = m_pPalace->m_PersonList.GetAt(1);
    CPerson* pForeign = m_pPalace->m_PersonList.GetAt(2);
    RightClickRow(*pForeign);
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << "another nation's person has no card";
    Send(WM_RBUTTONDOWN, 0, At(5, 5));
    Pass();
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << "beside the rows";
    RightClickRow(*pOwn);
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr) << "the card opens";
    EXPECT_EQ(g_pPalaceCardPerson, pOwn);
    EXPECT_EQ(g_nPalaceCardBrowse, 2) << "the card browses the palace's list";
}
} // namespace
