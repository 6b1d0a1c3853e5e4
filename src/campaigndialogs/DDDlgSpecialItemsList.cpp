/*
 * Fills a paged strip with small item icons and opens an item's description when its icon is
 * clicked. The layout goes to the base class CDDDlgEntryStrip, while BuildEntries supplies the
 * sprites and their pitch. m_lstEntrySprites and m_EntryItems run in parallel, and GetEntryItem
 * relies on that to get from a clicked sprite to its item.
 */
#include "campaigndialogs/DDDlgSpecialItemsList.h"

#include "campaigndialogs/PicturePaths.h"
#include "dialogs/DialogHelpers.h"
#include "events/DlgSpecialItemInfo.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"

#include <cstring>
#include <string>

namespace
{
constexpr int32_t ICON_DEPTH = 2;
constexpr int32_t DECORATION_DEPTH = 1;

// Built on the first call and kept until the program ends, so references to it stay valid. The
// values are matched to the fields by position; two swapped numbers would still compile.
const SEntryStripLayout& ItemsLayout()
{
    static const SEntryStripLayout layout{CDDDlgSpecialItemsList::DIALOG_TYPE,
                                          CRect2i(115, 55, 515, 170),
                                          44,
                                          CDDDlgSpecialItemsList::SPRITE_OK,
                                          CDDDlgSpecialItemsList::SPRITE_FORWARD,
                                          CDDDlgSpecialItemsList::SPRITE_BACK,
                                          CDDDlgSpecialItemsList::SPRITE_UPPER_LAYER,
                                          507,
                                          508,
                                          CDDDlgSpecialItemsList::FIRST_ENTRY_ID,
                                          CPoint2i(333, 298),
                                          CPoint2i(321, 174),
                                          CPoint2i(96, 174),
                                          "%sImages\\cmn\\dlgSpecialItemList_sp_item_btn_next.BMP",
                                          "%sImages\\cmn\\dlgSpecialItemList_sp_item_btn_previous.BMP",
                                          4,
                                          3};
    return layout;
}
} // namespace

CDDDlgSpecialItemsList::CDDDlgSpecialItemsList(const CPoint2i& position, const CSpecialItemList& items,
                                               const char* pBackground, const char* pUpperLayer, const char* pTitleTag,
                                               const CPoint2i& ptTitle)
    : CDDDlgEntryStrip(position, ItemsLayout())
{
    // The list is filled before BuildContents because BuildEntries and GetEntryCount read it. In
    // this constructor's body virtual calls reach this class's overrides, which they would not do
    // from the base constructor.
    m_lstItems.Append(items);
    BuildContents(pBackground, pUpperLayer, pTitleTag, ptTitle);
}

std::string CDDDlgSpecialItemsList::GetMiniIconPath(const char* pIconFile)
{
    // A null name is treated as empty and yields the folder followed by "Mini".
    std::string icon = pIconFile ? pIconFile : "";
    // A name too short for an extension keeps its whole name before "Mini".
    const size_t nCut = icon.size() >= EXTENSION_LENGTH ? icon.size() - EXTENSION_LENGTH : icon.size();
    // With an EXTENSION_LENGTH of 4, "sword.bmp" has 9 characters, is cut at 5 and becomes
    // "swordMini.bmp".
    icon.insert(nCut, "Mini");
    // The stand-in icon is rooted in the edition's folder already: it gets no second folder.
    const std::string folder = GAME_GetEditionDir();
    // The folder is compared character by character, case included.
    if (!folder.empty() && icon.compare(0, folder.size(), folder) == 0)
        return icon;
    return folder + icon;
}

void CDDDlgSpecialItemsList::AddDecorations()
{
    if (!DLG_IsBexaFamily())
        return;
    NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), SPRITE_STAMP, SPRITE_STAMP, 1, 1, 30, 25,
                      DECORATION_DEPTH, true);
    NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\dlgSpecialIemList_SP_Item_Box_Panel.BMP"), SPRITE_BOX_PANEL,
                      SPRITE_BOX_PANEL, 1, 1, 84, 84, DECORATION_DEPTH, true);
}

// The sprites are created at 0, 0; the returned pitch is what spaces them. A first icon 51 wide
// gives 51 + 23 = 74.
int32_t CDDDlgSpecialItemsList::BuildEntries()
{
    int32_t nPitch = EMPTY_PITCH;
    for (int32_t i = 0; i < m_lstItems.GetCount(); ++i)
    {
        CSpecialItem* pItem = m_lstItems.GetAt(i);
        if (!pItem)
            continue;
        // The id is taken before the picture is known to load, so ids need not match positions in
        // the strip.
        const int32_t nID = AllocateEntryID();
        const std::string path = GetMiniIconPath(pItem->GetIconFileName());
        CDDImageSet* pSet = NewImageSet(path.c_str(), nID, 1, 3, true);
        CDDSprite* pSprite = NewSprite2(pSet, nID, 0, 0, ICON_DEPTH);
        if (!pSprite)
            continue;
        // One pitch for the whole strip, from the first icon.
        if (m_lstEntrySprites.GetCount() == 0)
            nPitch = pSprite->m_nWidth + PITCH_GAP;
        // Both lists must grow together: skipping an item without a sprite in one but not the
        // other would make later clicks open the wrong item.
        m_lstEntrySprites.Add(pSprite);
        m_EntryItems.push_back(pItem);
    }
    return nPitch;
}

// The sprite's position among the entries is the index into m_EntryItems, not into m_lstItems. If
// the second item has no picture, the second sprite belongs to the third item.
CSpecialItem* CDDDlgSpecialItemsList::GetEntryItem(const CDDSprite* pSprite) const
{
    size_t i = 0;
    for (const CDDSprite* pEntry : m_lstEntrySprites)
    {
        if (pSprite && pEntry == pSprite)
            return i < m_EntryItems.size() ? m_EntryItems[i] : nullptr;
        ++i;
    }
    return nullptr;
}

LRESULT CDDDlgSpecialItemsList::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      bool& bPassOn)
{
    // Releases are ignored here while a description is open or the strip is scrolling, but the
    // base class still receives them.
    if (nMessage == WM_LBUTTONUP && !m_pSubDialog && !GetPaging().IsScrolling())
    {
        const CDDSprite* pSprite = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
        // Only an item the strip window shows can be clicked.
        if (CSpecialItem* pItem = pSprite && pSprite->IsVisible() ? GetEntryItem(pSprite) : nullptr)
            SetSubDialog(new CDlgSpecialItemInfo(pItem));
    }
    return CDDDlgEntryStrip::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
