// The gift of an item in the editions that list the items: a row of the list carried onto a
// person's row (or onto his portrait on the card) asks whether he shall have it; a person of
// another nation, a faint row or a person who already carries five items is refused. Yes gives
// the item through the item's own operation (the one every caller uses, which also pleases him);
// its row then turns faint with his tiny portrait at its end, and he thanks the player.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "nations/Nation.h"
#include "palace/PalaceQuestion.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t GIFT_DRAG_THRESHOLD_SQUARED = 16;
constexpr int32_t GIFT_DRAG_DEPTH = 32766;
constexpr int32_t GIFT_ROW_CHOSEN = 1;
constexpr int32_t GIFT_MAX_ITEMS = 5;
constexpr float GIFT_GIVEN_ALPHA = 0.5f;
constexpr int32_t GIFT_HOLDER_PORTRAIT_BASE = 1061088;
const CPoint2i GIFT_HOLDER_PORTRAIT_AT(342, 2);
constexpr int32_t GIFT_CARD_PORTRAIT_BASE = 1362663;
// The spreadsheet's two row sprites of a person, by page 1 to 5 (+ person id).
struct SGiftRowBases
{
    int32_t nRow;
    int32_t nSecond;
};
constexpr SGiftRowBases GIFT_ROW_BASES[] = {
    {4047, 710580}, {54048, 760581}, {104049, 810582}, {154050, 860583}, {204051, 910584}};
constexpr int32_t GIFT_PERSON_SPAN = 50000;
// The thanks by the item's value class (0 the most precious), a ruler's own words first.
constexpr const char* GIFT_THANKS[][2] = {
    {"LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_HIGH_RULER",
     "LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_HIGH"},
    {"LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_MEDIUM_RULER",
     "LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_MEDIUM"},
    {"LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_LOW_RULER",
     "LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_THANK_YOU_LOW"},
};
} // namespace

void CDDDlgPalace::DragItemListRow(const CPoint2i& point)
{
    if (m_ptDragStart.x != NO_DRAG || m_ptDragStart.y != NO_DRAG)
    {
        const CPoint2i d = point - m_ptDragStart;
        if (d.x * d.x + d.y * d.y >= GIFT_DRAG_THRESHOLD_SQUARED)
        {
            m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
            // The pressed row gives the item; one already given stays where it is.
            for (int32_t i = 0; i < m_lstItems.GetCount() && !m_pDraggedItemSprite; ++i)
            {
                CSpecialItem* pItem = m_lstItems.GetAt(i);
                const CDDSprite* pRow = pItem ? GetSprite(ITEM_LIST_ROW_BASE + pItem->m_nType) : nullptr;
                if (!pRow || pRow->m_nColumn != GIFT_ROW_CHOSEN || pRow->IsTranslucent())
                    continue;
                CDDSprite* pCopy = GetSprite(ITEM_LIST_DRAG_BASE + pItem->m_nType);
                if (!pCopy)
                    pCopy = NewSprite2(GetImageSet(GetItemMiniImageSet(pItem)), ITEM_LIST_DRAG_BASE + pItem->m_nType, 0,
                                       0, GIFT_DRAG_DEPTH);
                if (!pCopy)
                    continue;
                pCopy->m_bNoHitTest = true;
                m_pDraggedItemSprite = pCopy;
                // The card shows the item carried.
                ShowItemDetails(m_lstItems.FindByType(m_nShownSpecialItemType), false);
                ShowItemDetails(pItem, true);
                m_nShownSpecialItemType = pItem->m_nType;
            }
        }
    }
    if (m_pDraggedItemSprite)
        MoveDraggedSprite(m_pDraggedItemSprite, point);
}

CPerson* CDDDlgPalace::FindGiftReceiverAt(const CPoint2i& point) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    if (!pCampaign || !pHit)
        return nullptr;
    const bool bPage = m_nSpreadSheetPage >= 1 && m_nSpreadSheetPage <= static_cast<int32_t>(std::size(GIFT_ROW_BASES));
    for (const int32_t nBase : {4047, 54048, 104049, 154050, 204051, GIFT_CARD_PORTRAIT_BASE})
    {
        const int32_t nPersonID = pHit->m_nID - nBase;
        if (nPersonID < 0 || nPersonID > GIFT_PERSON_SPAN)
            continue;
        CPerson* pPerson = pCampaign->GetPersonList().FindByID(nPersonID);
        if (!pPerson)
            return nullptr;
        // The point must lie on his own row of the page shown, or on his portrait on the card.
        const SGiftRowBases* pBases = bPage ? &GIFT_ROW_BASES[m_nSpreadSheetPage - 1] : nullptr;
        for (const int32_t nID : {pBases ? pBases->nRow + nPersonID : -1, pBases ? pBases->nSecond + nPersonID : -1,
                                  GIFT_CARD_PORTRAIT_BASE + nPersonID})
            if (const CDDSprite* pOn = GetSprite(nID); pOn && pOn->ContainsPoint(point, false, false, false))
                return pPerson;
        return nullptr;
    }
    return nullptr;
}

void CDDDlgPalace::DropItemOnPerson(const CPoint2i& point)
{
    CPerson* pPerson = m_pDraggedItemSprite ? FindGiftReceiverAt(point) : nullptr;
    if (pPerson)
    {
        const CDDSprite* pRow = GetPersonRow(*pPerson);
        if ((pRow && pRow->IsTranslucent()) || !m_pPlayerNation || pPerson->GetNationID() != m_pPlayerNation->GetID())
            ShowPictureMessage("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_NOT_OWN_PERSON", DLG_ID_GIFT_REFUSED, false);
        else if (pPerson->GetSpecialItemCount() >= GIFT_MAX_ITEMS)
            ShowPictureMessage("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_TOO_MANY_ITEMS", DLG_ID_GIFT_REFUSED, false);
        else if (!m_pSubDialog)
        {
            m_nParam1 = pPerson->GetID();
            m_nParam2 = m_pDraggedItemSprite->m_nID;
            SetSubDialog(PalaceNewYesNo("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_ASSIGN_USER_TO_ITEM_CONFIRM",
                                        CONFIRM_GIVE_ITEM));
        }
    }
    // Whatever the drop decided, the copy is put away.
    if (m_pDraggedItemSprite)
    {
        if (m_nDraggedSpriteDepth != -1)
            m_pDraggedItemSprite->SetDepth(m_nDraggedSpriteDepth);
        m_nDraggedSpriteDepth = -1;
        m_pDraggedItemSprite->SetVisible(false);
        m_pDraggedItemSprite = nullptr;
    }
}

bool CDDDlgPalace::HandleItemGiftClosing(CDDDialog* pChild)
{
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    if (!pConfirm || pChild->m_nTextID != CONFIRM_GIVE_ITEM)
        return false;
    if (pConfirm->m_bYes)
        GiveItemToPerson(m_nParam1, m_nParam2 - ITEM_LIST_DRAG_BASE);
    return true;
}

bool CDDDlgPalace::GiveItemToPerson(int32_t nPersonID, int32_t nType)
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->GetPersonList().FindByID(nPersonID) : nullptr;
    CSpecialItem* pItem =
        pCampaign && pCampaign->GetSpecialItems() ? pCampaign->GetSpecialItems()->FindByType(nType) : nullptr;
    if (!pPerson || !pItem || !pItem->GiveToPerson(pPerson, true))
    {
        ShowPictureMessage("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_TOO_MANY_ITEMS", DLG_ID_GIFT_REFUSED, false);
        return false;
    }
    // The row stays, faint, with its holder's face at its end.
    if (CDDSprite* pRow = GetSprite(ITEM_LIST_ROW_BASE + nType))
    {
        pRow->SetTranslucent(true, true);
        pRow->SetAlpha(GIFT_GIVEN_ALPHA);
        CDDSprite* pFace = GetSprite(GIFT_HOLDER_PORTRAIT_BASE + nType);
        if (!pFace)
            pFace = NewSlaveSprite2(pRow, GetTinyPortraitImageSet(*pPerson), GIFT_HOLDER_PORTRAIT_BASE + nType,
                                    GIFT_HOLDER_PORTRAIT_AT.x, GIFT_HOLDER_PORTRAIT_AT.y, 1);
        if (pFace)
            pFace->SetVisible(pRow->IsVisible());
    }
    ShowCardItems(pPerson, true);
    const int32_t nClass = std::clamp(pItem->GetValueClass(), 0, static_cast<int32_t>(std::size(GIFT_THANKS)) - 1);
    ShowPictureMessage(GIFT_THANKS[nClass][pPerson->IsRuler() ? 0 : 1], DLG_ID_GIFT_THANKS, false);
    return true;
}
