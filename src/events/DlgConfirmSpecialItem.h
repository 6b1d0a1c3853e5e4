// A merchant offers the player a special item for a price: the item's icon, what it costs, the
// mark of its bonus and what it does. Yes (a click or the Y key) buys it when the world map closes
// the dialog, if the capital still holds the price.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

class CSpecialItem;

class CDlgConfirmSpecialItem : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 63;
    static constexpr int32_t TEXT_PRICE = 10;
    static constexpr int32_t TEXT_PRICE_LABEL = 11;
    static constexpr int32_t TEXT_WORD = 12;
    static constexpr int32_t TEXT_DESCRIPTION = 13;
    static constexpr int32_t ICON_ID = 20;
    static constexpr int32_t BONUS_ID = 21;
    static constexpr int32_t DESCRIPTION_WIDTH = 328;
    static constexpr int32_t DESCRIPTION_HEIGHT = 120;

    CDlgConfirmSpecialItem(CSpecialItem* pItem, int32_t nPrice);
    void ApplyAnswer(CCampaignData& campaign) const override;

    CSpecialItem* m_pSpecialItem = nullptr;
    int32_t m_nPrice = 0;
    // Looked up again when the answer is carried out.
    int32_t m_nItemType = -1;
};
