// The notices the world map asks for about persons and castles, registered at start-up.
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DialogHelpers.h"
#include "events/DlgAINinjaMissionResult.h"
#include "events/DlgAssassinationResult.h"
#include "events/DlgBabyBorn.h"
#include "events/DlgCannotJoinArmy.h"
#include "events/DlgCapitalMoved.h"
#include "events/DlgConfirmRaiseMaxInventory.h"
#include "events/DlgConfirmSpecialItem.h"
#include "events/DlgGeneralEvent.h"
#include "events/DlgJuskEvent.h"
#include "events/DlgJuskQuestion.h"
#include "events/DlgMoraleBoost.h"
#include "events/DlgNationColorChange.h"
#include "events/DlgNationEliminated.h"
#include "events/DlgNewNation.h"
#include "events/DlgPersonDeath.h"
#include "events/DlgRebellion.h"
#include "events/DlgSpecialItem.h"
#include "events/DlgStoryEvent.h"
#include "events/EventDialogParts.h"
#include "nations/Job.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/EditionTexts.h"
#include "shell/FilePath.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"
#include "worldmap/WrldNoticeHooks.h"

namespace
{
// The capture notice is the death notice without a cause.
constexpr int32_t NOTICE_CAPTURE_CAUSE = -1;
// Right of the item's icon, which our pictures make 120 pixels wide.
const CPoint2i NOTICE_CITIZEN_GIFT_TEXT_AT(180, 53);
// Passed to ConstructLayout9FromFileID as a file id, unlike the other pictures here, which are
// given by path.
constexpr int32_t NOTICE_TITLE_PICTURE = 3723;

// The mission report's picture says whether the agents failed; a tree without those pictures shows
// the plain notice background.
std::string NoticeMissionBackground(const CJob& job)
{
    // The result type is a set of bits, and either failure bit alone is enough. A job with neither
    // bit set gets the success picture.
    const bool bFailed = (job.m_dwResultType & (JOB_RESULTS_FAILURE | JOB_RESULTS_FAILURE_CAUGHT)) != 0;
    const std::string path = GAME_GetEditionPath(bFailed ? "images\\wrld\\dlgAINinjaResults_bkgnd_failure.bmp"
                                                         : "images\\wrld\\dlgAINinjaResults_bkgnd_success.bmp");
    // The file is looked for under the path FILE_GetPath makes of it, but the edition path itself
    // is returned, as it is for the default picture.
    if (PLAT_FileExists(FILE_GetPath(path.c_str()).c_str()))
        return path;
    return GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp");
}

CDDDialog* BuildCapitalMovedNotice(const SCapitalMovedNotice& notice, CCampaignData& campaign)
{
    // Both castles and the conquered nation must still be found, or there is no notice. The
    // conquering nation is looked up without a test, so the dialog can be handed null for it.
    CCastle* pOld = campaign.FindCastle(notice.nOldCapitalID);
    CCastle* pNew = campaign.FindCastle(notice.nNewCapitalID);
    CNation* pConquered = campaign.FindNation(notice.nConqueredNationID);
    if (!pOld || !pNew || !pConquered)
        return nullptr;
    return new CDlgCapitalMoved(pOld, pNew, pConquered, campaign.FindNation(notice.nConqueringNationID));
}

// The ruler's rise at court: his portrait, whose rise it is, and the old and the new title side by
// side under their labels.
CDDDialog* BuildTitlePromotionNotice(const SWrldNoticeRequest& request)
{
    if (!request.pPerson)
        return nullptr;
    auto* pNotice = CDDDlgClickableImage::ConstructLayout9FromFileID(
        NOTICE_TITLE_PICTURE, CPoint2i(213, 171), CPoint2i(50, 100), request.pPerson, 0,
        request.bPlayers ? "LOCALTEXT_STD_WRLD_TITLE_PROMOTION_PLAYERS" : "LOCALTEXT_STD_WRLD_TITLE_PROMOTION_AI",
        CPoint2i(65, 27), true, false);
    // Gives the point just after a block on its own line, relative to the dialog: the block's
    // position less the dialog's top left corner, plus the text's measured width and a gap of 10.
    // A label placed at x 140 whose text is 60 wide puts its title at 210. The const_cast is there
    // because the measuring function takes a non-const block.
    const auto rightOf = [pNotice](const CTextBlock* pBlock)
    {
        CTextBlock* pShown = const_cast<CTextBlock*>(pBlock);
        return CPoint2i(pBlock->m_nX - pNotice->GetTopLeft().x + GAME_GetTextBlockSize(pShown, -1).cx + 10,
                        pBlock->m_nY - pNotice->GetTopLeft().y);
    };
    const CTextBlock* pOldLabel = EVT_AddText(*pNotice, 2, "LOCALTEXT_STD_WRLD_TITLE_OLD", CPoint2i(140, 105));
    // If the label could not be made there is nothing to measure, so the title goes 100 right of
    // the label's column, at x 240.
    const CPoint2i oldAt = pOldLabel ? rightOf(pOldLabel) : CPoint2i(240, 105);
    const CTextBlock* pOld = pNotice->NewTextBlock(3, GAME_GetPalaceRankTitle(request.nOldTitle), oldAt);
    // This y is the fallback for when the old title has no block. Otherwise the second row starts
    // 10 below the measured bottom of the old title, so a title that wraps pushes it down: one at
    // y 105 and 32 high gives 147, not 125.
    CPoint2i newLabelAt(140, oldAt.y + 20);
    if (pOld)
        newLabelAt.y =
            pOld->m_nY - pNotice->GetTopLeft().y + GAME_GetTextBlockSize(const_cast<CTextBlock*>(pOld), -1).cy + 10;
    const CTextBlock* pNewLabel = EVT_AddText(*pNotice, 4, "LOCALTEXT_STD_WRLD_TITLE_NEW", newLabelAt);
    // The new title follows its own label as the old one did, with the same fallback of 100 to the
    // right.
    pNotice->NewTextBlock(5, GAME_GetPalaceRankTitle(request.nNewTitle),
                          pNewLabel ? rightOf(pNewLabel) : newLabelAt + CPoint2i(100, 0));
    return pNotice;
}

// A gift of a special item shows the item; a daughter's gift her portrait and her words, a
// citizen's the people's message above the item.
CDDDialog* BuildGiftNotice(const SGeneralEventNotice& notice, CCampaignData& campaign)
{
    CSpecialItem* pItem = campaign.m_SpecialItemList.GetAt(notice.nItemIndex);
    CDlgSpecialItem* pGift = nullptr;
    // Only the daughter's gift is tested for, so any other kind would be shown as the citizens'
    // gift. BuildNoticeDialog calls this for those two kinds alone.
    if (notice.eKind == GENERAL_EVENT_DAUGHTER_GIFT)
        pGift = new CDlgSpecialItem(CDlgSpecialItem::FILEID_DAUGHTER_GIFT, pItem, campaign.FindPerson(notice.nPersonID),
                                    0, "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_DAUGHTER");
    else
    {
        // This form of the constructor is given no text, so the message is added as a block of its
        // own afterwards.
        pGift = new CDlgSpecialItem(CDlgSpecialItem::FILEID_CITIZEN_GIFT, pItem);
        pGift->NewTextBlock(CDlgSpecialItem::TEXT_MESSAGE,
                            DLG_GetTextTemplate("LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_CITIZEN"),
                            NOTICE_CITIZEN_GIFT_TEXT_AT);
    }
    return pGift;
}

// A story event of the Jusk and Yarv editions: its notice, its question, the merchant's item or
// a leader's raise; nothing when the item or the leader is gone.
CDDDialog* BuildJuskEventDialog(const SStoryEventNotice& notice, CCampaignData& campaign)
{
    // There is no default case: a value not listed here leaves the switch and gives null, as a
    // missing item or leader does.
    switch (notice.eShow)
    {
    case STORY_SHOW_NOTICE:
        return new CDlgJuskEvent(notice, campaign);
    // Both kinds of question open the same dialog. It receives the whole notice, eShow included.
    case STORY_SHOW_QUESTION:
    case STORY_SHOW_CHEAT_QUESTION:
        return new CDlgJuskQuestion(notice);
    case STORY_SHOW_MERCHANT:
    {
        // The notice carries the item's type, not a pointer, so the item is looked up when the
        // dialog is built and may be gone by then.
        CSpecialItem* pItem = campaign.m_SpecialItemList.FindByType(notice.nItemType);
        return pItem ? new CDlgConfirmSpecialItem(pItem, notice.nPrice) : nullptr;
    }
    case STORY_SHOW_RAISE:
    {
        CPerson* pLeader = campaign.FindPerson(notice.nPersonID);
        if (!pLeader)
            return nullptr;
        // Only the panel picture is replaced; the rest of the layout stays as SLayout sets it up.
        CDlgConfirmRaiseMaxInventory::SLayout layout;
        layout.pPanel = "images\\wrld\\dlgEventWithOptions_DialogRightBig.bmp";
        return new CDlgConfirmRaiseMaxInventory(pLeader, notice.nPrice, notice.nAmount, CPoint2i(213, 171),
                                                GAME_GetEditionPath(notice.pPicture), CPoint2i(333, 298),
                                                CPoint2i(433, 298), layout, notice.nKind, notice.pKey, false);
    }
    }
    return nullptr;
}

// Each case reads only the fields of the request that belong to its kind. A null result means
// there is no dialog to show, so the objects a dialog depends on are tested here, before it is
// constructed.
CDDDialog* BuildNoticeDialog(const SWrldNoticeRequest& request, CCampaignData& campaign)
{
    switch (request.eKind)
    {
    case WRLD_NOTICE_DEATH:
        return request.pPerson ? new CDlgPersonDeath(request.pPerson, request.nCause, campaign) : nullptr;
    case WRLD_NOTICE_CAPTURED:
        return request.pPerson ? new CDlgPersonDeath(request.pPerson, NOTICE_CAPTURE_CAUSE, campaign) : nullptr;
    case WRLD_NOTICE_REBELLION:
        // The castle is looked up only to see that it exists. The dialog is given the notice and
        // the campaign, not the castle.
        return campaign.FindCastle(request.rebellion.nCastleID) ? new CDlgRebellion(request.rebellion, campaign)
                                                                : nullptr;
    case WRLD_NOTICE_GENERAL_EVENT:
        // Gifts arrive as general events but need the item's dialog, so they are picked out before
        // the general one is made.
        if (request.general.eKind == GENERAL_EVENT_CITIZEN_GIFT || request.general.eKind == GENERAL_EVENT_DAUGHTER_GIFT)
            return BuildGiftNotice(request.general, campaign);
        return new CDlgGeneralEvent(request.general, campaign);
    case WRLD_NOTICE_BABY_BORN:
        return request.pPerson ? new CDlgBabyBorn(request.pPerson, campaign) : nullptr;
    case WRLD_NOTICE_CANNOT_JOIN:
        return new CDlgCannotJoinArmy(request.nJoinFlags);
    case WRLD_NOTICE_MORALE_BOOST:
        // The person is tested first, then the army by its id. The dialog is handed that id rather
        // than the army.
        return request.pPerson && campaign.FindWorldArmy(request.nArmyID)
                   ? new CDlgMoraleBoost(request.pPerson, request.nArmyID, request.nMessage)
                   : nullptr;
    case WRLD_NOTICE_CAPITAL_MOVED:
        return BuildCapitalMovedNotice(request.capital, campaign);
    // The dialog's first argument is the reverse of bMilitary, and the text depends on the same
    // flag, so the two have to change together. Only the eliminated nation is required; the other
    // one is passed on untested.
    case WRLD_NOTICE_NATION_ELIMINATED:
        // A nation taken by force is eliminated; one handed over in peace is annexed.
        return request.pNation
                   ? new CDlgNationEliminated(!request.bMilitary, request.pNation, request.pOtherNation,
                                              request.bMilitary ? "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ELIMINATED"
                                                                : "LOCALTEXT_STD_WRLD_NATIONELIM_MSG_ANNEXED")
                   : nullptr;
    // As with an elimination, the second nation may be null when it reaches the dialog.
    case WRLD_NOTICE_NEW_NATION:
        return request.pNation ? new CDlgNewNation(request.pNation, request.pOtherNation) : nullptr;
    case WRLD_NOTICE_COLOUR_CHANGED:
        return request.pNation ? new CDlgNationColorChange(request.pNation) : nullptr;
    case WRLD_NOTICE_ASSASSINATION:
        return new CDlgAssassinationResult(request.nAssassination);
    case WRLD_NOTICE_JUSK_EVENT:
        return BuildJuskEventDialog(request.story, campaign);
    case WRLD_NOTICE_TITLE_PROMOTION:
        return BuildTitlePromotionNotice(request);
    case WRLD_NOTICE_STORY_EVENT:
        return new CDlgStoryEvent(request.storyTitle, request.storyTexts);
    case WRLD_NOTICE_AGENT_MISSION:
        // The report reads the job only while it is made.
        return request.pJob ? new CDlgAINinjaMissionResult(const_cast<CJob*>(request.pJob), &campaign,
                                                           NoticeMissionBackground(*request.pJob).c_str())
                            : nullptr;
    }
    // Reached by a request whose kind has no case above.
    return nullptr;
}

// Constructing this object at start-up hands the builder over. Everything here has internal
// linkage, so no other source file can call the builder by name, and without this object its
// notices would not be made.
SNoticeDialogRegistration s_noticeRegistration(BuildNoticeDialog);
} // namespace
