// A small dialog with a button and a text block over a scene, drawn in the real window by the
// OpenGL renderer (the test command gives a virtual display with software OpenGL): the frame on
// the screen has the same pixels as the same scene composed headless by the null renderer.
#include "TestWndProc.h"
#include "UiFixtures.h"
#include "foundation/IntList.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/Display.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"
#include "ui/DDDialog.h"
#include "ui/GLRenderer.h"
#include "ui/NullRenderer.h"
#include "ui/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t FONT_ID = 11;
constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;

class CSmallDialog : public CDDDialog
{
public:
    CSmallDialog() : CDDDialog(CPoint2i(300, 200), 1, false) { Init(); }
    HRESULT Init() override
    {
        // A panel, a three-state button on it, highlighted, and a caption.
        m_ImageSets.AddTail(MakeSolidSet(1, 1, 1, 200, 100, 0x404040));
        NewSprite2(GetImageSet(1), 1, 0, 0, 0);
        m_ImageSets.AddTail(
            MakeAlphaSet(2, 1, 3, 60, 20,
                         [](int32_t x, int32_t y) {
                             return SPixel{x < 60 ? 0x00A000u : 0x00FFFFu, static_cast<BYTE>(y < 2 ? 0 : 255)};
                         }));
        CDDRolloverCmdBtn* pButton = NewRolloverCmb(GetImageSet(2), 2, 20, 60, 10, false, CPoint2i(0, 0));
        pButton->SetHighlight(true);
        CTextBlock caption;
        caption.m_nFontID = FONT_ID;
        caption.m_nWidth = 160;
        caption.m_nAlignment = TEXT_ALIGN_CENTRE;
        caption.m_nDepth = 20;
        caption.SetText(u"Leave the field");
        NewTextBlock(1, &caption, CPoint2i(20, 20));
        return 0;
    }
};

void BuildScene(CDDStaticScene& scene)
{
    scene.m_ImageSets.AddTail(MakeAlphaSet(
        1, 1, 1, WIDTH, HEIGHT,
        [](int32_t x, int32_t y) {
            return SPixel{static_cast<DWORD>((x & 0xFF) | ((y & 0xFF) << 8) | (((x + y) & 0xFF) << 16)), 255};
        }));
    scene.NewSprite1(1, 1, 0, 0, 0);
    scene.SetDialog(new CSmallDialog);
    scene.PrepareForRendering();
}
} // namespace

TEST(DialogWindow, WindowShowsTheSoftwareBuffer)
{
    TEST_NEED_DISPLAY();
    CTempFolder folder;
    InstallTestFont(folder, FONT_ID);

    CNullRenderer headless;
    ASSERT_EQ(headless.CreateDisplay(nullptr, WIDTH, HEIGHT, false), S_OK);
    CDDStaticScene expectedScene;
    BuildScene(expectedScene);
    ASSERT_EQ(headless.Render(&expectedScene), S_OK);
    const CMyImage& expected = *headless.GetImageBuffer();
    // The caption was drawn: some white ink lies on the panel.
    bool bInk = false;
    for (int x = 320; x < 480 && !bInk; ++x)
        bInk = memcmp(expected.GetPixels() + 222 * expected.GetPitch() + x * 3, "\xFF\xFF\xFF", 3) == 0;
    EXPECT_TRUE(bInk);

    PLAT_ResetMessageQueue();
    CGLRenderer renderer;
    ASSERT_EQ(renderer.CreateAppWindow(nullptr, SW_SHOW, TestWndProc, "Cirn", false), S_OK);
    CIntList depths;
    depths.Add(24);
    ASSERT_EQ(renderer.CreateDisplay(&depths, WIDTH, HEIGHT, false), S_OK);
    CDDStaticScene scene;
    BuildScene(scene);
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    ASSERT_EQ(renderer.Present(), S_OK);

    std::vector<BYTE> screen(static_cast<size_t>(WIDTH) * HEIGHT * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_BGR, GL_UNSIGNED_BYTE, screen.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int nWrongRows = 0;
    for (int y = 0; y < HEIGHT; ++y)
    {
        const BYTE* pScreenRow = screen.data() + static_cast<size_t>(HEIGHT - 1 - y) * WIDTH * 3;
        const BYTE* pExpectedRow = expected.GetPixels() + y * expected.GetPitch();
        if (memcmp(pScreenRow, pExpectedRow, WIDTH * 3) != 0 && ++nWrongRows <= 3)
            ADD_FAILURE() << "row " << y << " differs";
    }
    EXPECT_EQ(nWrongRows, 0);
    renderer.Shutdown();
}
