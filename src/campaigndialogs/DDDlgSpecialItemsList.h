// A read-only paged strip of special items as small icons under a title, five at a time, and OK.
// The after-battle screen shows the items won from the enemy with it; a click on an item shows its
// name and description.
#pragma once

#include "campaigndialogs/DDDlgEntryStrip.h"
#include "persons/SpecialItemList.h"

#include <string>
#include <vector>

class CDDDlgSpecialItemsList : public CDDDlgEntryStrip
{
public:
    static constexpr int32_t DIALOG_TYPE = 72;
    static constexpr int32_t SPRITE_OK = 501;
    static constexpr int32_t SPRITE_FORWARD = 502;
    static constexpr int32_t SPRITE_BACK = 503;
    static constexpr int32_t SPRITE_UPPER_LAYER = 504;
    static constexpr int32_t SPRITE_STAMP = 505;
    static constexpr int32_t SPRITE_BOX_PANEL = 506;
    static constexpr int32_t FIRST_ENTRY_ID = 1000;
    // The pitch of an empty strip; else the first icon's width plus this gap.
    static constexpr int32_t EMPTY_PITCH = 74;
    static constexpr int32_t PITCH_GAP = 23;

    // The list is copied (its nodes only); the items stay where they are.
    CDDDlgSpecialItemsList(const CPoint2i& position, const CSpecialItemList& items, const char* pBackground,
                           const char* pUpperLayer, const char* pTitleTag, const CPoint2i& ptTitle);

    const CSpecialItemList& GetItems() const { return m_lstItems; }
    // The icon's path of an item: its stored icon with "Mini" before the extension, in the
    // edition's folder (once: an icon path rooted there already keeps its folder).
    static std::string GetMiniIconPath(const char* pIconFile);
    // A release over an item opens its description above the list.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    // The item an entry sprite shows; null for any other sprite.
    CSpecialItem* GetEntryItem(const CDDSprite* pSprite) const;

protected:
    int32_t BuildEntries() override;
    void AddDecorations() override;
    int32_t GetEntryCount() const override { return m_lstItems.GetCount(); }

private:
    CSpecialItemList m_lstItems;
    // The items in the order of the entry sprites (an item without a picture has none).
    std::vector<CSpecialItem*> m_EntryItems;
};
