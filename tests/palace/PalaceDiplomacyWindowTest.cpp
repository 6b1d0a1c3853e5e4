// The diplomacy tab in a real window over the data tree's pictures: the player opens the palace,
// picks one of his persons as messenger and a neighbour's flag, and sends him to negotiate; in the
// treaty dialog he proposes an alliance and confirms it. The answer shows as the treaty dialog's
// picture and then on the tab itself (the neighbour's buttons are those of a friend exactly when
// the alliance was made); the campaign saved and read by the dump tool holds the same alliance and
// the messenger on his road home. The pictures are saved in <build>/tests/screens/ for a person to
// look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/TreatyNegotiation.h"
#include "campaigndialogs/DDDlgTreaties.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/SaveSlotFiles.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int32_t DIPLOMACY_WINDOW_CAMPAIGN = 2;
constexpr int32_t DIPLOMACY_WINDOW_NATION = 5;
constexpr int32_t DIPLOMACY_WINDOW_SLOT = 3;
const CRect2i DIPLOMACY_PANEL_AREA(612, 390, 1008, 690);

using PalaceDiplomacyWindowTest = TGameWindowTest<FrontendTest>;

// The dump tool's lines of the saved campaign that start with the head.
std::vector<std::string> DumpedLines(const std::string& file, const std::string& head)
{
    std::vector<std::string> lines;
    const std::string command = std::string(GAME_CAMPAIGN_DUMP) + " '" + file + "' 2>/dev/null";
    FILE* pPipe = popen(command.c_str(), "r");
    if (!pPipe)
        return lines;
    char szLine[2048];
    while (std::fgets(szLine, sizeof(szLine), pPipe))
        if (std::string line(szLine); line.rfind(head, 0) == 0)
            lines.push_back(line);
    pclose(pPipe);
    return lines;
}

bool ListsID(const std::string& line, const std::string& after, int32_t nID)
{
    const size_t nAt = line.find(after);
    if (nAt == std::string::npos)
        return false;
    const std::string rest = line.substr(nAt + after.size()) + " ";
    return rest.find(" " + std::to_string(nID) + " ") != std::string::npos ||
           rest.find(" " + std::to_string(nID) + "\n") != std::string::npos;
}

TEST_F(PalaceDiplomacyWindowTest, AMessengerSentToANeighbourProposesAnAllianceAndTheCampaignKeepsTheAnswer)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(DIPLOMACY_WINDOW_CAMPAIGN, DIPLOMACY_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pPlayer = pData->FindNation(DIPLOMACY_WINDOW_NATION);
    ASSERT_NE(pPlayer, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);

    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    const STestFrame opened = Play(3);
    TEST_SaveFrame(opened, "screens", "PalaceDiplomacyOpened.png");

    // The right arrow slides the flag row by one nation, a few pixels a frame; the left one back.
    const CDDSprite* pFirstFlag = pPalace->GetSprite(pPalace->m_lstNationFlags.front());
    ASSERT_NE(pFirstFlag, nullptr);
    const int32_t nFirstX = pFirstFlag->m_nX;
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::FLAGS_RIGHT_BUTTON));
    const STestFrame sliding = Play(1);
    TEST_SaveFrame(sliding, "screens", "PalaceDiplomacyFlagsSliding.png");
    EXPECT_LT(pFirstFlag->m_nX, nFirstX);
    EXPECT_EQ(pPalace->m_nFirstNationFlag, 0);
    const STestFrame slid = Play(6);
    TEST_SaveFrame(slid, "screens", "PalaceDiplomacyFlagsSlid.png");
    EXPECT_EQ(pPalace->m_nFirstNationFlag, 1);
    EXPECT_FALSE(pFirstFlag->IsVisible());
    EXPECT_GT(slid.Difference(opened, CRect2i(612, 390, 1008, 440)), 1.0);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::FLAGS_LEFT_BUTTON));
    Play(6);
    EXPECT_EQ(pPalace->m_nFirstNationFlag, 0);
    EXPECT_EQ(pFirstFlag->m_nX, nFirstX);

    // A neighbour in view with whom an alliance can be proposed, well disposed toward the player.
    CNation* pNeighbour = nullptr;
    for (int32_t nFlag : pPalace->m_lstNationFlags)
    {
        CNation* pNation = pData->FindNation(nFlag - CDDDlgPalace::NATION_FLAG_BASE);
        const CDDSprite* pFlag = pPalace->GetSprite(nFlag);
        if (!pNeighbour && pNation && pNation != pPlayer && pFlag && pFlag->IsVisible() &&
            pPlayer->IsBordering(pNation))
        {
            const std::vector<ETreatyProposal> offers = CTreatyNegotiation(*pData).CollectProposals(*pPlayer, *pNation);
            if (std::find(offers.begin(), offers.end(), ETreatyProposal::SignMilitary) != offers.end())
                pNeighbour = pNation;
        }
    }
    ASSERT_NE(pNeighbour, nullptr) << "no neighbour in view to ally with";
    // Well disposed, but not yet a friend (whose buttons differ).
    for (int i = 0; i < 2; ++i)
        pNeighbour->AdjustFriendliness(pPlayer, 60 - pNeighbour->GetFriendliness(pPlayer), 0);

    // His messenger: a person at home who is not the ruler.
    CPerson* pMessenger = nullptr;
    for (CPerson* pPerson : pPalace->m_PersonList)
        if (!pMessenger && !(pPerson->GetJob() & PERSON_JOB_RULER) && pPerson->m_nAwayState == 0 &&
            pPerson->m_nWorldArmyID == -1 && pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID()) &&
            pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID())->IsVisible())
            pMessenger = pPerson;
    ASSERT_NE(pMessenger, nullptr);
    // A persuasive envoy no court outwits.
    pMessenger->m_nPoliticalSkill = 100000;
    pMessenger->m_nIntelligence = 20000;
    const int32_t nJob = pMessenger->GetJob();
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pMessenger->GetID());
    Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pNeighbour->GetID()));
    ASSERT_EQ(pPalace->GetMessenger(), pMessenger);
    ASSERT_EQ(pPalace->GetDiplomacyNation(), pNeighbour);
    const int32_t nGroup = pPalace->GetNationActionGroup(pNeighbour);
    ASSERT_GE(nGroup, 0);
    ASSERT_NE(nGroup, CDDDlgPalace::GROUP_NATION_FRIEND);
    const CDDSprite* pNegotiate = pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * nGroup);
    ASSERT_NE(pNegotiate, nullptr);
    ASSERT_TRUE(pNegotiate->IsVisible());
    ClickSprite(pNegotiate);
    const STestFrame chosen = Play(3);
    TEST_SaveFrame(chosen, "screens", "PalaceDiplomacyMessengerChosen.png");
    EXPECT_GT(chosen.Difference(opened, DIPLOMACY_PANEL_AREA), 1.0);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));

    // The treaty dialog with the messenger as envoy: he proposes an alliance.
    auto* pTreaties = dynamic_cast<CDDDlgTreaties*>(pPalace->m_pSubDialog);
    ASSERT_NE(pTreaties, nullptr);
    const std::vector<ETreatyProposal>& proposals = pTreaties->GetProposals();
    const auto it = std::find(proposals.begin(), proposals.end(), ETreatyProposal::SignMilitary);
    ASSERT_NE(it, proposals.end());
    auto* pOffers = dynamic_cast<CDDDlgMessageWithOptions*>(pTreaties->m_pSubDialog);
    ASSERT_NE(pOffers, nullptr);
    Play(2);
    ClickSprite(pOffers->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE +
                                   static_cast<int32_t>(it - proposals.begin())));
    TEST_SaveFrame(Play(2), "screens", "PalaceDiplomacyAllianceProposed.png");
    ClickSprite(pOffers->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    for (int i = 0; i < 4 && !dynamic_cast<CDDDlgConfirm*>(pTreaties->m_pSubDialog); ++i)
        Play(1);
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(pTreaties->m_pSubDialog), nullptr);
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 4 && !dynamic_cast<CDDDlgClickableImage*>(pTreaties->m_pSubDialog); ++i)
        Play(1);
    ASSERT_NE(dynamic_cast<CDDDlgClickableImage*>(pTreaties->m_pSubDialog), nullptr);
    TEST_SaveFrame(Play(2), "screens", "PalaceDiplomacyAnswer.png");
    const bool bAllied = pPlayer->HasMilitaryTreatyWith(pNeighbour);
    EXPECT_EQ(bAllied, pTreaties->m_bAgreementReached != 0);
    // Such an envoy persuades any court whose ruler bears the player no grudge.
    EXPECT_TRUE(bAllied);
    Key(VK_ESCAPE);
    for (int i = 0; i < 4 && pPalace->m_pSubDialog; ++i)
        Play(1);
    ASSERT_EQ(pPalace->m_pSubDialog, nullptr) << "the treaty dialog stayed open";
    ASSERT_EQ(pMap->GetDialog(), pPalace);

    // The tab shows the answer: the neighbour's buttons are a friend's exactly when allied.
    EXPECT_TRUE(pPalace->m_lstSelectedPersonIDs.empty());
    // Another messenger at home: a faint row (the ruler, one away) is not picked.
    pRow = nullptr;
    for (CPerson* pPerson : pPalace->m_PersonList)
        if (const CDDSprite* pOther = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
            !pRow && pOther && pOther->IsVisible() && !pOther->IsTranslucent())
            pRow = pOther;
    ASSERT_NE(pRow, nullptr);
    Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pNeighbour->GetID()));
    const CDDSprite* pFriendFirst =
        pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * CDDDlgPalace::GROUP_NATION_FRIEND);
    ASSERT_NE(pFriendFirst, nullptr);
    EXPECT_EQ(pFriendFirst->IsVisible(), bAllied);
    const CTextBlock* pRelation = pPalace->GetTextBlock(CDDDlgPalace::TARGET_RELATION_TEXT);
    ASSERT_NE(pRelation, nullptr);
    EXPECT_TRUE(pRelation->IsVisible());
    EXPECT_EQ(pRelation->GetTextString(), u"(our ally)");
    TEST_SaveFrame(Play(3), "screens", "PalaceDiplomacyAfterwards.png");
    // The messenger is on the road home from the neighbour's capital, his post kept.
    EXPECT_GT(pMessenger->m_nAwayState, 0);
    EXPECT_EQ(pMessenger->GetJob(), nJob);

    // The campaign saved and dumped keeps both.
    ASSERT_TRUE(pMap->SaveCampaign(DIPLOMACY_WINDOW_SLOT, "Diplomacy"));
    const std::string file = CSaveSlotFiles::GetCampaignPath(DIPLOMACY_WINDOW_SLOT);
    const std::vector<std::string> relations =
        DumpedLines(file, "  relations " + std::to_string(DIPLOMACY_WINDOW_NATION) + " ");
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(ListsID(relations[0], " allies", pNeighbour->GetID()), bAllied) << relations[0];
    const std::vector<std::string> travellers =
        DumpedLines(file, "  travelling person " + std::to_string(pMessenger->GetID()) + " ");
    ASSERT_EQ(travellers.size(), 1u);
    EXPECT_NE(travellers[0].find(" job " + std::to_string(nJob)), std::string::npos) << travellers[0];
}
} // namespace
