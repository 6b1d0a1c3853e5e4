// The treaty confirmation's nation panels on a small campaign of seven nations: each panel names a
// nation's three strongest allies and enemies, strongest first, and says "none" when it has none.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgConfirmTreaty.h"
#include "campaigndialogs/DDDlgTreaties.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace treaty_confirmation_test
{
constexpr int32_t TREATY_OWN = 1;
constexpr int32_t TREATY_OTHER = 2;

// Adds nations 3 to 7 to the fixture campaign and gives the nations strengths that do not simply
// follow their ids, so that an order by strength can be told from an order by id.
struct TreatyConfirmationTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        FillFixtureCampaign(m_campaign);
        // The further ids are derived from the nation's own: nation 3 gets 103 and 10030, nation 7
        // gets 107 and 10070, so no two of the added nations share one.
        for (int32_t nID = 3; nID <= 7; ++nID)
            AddFixtureNation(m_campaign, nID, ("Nation " + std::to_string(nID)).c_str(), nID, 100 + nID,
                             10000 + 10 * nID);
        m_campaign.SetOwnerPointers();
        m_campaign.ConvertLinkIDsToRealPointers();
        // Strength grows with the id, except nation 6, the weakest.
        for (CNation* pNation : m_campaign.m_NationList)
            pNation->m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_BLEND][RELATION_SELF] =
                pNation->GetID() == 6 ? 1 : 100 * pNation->GetID();
    }
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    // Each nation keeps its own set of treaties, so the alliance is entered on both sides. The
    // wars in the tests below are entered in pairs for the same reason.
    void Allies(int32_t a, int32_t b)
    {
        N(a).m_setMilitaryTreaties.insert(b);
        N(b).m_setMilitaryTreaties.insert(a);
    }
    static std::vector<int32_t> IDs(const CNationList& nations)
    {
        std::vector<int32_t> ids;
        // The list counts from 1, so the loop runs up to and including GetCount. The list's order
        // is kept, which the tests compare.
        for (int32_t i = 1; i <= nations.GetCount(); ++i)
            ids.push_back(nations.GetAt(i)->GetID());
        return ids;
    }
    // The caller owns the returned dialog, and the tests wrap it in a unique_ptr. The receiving
    // nation is fixed at 2; only the envoy and the offering nation can be chosen.
    CDDDlgConfirmTreaty* Confirm(CPerson* pEnvoy = nullptr, int32_t nOffering = TREATY_OWN)
    {
        return new CDDDlgConfirmTreaty(pEnvoy, &N(nOffering), &N(TREATY_OTHER), CPoint2i(213, 171), "", "", "",
                                       CPoint2i(65, 35), CPoint2i(333, 298), CPoint2i(433, 298),
                                       "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_SIGN_MILITARY", false,
                                       CONFIRM_FLAGS_YES_NO);
    }

    CCampaignData m_campaign;
};

TEST_F(TreatyConfirmationTest, OfFiveAlliesTheThreeStrongestAreShownStrongestFirst)
{
    // The allies' strengths are 300, 400, 500, 1 and 700, which gives 7, 5, 4. Nation 6 drops out
    // in spite of its high id, and nation 3 is the fourth strongest.
    for (int32_t nID = 3; nID <= 7; ++nID)
        Allies(TREATY_OWN, nID);
    CNationList top;
    CDDDlgConfirmTreaty::CollectTopNations(N(TREATY_OWN), CDDDlgConfirmTreaty::RELATION_MASK_ALLY, top);
    EXPECT_EQ(IDs(top), (std::vector<int32_t>{7, 5, 4}));
    N(TREATY_OTHER).m_setAtWar.insert(6);
    N(6).m_setAtWar.insert(TREATY_OTHER);
    N(TREATY_OTHER).m_setAtWar.insert(3);
    N(3).m_setAtWar.insert(TREATY_OTHER);
    // The list still holds 7, 5 and 4 from the first call. Getting exactly 3 and 6 shows that
    // CollectTopNations replaces the former content, and the last call has to leave it empty.
    CDDDlgConfirmTreaty::CollectTopNations(N(TREATY_OTHER), CDDDlgConfirmTreaty::RELATION_MASK_ENEMY, top);
    EXPECT_EQ(IDs(top), (std::vector<int32_t>{3, 6}));
    CDDDlgConfirmTreaty::CollectTopNations(N(TREATY_OTHER), CDDDlgConfirmTreaty::RELATION_MASK_ALLY, top);
    EXPECT_TRUE(top.GetCount() == 0);
}

TEST_F(TreatyConfirmationTest, APanelWithoutAlliesOrEnemiesSaysNone)
{
    Allies(TREATY_OWN, 4);
    std::unique_ptr<CDDDlgConfirmTreaty> pDialog(Confirm());
    // The offering nation shows its ally's flag and no "none"; it has no enemy.
    EXPECT_NE(pDialog->GetSprite(4 + CDDDlgConfirmTreaty::FLAG_LEFT), nullptr);
    // Text ids in the left panel are the offering nation's id plus an offset, while a flag's id
    // starts from the id of the nation it stands for.
    EXPECT_EQ(pDialog->GetTextBlock(TREATY_OWN + CDDDlgConfirmTreaty::ID_NO_ALLY), nullptr);
    EXPECT_NE(pDialog->GetTextBlock(TREATY_OWN + CDDDlgConfirmTreaty::ID_NO_ENEMY), nullptr);
    // The receiving nation's ids lie apart from the offering nation's.
    const int32_t nRight = TREATY_OTHER + 1002;
    // Nation 2 gives a base of 1004 for the right panel against 1 for the left, so the same
    // offsets can be used in both without a clash.
    EXPECT_NE(pDialog->GetTextBlock(nRight + CDDDlgConfirmTreaty::ID_NO_ALLY), nullptr);
    EXPECT_NE(pDialog->GetTextBlock(nRight + CDDDlgConfirmTreaty::ID_NO_ENEMY), nullptr);
    // Nation 4 is allied with the offering nation only, so its flag must not turn up on the
    // receiving side.
    EXPECT_EQ(pDialog->GetSprite(4 + CDDDlgConfirmTreaty::FLAG_RIGHT), nullptr);
    EXPECT_NE(pDialog->GetTextBlock(nRight + CDDDlgConfirmTreaty::ID_NAME), nullptr);
}

TEST_F(TreatyConfirmationTest, ANationWithoutANameTextIsNamedByItsRuler)
{
    // "Nation 3" is no name the texts know.
    std::unique_ptr<CDDDlgConfirmTreaty> pDialog(Confirm(nullptr, 3));
    // The left panel's ids start from the offering nation's id, which is 3 here instead of the
    // usual 1.
    const CTextBlock* pName = pDialog->GetTextBlock(3 + CDDDlgConfirmTreaty::ID_NAME);
    ASSERT_NE(pName, nullptr);
    CPerson* pRuler = N(3).GetRuler(false);
    ASSERT_NE(pRuler, nullptr);
    EXPECT_EQ(pName->GetTextString(), std::u16string(pRuler->GetLocalizedName()));
}

TEST_F(TreatyConfirmationTest, OnlyAnEnvoyBringsHisPortraitAndThePointerToHisWords)
{
    std::unique_ptr<CDDDlgConfirmTreaty> pPlain(Confirm());
    EXPECT_EQ(pPlain->GetSprite(CDDDlgConfirmTreaty::ENVOY_POINTER), nullptr);
    // The box does not depend on the envoy, which shows that only his own parts are left out and
    // not the whole area.
    EXPECT_NE(pPlain->GetSprite(CDDDlgConfirmTreaty::INFO_BOX), nullptr);
    CPerson* pEnvoy = m_campaign.FindPerson(10003);
    ASSERT_NE(pEnvoy, nullptr);
    std::unique_ptr<CDDDlgConfirmTreaty> pBrought(Confirm(pEnvoy));
    EXPECT_NE(pBrought->GetSprite(CDDDlgConfirmTreaty::ENVOY_POINTER), nullptr);
    // The portrait and the words are found under the envoy's own id plus an offset, unlike the
    // pointer, whose id is fixed.
    EXPECT_NE(pBrought->GetSprite(pEnvoy->GetID() + CDDDlgConfirmTreaty::ENVOY_PORTRAIT), nullptr);
    EXPECT_NE(pBrought->GetTextBlock(pEnvoy->GetID() + CDDDlgConfirmTreaty::ENVOY_TEXT), nullptr);
}

// A Yarv nation that accepts peace names its price first: the question shows it under its
// message, and the player's yes pays it from the capital and makes the peace.
TEST_F(TreatyConfirmationTest, APeaceThatIsAcceptedAsksItsPriceAndAYesPaysIt)
{
    // The bits of the rooted mask are cleared before the Yarv flag is set; the other edition bits
    // stay as they were.
    UseEdition((g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV);
    N(TREATY_OWN).m_setAtWar.insert(TREATY_OTHER);
    N(TREATY_OTHER).m_setAtWar.insert(TREATY_OWN);
    // Each ruler keeps the other among his friends: the peace is certain.
    CPerson* pOwnRuler = N(TREATY_OWN).GetRuler(false);
    CPerson* pOtherRuler = N(TREATY_OTHER).GetRuler(false);
    ASSERT_TRUE(pOwnRuler && pOtherRuler);
    pOwnRuler->m_Memory.m_lstFriendIDs.Add(pOtherRuler->GetID());
    pOtherRuler->m_Memory.m_lstFriendIDs.Add(pOwnRuler->GetID());
    CCastle* pCapital = N(TREATY_OWN).GetCapital();
    ASSERT_NE(pCapital, nullptr);
    // Enough to cover the price of 3000 asked below, leaving 2000 after the payment.
    pCapital->m_Resource.m_nGold = 5000;
    // A fixed seed, set before the dialog exists, makes random draws from this stream repeat from
    // run to run.
    MATH_SeedRandomStream(0, 1);
    CDDDlgTreaties treaties(m_campaign, &N(TREATY_OWN), &N(TREATY_OTHER), nullptr);
    // The player's answers, each closing the dialog that asked.
    const auto answer = [&treaties](auto fill)
    {
        // The lambda takes over the open dialog and keeps it alive until its end, so the handler
        // can still read the answer from it.
        std::unique_ptr<CDDDialog> pChild(treaties.m_pSubDialog);
        // This must be cleared before HandleDialogClosing, because the handler may store the next
        // question in the same pointer. Clearing it afterwards would lose that question.
        treaties.m_pSubDialog = nullptr;
        fill(*pChild);
        treaties.HandleDialogClosing(pChild.get());
    };
    answer(
        [](CDDDialog& offers)
        {
            // The cast is to a reference, so a dialog of another kind throws std::bad_cast at once
            // instead of being filled in wrongly.
            auto& options = dynamic_cast<CDDDlgMessageWithOptions&>(offers);
            options.m_nChosenOption = 1;
            options.m_bAccepted = 1;
        });
    ASSERT_NE(dynamic_cast<CDDDlgConfirmTreaty*>(treaties.m_pSubDialog), nullptr);
    // Yes to the treaty does not yet make the peace: it leads to a further question, the one about
    // the price.
    answer([](CDDDialog& question) { dynamic_cast<CDDDlgConfirm&>(question).m_bYes = 1; });
    auto* pRequest = dynamic_cast<CDDDlgConfirm*>(treaties.m_pSubDialog);
    ASSERT_NE(pRequest, nullptr) << "the price is asked";
    EXPECT_EQ(treaties.m_Outcome.eResult, ETreatyResult::GoldRequested);
    const CTextBlock* pPrice = pRequest->GetTextBlock(10);
    ASSERT_NE(pPrice, nullptr);
    EXPECT_EQ(pPrice->GetTextString(), u"3000");
    EXPECT_TRUE(N(TREATY_OWN).IsAtWarWithNation(&N(TREATY_OTHER))) << "nothing is made before the yes";
    // The second yes does three things that are checked below: it sets the outcome to PeaceMade,
    // ends the war and takes 5000 - 3000 = 2000 down to the capital's remaining gold.
    answer([](CDDDialog& question) { dynamic_cast<CDDDlgConfirm&>(question).m_bYes = 1; });
    EXPECT_EQ(treaties.m_Outcome.eResult, ETreatyResult::PeaceMade);
    EXPECT_FALSE(N(TREATY_OWN).IsAtWarWithNation(&N(TREATY_OTHER)));
    EXPECT_EQ(pCapital->m_Resource.m_nGold, 2000);
    // The last answer may leave another dialog open. The test deletes it, which is harmless for
    // null, and clears the pointer so that treaties is not left with a dangling one.
    delete treaties.m_pSubDialog;
    treaties.m_pSubDialog = nullptr;
}
} // namespace treaty_confirmation_test
