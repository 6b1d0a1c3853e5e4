// The palace's government view and the warnings of a move a person may rise over, over the start
// campaign's map: which job changes demote and which castles are larger; a general sent to a
// lesser castle is warned of, No leaves everything, Yes moves him or (a disloyal dullard) makes
// him rise with a nation of his own; the government view, entered through its enter operation
// (no input leads to it), carries a card onto the chosen army's commander seat, a minister's card
// onto a general's seat (warned, then a general at home), turns its pages, tops the army up and
// lets the empty armies go when it is left.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/GovernorAppointment.h"
#include "campaign/WorldArmy.h"
#include "castles/ArmyOrder.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int32_t GOVERNMENT_TEST_OFFICE_SEAT = 1212100;
constexpr int32_t GOVERNMENT_TEST_GENERAL_SEAT = 1212106;
constexpr int32_t GOVERNMENT_TEST_ARMY_SEAT = 1212117;
// The small map of an army away, then the capital's and the army's marks.
constexpr int32_t GOVERNMENT_TEST_SMALL_MAP = 17;
constexpr int32_t GOVERNMENT_TEST_FILL = 1212138;
constexpr int32_t GOVERNMENT_TEST_REBALANCE = 1212139;
constexpr int32_t GOVERNMENT_TEST_PREVIOUS = 1212142;
constexpr int32_t GOVERNMENT_TEST_CARD_BASE = 1212144;

struct PalaceGovernmentTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
        m_pCapital = m_pNation->GetCapital();
        ASSERT_NE(m_pCapital, nullptr);
    }
    // Two free generals of the capital raised as an army, before the palace opens.
    CWorldArmy* RaiseArmy()
    {
        std::vector<const CPerson*> generals;
        for (const CPerson* pPerson : m_pCapital->m_GeneralList)
            if (pPerson && m_pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE &&
                !m_pCapital->MustCommandArmy(*pPerson))
                generals.push_back(pPerson);
        if (generals.size() < 2)
            return nullptr;
        m_pCapital->m_Resource.m_nSoldiers0 = 500;
        m_pCapital->m_Resource.m_nSoldiers1 = 500;
        SArmyOrder order;
        order.officers = {{generals[0]->GetID(), 0, 60}, {generals[1]->GetID(), 1, 40}};
        order.nMarshalID = generals[0]->GetID();
        CWorldArmy* pArmy = nullptr;
        return m_pCapital->FormArmy(order, &pArmy) == EArmyOrderResult::Done ? pArmy : nullptr;
    }
    // A general of the capital at home, in no army.
    CPerson* FreeGeneralOfCapital(const CPerson* pBut = nullptr) const
    {
        for (CPerson* pPerson : m_pCapital->m_GeneralList)
            if (pPerson && pPerson != pBut && pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->IsActiveAdult() &&
                pPerson->m_nWorldArmyID == -1 && !pPerson->IsRuler())
                return pPerson;
        return nullptr;
    }
    // The next dialog the palace opens, answered with the key.
    void AnswerNext(bool bYes)
    {
        for (int i = 0; i < 3 && !m_pPalace->m_pSubDialog; ++i)
            Pass();
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass();
    }
    bool WarningIsNext(int32_t nID) const
    {
        const CDDDialog* pNext = m_pPalace->m_pSubDialog                  ? m_pPalace->m_pSubDialog
                                 : m_pPalace->m_lstPendingDialogs.empty() ? nullptr
                                                                          : m_pPalace->m_lstPendingDialogs.front();
        return dynamic_cast<const CDDDlgConfirm*>(pNext) && pNext->m_nTextID == nID;
    }
    // The card of the person carried from where it stands and let go over the sprite.
    void DropCardOn(const CPerson& person, const CDDSprite* pTarget)
    {
        CDDSprite* pCard = m_pPalace->GetSprite(GOVERNMENT_TEST_CARD_BASE + person.GetID());
        ASSERT_NE(pCard, nullptr);
        ASSERT_TRUE(pCard->IsVisible());
        ASSERT_NE(pTarget, nullptr);
        ASSERT_TRUE(pTarget->IsVisible());
        const int32_t x = pCard->m_nX + pCard->m_nWidth / 2, y = pCard->m_nY + pCard->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        ASSERT_EQ(m_pPalace->m_pDraggedSprite, pCard);
        // The seat's own corner: the middle may be covered by the card already seated there.
        const int32_t tx = pTarget->m_nX + 3, ty = pTarget->m_nY + 3;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
    }
    void OpenGovernment()
    {
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        m_pPalace->LeaveCurrentTab(false, true);
        ASSERT_TRUE(m_pPalace->EnterGovernmentTab());
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_GOVERNMENT);
    }
    CNation* m_pNation = nullptr;
    CCastle* m_pCapital = nullptr;
};
} // namespace

TEST_F(PalaceGovernmentTest, AJobChangeDemotesAnOfficialBelowHisRankAndACastleIsLargerByItsPeople)
{
    CPerson* pPerson = FreeGeneralOfCapital();
    ASSERT_NE(pPerson, nullptr);
    struct SCase
    {
        int32_t nHeld, nNew, nOld;
        bool bDemotion;
    };
    const SCase cases[] = {
        {PERSON_JOB_MINISTER3, PERSON_JOB_GENERAL, PERSON_JOB_MINISTER3, true},
        {PERSON_JOB_MINISTER2, PERSON_JOB_GOVERNOR, PERSON_JOB_MINISTER2, true},
        {PERSON_JOB_GOVERNOR, PERSON_JOB_PRIME_MINISTER, PERSON_JOB_GOVERNOR, false},
        {PERSON_JOB_GOVERNOR, PERSON_JOB_GOVERNOR, PERSON_JOB_GOVERNOR, false},
        {PERSON_JOB_MINISTER2, PERSON_JOB_MINISTER5, PERSON_JOB_MINISTER2, true},
        {PERSON_JOB_MINISTER4, PERSON_JOB_RULER, PERSON_JOB_MINISTER4, false},
        // A general holds no office: nothing demotes him.
        {PERSON_JOB_GENERAL, PERSON_JOB_GENERAL, PERSON_JOB_MINISTER4, false},
    };
    const int32_t dwJob = pPerson->m_dwJob;
    for (const SCase& c : cases)
    {
        pPerson->m_dwJob = c.nHeld;
        EXPECT_EQ(pPerson->IsJobChangeDemotion(c.nNew, c.nOld), c.bDemotion) << c.nNew << " from " << c.nOld;
    }
    pPerson->m_dwJob = dwJob;
    const int32_t nOwn = m_pData->GetCastlePopulation(m_pCapital->m_nCastleID);
    int32_t nChecked = 0;
    for (const CCastle* pCastle : m_pData->GetCastleList())
    {
        const int32_t nPeople = m_pData->GetCastlePopulation(pCastle->m_nCastleID);
        if (nPeople == nOwn)
            continue;
        EXPECT_EQ(pPerson->IsMoveToLargerCity(pCastle->m_nCastleID), nPeople > nOwn) << pCastle->m_nCastleID;
        ++nChecked;
    }
    EXPECT_GT(nChecked, 1);
    EXPECT_FALSE(pPerson->IsMoveToLargerCity(m_pCapital->m_nCastleID)) << "his own castle is no larger";
}

TEST_F(PalaceGovernmentTest, AGovernorPutDownToAGeneralIsWarnedOfNoKeepsHimAndYesMakesTheDullardRise)
{
    CPerson* pGeneral = FreeGeneralOfCapital();
    ASSERT_NE(pGeneral, nullptr);
    CCastle* pLesser = nullptr;
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pCastle != m_pCapital)
        {
            if (!pGeneral->IsMoveToLargerCity(pCastle->m_nCastleID))
                pLesser = pCastle;
            if (pCastle->GetGovernor())
                pTown = pCastle;
        }
    ASSERT_NE(pLesser, nullptr);
    ASSERT_NE(pTown, nullptr) << "the nation has a governed town";
    CPerson* pGovernor = pTown->GetGovernor();
    // A dullard of no loyalty and little honour refuses a lesser post whatever his backing (the
    // capital, under the ruler's eye, would hold him).
    pGovernor->m_nLoyalty = 1;
    pGovernor->m_nIntelligence = 10;
    pGovernor->m_nHonour = 10;
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    const int32_t nNations = m_pData->GetNationList().GetCount();

    // A general holds no office: he goes to a lesser castle unasked.
    pGeneral->m_nLoyalty = 1;
    EXPECT_TRUE(m_pPalace->TransferGeneral(pLesser, pGeneral, nullptr, true, false, false, false));
    EXPECT_EQ(pGeneral->m_nBaseCityID, pLesser->m_nCastleID);
    EXPECT_FALSE(WarningIsNext(CDDDlgPalace::DLG_ID_GENERAL_WARNING));

    EXPECT_FALSE(m_pPalace->TransferGeneral(pTown, pGovernor, nullptr, true, false, false, false));
    EXPECT_TRUE(WarningIsNext(CDDDlgPalace::DLG_ID_GENERAL_WARNING));
    AnswerNext(false);
    EXPECT_EQ(pTown->GetGovernor(), pGovernor) << "No drops the move";
    EXPECT_EQ(pGovernor->GetNationID(), WORLD_TEST_NATION);
    EXPECT_EQ(m_pData->GetNationList().GetCount(), nNations);

    EXPECT_FALSE(m_pPalace->TransferGeneral(pTown, pGovernor, nullptr, true, false, false, false));
    AnswerNext(true);
    EXPECT_NE(pGovernor->GetNationID(), WORLD_TEST_NATION) << "Yes: he refused and rose";
    const CNation* pRebels = m_pData->FindNation(pGovernor->GetNationID());
    ASSERT_NE(pRebels, nullptr);
    EXPECT_EQ(pRebels->GetRulerNoCheck(), pGovernor);
    EXPECT_EQ(pTown->GetNationID(), pRebels->GetID()) << "his castle went with him";
    EXPECT_EQ(m_pData->GetNationList().GetCount(), nNations + 1);
}

TEST_F(PalaceGovernmentTest, ACardOnTheCommandersSeatLeadsTheChosenArmyAndAMinisterPutDownIsWarnedOfFirst)
{
    CWorldArmy* pArmy = RaiseArmy();
    ASSERT_NE(pArmy, nullptr);
    // The first of the generals' first page.
    CPersonList generals;
    m_pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    CPerson* pRecruit = generals.GetAt(1);
    ASSERT_NE(pRecruit, nullptr);
    CPerson* pMinister = FreeGeneralOfCapital(pRecruit);
    ASSERT_NE(pMinister, nullptr);
    m_pNation->ReplaceMinister(pMinister, PERSON_JOB_MINISTER3, PERSON_JOB_GENERAL);
    ASSERT_EQ(m_pNation->GetMinister3(false), pMinister);
    // Loyal to the end: the demotion is warned of, and he takes it.
    pMinister->m_nLoyalty = 99;
    OpenGovernment();
    m_pPalace->m_nSelectedArmyID = pArmy->GetID();
    m_pPalace->ShowGovernmentPanel(true);

    DropCardOn(*pRecruit, m_pPalace->GetSprite(GOVERNMENT_TEST_ARMY_SEAT));
    EXPECT_EQ(pRecruit->m_nWorldArmyID, pArmy->GetID());
    EXPECT_EQ(pArmy->GetCommander(), pRecruit) << "the first seat is the commander's";
    // The commander's card on another officer's: that officer leads.
    CPerson* pSecond = pArmy->m_Officers.GetAt(2);
    ASSERT_NE(pSecond, nullptr);
    DropCardOn(*pRecruit, m_pPalace->GetSprite(GOVERNMENT_TEST_ARMY_SEAT + 1));
    EXPECT_EQ(pArmy->GetCommander(), pSecond);
    EXPECT_EQ(pRecruit->m_nWorldArmyID, pArmy->GetID()) << "and the commander that was stays an officer";

    // The last page of generals always has a free seat: a card dropped on another's does nothing.
    ClickSprite(m_pPalace->GetSprite(GOVERNMENT_TEST_PREVIOUS));
    CPersonList atHome;
    m_pCapital->SelectGeneralsForArmy(&atHome, true, -1, false, false, 0, nullptr);
    const int32_t nFreeSeat = GOVERNMENT_TEST_GENERAL_SEAT + atHome.GetCount() % 10;
    DropCardOn(*pMinister, m_pPalace->GetSprite(nFreeSeat));
    EXPECT_TRUE(WarningIsNext(CDDDlgPalace::DLG_ID_GENERAL_WARNING));
    EXPECT_EQ(m_pNation->GetMinister3(false), pMinister) << "nothing moves before the answer";
    AnswerNext(true);
    EXPECT_EQ(pMinister->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_EQ(m_pNation->GetMinister3(false), nullptr);
    EXPECT_TRUE(m_pCapital->m_GeneralList.FindByID(pMinister->GetID()));
}

TEST_F(PalaceGovernmentTest, TheArmyButtonsTopItUpThePagesWrapAndEmptyArmiesGoWhenTheViewIsLeft)
{
    CWorldArmy* pArmy = RaiseArmy();
    ASSERT_NE(pArmy, nullptr);
    CWorldArmy* pEmpty = RaiseArmy();
    ASSERT_NE(pEmpty, nullptr);
    const int32_t nEmptyID = pEmpty->GetID();
    for (CPerson* pOfficer : CPersonList(pEmpty->m_Officers))
        pEmpty->RemoveOfficer(pOfficer, false);
    ASSERT_EQ(pEmpty->m_Officers.GetCount(), 0);
    OpenGovernment();
    m_pPalace->m_nSelectedArmyID = pArmy->GetID();
    m_pPalace->ShowGovernmentPanel(true);

    // Rebalanced, the officers draw on the capital's soldiers.
    m_pCapital->m_Resource.m_nSoldiers0 = 400;
    m_pCapital->m_Resource.m_nSoldiers1 = 400;
    pArmy->m_nSupplies = 500;
    const int32_t nBefore = pArmy->GetSoldiers(-1);
    ClickSprite(m_pPalace->GetSprite(GOVERNMENT_TEST_REBALANCE));
    EXPECT_GT(pArmy->GetSoldiers(-1), nBefore);

    // Filled, the army takes the capital's generals at home.
    const int32_t nOfficers = pArmy->m_Officers.GetCount();
    ClickSprite(m_pPalace->GetSprite(GOVERNMENT_TEST_FILL));
    EXPECT_GT(pArmy->m_Officers.GetCount(), nOfficers);
    EXPECT_LE(pArmy->m_Officers.GetCount(), CCastle::ARMY_MAX_OFFICERS);

    // The previous page of the first is the last.
    CPersonList generals;
    m_pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    ClickSprite(m_pPalace->GetSprite(GOVERNMENT_TEST_PREVIOUS));
    EXPECT_EQ(m_pPalace->m_nGovernmentPage, generals.GetCount() / 10);

    // Away from the capital the army is only named: nobody joins it from here, nor fills it.
    const CPoint2i at = pArmy->m_ptPosition;
    pArmy->m_ptPosition.x += 200;
    m_pPalace->ShowGovernmentPanel(true);
    EXPECT_FALSE(m_pPalace->GetSprite(GOVERNMENT_TEST_ARMY_SEAT)->IsVisible());
    // The small map shows where it stands: the army's mark right of the capital's by its distance
    // drawn to the small map's scale.
    const CDDSprite* pSmallMap = m_pPalace->GetSprite(GOVERNMENT_TEST_SMALL_MAP);
    const CDDSprite* pCapitalMark = m_pPalace->GetSprite(GOVERNMENT_TEST_SMALL_MAP + 1);
    const CDDSprite* pArmyMark = m_pPalace->GetSprite(GOVERNMENT_TEST_SMALL_MAP + 2);
    ASSERT_TRUE(pSmallMap && pCapitalMark && pArmyMark);
    EXPECT_TRUE(pSmallMap->IsVisible() && pCapitalMark->IsVisible() && pArmyMark->IsVisible());
    const CPoint2i capitalOnMap = m_pPalace->WorldToInfoMapPoint(m_pCapital->GetMapPoint());
    const CPoint2i armyOnMap = m_pPalace->WorldToInfoMapPoint(pArmy->GetPosition(true));
    EXPECT_EQ(pArmyMark->m_nX - pCapitalMark->m_nX, armyOnMap.x - capitalOnMap.x);
    EXPECT_GT(pArmyMark->m_nX, pCapitalMark->m_nX);
    CPerson* pGeneral = FreeGeneralOfCapital();
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_EQ(m_pData->SendPersonToArmy(pGeneral->GetID(), pArmy->GetID(), false), EPalaceTransfer::NotAvailable);
    const int32_t nAway = pArmy->m_Officers.GetCount();
    m_pCapital->FillArmyWithGenerals(pArmy);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), nAway);
    pArmy->m_ptPosition = at;
    m_pPalace->ShowGovernmentPanel(true);
    EXPECT_TRUE(m_pPalace->GetSprite(GOVERNMENT_TEST_ARMY_SEAT)->IsVisible());
    EXPECT_FALSE(pSmallMap->IsVisible() || pArmyMark->IsVisible());

    m_pPalace->m_nSelectedArmyID = nEmptyID;
    m_pPalace->LeaveCurrentTab(true, true);
    EXPECT_EQ(m_pData->FindWorldArmy(nEmptyID), nullptr);
    EXPECT_EQ(m_pPalace->m_nSelectedArmyID, -1);
    EXPECT_NE(m_pData->FindWorldArmy(pArmy->GetID()), nullptr);
}

TEST_F(PalaceGovernmentTest, AMinisterMadeGovernorLeavesHisOfficeToTheGovernorHeDisplaced)
{
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pCastle != m_pCapital && pCastle->GetGovernor())
            pTown = pCastle;
    ASSERT_NE(pTown, nullptr) << "the nation has a governed town";
    CPerson* pOld = pTown->GetGovernor();
    CPerson* pMinister = FreeGeneralOfCapital();
    ASSERT_NE(pMinister, nullptr);
    m_pNation->ReplaceMinister(pMinister, PERSON_JOB_MINISTER3, PERSON_JOB_GENERAL);
    // Both loyal: neither refuses, and the move is made.
    pMinister->m_nLoyalty = pOld->m_nLoyalty = 99;
    pMinister->m_nHonour = pOld->m_nHonour = 99;
    const SGovernorAppointment outcome = m_pData->AppointGovernor(pMinister->GetID(), pTown->m_nCastleID,
                                                                  PERSON_JOB_MINISTER3, m_pCapital->m_nCastleID, -1);
    ASSERT_EQ(outcome.eResult, EGovernorAppointment::Appointed);
    EXPECT_EQ(pTown->GetGovernor(), pMinister);
    EXPECT_EQ(m_pNation->GetMinister3(false), pOld) << "the displaced governor holds the office left";
    EXPECT_EQ(pOld->GetJob(), PERSON_JOB_MINISTER3);
    EXPECT_EQ(pOld->m_nBaseCityID, m_pCapital->m_nCastleID) << "and serves at the capital";
}

TEST_F(PalaceGovernmentTest, ACardOnAVacantOfficeAppointsThePersonAndAHeldOfficeStaysItsHolders)
{
    OpenGovernment();
    // Seats 2 to 5 are the offices 2, 5, 3 and 4.
    const int32_t anJobs[] = {PERSON_JOB_MINISTER2, PERSON_JOB_MINISTER5, PERSON_JOB_MINISTER3, PERSON_JOB_MINISTER4};
    int32_t nVacant = -1;
    for (int32_t k = 2; k < 6 && nVacant == -1; ++k)
        if (!m_pPalace->GetOfficeHolderOfSeat(k))
            nVacant = k;
    ASSERT_NE(nVacant, -1) << "the nation has a vacant office";
    CPersonList generals;
    m_pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    CPerson* pGeneral = generals.GetAt(1);
    ASSERT_NE(pGeneral, nullptr);
    DropCardOn(*pGeneral, m_pPalace->GetSprite(GOVERNMENT_TEST_OFFICE_SEAT + nVacant));
    EXPECT_EQ(m_pPalace->GetOfficeHolderOfSeat(nVacant), pGeneral);
    EXPECT_EQ(pGeneral->GetJob(), anJobs[nVacant - 2]);

    CPerson* pOther = generals.GetAt(2);
    CPerson* pRuler = m_pNation->GetRuler(false);
    ASSERT_TRUE(pOther && pRuler);
    DropCardOn(*pOther, m_pPalace->GetSprite(GOVERNMENT_TEST_OFFICE_SEAT));
    EXPECT_EQ(m_pNation->GetRuler(false), pRuler) << "a held throne is nobody's to take";
    EXPECT_EQ(pOther->GetJob(), PERSON_JOB_GENERAL);
}

namespace
{
// A general of a town, away from the capital's eye, made to hold the post and to care nothing for
// the ruler: put down or moved against his will, he rises at once (no draw decides it).
CPerson* DisloyalOfficialOfATown(CCampaignData& campaign, const CCastle* pCapital, int32_t dwJob)
{
    for (CCastle* pCastle : campaign.GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pCastle != pCapital)
            for (CPerson* pPerson : pCastle->m_GeneralList)
                if (pPerson && pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->GetJob() == PERSON_JOB_GENERAL &&
                    pPerson->IsActiveAdult() && pPerson->m_nWorldArmyID == -1 &&
                    pPerson->m_nBaseCityID == pCastle->m_nCastleID)
                {
                    pPerson->SetJob(dwJob, false);
                    pPerson->m_nLoyalty = 1;
                    pPerson->m_nIntelligence = 10;
                    pPerson->m_nHonour = 10;
                    return pPerson;
                }
    return nullptr;
}

bool NewsSays(const CDDDialog* pNews, const char* pTag)
{
    const CTextBlock* pText = pNews ? pNews->GetTextBlock(1001) : nullptr;
    auto bare = [](std::u16string text)
    {
        std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
        return text;
    };
    return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
}
} // namespace

struct SRisingNewsCase
{
    int32_t dwJob;
    bool bTransfer;
    int32_t nNewsID;
    const char* pTag;
};
// Each rising takes a castle from the nation: one case a campaign.
struct PalaceRisingNewsTest : PalaceGovernmentTest, ::testing::WithParamInterface<SRisingNewsCase>
{
};

TEST_P(PalaceRisingNewsTest, AnOfficialWhoRisesIsToldOfInTheWordsOfThePostHeHeldAndTheNewsEndsTheSession)
{
    const SRisingNewsCase& c = GetParam();
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    CPerson* pPerson = DisloyalOfficialOfATown(*m_pData, m_pCapital, c.dwJob);
    ASSERT_NE(pPerson, nullptr);
    CCastle* pHome = pPerson->GetCastle();
    const int32_t nNations = m_pData->GetNationList().GetCount();
    // Put down to a general at home, or made governor of his own castle against the post he
    // leaves: either way a demotion he will not take.
    if (c.bTransfer)
        EXPECT_FALSE(m_pPalace->TransferGeneral(pHome, pPerson, nullptr, false, false, false, false));
    else
        EXPECT_EQ(m_pPalace->ChangeGovernor(pHome, pPerson, false, false, c.dwJob, pHome, -1),
                  CCastle::GOVERNOR_NEW_REFUSED);
    EXPECT_EQ(m_pData->GetNationList().GetCount(), nNations + 1) << "he rose";
    EXPECT_NE(pPerson->GetNationID(), WORLD_TEST_NATION);
    const CDDDialog* pNews = m_pPalace->m_pSubDialog;
    ASSERT_NE(pNews, nullptr);
    EXPECT_EQ(pNews->m_nTextID, c.nNewsID);
    EXPECT_TRUE(NewsSays(pNews, c.pTag)) << c.pTag;
    // Its closing ends the session: the world map redraws the realm.
    m_pPalace->m_pSubDialog->m_bCloseRequested = true;
    Pass();
    // The rising's own notice may stand over the map by then; the palace, once closed, is freed.
    if (m_pMap->GetDialog() == m_pPalace)
    {
        EXPECT_TRUE(m_pPalace->m_bCloseRequested);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByPost, PalaceRisingNewsTest,
    ::testing::Values(SRisingNewsCase{PERSON_JOB_GOVERNOR, true, 2928, "LOCALTEXT_PALACE_TRANSFER_GENERAL_ROSE"},
                      SRisingNewsCase{PERSON_JOB_PRIME_MINISTER, true, 2931, "LOCALTEXT_PALACE_PRIME_MINISTER_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER3, true, 2928, "LOCALTEXT_PALACE_TRANSFER_GENERAL_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER4, true, 2941, "LOCALTEXT_PALACE_OFFICE4_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER5, true, 2943, "LOCALTEXT_PALACE_OFFICE5_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER2, true, 2944, "LOCALTEXT_PALACE_OFFICE2_ROSE"},
                      SRisingNewsCase{PERSON_JOB_PRIME_MINISTER, false, 2931, "LOCALTEXT_PALACE_PRIME_MINISTER_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER3, false, 2942, "LOCALTEXT_PALACE_OFFICE3_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER4, false, 2941, "LOCALTEXT_PALACE_OFFICE4_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER5, false, 2943, "LOCALTEXT_PALACE_OFFICE5_ROSE"},
                      SRisingNewsCase{PERSON_JOB_MINISTER2, false, 2944, "LOCALTEXT_PALACE_OFFICE2_ROSE"}));

TEST_F(PalaceGovernmentTest, TheNoticeOfAGeneralSentOnNamesHimUnderItsText)
{
    CPerson* pGeneral = FreeGeneralOfCapital();
    ASSERT_NE(pGeneral, nullptr);
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pCastle != m_pCapital)
            pTown = pCastle;
    ASSERT_NE(pTown, nullptr);
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    EXPECT_TRUE(m_pPalace->TransferGeneral(pTown, pGeneral, nullptr, false, false, false, true));
    EXPECT_EQ(pGeneral->m_nBaseCityID, pTown->m_nCastleID);
    const CDDDialog* pNotice = m_pPalace->m_pSubDialog;
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pNotice->m_nTextID, CDDDlgPalace::TRANSFER_NOTICE_RESULT);
    EXPECT_TRUE(NewsSays(pNotice, "LOCALTEXT_PALACE_TRANSFER_GENERAL_ARRIVED"));
    const CTextBlock* pText = pNotice->GetTextBlock(1001);
    const CTextBlock* pName = pNotice->GetTextBlock(1002);
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetTextString(), std::u16string(pGeneral->GetLocalizedName()));
    EXPECT_EQ(pName->m_nX, pText->m_nX) << "at the text's left edge";
    EXPECT_EQ(pName->m_nY, pText->m_nY + pText->m_nHeight + 10) << "below its box";
    EXPECT_EQ(pName->m_nFontID, pText->m_nFontID);
}
