// The scrolling scene: the view's scroll, zoom and clamping, screen-to-field conversion, the
// mini-map, the layers of its draw list and its hit test.
#include "ImageFiles.h"
#include "UiFixtures.h"
#include "foundation/Log.h"
#include "support/TempFolder.h"
#include "ui/DDBkgnd.h"
#include "ui/DDScrollScene.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets its own scene and its own pair of generated bitmaps. The folder is declared
// before the scene, so it is destroyed after it and the files outlast the scene that loaded them.
struct ScrollSceneTest : ::testing::Test
{
    void SetUp() override
    {
        SBmpLayout field;
        field.nWidth = 1000;
        field.nHeight = 600;
        folder.WriteBytes("field.bmp", MakeBmp(field));
        SBmpLayout mini;
        mini.nWidth = 100;
        mini.nHeight = 60;
        folder.WriteBytes("mini.bmp", MakeBmp(mini));
        // A 400 x 200 view of a 1000 x 600 field: the smallest zoom is 0.4.
        ASSERT_NE(scene.NewBackground("field.bmp", CRect2i(0, 0, 400, 200), 400 * 3, IMAGE_FORMAT_B8G8R8), nullptr);
        // The mini-map occupies screen (600, 10) to (700, 70), 100 x 60 pixels. That is a tenth of
        // the field both ways, so at this size one mini-map pixel stands for ten field pixels in
        // the expectations below.
        ASSERT_TRUE(scene.SetMiniMap("mini.bmp", "", 90, 91, 90, 91, 0, 0, CRect2i(600, 10, 700, 70)));
    }
    CTempFolder folder;
    CDDScrollScene scene;
};
} // namespace

TEST_F(ScrollSceneTest, ViewStartsCentredAndScrollsWithinTheField)
{
    EXPECT_EQ(scene.m_rcField, CRect2i(0, 0, 1000, 600));
    // Centred means half of what the view leaves over: (1000 - 400) / 2 = 300 and (600 - 200) / 2
    // = 200.
    EXPECT_EQ(scene.m_rcView, CRect2i(300, 200, 700, 400));
    // The width needs 400 / 1000 = 0.4 and the height 200 / 600 = 0.33. The larger one is the
    // limit, since a smaller zoom would make the view wider than the field.
    EXPECT_DOUBLE_EQ(scene.m_dMinZoom, 0.4);
    EXPECT_DOUBLE_EQ(scene.m_dMaxZoom, 1.0);
    EXPECT_TRUE(scene.m_pBackground->HasBuffer());

    scene.Scroll(CPoint2i(500, -1000));
    EXPECT_EQ(scene.m_rcView, CRect2i(600, 0, 1000, 200)) << "clamped to the right and top edges";
    scene.Scroll(CPoint2i(-5000, 5000));
    // The other two limits: left stops at 0 and top at 600 - 200 = 400, so the view keeps its
    // size.
    EXPECT_EQ(scene.m_rcView, CRect2i(0, 400, 400, 600));
    scene.CenterOn(CPoint2i(500, 300));
    EXPECT_EQ(scene.m_rcView, CRect2i(300, 200, 700, 400));
    scene.CenterOn(CPoint2i(990, 10));
    EXPECT_EQ(scene.m_rcView, CRect2i(600, 0, 1000, 200));

    // The mini-map's view rectangle follows: left = floor(100 * 600 / 1000) + 600 + 5.
    CRenderRect* pMarker = scene.m_pMiniMapViewRect;
    ASSERT_NE(pMarker, nullptr);
    EXPECT_TRUE(pMarker->IsVisible());
    // The top is 60 * 0 / 600 + 10 + 5 = 15. The size scales the same way: 100 * 400 / 1000 = 40
    // wide and 60 * 200 / 600 = 20 high.
    EXPECT_EQ(pMarker->GetRect(), CRect2i(665, 15, 705, 35));
}

TEST_F(ScrollSceneTest, ZoomKeepsTheCentreWithinLimits)
{
    scene.SetZoom(SCROLL_ZOOM_HALFWAY);
    EXPECT_DOUBLE_EQ(scene.m_dZoom, 0.7);
    EXPECT_EQ(scene.m_rcView.Width(), 571) << "floor(400 / 0.7)";
    // With an odd width the view cannot be exactly centred: 215 to 786 adds up to 1001, and
    // integer division gives 500.
    EXPECT_EQ((scene.m_rcView.left + scene.m_rcView.right) / 2, 500);
    scene.Zoom(-5.0);
    EXPECT_DOUBLE_EQ(scene.m_dZoom, 0.4);
    // At 0.4 the view is 400 / 0.4 = 1000 by 200 / 0.4 = 500, so it fills the field's width and
    // still has 50 rows above and below.
    EXPECT_EQ(scene.m_rcView, CRect2i(0, 50, 1000, 550));
    scene.SetZoom(SCROLL_ZOOM_LARGEST);
    EXPECT_DOUBLE_EQ(scene.m_dZoom, 1.0);
    EXPECT_EQ(scene.m_rcView.Width(), 400);

    // Zooming out near an edge keeps the view on the field.
    scene.CenterOn(CPoint2i(0, 0));
    scene.SetZoom(0.5);
    EXPECT_EQ(scene.m_rcView, CRect2i(0, 0, 800, 400));
    EXPECT_EQ(scene.ScreenToField(CPoint2i(0, 0)), CPoint2i(0, 0));
    EXPECT_EQ(scene.ScreenToField(CPoint2i(100, 100)), CPoint2i(200, 200));
    scene.Scroll(CPoint2i(50, 30));
    // Scrolling counts in field pixels, not screen pixels: 50 + 100 / 0.5 = 250 across and 30 +
    // 100 / 0.5 = 230 down.
    EXPECT_EQ(scene.ScreenToField(CPoint2i(100, 100)), CPoint2i(250, 230));
}

TEST_F(ScrollSceneTest, MiniMapPointsAndFailures)
{
    EXPECT_EQ(scene.MiniMapToField(CPoint2i(50, 30)), CPoint2i(500, 300));
    EXPECT_EQ(scene.FieldToMiniMap(CPoint2i(500, 300)), CPoint2i(50, 30));
    EXPECT_EQ(scene.MiniMapToScreen(CPoint2i(1, 2)), CPoint2i(601, 12));
    scene.CenterOnMiniMapPoint(CPoint2i(90, 50));
    EXPECT_EQ(scene.m_rcView, CRect2i(600, 400, 1000, 600));

    // The messages are read back from this folder, so it has to exist before the calls that log
    // them.
    CTempFolder logFolder;
    LOG_SetThreshold(0);
    // The map is 100 pixels wide, so its columns are 0 to 99 and x = 100 is the first one outside.
    scene.CenterOnMiniMapPoint(CPoint2i(100, 10));
    EXPECT_EQ(scene.NewBackground("absent.bmp", CRect2i(0, 0, 10, 10), 30, IMAGE_FORMAT_B8G8R8), nullptr);
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    LOG_Close();
    std::string log = logFolder.ReadBytes("result.txt");
    EXPECT_NE(log.find("Error Centering field at mini map point:  Point given was not on mini map\n"),
              std::string::npos);
    EXPECT_NE(log.find("Failed to image from file absent.bmp.\n"), std::string::npos);
    EXPECT_EQ(scene.m_rcView, CRect2i(600, 400, 1000, 600)) << "nothing moved";
    EXPECT_NE(scene.m_pBackground, nullptr) << "the earlier background stays";
    EXPECT_EQ(scene.m_rcField, CRect2i(0, 0, 1000, 600));
}

TEST_F(ScrollSceneTest, LayersListingAndHitTest)
{
    CDDImageSet* pSet = MakeSolidSet(1, 1, 1, 20, 20);
    // The scene must hold the set before the calls that are given the number 1 instead of a
    // pointer, because they look it up there.
    scene.m_ImageSets.AddTail(pSet);
    CDDSprite* pInView = scene.NewFieldSprite2(pSet, 1, 320, 210, -1);
    CDDSprite* pOutside = scene.NewFieldSprite1(1, 2, 10, 10, -1);
    CDDSprite* pOverlay = scene.NewOverlaySprite2(pSet, 3, 900, 900, -1);
    CDDSprite* pScreen = scene.NewSprite2(pSet, 4, 0, 0, -1);
    CDDSprite* pChild = scene.NewFieldSlaveSprite1(pInView, 1, 5, 5, 5, -1);
    EXPECT_EQ(pInView->m_nDepth, 210 + 0x3FFF);
    EXPECT_EQ(pOverlay->m_nDepth, 900 + 0x5FFF);
    // This comes to 16593 + 5 + 16383 = 32981, so creating a slave sprite does not apply the 32767
    // limit that setting a depth does.
    EXPECT_EQ(pChild->m_nDepth, pInView->m_nDepth + 5 + 0x3FFF);
    EXPECT_TRUE(pChild->m_dwFlags & RENDER_FLAG_FIELD);
    CPolygon polygon;
    scene.NewRenderPoly(1, polygon, 0, -1);

    scene.BuildRenderList();
    auto listed = [this](const CRenderObj* p)
    {
        for (CRenderObj* q : scene.m_aRenderList)
            if (q == p)
                return true;
        return false;
    };
    EXPECT_TRUE(listed(pInView));
    EXPECT_FALSE(listed(pOutside)) << "a field sprite outside the view";
    EXPECT_TRUE(listed(pOverlay)) << "overlays are never culled";
    EXPECT_TRUE(listed(pScreen));
    EXPECT_FALSE(listed(scene.m_Polys.front().get())) << "no polygons in a scrolling scene";

    // The field sprite at field (320, 210) is at screen (20, 10) of the view at (300, 200).
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(25, 15), false, false, false), pInView);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(5, 5), false, false, false), pScreen);
    // The list is not rebuilt here. The point now falls on field (425, 215), past the sprite's
    // right edge at 340, so the hit test has to use the current view.
    scene.Scroll(CPoint2i(100, 0));
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(25, 15), false, false, false), nullptr);
}
