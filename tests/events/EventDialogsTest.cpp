// The story-event dialogs over the tree the build made, on a small fixture campaign: what each
// shows, and what the player's answer does to the campaign when the world map closes the dialog.
#include "frontend/FrontendFixture.h"

#include "campaigndialogs/PersonNameLookup.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"

#include "campaign/CampaignFixture.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/PersonPortraitCardHook.h"
#include "events/DlgAINinjaMissionResult.h"
#include "events/DlgBreakTreaty.h"
#include "events/DlgCapitalMoved.h"
#include "events/DlgCastleTakenByTacticAbility.h"
#include "events/DlgComingOfAge.h"
#include "events/DlgConfirmDevelopmentAbility.h"
#include "events/DlgConfirmNationJoinPlayer.h"
#include "events/DlgConfirmRaiseMaxInventory.h"
#include "events/DlgConfirmSpecialItem.h"
#include "events/DlgDeclarationOfWar.h"
#include "events/DlgMarriageOffer.h"
#include "events/DlgNationColorChange.h"
#include "events/DlgNationEliminated.h"
#include "events/DlgNewNation.h"
#include "events/DlgNonVendorVisitor.h"
#include "events/DlgTacticAbilityFailure.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "foundation/Edition.h"
#include "nations/Job.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "worldmap/WrldEventHooks.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
// The tests look both nations up by these ids in a campaign that FillFixtureCampaign has filled,
// so the values must agree with that fixture. Castle 101, the player's capital, and person 10003
// are written as bare numbers further down and depend on the fixture in the same way.
constexpr int32_t PLAYER = 1;
constexpr int32_t OTHER = 2;
constexpr int32_t OTHER_CAPITAL = 102;

// GoogleTest builds a new fixture object for each test, so changes to m_campaign do not reach the
// next test. They do add up from case to case inside one test, which is why loops that apply a yes
// mostly fill a local CCampaignData for each case instead.
struct EventDialogsTest : FrontendTest
{
    // The base set-up runs first, then the name lookup and the campaign follow. The lookup is
    // installed through a free function and not held by the fixture object, so it would outlast
    // the test if TearDown did not take it out.
    void SetUp() override
    {
        FrontendTest::SetUp();
        // The persons' names as the program's start-up looks them up.
        GAME_InstallPersonNameLookup();
        FillFixtureCampaign(m_campaign);
    }
    // Undoes SetUp in reverse: the person lookups go before the base fixture is taken down. This
    // also removes the replacement lookup that the plain coming-of-age test installs, so that test
    // needs no clean-up of its own.
    void TearDown() override
    {
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        FrontendTest::TearDown();
    }
    // Adds a general of the player's nation at castle 101 and then writes the parents as bare ids,
    // with 0 for a parent who is not given. No pointers are linked again here, so what reads the
    // child's parents has to go by the ids. The callers pass a fresh id for each child, as the
    // campaign keeps those added before.
    CPerson* AddChild(int32_t nID, int32_t nFatherID, int32_t nMotherID, bool bMale)
    {
        CPerson* pChild = AddFixturePerson(m_campaign, nID, PLAYER, 101, PERSON_JOB_GENERAL);
        pChild->m_nFatherID = nFatherID;
        pChild->m_nMotherID = nMotherID;
        pChild->m_bMale = bMale ? 1 : 0;
        return pChild;
    }
    // Hands a message straight to the dialog's handler, without a window or a message queue. The
    // caller owns bPassOn and sets its starting value; afterwards it holds what the handler left
    // there. Points are screen coordinates, not relative to the dialog's corner. For key messages
    // the packed point still goes along as lParam.
    static LRESULT Send(CDDDialog& dialog, UINT nMessage, WPARAM wParam, const CPoint2i& point, bool& bPassOn)
    {
        // Packs the point as Windows mouse messages carry it, x in the low 16 bits and y in the
        // high ones: (300, 300) becomes 0x012C012C. The mask keeps the sign bits of a negative x
        // from running into y.
        const LPARAM lParam = static_cast<LPARAM>((point.y << 16) | (point.x & 0xFFFF));
        return dialog.SpecificHandleMessage(nullptr, nMessage, wParam, lParam, bPassOn);
    }
    // The text as written, without the line breaks its block's width put in.
    static std::u16string Unwrapped(const CTextBlock& block)
    {
        // Works on a copy and turns each line break into one space, so the length stays the same.
        // The comparison counts on a wrap having replaced a space. A break written in the text
        // itself becomes a space too, so a test about line breaks has to read GetTextString
        // directly.
        std::u16string text = block.GetTextString();
        for (char16_t& c : text)
            c = c == u'\n' ? u' ' : c;
        return text;
    }
    // Some dialogs hold pointers into this campaign, such as m_pNation and m_pHusband. As a member
    // of the fixture it outlives the dialogs that are local to a test body.
    CCampaignData m_campaign;
};
} // namespace

// Sends one message to a fresh dialog per row and checks two results: whether the dialog asks to
// be closed and whether the message is passed on. By default even an unused message is kept from
// what lies beneath. With m_bClicksOnly, the messages it does not use are passed on, and a left
// click has to fall inside the picture to close it.
TEST_F(EventDialogsTest, APictureDialogClosesAsItsSwitchesSay)
{
    struct SCase
    {
        const char* pWhat;
        bool bClicksOnly;
        bool bRightCloses;
        UINT nMessage;
        WPARAM wParam;
        CPoint2i point;
        bool bCloses;
        bool bPassed;
    };
    // The dialog's corner is at (213, 171). The point (300, 300) is 87 by 129 pixels into it,
    // while (5, 5) lies above and to the left of the corner and so is outside whatever the size of
    // the picture.
    const CPoint2i inside(300, 300);
    const CPoint2i outside(5, 5);
    const SCase cases[] = {
        {"a left click by default", false, false, WM_LBUTTONDOWN, 0, outside, true, false},
        {"Esc by default", false, false, WM_KEYDOWN, 27, inside, true, false},
        {"another key by default", false, false, WM_KEYDOWN, 'A', inside, false, false},
        {"a right click by default", false, false, WM_RBUTTONDOWN, 0, inside, false, false},
        {"a right click when asked", false, true, WM_RBUTTONDOWN, 0, inside, true, false},
        {"clicks only: a key", true, false, WM_KEYDOWN, 27, inside, false, true},
        {"clicks only: a click outside", true, false, WM_LBUTTONDOWN, 0, outside, false, true},
        {"clicks only: a click inside", true, false, WM_LBUTTONDOWN, 0, inside, true, false},
    };
    for (const SCase& c : cases)
    {
        // A new dialog for each row, because nothing here takes back m_bCloseRequested: one row
        // that closes would make the later ones look closed as well.
        CDDDlgClickableImage dialog(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), CPoint2i(213, 171),
                                    true);
        dialog.m_bClicksOnly = c.bClicksOnly;
        dialog.m_bCloseOnRightClick = c.bRightCloses;
        // Starting from false, the rows that expect true prove that the handler itself set the
        // flag. The rows that expect false show that it was not raised.
        bool bPassOn = false;
        Send(dialog, c.nMessage, c.wParam, c.point, bPassOn);
        EXPECT_EQ(dialog.m_bCloseRequested, c.bCloses) << c.pWhat;
        EXPECT_EQ(bPassOn, c.bPassed) << c.pWhat;
    }
}

TEST_F(EventDialogsTest, TheStampShowsInTheFlaggedEditionsOnly)
{
    // The list ends with 0, the edition without a flag. It has no stamp, and neither has Yarv
    // although that one does have a flag, so having a flag is not enough to expect the stamp.
    const DWORD editions[] = {EDITION_FLAG_CIRN, EDITION_FLAG_BEXA, EDITION_FLAG_DOLV, EDITION_FLAG_YARV, 0};
    for (DWORD dwEdition : editions)
    {
        // The edition has to be chosen before the dialog is built, since the stamp is looked for
        // straight after the constructor with no further call that could add it.
        UseEdition(dwEdition);
        CDDDlgClickableImage dialog("", CPoint2i(0, 0), true);
        const bool bFlagged = dwEdition != EDITION_FLAG_YARV && dwEdition != 0;
        EXPECT_EQ(dialog.GetSprite(CDDDlgClickableImage::STAMP_ID) != nullptr, bFlagged) << dwEdition;
    }
}

// A line's text id and height follow from the kind's place in the list, not from the kind. Kind 3
// is at id 3, y 127 when it comes second and at id 2, y 102 when it stands alone. Kind 9 shows no
// line but still uses up its row, so in {9, 1} the line for 1 stays at id 3, y 127.
TEST_F(EventDialogsTest, TheBrokenTreatiesAreListedALineEach)
{
    struct SCase
    {
        std::vector<int32_t> kinds;
        std::vector<std::pair<int32_t, int32_t>> linesAtY; // text id, y
    };
    const SCase cases[] = {
        {{2, 3}, {{2, 102}, {3, 127}}},
        {{3}, {{2, 102}}},
        {{9, 1}, {{3, 127}}},
    };
    for (const SCase& c : cases)
    {
        CIntList kinds;
        for (int32_t nKind : c.kinds)
            kinds.AddTail(nKind);
        CDlgBreakTreaty dialog(m_campaign.FindNation(OTHER), kinds);
        EXPECT_NE(dialog.GetTextBlock(0), nullptr);
        int32_t nLines = 0;
        // Counts the lines over four ids from FIRST_KIND_TEXT on, so that a line too many is
        // noticed as well as a missing one. For {9, 1} the count has to be 1, although two kinds
        // were given.
        for (int32_t nID = CDlgBreakTreaty::FIRST_KIND_TEXT; nID < CDlgBreakTreaty::FIRST_KIND_TEXT + 4; ++nID)
            nLines += dialog.GetTextBlock(nID) ? 1 : 0;
        EXPECT_EQ(nLines, static_cast<int32_t>(c.linesAtY.size()));
        for (const auto& [nID, nY] : c.linesAtY)
        {
            const CTextBlock* pLine = dialog.GetTextBlock(nID);
            ASSERT_NE(pLine, nullptr) << nID;
            // Text blocks hold screen coordinates. Taking off the dialog's corner gives the place
            // within the layout, which is what the table states and which stays valid if the
            // dialog moves.
            EXPECT_EQ(pLine->m_nY - dialog.GetTopLeft().y, nY) << nID;
        }
    }
}

// Checks the choice of the reason's key and then the dialog that shows it. Reasons 22, 26 and 38
// have words of their own; 21 and 39, just outside these, and the negative -5 fall back to the
// general dislike, so an unexpected number still yields a usable key.
TEST_F(EventDialogsTest, TheWarReasonReadsAsTheDeclarerGaveIt)
{
    struct SCase
    {
        int32_t nReason;
        const char* pKey;
    };
    const SCase cases[] = {
        {22, "LOCALTEXT_STD_DECLARE_WAR_REASON_PERSONAL_REVENGE"},
        {26, "LOCALTEXT_STD_DECLARE_WAR_REASON_TRESPASSING"},
        {38, "LOCALTEXT_STD_DECLARE_WAR_REASON_YOU_ARE_A_WEAK_ALLY"},
        {21, "LOCALTEXT_STD_DECLARE_WAR_REASON_I_DONT_LIKE_YOU"},
        {39, "LOCALTEXT_STD_DECLARE_WAR_REASON_I_DONT_LIKE_YOU"},
        {-5, "LOCALTEXT_STD_DECLARE_WAR_REASON_I_DONT_LIKE_YOU"},
    };
    UseEdition(EDITION_FLAG_CIRN);
    for (const SCase& c : cases)
        EXPECT_EQ(CDlgDeclarationOfWar::GetWarReasonKey(c.nReason), c.pKey) << c.nReason;
    // The edition without a flag has more than another prefix: the middle of the key is DOW_REASON
    // in place of DECLARE_WAR_REASON. The key cannot be had by exchanging STD for JUSK.
    UseEdition(0);
    EXPECT_EQ(CDlgDeclarationOfWar::GetWarReasonKey(26), "LOCALTEXT_JUSK_DOW_REASON_TRESPASSING");

    UseEdition(EDITION_FLAG_CIRN);
    // The notice names the declaring nation in nNationID and the one it is declared on in
    // nOtherNationID. The dialog's m_pNation has to be the declarer, so swapping the two fields
    // fails the check below.
    SDiplomacyNotice notice;
    notice.nKind = DIPLOMACY_NOTICE_WAR_DECLARED;
    notice.nNationID = OTHER;
    notice.nOtherNationID = PLAYER;
    notice.nReason = 26;
    CDlgDeclarationOfWar dialog(notice, m_campaign);
    EXPECT_EQ(dialog.m_pNation, m_campaign.FindNation(OTHER));
    const CTextBlock* pReason = dialog.GetTextBlock(CDlgDeclarationOfWar::TEXT_REASON);
    ASSERT_NE(pReason, nullptr);
    EXPECT_EQ(Unwrapped(*pReason), u"Your soldiers tread our fields without leave. Enough.");
    // The nation's name stands under its title; the reason on the speech panel, where the edition
    // puts it.
    for (const DWORD dwEdition : {DWORD(EDITION_FLAG_CIRN), DWORD(0)})
    {
        UseEdition(dwEdition);
        CDlgDeclarationOfWar war(notice, m_campaign);
        ASSERT_NE(war.GetTextBlock(CDlgDeclarationOfWar::TEXT_NATION_TITLE), nullptr) << dwEdition;
        // The expected title is read from the text template of the same edition, not written out
        // here, so a change to the wording does not break the test. Both sides go through
        // Unwrapped because the two blocks may be broken at different places.
        const CTextBlock* pTitle = DLG_GetTextTemplate(dwEdition ? "LOCALTEXT_STD_DECLARE_WAR_NATIONNAME_TITLE"
                                                                 : "LOCALTEXT_JUSK_DOW_NATIONNAME_TITLE");
        ASSERT_NE(pTitle, nullptr);
        EXPECT_EQ(Unwrapped(*war.GetTextBlock(CDlgDeclarationOfWar::TEXT_NATION_TITLE)), Unwrapped(*pTitle));
        const CTextBlock* pAt = war.GetTextBlock(CDlgDeclarationOfWar::TEXT_REASON);
        ASSERT_NE(pAt, nullptr);
        // The place depends on the edition: (281, 70) from the dialog's corner with the Cirn flag
        // and (221, 152) without a flag.
        EXPECT_EQ(CPoint2i(pAt->m_nX, pAt->m_nY) - war.GetTopLeft(),
                  dwEdition ? CPoint2i(281, 70) : CPoint2i(221, 152));
    }
}

// Pairs the general tag builder EVT_Tag with the war reasons' own key function, to show that both
// split the editions in the same way: Yarv and Dolv read the STD keys, and 0 reads the JUSK ones.
// The keys are written out whole because the two families differ in more than the prefix.
TEST_F(EventDialogsTest, EveryEditionWithAFlagReadsTheStandardKeysAndLayouts)
{
    struct SCase
    {
        DWORD dwEdition;
        const char* pTag;
        const char* pReason;
    };
    const SCase cases[] = {
        {EDITION_FLAG_YARV, "LOCALTEXT_STD_WRLD_BREAK_TREATY", "LOCALTEXT_STD_DECLARE_WAR_REASON_TRESPASSING"},
        {EDITION_FLAG_DOLV, "LOCALTEXT_STD_WRLD_BREAK_TREATY", "LOCALTEXT_STD_DECLARE_WAR_REASON_TRESPASSING"},
        {0, "LOCALTEXT_JUSK_WRLD_BREAK_TREATY", "LOCALTEXT_JUSK_DOW_REASON_TRESPASSING"},
    };
    for (const SCase& c : cases)
    {
        UseEdition(c.dwEdition);
        EXPECT_EQ(EVT_Tag("WRLD_BREAK_TREATY"), c.pTag) << c.dwEdition;
        EXPECT_EQ(CDlgDeclarationOfWar::GetWarReasonKey(26), c.pReason) << c.dwEdition;
    }
    // The Yarv coming of age: the standard message at its place.
    UseEdition(EDITION_FLAG_YARV);
    // The child is given the ruler of the player's nation as father, so the dialog takes its
    // wording for a ruler's son. Just the place of the message is checked here; the wording has a
    // test of its own.
    const int32_t nRuler = m_campaign.FindNation(PLAYER)->GetRulerID(false);
    CDlgComingOfAge dialog(AddChild(30001, nRuler, 0, true), m_campaign);
    const CTextBlock* pText = dialog.GetTextBlock(CDlgComingOfAge::TEXT_MESSAGE);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(CPoint2i(pText->m_nX, pText->m_nY) - dialog.GetTopLeft(), CPoint2i(65, 27));
}

// Either parent may be the ruler: with the ruler as father or as mother a male child is SON, and
// m_bMale decides between SON and DAUGHTER. Person 10003 as father gives GENERIC, as he is not the
// ruler, and so do two parents of id 0.
TEST_F(EventDialogsTest, AChildComesOfAgeAsTheRulersSonOrDaughterOrAsAnyone)
{
    const int32_t nRuler = m_campaign.FindNation(PLAYER)->GetRulerID(false);
    struct SCase
    {
        int32_t nFather;
        int32_t nMother;
        bool bMale;
        const char* pSuffix;
    };
    const SCase cases[] = {
        {nRuler, 0, true, "SON"},    {nRuler, 0, false, "DAUGHTER"}, {0, nRuler, true, "SON"},
        {10003, 0, true, "GENERIC"}, {0, 0, false, "GENERIC"},
    };
    // Raised before use, so the children get the ids 20001 to 20005. They all stay in m_campaign,
    // hence the need for different ids; the dialog's child further down takes 30000, well clear of
    // them.
    int32_t nID = 20000;
    for (const SCase& c : cases)
    {
        CPerson* pChild = AddChild(++nID, c.nFather, c.nMother, c.bMale);
        EXPECT_STREQ(CDlgComingOfAge::GetTagSuffix(*pChild, m_campaign), c.pSuffix) << nID;
    }
    UseEdition(EDITION_FLAG_CIRN);
    CDlgComingOfAge dialog(AddChild(30000, nRuler, 0, false), m_campaign);
    const CTextBlock* pText = dialog.GetTextBlock(CDlgComingOfAge::TEXT_MESSAGE);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(Unwrapped(*pText), u"The ruler's daughter has come of age and takes her place at court.");
}

// The plain layout names the person through the name lookup the program installs, and shows the
// standard card with his marks.
TEST_F(EventDialogsTest, AComingOfAgeOfThePlainLayoutAsksTheNameLookup)
{
    // Takes the place of the lookup that SetUp installed and answers with the key it was asked
    // for. The text in the dialog thus shows both that the lookup was used and which key it was
    // given.
    PERSON_SetNameTextLookup(
        [](const char* pKey, const CPerson*, WCHAR* pOut, size_t nOutChars)
        {
            // The key is widened one char at a time, which is right for plain ASCII keys. The copy
            // takes size() + 1 characters so that the closing null goes along, and nOutChars keeps
            // it within the caller's buffer.
            const std::u16string text = u"looked up " + std::u16string(pKey, pKey + strlen(pKey));
            std::copy_n(text.c_str(), std::min(text.size() + 1, nOutChars), pOut);
        });
    UseEdition(0);
    const int32_t nRuler = m_campaign.FindNation(PLAYER)->GetRulerID(false);
    CPerson* pChild = AddChild(30002, nRuler, 0, true);
    CDlgComingOfAge dialog(pChild, m_campaign);
    const CTextBlock* pName = dialog.GetTextBlock(CDlgComingOfAge::TEXT_NAME);
    ASSERT_NE(pName, nullptr);
    // The key has to be the child's GetFullName, since the replacement lookup returns that very
    // text after its prefix. A name taken from the person directly would lack the words "looked
    // up".
    EXPECT_EQ(Unwrapped(*pName), u"looked up " + std::u16string(pChild->GetFullName(),
                                                                pChild->GetFullName() + strlen(pChild->GetFullName())));
    EXPECT_EQ(CPoint2i(pName->m_nX, pName->m_nY) - dialog.GetTopLeft(), CPoint2i(140, 150));
    EXPECT_NE(dialog.GetImageSet(CDlgComingOfAge::PLAIN_ICON_BASE), nullptr);
    // The same card is the one the battle's pop-ups are given.
    EXPECT_EQ(DLG_GetPersonPortraitCardBuilder(), &GAME_AddPersonPortraitToDialog);
}

TEST_F(EventDialogsTest, ANationThePlayerAcceptsJoinsHisNation)
{
    // Both answers run against a campaign of their own, because a yes removes the nation and
    // leaves nothing to ask about a second time. m_bYes is written directly, so this test covers
    // what the answer does and not how keys or buttons set it.
    for (const bool bYes : {false, true})
    {
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        CDlgConfirmNationJoinPlayer dialog(campaign.FindNation(OTHER), PLAYER, false);
        dialog.m_bYes = bYes ? 1 : 0;
        // The answer is applied through the CWrldEventAnswer base, which is how code that knows
        // nothing of the concrete dialog can do it. On a yes, OTHER can no longer be found and its
        // castle 102 belongs to PLAYER; on a no, both are unchanged.
        static_cast<const CWrldEventAnswer&>(dialog).ApplyAnswer(campaign);
        EXPECT_EQ(campaign.FindNation(OTHER) == nullptr, bYes);
        EXPECT_EQ(campaign.FindCastle(OTHER_CAPITAL)->m_nOwnerNationID, bYes ? PLAYER : OTHER);
    }
}

// The refusal is kept in the AI data of the offering nation and names the nation that refused:
// OTHER's list has to contain PLAYER. Exchanging nFromNationID and nToNationID would put the entry
// with the wrong side.
TEST_F(EventDialogsTest, ARefusedMarriageIsRememberedByTheNationThatOfferedIt)
{
    STreatyOffer offer;
    offer.nType = TREATY_OFFER_MARRIAGE;
    offer.nFromNationID = OTHER;
    offer.nToNationID = PLAYER;
    offer.nManID = 10003;
    // The fixture's person 10003 is the man; the other partner is made here under OTHER at its
    // capital. The offer carries ids, so both have to be in the campaign before the dialog is
    // built and looks them up.
    offer.nWomanID = AddFixturePerson(m_campaign, 10020, OTHER, OTHER_CAPITAL, PERSON_JOB_GENERAL)->m_nID;
    CDlgMarriageOffer dialog(offer, m_campaign);
    EXPECT_EQ(dialog.m_pHusband, m_campaign.FindPerson(10003));
    dialog.m_bYes = 0;
    dialog.ApplyAnswer(m_campaign);
    EXPECT_TRUE(m_campaign.FindNation(OTHER)->m_AIData.m_listRecentRefusals.Contains(PLAYER));
}

TEST_F(EventDialogsTest, NKeepsTheMarriageOfferOpenAndItsPanelSetsBothNationsSideBySide)
{
    UseEdition(EDITION_FLAG_CIRN);
    STreatyOffer offer;
    offer.nType = TREATY_OFFER_MARRIAGE;
    offer.nFromNationID = OTHER;
    offer.nToNationID = PLAYER;
    offer.nManID = 10003;
    offer.nWomanID = AddFixturePerson(m_campaign, 10022, OTHER, OTHER_CAPITAL, PERSON_JOB_GENERAL)->m_nID;
    CDlgMarriageOffer dialog(offer, m_campaign);
    ASSERT_NE(dialog.GetSprite(CDlgMarriageOffer::INFO_PANEL_ID), nullptr);
    // Both nations are taken from the persons the dialog settled on, so the figures compared below
    // belong to the husband's and the wife's side as shown, whichever nation made the offer.
    const CNation* pHusbands = m_campaign.FindNation(dialog.m_pHusband->m_nNationID);
    const CNation* pWifes = m_campaign.FindNation(dialog.m_pWife->m_nNationID);
    // A missing block reads as "(none)", so that the comparison fails with a readable message and
    // the test goes on, where reading through the null pointer would crash it.
    auto text = [&](int32_t nID)
    {
        const CTextBlock* pText = dialog.GetTextBlock(nID);
        return pText ? pText->GetTextString() : u"(none)";
    };
    auto number = [](int32_t n)
    {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    };
    // The wife's column repeats the husband's text ids at this fixed distance. A new row in the
    // panel needs an id that is free in both columns, or one block would answer for another.
    const int32_t nWife = CDlgMarriageOffer::WIFE_TEXT_OFFSET;
    EXPECT_EQ(text(CDlgMarriageOffer::HUSBAND_CASTLES_TEXT), number(pHusbands->GetCastleCount()));
    EXPECT_EQ(text(CDlgMarriageOffer::HUSBAND_CASTLES_TEXT + nWife), number(pWifes->GetCastleCount()));
    EXPECT_EQ(text(CDlgMarriageOffer::HUSBAND_PERSON_TEXT), std::u16string(dialog.m_pHusband->GetLocalizedName()));
    EXPECT_EQ(text(CDlgMarriageOffer::HUSBAND_PERSON_TEXT + nWife), std::u16string(dialog.m_pWife->GetLocalizedName()));
    EXPECT_EQ(text(CDlgMarriageOffer::FRIENDLINESS_TEXT), number(pHusbands->GetFriendliness(pWifes)));
    for (int32_t nID : {CDlgMarriageOffer::HUSBAND_ALLIES_LABEL, CDlgMarriageOffer::HUSBAND_ENEMIES_LABEL + nWife})
        EXPECT_NE(dialog.GetTextBlock(nID), nullptr) << nID;

    // N refuses but leaves the offer open; the no button closes it, a release over nothing does not.
    bool bPassOn = false;
    Send(dialog, WM_CHAR, 'n', CPoint2i(0, 0), bPassOn);
    EXPECT_FALSE(dialog.m_bCloseRequested);
    EXPECT_FALSE(dialog.m_bAccepted);
    const CDDSprite* pNo = dialog.GetSprite(CONFIRM_ID_BUTTON_NO);
    ASSERT_NE(pNo, nullptr);
    // The button's place is already in screen coordinates, as Send expects, so the dialog's corner
    // is not added. Two pixels in from its corner is enough to hit it. A release without a press
    // before it must do nothing; the press and release that follow count as a click.
    Send(dialog, WM_LBUTTONUP, 0, CPoint2i(pNo->m_nX + 2, pNo->m_nY + 2), bPassOn);
    EXPECT_FALSE(dialog.m_bCloseRequested) << "nothing was pressed";
    Send(dialog, WM_LBUTTONDOWN, 0, CPoint2i(pNo->m_nX + 2, pNo->m_nY + 2), bPassOn);
    Send(dialog, WM_LBUTTONUP, 0, CPoint2i(pNo->m_nX + 2, pNo->m_nY + 2), bPassOn);
    EXPECT_TRUE(dialog.m_bCloseRequested);
    EXPECT_FALSE(dialog.m_bAccepted);
    // Y accepts at once.
    CDlgMarriageOffer accepted(offer, m_campaign);
    // Uses a second dialog, since the first has already asked to be closed and could not show that
    // Y alone does it.
    Send(accepted, WM_CHAR, 'y', CPoint2i(0, 0), bPassOn);
    EXPECT_TRUE(accepted.m_bCloseRequested);
    EXPECT_TRUE(accepted.m_bAccepted);
}

// Each event shows its persons' pictures of the size it was made for, labelled with their names:
// a picture that did not load is the 4-pixel blank.
TEST_F(EventDialogsTest, TheEventsShowTheirPersonsPicturesLabelled)
{
    // Builds four dialogs and checks that each portrait has the expected id, a label and, where it
    // can be known, the right width. Width serves as the proof of loading: a medium portrait is 64
    // pixels wide and a small one 56, so the 4-pixel blank cannot be taken for either.
    const int32_t nRuler = m_campaign.FindNation(PLAYER)->GetRulerID(false);
    constexpr int32_t MEDIUM_WIDTH = 64;
    constexpr int32_t SMALL_WIDTH = 56;
    SDiplomacyNotice war;
    war.nKind = DIPLOMACY_NOTICE_WAR_DECLARED;
    war.nNationID = OTHER;
    war.nOtherNationID = PLAYER;
    war.nReason = 26;
    STreatyOffer offer;
    offer.nType = TREATY_OFFER_MARRIAGE;
    offer.nFromNationID = OTHER;
    offer.nToNationID = PLAYER;
    offer.nManID = 10003;
    offer.nWomanID = AddFixturePerson(m_campaign, 10021, OTHER, OTHER_CAPITAL, PERSON_JOB_GENERAL)->m_nID;
    CPerson* pChild = AddChild(30001, nRuler, 0, true);
    // A picture of the tree's Cirn folder; the edition without a flag has no portraits of its own.
    for (int32_t nID : {nRuler, m_campaign.FindNation(OTHER)->GetRulerID(false), 10003, 10021, 30001})
        CPerson::SetText(m_campaign.FindPerson(nID)->m_szPortrait, "images\\cmn\\portraits\\cmn_icon_Portrait9.bmp");
    // Marks a picture whose width is not compared. The plain layout runs in the edition without
    // portraits of its own, so the picture there may be the blank, but the sprite and its label
    // must still exist.
    constexpr int32_t ANY_WIDTH = -1;
    struct SCase
    {
        const char* pWhat;
        DWORD dwEdition;
        // A function and not a finished dialog, so that the constructor runs after UseEdition in
        // the loop below. The lambdas refer to the notice, the offer and the child by reference;
        // these live until the end of the test.
        std::function<CDDDialog*()> make;
        std::vector<std::pair<int32_t, int32_t>> pictures; // sprite id, width
    };
    const SCase cases[] = {
        {"coming of age",
         EDITION_FLAG_CIRN,
         [&] { return new CDlgComingOfAge(pChild, m_campaign); },
         {{1, MEDIUM_WIDTH}}},
        {"coming of age, plain layout", 0, [&] { return new CDlgComingOfAge(pChild, m_campaign); }, {{1, ANY_WIDTH}}},
        {"war declared",
         EDITION_FLAG_CIRN,
         [&] { return new CDlgDeclarationOfWar(war, m_campaign); },
         {{4, MEDIUM_WIDTH}}},
        {"marriage",
         EDITION_FLAG_CIRN,
         [&] { return new CDlgMarriageOffer(offer, m_campaign); },
         {{20, SMALL_WIDTH}, {30, SMALL_WIDTH}}},
    };
    for (const SCase& c : cases)
    {
        UseEdition(c.dwEdition);
        // Takes ownership of the dialog that the lambda made with new, so it is freed after its
        // row even when an ASSERT leaves the test early.
        std::unique_ptr<CDDDialog> pDialog(c.make());
        for (const auto& [nID, nWidth] : c.pictures)
        {
            const CDDSprite* pPicture = pDialog->GetSprite(nID);
            ASSERT_NE(pPicture, nullptr) << c.pWhat << " " << nID;
            if (nWidth != ANY_WIDTH)
            {
                // Measures one cell of the image set, the size of a single picture, and not the
                // sprite's own width.
                EXPECT_EQ(pPicture->GetImageSet()->GetCellWidth(), nWidth) << c.pWhat << " " << nID;
            }
            EXPECT_NE(pPicture->GetLabel(), nullptr) << c.pWhat << " " << nID;
        }
    }
}

// The capital-moved notice: the player's own loss reads as his; the boxed editions show their
// layout's stamp beside the picture dialog's own (Cirn) or alone (Yarv), the edition without a flag
// neither; both nations' flags and the cities' names stand in their rows.
TEST_F(EventDialogsTest, ACapitalMovedNoticeNamesBothNationsAndBothCapitals)
{
    // Castle 101 is named Aldmar Keep and castle 102 Brenn Keep. The names tell below whether the
    // old and the new capital landed in their own rows.
    CNation* pPlayer = m_campaign.FindNation(PLAYER);
    CNation* pOther = m_campaign.FindNation(OTHER);
    CCastle* pOld = m_campaign.FindCastle(101);
    CCastle* pNew = m_campaign.FindCastle(OTHER_CAPITAL);
    // The suffix depends on the nation that lost its capital. The player's nation gets a message
    // of its own; another nation and a null one share the general message, so the function can be
    // asked without a nation.
    EXPECT_STREQ(CDlgCapitalMoved::GetMessageSuffix(pPlayer), "MSG_PLAYER");
    EXPECT_STREQ(CDlgCapitalMoved::GetMessageSuffix(pOther), "MSG");
    EXPECT_STREQ(CDlgCapitalMoved::GetMessageSuffix(nullptr), "MSG");
    struct SCase
    {
        DWORD dwEdition;
        bool bBaseStamp;
        bool bLayoutStamp;
        CPoint2i oldCityAt;
        CPoint2i conqueringNameAt;
    };
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, true, true, {190, 100}, {468, 80}},
        {EDITION_FLAG_YARV, false, true, {190, 100}, {468, 80}},
        {0, false, false, {180, 135}, {108, 235}},
    };
    for (const SCase& c : cases)
    {
        UseEdition(c.dwEdition);
        // The order is old capital, new capital, the nation that lost it and the one that took it.
        // Here the player is the loser, hence the words "Our capital", while OTHER's name is
        // expected in the conqueror's place.
        CDlgCapitalMoved dialog(pOld, pNew, pPlayer, pOther);
        const CPoint2i origin = dialog.GetTopLeft();
        EXPECT_EQ(dialog.m_nDialogID, CDlgCapitalMoved::DIALOG_TYPE);
        EXPECT_EQ(dialog.GetSprite(CDDDlgClickableImage::STAMP_ID) != nullptr, c.bBaseStamp) << c.dwEdition;
        EXPECT_EQ(dialog.GetSprite(CDlgCapitalMoved::LAYOUT_STAMP_ID) != nullptr, c.bLayoutStamp) << c.dwEdition;
        const CTextBlock* pMessage = dialog.GetTextBlock(CDlgCapitalMoved::TEXT_MESSAGE);
        ASSERT_NE(pMessage, nullptr);
        EXPECT_NE(Unwrapped(*pMessage).find(u"Our capital"), std::u16string::npos) << c.dwEdition;
        const CTextBlock* pOldCity = dialog.GetTextBlock(4);
        ASSERT_NE(pOldCity, nullptr);
        EXPECT_EQ(CPoint2i(pOldCity->m_nX, pOldCity->m_nY) - origin, c.oldCityAt) << c.dwEdition;
        EXPECT_EQ(Unwrapped(*pOldCity), u"Aldmar Keep");
        ASSERT_NE(dialog.GetTextBlock(6), nullptr);
        EXPECT_EQ(Unwrapped(*dialog.GetTextBlock(6)), u"Brenn Keep");
        const CTextBlock* pConqueror = dialog.GetTextBlock(8);
        ASSERT_NE(pConqueror, nullptr);
        EXPECT_EQ(CPoint2i(pConqueror->m_nX, pConqueror->m_nY) - origin, c.conqueringNameAt) << c.dwEdition;
        // Each nation's flag over its colour.
        for (int32_t nSet : {0, 1, 2, 3})
            EXPECT_NE(dialog.GetSprite(nSet), nullptr) << c.dwEdition << " flag sprite " << nSet;
    }
    // Another nation's loss.
    UseEdition(EDITION_FLAG_CIRN);
    // Both pairs are exchanged, so now the player is the conqueror. Looking for the absence of
    // "Our capital" keeps the check free of the exact wording of the general message.
    CDlgCapitalMoved other(pNew, pOld, pOther, pPlayer);
    EXPECT_EQ(Unwrapped(*other.GetTextBlock(CDlgCapitalMoved::TEXT_MESSAGE)).find(u"Our capital"),
              std::u16string::npos);
}

// The castle taken by a tactic: the castle's flag 10 pixels after the surrender's box, the city's
// name after the flag, the officer's picture, words and flag; a left click closes it, a key or a
// right click does not.
TEST_F(EventDialogsTest, ACastleTakenByATacticShowsItsFlagAfterTheSurrenderAndClosesOnAClick)
{
    CCastle* pCastle = m_campaign.FindCastle(OTHER_CAPITAL);
    CPerson* pOfficer = m_campaign.FindPerson(10003);
    for (const DWORD dwEdition : {EDITION_FLAG_CIRN, DWORD{0}})
    {
        UseEdition(dwEdition);
        CDlgCastleTakenByTacticAbility dialog(pCastle, pOfficer);
        EXPECT_EQ(dialog.m_nDialogID, CDlgCastleTakenByTacticAbility::DIALOG_TYPE);
        const CPoint2i origin = dialog.GetTopLeft();
        const CTextBlock* pSurrender = dialog.GetTextBlock(CDlgCastleTakenByTacticAbility::TEXT_SURRENDER);
        ASSERT_NE(pSurrender, nullptr);
        EXPECT_EQ(pSurrender->m_nWidth, 250);
        const CDDSprite* pFlag = dialog.GetSprite(CDlgCastleTakenByTacticAbility::CASTLE_FLAG_ID);
        ASSERT_NE(pFlag, nullptr);
        // The place is a sum: the surrender text starts 50 pixels in, is 250 wide and is followed
        // by a gap of 10, so the flag stands at 310. The width is checked first, so a failure
        // tells whether the box or the gap changed.
        EXPECT_EQ(pFlag->m_nX - origin.x, 50 + 250 + 10);
        const CTextBlock* pCity = dialog.GetTextBlock(CDlgCastleTakenByTacticAbility::TEXT_CITY);
        ASSERT_NE(pCity, nullptr);
        // Carries the sum on from 310 by the flag's width and another gap of 10. The width is read
        // from the sprite, so a flag picture of another size moves the expected place with it.
        EXPECT_EQ(pCity->m_nX - origin.x, 50 + 250 + 10 + pFlag->m_nWidth + 10);
        EXPECT_EQ(Unwrapped(*pCity), u"Brenn Keep");
        EXPECT_NE(dialog.GetSprite(CDlgCastleTakenByTacticAbility::PORTRAIT_ID), nullptr);
        EXPECT_NE(dialog.GetSprite(CDlgCastleTakenByTacticAbility::PERFORMER_FLAG_ID), nullptr);
        ASSERT_NE(dialog.GetTextBlock(CDlgCastleTakenByTacticAbility::TEXT_TALK), nullptr);
    }
    // Built after the loop, so it runs in the edition without a flag, the last one set. The
    // messages that must not close it come first, because a close request once made would hide
    // them. The closing click at (5, 5) lies outside the picture and still counts.
    CDlgCastleTakenByTacticAbility dialog(pCastle, pOfficer);
    bool bPassOn = false;
    Send(dialog, WM_KEYDOWN, 27, CPoint2i(300, 300), bPassOn);
    Send(dialog, WM_RBUTTONDOWN, 0, CPoint2i(300, 300), bPassOn);
    EXPECT_FALSE(dialog.m_bCloseRequested);
    Send(dialog, WM_LBUTTONDOWN, 0, CPoint2i(5, 5), bPassOn);
    EXPECT_TRUE(dialog.m_bCloseRequested);
}

// What the computer's agents did, in the words of the edition: one text per mission, one per
// damaged kind, none for the missions that say nothing; the governor's death only when his castle
// still stands.
TEST_F(EventDialogsTest, TheAgentsMissionResultTellsWhatTheMissionDid)
{
    struct SCase
    {
        // The mission's type and its result are separate numbers. In the table the results 2, 4
        // and 8 count as success and 1, 16 and 32 as failure, and the type then decides between
        // the castle's and the army's words.
        DWORD dwType;
        int32_t nResult;
        DWORD dwDamage;
        bool bCastleExists;
        std::vector<std::string> keys;
    };
    // The common start of the Cirn keys. It cannot serve the edition without a flag, whose keys
    // say NINJA_MISSION_RESULT where these say MESSENGER_MISSION_RESULT; that key is written out
    // whole at the end.
    const std::string pre = "LOCALTEXT_STD_MESSENGER_MISSION_RESULT_AI_";
    // Type 0x2 gives one key per damage bit, and the vectors are compared in order, so the
    // building has to come before the archers' weapons. Type 0x10 names the governor for result 2
    // while the castle exists; the same result without the castle, or result 8 with it, names a
    // general. Types 0x4 and 0x80 succeed without a text, so their lists are empty.
    const SCase cases[] = {
        {0x1, 4, 0, true, {pre + "CASTLE_SPY_SUCCESS"}},
        {0x2,
         2,
         0x40 | 0x10000,
         true,
         {pre + "CASTLE_DAMAGE_SUCCESS_BUILDING", pre + "CASTLE_DAMAGE_SUCCESS_INVENTORY_ARCHER_WEAPON"}},
        {0x4, 4, 0, true, {}},
        {0x10, 2, 0, true, {pre + "CASTLE_ASSASSINATION_SUCCESS_GOVERNOR"}},
        {0x10, 2, 0, false, {pre + "CASTLE_ASSASSINATION_SUCCESS_GENERAL"}},
        {0x10, 8, 0, true, {pre + "CASTLE_ASSASSINATION_SUCCESS_GENERAL"}},
        {0x80, 4, 0, true, {}},
        {0x100, 8, 0, true, {pre + "ARMY_BURN_SUPPLIES_SUCCESS"}},
        {0x8, 16, 0, true, {pre + "CASTLE_FAILURE"}},
        {0x20, 32, 0, true, {pre + "ARMY_FAILURE"}},
        {0x20, 1, 0, true, {pre + "ARMY_FAILURE"}},
    };
    UseEdition(EDITION_FLAG_CIRN);
    for (const SCase& c : cases)
    {
        CJob job(10003, c.dwType, OTHER_CAPITAL);
        job.m_dwResultType = c.nResult;
        job.m_dwDamageFlags = c.dwDamage;
        // The keys come from the job and from whether the castle exists, with no campaign or
        // dialog needed, so the whole table can be tried without building a picture.
        EXPECT_EQ(CDlgAINinjaMissionResult::GetResultKeys(job, c.bCastleExists), c.keys)
            << c.dwType << " " << c.nResult;
    }
    UseEdition(0);
    CJob damage(10003, 0x2, OTHER_CAPITAL);
    damage.m_dwResultType = 4;
    damage.m_dwDamageFlags = 0x4000;
    EXPECT_EQ(CDlgAINinjaMissionResult::GetResultKeys(damage, true),
              std::vector<std::string>{"LOCALTEXT_JUSK_NINJA_MISSION_RESULT_AI_CASTLE_DAMAGE_SUCCESS_INVENTORY_KSAM"});
}

// The target line names the castle or the army's commander, and is left out for a target that is
// gone; the agents' lines take the next rows.
TEST_F(EventDialogsTest, TheAgentsMissionResultNamesItsTargetAndTheDead)
{
    UseEdition(EDITION_FLAG_CIRN);
    const char* pBackground = GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp");
    struct SCase
    {
        DWORD dwType;
        int32_t nTarget;
        bool bEnemyKilled;
        int32_t nDefendersKilled;
        bool bTargetLine;
        int32_t nDefendersY; // -1: no line
    };
    // Castle 999 and army 4242 are not in the campaign, so their target line is left out. In the
    // first row the target and the killed agent are both told and the defenders' line stands at
    // 270; in the second both are missing and the line moves up by 40 to 230.
    const SCase cases[] = {
        {0x1, OTHER_CAPITAL, true, 2, true, 270},
        {0x1, 999, false, 1, false, 230},
        {0x20, 4242, false, 0, false, -1},
    };
    for (const SCase& c : cases)
    {
        CJob job(10003, c.dwType, c.nTarget);
        job.m_dwResultType = 4;
        job.m_bAttackingNinjaKilled = c.bEnemyKilled;
        job.m_nDefendersKilled = c.nDefendersKilled;
        CDlgAINinjaMissionResult dialog(&job, &m_campaign, pBackground);
        const CPoint2i origin = dialog.GetTopLeft();
        EXPECT_EQ(dialog.GetTextBlock(CDlgAINinjaMissionResult::TEXT_TARGET_LABEL) != nullptr, c.bTargetLine);
        if (c.bTargetLine)
        {
            ASSERT_NE(dialog.GetTextBlock(CDlgAINinjaMissionResult::TEXT_TARGET), nullptr);
            EXPECT_EQ(Unwrapped(*dialog.GetTextBlock(CDlgAINinjaMissionResult::TEXT_TARGET)), u"Brenn Keep");
        }
        EXPECT_EQ(dialog.GetTextBlock(CDlgAINinjaMissionResult::TEXT_ENEMY_KILLED) != nullptr, c.bEnemyKilled);
        const CTextBlock* pDead = dialog.GetTextBlock(CDlgAINinjaMissionResult::TEXT_DEFENDERS_DIED);
        // Checks both directions at once: a line where none is expected fails just as a missing
        // one does. After it, the plain test of the pointer is enough to skip the row without dead
        // defenders.
        ASSERT_EQ(pDead != nullptr, c.nDefendersY >= 0);
        if (pDead)
        {
            EXPECT_EQ(pDead->m_nY - origin.y, c.nDefendersY);
            // The wording depends on the number: exactly 1 reads "One of" and the row with 2 reads
            // "Several".
            EXPECT_NE(Unwrapped(*pDead).find(c.nDefendersKilled == 1 ? u"One of" : u"Several"), std::u16string::npos);
        }
    }
    // Without a job the picture stays empty.
    CDlgAINinjaMissionResult empty(nullptr, &m_campaign, pBackground);
    EXPECT_EQ(empty.GetTextBlock(CDlgAINinjaMissionResult::TEXT_RESULT), nullptr);
}

// A nation under new colours: its name, castles and people, its banner on the colour.
TEST_F(EventDialogsTest, ANationsNewColourShowsItsFiguresAndBanner)
{
    CNation* pOther = m_campaign.FindNation(OTHER);
    // OTHER holds this castle alone, as the count of 1 below shows, so the nation's population is
    // this figure by itself. The odd number also proves that it is written without a thousands
    // separator.
    m_campaign.FindCastle(OTHER_CAPITAL)->m_Resource.m_nPopulation = 4321;
    struct SCase
    {
        DWORD dwEdition;
        int32_t nNumberX;
    };
    // Where the figures stand depends on the edition, with x at 150 for Bexa and at 158 without a
    // flag. The colour backing keeps the same place in both, so its position is not part of the
    // table.
    for (const SCase& c : {SCase{EDITION_FLAG_BEXA, 150}, SCase{0, 158}})
    {
        UseEdition(c.dwEdition);
        CDlgNationColorChange dialog(pOther);
        const CPoint2i origin = dialog.GetTopLeft();
        EXPECT_EQ(dialog.m_nDialogID, CDlgNationColorChange::DIALOG_TYPE);
        const CTextBlock* pCastles = dialog.GetTextBlock(CDlgNationColorChange::TEXT_CASTLES);
        const CTextBlock* pPeople = dialog.GetTextBlock(CDlgNationColorChange::TEXT_POPULATION);
        ASSERT_NE(pCastles, nullptr);
        ASSERT_NE(pPeople, nullptr);
        EXPECT_EQ(Unwrapped(*pCastles), u"1");
        EXPECT_EQ(Unwrapped(*pPeople), u"4321");
        EXPECT_EQ(pPeople->m_nX - origin.x, c.nNumberX);
        EXPECT_NE(dialog.GetTextBlock(CDlgNationColorChange::TEXT_NAME), nullptr);
        const CDDSprite* pBacking = dialog.GetSprite(CDlgNationColorChange::BACKING_ID);
        ASSERT_NE(pBacking, nullptr);
        EXPECT_EQ(CPoint2i(pBacking->m_nX, pBacking->m_nY) - origin, CPoint2i(58, 180));
        EXPECT_NE(dialog.GetSprite(CDlgNationColorChange::BACKING_ID + 1), nullptr);
    }
}

// The new nation in the edition without a flag: each value after its measured title, and the rebel
// ruler's card with his gold stars.
TEST_F(EventDialogsTest, ThePlainNewNationPlacesItsValuesAfterTheirTitlesAndMarksTheRuler)
{
    UseEdition(0);
    CNation* pNew = m_campaign.FindNation(OTHER);
    CNation* pOld = m_campaign.FindNation(PLAYER);
    CPerson* pRuler = pNew->GetRuler(false);
    ASSERT_NE(pRuler, nullptr);
    // AdjustRewardStars takes a change and not a total. Adding 3 minus the present number ends at
    // 3 whatever the ruler had before: from 1 it adds 2, from 5 it takes 2 away.
    pRuler->AdjustRewardStars(3 - pRuler->GetRewardStars());
    const DWORD dwFeatures = g_dwFeatureFlags;
    // The feature word is global, so it is changed just for the constructor, which reads it while
    // making the ruler's card. It is put back before the first ASSERT that follows, since a failed
    // ASSERT leaves the test at once and would pass the changed word on to later tests.
    g_dwFeatureFlags = 0x1;
    CDlgNewNation dialog(pNew, pOld);
    g_dwFeatureFlags = dwFeatures;
    const CPoint2i origin = dialog.GetTopLeft();
    CTextBlock* pTitle = dialog.GetTextBlock(4);
    const CTextBlock* pName = dialog.GetTextBlock(CDlgNewNation::TEXT_NEW_NAME);
    ASSERT_NE(pTitle, nullptr);
    ASSERT_NE(pName, nullptr);
    // The name does not stand at a fixed place: it starts 90 pixels after the measured width of
    // its title, so a longer title moves it right. The ruler's title below takes its height in the
    // same way, from the name's y plus the measured height of the first title.
    EXPECT_EQ(pName->m_nX, pTitle->m_nX + GAME_GetTextBlockSize(pTitle, pTitle->m_nWidth).cx + 90);
    EXPECT_EQ(pName->m_nY, pTitle->m_nY);
    const CTextBlock* pRulerTitle = dialog.GetTextBlock(2);
    ASSERT_NE(pRulerTitle, nullptr);
    EXPECT_EQ(pRulerTitle->m_nY, pName->m_nY + GAME_GetTextBlockSize(pTitle, pTitle->m_nWidth).cy);
    EXPECT_EQ(pRulerTitle->m_nX - origin.x, 172);
    const CDDSprite* pCard = dialog.GetSprite(CDlgNewNation::PORTRAIT_ID);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(CPoint2i(pCard->m_nX, pCard->m_nY) - origin, CPoint2i(58, 92));
    // The star sprite's id is the person's own id plus 5, so it depends on which person the card
    // shows.
    EXPECT_NE(dialog.GetSprite(pRuler->m_nID + 5), nullptr) << "his gold stars";
}

// A nation gone: both nations with their rulers' names and pictures and their flags, the stamp in
// every edition.
TEST_F(EventDialogsTest, ANationGoneShowsBothNationsAndTheirRulers)
{
    CNation* pGone = m_campaign.FindNation(OTHER);
    CNation* pTaker = m_campaign.FindNation(PLAYER);
    const int32_t nGoneRuler = pGone->GetRulerID(false);
    const int32_t nTakerRuler = pTaker->GetRulerID(false);
    struct SCase
    {
        DWORD dwEdition;
        CPoint2i goneRulerAt;
        CPoint2i takerFlagAt;
    };
    for (const SCase& c : {SCase{EDITION_FLAG_CIRN, {210, 197}, {330, 177}}, SCase{0, {150, 130}, {480, 70}}})
    {
        UseEdition(c.dwEdition);
        CDlgNationEliminated dialog(false, pGone, pTaker, "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ANNEXED");
        const CPoint2i origin = dialog.GetTopLeft();
        EXPECT_EQ(dialog.m_nDialogID, CDlgNationEliminated::DIALOG_TYPE);
        // Two different stamps are looked for. The one of this layout is there in both editions;
        // the one from the picture dialog's base appears just where the edition has a flag.
        EXPECT_NE(dialog.GetSprite(CDlgNationEliminated::LAYOUT_STAMP_ID), nullptr) << c.dwEdition;
        EXPECT_EQ(dialog.GetSprite(CDDDlgClickableImage::STAMP_ID) != nullptr, c.dwEdition != 0) << c.dwEdition;
        ASSERT_NE(dialog.GetTextBlock(CDlgNationEliminated::TEXT_MESSAGE), nullptr);
        EXPECT_EQ(Unwrapped(*dialog.GetTextBlock(CDlgNationEliminated::TEXT_MESSAGE)),
                  u"A nation has given itself up!");
        const CTextBlock* pGoneRuler = dialog.GetTextBlock(CDlgNationEliminated::TEXT_ELIMINATED_RULER);
        ASSERT_NE(pGoneRuler, nullptr);
        EXPECT_EQ(CPoint2i(pGoneRuler->m_nX, pGoneRuler->m_nY) - origin, c.goneRulerAt);
        EXPECT_EQ(pGoneRuler->GetTextString(), std::u16string(m_campaign.FindPerson(nGoneRuler)->GetLocalizedName()));
        EXPECT_NE(dialog.GetTextBlock(CDlgNationEliminated::TEXT_TAKEOVER_RULER), nullptr);
        // Portrait ids are formed from the person's id plus an offset, so that both rulers can be
        // shown in one dialog without sharing an id. Asking by the two rulers' ids also proves
        // that the right persons were drawn.
        EXPECT_NE(dialog.GetSprite(nGoneRuler + CDlgNationEliminated::PORTRAIT_OFFSET), nullptr);
        EXPECT_NE(dialog.GetSprite(nTakerRuler + CDlgNationEliminated::PORTRAIT_OFFSET), nullptr);
        const CDDSprite* pTakerFlag = dialog.GetSprite(CDlgNationEliminated::FIRST_FLAG_SET + 2);
        ASSERT_NE(pTakerFlag, nullptr);
        EXPECT_EQ(CPoint2i(pTakerFlag->m_nX, pTakerFlag->m_nY) - origin, c.takerFlagAt);
    }
    // The edition without a flag: the rulers' pictures wear the gold stars and the job the
    // feature word asks for.
    UseEdition(0);
    CPerson* pGoneRuler = m_campaign.FindPerson(nGoneRuler);
    pGoneRuler->AdjustRewardStars(2 - pGoneRuler->GetRewardStars());
    const DWORD dwFeatures = g_dwFeatureFlags;
    // Bit 0x1 turns on the stars and bit 0x2 the job icon. The words 0x1, 0x3 and 0 show the stars
    // alone, both together and neither.
    for (const DWORD dwWord : {DWORD(0x1), DWORD(0x3), DWORD(0)})
    {
        g_dwFeatureFlags = dwWord;
        CDlgNationEliminated plain(false, pGone, pTaker, "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ANNEXED");
        const CDDSprite* pStars = plain.GetSprite(nGoneRuler + CDlgNationEliminated::STAR_ICON_OFFSET);
        EXPECT_EQ(pStars != nullptr, (dwWord & 0x1) != 0) << dwWord;
        if (pStars)
        {
            // The stars are rows of one picture set, counted from 0: two stars are row 1.
            EXPECT_EQ(pStars->m_nRow, 1) << "two stars";
        }
        EXPECT_EQ(plain.GetSprite(nGoneRuler + CDlgNationEliminated::JOB_ICON_OFFSET) != nullptr, (dwWord & 0x2) != 0)
            << dwWord;
        // The image set for the job icons is loaded in all three runs, even when the feature word
        // keeps the icon itself from being shown. Its presence is therefore no sign that an icon
        // is on the card.
        EXPECT_NE(plain.GetImageSet(CDlgNationEliminated::JOB_ICON_SET), nullptr);
    }
    // The loop above uses EXPECT and not ASSERT, so a failed check does not leave the test and
    // this line still puts the global word back. An ASSERT added to the loop would need another
    // way to restore it.
    g_dwFeatureFlags = dwFeatures;
    // A nation that took nobody's lands: its side is left out.
    UseEdition(EDITION_FLAG_CIRN);
    // A null taker is allowed: its texts are left out, while the side of the nation that is gone
    // is still filled in.
    CDlgNationEliminated alone(true, pGone, nullptr, "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ELIMINATED");
    EXPECT_EQ(alone.GetTextBlock(CDlgNationEliminated::TEXT_TAKEOVER_NAME), nullptr);
    EXPECT_NE(alone.GetTextBlock(CDlgNationEliminated::TEXT_ELIMINATED_NAME), nullptr);
}

namespace
{
// Both ids are new to the campaign that the fixture fills with castles 101 and 102.
// AddGuestAtPlayersCastle makes the castle and the guest under them, so it may be called once per
// campaign.
constexpr int32_t GUEST_CASTLE = 103;
constexpr int32_t GUEST = 20500;

// A second castle of the player's nation with a guest staying at it.
void AddGuestAtPlayersCastle(CCampaignData& campaign, int32_t dwCategory)
{
    // The castle is made with new and handed to the campaign by AddCastle; nothing here deletes
    // it. It is added before the guest, whose record refers to it by id. The owner and link
    // pointers are rebuilt last, because the ids were written directly and both records have to be
    // in place when they are resolved.
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = GUEST_CASTLE;
    pCastle->m_strName = "Guest Tower";
    pCastle->m_nOwnerNationID = PLAYER;
    pCastle->m_ptMapPosition = CPoint2i(700, 500);
    campaign.AddCastle(pCastle);
    AddFixturePerson(campaign, GUEST, PLAYER, GUEST_CASTLE, PERSON_JOB_VISITOR)->m_dwCategory = dwCategory;
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
}
} // namespace

// A guest the player takes into service goes to the capital: as a general in the messenger
// editions, as an agent in the others while the capital can pay him (and pays only a guest hired
// for a wage); refused or turned away, the campaign is as it was.
TEST_F(EventDialogsTest, AGuestThePlayerTakesInServesHimFromTheCapital)
{
    // The category of a guest who is hired for a wage. The table shows the wage to be 250 gold:
    // 300 leaves 50, exactly 250 leaves 0, and 249 is too little, so the guest stays a visitor at
    // his castle. With category 0 the guest enters service without a payment and 300 stays 300.
    constexpr int32_t RECRUITED = 0x2000;
    struct SCase
    {
        const char* pWhat;
        DWORD dwEdition;
        int32_t nCategory;
        int32_t nCapitalGold;
        bool bYes;
        int32_t nJobAfter;
        int32_t nCastleAfter;
        int32_t nGoldAfter;
    };
    const SCase cases[] = {
        {"messenger edition, yes", EDITION_FLAG_CIRN, 0, 100, true, PERSON_JOB_GENERAL, 101, 100},
        {"agent edition, yes, hired for a wage", EDITION_FLAG_YARV, RECRUITED, 300, true, PERSON_JOB_NINJA, 101, 50},
        {"agent edition, yes, no wage", 0, 0, 300, true, PERSON_JOB_NINJA, 101, 300},
        {"agent edition, yes, the wage exactly", 0, RECRUITED, 250, true, PERSON_JOB_NINJA, 101, 0},
        {"agent edition, yes, too little gold", 0, RECRUITED, 249, true, PERSON_JOB_VISITOR, GUEST_CASTLE, 249},
        {"a merchant", EDITION_FLAG_CIRN, 0x40, 300, true, PERSON_JOB_VISITOR, GUEST_CASTLE, 300},
        {"turned away", EDITION_FLAG_CIRN, 0, 300, false, PERSON_JOB_VISITOR, GUEST_CASTLE, 300},
    };
    for (const SCase& c : cases)
    {
        UseEdition(c.dwEdition);
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        AddGuestAtPlayersCastle(campaign, c.nCategory);
        // The gold is set in the campaign and the dialog is told NO_GOLD. The result therefore
        // shows that the wage is checked against the capital when the answer is applied, and not
        // against a figure the dialog displayed.
        campaign.FindCastle(101)->m_Resource.m_nGold = c.nCapitalGold;
        CDlgNonVendorVisitor dialog(campaign.FindPerson(GUEST), CDlgNonVendorVisitor::NO_GOLD, false);
        dialog.m_bYes = c.bYes ? 1 : 0;
        static_cast<const CWrldEventAnswer&>(dialog).ApplyAnswer(campaign);
        const CPerson* pGuest = campaign.FindPerson(GUEST);
        EXPECT_EQ(pGuest->m_dwJob, c.nJobAfter) << c.pWhat;
        EXPECT_EQ(pGuest->m_nBaseCityID, c.nCastleAfter) << c.pWhat;
        EXPECT_EQ(campaign.FindCastle(101)->m_Resource.m_nGold, c.nGoldAfter) << c.pWhat;
    }
    // Another nation's guest is not the player's to take.
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    AddGuestAtPlayersCastle(campaign, 0);
    // Just the castle's owner changes, while the guest was entered under PLAYER. SetOwnerPointers
    // has to run again so that the pointers follow the new id. The call then has to be refused, as
    // it is for 99999, an id that belongs to nobody.
    campaign.FindCastle(GUEST_CASTLE)->m_nOwnerNationID = OTHER;
    campaign.SetOwnerPointers();
    EXPECT_EQ(campaign.TakeVisitorIntoService(GUEST), CCampaignData::EVisitorService::Refused);
    EXPECT_EQ(campaign.TakeVisitorIntoService(99999), CCampaignData::EVisitorService::Refused);
}

// The gold line only where agents are paid: the label and the capital's gold.
TEST_F(EventDialogsTest, AGuestsQuestionShowsTheCapitalsGoldWhenAsked)
{
    AddGuestAtPlayersCastle(m_campaign, 0);
    CPerson* pGuest = m_campaign.FindPerson(GUEST);
    UseEdition(EDITION_FLAG_YARV);
    CDlgNonVendorVisitor without(pGuest, CDlgNonVendorVisitor::NO_GOLD, false);
    EXPECT_EQ(without.m_nDialogID, CDlgNonVendorVisitor::DIALOG_TYPE);
    EXPECT_EQ(without.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD_LABEL), nullptr);
    EXPECT_EQ(without.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD), nullptr);
    // The amount is handed in by the caller; the capital's gold is not set to 300 in this test.
    // NO_GOLD in its place leaves out the label and the figure together.
    CDlgNonVendorVisitor with(pGuest, 300, false);
    ASSERT_NE(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD), nullptr);
    EXPECT_EQ(Unwrapped(*with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD)), u"300");
    EXPECT_EQ(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD)->m_nX - with.GetTopLeft().x, 301);
    EXPECT_EQ(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD)->m_nY - with.GetTopLeft().y, 210);
    EXPECT_EQ(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD_LABEL)->m_nX - with.GetTopLeft().x, 151);
    EXPECT_NE(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_GOLD_LABEL), nullptr);
    EXPECT_NE(with.GetSprite(CDlgNonVendorVisitor::SPRITE_PORTRAIT), nullptr);
    // The guest's words stand on the portrait question's card beside his picture.
    EXPECT_NE(dynamic_cast<CDDDlgConfirmWithPortrait*>(&with), nullptr);
    EXPECT_EQ(with.GetPerson(), pGuest);
    const CDDSprite* pCard = with.GetSprite(CDlgNonVendorVisitor::SPRITE_CARD_PANEL);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(pCard->m_nX - with.GetTopLeft().x, 245);
    EXPECT_EQ(pCard->m_nY - with.GetTopLeft().y, 60);
    ASSERT_NE(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_CARD), nullptr);
    // The words start 36 pixels inside the card, whose left edge is at 245, so 281 from the
    // dialog's corner. Moving the card has to move the text with it.
    EXPECT_EQ(with.GetTextBlock(CDlgNonVendorVisitor::TEXT_CARD)->m_nX - with.GetTopLeft().x, 245 + 36);
    // Y answers yes and closes.
    bool bPassOn = false;
    with.SpecificHandleMessage(nullptr, WM_CHAR, 'y', 0, bPassOn);
    EXPECT_TRUE(with.m_bYes);
    EXPECT_TRUE(with.m_bCloseRequested);
}

// A failed tactic tells the first cost that is set: death before lost soldiers before delay.
TEST_F(EventDialogsTest, AFailedTacticTellsItsFirstCost)
{
    struct SCase
    {
        int32_t nFlags;
        const char* pTag;
    };
    // The flags may be combined and the first that applies wins: 6 holds 2 and 4 and tells the
    // death, 12 holds 4 and 8 and tells the lost soldiers. The value 1, like 0, carries none of
    // the three costs and gives an empty tag.
    const SCase cases[] = {
        {2, "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_RESULT_DEATH"},
        {6, "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_RESULT_DEATH"},
        {4, "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_RESULT_LOST_SOLDIERS"},
        {12, "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_RESULT_LOST_SOLDIERS"},
        {8, "LOCALTEXT_STD_WRLD_DLGTACTICABILITYFAILURE_RESULT_ARMY_DELAYED"},
        {1, ""},
        {0, ""},
    };
    UseEdition(EDITION_FLAG_YARV);
    for (const SCase& c : cases)
        EXPECT_EQ(CDlgTacticAbilityFailure::GetResultTag(c.nFlags), c.pTag) << c.nFlags;
    UseEdition(0);
    EXPECT_EQ(CDlgTacticAbilityFailure::GetResultTag(8), "LOCALTEXT_JUSK_DLGTACTICABILITYFAILURE_RESULT_ARMY_DELAYED");

    UseEdition(EDITION_FLAG_CIRN);
    CPerson* pOfficer = m_campaign.FindPerson(10003);
    // Without a cost the dialog still opens but makes no result text, so code that reads
    // TEXT_RESULT has to be ready for a null block.
    CDlgTacticAbilityFailure none(pOfficer, 0);
    EXPECT_EQ(none.m_nDialogID, CDlgTacticAbilityFailure::DIALOG_TYPE);
    EXPECT_EQ(none.GetTextBlock(CDlgTacticAbilityFailure::TEXT_RESULT), nullptr);
    CDlgTacticAbilityFailure died(pOfficer, 6);
    ASSERT_NE(died.GetTextBlock(CDlgTacticAbilityFailure::TEXT_RESULT), nullptr);
    EXPECT_NE(Unwrapped(*died.GetTextBlock(CDlgTacticAbilityFailure::TEXT_RESULT)).find(u"death"),
              std::u16string::npos);
    EXPECT_NE(died.GetSprite(CDlgTacticAbilityFailure::PORTRAIT_ID), nullptr);
    EXPECT_NE(died.GetSprite(CDlgTacticAbilityFailure::FLAG_ID), nullptr);
    bool bPassOn = false;
    Send(died, WM_LBUTTONDOWN, 0, CPoint2i(5, 5), bPassOn);
    EXPECT_TRUE(died.m_bCloseRequested);
}

// A rebel's new nation beside the one it broke from: names, the new ruler and his picture, each
// nation's castles and flag, in both layouts.
TEST_F(EventDialogsTest, ANewNationStandsBesideTheOneItBrokeFrom)
{
    CNation* pNew = m_campaign.FindNation(OTHER);
    CNation* pOld = m_campaign.FindNation(PLAYER);
    for (const DWORD dwEdition : {EDITION_FLAG_CIRN, DWORD{0}})
    {
        UseEdition(dwEdition);
        CDlgNewNation dialog(pNew, pOld);
        EXPECT_EQ(dialog.m_nDialogID, CDlgNewNation::DIALOG_TYPE);
        const CTextBlock* pMain = dialog.GetTextBlock(0);
        const CTextBlock* pOldName = dialog.GetTextBlock(CDlgNewNation::TEXT_OLD_NAME);
        ASSERT_NE(pMain, nullptr);
        ASSERT_NE(pOldName, nullptr);
        // The old nation's name follows the message, 10 pixels after its box.
        EXPECT_EQ(pOldName->m_nX, pMain->m_nX + pMain->m_nWidth + 10) << dwEdition;
        EXPECT_NE(dialog.GetTextBlock(CDlgNewNation::TEXT_NEW_NAME), nullptr);
        ASSERT_NE(dialog.GetTextBlock(CDlgNewNation::TEXT_NEW_RULER), nullptr);
        EXPECT_EQ(dialog.GetTextBlock(CDlgNewNation::TEXT_NEW_RULER)->GetTextString(),
                  std::u16string(pNew->GetRuler(false)->GetLocalizedName()));
        EXPECT_NE(dialog.GetSprite(CDlgNewNation::PORTRAIT_ID), nullptr);
        EXPECT_NE(dialog.GetSprite(CDlgNewNation::NEW_FLAG_SET + 1), nullptr);
        EXPECT_NE(dialog.GetSprite(CDlgNewNation::OLD_FLAG_SET + 1), nullptr);
        // The flags leave the picture dialog's stamp in place.
        EXPECT_EQ(dialog.GetSprite(CDDDlgClickableImage::STAMP_ID) != nullptr, dwEdition != 0) << dwEdition;
    }
    UseEdition(EDITION_FLAG_CIRN);
    CDlgNewNation boxed(pNew, pOld);
    ASSERT_NE(boxed.GetTextBlock(CDlgNewNation::TEXT_NEW_CASTLES), nullptr);
    EXPECT_EQ(Unwrapped(*boxed.GetTextBlock(CDlgNewNation::TEXT_NEW_CASTLES)), u"1");
    // The new nation's castle count stands 160 pixels to the right of 291, at 451 from the
    // dialog's corner. It is checked for the boxed layout, outside the loop over both editions.
    EXPECT_EQ(boxed.GetTextBlock(CDlgNewNation::TEXT_NEW_CASTLES)->m_nX - boxed.GetTopLeft().x, 291 + 160);
    // A new nation without the old one: its side alone.
    CDlgNewNation alone(pNew, nullptr);
    // With a null old nation its name and castle count are left out, so the constructor must not
    // read through that pointer.
    EXPECT_EQ(alone.GetTextBlock(CDlgNewNation::TEXT_OLD_NAME), nullptr);
    EXPECT_EQ(alone.GetTextBlock(CDlgNewNation::TEXT_OLD_CASTLES), nullptr);
}

// A governor's offer to develop his castle: the words by his office, the cost and the capital's
// gold; the castle is developed and the capital pays only after a yes.
TEST_F(EventDialogsTest, AGovernorsDevelopmentOfferBuildsOnlyOnYes)
{
    constexpr int32_t PLOTTED = 7;
    constexpr int32_t DEVELOPER = 10040;
    constexpr int32_t COST = 120;
    struct SCase
    {
        const char* pWhat;
        WPARAM key;
        int32_t nGold;
        int32_t nDevelopmentsAfter;
        int32_t nGoldAfter;
    };
    // With a cost of 120, a yes leaves 380 of 500 gold and exactly 120 leaves 0. With 119 a yes
    // builds nothing and takes nothing, so having too little must stop both steps together. The
    // capital 'Y' shows that the case of the key does not matter.
    const SCase cases[] = {
        {"yes", 'y', 500, 1, 500 - COST},
        {"no", 'n', 500, 0, 500},
        {"yes, the cost exactly", 'Y', COST, 1, 0},
        {"yes, but the gold was spent meanwhile", 'y', COST - 1, 0, COST - 1},
    };
    UseEdition(EDITION_FLAG_CIRN);
    for (const SCase& c : cases)
    {
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = PLOTTED;
        pCastle->m_strName = "Plotted Ford";
        pCastle->m_nOwnerNationID = PLAYER;
        pCastle->m_Resource.m_nSupplyCapacity = 1000;
        campaign.AddCastle(pCastle);
        CPerson* pGovernor = AddFixturePerson(campaign, DEVELOPER, PLAYER, PLOTTED, PERSON_JOB_GOVERNOR);
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        // The governor is set by id once he has been added to the campaign and the links have been
        // rebuilt. Castle 7 is the one to be developed, but the gold is put into the capital, 101,
        // which is the one that pays.
        pCastle->SetGovernor(DEVELOPER);
        campaign.FindCastle(101)->m_Resource.m_nGold = c.nGold;
        CDlgConfirmDevelopmentAbility dialog(pCastle, pGovernor, COST, c.nGold);
        EXPECT_EQ(dialog.m_nDialogID, CDlgConfirmDevelopmentAbility::DIALOG_TYPE);
        ASSERT_NE(dialog.GetTextBlock(CDlgConfirmDevelopmentAbility::TEXT_COST), nullptr);
        EXPECT_EQ(Unwrapped(*dialog.GetTextBlock(CDlgConfirmDevelopmentAbility::TEXT_COST)), u"120") << c.pWhat;
        bool bPassOn = false;
        dialog.SpecificHandleMessage(nullptr, WM_CHAR, c.key, 0, bPassOn);
        // Both keys close this dialog, unlike the marriage offer, where N refuses but leaves the
        // dialog open. Closing changes nothing in the campaign yet; that happens in the
        // ApplyAnswer call that follows.
        EXPECT_TRUE(dialog.m_bCloseRequested) << c.pWhat;
        static_cast<const CWrldEventAnswer&>(dialog).ApplyAnswer(campaign);
        EXPECT_EQ(pCastle->m_lstDevelopments.GetCount(), c.nDevelopmentsAfter) << c.pWhat;
        EXPECT_EQ(campaign.FindCastle(101)->m_Resource.m_nGold, c.nGoldAfter) << c.pWhat;
    }
    // The words follow the speaker's office, not his nation.
    CPerson* pRuler = m_campaign.FindNation(PLAYER)->GetRuler(false);
    ASSERT_NE(pRuler, nullptr);
    // The tag carries the JUSK prefix although the Cirn edition is set, so it is not the finished
    // key of that edition. The ruler gets the one tag and person 10003, who is no ruler, the
    // other.
    EXPECT_STREQ(CDlgConfirmDevelopmentAbility::GetWordsTag(pRuler),
                 "LOCALTEXT_JUSK_WRLD_SPEC_ABILITY_DEVELOPMENT_RULER");
    EXPECT_STREQ(CDlgConfirmDevelopmentAbility::GetWordsTag(m_campaign.FindPerson(10003)),
                 "LOCALTEXT_JUSK_WRLD_SPEC_ABILITY_DEVELOPMENT_NON_RULER");
}

// The merchant's and the leader's offers: what they show, and a yes buys through the campaign
// while a no leaves the gold.
TEST_F(EventDialogsTest, TheMerchantsAndTheLeadersOffersAreBoughtOnYes)
{
    UseEdition(EDITION_FLAG_CIRN);
    // The item is entered by hand, so its castle, nation and campaign pointer are filled in before
    // a dialog is built from it. It starts with OTHER, so a change of m_nNationID to PLAYER can
    // come from the purchase alone.
    auto* pItem = new CSpecialItem();
    pItem->m_nType = 17;
    pItem->m_nCastleID = 102;
    pItem->m_nNationID = OTHER;
    pItem->m_pCampaign = &m_campaign;
    m_campaign.m_SpecialItemList.Add(pItem);
    CCastle& capital = *m_campaign.FindCastle(101);
    // The no has to come before the yes. The gold is set back to 1000 in each round but the item's
    // owner is not, so after a yes the item would already belong to PLAYER and the no could not be
    // checked.
    for (const WPARAM key : {WPARAM('n'), WPARAM('y')})
    {
        capital.m_Resource.m_nGold = 1000;
        CDlgConfirmSpecialItem merchant(pItem, 300);
        EXPECT_EQ(merchant.m_nDialogID, CDlgConfirmSpecialItem::DIALOG_TYPE);
        ASSERT_NE(merchant.GetTextBlock(CDlgConfirmSpecialItem::TEXT_PRICE), nullptr);
        EXPECT_EQ(Unwrapped(*merchant.GetTextBlock(CDlgConfirmSpecialItem::TEXT_PRICE)), u"300");
        bool bPassOn = false;
        merchant.SpecificHandleMessage(nullptr, WM_CHAR, key, 0, bPassOn);
        static_cast<const CWrldEventAnswer&>(merchant).ApplyAnswer(m_campaign);
        EXPECT_EQ(pItem->m_nNationID, key == 'y' ? PLAYER : OTHER) << char(key);
        // The price of 300 is taken from the player's capital: 1000 becomes 700 on a yes and stays
        // 1000 on a no.
        EXPECT_EQ(capital.m_Resource.m_nGold, key == 'y' ? 700 : 1000) << char(key);
    }
    // The leader's offer shows the kind's mark and the figures; his castle pays for a yes.
    CPerson* pLeader = m_campaign.FindPerson(10003);
    EXPECT_STREQ(CDlgConfirmRaiseMaxInventory::GetKindMark(2), "images\\wrld\\wrld_icon_symbol_cavalry.BMP");
    EXPECT_STREQ(CDlgConfirmRaiseMaxInventory::GetKindMark(9), "images\\wrld\\wrld_icon_symbol_supply.BMP");
    for (const WPARAM key : {WPARAM('n'), WPARAM('y')})
    {
        // Gold and supplies are both set afresh for each key, so neither round depends on what the
        // other bought.
        capital.m_Resource.m_nGold = 1000;
        capital.m_Resource.m_nSupplies = 100;
        CDlgConfirmRaiseMaxInventory raise(pLeader, 400, 60, CPoint2i(213, 171),
                                           GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"),
                                           CPoint2i(333, 298), CPoint2i(433, 298), {}, 5, nullptr, true);
        EXPECT_EQ(raise.m_nDialogID, CDlgConfirmRaiseMaxInventory::DIALOG_TYPE);
        EXPECT_NE(raise.GetSprite(CDlgConfirmRaiseMaxInventory::PORTRAIT_ID), nullptr);
        ASSERT_NE(raise.GetTextBlock(CDlgConfirmRaiseMaxInventory::TEXT_AMOUNT), nullptr);
        EXPECT_EQ(Unwrapped(*raise.GetTextBlock(CDlgConfirmRaiseMaxInventory::TEXT_AMOUNT)), u"60");
        bool bPassOn = false;
        raise.SpecificHandleMessage(nullptr, WM_CHAR, key, 0, bPassOn);
        static_cast<const CWrldEventAnswer&>(raise).ApplyAnswer(m_campaign);
        // The offer was built with a price of 400 and an amount of 60. A yes takes the price, 1000
        // to 600, and adds the amount to the supplies, 100 to 160; a no leaves both figures as
        // they were.
        EXPECT_EQ(capital.m_Resource.m_nGold, key == 'y' ? 600 : 1000) << char(key);
        EXPECT_EQ(capital.m_Resource.m_nSupplies, key == 'y' ? 160 : 100) << char(key);
    }
}
