// A campaign whose special items a test hands out; it owns the items. The person of OWNER_ID is the
// one a test usually equips.
#pragma once

#include "persons/PersonFixtures.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

class CItemCampaign : public CTestCampaign
{
public:
    static constexpr int32_t OWNER_ID = 7;

    ~CItemCampaign() override { m_Items.Clear(true); }
    CSpecialItemList* GetSpecialItems() const override { return const_cast<CSpecialItemList*>(&m_Items); }
    void Give(int32_t nType, int32_t nCategory, int32_t nOwner = OWNER_ID)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = nType;
        pItem->m_nCategory = nCategory;
        pItem->m_nOwnerID = nOwner;
        m_Items.Add(pItem);
    }

private:
    CSpecialItemList m_Items;
};
