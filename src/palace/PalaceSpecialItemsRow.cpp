// The row of the nation's items that nobody carries, above the equipment slots: one tiny icon per
// item, six in view, scrolled one icon at a time by the two arrows over several frames. The icons
// are made once per item type and reused; a rebuild only places them again.
#include "palace/DDDlgPalace.h"

#include "nations/Nation.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* ITEM_ROW_DUMMY_TINY = "images\\cmn\\specialitems\\cmn_specialitems_Dummy001Tiny.bmp";
const CPoint2i ITEM_ROW_BUILD_AT(633, 390);
const CPoint2i ITEM_ROW_LAYOUT_AT(648, 390);
constexpr int32_t ITEM_ROW_ICON_GAP = 23;
// The step of an empty row.
constexpr int32_t ITEM_ROW_EMPTY_STEP = 74;
constexpr int32_t ITEM_ROW_SCROLL_SPEED = 25;
constexpr int32_t ITEM_ROW_PUT_AWAY_DEPTH = -10;
constexpr int32_t ITEM_ROW_ICON_DEPTH = 1;

int32_t ItemRowStep(const std::vector<CDDSprite*>& icons)
{
    return icons.empty() ? ITEM_ROW_EMPTY_STEP : icons.front()->m_nWidth + ITEM_ROW_ICON_GAP;
}

bool ItemRowOverlaps(const CRect2i& a, const CRect2i& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

void CDDDlgPalace::RebuildItemRow()
{
    for (CDDSprite* pIcon : m_lstItemIcons)
    {
        pIcon->SetVisible(false);
        pIcon->SetPosition(0, 0, false);
        pIcon->SetDepth(ITEM_ROW_PUT_AWAY_DEPTH);
    }
    m_lstItemIcons.clear();
    // The row starts again at its first icon, and so does its index: a scroll index left from
    // before would stop the arrows short of the icons past the sixth.
    m_nFirstItemIcon = 0;
    m_nItemIconTarget = -1;
    m_bItemIconsScrolling = false;
    m_nItemIconScrollPixels = 0;
    CSpecialItemList unowned;
    if (m_pPlayerNation)
        m_pPlayerNation->CollectItemsInCastles(unowned);
    CPoint2i at = GetTopLeft() + ITEM_ROW_BUILD_AT;
    for (int32_t i = 0; i < unowned.GetCount(); ++i)
    {
        CSpecialItem* pItem = unowned.GetAt(i);
        if (!pItem || pItem->m_nType < 0 || pItem->m_nType >= ITEM_TYPE_RANGE)
            continue;
        CDDSprite* pIcon = GetSprite(ITEM_ROW_ICON_BASE + pItem->m_nType);
        if (!pIcon)
        {
            CDDImageSet* pSet = GetImageSet(GetItemTinyImageSet(pItem));
            if (!pSet)
                pSet = NewImageSet(GAME_GetEditionPath(ITEM_ROW_DUMMY_TINY), ITEM_TINY_SET_BASE + pItem->m_nType, 1, 3,
                                   true);
            // An item without any picture has no icon and cannot be dragged.
            if (!pSet || !(pIcon = NewSprite2(pSet, ITEM_ROW_ICON_BASE + pItem->m_nType, 0, 0, ITEM_ROW_ICON_DEPTH)))
                continue;
        }
        pIcon->SetPosition(at.x, at.y, false);
        const bool bInView = static_cast<int32_t>(m_lstItemIcons.size()) < ITEM_ICONS_IN_VIEW;
        pIcon->SetVisible(bInView);
        if (bInView)
            at.x += pIcon->m_nWidth + ITEM_ROW_ICON_GAP;
        pIcon->SetDepth(ITEM_ROW_ICON_DEPTH);
        pIcon->SetTranslucent(false, false);
        pIcon->SetAlpha(1.0f);
        m_lstItemIcons.push_back(pIcon);
    }
    LayOutItemRow(0);
}

void CDDDlgPalace::LayOutItemRow(int32_t nFirst)
{
    const int32_t nMaxFirst = std::max(0, static_cast<int32_t>(m_lstItemIcons.size()) - ITEM_ICONS_IN_VIEW);
    if (nFirst < 0)
        m_nFirstItemIcon = 0;
    else if (nFirst > nMaxFirst)
        m_nFirstItemIcon = nMaxFirst;
    const int32_t nStep = ItemRowStep(m_lstItemIcons);
    CPoint2i at = GetTopLeft() + ITEM_ROW_LAYOUT_AT;
    for (CDDSprite* pIcon : m_lstItemIcons)
    {
        pIcon->SetPosition(at.x, at.y, false);
        at.x += nStep;
    }
}

void CDDDlgPalace::ScrollItemRow(int32_t nCount)
{
    const int32_t nMaxFirst = std::max(0, static_cast<int32_t>(m_lstItemIcons.size()) - ITEM_ICONS_IN_VIEW);
    m_bItemIconsScrollBack = nCount < 0;
    if (m_nFirstItemIcon == 0 && nCount < 0)
    {
        m_nItemIconTarget = 0;
        return;
    }
    if (m_nFirstItemIcon >= nMaxFirst && nCount > 0)
    {
        m_nItemIconTarget = m_nFirstItemIcon;
        return;
    }
    m_nItemIconTarget = std::max(0, m_nFirstItemIcon + nCount);
    m_nItemIconScrollPixels = std::abs(nCount) * ItemRowStep(m_lstItemIcons);
    m_bItemIconsScrolling = true;
}

void CDDDlgPalace::StepItemRowScroll()
{
    if (!m_bItemIconsScrolling)
        return;
    const int32_t nPixels = std::min(ITEM_ROW_SCROLL_SPEED, m_nItemIconScrollPixels);
    // Scrolling towards the last icons moves the icons left.
    const int32_t nStep = m_bItemIconsScrollBack ? nPixels : -nPixels;
    for (CDDSprite* pIcon : m_lstItemIcons)
        pIcon->SetPosition(pIcon->m_nX + nStep, pIcon->m_nY, false);
    ClipSpriteListToRect(m_lstItemIcons, ITEM_ROW_RECT);
    m_nItemIconScrollPixels -= ITEM_ROW_SCROLL_SPEED;
    if (m_nItemIconScrollPixels <= 0)
    {
        m_nItemIconScrollPixels = 0;
        m_bItemIconsScrolling = false;
        m_nFirstItemIcon = m_nItemIconTarget;
        m_nItemIconTarget = -1;
    }
}

void CDDDlgPalace::ClipSpriteListToRect(const std::vector<CDDSprite*>& sprites, const CRect2i& rect)
{
    const CPoint2i origin = GetTopLeft();
    const CRect2i area(rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y);
    for (CDDSprite* pSprite : sprites)
        pSprite->SetVisible(ItemRowOverlaps(pSprite->GetRect(), area));
}
