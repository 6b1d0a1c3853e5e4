// The trade routes of the palace's map (PalaceTradeRoutes.h) and their picture over the map: the
// routes of the chosen nation's castles in the nation view, of the chosen castle in the city view
// and of the army view's castle, repainted whenever the choice or the view changes.
#include "palace/PalaceTradeRoutes.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/Point2i.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceMapOverlay.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <memory>

namespace
{
// PaintTradeRoutes finds the picture again by this set number, so the set made in
// InitTradeRouteOverlay has to keep it.
constexpr int32_t TRADE_ROUTES_SET = 24;
constexpr int32_t TRADE_ROUTES_DEPTH = 1001;
constexpr int32_t TRADE_ROUTES_VOLUME_STEP = 15;

// Gives a step one form whichever way it is walked, so that the sets can drop duplicates. The
// arrays compare number by number from the first: from (10, 5) to (4, 9), {4, 9, 10, 5} is less
// than {10, 5, 4, 9} and is returned for both directions.
CPalaceTradeRoutes::Segment TradeRoutesSegment(const CPoint2i& a, const CPoint2i& b)
{
    const CPalaceTradeRoutes::Segment forward = {a.x, a.y, b.x, b.y};
    const CPalaceTradeRoutes::Segment backward = {b.x, b.y, a.x, a.y};
    return std::min(forward, backward);
}
} // namespace

int32_t CPalaceTradeRoutes::GetVolumeClass(int32_t nVolume)
{
    // Zero and negative volumes share class 0. Above that, a volume of 14 gives 14 / 15 + 1 = 1,
    // 15 gives 2 and 44 gives 3; 200 would give 14 and is held at 4, the last index of the class
    // arrays.
    if (nVolume <= 0)
        return 0;
    return std::min(nVolume / TRADE_ROUTES_VOLUME_STEP + 1, CLASS_COUNT - 1);
}

void CPalaceTradeRoutes::Collect(CCampaignData& campaign, const std::vector<CCastle*>& sources, int32_t nHomeNationID)
{
    // Emptied before the home nation is looked up, so an unknown nation leaves no routes rather
    // than those of the previous choice.
    for (std::set<Segment>& segments : m_aSegments)
        segments.clear();
    const CNation* pHome = campaign.FindNation(nHomeNationID);
    if (!pHome)
        return;
    // The possible far ends are gathered once and serve all the sources. The home nation's own
    // castles count without a treaty.
    std::vector<CCastle*> partners;
    for (CCastle* pCastle : campaign.GetCastleList())
    {
        const CNation* pNation = pCastle ? campaign.FindNation(pCastle->GetNationID()) : nullptr;
        if (pNation && pCastle->HasFinishedMarket() && (pNation == pHome || pHome->HasTradeTreatyWith(pNation)))
            partners.push_back(pCastle);
    }
    // One buffer serves all the pairs and is read only after GetCityRoute has succeeded. A route
    // of a single point has no step to draw and is passed over.
    std::vector<CPoint2i> route;
    for (CCastle* pSource : sources)
    {
        if (!pSource || !pSource->HasFinishedMarket())
            continue;
        for (CCastle* pPartner : partners)
            if (campaign.GetCityRoute(pSource->m_nCastleID, pPartner->m_nCastleID, route) && route.size() > 1)
                AddRoute(route, GetVolumeClass(pSource->GetTradeVolumeWith(*pPartner)));
    }
    // This has to wait until the last route is in, since a later pair may still put a segment into
    // a higher class.
    KeepHighestClass();
}

void CPalaceTradeRoutes::AddRoute(const std::vector<CPoint2i>& route, int32_t nClass)
{
    // Starting at 1 pairs each point with the one before it: four points give three segments, and
    // an empty or one-point route gives none. The class is used as an index unchecked, so it must
    // lie in 0 to CLASS_COUNT - 1, as GetVolumeClass ensures.
    for (size_t k = 1; k < route.size(); ++k)
        m_aSegments[static_cast<size_t>(nClass)].insert(TradeRoutesSegment(route[k - 1], route[k]));
}

void CPalaceTradeRoutes::KeepHighestClass()
{
    // A segment held in classes 1, 3 and 4 is erased from 3 and 1 when the loop stands at 4. The
    // erasing touches lower sets only, never the one being walked, so its iterators stay valid.
    for (size_t nHigh = CLASS_COUNT - 1; nHigh > 0; --nHigh)
        for (const Segment& segment : m_aSegments[nHigh])
            for (size_t nLow = 0; nLow < nHigh; ++nLow)
                m_aSegments[nLow].erase(segment);
}

const std::set<CPalaceTradeRoutes::Segment>& CPalaceTradeRoutes::GetSegments(int32_t nClass) const
{
    // A class out of range reads the nearest one. The reference is to the member itself, so the
    // next Collect changes what it shows.
    return m_aSegments[static_cast<size_t>(std::clamp(nClass, 0, CLASS_COUNT - 1))];
}

bool CPalaceTradeRoutes::IsEmpty() const
{
    return std::all_of(m_aSegments.begin(), m_aSegments.end(),
                       [](const std::set<Segment>& segments) { return segments.empty(); });
}

void CDDDlgPalace::InitTradeRouteOverlay()
{
    // Rows of three bytes a pixel are rounded up to a multiple of four: a width of 5 needs 15
    // bytes and gets 16.
    constexpr int32_t nPitch = (CPalaceMapOverlay::WIDTH * 3 + 3) & ~3;
    auto pPicture = std::make_unique<CMyImage>();
    // Create takes the height before the width. On failure no overlay sprite is made, and
    // ShowTradeRouteOverlay then returns without doing anything.
    if (FAILED(pPicture->Create(CPalaceMapOverlay::HEIGHT, CPalaceMapOverlay::WIDTH, nPitch, IMAGE_FORMAT_B8G8R8)))
    {
        LOG_Message(100, "CDDDlgPalace::InitTradeRouteOverlay - no picture for the trade routes\n");
        return;
    }
    // The cleared picture's black is the transparent colour: only the routes lie over the map.
    auto* pSet = new CDDImageSet(TRADE_ROUTES_SET, 1, 1, CPalaceMapOverlay::WIDTH, CPalaceMapOverlay::HEIGHT, true,
                                 false, pPicture.release(), nullptr);
    m_ImageSets.AddTail(pSet);
    if (CDDSprite* pOverlay =
            NewSprite2(pSet, TRADE_ROUTE_OVERLAY_SPRITE, MAP_RECT.left, MAP_RECT.top, TRADE_ROUTES_DEPTH))
    {
        // The overlay lies over the map from its top left corner; left out of hit tests, it does
        // not take the presses meant for what is beneath it.
        pOverlay->m_bNoHitTest = true;
        pOverlay->SetVisible(false);
    }
}

std::array<int32_t, 4> CDDDlgPalace::GetTradeRouteChoice() const
{
    // These are the four members GetTradeRouteSources decides by. A further one used there must be
    // added here too, or the picture would not be repainted when it changes.
    return {m_nMapViewMode, m_nSelectedNationID, m_nSelectedCastleID, m_nArmyCastleID};
}

void CDDDlgPalace::ShowTradeRouteOverlay(bool bShow)
{
    CDDSprite* pOverlay = GetSprite(TRADE_ROUTE_OVERLAY_SPRITE);
    if (!pOverlay)
        return;
    // Every way of choosing a nation or a castle ends in showing the panels: the routes follow
    // the choice here rather than after each of them.
    if (bShow && GetTradeRouteChoice() != m_aTradeRoutesPaintedFor)
        PaintTradeRoutes();
    // Hiding leaves the picture and its remembered choice alone, so showing it again for the same
    // choice costs no repaint.
    pOverlay->SetVisible(bShow);
}

std::vector<CCastle*> CDDDlgPalace::GetTradeRouteSources(int32_t& nHomeNationID) const
{
    std::vector<CCastle*> sources;
    nHomeNationID = -1;
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return sources;
    if (m_nMapViewMode == 0)
    {
        // With no nation chosen both the home id and the sources stay empty-handed, at -1 and an
        // empty list.
        nHomeNationID = m_nSelectedNationID;
        if (m_nSelectedNationID != -1)
            for (CCastle* pCastle : pCampaign->GetCastleList())
                if (pCastle && pCastle->GetNationID() == m_nSelectedNationID)
                    sources.push_back(pCastle);
        return sources;
    }
    // View 3 is the army view with a castle of its own; the other views that get here use the
    // selected castle. The home nation is then the castle's owner, not the selected nation.
    if (CCastle* pCastle = pCampaign->FindCastle(m_nMapViewMode == 3 ? m_nArmyCastleID : m_nSelectedCastleID))
    {
        sources.push_back(pCastle);
        nHomeNationID = pCastle->GetNationID();
    }
    return sources;
}

void CDDDlgPalace::PaintTradeRoutes()
{
    // PopCursor at the end takes the wait cursor back, so there must be no return in between.
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    if (const CDDImageSet* pSet = GetImageSet(TRADE_ROUTES_SET); pSet && pSet->GetImage())
    {
        CMyImage& picture = *pSet->GetImage();
        // The lines of the previous choice would otherwise stay under the new ones.
        picture.Clear();
        int32_t nHomeNationID = -1;
        const std::vector<CCastle*> sources = GetTradeRouteSources(nHomeNationID);
        if (CCampaignData* pCampaign = GetCampaign())
            m_TradeRoutes.Collect(*pCampaign, sources, nHomeNationID);
        const CPoint2i origin(MAP_RECT.left, MAP_RECT.top);
        // The lower classes first; a segment lies in one class only, so the order is only the
        // crossings' look. The colours are pure greens, the same in either byte order.
        for (int32_t nClass = 0; nClass < CPalaceTradeRoutes::CLASS_COUNT; ++nClass)
            for (const CPalaceTradeRoutes::Segment& segment : m_TradeRoutes.GetSegments(nClass))
            {
                // WorldToMapPoint answers in the dialog's coordinates and the picture starts at
                // the map's corner: with the corner at (20, 30), a map point of (120, 80) is drawn
                // at (100, 50).
                const CPoint2i from = WorldToMapPoint(CPoint2i(segment[0], segment[1])) - origin;
                const CPoint2i to = WorldToMapPoint(CPoint2i(segment[2], segment[3])) - origin;
                picture.DrawLine(from.x, from.y, to.x, to.y,
                                 CPalaceTradeRoutes::CLASS_COLOURS[static_cast<size_t>(nClass)]);
            }
        // Remembered only once the picture has been painted, so a call that found no picture does
        // not count as done.
        m_aTradeRoutesPaintedFor = GetTradeRouteChoice();
        ++m_nTradeRoutePaintCount;
    }
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}
