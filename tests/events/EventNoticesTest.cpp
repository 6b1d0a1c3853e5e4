// The world map's notices over the tree the build made, on a small fixture campaign: whom the player
// hears of (deaths, captures, births), the texts that name a death's cause and a rebellion's course,
// and what each notice shows.
#include "frontend/FrontendFixture.h"

#include "campaigndialogs/PersonNameLookup.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"

#include "campaign/CampaignFixture.h"
#include "events/DlgAssassinationResult.h"
#include "events/DlgBabyBorn.h"
#include "events/DlgCannotJoinArmy.h"
#include "events/DlgGeneralEvent.h"
#include "events/DlgMoraleBoost.h"
#include "events/DlgPersonDeath.h"
#include "events/DlgRebellion.h"
#include "events/DlgSpecialItem.h"
#include "events/DlgStoryEvent.h"
#include "foundation/Edition.h"
#include "nations/Nation.h"
#include "persons/PersonCauses.h"
#include "persons/SpecialItem.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldNoticeHooks.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks two things: the static rules that decide whether an event is told and which text key it
// gets, and the dialogs that the notice builder makes from a request. The rules are mostly run
// through tables of cases with plain numbers. The dialog tests fill an SWrldNoticeRequest, pass it
// with the campaign to Build, and read the result back by the ids of its text blocks and sprites,
// where null means that no notice is made. SetUp fills the campaign anew for each test, and
// AddPerson puts in the persons a test needs.
constexpr int32_t NOTICE_PLAYER = 1;
constexpr int32_t NOTICE_OTHER = 2;

struct EventNoticesTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        UseEdition(EDITION_FLAG_CIRN);
        GAME_InstallPersonNameLookup();
        FillFixtureCampaign(m_campaign);
    }
    void TearDown() override
    {
        // The name lookups are set through free functions and belong to no fixture object, so they
        // would outlast the test and answer for later ones if they were not cleared here.
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        FrontendTest::TearDown();
    }
    // A person of the nation born so many years before the campaign's year, notable or plain.
    CPerson& AddPerson(int32_t nID, int32_t nNationID, int32_t nAge, bool bNotable)
    {
        // The castle id follows from the nation: 101 for the player and 102 for the other nation,
        // the same castles that the rebellion and capital requests below name.
        CPerson* pPerson = AddFixturePerson(m_campaign, nID, nNationID, 100 + nNationID, PERSON_JOB_GENERAL);
        // Age is set through the birth year, so age 0 means born in the campaign's current year.
        pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - nAge;
        pPerson->m_bListed = bNotable;
        // The person joins a campaign that is already filled, so the owner pointers are set again
        // before any rule or dialog looks at him.
        m_campaign.SetOwnerPointers();
        return *pPerson;
    }
    std::unique_ptr<CDDDialog> Build(const SWrldNoticeRequest& request)
    {
        // The builder is fetched through a hook and may be absent, which gives the same null as a
        // refused request. A dialog that is made belongs to the returned pointer and goes when the
        // test lets go of it.
        const NoticeDialogBuilder pBuilder = WRLD_GetNoticeDialogBuilder();
        return std::unique_ptr<CDDDialog>(pBuilder ? pBuilder(request, m_campaign) : nullptr);
    }
    CCampaignData m_campaign;
};
} // namespace

TEST_F(EventNoticesTest, ThePlayerHearsOfNotableDeathsOfAdultsAtHomeAndOfAnyoneOlderThanAYearAbroad)
{
    // Being notable is needed on both sides of the border, but the age limit differs: at home a
    // child of 10 is passed over, while abroad age 1 is enough and only the newborn of age 0 is
    // not. Cause 0 silences even a notable adult at home, who is told with cause 7.
    const struct
    {
        const char* pWho;
        int32_t nNationID;
        int32_t nAge;
        bool bNotable;
        int32_t nCause;
        bool bNoticed;
    } cases[] = {
        {"notable adult at home", NOTICE_PLAYER, 40, true, 7, true},
        {"cause 0", NOTICE_PLAYER, 40, true, 0, false},
        {"plain adult at home", NOTICE_PLAYER, 40, false, 9, false},
        {"notable child at home", NOTICE_PLAYER, 10, true, 7, false},
        {"notable child abroad", NOTICE_OTHER, 1, true, 7, true},
        {"notable newborn abroad", NOTICE_OTHER, 0, true, 7, false},
        {"plain adult abroad", NOTICE_OTHER, 40, false, 7, false},
    };
    // Counted up before use, so the rows get persons 20001, 20002 and so on, each case with a
    // person of its own.
    int32_t nID = 20000;
    for (const auto& c : cases)
    {
        const CPerson& person = AddPerson(++nID, c.nNationID, c.nAge, c.bNotable);
        EXPECT_EQ(CDDModeWrld::IsDeathNoticed(person, c.nCause, NOTICE_PLAYER), c.bNoticed) << c.pWho;
    }
}

TEST_F(EventNoticesTest, OnlyANotableAdultOfThePlayersOwnWhoIsNoVisitorIsACaptureToTell)
{
    // Kept by reference because the last check changes this same person. Each of the three persons
    // after him differs from him in one point only: the listing, the age or the nation.
    CPerson& notable = AddPerson(20001, NOTICE_PLAYER, 40, true);
    EXPECT_TRUE(CDDModeWrld::IsCaptureNoticed(notable, NOTICE_PLAYER));
    EXPECT_FALSE(CDDModeWrld::IsCaptureNoticed(AddPerson(20002, NOTICE_PLAYER, 40, false), NOTICE_PLAYER));
    EXPECT_FALSE(CDDModeWrld::IsCaptureNoticed(AddPerson(20003, NOTICE_PLAYER, 12, true), NOTICE_PLAYER));
    EXPECT_FALSE(CDDModeWrld::IsCaptureNoticed(AddPerson(20004, NOTICE_OTHER, 40, true), NOTICE_PLAYER));
    // Nothing but the job changes on a person who was noticed above, so the refusal can come only
    // from his being a visitor.
    notable.m_dwJob = PERSON_JOB_VISITOR;
    EXPECT_FALSE(CDDModeWrld::IsCaptureNoticed(notable, NOTICE_PLAYER));
}

TEST_F(EventNoticesTest, AChildOfThePlayersRulerIsAnnouncedWhoeverTheOtherParent)
{
    // No person here is listed, so parentage alone decides. Id 10001 counts as the player's ruler,
    // and either parent field may hold it: the second child has 10003 as father and is still
    // announced through the mother. The rule is given the campaign instead of a nation id and
    // finds the player there.
    CPerson& byFather = AddPerson(20001, NOTICE_PLAYER, 0, false);
    byFather.m_nFatherID = 10001;
    CPerson& byMother = AddPerson(20002, NOTICE_PLAYER, 0, false);
    byMother.m_nMotherID = 10001;
    byMother.m_nFatherID = 10003;
    CPerson& otherRulers = AddPerson(20003, NOTICE_OTHER, 0, false);
    otherRulers.m_nFatherID = 10002;
    EXPECT_TRUE(CDDModeWrld::IsBirthNoticed(byFather, m_campaign));
    EXPECT_TRUE(CDDModeWrld::IsBirthNoticed(byMother, m_campaign));
    EXPECT_FALSE(CDDModeWrld::IsBirthNoticed(otherRulers, m_campaign));
}

TEST_F(EventNoticesTest, TheComingOfAgeOfTheRulersChildrenAndOfListedPersonsOfHisNationIsAnnounced)
{
    // Two separate grounds are tried at the same age of 15: the son is unlisted but the ruler's
    // child, the next is listed but no child of his. The last two show that neither belonging to
    // the nation nor being listed is enough alone.
    CPerson& son = AddPerson(20001, NOTICE_PLAYER, 15, false);
    son.m_nFatherID = 10001;
    CPerson& listed = AddPerson(20002, NOTICE_PLAYER, 15, true);
    CPerson& plain = AddPerson(20003, NOTICE_PLAYER, 15, false);
    CPerson& listedAbroad = AddPerson(20004, NOTICE_OTHER, 15, true);
    EXPECT_TRUE(CDDModeWrld::IsComingOfAgeNoticed(son, m_campaign));
    EXPECT_TRUE(CDDModeWrld::IsComingOfAgeNoticed(listed, m_campaign));
    EXPECT_FALSE(CDDModeWrld::IsComingOfAgeNoticed(plain, m_campaign));
    EXPECT_FALSE(CDDModeWrld::IsComingOfAgeNoticed(listedAbroad, m_campaign));
}

TEST_F(EventNoticesTest, EveryCauseOfDeathHasItsTextAndAnyOtherIsUnknown)
{
    // Codes 2 to 11 have a text each. 1 and 12 lie just outside that range and -5 is negative, and
    // all three must fall back to the unknown text. Only the ending is listed, so code 9 stands
    // for LOCALTEXT_STD_WRLD_DEATH_DLG_BATTLE.
    const struct
    {
        int32_t nCause;
        const char* pEnding;
    } cases[] = {{2, "ASSASSIN"},
                 {3, "PROTECTING_ASSASSINEE"},
                 {4, "PERFORMING_ASSASSIN"},
                 {5, "PERFORMING_NEG"},
                 {6, "PERFORMING_STEAL"},
                 {7, "DIED_NATURAL"},
                 {8, "EX_RULER"},
                 {9, "BATTLE"},
                 {10, "CAPTURED"},
                 {11, "NATION_TAKEN_OVER"},
                 {1, "UNKNOWN"},
                 {12, "UNKNOWN"},
                 {-5, "UNKNOWN"}};
    for (const auto& c : cases)
        EXPECT_EQ(CDlgPersonDeath::GetCauseKey(c.nCause), std::string("LOCALTEXT_STD_WRLD_DEATH_DLG_") + c.pEnding);
}

TEST_F(EventNoticesTest, TheRebellionsMessageFollowsWhereTheCastleWent)
{
    // The key depends on who lost the castle, who got it and whether a nation was founded, seen
    // from player 1. Without a founding, a castle going from 2 to 1 joins us, from 1 to 2 defects
    // to the enemy, and from 2 to 3 just joins. With a founding only the loser matters: nation 7
    // and the missing nation -1 give the same key when the player lost the castle.
    const struct
    {
        int32_t nFormer;
        int32_t nNation;
        bool bFounded;
        const char* pKey;
    } cases[] = {
        {NOTICE_OTHER, NOTICE_PLAYER, false, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_JOIN_US"},
        {NOTICE_PLAYER, NOTICE_OTHER, false, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_DEFECT_TO_ENEMY"},
        {NOTICE_OTHER, 3, false, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_JOIN"},
        {NOTICE_PLAYER, 7, true, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_DEFECT_TO_NEW_NATION"},
        {NOTICE_PLAYER, -1, true, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG_DEFECT_TO_NEW_NATION"},
        {NOTICE_OTHER, 7, true, "LOCALTEXT_STD_WRLD_REBELLIONDLG_MSG"},
    };
    for (const auto& c : cases)
    {
        SRebellionNotice notice;
        notice.nFormerNationID = c.nFormer;
        notice.nNationID = c.nNation;
        notice.bFoundedNation = c.bFounded;
        EXPECT_EQ(CDlgRebellion::GetMessageKey(notice, NOTICE_PLAYER), c.pKey) << c.nFormer << " " << c.nNation;
    }
}

TEST_F(EventNoticesTest, EachNoticeShowsWhatItTells)
{
    CPerson& dead = AddPerson(20001, NOTICE_PLAYER, 40, true);
    SWrldNoticeRequest request;
    // The kind is left at its default, which the builder takes as a death.
    request.pPerson = &dead;
    request.nCause = 9;
    auto pDeath = Build(request);
    ASSERT_NE(pDeath, nullptr);
    ASSERT_NE(pDeath->GetTextBlock(CDlgPersonDeath::TEXT_CAUSE), nullptr);
    EXPECT_EQ(pDeath->GetTextBlock(CDlgPersonDeath::TEXT_AGE)->GetTextString(), u"40");

    // The request still carries the same person and cause 9, so the cause text can be missing only
    // because of the kind.
    request.eKind = WRLD_NOTICE_CAPTURED;
    auto pCapture = Build(request);
    ASSERT_NE(pCapture, nullptr);
    EXPECT_EQ(pCapture->GetTextBlock(CDlgPersonDeath::TEXT_CAUSE), nullptr) << "a captive has no cause of death";

    request.eKind = WRLD_NOTICE_REBELLION;
    request.rebellion.nCastleID = 999;
    EXPECT_EQ(Build(request), nullptr) << "no such castle";
    // In order: the person, the castle, the former nation, the new nation and whether one was
    // founded. The flag is set but the nation is -1, so the notice is still made, with the city
    // and without a nation's text.
    request.rebellion = {20001, 102, NOTICE_OTHER, -1, true};
    auto pRebellion = Build(request);
    ASSERT_NE(pRebellion, nullptr);
    EXPECT_EQ(pRebellion->GetTextBlock(CDlgRebellion::TEXT_NATION), nullptr) << "the nation was not founded";
    ASSERT_NE(pRebellion->GetTextBlock(CDlgRebellion::TEXT_CITY), nullptr);

    auto* pItem = new CSpecialItem();
    pItem->m_nType = 5;
    pItem->m_strName = "The Stonemouth Sword";
    m_campaign.m_SpecialItemList.Add(pItem);
    request.eKind = WRLD_NOTICE_GENERAL_EVENT;
    // The last value picks the item added just above. The person is -1 because a citizen's gift
    // comes from nobody in the campaign.
    request.general = {GENERAL_EVENT_CITIZEN_GIFT, -1, NOTICE_PLAYER, 0};
    auto pGift = Build(request);
    ASSERT_NE(pGift, nullptr);
    // A gift shows the item itself, under the people's message.
    auto* pItemGift = dynamic_cast<CDlgSpecialItem*>(pGift.get());
    // A gift is asked for as a general event but must come out as the special item's dialog, not
    // as CDlgGeneralEvent.
    ASSERT_NE(pItemGift, nullptr);
    // Compares addresses: the dialog must point at the campaign's own item and not at a copy.
    EXPECT_EQ(pItemGift->m_pSpecialItem, pItem);
    ASSERT_NE(pGift->GetTextBlock(CDlgSpecialItem::TEXT_MESSAGE), nullptr);
    EXPECT_NE(pGift->GetTextBlock(CDlgSpecialItem::TEXT_MESSAGE)->GetTextString().find(u"citizen"),
              std::u16string::npos);
    EXPECT_NE(pGift->GetSprite(CDlgSpecialItem::ICON_ID), nullptr);
    // The same kind of request with a person and no item gives the other form: a speech and no
    // item text.
    request.general = {GENERAL_EVENT_GENERAL_LEFT, 20001, NOTICE_OTHER, -1};
    auto pLeft = Build(request);
    ASSERT_NE(pLeft, nullptr);
    EXPECT_NE(pLeft->GetTextBlock(CDlgGeneralEvent::TEXT_SPEECH), nullptr);
    EXPECT_EQ(pLeft->GetTextBlock(CDlgGeneralEvent::TEXT_ITEM), nullptr);

    request.eKind = WRLD_NOTICE_BABY_BORN;
    // A birth without a child must be turned down by the builder, not opened as an empty dialog.
    request.pPerson = nullptr;
    EXPECT_EQ(Build(request), nullptr);
}

TEST_F(EventNoticesTest, APersonWhoCannotJoinAnArmyIsRefusedWithEveryReasonThatHolds)
{
    const std::string message = "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY";
    // The rows together fix the meaning of each bit: 0x2 guest, 0x4 not active, 0x8 too young,
    // 0x10 not in the city, 0x20 other castle. So 0x14 is 0x10 and 0x4, and 0x3e is all five. The
    // reasons are listed from the lowest bit up.
    const struct
    {
        uint32_t nFlags;
        std::vector<std::string> endings;
    } cases[] = {
        {0x2, {"_IS_GUEST"}},
        {0x14, {"_NOT_ACTIVE", "_NOT_IN_CITY"}},
        {0x8, {"_NOT_OLD_ENOUGH"}},
        {0x3e, {"_IS_GUEST", "_NOT_ACTIVE", "_NOT_OLD_ENOUGH", "_NOT_IN_CITY", "_OTHER_CASTLE"}},
        // The free bit is no reason.
        {0x1, {}},
    };
    for (const auto& c : cases)
    {
        // The general message comes first whatever the flags, so 0x1 leaves a list of just that
        // one tag.
        std::vector<std::string> expected = {message};
        for (const std::string& ending : c.endings)
            expected.push_back(message + ending);
        EXPECT_EQ(CDlgCannotJoinArmy::GetTags(c.nFlags), expected) << c.nFlags;
        SWrldNoticeRequest request;
        request.eKind = WRLD_NOTICE_CANNOT_JOIN;
        request.nJoinFlags = c.nFlags;
        auto pDialog = Build(request);
        ASSERT_NE(pDialog, nullptr);
        // Each reason has its words, one line below the other.
        const CTextBlock* pMessage = pDialog->GetTextBlock(CDlgCannotJoinArmy::TEXT_MESSAGE);
        ASSERT_NE(pMessage, nullptr);
        // Starts from the message's own line, so the first reason too has to lie below it.
        int32_t nPreviousY = pMessage->m_nY;
        for (size_t i = 0; i < c.endings.size(); ++i)
        {
            // The reasons take consecutive ids without gaps, whatever bits they came from: 0x14
            // fills the first id and the one after it.
            const CTextBlock* pReason =
                pDialog->GetTextBlock(CDlgCannotJoinArmy::TEXT_FIRST_REASON + static_cast<int32_t>(i));
            ASSERT_NE(pReason, nullptr) << c.endings[i];
            EXPECT_GT(pReason->GetTextString().size(), 3u) << c.endings[i] << " has no text of its own";
            EXPECT_GT(pReason->m_nY, nPreviousY);
            nPreviousY = pReason->m_nY;
        }
        // The id after the last reason must be free, which catches a reason too many. For 0x1 that
        // is the first reason's id itself.
        EXPECT_EQ(pDialog->GetTextBlock(CDlgCannotJoinArmy::TEXT_FIRST_REASON + static_cast<int32_t>(c.endings.size())),
                  nullptr);
    }
}

TEST_F(EventNoticesTest, AMoraleBoostNoticeNamesItsArmyAndSaysOneOfTheFiveMessages)
{
    UseEdition(EDITION_FLAG_CIRN);
    for (int32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(CDlgMoraleBoost::GetMessageTag(n),
                  "LOCALTEXT_STD_WRLD_SPEC_ABILITY_MORALE_BOOST_" + std::to_string(n));
    // Numbers outside 1 to 5 fall back to the first message and are not moved to the nearest one:
    // 6 gives message 1, not 5.
    EXPECT_EQ(CDlgMoraleBoost::GetMessageTag(0), "LOCALTEXT_STD_WRLD_SPEC_ABILITY_MORALE_BOOST_1");
    EXPECT_EQ(CDlgMoraleBoost::GetMessageTag(6), "LOCALTEXT_STD_WRLD_SPEC_ABILITY_MORALE_BOOST_1");
    CPerson& booster = AddPerson(20001, NOTICE_PLAYER, 40, true);
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_MORALE_BOOST;
    request.pPerson = &booster;
    // The person is valid, so the refusal comes from the army id, which the campaign does not
    // hold.
    request.nArmyID = 4242;
    EXPECT_EQ(Build(request), nullptr) << "no such army";
}

struct SAssassinationCase
{
    // A set of bits, not a single code, so several may be set at once.
    int32_t nResult;
    const char* pKey;
};

TEST_F(EventNoticesTest, AnAttemptOnTheRulerIsToldByItsOutcomeGuardsBeforeDoubleBeforeRuler)
{
    // 0x01 is looked at first: with 0x40 it is success by charm, otherwise by force, even when the
    // guards' bit 0x04 is set too. Without 0x01 the guards go before the double's 0x08, and 0x40
    // no longer counts. When none of these bits decides, as with 0x20 or 0, the ruler himself
    // stopped the attempt.
    const SAssassinationCase cases[] = {
        {0x01 | 0x40, "LOCALTEXT_VISITORDLG_ASSASSIN_SUCCESS_BY_CHARM"},
        {0x01, "LOCALTEXT_VISITORDLG_ASSASSIN_SUCCESS_BY_FORCE"},
        {0x01 | 0x04 | 0x80, "LOCALTEXT_VISITORDLG_ASSASSIN_SUCCESS_BY_FORCE"},
        {0x04 | 0x08, "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_GUARDS"},
        {0x08 | 0x40, "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_DOUBLE"},
        {0x20, "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_RULER"},
        {0, "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_RULER"},
    };
    // The key comes back as a C string, so its characters are compared and not its address.
    for (const SAssassinationCase& c : cases)
        EXPECT_STREQ(CDlgAssassinationResult::GetResultKey(c.nResult), c.pKey) << c.nResult;
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_ASSASSINATION;
    request.nAssassination = ASSASSINATION_GUARDS;
    const auto pDialog = Build(request);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->GetTextBlock(CDlgAssassinationResult::TEXT_RESULT), nullptr);
    EXPECT_NE(pDialog->GetTextBlock(CDlgAssassinationResult::TEXT_RESULT)->GetTextString().find(u"guards"),
              std::u16string::npos);
}

TEST_F(EventNoticesTest, AStoryEventShowsItsNameAndEachOfItsTexts)
{
    SWrldNoticeRequest request;
    request.eKind = WRLD_NOTICE_STORY_EVENT;
    request.storyTitle = u"The capital moves";
    request.storyTexts = {u"The court now sits at Brenn Keep."};
    const auto pDialog = Build(request);
    // The cast gives null for a missing dialog as well as for one of another class, so the next
    // check covers both.
    auto* pStory = dynamic_cast<CDlgStoryEvent*>(pDialog.get());
    ASSERT_NE(pStory, nullptr);
    EXPECT_EQ(pStory->GetTextBlock(CDlgStoryEvent::TEXT_TITLE)->GetTextString(), u"The capital moves");
    EXPECT_EQ(pStory->GetTextCount(), 1);
    EXPECT_EQ(pStory->GetTextBlock(CDlgStoryEvent::TEXT_FIRST)->GetTextString(), u"The court now sits at Brenn Keep.");
    EXPECT_EQ(pStory->GetTextBlock(CDlgStoryEvent::TEXT_FIRST + 1), nullptr);
    // A long text is broken at spaces so that it stays on the parchment.
    request.storyTexts = {std::u16string(50, u'a') + u" " + std::u16string(20, u'b') + u" end"};
    // The line would be 71 characters long with the b's on it, so the space after the 50 a's
    // becomes the line break. The 24 characters that remain fit on the second line and keep their
    // own space.
    const auto pLong = Build(request);
    EXPECT_EQ(pLong->GetTextBlock(CDlgStoryEvent::TEXT_FIRST)->GetTextString(),
              std::u16string(50, u'a') + u"\n" + std::u16string(20, u'b') + u" end");
}

TEST_F(EventNoticesTest, ANoticeOfANationOrCastleTheCampaignDoesNotHoldIsNotMade)
{
    SWrldNoticeRequest request;
    // The request names no nation, castle or job, so each of these kinds has to be refused on its
    // default values.
    for (const EWrldNotice eKind : {WRLD_NOTICE_NATION_ELIMINATED, WRLD_NOTICE_NEW_NATION, WRLD_NOTICE_COLOUR_CHANGED,
                                    WRLD_NOTICE_AGENT_MISSION, WRLD_NOTICE_CAPITAL_MOVED})
    {
        request.eKind = eKind;
        EXPECT_EQ(Build(request), nullptr) << eKind;
    }
    request.eKind = WRLD_NOTICE_CAPITAL_MOVED;
    request.capital = {101, 999, NOTICE_PLAYER, NOTICE_OTHER};
    EXPECT_EQ(Build(request), nullptr) << "no such new capital";
    // Only the new capital differs from the refused request, 102 in place of 999, which shows that
    // one unknown castle was enough to stop the notice.
    request.capital = {101, 102, NOTICE_PLAYER, NOTICE_OTHER};
    EXPECT_NE(Build(request), nullptr);
}

TEST_F(EventNoticesTest, TheRebellionShowsTheGovernorsBoxWithBothClansAndSpeaksOnce)
{
    AddPerson(20002, NOTICE_OTHER, 40, true);
    CNation* pFormer = m_campaign.FindNation(NOTICE_PLAYER);
    ASSERT_NE(pFormer, nullptr);
    // Taken away before the dialog is built, so that the former clan's flag has to use the
    // substitute picture checked further down.
    pFormer->m_nNationFlagID = -1;
    SRebellionNotice notice{20002, 102, NOTICE_PLAYER, NOTICE_OTHER, false};
    // Built directly and not through the builder, because the test needs the class's own members,
    // such as the voice flag.
    CDlgRebellion dialog(notice, m_campaign);
    EXPECT_EQ(dialog.m_nDialogID, CDlgRebellion::DIALOG_TYPE);
    // Sprites and texts hold screen positions, so the dialog's corner is subtracted to compare
    // places within the dialog.
    const CPoint2i origin = dialog.GetTopLeft();
    const CDDSprite* pBox = dialog.GetSprite(CDlgRebellion::GOVERNOR_BOX_ID);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(CPoint2i(pBox->m_nX, pBox->m_nY) - origin, CPoint2i(275, 148));
    // Two columns, at 285 and 425, and four rows. The ids do not follow the rows: 1008 and 1009
    // stand on the second one, above 1004 and 1005.
    const struct
    {
        int32_t nID;
        CPoint2i at;
    } texts[] = {{1002, {285, 153}}, {1003, {425, 153}}, {1008, {285, 173}}, {1009, {425, 173}},
                 {1004, {285, 198}}, {1005, {425, 198}}, {1006, {285, 263}}, {1007, {425, 263}}};
    for (const auto& t : texts)
    {
        const CTextBlock* pText = dialog.GetTextBlock(t.nID);
        ASSERT_NE(pText, nullptr) << t.nID;
        EXPECT_EQ(CPoint2i(pText->m_nX, pText->m_nY) - origin, t.at) << t.nID;
        // A block without words could still stand in the right place, so the text is checked as
        // well.
        EXPECT_FALSE(pText->GetTextString().empty()) << t.nID;
    }
    EXPECT_EQ(dialog.GetTextBlock(1006)->GetTextString(), u"Joins the clan:");
    // The former clan's flag in the box, the one without a number showing flag 62.
    const CDDSprite* pFormerFlag = dialog.GetSprite(CDlgRebellion::FORMER_FLAG_ID);
    ASSERT_NE(pFormerFlag, nullptr);
    EXPECT_EQ(CPoint2i(pFormerFlag->m_nX, pFormerFlag->m_nY) - origin, CPoint2i(279, 220));
    ASSERT_NE(dialog.GetSprite(CDlgRebellion::NEW_FLAG_ID), nullptr);
    EXPECT_GT(pFormerFlag->GetImageSet()->GetCellWidth(), 4) << "flag 62 is a picture of the tree";
    // The voice of the message, once.
    EXPECT_STREQ(CDlgRebellion::GetVoiceFile(CDlgRebellion::GetMessageKey(notice, NOTICE_PLAYER)),
                 "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg_defect_to_enemy.wav");
    // A key that is none of the rebellion's messages gets the general rebellion voice, not null.
    EXPECT_STREQ(CDlgRebellion::GetVoiceFile("LOCALTEXT_STD_OTHER"), "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg.wav");
    EXPECT_FALSE(dialog.m_bVoicePlayed);
    // Building the dialog does not speak. The first rollover update does, and the flag it sets
    // marks the voice as played.
    dialog.UpdateRollover();
    EXPECT_TRUE(dialog.m_bVoicePlayed);
}
