// The battle scene's 2-D overlay without a display: the mini map's sprites and view marker, the
// marker following scroll, zoom and turn, what the renderer's overlay pass is handed, and the
// overlay sprite builders.
#include "engine3d/3DScrollScene.h"
#include "support/TempFolder.h"
#include "ui/ImageFiles.h"
#include "ui/NullRenderer.h"
#include "ui/RenderShapes.h"

#include <gtest/gtest.h>

namespace
{
// The size is chosen for easy sums: the centre is (900, 660), and 200 pixels across a field 20000
// wide give one pixel for every 100 field units.
const CRect2i MINI_MAP(800, 560, 1000, 760);

// Writes a bitmap of one even grey, three bytes to the pixel. The tests check where sprites go and
// how deep they lie, never their colours, so the content does not matter.
void WritePicture(const CTempFolder& folder, const char* pName, int32_t nWidth, int32_t nHeight)
{
    SBmpLayout bmp;
    bmp.nWidth = nWidth;
    bmp.nHeight = nHeight;
    bmp.rows.assign(nHeight, std::vector<uint8_t>(3 * nWidth, 0x80));
    folder.WriteBytes(pName, MakeBmp(bmp));
}

// Each test gets its own folder, renderer and scene, with the display made, the field set and both
// pictures written before its body runs. A test can therefore change the scene freely.
class OverlayTest : public testing::Test
{
protected:
    OverlayTest() : scene(&renderer)
    {
        renderer.CreateDisplay(nullptr, 1024, 768, false);
        // The field has to be known before a mini map is set, since the marker's place is the
        // camera's field position scaled from this rectangle to the map's.
        scene.m_rcField = CRect2i(-10000, -10000, 10000, 10000);
        WritePicture(folder, "map.bmp", 200, 200);
        WritePicture(folder, "frame.bmp", 220, 220);
    }
    // 60 and 61 are the ids by which the tests look up the map and frame sprites. The frame's y of
    // 550 shows again in its depth.
    bool SetMiniMap(const char* pMap, const char* pFrame)
    {
        return scene.SetMiniMap(pMap, pFrame, 50, 51, 60, 61, 790, 550, MINI_MAP);
    }
    CTempFolder folder;
    // The scene is built with this renderer's address, so the renderer stays declared before it:
    // members are made in this order and destroyed in reverse, which lets the scene go first.
    CNullRenderer renderer;
    C3DScrollScene scene;
};
} // namespace

TEST_F(OverlayTest, MiniMapMakesTheTurningSpriteItsFrameAndTheOwnedMarker)
{
    ASSERT_TRUE(SetMiniMap("map.bmp", "frame.bmp"));
    EXPECT_TRUE(scene.m_bHasMiniMap);
    EXPECT_EQ(scene.m_rcMiniMap, MINI_MAP);
    CDDSprite* pMap = scene.GetSprite(60);
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(CPoint2i(pMap->m_nX, pMap->m_nY), CPoint2i(800, 560));
    // The default overlay depth is y plus 0x5FFF (24575): the map gets 560 + 24575 = 25135, the
    // frame 25125 and the marker 25235.
    EXPECT_EQ(pMap->m_nDepth, 560 + 0x5FFF);
    EXPECT_EQ(pMap->m_dwFlags & (RENDER_FLAG_OVERLAY | RENDER_FLAG_MINIMAP), RENDER_FLAG_OVERLAY | RENDER_FLAG_MINIMAP);
    CDDSprite* pFrame = scene.GetSprite(61);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_nDepth, 550 + 0x5FFF);
    EXPECT_EQ(pFrame->m_dwFlags & (RENDER_FLAG_OVERLAY | RENDER_FLAG_MINIMAP), RENDER_FLAG_OVERLAY)
        << "the frame does not turn";

    ASSERT_NE(scene.m_pViewMarker, nullptr);
    EXPECT_EQ(scene.m_pViewMarker->m_nID, C3DScrollScene::VIEW_MARKER_ID);
    EXPECT_EQ(scene.m_pViewMarker->m_nDepth, pMap->m_nDepth + 100);
    EXPECT_FALSE(scene.m_pViewMarker->IsVisible()) << "drawn as the cone, not as a polygon of the list";
    EXPECT_TRUE(scene.m_Polys.empty()) << "the scene owns the marker outside the base's lists";
    EXPECT_EQ(scene.m_pViewMarker->m_Polygon.GetCount(), 3);

    // Set up again, the map replaces its sprites and image sets instead of stacking them.
    int32_t nSprites = scene.m_Sprites.GetCount(), nSets = scene.m_ImageSets.GetCount();
    // The pointer is kept to show that a second set-up reuses the marker object and does not make
    // another.
    CRenderPoly* pMarker = scene.m_pViewMarker;
    ASSERT_TRUE(SetMiniMap("map.bmp", "frame.bmp"));
    EXPECT_EQ(scene.m_Sprites.GetCount(), nSprites);
    EXPECT_EQ(scene.m_ImageSets.GetCount(), nSets);
    EXPECT_EQ(scene.m_pViewMarker, pMarker);
}

TEST_F(OverlayTest, MiniMapFailsWithoutItsPicture)
{
    // The result depends on the map picture alone. A null or empty frame name merely leaves the
    // frame out, while a valid one gives a frame sprite even when the map fails.
    struct SCase
    {
        const char* pMap;
        const char* pFrame;
        bool bFrameMade;
    };
    const SCase cases[] = {{"missing.bmp", "frame.bmp", true},
                           {"missing.bmp", "", false},
                           {"", nullptr, false},
                           {nullptr, "frame.bmp", true}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CNullRenderer other;
        // A new scene for each case keeps a frame sprite made by an earlier case from being found
        // as number 61.
        C3DScrollScene fresh(&other);
        EXPECT_FALSE(fresh.SetMiniMap(c.pMap, c.pFrame, 50, 51, 60, 61, 790, 550, MINI_MAP));
        EXPECT_FALSE(fresh.m_bHasMiniMap);
        EXPECT_EQ(fresh.m_pViewMarker, nullptr);
        EXPECT_EQ(fresh.GetSprite(60), nullptr);
        EXPECT_EQ(fresh.GetSprite(61) != nullptr, c.bFrameMade) << "the frame is made all the same";
    }
    // A map that worked and then fails to load has no mini map left.
    ASSERT_TRUE(SetMiniMap("map.bmp", ""));
    EXPECT_FALSE(SetMiniMap("missing.bmp", ""));
    EXPECT_FALSE(scene.m_bHasMiniMap);
    EXPECT_EQ(scene.m_pViewMarker, nullptr);
    S3DOverlay overlay;
    // The overlay is asked for after the marker is gone, so GetOverlay has to cope with a null
    // marker and report none.
    scene.GetOverlay(overlay);
    EXPECT_FALSE(overlay.bViewMarker);
}

TEST_F(OverlayTest, ViewMarkerFollowsScrollZoomAndTurn)
{
    // Field to mini map is 1 : 100; the marker is the camera's point, then the far corners
    // (8k, -12.5k) and (-8k, -12.5k) turned clockwise by the view angle, k = (100 - zoom) 0.005 + 0.75.
    struct SCase
    {
        float fAngle;
        int32_t nZoom;
        CPoint2i scroll;
        bool bAlongView;
        CPoint2i apex, first, second;
    };
    // At zoom 0, k is 1.25 and the corners are (10, -15.625) and (-10, -15.625), rounded to 16; at
    // zoom 90, k is 0.8, giving 6.4 and 10. The scroll (1000, -2000) moves the apex by (10, -20)
    // from (900, 660) to (910, 640).
    const SCase cases[] = {
        {0.0f, 0, {0, 0}, false, {900, 660}, {10, -16}, {-10, -16}},
        {0.0f, 90, {1000, -2000}, false, {910, 640}, {6, -10}, {-6, -10}},
        {90.0f, 0, {0, 0}, false, {900, 660}, {16, 10}, {16, -10}},
        // Turned half round: screen-up scrolls towards +z, and the cone points down the map.
        {180.0f, 50, {0, -1000}, true, {900, 670}, {-8, 12}, {8, 12}},
    };
    for (const SCase& c : cases)
    {
        CNullRenderer other;
        other.CreateDisplay(nullptr, 1024, 768, false);
        C3DScrollScene fresh(&other);
        fresh.m_rcField = scene.m_rcField;
        // This alone makes the marker, with no picture loaded. UpdateViewMarker is not called
        // below, so the turn, zoom and scroll must have reached the polygon by themselves.
        fresh.SetMiniMapRect(MINI_MAP, 0);
        COrientation turn;
        turn.SetAngle(c.fAngle);
        // The turn comes before the scroll because a scroll along the view is turned by the
        // current angle: at 180 degrees (0, -1000) becomes +1000 in z, which moves the apex from
        // 660 to 670.
        fresh.SetViewOrientation(turn);
        fresh.SetZoom(c.nZoom, false);
        fresh.Scroll(c.scroll, c.bAlongView);
        const CPolygon& marker = fresh.m_pViewMarker->m_Polygon;
        ASSERT_EQ(marker.GetCount(), 3);
        SCOPED_TRACE(testing::Message() << "angle " << c.fAngle << " zoom " << c.nZoom);
        EXPECT_EQ(marker.GetPoint(0), c.apex);
        // Corners are compared relative to the apex, so a wrong position and a wrong shape fail
        // separately.
        EXPECT_EQ(marker.GetPoint(1) - marker.GetPoint(0), c.first);
        EXPECT_EQ(marker.GetPoint(2) - marker.GetPoint(0), c.second);
    }
}

TEST_F(OverlayTest, OverlayPassIsHandedTheBoxTheTurnAndTheMarker)
{
    S3DOverlay before;
    scene.GetOverlay(before);
    EXPECT_FALSE(before.bViewMarker) << "no marker before the mini map";
    // An empty frame name still succeeds, as the frame is optional.
    ASSERT_TRUE(SetMiniMap("map.bmp", ""));
    COrientation turn;
    turn.SetAngle(30.0f);
    scene.SetViewOrientation(turn);
    scene.SetSelectionRect(10.0f, 20.0f, 110.0f, 220.0f);
    S3DOverlay overlay;
    scene.GetOverlay(overlay);
    EXPECT_FLOAT_EQ(overlay.fMiniMapAngle, 30.0f);
    EXPECT_EQ(overlay.ptMiniMapCentre, CPoint2i(900, 660));
    EXPECT_TRUE(overlay.bViewMarker);
    EXPECT_TRUE(overlay.bViewCone);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(overlay.aptViewMarker[i], scene.m_pViewMarker->m_Polygon.GetPoint(i));
    EXPECT_FLOAT_EQ(overlay.rcSelection.left, 10.0f);
    EXPECT_FLOAT_EQ(overlay.rcSelection.bottom, 220.0f);

    // A plain 3-D scene has no mini map to turn.
    C3DScene plain;
    // The angle is set here too, so the zero below shows that the base scene ignores its
    // orientation and not merely that it was never turned.
    plain.m_orientation.SetAngle(30.0f);
    S3DOverlay none;
    plain.GetOverlay(none);
    EXPECT_FLOAT_EQ(none.fMiniMapAngle, 0.0f);
    EXPECT_FALSE(none.bViewMarker);
}

TEST_F(OverlayTest, OverlayBuildersPlaceAboveTheView)
{
    CDDImageSet* pSet = scene.NewImageSet("map.bmp", 7, 1, 1, nullptr, false);
    ASSERT_NE(pSet, nullptr);
    // A depth of -1 asks for the default, here 40 + 24575 = 24615.
    CDDSprite* pSprite = scene.NewOverlaySprite1(7, 1, 10, 40, -1);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->m_nDepth, 40 + 0x5FFF);
    EXPECT_TRUE(pSprite->m_dwFlags & RENDER_FLAG_OVERLAY);
    EXPECT_EQ(scene.NewOverlaySprite1(7, 2, 10, 40, 5)->m_nDepth, 5) << "a given depth is kept";
    EXPECT_EQ(scene.NewOverlaySprite1(99, 3, 10, 40, -1), nullptr) << "no such image set";

    CDDSprite* pChild = scene.NewOverlaySlaveSprite2(pSprite, pSet, 4, 3, 6, -1);
    ASSERT_NE(pChild, nullptr);
    // A slave's default builds on its parent: 24615 + 6 + 24575 = 49196.
    EXPECT_EQ(pChild->m_nDepth, pSprite->m_nDepth + 6 + 0x5FFF);
    EXPECT_TRUE(pChild->m_dwFlags & RENDER_FLAG_OVERLAY);

    CDDCmdBtn* pButton = scene.NewOverlayCmb1(pSet, 5, 0, 100, -1);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->m_nDepth, 100 + 0x5FFF);
    EXPECT_EQ(pButton->m_dwFlags & (RENDER_FLAG_OVERLAY | RENDER_FLAG_BUTTON),
              RENDER_FLAG_OVERLAY | RENDER_FLAG_BUTTON);

    // The labelled sprite takes its plain y as the default depth; its text lies 7 in and 83 down.
    CDDSprite* pLabelled = scene.NewOverlaySpriteWithText(pSet, 6, 20, 30, -1, u"Hold", 3);
    ASSERT_NE(pLabelled, nullptr);
    // No 0x5FFF is added here, unlike in the other builders, so by default this sprite lies far
    // below theirs although it carries the same overlay flag.
    EXPECT_EQ(pLabelled->m_nDepth, 30);
    EXPECT_TRUE(pLabelled->m_dwFlags & RENDER_FLAG_OVERLAY);
    ASSERT_NE(pLabelled->GetLabel(), nullptr);
    auto* pText = static_cast<CTextBlock*>(pLabelled->GetLabel());
    EXPECT_TRUE(pText->IsText());
    // The label's place is relative to its sprite: it stays (7, 83) though the sprite stands at
    // (20, 30). Its depth is one more than the sprite's.
    EXPECT_EQ(CPoint2i(pText->m_nX, pText->m_nY), CPoint2i(7, 83));
    EXPECT_EQ(pText->m_nDepth, 31);
    EXPECT_EQ(pText->m_nFontID, 3);
    EXPECT_TRUE(pText->GetTextString() == u"Hold");
    EXPECT_EQ(scene.NewOverlaySpriteWithText(nullptr, 8, 0, 0, -1, u"x", 3), nullptr);
}
