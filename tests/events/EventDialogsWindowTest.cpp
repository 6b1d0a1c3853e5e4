// The story events on the world map in a real window over the data tree's own map and the
// campaign the briefing hands over. A whole round, ended by Enter: the player's army marches into
// the land of a neighbour that cannot stand him, which declares war, and a son of his ruler comes
// of age at the month's turn; each notice is shown, looked at and closed with a click. Then each
// event dialog the map can queue, opened over the map. The pictures are saved in
// <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataCodes.h"
#include "campaign/CastleTalk.h"
#include "campaign/NationDiplomacyTurn.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgConfirmTreaty.h"
#include "campaigndialogs/DDDlgConfirmWithPersonInfo.h"
#include "campaigndialogs/DlgTreatyOffer.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "events/DlgAINinjaMissionResult.h"
#include "events/DlgCapitalMoved.h"
#include "events/DlgCastleTakenByTacticAbility.h"
#include "events/DlgComingOfAge.h"
#include "events/DlgConfirmRaiseMaxInventory.h"
#include "events/DlgConfirmSpecialItem.h"
#include "events/DlgConfirmTacticAbility.h"
#include "events/DlgDeclarationOfWar.h"
#include "events/DlgNationColorChange.h"
#include "events/DlgNationEliminated.h"
#include "events/DlgNewNation.h"
#include "events/DlgNonVendorVisitor.h"
#include "events/DlgPersonDeath.h"
#include "events/DlgSpecialItem.h"
#include "events/DlgSpecialItemInfo.h"
#include "events/DlgStoryEvent.h"
#include "events/DlgTacticAbilityFailure.h"
#include "foundation/PathMapInformation.h"
#include "foundation/RandStream.h"
#include "frontend/NewCampaign.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"
#include "platform/VirtualKeys.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "support/TextOverlaps.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/ImageSet.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldEventHooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t EVENTS_CAMPAIGN = 2;
constexpr int32_t KESSOL = 5;
// More frames than a round of the start campaign takes.
constexpr int32_t EVENT_ROUND_FRAMES = 20000;
// The rounds the army may need to cross the border.
constexpr int32_t EVENT_ROUNDS = 8;
constexpr int32_t EVENT_LAST_MONTH = 11;
// The frames after a round in which its last notices open.
constexpr int32_t EVENT_AFTER_ROUND_FRAMES = 10;
constexpr int32_t EVENT_SEARCH_CELLS = 40;
// A medium portrait, as the data tree paints it.
constexpr int32_t EVENT_MEDIUM_WIDTH = 64;

CWorldArmy* RaiseEventArmyAt(CCastle& castle)
{
    CPersonList ranks;
    castle.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, 24, false, 0, true, -1, 0, false,
                                  false, nullptr);
}

// The army set at the point, in the campaign's index of armies too, where the castles count their
// foes.
void MoveEventArmy(CCampaignData& campaign, CWorldArmy& army, const CPoint2i& pt)
{
    campaign.RemoveArmyFromCellIndex(&army, -1);
    army.SetPosition(pt);
    campaign.AddArmyToCellIndex(&army, -1);
}

void SetMutualFriendliness(CNation& a, CNation& b, int32_t nValue)
{
    a.m_mapFriendliness.Set(static_cast<DWORD>(b.GetID()), static_cast<DWORD>(nValue));
    b.m_mapFriendliness.Set(static_cast<DWORD>(a.GetID()), static_cast<DWORD>(nValue));
}

// The player's castle nearest to another nation's castle, where his army starts.
CCastle* FindBorderCastle(CCampaignData& campaign)
{
    CCastle* pBest = nullptr;
    double dBest = 0;
    for (CCastle* pOwn : campaign.GetCastleList())
    {
        if (!pOwn || pOwn->GetNationID() != KESSOL)
            continue;
        for (const CCastle* pOther : campaign.GetCastleList())
        {
            if (!pOther || pOther->GetNationID() == KESSOL || pOther->GetNationID() < 0)
                continue;
            const CPoint2i d = pOther->GetMapPoint() - pOwn->GetMapPoint();
            const double dDistance = std::hypot(d.x, d.y);
            if (!pBest || dDistance < dBest)
            {
                pBest = pOwn;
                dBest = dDistance;
            }
        }
    }
    return pBest;
}

// The nearest point of another nation's land the army can walk to; its owner in nOwner.
bool FindForeignLand(CCampaignData& campaign, const CWorldArmy& army, CPoint2i& target, int32_t& nOwner)
{
    const CPathMapInformation& map = campaign.m_PathMapInfo;
    const CPoint2i home = map.WorldToCell(army.m_ptPosition);
    for (int32_t nRing = 1; nRing <= EVENT_SEARCH_CELLS; ++nRing)
        for (int32_t dy = -nRing; dy <= nRing; ++dy)
            for (int32_t dx = -nRing; dx <= nRing; ++dx)
            {
                if (std::max(std::abs(dx), std::abs(dy)) != nRing)
                    continue;
                const CPoint2i point = map.CellToWorld(home + CPoint2i(dx, dy));
                const CCastle* pCastle = campaign.FindCastle(campaign.GetCastleAt(point));
                if (!pCastle || pCastle->GetNationID() == KESSOL || pCastle->GetNationID() < 0)
                    continue;
                CPt2iList route;
                if (!campaign.PreviewArmyMove(KESSOL, army.GetID(), point, route, nullptr))
                    continue;
                target = point;
                nOwner = pCastle->GetNationID();
                return true;
            }
    return false;
}

struct EventDialogsWindowTest : TGameWindowTest<FrontendTest>
{
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        // The persons' names as the program's start-up looks them up.
        GAME_InstallPersonNameLookup();
    }
    void TearDown() override
    {
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        TGameWindowTest<FrontendTest>::TearDown();
    }
    // The world map on the start campaign, the player's help page seen before.
    CDDModeWrld* OpenMap(CCampaignData* pCampaign)
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, EVENTS_CAMPAIGN);
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        // The notices of the first turn (an ageing ruler's, the court's) are read and put away.
        for (int i = 0; pMap && i < 10; ++i)
        {
            Play(1);
            if (pMap->GetDialog())
                pMap->CloseDialog();
        }
        return pMap;
    }
    // The open dialog's picture: it stands on the screen where the dialog says, and differs from the
    // map under it.
    static void ExpectShown(const CDDDialog& dialog, const STestFrame& shown, const STestFrame& map)
    {
        const CPoint2i at = dialog.GetTopLeft();
        const CRect2i area(at.x + 10, at.y + 10, at.x + 500, at.y + 300);
        EXPECT_GT(shown.Difference(map, area), 10.0) << "the dialog does not show";
        for (const std::string& fault : TEST_TextOverlaps(dialog))
            ADD_FAILURE() << fault;
    }
    static void CloseAndTearDown()
    {
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
};
} // namespace

TEST_F(EventDialogsWindowTest, AWarIsDeclaredAndASonComesOfAgeInARealRound)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(EVENTS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    CCastle* pBorder = FindBorderCastle(*pCampaign);
    ASSERT_NE(pBorder, nullptr);
    CWorldArmy* pArmy = RaiseEventArmyAt(*pBorder);
    ASSERT_NE(pArmy, nullptr);
    pArmy->m_bComputerControlled = false;
    pArmy->m_nSupplies = 2000;
    pArmy->StartTurn();
    CNation* pPlayer = pCampaign->FindNation(KESSOL);
    // A son of the ruler who turns grown-up at the year's turn.
    const int32_t nRulerID = pPlayer->GetRulerID(false);
    CPerson* pSon = nullptr;
    for (CPerson* pPerson : pCampaign->GetPersonList())
        if (pPerson && pPerson->m_bAlive && pPerson->m_dwJob == JOB_CHILD && pPerson->m_nFatherID == nRulerID)
            pSon = pPerson;
    ASSERT_NE(pSon, nullptr) << "the ruler has no child at court";
    pSon->m_bMale = 1;
    // The campaign in the year's last month: the son is fourteen now, fifteen when the year turns
    // at the end of the first round.
    const int32_t nYear = pCampaign->m_Date.GetYear();
    pCampaign->m_Date = CDate(nYear, EVENT_LAST_MONTH, 1, 0, 0);
    pSon->m_nBirthYear = nYear - 14;
    const int32_t nSonID = pSon->m_nID;

    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    // The map knows whose land each cell is once it is open.
    CPoint2i target;
    int32_t nOwner = -1;
    ASSERT_TRUE(FindForeignLand(*pData, *pArmy, target, nOwner)) << "no foreign land within reach";
    CNation* pOwner = pData->FindNation(nOwner);
    ASSERT_NE(pOwner, nullptr);
    pMap->GetScrollScene()->CenterOn(pArmy->m_ptPosition);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);
    const CRect2i& view = pMap->GetScrollScene()->m_rcView;
    const CPoint2i armyAt = pArmy->m_ptPosition - view.GetTopLeft();
    Click(armyAt.x, armyAt.y);
    ASSERT_TRUE(pMap->m_bArmySelected) << "the click did not pick the army";
    // The border may lie beyond the screen: the player looks there with the army still picked.
    pMap->GetScrollScene()->CenterOn(target);
    Play(2);
    const CPoint2i targetAt = target - view.GetTopLeft();
    Send(WM_MOUSEMOVE, 0, At(targetAt.x, targetAt.y));
    Play(2);
    Click(targetAt.x, targetAt.y);
    ASSERT_EQ(pArmy->m_ptDestination, target) << "the click gave no order";
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame map = Play(2);

    bool bWarShown = false;
    bool bComingOfAgeShown = false;
    // More frames than the dialogs a round leaves waiting take to come up one by one.
    constexpr int32_t EVENT_WAITING_DIALOGS = 30;
    // Looks at the open notice, saves it and closes it with a click; other dialogs are put away.
    auto lookAtDialog = [&]()
    {
        CDDDialog* pDialog = pMap->GetDialog();
        if (!pDialog)
            return;
        const STestFrame shown = Play(3);
        const CPoint2i at = pDialog->GetTopLeft();
        if (auto* pWar = dynamic_cast<CDlgDeclarationOfWar*>(pDialog))
        {
            ASSERT_NE(pWar->m_pNation, nullptr);
            EXPECT_TRUE(pWar->m_pNation->IsAtWarWithNation(pPlayer));
            const CDDSprite* pRuler = pWar->GetSprite(4);
            ASSERT_NE(pRuler, nullptr) << "the declaring ruler's portrait";
            EXPECT_EQ(pRuler->GetImageSet()->GetCellWidth(), EVENT_MEDIUM_WIDTH);
            ExpectShown(*pWar, shown, map);
            // The neighbour declares for the first reason it finds: the trespass or the weakness it
            // sees; its allies follow it.
            if (pWar->m_pNation == pOwner)
            {
                TEST_SaveFrame(shown, "screens", "EventWarDeclaredInTheRound.png");
                bWarShown = true;
            }
        }
        else if (auto* pAge = dynamic_cast<CDlgComingOfAge*>(pDialog))
        {
            EXPECT_EQ(pAge->m_pPerson->m_nID, nSonID);
            const CTextBlock* pText = pAge->GetTextBlock(CDlgComingOfAge::TEXT_MESSAGE);
            ASSERT_NE(pText, nullptr);
            EXPECT_NE(pText->GetTextString().find(u"son"), std::u16string::npos);
            ExpectShown(*pAge, shown, map);
            TEST_SaveFrame(shown, "screens", "EventSonComesOfAgeInTheRound.png");
            bComingOfAgeShown = true;
        }
        else
        {
            pMap->CloseDialog();
            Play(1);
            return;
        }
        Click(at.x + 200, at.y + 150);
        Play(2);
        EXPECT_NE(pMap->GetDialog(), pDialog) << "a click did not close the notice";
    };
    for (int32_t nRound = 0; nRound < EVENT_ROUNDS && !(bWarShown && bComingOfAgeShown); ++nRound)
    {
        // The neighbour's grudge against the player holds whatever the months bring.
        SetMutualFriendliness(*pOwner, *pPlayer, CNationDiplomacyTurn::TRESPASS_WAR_BELOW - 10);
        // The ordered army walks at once, and the offers and notices still waiting are seen, before
        // the turn can end.
        for (int32_t n = 0; (n < EVENT_WAITING_DIALOGS || pMap->m_pMovingArmy) && n < EVENT_ROUND_FRAMES; ++n)
        {
            Play(1);
            lookAtDialog();
        }
        Send(WM_KEYDOWN, VK_RETURN, 0);
        Send(WM_KEYUP, VK_RETURN, 0);
        ASSERT_TRUE(pMap->m_bEndTurnRequested);
        for (int32_t n = 0; pMap->m_bEndTurnRequested && n < EVENT_ROUND_FRAMES; ++n)
        {
            Play(1);
            lookAtDialog();
        }
        ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
        // The month's notices come when the round is over.
        for (int32_t n = 0; n < EVENT_AFTER_ROUND_FRAMES; ++n)
        {
            Play(1);
            lookAtDialog();
        }
    }
    EXPECT_TRUE(bWarShown) << "the neighbour the army entered declared no war";
    EXPECT_TRUE(bComingOfAgeShown) << "the son's coming of age was not told";
    EXPECT_TRUE(pOwner->IsAtWarWithNation(pPlayer));
    EXPECT_NE(pData->FindPerson(nSonID)->m_dwJob, JOB_CHILD);
    CloseAndTearDown();
}

// Each event the map queues, opened over it with the campaign's own nations and persons.
TEST_F(EventDialogsWindowTest, EachEventDialogOpensOverTheMap)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(EVENTS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation* pPlayer = campaign.FindNation(KESSOL);
    CNation* pOther = nullptr;
    for (CNation* pNation : campaign.m_NationList)
        if (pNation && pNation != pPlayer && pNation->GetRuler(false) && !pOther)
            pOther = pNation;
    ASSERT_NE(pOther, nullptr);
    CPerson* pChild = nullptr;
    for (CPerson* pPerson : campaign.GetPersonList())
        if (pPerson && pPerson->m_nNationID == KESSOL && pPerson->m_nFatherID == pPlayer->GetRulerID(false))
            pChild = pPerson;
    ASSERT_NE(pChild, nullptr);

    struct SRow
    {
        const char* pName;
        SWrldEventDialogRequest request;
    };
    std::vector<SRow> rows;
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_WAR_DECLARED;
    request.notice.nKind = DIPLOMACY_NOTICE_WAR_DECLARED;
    request.notice.nNationID = pOther->GetID();
    request.notice.nOtherNationID = KESSOL;
    request.notice.nReason = CNationDiplomacyTurn::WAR_REASON_TRESPASSING;
    rows.push_back({"EventWarDeclared", request});
    request = {};
    request.eKind = WRLD_EVENT_TREATIES_BROKEN;
    request.notice.nKind = DIPLOMACY_NOTICE_TREATIES_BROKEN;
    request.notice.nNationID = pOther->GetID();
    request.notice.kinds.AddTail(1);
    request.notice.kinds.AddTail(3);
    rows.push_back({"EventTreatiesBroken", request});
    request = {};
    request.eKind = WRLD_EVENT_NATION_JOINS;
    request.nJoiningNationID = pOther->GetID();
    rows.push_back({"EventNationJoins", request});
    request = {};
    request.eKind = WRLD_EVENT_MARRIAGE_OFFER;
    request.offer.nType = TREATY_OFFER_MARRIAGE;
    request.offer.nFromNationID = pOther->GetID();
    request.offer.nToNationID = KESSOL;
    request.offer.nManID = pOther->GetRulerID(false);
    request.offer.nWomanID = pChild->m_nID;
    rows.push_back({"EventMarriageOffer", request});
    request = {};
    request.eKind = WRLD_EVENT_COMING_OF_AGE;
    request.pPerson = pChild;
    rows.push_back({"EventComingOfAge", request});
    request = {};
    request.eKind = WRLD_EVENT_DEVELOPMENT_QUESTION;
    request.pPerson = pPlayer->GetRuler(false);
    request.pCastle = campaign.GetCastleList().FindCapitalOf(KESSOL);
    request.nCost = 350;
    request.nGold = 1200;
    rows.push_back({"ConfirmDevelopmentAbility", request});

    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame map = Play(2);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.pName);
        ASSERT_TRUE(pMap->QueueEventDialog(row.request));
        const STestFrame shown = Play(4);
        CDDDialog* pDialog = pMap->GetDialog();
        ASSERT_NE(pDialog, nullptr) << "the queued dialog did not open";
        ExpectShown(*pDialog, shown, map);
        TEST_SaveFrame(shown, "screens", std::string(row.pName) + ".png");
        pMap->CloseDialog();
        Play(2);
        EXPECT_EQ(pMap->GetDialog(), nullptr);
    }
    // The notices the event queue builds by their own constructors.
    CCastle* pOtherCapital = campaign.GetCastleList().FindCapitalOf(pOther->GetID());
    CCastle* pPlayerCapital = campaign.GetCastleList().FindCapitalOf(KESSOL);
    ASSERT_NE(pOtherCapital, nullptr);
    CJob mission(pOther->GetRulerID(false), 0x2, pPlayerCapital->m_nCastleID);
    mission.m_dwResultType = 4;
    mission.m_dwDamageFlags = 0x2000;
    mission.m_bAttackingNinjaKilled = true;
    mission.m_nDefendersKilled = 2;
    struct SNotice
    {
        const char* pName;
        std::function<CDDDialog*()> make;
        // Closed by Esc instead of a click.
        bool bByEscape = false;
    };
    const SNotice notices[] = {
        {"EventCapitalMoved", [&] { return new CDlgCapitalMoved(pPlayerCapital, pOtherCapital, pPlayer, pOther); },
         true},
        // A court official's death: his job is the longest of the notice's line with his age.
        {"EventCourtOfficialDied",
         [&]
         {
             const DWORD dwJob = std::exchange(pChild->m_dwJob, DWORD{PERSON_JOB_PRIME_MINISTER});
             CDDDialog* pDeath = new CDlgPersonDeath(pChild, 9, campaign);
             pChild->m_dwJob = dwJob;
             return pDeath;
         }},
        // The story event of the same name, with what the ruler must do.
        {"EventStoryCapitalMoves",
         [&]
         {
             return new CDlgStoryEvent(
                 u"The capital moves",
                 {u"The court of Kessol now sits at Kessol Spire: its walls want a stronger guard."});
         },
         true},
        {"EventCastleTakenByTactic", [&] { return new CDlgCastleTakenByTacticAbility(pOtherCapital, pChild); }},
        {"EventAgentsMissionResult",
         [&]
         {
             return new CDlgAINinjaMissionResult(&mission, &campaign,
                                                 GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"));
         }},
        {"EventNationColourChanged", [&] { return new CDlgNationColorChange(pOther); }},
        // A treasure sent by a daughter married abroad, and an item's own sheet.
        {"EventSpecialItemFromDaughter",
         [&]
         {
             return new CDlgSpecialItem(CDlgSpecialItem::FILEID_DAUGHTER_GIFT, campaign.m_SpecialItemList.GetAt(0),
                                        pChild, 0, "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_DAUGHTER");
         }},
        {"SpecialItemSheet", [&] { return new CDlgSpecialItemInfo(campaign.m_SpecialItemList.GetAt(1)); }},
        {"EventNewNation", [&] { return new CDlgNewNation(pOther, pPlayer); }},
        {"EventTacticFailed", [&] { return new CDlgTacticAbilityFailure(pChild, 4); }},
        {"EventGuestOffersService", [&] { return new CDlgNonVendorVisitor(pChild, 480, true); }},
        {"EventNationEliminated",
         [&] { return new CDlgNationEliminated(false, pOther, pPlayer, "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ANNEXED"); }},
        // The confirmations about a person: with its cost and the person's marks, as a card aimed
        // at another nation's ruler, and with the forecast of who would follow a new governor.
        {"ConfirmGovernorCost",
         [&]
         {
             return new CDDDlgConfirmWithPortrait(pPlayer->GetRuler(false), CPoint2i(213, 171), CPoint2i(36, 65),
                                                  GAME_GetEditionPath("images\\wrld\\dlgEngageArmy_bkgnd.bmp"),
                                                  CPoint2i(150, 40), CPoint2i(333, 298), CPoint2i(433, 298),
                                                  CDDDlgConfirmWithPersonInfo::NEW_GOVERNOR_WARNING, 350,
                                                  CONFIRM_FLAGS_YES_NO, true, false, true);
         }},
        {"ConfirmMessengerCard",
         [&]
         {
             CDDDlgConfirmWithPortrait::SCard card;
             card.ptPanel = CPoint2i(110, 62);
             card.pPanelPicture = "Cirn\\images\\wrld\\dlgEventWithOptions_DialogRight.bmp";
             card.pCardTag = "LOCALTEXT_STD_WRLD_VISITORDLG_BASICQUESTION_NINJA";
             card.pTarget = pOther->GetRuler(false);
             card.ptTargetPortrait = CPoint2i(250, 185);
             return new CDDDlgConfirmWithPortrait(pChild, CPoint2i(213, 171), CPoint2i(36, 65),
                                                  GAME_GetEditionPath("images\\wrld\\dlgEngageArmy_bkgnd.bmp"),
                                                  CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298),
                                                  "LOCALTEXT_STD_WRLD_VISITORDLG_MAIN_MSG", card, CONFIRM_FLAGS_YES_NO,
                                                  true, true, true);
         }},
        {"ConfirmNewGovernorForecast",
         [&]
         {
             return new CDDDlgConfirmWithPersonInfo(
                 pChild, *campaign.GetNationCastles(KESSOL), CPoint2i(100, 100),
                 GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp"), FILE_GetFileName(215),
                 FILE_GetFileName(216), CPoint2i(289, 40), CPoint2i(333, 298), CPoint2i(433, 298),
                 CDDDlgConfirmWithPersonInfo::NEW_GOVERNOR_WARNING, false, CONFIRM_FLAGS_YES_NO, true, false);
         }},
        // A merchant's item for its price; a leader's raise of his castle's supplies.
        {"ConfirmMerchantItem", [&] { return new CDlgConfirmSpecialItem(campaign.m_SpecialItemList.GetAt(2), 1850); }},
        {"ConfirmRaiseMaxInventory",
         [&]
         {
             CDlgConfirmRaiseMaxInventory::SLayout layout;
             layout.pPanel = "images\\wrld\\dlgEventWithOptions_DialogRightBig.bmp";
             return new CDlgConfirmRaiseMaxInventory(
                 pPlayer->GetRuler(false), 600, 250, CPoint2i(213, 171),
                 GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndSpecialAbilityIncreseCityMaxInv.BMP"),
                 CPoint2i(333, 298), CPoint2i(433, 298), layout, 5,
                 "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_RAISE_MAX_INVENTORY_SUPPLIES", false);
         }},
        // A neighbour's envoy brings a treaty: his portrait and his words beside the two nations.
        {"ConfirmTreatyWithEnvoy",
         [&]
         {
             return new CDDDlgConfirmTreaty(
                 pOther->GetRuler(false), pOther, pPlayer, CPoint2i(213, 171),
                 GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOfferWithoutBubble.bmp"),
                 FILE_GetFileName(215), FILE_GetFileName(216), CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298),
                 nullptr, false, CONFIRM_FLAGS_YES_NO);
         }},
        {"ChooseAllyTarget",
         [&]
         {
             std::vector<CDDDlgMessageWithOptions::SNationOption> nations;
             CTextBlockList names;
             for (CNation* pNation : campaign.m_NationList)
                 if (pNation && pNation != pPlayer && nations.size() < 5)
                 {
                     nations.push_back({pNation->GetID(), pNation->m_nNationFlagID});
                     auto* pName = new CTextBlock;
                     const std::string name = pNation->GetName().GetText();
                     pName->SetText(std::u16string(name.begin(), name.end()));
                     pName->m_nFontID = 30;
                     names.Add(pName);
                 }
             return new CDDDlgMessageWithOptions(
                 nations, CPoint2i(213, 120), "LOCALTEXT_STD_TREATY_MAIN_MESSAGE", nullptr, &names,
                 GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp"), CPoint2i(213 + 60, 120 + 110), 8,
                 nullptr, 5, CPoint2i(333, 298), CPoint2i(433, 298), true, true, 195, CPoint2i(65, 27),
                 CDDDlgMessageWithOptions::KIND_ALLY_TARGET, -1, 2, 0x1800);
         }},
    };
    for (const SNotice& notice : notices)
    {
        SCOPED_TRACE(notice.pName);
        pMap->m_DialogQueue.push_back(notice.make());
        const STestFrame shown = Play(4);
        CDDDialog* pDialog = pMap->GetDialog();
        ASSERT_NE(pDialog, nullptr) << "the queued notice did not open";
        ExpectShown(*pDialog, shown, map);
        if (auto* pTreaty = dynamic_cast<CDDDlgConfirmTreaty*>(pDialog))
        {
            // The envoy's card stands whole beside the nations' titles and flags, not over them.
            const CPerson* pEnvoy = pOther->GetRuler(false);
            ASSERT_NE(pEnvoy, nullptr);
            const int32_t nPortrait = pEnvoy->GetID() + CDDDlgConfirmTreaty::ENVOY_PORTRAIT;
            ASSERT_NE(pTreaty->GetSprite(nPortrait), nullptr) << "the envoy shows no portrait";
            for (const std::string& fault : TEST_PictureOverlaps(*pTreaty, nPortrait,
                                                                 {pOther->GetID() + CDDDlgConfirmTreaty::FLAG_LEFT,
                                                                  pPlayer->GetID() + CDDDlgConfirmTreaty::FLAG_RIGHT}))
                ADD_FAILURE() << fault;
        }
        TEST_SaveFrame(shown, "screens", std::string(notice.pName) + ".png");
        // A left click closes each notice; the guest's question is answered no.
        if (notice.bByEscape)
            Send(WM_KEYDOWN, VK_ESCAPE, 0);
        else if (dynamic_cast<CDlgNonVendorVisitor*>(pDialog) || dynamic_cast<CDDDlgConfirm*>(pDialog))
            Send(WM_CHAR, 'n', 0);
        else if (dynamic_cast<CDDDlgMessageWithOptions*>(pDialog))
            pMap->CloseDialog();
        else
            Click(pDialog->GetTopLeft().x + 200, pDialog->GetTopLeft().y + 150);
        Play(2);
        EXPECT_EQ(pMap->GetDialog(), nullptr) << (notice.bByEscape ? "Esc" : "a click") << " did not close the notice";
    }
    CloseAndTearDown();
}

// A commander of the player's asks leave to use his ruse on another nation's capital; the player
// presses Y. Over several draws of the campaign's stream the castle is taken (its owner is the
// player's nation and the taken notice follows) or the ruse fails (the owner stays, the failure
// notice follows); N leaves everything as it was.
TEST_F(EventDialogsWindowTest, ACommanderAllowedHisRuseTakesTheCastleOrPaysForIt)
{
    int32_t nTaken = 0;
    int32_t nFailed = 0;
    for (DWORD nSeed : {3u, 7u, 11u, 19u, 23u, 42u, 5u, 13u, 29u, 31u, 37u, 53u})
    {
        SCOPED_TRACE(nSeed);
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(EVENTS_CAMPAIGN);
        ASSERT_NE(pCampaign, nullptr);
        FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
        CDDModeWrld* pMap = OpenMap(pCampaign);
        ASSERT_NE(pMap, nullptr);
        CCampaignData& campaign = *pMap->GetCampaignData();
        CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(KESSOL);
        ASSERT_NE(pCapital, nullptr);
        CWorldArmy* pArmy = RaiseEventArmyAt(*pCapital);
        ASSERT_NE(pArmy, nullptr);
        ASSERT_GT(pArmy->m_Officers.GetCount(), 0);
        CPerson* pCommander = pArmy->m_Officers.GetAt(1);
        ASSERT_NE(pCommander, nullptr) << "the player has no army";
        // The castle that is no capital, of another nation, whose take chance with the player's army
        // at its gate (the defenders' strength against his, its people) lies nearest even: the
        // ruse takes it on some seeds and fails on others.
        CCastle* pTarget = nullptr;
        int32_t nBestOdds = 0;
        for (CCastle* pCastle : campaign.GetCastleList())
        {
            if (pCastle->GetNationID() == KESSOL || pCastle->GetNationID() < 0 || pCastle->IsCapital())
                continue;
            // The player's army, still at home, joins the foes the castle counts once war is declared.
            int32_t nHostile = 0;
            int32_t nOwn = 0;
            pCastle->GetStrengthRatio(2, &nHostile, &nOwn);
            const double dRatio =
                static_cast<double>(nOwn) / std::max<double>(1.0, nHostile + pArmy->GetStrength(true, true));
            const int32_t nOdds = std::abs(CCampaignData::GetTacticTakeChance(dRatio, pCastle->GetPopulation()) - 50);
            if (!pTarget || nOdds < nBestOdds)
            {
                pTarget = pCastle;
                nBestOdds = nOdds;
            }
        }
        ASSERT_NE(pTarget, nullptr);
        const int32_t nOwner = pTarget->GetNationID();
        campaign.FindNation(KESSOL)->DeclareWar(campaign.FindNation(nOwner), 0, 0, nullptr, nullptr);
        MoveEventArmy(campaign, *pArmy, pTarget->GetMapPoint());
        // Refused first: nothing changes and nothing follows.
        pMap->AskTacticAbility(pCommander, pTarget);
        Play(4);
        ASSERT_NE(dynamic_cast<CDlgConfirmTacticAbility*>(pMap->GetDialog()), nullptr) << "not asked";
        if (nSeed == 3u)
            TEST_SaveFrame(Play(1), "screens", "ConfirmTacticAbility.png");
        Send(WM_CHAR, 'n', 0);
        Play(3);
        EXPECT_EQ(pMap->GetDialog(), nullptr);
        EXPECT_EQ(pTarget->GetNationID(), nOwner);
        // A ruse on his own nation's castle is refused: no roll, no notice.
        if (nSeed == 3u)
        {
            pMap->AskTacticAbility(pCommander, pCapital);
            Play(4);
            Send(WM_CHAR, 'y', 0);
            Play(4);
            EXPECT_EQ(pMap->GetDialog(), nullptr);
            EXPECT_EQ(pCapital->GetNationID(), KESSOL);
        }
        // Then allowed.
        pMap->AskTacticAbility(pCommander, pTarget);
        Play(4);
        ASSERT_NE(dynamic_cast<CDlgConfirmTacticAbility*>(pMap->GetDialog()), nullptr);
        MATH_SeedRandomStream(0, nSeed);
        Send(WM_CHAR, 'y', 0);
        Play(4);
        CDDDialog* pNotice = pMap->GetDialog();
        const bool bTaken = pTarget->GetNationID() == KESSOL;
        if (bTaken)
        {
            ++nTaken;
            EXPECT_NE(dynamic_cast<CDlgCastleTakenByTacticAbility*>(pNotice), nullptr);
        }
        else
        {
            ++nFailed;
            EXPECT_EQ(pTarget->GetNationID(), nOwner);
            EXPECT_NE(dynamic_cast<CDlgTacticAbilityFailure*>(pNotice), nullptr);
        }
        CloseAndTearDown();
    }
    EXPECT_GT(nTaken, 0);
    EXPECT_GT(nFailed, 0);
}

// The player clicks his castles on the map: at one an officer complains of his reward, at another
// an advisor, seeing the ruler unloved, gives his advice; each talk is looked at and closed with a
// click, and a second visit finds everybody quiet.
TEST_F(EventDialogsWindowTest, APersonStepsForwardWhenThePlayerOpensHisCastle)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(EVENTS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    // The map opens on the capital, whose persons may speak at once; the talks are set up after.
    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    // Two castles of the player's, each with a grown person who is neither ruler nor agent.
    struct STalkAt
    {
        int32_t nCastleID;
        int32_t nPersonID;
    };
    std::vector<STalkAt> talks;
    for (CCastle* pCastle : campaign.GetCastleList())
    {
        if (!pCastle || pCastle->GetNationID() != KESSOL || talks.size() == 2)
            continue;
        CPersonList present;
        pCastle->CollectPersons(present, false, false, -1, false, true, true);
        CPerson* pSpeaker = nullptr;
        for (CPerson* pPerson : present)
        {
            pPerson->m_dwNoticeFlags = 0;
            pPerson->GetMemory().m_dwComplaintFlags = 0x800;
            if (!pSpeaker && pPerson->HasComplaint())
                pSpeaker = pPerson;
            pPerson->GetMemory().m_dwComplaintFlags = 0;
        }
        if (pSpeaker)
        {
            pCastle->SetPolicy(0);
            talks.push_back({pCastle->m_nCastleID, pSpeaker->GetID()});
        }
    }
    ASSERT_EQ(talks.size(), 2u);
    CPerson* pComplainer = campaign.FindPerson(talks[0].nPersonID);
    pComplainer->m_dwNoticeFlags = PERSON_TALK_COMPLAINT;
    pComplainer->GetMemory().m_dwComplaintFlags = 0x800;
    pComplainer->GetMemory().m_lstVoicedComplaints.RemoveAll();
    campaign.FindPerson(talks[1].nPersonID)->m_dwNoticeFlags = PERSON_TALK_ADVICE;
    campaign.FindNation(KESSOL)->GetRulerNoCheck()->m_nPopularity = 0;

    // Centres the castle, clicks it as the player would, and gives back the talk that opened.
    auto visit = [&](int32_t nCastleID) -> CDDDlgClickableImage*
    {
        const CCastle* pCastle = campaign.FindCastle(nCastleID);
        pMap->GetScrollScene()->CenterOn(pCastle->GetMapPoint());
        Send(WM_MOUSEMOVE, 0, At(512, 40));
        Play(2);
        const CPoint2i at = pCastle->GetMapPoint() - pMap->GetScrollScene()->m_rcView.GetTopLeft();
        Click(at.x, at.y);
        Play(2);
        return dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog());
    };
    const char* const SHOTS[] = {"CastleTalkComplaint.png", "CastleTalkAdvice.png"};
    for (size_t i = 0; i < talks.size(); ++i)
    {
        CDDDlgClickableImage* pTalk = visit(talks[i].nCastleID);
        ASSERT_NE(pTalk, nullptr) << SHOTS[i] << ": nobody spoke";
        ASSERT_NE(pTalk->m_pPerson, nullptr);
        EXPECT_EQ(pTalk->m_pPerson->GetID(), talks[i].nPersonID);
        const CTextBlock* pSpeech = pTalk->GetTextBlock(1);
        ASSERT_NE(pSpeech, nullptr);
        EXPECT_GT(pSpeech->GetTextLength(), 20) << SHOTS[i] << ": the speaker says nothing";
        EXPECT_NE(pSpeech->GetTextString(), u"?");
        // The words wrap across the speech panel, not in a strip of it, and stay on it.
        ASSERT_NE(pTalk->m_pPictureSprite, nullptr);
        const CGameFont* pSpeechFont = UI_GetFont(pSpeech->m_nFontID);
        ASSERT_NE(pSpeechFont, nullptr);
        const CSize2i speechSize = pSpeechFont->GetTextSize(pSpeech->GetTextString().c_str(), 1);
        EXPECT_GT(speechSize.cx, pTalk->m_pPictureSprite->m_nWidth / 2) << SHOTS[i];
        EXPECT_LE(speechSize.cy, pTalk->m_pPictureSprite->m_nHeight) << SHOTS[i];
        const CTextBlock* pHeading = pTalk->GetTextBlock(0);
        ASSERT_NE(pHeading, nullptr);
        EXPECT_NE(pHeading->GetTextString(), u"?");
        EXPECT_EQ(pTalk->GetSprite(0)->GetImageSet()->GetCellWidth(), EVENT_MEDIUM_WIDTH);
        TEST_SaveFrame(Play(3), "screens", SHOTS[i]);
        const CPoint2i at = pTalk->GetTopLeft();
        Click(at.x + 150, at.y + 300);
        Play(2);
        EXPECT_EQ(pMap->GetDialog(), nullptr) << "a click did not close the talk";
        // The castle's panel came up under the talk; Esc puts it away once it rests.
        Play(40);
        Send(WM_KEYDOWN, VK_ESCAPE, 0);
        Send(WM_KEYUP, VK_ESCAPE, 0);
        Play(40);
        ASSERT_TRUE(pMap->IsMapFree()) << "the castle's panel stayed";
    }
    EXPECT_TRUE(campaign.FindPerson(talks[0].nPersonID)->GetMemory().m_lstVoicedComplaints.Contains(0x800));
    pMap->CloseDialog();
    EXPECT_EQ(visit(talks[0].nCastleID), nullptr) << "the complaint was made twice";
    CloseAndTearDown();
}

// A turn's offers as the player meets them on the map: a computer nation's envoy offers a political
// treaty and the player signs it with his key; a marriage he refuses with too little friendliness
// left brings war, and the result is shown; a guest of his capital offers his service and is taken.
TEST_F(EventDialogsWindowTest, ThePlayerAnswersATreatyAMarriageAndAGuestHimself)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(EVENTS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation* pPlayer = campaign.FindNation(KESSOL);
    CNation* pOther = nullptr;
    for (CNation* pNation : campaign.m_NationList)
        if (pNation && pNation != pPlayer && pNation->GetRuler(false) && !pNation->IsAtWarWithNation(pPlayer) &&
            !pNation->HasPoliticalTreatyWith(pPlayer) && !pOther)
            pOther = pNation;
    ASSERT_NE(pOther, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame map = Play(2);

    // The envoy's treaty: the dialog the map raises for the offer, answered yes.
    STreatyOffer offer;
    offer.nType = TREATY_OFFER_POLITICAL;
    offer.nFromNationID = pOther->GetID();
    offer.nToNationID = KESSOL;
    offer.nMinisterID = pOther->GetPrimeMinisterID(false);
    CDlgTreatyOffer* pOffer = CDlgTreatyOffer::Build(offer, campaign);
    ASSERT_NE(pOffer, nullptr);
    pMap->NewDialog(pOffer);
    const STestFrame asked = Play(4);
    ExpectShown(*pOffer, asked, map);
    TEST_SaveFrame(asked, "screens", "TreatyOfferPolitical.png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);
    EXPECT_TRUE(pPlayer->HasPoliticalTreatyWith(pOther)) << "the player's yes did not sign";

    // A marriage refused at friendliness 49: war, and the map tells him.
    CPerson* pChild = nullptr;
    for (CPerson* pPerson : campaign.GetPersonList())
        if (pPerson && pPerson->m_nNationID == KESSOL && pPerson->m_nFatherID == pPlayer->GetRulerID(false))
            pChild = pPerson;
    ASSERT_NE(pChild, nullptr);
    CNation* pSuitor = nullptr;
    for (CNation* pNation : campaign.m_NationList)
        if (pNation && pNation != pPlayer && pNation != pOther && pNation->GetRuler(false) &&
            !pNation->IsAtWarWithNation(pPlayer) && !pSuitor)
            pSuitor = pNation;
    ASSERT_NE(pSuitor, nullptr);
    pSuitor->AdjustFriendliness(pPlayer, 49 - pSuitor->GetFriendliness(pPlayer), 0);
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_MARRIAGE_OFFER;
    request.offer.nType = TREATY_OFFER_MARRIAGE;
    request.offer.nFromNationID = pSuitor->GetID();
    request.offer.nToNationID = KESSOL;
    const bool bChildIsMale = pChild->m_bMale != 0;
    request.offer.nManID = bChildIsMale ? pChild->m_nID : pSuitor->GetRulerID(false);
    request.offer.nWomanID = bChildIsMale ? pSuitor->GetRulerID(false) : pChild->m_nID;
    ASSERT_TRUE(pMap->QueueEventDialog(request));
    Play(4);
    CDDDialog* pMarriage = pMap->GetDialog();
    ASSERT_NE(pMarriage, nullptr);
    // N leaves the offer open; the No button answers it.
    Send(WM_CHAR, 'n', 0);
    Play(2);
    ASSERT_EQ(pMap->GetDialog(), pMarriage);
    ClickSprite(pMarriage->GetSprite(CONFIRM_ID_BUTTON_NO));
    const STestFrame told = Play(4);
    EXPECT_TRUE(pSuitor->IsAtWarWithNation(pPlayer)) << "the refused house did not go to war";
    ASSERT_NE(dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog()), nullptr) << "the war was not told";
    TEST_SaveFrame(told, "screens", "MarriageRefusedWar.png");
    pMap->CloseDialog();
    Play(2);

    // A guest of the capital offers his service, as the round's visitors raise it, and is taken.
    CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(KESSOL);
    ASSERT_NE(pCapital, nullptr);
    CPerson* pGuest = nullptr;
    for (CPerson* pPerson : pCapital->m_PersonList)
        if (pPerson && pPerson->GetJob() == PERSON_JOB_VISITOR && !pGuest)
            pGuest = pPerson;
    if (!pGuest)
    {
        pGuest = pCapital->CreateRandomPerson(0, nullptr, "data\\cmn");
        ASSERT_NE(pGuest, nullptr);
    }
    pGuest->m_nNationID = KESSOL;
    pGuest->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    pCapital->m_Resource.m_nGold = std::max(pCapital->m_Resource.m_nGold, 1000);
    pMap->OnGuestOffersService(pGuest, pCapital->m_Resource.m_nGold);
    const STestFrame guest = Play(4);
    ASSERT_NE(dynamic_cast<CDlgNonVendorVisitor*>(pMap->GetDialog()), nullptr) << "the guest did not ask";
    TEST_SaveFrame(guest, "screens", "GuestOffersService.png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    EXPECT_NE(pGuest->GetJob(), PERSON_JOB_VISITOR) << "the guest was not taken into service";
    CloseAndTearDown();
}
