// The two tinted overlays of the palace's map and their toggles beside the view buttons: the
// influence overlay colours each territory in its nation's map colour; the relations overlay
// colours the nations by their standing toward the chosen nation (by treaty; by friendliness while
// Ctrl is held over a castle). At most one toggle is pressed, so at most one overlay lies over the
// map. The influence overlay is painted once, when first shown; the relations overlay again
// whenever the chosen nation or the colouring changes.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "palace/PalaceMapOverlay.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The paint methods find their picture through these set IDs, so they must match the ones
// GetMapOverlay gives the sets it makes.
constexpr int32_t OVERLAYS_INFLUENCE_SET = 25;
constexpr int32_t OVERLAYS_RELATIONS_SET = 26;
constexpr int32_t OVERLAYS_RELATIONS_TOGGLE_SET = 32;
constexpr int32_t OVERLAYS_INFLUENCE_TOGGLE_SET = 33;
constexpr int32_t OVERLAYS_DEPTH = 1000;
constexpr float OVERLAYS_ALPHA = 0.4f;
constexpr int32_t OVERLAYS_TOGGLE_X = 912;
constexpr int32_t OVERLAYS_INFLUENCE_TOGGLE_Y = 244;
constexpr int32_t OVERLAYS_RELATIONS_TOGGLE_Y = 287;
constexpr int32_t OVERLAYS_TOGGLE_DEPTH = 1272;
// Columns of the toggle's three-column picture. The column is also the toggle's state: no separate
// flag is kept.
constexpr int32_t OVERLAYS_PRESSED = 2;
constexpr int32_t OVERLAYS_RELEASED = 0;

// One entry holds what is needed to build a toggle; the same table later serves to show and hide
// them.
struct SOverlaysToggle
{
    int32_t nID;
    int32_t nSetID;
    const char* pPath;
    int32_t y;
    const char* pToolTip;
};
constexpr SOverlaysToggle OVERLAYS_TOGGLES[] = {
    {CDDDlgPalace::INFLUENCE_TOGGLE, OVERLAYS_INFLUENCE_TOGGLE_SET, "images\\wrld\\dlgPalace_btn_MapViewInfluence.bmp",
     OVERLAYS_INFLUENCE_TOGGLE_Y, "LOCALTEXT_PALACE_TOOLTIP_VIEW_INFLUENCE"},
    {CDDDlgPalace::RELATIONS_TOGGLE, OVERLAYS_RELATIONS_TOGGLE_SET, "images\\wrld\\dlgPalace_btn_MapViewTreaty.bmp",
     OVERLAYS_RELATIONS_TOGGLE_Y, "LOCALTEXT_PALACE_TOOLTIP_VIEW_RELATIONS"},
};

// The overlay's own picture of the panel's size, 24-bit; null when it cannot be made.
CMyImage* OverlaysNewPicture()
{
    // Three bytes a pixel, rounded up to a multiple of four: a width of 101 would give 303 bytes
    // and a pitch of 304.
    constexpr int32_t nPitch = (CPalaceMapOverlay::WIDTH * 3 + 3) & ~3;
    auto pPicture = std::make_unique<CMyImage>();
    // Create takes the height before the width.
    if (FAILED(pPicture->Create(CPalaceMapOverlay::HEIGHT, CPalaceMapOverlay::WIDTH, nPitch, IMAGE_FORMAT_B8G8R8)))
        return nullptr;
    // From here the caller owns the picture; on the failure path above the unique_ptr frees it.
    return pPicture.release();
}

// 0xRRGGBB as the picture's pixels take it (red in the low byte).
DWORD OverlaysPixel(DWORD dwRgb)
{
    // Swaps the outer bytes and keeps green: 0x112233 becomes 0x332211. Applied twice it gives
    // back the first value, so it serves for both directions.
    return (dwRgb >> 16 & 0xFF) | (dwRgb & 0xFF00) | (dwRgb & 0xFF) << 16;
}

// The busy cursor over a painting, popped when the scope ends.
struct SOverlaysBusyCursor
{
    SOverlaysBusyCursor() { GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true); }
    ~SOverlaysBusyCursor()
    {
        // The renderer may be absent, and then there is no cursor stack to pop.
        if (g_pRenderer)
            g_pRenderer->PopCursor();
    }
    // A copy would pop the cursor a second time when it was destroyed.
    SOverlaysBusyCursor(const SOverlaysBusyCursor&) = delete;
    SOverlaysBusyCursor& operator=(const SOverlaysBusyCursor&) = delete;
};
} // namespace

// A toggle whose picture set or button cannot be made is passed over with its tip, and the other
// is still built. The rest of the code therefore has to expect a missing toggle.
void CDDDlgPalace::InitMapOverlayToggles()
{
    for (const SOverlaysToggle& toggle : OVERLAYS_TOGGLES)
    {
        CDDImageSet* pSet = NewButtonImageSet(GAME_GetEditionPath(toggle.pPath), toggle.nSetID, 3, true);
        CDDRolloverCmdBtn* pButton = pSet ? NewRolloverCmb(pSet, toggle.nID, OVERLAYS_TOGGLE_X, toggle.y,
                                                           OVERLAYS_TOGGLE_DEPTH, true, CPoint2i(0, 0))
                                          : nullptr;
        if (const CTextBlock* pTip = pButton ? DLG_GetTextTemplate(toggle.pToolTip) : nullptr)
            NewToolTip(pButton, pTip, 28, 744);
    }
}

// A toggle that was never built counts as not pressed.
bool CDDDlgPalace::IsOverlayTogglePressed(int32_t nToggleID) const
{
    const CDDSprite* pToggle = GetSprite(nToggleID);
    return pToggle && pToggle->m_nColumn == OVERLAYS_PRESSED;
}

// Pressing one toggle releases the other, while pressing it again leaves both released. With
// influence down, a click on relations gives relations down and influence up; a second click on
// relations gives both up.
void CDDDlgPalace::OnMapOverlayToggle(int32_t nToggleID)
{
    CDDSprite* pToggle = GetSprite(nToggleID);
    if (!pToggle)
        return;
    const bool bRelease = pToggle->m_nColumn == OVERLAYS_PRESSED;
    // ShowMapOverlays reads the pressed state from these columns, so both toggles must be settled
    // before the panels are shown again.
    pToggle->SetCellColumn(bRelease ? OVERLAYS_RELEASED : OVERLAYS_PRESSED);
    if (!bRelease)
        if (CDDSprite* pOther = GetSprite(nToggleID == RELATIONS_TOGGLE ? INFLUENCE_TOGGLE : RELATIONS_TOGGLE))
            pOther->SetCellColumn(OVERLAYS_RELEASED);
    if (nToggleID == INFLUENCE_TOGGLE)
    {
        ShowTabPanels(true, true);
        return;
    }
    // Declared after the influence branch has returned; that overlay's painting brings its own
    // busy cursor.
    SOverlaysBusyCursor busy;
    ShowTabPanels(true, bRelease);
}

// Returns null without a campaign, a path map or a grid with cells. The painter keeps a reference
// to the campaign's influence map, so it must not outlive the campaign; the paint methods drop it
// when they end.
std::unique_ptr<CPalaceMapOverlay> CDDDlgPalace::NewMapOverlayPainter() const
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return nullptr;
    const CWrldInfluenceMap& influence = pCampaign->m_InfluenceMap;
    const CPathMapInformation* pGrid = influence.GetPathMap();
    if (!pGrid)
        return nullptr;
    const CSize2i& grid = pGrid->GetGridSize();
    const int32_t nWidth = static_cast<int32_t>(grid.cx), nHeight = static_cast<int32_t>(grid.cy);
    // This also keeps the clamps below valid: with an empty grid their upper bound would be -1,
    // below the lower one.
    if (nWidth <= 0 || nHeight <= 0)
        return nullptr;
    // Each cell's nation, looked up once: a painting asks five times for every pixel.
    auto pNations = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight));
    // Stored row by row: in a grid 100 cells wide, cell (3, 2) is entry 203.
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            // A cell whose castle is not found is entered as -1, the mark for no nation.
            const CCastle* pCastle = pCampaign->FindCastle(influence.GetCastleIDAt(CPoint2i(x, y), false));
            (*pNations)[static_cast<size_t>(y) * static_cast<size_t>(nWidth) + static_cast<size_t>(x)] =
                pCastle ? pCastle->GetNationID() : -1;
        }
    // The nation lookup shares ownership of the table, which would otherwise be gone when this
    // method returns, before the painting starts.
    return std::make_unique<CPalaceMapOverlay>(
        nWidth, nHeight,
        [pNations, nWidth, nHeight](const CPoint2i& cell)
        {
            // A cell off the grid is its nearest cell's, as the influence map answers.
            const size_t x = static_cast<size_t>(std::clamp(cell.x, 0, nWidth - 1));
            const size_t y = static_cast<size_t>(std::clamp(cell.y, 0, nHeight - 1));
            return (*pNations)[y * static_cast<size_t>(nWidth) + x];
        },
        [&influence](const CPoint2i& cell) { return influence.GetTerrainAt(cell); });
}

// Without bCreate a null answer tells the caller that the overlay has not been shown yet. A newly
// made overlay comes back hidden and unpainted, so the caller must paint it before showing it.
CDDSprite* CDDDlgPalace::GetMapOverlay(int32_t nSpriteID, bool bCreate)
{
    if (CDDSprite* pOverlay = GetSprite(nSpriteID); pOverlay || !bCreate)
        return pOverlay;
    // An ID other than the influence overlay's gets the relations set.
    const int32_t nSetID = nSpriteID == INFLUENCE_OVERLAY_SPRITE ? OVERLAYS_INFLUENCE_SET : OVERLAYS_RELATIONS_SET;
    CMyImage* pPicture = OverlaysNewPicture();
    if (!pPicture)
    {
        LOG_Message(100, "CDDDlgPalace::GetMapOverlay - no picture for the map's overlay\n");
        return nullptr;
    }
    auto* pSet = new CDDImageSet(nSetID, 1, 1, CPalaceMapOverlay::WIDTH, CPalaceMapOverlay::HEIGHT, false, false,
                                 pPicture, nullptr);
    // Listed with the dialog's sets so that the paint methods can find the picture by its set ID.
    m_ImageSets.AddTail(pSet);
    CDDSprite* pOverlay = NewSprite2(pSet, nSpriteID, MAP_RECT.left, MAP_RECT.top, OVERLAYS_DEPTH);
    if (pOverlay)
    {
        // Both lie faintly over the map; clicks go through them to the map below.
        pOverlay->SetTranslucent(true, false);
        pOverlay->SetAlpha(OVERLAYS_ALPHA);
        pOverlay->m_bNoHitTest = true;
        pOverlay->SetVisible(false);
    }
    return pOverlay;
}

// Needs the overlay made first, since its picture is reached through the set; without it nothing
// is painted or counted.
void CDDDlgPalace::PaintInfluenceMap()
{
    SOverlaysBusyCursor busy;
    const CDDImageSet* pSet = GetImageSet(OVERLAYS_INFLUENCE_SET);
    const std::unique_ptr<CPalaceMapOverlay> pPainter = NewMapOverlayPainter();
    if (!pSet || !pSet->GetImage() || !pPainter)
        return;
    std::map<int32_t, DWORD> colours;
    // The campaign needs no test here: the painter could not have been made without one. The base
    // colour is swapped to 0xRRGGBB for the painter and swapped back as the pixel is written.
    for (const CNation* pNation : GetCampaign()->GetNationList())
        colours[pNation->GetID()] = OverlaysPixel(m_pModeWrld->GetBaseColor(pNation->GetID()));
    CMyImage& picture = *pSet->GetImage();
    pPainter->Paint(colours, CPalaceMapOverlay::BLACK,
                    [&picture](int32_t i, int32_t j, DWORD dwRgb) { picture.SetPixel(i, j, OverlaysPixel(dwRgb)); });
    // Counts finished paintings of both overlays together.
    ++m_nOverlayPaintCount;
}

// Returns 0 only when the relations overlay has no picture yet. An unknown nation or a missing
// grid still returns 1, with the old picture left in place.
int32_t CDDDlgPalace::PaintRelationsMap(int32_t nNationID, bool bByFriendliness)
{
    const CDDImageSet* pSet = GetImageSet(OVERLAYS_RELATIONS_SET);
    if (!pSet || !pSet->GetImage())
        return 0;
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = pCampaign ? pCampaign->FindNation(nNationID) : nullptr;
    const std::unique_ptr<CPalaceMapOverlay> pPainter = pNation ? NewMapOverlayPainter() : nullptr;
    if (!pPainter)
        return 1;
    SOverlaysBusyCursor busy;
    // These colours go to the painter as they come, unlike the influence overlay's base colours,
    // which are swapped first.
    const std::map<int32_t, DWORD> colours =
        CPalaceMapOverlay::GetRelationColours(pCampaign->GetNationList(), *pNation, bByFriendliness);
    CMyImage& picture = *pSet->GetImage();
    pPainter->Paint(colours, CPalaceMapOverlay::WHITE,
                    [&picture](int32_t i, int32_t j, DWORD dwRgb) { picture.SetPixel(i, j, OverlaysPixel(dwRgb)); });
    // Noted only after a real painting, so that RepaintRelationsForHighlight does not skip a
    // nation whose painting was given up.
    m_nRelationsPaintedFor = nNationID;
    m_bRelationsByFriendliness = bByFriendliness;
    ++m_nOverlayPaintCount;
    return 1;
}

// Hiding leaves the toggles' columns alone, so the pressed overlay returns when the map is shown
// again. bRefresh matters only to a relations overlay that already exists.
void CDDDlgPalace::ShowMapOverlays(bool bShow, bool bRefresh)
{
    for (const SOverlaysToggle& toggle : OVERLAYS_TOGGLES)
        if (CDDSprite* pToggle = GetSprite(toggle.nID))
            pToggle->SetVisible(bShow);
    const bool bRelations = bShow && IsOverlayTogglePressed(RELATIONS_TOGGLE);
    if (CDDSprite* pOverlay = GetMapOverlay(RELATIONS_OVERLAY_SPRITE, false))
    {
        // Without bRefresh the last painting is shown again, whichever nation it was made for.
        if (bRelations && bRefresh)
            PaintRelationsMap(GetRelationsOverlayNation(), false);
        pOverlay->SetVisible(bRelations);
    }
    else if (bRelations)
        if (CDDSprite* pNew = GetMapOverlay(RELATIONS_OVERLAY_SPRITE, true))
        {
            // A new overlay's picture is still empty, so it is painted whatever bRefresh says.
            PaintRelationsMap(GetRelationsOverlayNation(), false);
            pNew->SetVisible(true);
        }
    const bool bInfluence = bShow && IsOverlayTogglePressed(INFLUENCE_TOGGLE);
    CDDSprite* pInfluence = GetMapOverlay(INFLUENCE_OVERLAY_SPRITE, false);
    // Painted only when the overlay has just been made; later calls merely show or hide it.
    if (!pInfluence && bInfluence && (pInfluence = GetMapOverlay(INFLUENCE_OVERLAY_SPRITE, true)) != nullptr)
        PaintInfluenceMap();
    if (pInfluence)
        pInfluence->SetVisible(bInfluence);
}

// With nation 4 selected the answer is 4 whatever the other field holds; -1 is left for when there
// is no player nation either.
int32_t CDDDlgPalace::GetRelationsOverlayNation() const
{
    // The chosen nation's relations; the player's own while none is chosen.
    if (m_nSelectedNationID != -1)
        return m_nSelectedNationID;
    if (m_nRelationsNationID != -1)
        return m_nRelationsNationID;
    return m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
}

void CDDDlgPalace::RepaintRelationsForHighlight(bool bByFriendliness)
{
    // Only a relations overlay on show is worth the painting.
    const CDDSprite* pOverlay = GetSprite(RELATIONS_OVERLAY_SPRITE);
    const CCampaignData* pCampaign = GetCampaign();
    const CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_nHighlightedCastleID) : nullptr;
    if (!pOverlay || !pOverlay->IsVisible() || !pCastle)
        return;
    // Moving between two castles of one nation costs nothing; another nation or a change of
    // colouring brings a new painting.
    if (pCastle->GetNationID() == m_nRelationsPaintedFor && bByFriendliness == m_bRelationsByFriendliness)
        return;
    PaintRelationsMap(pCastle->GetNationID(), bByFriendliness);
}

// The influence overlay and its toggle are left as they are.
void CDDDlgPalace::ReleaseMapOverlays()
{
    for (int32_t nID : {TRADE_ROUTE_OVERLAY_SPRITE, RELATIONS_OVERLAY_SPRITE})
        if (CDDSprite* pOverlay = GetSprite(nID))
            pOverlay->SetVisible(false);
    // Left pressed, the toggle would make the next ShowMapOverlays bring the relations overlay
    // back.
    if (CDDSprite* pToggle = GetSprite(RELATIONS_TOGGLE))
        pToggle->SetCellColumn(OVERLAYS_RELEASED);
}
