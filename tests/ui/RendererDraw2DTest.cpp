// Composing 2-D frames in software into the image buffer: draw order, dialogs, the scrolling
// scene's fade, clipping, and the display-mode list.
#include "ui/NullRenderer.h"

#include "BufferPixels.h"
#include "foundation/IntList.h"
#include "foundation/Pt2iList.h"
#include "platform/DisplayModes.h"
#include "support/TempFolder.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/MyImage.h"
#include "ui/RenderShapes.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Composes small scenes in a 40 by 30 image buffer and compares the pixels with a map of expected
// colours. A typical test makes shapes with Line and Rect, lists them in a scene by raw pointer,
// calls Render, then enters the expected runs in drawing order and passes them to ExpectPixels.
// The tests of palette fading and scene dispatch use renderers whose overrides record their calls,
// so arguments and order can be checked without pixels. The rest call the clipping, blit,
// display-mode and string functions directly.
constexpr DWORD WHITE = 0xFFFFFF;

using CPixelMap = std::map<std::pair<int, int>, DWORD>;

// A dialog whose draw list the test fills itself (dialogs list only sprites and text blocks).
class CListedDialog : public CDDDialog
{
public:
    CListedDialog() : CDDDialog(CPoint2i(0, 0), 0, false) {}
    HRESULT Init() override { return 0; }
    void BuildRenderList() override {}
};

// Every pixel of the buffer: the listed ones in their colours, all others black.
void ExpectPixels(const CMyImage& image, const CPixelMap& expected)
{
    int nWrong = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            auto it = expected.find({x, y});
            DWORD want = it == expected.end() ? 0 : it->second;
            // The && keeps the counter still on a matching pixel. After a mismatch it also limits
            // the report to five pixels, so a shifted scene does not bury the log, while the total
            // shows in the final check.
            if (PixelAt(image, x, y) != want && ++nWrong <= 5)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << std::hex << PixelAt(image, x, y)
                              << ", expected " << want;
        }
    EXPECT_EQ(nWrong, 0);
}

// Both corners are inside the run: (1, 1) to (5, 1) sets five pixels. A later run overwrites an
// earlier one where they cross, so the calls must follow the drawing order.
void AddRun(CPixelMap& map, int x0, int y0, int x1, int y1, DWORD c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            map[{x, y}] = c;
}

std::unique_ptr<CRenderLine> Line(int x0, int y0, int x1, int y1, DWORD c, int nDepth = 0)
{
    auto p = std::make_unique<CRenderLine>();
    p->m_ptA = CPoint2i(x0, y0);
    p->m_ptB = CPoint2i(x1, y1);
    p->m_dwColour = c;
    p->m_nDepth = nDepth;
    return p;
}

// Drawn as an outline whose right and bottom edges lie on r and b themselves: (8, 2, 11, 4) paints
// the border of columns 8 to 11 and rows 2 to 4 and leaves (9, 3) untouched.
std::unique_ptr<CRenderRect> Rect(int l, int t, int r, int b, DWORD c, int nDepth = 0)
{
    auto p = std::make_unique<CRenderRect>();
    p->m_rc = CRect2i(l, t, r, b);
    p->m_dwColour = c;
    p->m_nDepth = nDepth;
    return p;
}

class RendererDraw2DTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(m_Renderer.CreateDisplay(nullptr, 40, 30, false), S_OK); }
    const CMyImage& Buffer() const { return *m_Renderer.GetImageBuffer(); }
    CNullRenderer m_Renderer;
};
} // namespace

TEST_F(RendererDraw2DTest, StaticSceneDrawsListThenDialogs)
{
    auto pLine = Line(1, 1, 5, 1, RED);
    auto pRect = Rect(8, 2, 11, 4, GREEN);
    auto pPoly = std::make_unique<CRenderPoly>();
    // The first corner is not repeated at the end: the polygon closes itself, which the expected
    // blue run down column 20 checks.
    CPt2iList points;
    points.AddTail(CPoint2i(20, 20));
    points.AddTail(CPoint2i(23, 20));
    points.AddTail(CPoint2i(23, 23));
    points.AddTail(CPoint2i(20, 23));
    pPoly->m_Polygon.SetPoints(points, CPoint2i(0, 0));
    pPoly->m_dwColour = BLUE;
    // The dialog's line crosses the scene's red line: dialogs are drawn last, on top.
    auto pDialogLine = Line(3, 0, 3, 3, WHITE);
    // Declared after the shapes, so it is destroyed before them and its list does not outlive what
    // it points to.
    CDDStaticScene scene;
    scene.m_aRenderList.Add(pLine.get());
    scene.m_aRenderList.Add(pRect.get());
    scene.m_aRenderList.Add(pPoly.get());
    scene.m_pDialog = new CListedDialog;
    scene.m_pDialog->m_aRenderList.Add(pDialogLine.get());

    EXPECT_EQ(m_Renderer.Render(&scene), S_OK);

    CPixelMap expected;
    AddRun(expected, 1, 1, 5, 1, RED);
    AddRun(expected, 8, 2, 11, 2, GREEN);
    AddRun(expected, 8, 4, 11, 4, GREEN);
    AddRun(expected, 8, 2, 8, 4, GREEN);
    AddRun(expected, 11, 2, 11, 4, GREEN);
    AddRun(expected, 20, 20, 23, 20, BLUE);
    AddRun(expected, 20, 23, 23, 23, BLUE);
    AddRun(expected, 20, 20, 20, 23, BLUE);
    AddRun(expected, 23, 20, 23, 23, BLUE);
    AddRun(expected, 3, 0, 3, 3, WHITE);
    ExpectPixels(Buffer(), expected);
}

// The covering dialog sits one level down, as the sub-dialog of the scene's own dialog, and still
// hides both the scene and that first dialog, so neither red nor green may remain.
TEST_F(RendererDraw2DTest, CoveringDialogReplacesTheScene)
{
    auto pLine = Line(0, 0, 9, 0, RED);
    auto pFirstDialogLine = Line(0, 5, 9, 5, GREEN);
    auto pCoverLine = Line(0, 9, 9, 9, WHITE);
    CDDStaticScene scene;
    scene.m_aRenderList.Add(pLine.get());
    scene.m_pDialog = new CListedDialog;
    scene.m_pDialog->m_aRenderList.Add(pFirstDialogLine.get());
    CListedDialog cover;
    cover.m_bCoversScreen = true;
    cover.m_aRenderList.Add(pCoverLine.get());
    scene.m_pDialog->m_pSubDialog = &cover;

    EXPECT_EQ(m_Renderer.Render(&scene), S_OK);
    // The cover is a local declared after the scene, so it is destroyed first; cutting the link
    // keeps the scene's dialog from pointing to a dead object.
    scene.m_pDialog->m_pSubDialog = nullptr;

    CPixelMap expected;
    AddRun(expected, 0, 9, 9, 9, WHITE);
    ExpectPixels(Buffer(), expected);
}

// The fade comes between the field and the overlay, or after the last object when no overlay is
// listed. With black as the fade colour, a full fade turns the red line black both ways, so it has
// no expected run, while the overlay stays white.
TEST_F(RendererDraw2DTest, ScrollSceneFadesTheFieldButNotTheOverlay)
{
    struct SCase
    {
        const char* pWhy;
        float fFade;
        bool bWithOverlay;
    };
    for (const SCase& c : {SCase{"full fade before the overlay", 1.0f, true}, SCase{"no fade", 0.0f, true},
                           SCase{"no overlay: all darkened after the last object", 1.0f, false}})
    {
        SCOPED_TRACE(c.pWhy);
        m_Renderer.GetImageBuffer()->Clear();
        auto pField = Line(0, 2, 9, 2, RED, 100);
        // Depth is what sets the overlay apart here: the test sets no flag on either object, yet
        // the line at 100 is faded and the rectangle at 0x5FFF is not.
        auto pOverlay = Rect(2, 5, 6, 8, WHITE, 0x5FFF);
        CDDScrollScene scene;
        scene.m_fFade = c.fFade;
        scene.m_nFadeColour = 0;
        scene.m_rcView = CRect2i(0, 0, 40, 30);
        scene.m_aRenderList.Add(pField.get());
        if (c.bWithOverlay)
            scene.m_aRenderList.Add(pOverlay.get());
        EXPECT_EQ(m_Renderer.Render(&scene), S_OK);

        CPixelMap expected;
        if (c.fFade == 0.0f)
            AddRun(expected, 0, 2, 9, 2, RED);
        if (c.bWithOverlay)
        {
            AddRun(expected, 2, 5, 6, 5, WHITE);
            AddRun(expected, 2, 8, 6, 8, WHITE);
            AddRun(expected, 2, 5, 2, 8, WHITE);
            AddRun(expected, 6, 5, 6, 8, WHITE);
        }
        ExpectPixels(Buffer(), expected);
    }
}

// A partial fade blends the field towards the fade colour (not towards black) before the overlay;
// without an overlay the whole buffer is darkened instead and the colour plays no part.
TEST_F(RendererDraw2DTest, PartialFadeBlendsTowardsItsColour)
{
    // Fade colour red 128, green 64, blue 32 at 0.5: t = 127, so a channel becomes
    // (channel x 128) >> 8 + (fade channel x 127) >> 8, and a black one (63, 31, 15).
    constexpr DWORD FADED_BLACK = 0x0F1F3F;
    // Red keeps (255 x 128) >> 8 = 127 of the line and gains (128 x 127) >> 8 = 63 from the fade
    // colour, together 190 or 0xBE. Green and blue are 0 in the line, so they equal those of a
    // faded black pixel.
    constexpr DWORD FADED_RED = 0x0F1FBE;
    constexpr DWORD DARKENED_RED = 0x00007F; // (255 x 128) >> 8
    for (bool bWithOverlay : {true, false})
    {
        SCOPED_TRACE(bWithOverlay ? "with an overlay" : "without an overlay");
        m_Renderer.GetImageBuffer()->Clear();
        auto pField = Line(0, 2, 9, 2, RED, 100);
        auto pOverlay = Rect(2, 5, 6, 8, WHITE, 0x5FFF);
        CDDScrollScene scene;
        scene.m_fFade = 0.5f;
        scene.m_nFadeColour = 0x204080;
        scene.m_rcView = CRect2i(0, 0, 40, 30);
        scene.m_aRenderList.Add(pField.get());
        if (bWithOverlay)
            scene.m_aRenderList.Add(pOverlay.get());
        EXPECT_EQ(m_Renderer.Render(&scene), S_OK);

        CPixelMap expected;
        if (bWithOverlay)
        {
            // The black background is blended too, so the expectation begins with the whole buffer
            // and the line and overlay are written over it.
            AddRun(expected, 0, 0, 39, 29, FADED_BLACK);
            AddRun(expected, 0, 2, 9, 2, FADED_RED);
            AddRun(expected, 2, 5, 6, 5, WHITE);
            AddRun(expected, 2, 8, 6, 8, WHITE);
            AddRun(expected, 2, 5, 2, 8, WHITE);
            AddRun(expected, 6, 5, 6, 8, WHITE);
        }
        else
            AddRun(expected, 0, 2, 9, 2, DARKENED_RED);
        ExpectPixels(Buffer(), expected);
    }
}

namespace
{
// A palettized display whose palette fades are only counted.
class CPaletteFadeRenderer : public CNullRenderer
{
public:
    HRESULT FadeImageBuffer(DWORD dwColour, float fAmount) override
    {
        m_fades.push_back({dwColour, fAmount});
        return S_OK;
    }
    std::vector<std::pair<DWORD, float>> m_fades;
};
} // namespace

// A palette fade is redone only when the colour moves by a squared distance above 10 or the amount
// by more than 0.025; at or within those bounds the last fade stands.
TEST(RendererFadeTest, PalettizedFadeSkipsRequestsCloseToTheLastOne)
{
    constexpr DWORD LAST = 0x405060; // red 0x60, green 0x50, blue 0x40
    struct SCase
    {
        const char* pWhy;
        float fLastAmount;
        DWORD dwColour;
        float fAmount;
        bool bFades;
    };
    // The colour rows sit on both sides of the bound: against LAST, 0x405163 differs by 1 in green
    // and 3 in red, 1 + 9 = 10, which is skipped; 0x415163 adds 1 in blue for 11, which fades. The
    // exact amount rows start from 0.025f, since 0.05f is precisely its double in binary and the
    // difference carries no rounding error that could tip it over the bound.
    const SCase cases[] = {
        {"the same request", 0.5f, LAST, 0.5f, false},
        {"colour at squared distance 10", 0.5f, 0x405163, 0.5f, false},
        {"colour at squared distance 11", 0.5f, 0x415163, 0.5f, true},
        {"a far colour", 0.5f, 0xFFFFFF, 0.5f, true},
        {"amount exactly 0.025 lower", 0.025f, LAST, 0.0f, false},
        {"amount exactly 0.025 higher", 0.025f, LAST, 0.05f, false},
        {"amount 0.035 higher", 0.025f, LAST, 0.06f, true},
        {"amount 0.035 lower", 0.06f, LAST, 0.025f, true},
        {"amount much higher", 0.025f, LAST, 0.5f, true},
        {"amount much lower", 0.5f, LAST, 0.025f, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhy);
        CPaletteFadeRenderer renderer;
        ASSERT_EQ(renderer.CreateDisplay(nullptr, 8, 8, false), S_OK);
        renderer.m_nDisplayFormat = IMAGE_FORMAT_P8;
        // The last fade is seeded directly, as a real first fade would add its own entry to
        // m_fades and upset the count.
        renderer.m_dwFadeColour = LAST;
        renderer.m_fFadeAmount = c.fLastAmount;
        EXPECT_EQ(renderer.FadeScene(c.dwColour, c.fAmount, nullptr), S_OK);
        if (c.bFades)
        {
            ASSERT_EQ(renderer.m_fades.size(), 1u);
            EXPECT_EQ(renderer.m_fades[0].first, c.dwColour);
            EXPECT_EQ(renderer.m_fades[0].second, c.fAmount);
        }
        else
            EXPECT_TRUE(renderer.m_fades.empty());
        // What the next request is compared with: the fade done, or still the last one.
        EXPECT_EQ(renderer.m_dwFadeColour, c.bFades ? c.dwColour : LAST);
        // As a skipped request leaves the stored amount alone, small steps add up: after 0.5, a
        // request for 0.51 is skipped, and one for 0.53 is then 0.03 away and fades.
        EXPECT_EQ(renderer.m_fFadeAmount, c.bFades ? c.fAmount : c.fLastAmount);
    }
}

// Field objects are placed by subtracting the view's top left corner and multiplying by the zoom:
// x 12 and 14 become (12 - 10) x 2 = 4 and (14 - 10) x 2 = 8, and y 12 becomes 4. The line grows
// longer but stays one pixel thick.
TEST_F(RendererDraw2DTest, FieldObjectsFollowTheViewAndZoom)
{
    auto pField = Line(12, 12, 14, 12, RED);
    pField->m_dwFlags |= RENDER_FLAG_FIELD;
    auto pHidden = Line(0, 0, 5, 0, GREEN);
    pHidden->m_dwFlags |= RENDER_FLAG_FIELD | RENDER_FLAG_HIDDEN;
    auto pFieldPoly = std::make_unique<CRenderPoly>();
    pFieldPoly->m_dwFlags |= RENDER_FLAG_FIELD;
    auto pFieldText = std::make_unique<CTextBlock>();
    pFieldText->m_dwFlags |= RENDER_FLAG_FIELD;
    CDDScrollScene scene;
    scene.m_rcView = CRect2i(10, 10, 30, 25);
    scene.m_dZoom = 2.0;
    scene.m_aRenderList.Add(pField.get());
    scene.m_aRenderList.Add(pHidden.get());
    scene.m_aRenderList.Add(pFieldPoly.get());
    scene.m_aRenderList.Add(pFieldText.get());
    // Render succeeds although the polygon and the text block cannot be drawn scrolled: the
    // E_NOTIMPL seen in the two direct calls below is not passed on, and the line still appears.
    EXPECT_EQ(m_Renderer.Render(&scene), S_OK);
    EXPECT_EQ(m_Renderer.RenderObjScrolled(pFieldPoly.get(), scene.m_rcView, 2.0), E_NOTIMPL);
    EXPECT_EQ(m_Renderer.RenderObjScrolled(pFieldText.get(), scene.m_rcView, 2.0), E_NOTIMPL);

    CPixelMap expected;
    AddRun(expected, 4, 4, 8, 4, RED);
    ExpectPixels(Buffer(), expected);
}

TEST_F(RendererDraw2DTest, RenderRefusesWhatItCannotDraw)
{
    EXPECT_EQ(m_Renderer.Render(nullptr), E_FAIL);
    CDDStaticScene scene;
    scene.m_nSceneType = 7;
    EXPECT_EQ(m_Renderer.Render(&scene), E_FAIL);
    // Without a loadable font a text block draws nothing and answers 1.
    CTextBlock text;
    EXPECT_EQ(m_Renderer.RenderText(&text), 1);
}

namespace
{
// The null renderer with its 3-D pass, its way out of it and the copy of the image buffer
// recorded: what the one scene dispatch every renderer shares asks of each renderer.
class CDispatchRecorder : public CNullRenderer
{
public:
    void Render3D(CScene*) override { aCalls.push_back("3d"); }
    void Leave3D() override { aCalls.push_back("leave3d"); }
    HRESULT DrawImageBuffer() override
    {
        aCalls.push_back("buffer");
        return S_OK;
    }
    std::vector<std::string> aCalls;
};

// A static scene, or a 3-D scene without a 3-D engine: the dispatch only looks at its type and
// dialogs.
class C3DShell : public CDDStaticScene
{
public:
    explicit C3DShell(int32_t nType) { m_nSceneType = nType; }
};
} // namespace

// The flat types go through the image buffer whether covered or not. The 3-D types do so just when
// a dialog covers the screen, and then the way out of 3-D has to come before the copy of the
// buffer. m_bPresentImageBuffer must agree with the path taken.
TEST(RendererDispatch, EveryRendererDrawsAScenePerItsTypeAndCoveringDialog)
{
    struct SCase
    {
        int32_t nType;
        bool bCovering;
        std::vector<std::string> aCalls;
        bool bPresentImageBuffer;
    };
    const SCase cases[] = {
        {SCENE_TYPE_STATIC, false, {"buffer"}, true},
        {SCENE_TYPE_SCROLL, false, {"buffer"}, true},
        {SCENE_TYPE_STATIC, true, {"buffer"}, true},
        {SCENE_TYPE_3D, false, {"3d"}, false},
        {SCENE_TYPE_3D_SCROLL, false, {"3d"}, false},
        {SCENE_TYPE_3D, true, {"leave3d", "buffer"}, true},
        {SCENE_TYPE_3D_SCROLL, true, {"leave3d", "buffer"}, true},
    };
    for (const SCase& c : cases)
    {
        CDispatchRecorder renderer;
        ASSERT_EQ(renderer.CreateDisplay(nullptr, 40, 30, false), S_OK);
        std::unique_ptr<CScene> pScene;
        if (c.nType == SCENE_TYPE_SCROLL)
            pScene = std::make_unique<CDDScrollScene>();
        else
            pScene = std::make_unique<C3DShell>(c.nType);
        // Each case has a dialog, covering or not, so the uncovered 3-D rows also show that a
        // dialog alone does not force a scene out of 3-D.
        auto* pDialog = new CListedDialog;
        pDialog->m_bCoversScreen = c.bCovering;
        pScene->SetDialog(pDialog);
        EXPECT_EQ(renderer.Render(pScene.get()), S_OK) << c.nType;
        EXPECT_EQ(renderer.aCalls, c.aCalls) << c.nType << (c.bCovering ? " covered" : "");
        EXPECT_EQ(renderer.m_bPresentImageBuffer, c.bPresentImageBuffer) << c.nType;
    }
    CDispatchRecorder renderer;
    C3DShell unknown(SCENE_TYPE_3D_SCROLL + 1);
    EXPECT_EQ(renderer.Render(&unknown), E_FAIL);
    EXPECT_EQ(renderer.Render(nullptr), E_FAIL);
    EXPECT_TRUE(renderer.aCalls.empty());
}

// ClipToScreen trims the position and the source rectangle in place and answers whether the block
// touches the screen. Both must change by the same amount, or the picture would slide instead of
// being cut.
TEST_F(RendererDraw2DTest, ClipToScreen)
{
    struct SCase
    {
        int x, y;
        bool bMirrored;
        bool bVisible;
        int nX, nY;
        CRect2i rcSource; // what is left of the 10 x 8 source at (100, 50)
    };
    // At x = -3, three columns lie left of the screen. Unmirrored they are the source's first
    // ones, so left goes from 100 to 103; mirrored, the source's right side is on the left, so
    // right goes from 110 to 107. At x = 35 five columns fit, giving 100 to 105, or 105 to 110
    // when mirrored. A block that just touches the edge, at -10, counts as visible with an empty
    // source; at -11 it does not.
    const SCase aCases[] = {
        {5, 5, false, true, 5, 5, CRect2i(100, 50, 110, 58)},
        {-10, 0, false, true, 0, 0, CRect2i(110, 50, 110, 58)}, // one width left: visible, empty
        {-11, 0, false, false, -11, 0, CRect2i(100, 50, 110, 58)},
        {-3, 0, false, true, 0, 0, CRect2i(103, 50, 110, 58)},
        {-3, 0, true, true, 0, 0, CRect2i(100, 50, 107, 58)},
        {35, 0, false, true, 35, 0, CRect2i(100, 50, 105, 58)},
        {35, 0, true, true, 35, 0, CRect2i(105, 50, 110, 58)},
        {41, 0, false, false, 41, 0, CRect2i(100, 50, 110, 58)},
        {0, -2, false, true, 0, 0, CRect2i(100, 52, 110, 58)},
        {0, 25, false, true, 0, 25, CRect2i(100, 50, 110, 55)},
        {0, 31, false, false, 0, 31, CRect2i(100, 50, 110, 58)},
    };
    for (const SCase& c : aCases)
    {
        int x = c.x, y = c.y;
        CRect2i rc(100, 50, 110, 58);
        bool bVisible = m_Renderer.ClipToScreen(x, y, rc, c.bMirrored);
        EXPECT_EQ(bVisible, c.bVisible) << c.x << "," << c.y;
        if (!bVisible)
            continue;
        EXPECT_EQ(x, c.nX);
        EXPECT_EQ(y, c.nY);
        EXPECT_EQ(rc.left, c.rcSource.left) << c.x << "," << c.y << (c.bMirrored ? " mirrored" : "");
        EXPECT_EQ(rc.right, c.rcSource.right) << c.x << "," << c.y << (c.bMirrored ? " mirrored" : "");
        EXPECT_EQ(rc.top, c.rcSource.top);
        EXPECT_EQ(rc.bottom, c.rcSource.bottom);
    }
    // A block wider than the screen on both sides is cut on both, never past the buffer.
    int x = -5, y = 0;
    CRect2i rcWide(0, 0, 100, 8);
    ASSERT_TRUE(m_Renderer.ClipToScreen(x, y, rcWide, false));
    EXPECT_EQ(rcWide.left, 5);
    // Five columns are lost on the left and 40 fit on the screen: 5 + 40 = 45.
    EXPECT_EQ(rcWide.right, 45);
}

TEST_F(RendererDraw2DTest, ClipScaledToScreenMovesTheSourceInProportion)
{
    // A 20-pixel source stretched to 40 pixels, 10 of them left of the screen: 5 source pixels go.
    CRect2i rcDest(-10, 0, 30, 10);
    CRect2i rcSource(0, 0, 20, 10);
    ASSERT_TRUE(m_Renderer.ClipScaledToScreen(rcDest, rcSource, false));
    EXPECT_EQ(rcDest.left, 0);
    EXPECT_EQ(rcSource.left, 5);
    CRect2i rcMirrorDest(-10, 0, 30, 10);
    CRect2i rcMirrorSource(0, 0, 20, 10);
    ASSERT_TRUE(m_Renderer.ClipScaledToScreen(rcMirrorDest, rcMirrorSource, true));
    // Mirrored, the same 5 source pixels come off the other end: 20 - 5 = 15.
    EXPECT_EQ(rcMirrorSource.right, 15);
    CRect2i rcOff(-50, 0, -1, 10);
    CRect2i rcSource2(0, 0, 20, 10);
    EXPECT_FALSE(m_Renderer.ClipScaledToScreen(rcOff, rcSource2, false));
}

// BltIBuf refuses a block that does not fit instead of cutting it, so a caller has to clip first.
// Both ends are checked: 38 + 4 = 42 passes the buffer's width of 40, and a source ending at 6
// passes the 4 x 4 picture.
TEST_F(RendererDraw2DTest, BlitsOutsideTheBufferAreRefused)
{
    CMyImage picture;
    ASSERT_EQ(picture.Create(4, 4, 12, IMAGE_FORMAT_B8G8R8), S_OK);
    CRect2i rc(0, 0, 4, 4);
    EXPECT_EQ(m_Renderer.BltIBuf(38, 0, &picture, &rc, DRAW_STYLE_COPY, 1.0f), E_INVALIDARG);
    CRect2i rcPast(2, 2, 6, 6);
    EXPECT_EQ(m_Renderer.BltIBuf(0, 0, &picture, &rcPast, DRAW_STYLE_COPY, 1.0f), E_INVALIDARG);
    // Right and bottom are exclusive: 36 + 4 = 40 and 26 + 4 = 30 end exactly on the buffer's
    // edges.
    EXPECT_EQ(m_Renderer.BltIBuf(36, 26, &picture, &rc, DRAW_STYLE_COPY, 1.0f), S_OK);
}

TEST(RendererTest, DisplayModeListAndResolutionsFile)
{
    CTempFolder folder;
    auto Mode = [](DWORD w, DWORD h, DWORD bits, DWORD hz)
    {
        DEVMODEA m;
        m.dmPelsWidth = w;
        m.dmPelsHeight = h;
        m.dmBitsPerPel = bits;
        m.dmDisplayFrequency = hz;
        return m;
    };
    std::vector<DEVMODEA> modes = {
        Mode(1280, 1024, 8, 60),                           // depth not accepted here, accepted below
        Mode(800, 600, 32, 60),                            // small
        Mode(1024, 768, 16, 60),  Mode(1024, 768, 32, 60), // one size, two depths
        Mode(1600, 1200, 32, 85),                          // faster than the current mode
        Mode(1280, 1024, 24, 60),
    };
    DEVMODEA current = Mode(1280, 1024, 32, 60);
    PLAT_SetDisplayModeSource(&modes, &current, nullptr);
    CNullRenderer renderer;
    // Accepted are 1024 x 768 at 16 and at 32 bits and 1280 x 1024 at 24 bits, which makes three
    // modes, or two when the flag is true and modes of one size count once.
    EXPECT_EQ(renderer.CountDisplayModes(false), 3);
    ASSERT_EQ(renderer.CountDisplayModes(true), 2);
    SDisplayModeSize aEntries[3];
    SDisplayModeSize* apEntries[3] = {&aEntries[0], &aEntries[1], &aEntries[2]};
    EXPECT_EQ(renderer.GetDisplayModes(apEntries, 3, true), 0);
    EXPECT_EQ(aEntries[0].nWidth, 1024);
    EXPECT_EQ(aEntries[0].nHeight, 768);
    EXPECT_EQ(aEntries[1].nWidth, 1280);
    EXPECT_EQ(aEntries[2].nWidth, -1);
    EXPECT_EQ(aEntries[2].nHeight, -1);
    EXPECT_EQ(folder.ReadBytes(RENDERER_RESOLUTIONS_FILE), "Width:\tHeight:\tBits Per Pixel:\tDisplay Frequency\n");

    std::vector<DEVMODEA> small = {Mode(800, 600, 32, 60), Mode(1024, 768, 32, 75)};
    PLAT_SetDisplayModeSource(&small, &current, nullptr);
    EXPECT_EQ(renderer.CountDisplayModes(true), 0);
    // The source was given addresses of locals; resetting it keeps a later test from reading them
    // after they are gone.
    PLAT_SetDisplayModeSource(nullptr, nullptr, nullptr);
}

TEST(RendererTest, SafeStrCopy)
{
    char aBuffer[8] = "xxxxxxx";
    EXPECT_EQ(SYS_SafeStrCopy(nullptr, "a", -1), nullptr);
    EXPECT_EQ(SYS_SafeStrCopy(aBuffer, nullptr, 3), nullptr);
    // A length of -1 copies the terminator too and returns the place after it: three letters and
    // the zero make aBuffer + 4.
    EXPECT_EQ(SYS_SafeStrCopy(aBuffer, "abc", -1), aBuffer + 4);
    EXPECT_STREQ(aBuffer, "abc");
    // The limit of 2 is reached before the source ends, so the start is returned and just d and e
    // are written; the c and the zero of the earlier copy remain.
    EXPECT_EQ(SYS_SafeStrCopy(aBuffer, "defgh", 2), aBuffer);
    EXPECT_EQ(std::string(aBuffer, 4), std::string("dec\0", 4)); // no terminator added
}

TEST(RendererTest, ShowLoadingAndDepthChangeOnTheNullRenderer)
{
    CNullRenderer renderer;
    EXPECT_EQ(renderer.ShowLoading(true), S_OK);
    EXPECT_EQ(renderer.ChangeColourDepthDisplayMode(24, true), S_OK);
    EXPECT_EQ(renderer.ChangeColourDepthDisplayMode(16, true), E_FAIL);
    EXPECT_FALSE(renderer.IsGLRenderer());
    EXPECT_STREQ(renderer.ErrorName(E_FAIL), "");
}
