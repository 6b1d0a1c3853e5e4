// The pictures of the front end, drawn by code and saved with the program's image class: the
// main menu's background and buttons, the credits (also the exit screen's background), the
// intro's background, the default dialog background and the entry bar of the one-line prompt.
#include "BuildContext.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "Scenery.h"

#include <functional>

namespace
{
// One cell of the menu's button sheet; the menu centres it at x = 290 and stacks the six at
// 419 + i x height, all inside the screen.
constexpr int MENU_BUTTON_WIDTH = 444;
constexpr int MENU_BUTTON_HEIGHT = 52;
// The one-line prompt's dialog is centred on the screen at (213, 171).
constexpr int DIALOG_WIDTH = 598;
constexpr int DIALOG_HEIGHT = 426;
constexpr float SEAL_MARGIN = 48.0f;
constexpr float SEAL_SIZE = 26.0f;

void BuildScreenPicture(CBuildContext& context, const std::string& treePath, const std::function<void(CCanvas&)>& paint,
                        int width = SCREEN_WIDTH, int height = SCREEN_HEIGHT)
{
    DT_BuildPicture(context, treePath, width, height, paint);
}

void PaintMenuBackground(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 1.0f, 0.1f);
    canvas.Vignette(0.55f);
    DT_PaintTitle(canvas, SCREEN_WIDTH / 2, 330, 1.0f);
    // The buttons rise into a dark panel with gilded edges.
    DT_PaintPanel(canvas, 266, 405, 758, 748, 0.55f);
    canvas.Grain(0.06f, 11);
}

// Normal, highlighted and pressed, side by side.
void PaintMenuButtons(CCanvas& canvas)
{
    struct SLook
    {
        uint32_t top, bottom, border;
        float glow;
        bool bSunken;
    };
    const SLook looks[3] = {
        {0x5A3A20, 0x2E1C0E, 0xB08A44, 0.0f, false},
        {0x8A5A2C, 0x4A2C12, 0xF2D88E, 0.35f, false},
        {0x2A1A0C, 0x4A3018, 0xD8B060, 0.0f, true},
    };
    for (int i = 0; i < 3; ++i)
    {
        const SLook& look = looks[i];
        float x0 = static_cast<float>(i * MENU_BUTTON_WIDTH), x1 = x0 + MENU_BUTTON_WIDTH;
        canvas.VerticalGradient(static_cast<int>(x0), 0, static_cast<int>(x1), MENU_BUTTON_HEIGHT, DT_Rgb(0x1A1008),
                                DT_Rgb(0x0E0804));
        canvas.FillRoundRect(x0 + 2, 2, x1 - 2, MENU_BUTTON_HEIGHT - 2, 9, DT_Rgb(look.border));
        canvas.FillRoundRectGradient(x0 + 5, 5, x1 - 5, MENU_BUTTON_HEIGHT - 5, 7, DT_Rgb(look.top),
                                     DT_Rgb(look.bottom));
        canvas.Bevel(static_cast<int>(x0) + 5, 5, static_cast<int>(x1) - 5, MENU_BUTTON_HEIGHT - 5, 3, 0.35f,
                     look.bSunken);
        if (look.glow > 0.0f)
            canvas.Glow(x0 + MENU_BUTTON_WIDTH / 2.0f, MENU_BUTTON_HEIGHT / 2.0f, 200, {1.0f, 0.75f, 0.35f, look.glow});
        // Studs at both ends.
        for (float sx : {x0 + 20.0f, x1 - 20.0f})
        {
            canvas.FillCircle(sx, MENU_BUTTON_HEIGHT / 2.0f, 6, DT_Rgb(look.border));
            canvas.FillCircle(sx - 1.5f, MENU_BUTTON_HEIGHT / 2.0f - 1.5f, 2.5f, DT_Rgb(0xFFF0C0, 0.8f));
        }
    }
}

void PaintCredits(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 0.55f, 0.15f);
    canvas.Vignette(0.6f);
    DT_PaintPanel(canvas, 212, 60, 812, 708, 0.82f);
    STextStyle heading = DT_TitleStyle(44);
    canvas.DrawTextCentred(u"Credits", 512, 130, heading);
    canvas.Line(332, 150, 692, 150, 2.0f, DT_Rgb(0x9A7430));
    struct SLine
    {
        const char* text;
        bool bHeading;
    };
    const SLine lines[] = {
        {"Design, programming and art", true},
        {"The Cirn team", false},
        {"", false},
        {"Pictures, music and the intro movie", true},
        {"Drawn and played by our own code", false},
        {"", false},
        {"Lettering", true},
        {"DejaVu fonts, after Bitstream Vera", false},
        {"", false},
        {"Built with", true},
        {"SDL2, Mesa OpenGL, FFmpeg, FreeType, libjpeg, Asio", false},
        {"", false},
        {"Thank you for playing.", true},
    };
    int y = 205;
    for (const SLine& line : lines)
    {
        STextStyle style = DT_BodyStyle(line.bHeading ? 24 : 20, line.bHeading);
        if (line.bHeading)
            style.color = DT_Rgb(0xE8C872);
        canvas.DrawTextCentred(DT_Utf16(line.text), 512, y, style);
        y += line.text[0] ? 36 : 16;
    }
    STextStyle hint = DT_BodyStyle(16, false);
    hint.color = DT_Rgb(0xB8A888);
    canvas.DrawTextCentred(u"Press any key", 512, 685, hint);
    canvas.Grain(0.05f, 23);
}

void PaintIntro(CCanvas& canvas)
{
    DT_PaintLandscape(canvas, 0.85f, 0.05f);
    canvas.Vignette(0.6f);
    DT_PaintTitle(canvas, SCREEN_WIDTH / 2, 360, 1.0f);
    canvas.Grain(0.06f, 31);
}

void PaintDialog(CCanvas& canvas)
{
    DT_PaintParchment(canvas, 0, 0, canvas.Width(), canvas.Height());
    // The seal sits in the lower left corner, where no dialog on this sheet writes or puts a
    // button: the texts start near the top left, the buttons stand on the right.
    canvas.Emblem(SEAL_MARGIN, canvas.Height() - SEAL_MARGIN, SEAL_SIZE, DT_Rgb(0x9A7430), DT_Rgb(0x6A1A14));
    canvas.Grain(0.05f, 41);
}

void PaintEntryBar(CCanvas& canvas)
{
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), DT_Rgb(0x1C140C), DT_Rgb(0x2E2216));
    canvas.Bevel(0, 0, canvas.Width(), canvas.Height(), 2, 0.6f, true);
}
} // namespace

void DT_BuildImages(CBuildContext& context)
{
    BuildScreenPicture(context, DT_EditionPath("images\\menu\\Menu_Bkgnd.bmp"), PaintMenuBackground);
    BuildScreenPicture(context, DT_EditionPath("Images\\menu\\Menu_button.bmp"), PaintMenuButtons,
                       3 * MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
    BuildScreenPicture(context, DT_FilePath(221), PaintCredits);
    BuildScreenPicture(context, "images\\intro\\intro_bkgnd.bmp", PaintIntro);
    BuildScreenPicture(context, DT_FilePath(3723), PaintDialog, DIALOG_WIDTH, DIALOG_HEIGHT);
    BuildScreenPicture(context, DT_EditionPath("images\\cmn\\dlgUserInput_EntryBar.bmp"), PaintEntryBar, 240, 30);
}
