// The marriage tab's information box and the checks before a marriage is asked for, on the quiet
// campaign: the player's own nation is listed first and its persons marry within it; a flag of the
// row lists another nation; the box compares the suitor with the candidate ("?" for what the
// player cannot know) and its button waits for both; a house that gives nobody in marriage, and nation 4's house that
// marries only high titles, refuse before the question. Also the ends a person meets from the
// palace: sent away, killed (his row crossed out), and an agent sent as envoy unmasked or back.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "events/DDDlgClickableImage.h"
#include "events/DlgMarriageOffer.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "ui/TextBlock.h"
#include "worldmap/WrldCampaignDialogHooks.h"

#include <string>

namespace
{
constexpr int32_t MARRIAGE_TEST_PICTURE_TEXT = 1001;
constexpr int32_t MARRIAGE_TEST_RED_CROSS_BASE = 1623227;
constexpr int32_t MARRIAGE_TEST_HIGH_HOUSE = 4;

// A negotiation's end as the palace reads it, without the dialog.
struct SMarriageTestAnswer : CWrldNegotiationAnswer
{
    bool bLost = false;
    bool bReturns = false;
    bool WasCalledOff() const override { return false; }
    bool WasEnvoyLost() const override { return bLost; }
    bool DidEnvoyReturn() const override { return bReturns; }
};

struct PalaceMarriageTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
    }
    void EnterTab(int32_t nTab)
    {
        ClickSprite(m_pPalace->GetSprite(nTab));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), nTab);
    }
    void CloseChild()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    bool PictureSays(const char* pTag) const
    {
        const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
        const CTextBlock* pText = pPicture ? pPicture->GetTextBlock(MARRIAGE_TEST_PICTURE_TEXT) : nullptr;
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
    }
    bool Shown(int32_t nID) const
    {
        const CDDSprite* pSprite = m_pPalace->GetSprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    std::u16string Text(int32_t nID) const
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(nID);
        return pText && pText->IsVisible() ? std::u16string(pText->GetTextString()) : std::u16string(u"(hidden)");
    }
    // A person of the first page of the spreadsheet who rules nothing.
    CPerson* ListedSubject(int32_t nSkip = 0) const
    {
        for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount(); ++i)
            if (CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1); !pPerson->IsRuler() && nSkip-- == 0)
                return pPerson;
        return nullptr;
    }
    // Twenty-five, single and at home, of the other sex than the partner.
    void MakeFree(CPerson& person, const CPerson* pPartner) const
    {
        person.m_nBirthYear = m_pData->GetCurrentDate().GetYear() - 25;
        person.m_nSpouseID = -1;
        person.m_nAwayState = 0;
        if (pPartner)
            person.m_bMale = !pPartner->m_bMale;
    }
    // The first flag in view of a nation other than the player's.
    void ChooseForeignFlag()
    {
        for (int32_t nFlag : m_pPalace->m_lstNationFlags)
            if (const CDDSprite* pFlag = m_pPalace->GetSprite(nFlag);
                pFlag && pFlag->IsVisible() && nFlag != CDDDlgPalace::NATION_FLAG_BASE + WORLD_TEST_NATION)
            {
                ClickSprite(pFlag);
                ASSERT_EQ(m_pPalace->m_nMarriageNationID, nFlag - CDDDlgPalace::NATION_FLAG_BASE);
                return;
            }
        FAIL() << "no foreign flag in view";
    }
    CNation* m_pNation = nullptr;
};

TEST_F(PalaceMarriageTest, TheBoxShowsTheCandidateAndTheSuitorAndItsButtonWaitsForBoth)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    CloseChild();
    ASSERT_TRUE(Shown(CDDDlgPalace::MARRIAGE_INFO_BOX));
    EXPECT_FALSE(Shown(CDDDlgPalace::MARRIAGE_OK_BUTTON));
    ChooseForeignFlag();
    // A candidate of a castle the player's nation neither holds nor spies on.
    CPerson* pCandidate = nullptr;
    const CPersonList& candidates = m_pPalace->m_lstMarriageList;
    for (int32_t i = 1; i <= CDDDlgPalace::MARRIAGE_VISIBLE_ROWS && i <= candidates.GetCount() && !pCandidate; ++i)
        if (const CCastle* pHome = m_pData->FindCastle(candidates.GetAt(i)->m_nBaseCityID);
            pHome && pHome->GetNationID() != WORLD_TEST_NATION && !pHome->IsSpiedOnBy(m_pNation))
            pCandidate = candidates.GetAt(i);
    ASSERT_NE(pCandidate, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID()));
    EXPECT_TRUE(Shown(CDDDlgPalace::MARRIAGE_CANDIDATE_PORTRAIT));
    const int32_t nValues = CDDDlgPalace::MARRIAGE_CANDIDATE_VALUE_BASE;
    EXPECT_EQ(Text(nValues), std::u16string(pCandidate->GetLocalizedName()));
    EXPECT_EQ(Text(nValues + 2), PalaceNumber(pCandidate->GetAge(m_pData->GetCurrentYear())));
    EXPECT_EQ(Text(nValues + 4), u"?");
    EXPECT_EQ(Text(nValues + 6), u"?");
    EXPECT_FALSE(Shown(CDDDlgPalace::MARRIAGE_SUITOR_PORTRAIT));
    EXPECT_FALSE(Shown(CDDDlgPalace::MARRIAGE_OK_BUTTON)) << "no suitor yet";
    // The suitor, the player's own: everything known of him.
    CPerson* pSuitor = ListedSubject();
    ASSERT_NE(pSuitor, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pSuitor->GetID()));
    EXPECT_TRUE(Shown(CDDDlgPalace::MARRIAGE_SUITOR_PORTRAIT));
    const int32_t nSuitor = CDDDlgPalace::MARRIAGE_SUITOR_VALUE_BASE;
    EXPECT_EQ(Text(nSuitor), std::u16string(pSuitor->GetLocalizedName()));
    EXPECT_EQ(Text(nSuitor + 4), PalaceNumber(pSuitor->GetIntelligence(true)));
    EXPECT_EQ(Text(nSuitor + 6), PalaceNumber(pSuitor->GetPopularity()));
    EXPECT_TRUE(Shown(CDDDlgPalace::MARRIAGE_OK_BUTTON));
    // Another tab puts the box away with both portraits.
    EnterTab(PALACE_TAB_MAIN);
    for (int32_t nID : {CDDDlgPalace::MARRIAGE_INFO_BOX, CDDDlgPalace::MARRIAGE_SUITOR_PORTRAIT,
                        CDDDlgPalace::MARRIAGE_CANDIDATE_PORTRAIT, CDDDlgPalace::MARRIAGE_OK_BUTTON})
        EXPECT_FALSE(Shown(nID)) << nID;
}

TEST_F(PalaceMarriageTest, ThePlayersOwnNationIsListedFirstAndAYesMarriesTwoOfHisPersons)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    CloseChild();
    // His own flag stands chosen in the row, and the candidates are his own persons.
    const CDDSprite* pOwnFlag = m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + WORLD_TEST_NATION);
    ASSERT_NE(pOwnFlag, nullptr);
    EXPECT_TRUE(pOwnFlag->IsVisible());
    EXPECT_EQ(pOwnFlag->m_nColumn, 2);
    const CPersonList& candidates = m_pPalace->m_lstMarriageList;
    ASSERT_GT(candidates.GetCount(), 1);
    for (const CPerson* pPerson : candidates)
        EXPECT_EQ(pPerson->GetNationID(), WORLD_TEST_NATION);
    // A suitor of the spreadsheet and another of the rows in view, free to marry.
    CPerson* pSuitor = ListedSubject();
    ASSERT_NE(pSuitor, nullptr);
    MakeFree(*pSuitor, nullptr);
    CPerson* pCandidate = nullptr;
    for (int32_t i = 1; i <= CDDDlgPalace::MARRIAGE_VISIBLE_ROWS && i <= candidates.GetCount() && !pCandidate; ++i)
        if (CPerson* pPerson = candidates.GetAt(i); pPerson != pSuitor && !pPerson->IsRuler())
        {
            MakeFree(*pPerson, pSuitor);
            if (pSuitor->CheckMarriage(pPerson) == MARRIAGE_ALLOWED)
                pCandidate = pPerson;
        }
    ASSERT_NE(pCandidate, nullptr);
    m_pPalace->ShowTabPanels(true, true);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID()));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pSuitor->GetID()));
    ASSERT_TRUE(Shown(CDDDlgPalace::MARRIAGE_OK_BUTTON));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_OK_BUTTON));
    // The question is the marriage offer with the couple's portraits, the man first.
    auto* pQuestion = dynamic_cast<CDlgMarriageOffer*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_EQ(pQuestion->m_nTextID, CDDDlgPalace::CONFIRM_MARRIAGE);
    EXPECT_EQ(pQuestion->m_pHusband, pSuitor->m_bMale ? pSuitor : pCandidate);
    EXPECT_EQ(pQuestion->m_pWife, pSuitor->m_bMale ? pCandidate : pSuitor);
    EXPECT_NE(pQuestion->GetSprite(20), nullptr);
    EXPECT_NE(pQuestion->GetSprite(30), nullptr);
    pQuestion->m_bYes = 1;
    pQuestion->m_bCloseRequested = true;
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog == pQuestion; ++i)
        Pass();
    EXPECT_EQ(pCandidate->m_nSpouseID, pSuitor->GetID());
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_MARRIAGE_SAME_NATION"));
}

TEST_F(PalaceMarriageTest, AHouseGivingNoneAndTheHighHouseForALowTitleRefuseBeforeTheQuestion)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    CloseChild();
    CNation* pHigh = m_pData->FindNation(MARRIAGE_TEST_HIGH_HOUSE);
    ASSERT_NE(pHigh, nullptr);
    CPerson* pCandidate = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (!pCandidate && pPerson->GetNationID() == MARRIAGE_TEST_HIGH_HOUSE && pPerson->IsAppointable() &&
            !pPerson->IsRuler() && !CNation::GetRulerFamilyTie(*pPerson, pHigh))
            pCandidate = pPerson;
    CPerson* pSuitor = ListedSubject();
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    ASSERT_TRUE(pCandidate && pSuitor && pRuler);
    MakeFree(*pCandidate, nullptr);
    MakeFree(*pSuitor, pCandidate);
    ASSERT_EQ(pSuitor->CheckMarriage(pCandidate), MARRIAGE_ALLOWED);
    const struct
    {
        bool bGives;
        int32_t nRulersTitle;
        bool bDropped;
        const char* pRefusal; // null: the question is asked
    } cases[] = {
        {true, 47, true, "LOCALTEXT_PALACE_MARRIAGE_RANK_TOO_LOW"},
        {true, 47, false, nullptr}, // the button asks no title in this edition
        {true, 5, true, nullptr},
        {false, 5, true, "LOCALTEXT_PALACE_MARRIAGE_NOT_GIVEN"},
    };
    for (const auto& c : cases)
    {
        pHigh->m_bAcceptsMarriage = c.bGives;
        pRuler->m_nTitleRank = c.nRulersTitle;
        m_pPalace->CheckMarriageMatch(pSuitor, pCandidate, c.bDropped);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        if (c.pRefusal)
            EXPECT_TRUE(PictureSays(c.pRefusal)) << c.pRefusal;
        else
            EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::CONFIRM_MARRIAGE)
                << c.nRulersTitle << c.bDropped;
        CloseChild();
        EXPECT_EQ(pCandidate->m_nSpouseID, -1);
    }
}

TEST_F(PalaceMarriageTest, APersonSentAwayFadesAndOneKilledIsCrossedOut)
{
    EnterTab(PALACE_TAB_MAIN);
    CPerson* pAway = ListedSubject(0);
    CPerson* pKilled = ListedSubject(1);
    CPerson* pKept = ListedSubject(2);
    ASSERT_TRUE(pAway && pKilled && pKept);
    const CDDSprite* pKeptRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pKept->GetID());
    ASSERT_NE(pKeptRow, nullptr);
    const float fKeptAlpha = pKeptRow->GetAlpha();
    m_pPalace->KillPersonFromPalace(nullptr, 5, -1);
    m_pPalace->KillPersonFromPalace(pAway, 0, 1);
    // Faded at once (the rows' next refresh draws him as any person away).
    const CDDSprite* pAwayRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pAway->GetID());
    ASSERT_NE(pAwayRow, nullptr);
    EXPECT_TRUE(pAwayRow->IsTranslucent());
    EXPECT_FLOAT_EQ(pAwayRow->GetAlpha(), 0.4f);
    // Killed, he leaves the campaign's persons: only his id is read after.
    const int32_t nKilledID = pKilled->GetID();
    m_pPalace->KillPersonFromPalace(pKilled, KILL_CAUSE_ASSASSINATED, 7);
    m_pPalace->KillPersonFromPalace(pKept, 13, -1);
    EXPECT_TRUE(pAway->m_bAlive);
    EXPECT_EQ(pAway->m_nAwayState, 1);
    EXPECT_EQ(m_pPalace->GetSprite(MARRIAGE_TEST_RED_CROSS_BASE + pAway->GetID()), nullptr);
    const CDDSprite* pCross = m_pPalace->GetSprite(MARRIAGE_TEST_RED_CROSS_BASE + nKilledID);
    ASSERT_NE(pCross, nullptr);
    const CPerson* pDead = m_pData->FindPerson(nKilledID);
    EXPECT_TRUE(!pDead || !pDead->m_bAlive);
    // A cause past the last changes nothing.
    EXPECT_TRUE(pKept->m_bAlive);
    EXPECT_FLOAT_EQ(pKeptRow->GetAlpha(), fKeptAlpha);
    EXPECT_EQ(m_pPalace->GetSprite(MARRIAGE_TEST_RED_CROSS_BASE + pKept->GetID()), nullptr);
}

TEST_F(PalaceMarriageTest, AnAgentSentAsEnvoyDiesWhenUnmaskedAndLeavesWhenHeComesBack)
{
    CNation* pOther = nullptr;
    for (CNation* pNation : m_pData->GetNationList())
        if (!pOther && pNation != m_pNation && pNation->GetID() >= 0)
            pOther = pNation;
    ASSERT_NE(pOther, nullptr);
    m_pNation->AdjustFriendliness(pOther, 80 - m_pNation->GetFriendliness(pOther), 0);
    ASSERT_EQ(m_pNation->GetFriendliness(pOther), 80);
    CPerson* pUnmasked = ListedSubject(0);
    CPerson* pBack = ListedSubject(1);
    CPerson* pStays = ListedSubject(2);
    ASSERT_TRUE(pUnmasked && pBack && pStays);
    SMarriageTestAnswer lost;
    lost.bLost = true;
    SMarriageTestAnswer back;
    back.bReturns = true;
    const SMarriageTestAnswer neither;
    m_pPalace->EndAgentEnvoy(*pStays, pOther, neither);
    EXPECT_TRUE(pStays->m_bAlive);
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    m_pPalace->EndAgentEnvoy(*pBack, pOther, back);
    EXPECT_TRUE(pBack->m_bAlive);
    EXPECT_EQ(pBack->m_nAwayState, 1);
    EXPECT_EQ(m_pNation->GetFriendliness(pOther), 80);
    // Unmasked he is killed, and the kill frees him: only his id is read after.
    const int32_t nUnmaskedID = pUnmasked->GetID();
    m_pPalace->EndAgentEnvoy(*pUnmasked, pOther, lost);
    const CPerson* pDead = m_pData->FindPerson(nUnmaskedID);
    EXPECT_TRUE(!pDead || !pDead->m_bAlive);
    EXPECT_EQ(m_pNation->GetFriendliness(pOther), 0);
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_AGENT_ENVOY_CAUGHT"));
}

TEST_F(PalaceMarriageTest, AKnownCandidateOnHisWayShowsTheArrivingIconWithHisTurnsOnlyFromFifteen)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    CloseChild();
    ASSERT_GT(m_pPalace->m_lstMarriageList.GetCount(), 0);
    CPerson* pCandidate = m_pPalace->m_lstMarriageList.GetAt(1);
    // Known to the player: he lives in the player's capital now.
    pCandidate->m_nBaseCityID = m_pNation->m_nCapitalID;
    const int32_t nID = pCandidate->GetID();
    const struct
    {
        int32_t nAge;
        int32_t nTurns;
        int32_t nIcon;
    } cases[] = {{15, 2, CDDDlgPalace::MARRIAGE_ARRIVING_ICON_BASE},
                 {14, 2, CDDDlgPalace::MARRIAGE_IN_CITY_ICON_BASE},
                 {30, 0, CDDDlgPalace::MARRIAGE_IN_CITY_ICON_BASE}};
    for (const auto& c : cases)
    {
        pCandidate->m_nBirthYear = m_pData->GetCurrentYear() - c.nAge;
        pCandidate->m_nAwayState = c.nTurns;
        m_pPalace->UpdateMarriageCandidateRows(true);
        for (int32_t nBase : {CDDDlgPalace::MARRIAGE_ARRIVING_ICON_BASE, CDDDlgPalace::MARRIAGE_IN_CITY_ICON_BASE,
                              CDDDlgPalace::MARRIAGE_IN_ARMY_ICON_BASE})
            EXPECT_EQ(Shown(nBase + nID), nBase == c.nIcon) << c.nAge << " " << nBase;
        EXPECT_EQ(Text(CDDDlgPalace::MARRIAGE_ARRIVAL_TEXT_BASE + nID),
                  c.nIcon == CDDDlgPalace::MARRIAGE_ARRIVING_ICON_BASE ? u"2" : u"(hidden)")
            << c.nAge;
    }
}
} // namespace
