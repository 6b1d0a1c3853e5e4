// Where a portrait carried over the palace is let go, and the city transfer view. The release of a
// drag goes by the tab: on the court ranking to the rank under it, on the cities tab to the city's
// government, anywhere else to the city it names, whose transfer the player is asked to confirm.
// The city transfer view of the Yarv edition and the edition without a flag shows the city table
// alone, freshly sorted; no button of ours leads to it, its enter operation does.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "worldmap/DDModeWrld.h"

#include <cmath>

// The government page's small map (its own rectangle beside the realm's map).
const CRect2i CDDDlgPalace::INFO_MAP_RECT(68, 125, 443, 234);

bool CDDDlgPalace::HandleListButtonUp(const CPoint2i& point)
{
    if (!m_pDraggedSprite && m_lstTempSpriteIDs.empty())
        return false;
    switch (GetCurrentTab())
    {
    case PALACE_TAB_RANKING:
        DropPersonOnRank(point);
        break;
    case PALACE_TAB_CITIES:
        DropPersonOnCityAsGovernor(point);
        // The other nations' castles left the map while the portrait was carried.
        ShowCastleSprites(true);
        break;
    default:
        if (m_pDraggedSprite)
            m_pDraggedSprite->SetVisible(false);
        DropPersonsOnCity(point);
        break;
    }
    return true;
}

bool CDDDlgPalace::EnterCityTransferTab()
{
    RefreshCityList(m_nCastleSortOrder);
    m_nListScrollPos = 0;
    PaintTradeRoutes();
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    ShowCityTable(true);
    return false;
}

void CDDDlgPalace::OnMainTabLButtonDownWithCityTable(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                     bool bEntered)
{
    OnMainTabLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    OnCityTableLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
}

CPoint2i CDDDlgPalace::WorldToInfoMapPoint(const CPoint2i& worldPoint) const
{
    return WorldToRectPoint(worldPoint, INFO_MAP_RECT);
}

CPoint2i CDDDlgPalace::WorldToRectPoint(const CPoint2i& worldPoint, const CRect2i& rect) const
{
    const int32_t nWidth = m_pModeWrld ? m_pModeWrld->m_nBkgndWidth : 0;
    const int32_t nHeight = m_pModeWrld ? m_pModeWrld->m_nBkgndHeight : 0;
    if (nWidth <= 0 || nHeight <= 0)
        return CPoint2i(rect.left, rect.top);
    const float sx = static_cast<float>(static_cast<double>(rect.Width()) / nWidth);
    const float sy = static_cast<float>(static_cast<double>(rect.Height()) / nHeight);
    return CPoint2i(rect.left + static_cast<int32_t>(std::floor(worldPoint.x * sx + 0.5f)),
                    rect.top + static_cast<int32_t>(std::floor(worldPoint.y * sy + 0.5f)));
}
