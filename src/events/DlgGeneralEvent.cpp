/*
 * Shows one of three notices, chosen by the notice's kind, which selects the background, the
 * message and the extra text. GetPicture and GetMessageKey map the kind by parallel switches and
 * must be extended together. The person and the item are looked up by the notice's id and index,
 * and whichever is not found is left out.
 */
#include "events/DlgGeneralEvent.h"

#include "campaign/CampaignData.h"
#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"

#include <string>

namespace
{
const CPoint2i GENERAL_EVENT_AT(213, 171);
constexpr int32_t GENERAL_EVENT_STAMP_SET = 9;
constexpr int32_t GENERAL_EVENT_PORTRAIT_SET = 1;

// Turns each byte into one UTF-16 unit; null gives an empty text. The step through unsigned char
// matters where char is signed: byte 0xE9 becomes 0x00E9, not 0xFFE9.
std::u16string GeneralEventWiden(const char* pText)
{
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

// The picture is chosen from the notice, not from m_eKind, because the base class is built before
// the members.
CDlgGeneralEvent::CDlgGeneralEvent(const SGeneralEventNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath(GetPicture(notice.eKind)), GENERAL_EVENT_AT, true), m_eKind(notice.eKind)
{
    m_pPerson = campaign.FindPerson(notice.nPersonID);
    AddStamp(GENERAL_EVENT_STAMP_SET);
    EVT_AddText(*this, TEXT_MESSAGE, GetMessageKey(m_eKind), CPoint2i(65, 27));
    if (m_pPerson)
    {
        EVT_AddMediumPortrait(*this, *m_pPerson, GENERAL_EVENT_PORTRAIT_SET, CPoint2i(36, 65), false);
        EVT_AddPlainText(*this, TEXT_NAME, m_pPerson->GetLocalizedName(), CPoint2i(281, 80), EVENT_NAME_FONT);
    }
    // A general who left has a speech and no item. For the other kinds the item's name is shown
    // instead, if the index finds one.
    if (m_eKind == GENERAL_EVENT_GENERAL_LEFT)
        EVT_AddText(*this, TEXT_SPEECH, "LOCALTEXT_STD_EVENTS_GENERAL_INFO_GENERAL_LEAVING_SPEECH", CPoint2i(281, 110));
    else if (const CSpecialItem* pItem = campaign.m_SpecialItemList.GetAt(notice.nItemIndex))
        EVT_AddPlainText(*this, TEXT_ITEM, GeneralEventWiden(pItem->m_strName.GetText()), CPoint2i(281, 180),
                         EVENT_NAME_FONT);
}

const char* CDlgGeneralEvent::GetPicture(EGeneralEvent eKind)
{
    switch (eKind)
    {
    case GENERAL_EVENT_GENERAL_LEFT:
        return "images\\wrld\\dlgEvent_bkgnd_DlgLeaveClanByLowLoyalty.bmp";
    case GENERAL_EVENT_CITIZEN_GIFT:
        return "images\\wrld\\dlgEvent_bkgnd_DlgReceiveSpecialItemFromCitizen.bmp";
    // Kinds not named above share the daughter's picture, matching the default in GetMessageKey.
    default:
        return "images\\wrld\\dlgEvent_bkgnd_DlgReceiveSpecialItemFromDaughter.bmp";
    }
}

const char* CDlgGeneralEvent::GetMessageKey(EGeneralEvent eKind)
{
    switch (eKind)
    {
    case GENERAL_EVENT_GENERAL_LEFT:
        return "LOCALTEXT_STD_EVENTS_GENERAL_INFO_GENERAL_LEAVING";
    case GENERAL_EVENT_CITIZEN_GIFT:
        return "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_CITIZEN";
    default:
        return "LOCALTEXT_STD_EVENTS_GENERAL_INFO_SPECIAL_ITEM_DAUGHTER";
    }
}
