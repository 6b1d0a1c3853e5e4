// The officers of a castle taken who go over to the victor, offered on the results screen of the
// flagged editions: in the Bexa campaign two castles have such officers, who ride to castle 12 and
// are listed for the player; in the Cirn game the offer runs after the same victory and, our
// campaign having no such officers, moves and lists nobody.
#include "AfterBattleFixture.h"
#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

using namespace afbt;

namespace
{
constexpr DWORD DEFECTORS_BEXA = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;
constexpr DWORD DEFECTORS_CIRN = GAME_EDITION_FLAGS;

struct SDefectorsCase
{
    const char* pName;
    DWORD dwEdition;
    int32_t nCastleID;
    bool bVictory;
    // The nation that holds the castle fought for at the results (the player's is 1).
    int32_t nCastleNation;
    std::vector<int32_t> joined;
};

const SDefectorsCase DEFECTORS_CASES[] = {
    {"BexaFirstCastle", DEFECTORS_BEXA, 16, true, 2, {10040, 10050}},
    {"BexaSecondCastle", DEFECTORS_BEXA, 23, true, 3, {10066, 10069}},
    {"BexaDefeat", DEFECTORS_BEXA, 16, false, 2, {}},
    {"BexaOwnCastle", DEFECTORS_BEXA, 16, true, 1, {}},
    {"BexaOtherCastle", DEFECTORS_BEXA, 17, true, 2, {}},
    {"CirnFirstCastle", DEFECTORS_CIRN, 16, true, 2, {}},
};

struct AfterBattleDefectorsTest : AfterBattleTest, ::testing::WithParamInterface<SDefectorsCase>
{
};

TEST_P(AfterBattleDefectorsTest, TheOfficersOfTheCastleTakenGoOverAndAreListed)
{
    const SDefectorsCase& c = GetParam();
    UseEdition(c.dwEdition);
    // Our tree has no Bexa folder: the results screen opens over plain grounds of its own.
    if (c.dwEdition == DEFECTORS_BEXA)
        for (int32_t nGround : {CDDModeAfbtBexa::FILE_BKGND_VICTORY, CDDModeAfbtBexa::FILE_BKGND_VICTORY + 1})
            AddPicture(FILE_GetFileName(nGround), 1024, 768);
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_CAMPAIGN;
    choice.bVictory = c.bVictory ? 1 : 0;
    CAfbtInfo* pRecord = Record(choice);
    pRecord->m_nCastleID = c.nCastleID;
    CCampaignData& campaign = *pRecord->m_pCampaignData;
    AddFixtureNation(campaign, 1, "House", 0, 12, 10001);
    AddFixtureNation(campaign, 2, "Rival", 1, 16, 10002);
    AddFixtureNation(campaign, 3, "March", 2, 23, 10003);
    AddFixtureNation(campaign, 4, "Other", 3, 17, 10004);
    if (CCastle* pFought = campaign.FindCastle(c.nCastleID))
        pFought->m_nOwnerNationID = c.nCastleNation;
    for (auto [nPerson, nCastle] :
         {std::pair{10040, 16}, std::pair{10050, 16}, std::pair{10066, 23}, std::pair{10069, 23}, std::pair{10041, 17}})
        AddFixturePerson(campaign, nPerson, nCastle == 16 ? 2 : (nCastle == 23 ? 3 : 4), nCastle, PERSON_JOB_GENERAL);
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();

    CDDModeAfbtBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    // The screen's questions come one after another; the persons' list is looked for among them.
    std::vector<int32_t> listed;
    bool bListShown = false;
    for (int nDialog = 0; nDialog < 6 && !bListShown; ++nDialog)
    {
        PassFrames(2);
        if (auto* pList = dynamic_cast<CDDDlgPersonsList*>(pScreen->GetDialog()))
        {
            bListShown = true;
            for (const CPerson* pPerson : pList->GetPersons())
                listed.push_back(pPerson->GetID());
        }
        else if (pScreen->GetDialog())
            pScreen->CloseDialog();
    }
    EXPECT_EQ(listed, c.joined);
    EXPECT_EQ(bListShown, !c.joined.empty());
    for (int32_t nID : {10040, 10050, 10066, 10069})
    {
        const CPerson* pPerson = campaign.FindPerson(nID);
        ASSERT_NE(pPerson, nullptr);
        const bool bJoined = std::find(c.joined.begin(), c.joined.end(), nID) != c.joined.end();
        ASSERT_NE(pPerson->GetCastle(), nullptr);
        EXPECT_EQ(pPerson->GetCastle()->m_nCastleID == 12, bJoined) << nID;
    }
}

INSTANTIATE_TEST_SUITE_P(Castles, AfterBattleDefectorsTest, ::testing::ValuesIn(DEFECTORS_CASES),
                         [](const ::testing::TestParamInfo<SDefectorsCase>& caseInfo) { return caseInfo.param.pName; });
} // namespace
