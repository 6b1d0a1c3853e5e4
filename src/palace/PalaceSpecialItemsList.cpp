// The item list of the editions that show the nation's items as a list of buttons beside the
// personnel list: fifteen rows in view, scrolled one row at a time, sorted by the item's name or
// its holder's. The list's header, rows and buttons are looked up, never built here: where they do
// not exist (the editions with the equipment panel) these operations change nothing.
#include "palace/DDDlgPalace.h"

#include "persons/SpecialItem.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

#include <algorithm>

namespace
{
constexpr const char* ITEM_LIST_ROW_PICTURE = "images\\wrld\\dlgPalace_btn_Specialitems.BMP";
const CPoint2i ITEM_LIST_FIRST_ROW_OFFSET(15, 37);
constexpr int32_t ITEM_LIST_PRESSED = 2;
constexpr int32_t ITEM_LIST_SORT_BY_NAME = 0;
constexpr int32_t ITEM_LIST_SORT_BY_OWNER = 1;
} // namespace

void CDDDlgPalace::LayOutItemListRows()
{
    const CDDSprite* pHeader = GetSprite(ITEM_LIST_HEADER);
    if (!pHeader)
        return;
    CDDImageSet* pRowSet = GetImageSet(ITEM_LIST_ROW_SET);
    if (!pRowSet)
        pRowSet = NewImageSet(GAME_GetEditionPath(ITEM_LIST_ROW_PICTURE), ITEM_LIST_ROW_SET, 1, 2, true);
    const int32_t nRowHeight = pRowSet ? pRowSet->GetCellHeight() : 0;
    int32_t k = 0;
    for (int32_t i = 0; i < m_lstItems.GetCount(); ++i)
    {
        const CSpecialItem* pItem = m_lstItems.GetAt(i);
        CDDSprite* pRow = pItem ? GetSprite(ITEM_LIST_ROW_BASE + pItem->m_nType) : nullptr;
        if (!pRow)
            continue;
        pRow->SetPosition(pHeader->m_nX + ITEM_LIST_FIRST_ROW_OFFSET.x,
                          pHeader->m_nY + ITEM_LIST_FIRST_ROW_OFFSET.y + k * nRowHeight, false);
        pRow->SetVisible(k >= m_nItemScrollPos && k < m_nItemScrollPos + ITEM_LIST_ROWS_IN_VIEW);
        ++k;
    }
}

void CDDDlgPalace::ScrollItemList()
{
    m_nItemScrollPos = std::clamp(m_nItemScrollPos, 0, std::max(0, m_lstItems.GetCount() - ITEM_LIST_ROWS_IN_VIEW));
    LayOutItemListRows();
}

void CDDDlgPalace::OnItemSortButtonUp(const CPoint2i& point)
{
    const CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
    if (!pHit || pHit->m_nColumn != ITEM_LIST_PRESSED || m_lstItems.GetCount() == 0)
        return;
    if (pHit->m_nID != ITEM_SORT_BY_NAME && pHit->m_nID != ITEM_SORT_BY_OWNER)
        return;
    const int32_t nKey = pHit->m_nID == ITEM_SORT_BY_NAME ? ITEM_LIST_SORT_BY_NAME : ITEM_LIST_SORT_BY_OWNER;
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    m_abItemSortFlags[nKey] = !m_abItemSortFlags[nKey];
    SortItemList(nKey);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    LayOutItemListRows();
}

void CDDDlgPalace::SortItemList(int32_t nKey)
{
    if (nKey == ITEM_LIST_SORT_BY_NAME)
        m_abItemSortFlags[nKey] ? m_lstItems.SortByNameAscending() : m_lstItems.SortByNameDescending();
    else if (nKey == ITEM_LIST_SORT_BY_OWNER)
        m_abItemSortFlags[nKey] ? m_lstItems.SortByOwnerNameAscending() : m_lstItems.SortByOwnerNameDescending();
    else
        return;
    m_nItemSortOrder = nKey;
}
