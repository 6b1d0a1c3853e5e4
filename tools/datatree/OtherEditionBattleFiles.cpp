// The files the other editions' battles read, for the trees that play them (the program itself
// runs the Cirn edition; tests play the battle screen and the quick battle in every edition).
// Where an edition reads the same file as the Cirn edition under its own root folder (the Bexa,
// Dolv and Yarv roots, and the game folder itself for the edition without a flag), the file is the
// Cirn one, linked where the file system allows it so that the tree does not grow; a file the
// edition already has of its own stays. What only the other editions show is drawn here: the
// icon buttons of the order panels, the generals' faces and bubbles and the plain pop-up of the
// edition without a flag, and the small battle portraits and the loading screen of the two editions
// with the basic panel.
#include "BuildContext.h"
#include "DrawingConstants.h"
#include "PictureFile.h"
#include "PortraitLookStrip.h"
#include "Scenery.h"

#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/NationColorName.h"
#include "ui/MyImage.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace
{
constexpr const char* SOURCE_ROOT = "Cirn";
// The roots the other editions read their files under ("" the game folder itself).
constexpr const char* OTHER_ROOTS[] = {"Bexa\\", "Dolv\\", "Yarv\\", ""};
// The basic panel's editions (Dolv and the edition without a flag) show their generals smaller:
// beside the portraits under their roots, and under the Cirn root, which the persons of our tree
// name with their portraits whatever edition reads them.
constexpr const char* BASIC_ROOTS[] = {"Dolv\\", ""};
constexpr const char* BASIC_PORTRAIT_ROOTS[] = {"Dolv\\", "", "Cirn\\"};
constexpr const char* INTERFACE = "images\\bttl\\interface\\";
// The editions besides Cirn by their flags (none: the edition without a flag), and the catalogue's
// ids, all below this one.
constexpr DWORD OTHER_EDITION_FLAGS[] = {EDITION_FLAG_BEXA, EDITION_FLAG_DOLV, EDITION_FLAG_YARV, 0};
constexpr int LAST_FILE_ID = 10400;

// The program's flag word with another edition's bit in place of its own.
constexpr DWORD EditionWord(DWORD dwEdition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | dwEdition;
}

constexpr uint32_t PARCHMENT = 0xF2E6C4;
constexpr uint32_t PARCHMENT_DARK = 0xD8C89C;
constexpr uint32_t INK = 0x2A2014;

// The icon buttons: two cells (plain, pressed) of a grid whose steps are 42 by 32 pixels.
constexpr int ICON_WIDTH = 40;
constexpr int ICON_HEIGHT = 30;

enum EIcon
{
    ICON_UP,
    ICON_DOWN,
    ICON_LEFT,
    ICON_RIGHT,
    ICON_HALT,
    ICON_FORMATION,
    ICON_DRUM,
    ICON_RETREAT,
    ICON_CHARGE,
    ICON_ATTACK,
    ICON_STAND,
    ICON_SHIELD,
    ICON_REGROUP,
};

struct SIconButton
{
    const char* pName;
    EIcon eIcon;
    uint32_t nField;
};
constexpr const char* ORDER_WORDS[] = {"Move",    "Charge",  "Attack",  "StandGround",
                                       "Defense", "Regroup", "Retreat", "Formation"};
constexpr uint32_t FLAG_COLOURS[] = {0xC03020, 0x3050C0, 0xE0C030, 0x30A040, 0x8040A0, 0xE07020};
constexpr uint32_t ARMY_FIELD = 0x2A3A5A;
constexpr uint32_t DIVISION_FIELD = 0x5A2A20;
constexpr SIconButton ICON_BUTTONS[] = {
    {"bttl_btn_IfcArmyMoveUp", ICON_UP, ARMY_FIELD},
    {"bttl_btn_IfcArmyMoveDown", ICON_DOWN, ARMY_FIELD},
    {"bttl_btn_IfcArmyMoveLeft", ICON_LEFT, ARMY_FIELD},
    {"bttl_btn_IfcArmyMoveRight", ICON_RIGHT, ARMY_FIELD},
    {"bttl_btn_IfcArmyHalt", ICON_HALT, ARMY_FIELD},
    {"bttl_btn_IfcArmyFormation", ICON_FORMATION, ARMY_FIELD},
    {"bttl_btn_IfcArmyMoraleDrum", ICON_DRUM, ARMY_FIELD},
    {"bttl_btn_IfcArmyRetreat", ICON_RETREAT, ARMY_FIELD},
    {"bttl_btn_IfcDivOrdersMove", ICON_UP, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersCharge", ICON_CHARGE, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersAttack", ICON_ATTACK, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersStandGround", ICON_STAND, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersDefense", ICON_SHIELD, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersRegroup", ICON_REGROUP, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersRetreat", ICON_RETREAT, DIVISION_FIELD},
    {"bttl_btn_IfcDivOrdersFormation", ICON_FORMATION, DIVISION_FIELD},
};

// The camera buttons of the basic panel: the five zoom steps (farthest, farther, usual, closer,
// closest) as a lens with bars, and the camera-views button as a small camera.
enum ECameraIcon
{
    CAMERA_ZOOM_MAX,
    CAMERA_ZOOM_IN,
    CAMERA_ZOOM_NORMAL,
    CAMERA_ZOOM_OUT,
    CAMERA_ZOOM_MIN,
    CAMERA_VIEWS,
};
struct SCameraIcon
{
    const char* pName;
    ECameraIcon eIcon;
};
constexpr SCameraIcon CAMERA_ICONS[] = {
    {"bttl_btn_IfcZoomMax", CAMERA_ZOOM_MAX},     {"bttl_btn_IfcZoomIn", CAMERA_ZOOM_IN},
    {"bttl_btn_IfcZoomNorm", CAMERA_ZOOM_NORMAL}, {"bttl_btn_IfcZoomOut", CAMERA_ZOOM_OUT},
    {"bttl_btn_IfcZoomMin", CAMERA_ZOOM_MIN},     {"bttl_btn_IfcCamera", CAMERA_VIEWS},
};

// The face a general speaks with, and the colour of its glow ("" none: a plain frame).
struct SFace
{
    const char* pWord;
    uint32_t nGlow;
};
constexpr SFace FACES[] = {{"", 0x808080}, {"Normal", 0x80A0D0}, {"Sad", 0x6060A0}, {"Excite", 0xF0A040}};
// The face stands over the general's portrait (70 by 90 on the basic panel), the bubble beside it.
constexpr int FACE_WIDTH = 100;
constexpr int FACE_HEIGHT = 215;
constexpr int BUBBLE_WIDTH = 260;
constexpr int BUBBLE_HEIGHT = 90;

// The symbol of an order, drawn in a 40 x 30 cell around its centre.
void DrawIcon(CCanvas& c, EIcon eIcon, float cx, float cy, const SColor& ink)
{
    switch (eIcon)
    {
    case ICON_UP:
    case ICON_DOWN:
    {
        const float d = eIcon == ICON_UP ? -1.0f : 1.0f;
        c.FillPolygon({{cx, cy + 10 * d}, {cx - 9, cy}, {cx + 9, cy}}, ink);
        c.Line(cx, cy, cx, cy - 9 * d, 4.0f, ink);
        break;
    }
    case ICON_LEFT:
    case ICON_RIGHT:
    {
        const float d = eIcon == ICON_LEFT ? -1.0f : 1.0f;
        c.FillPolygon({{cx + 11 * d, cy}, {cx, cy - 8}, {cx, cy + 8}}, ink);
        c.Line(cx, cy, cx - 10 * d, cy, 4.0f, ink);
        break;
    }
    case ICON_HALT:
        c.FillRoundRect(cx - 8, cy - 8, cx + 8, cy + 8, 2, ink);
        break;
    case ICON_FORMATION:
        for (int row = -1; row <= 1; ++row)
            for (int col = -1; col <= 1; ++col)
                c.FillCircle(cx + 7.0f * col, cy + 6.0f * row, 2.2f, ink);
        break;
    case ICON_DRUM:
        c.FillRoundRect(cx - 9, cy - 6, cx + 9, cy + 8, 3, ink);
        c.Line(cx - 10, cy - 12, cx - 2, cy - 5, 2.0f, ink);
        c.Line(cx + 10, cy - 12, cx + 2, cy - 5, 2.0f, ink);
        break;
    case ICON_RETREAT:
        c.FillPolygon({{cx - 10, cy - 4}, {cx - 2, cy - 11}, {cx - 2, cy + 3}}, ink);
        c.Line(cx - 3, cy - 4, cx + 8, cy - 4, 3.0f, ink);
        c.Line(cx + 8, cy - 4, cx + 8, cy + 9, 3.0f, ink);
        break;
    case ICON_CHARGE:
        c.FillPolygon({{cx - 4, cy - 11}, {cx - 11, cy + 10}, {cx + 3, cy + 10}}, ink);
        c.FillPolygon({{cx + 6, cy - 11}, {cx - 1, cy + 10}, {cx + 13, cy + 10}}, ink);
        break;
    case ICON_ATTACK:
        c.Line(cx - 9, cy + 9, cx + 9, cy - 9, 3.0f, ink);
        c.Line(cx - 9, cy - 9, cx + 9, cy + 9, 3.0f, ink);
        break;
    case ICON_STAND:
        c.Line(cx, cy - 11, cx, cy + 11, 3.0f, ink);
        c.Line(cx - 8, cy + 11, cx + 8, cy + 11, 3.0f, ink);
        c.FillPolygon({{cx, cy - 13}, {cx - 4, cy - 6}, {cx + 4, cy - 6}}, ink);
        break;
    case ICON_SHIELD:
        c.FillPolygon({{cx - 9, cy - 10}, {cx + 9, cy - 10}, {cx + 9, cy + 1}, {cx, cy + 11}, {cx - 9, cy + 1}}, ink);
        break;
    case ICON_REGROUP:
        c.Ring(cx, cy, 9, 2.5f, ink);
        c.FillCircle(cx, cy, 3, ink);
        break;
    }
}

// Two cells: the plain plate and the pressed one, sunk and lit.
CCanvas IconButton(const SIconButton& button)
{
    CCanvas c(2 * ICON_WIDTH, ICON_HEIGHT, DT_Rgb(BRASS_DARK));
    for (int cell = 0; cell < 2; ++cell)
    {
        const bool bPressed = cell == 1;
        const float x0 = static_cast<float>(cell * ICON_WIDTH);
        c.FillRoundRect(x0, 0, x0 + ICON_WIDTH, ICON_HEIGHT, 4, DT_Rgb(bPressed ? BRASS : BRASS_DARK));
        c.FillRoundRectGradient(x0 + 3, 3, x0 + ICON_WIDTH - 3.0f, ICON_HEIGHT - 3.0f, 3,
                                DT_Mix(DT_Rgb(button.nField), DT_Rgb(0xFFFFFF), bPressed ? 0.25f : 0.1f),
                                DT_Rgb(button.nField));
        c.Bevel(static_cast<int>(x0) + 1, 1, static_cast<int>(x0) + ICON_WIDTH - 1, ICON_HEIGHT - 1, 2, 0.4f, bPressed);
        const float shift = bPressed ? 1.0f : 0.0f;
        DrawIcon(c, button.eIcon, x0 + ICON_WIDTH / 2.0f + shift, ICON_HEIGHT / 2.0f + shift,
                 DT_Rgb(bPressed ? 0xFFF0C0 : 0xE8D8A8));
    }
    return c;
}

// The general's face while he speaks: a brass frame over his portrait's place, lit by his mood.
CCanvas Face(const SFace& face)
{
    CCanvas c(FACE_WIDTH, FACE_HEIGHT, DT_Rgb(0x141008));
    c.FillRoundRect(2, 2, FACE_WIDTH - 2.0f, FACE_HEIGHT - 2.0f, 8, DT_Rgb(BRASS_DARK));
    c.FillRoundRectGradient(6, 6, FACE_WIDTH - 6.0f, FACE_HEIGHT - 6.0f, 6, DT_Rgb(0x2A2418), DT_Rgb(0x141008));
    c.Glow(FACE_WIDTH / 2.0f, FACE_HEIGHT / 2.0f, FACE_HEIGHT * 0.45f, DT_Rgb(face.nGlow));
    c.Ring(FACE_WIDTH / 2.0f, 50, 26, 3.0f, DT_Rgb(BRASS));
    c.Bevel(0, 0, FACE_WIDTH, FACE_HEIGHT, 3, 0.5f);
    return c;
}

// The bubble beside the face; its tail points back at the general.
CCanvas Bubble(bool bPointsRight)
{
    CCanvas c(BUBBLE_WIDTH, BUBBLE_HEIGHT, DT_Rgb(0x000000));
    const float tailX = bPointsRight ? 0.0f : static_cast<float>(BUBBLE_WIDTH);
    const float edgeX = bPointsRight ? 22.0f : BUBBLE_WIDTH - 22.0f;
    c.FillPolygon({{tailX, 48}, {edgeX, 30}, {edgeX, 62}}, DT_Rgb(PARCHMENT_DARK));
    c.FillRoundRectGradient(bPointsRight ? 18.0f : 2.0f, 4, bPointsRight ? BUBBLE_WIDTH - 2.0f : BUBBLE_WIDTH - 18.0f,
                            BUBBLE_HEIGHT - 4.0f, 16, DT_Rgb(PARCHMENT), DT_Rgb(PARCHMENT_DARK));
    return c;
}

// The plain pop-up in the corner: a parchment with the small portrait's frame at its left.
CCanvas PlainPopup()
{
    constexpr int W = 270, H = 90;
    CCanvas c(W, H, DT_Rgb(0x201A10));
    c.FillRoundRectGradient(2, 2, W - 2.0f, H - 2.0f, 10, DT_Rgb(PARCHMENT), DT_Rgb(PARCHMENT_DARK));
    c.FillRoundRect(12, 6, 60, 66, 4, DT_Rgb(BRASS_DARK));
    c.Bevel(0, 0, W, H, 3, 0.5f);
    return c;
}

// The captain without a portrait of his own: a helmeted head in shadow.
CCanvas GenericCaptain(int w, int h)
{
    CCanvas c(w, h, DT_Rgb(0x3A4A5A));
    c.FillCircle(w / 2.0f, h * 0.45f, w * 0.28f, DT_Rgb(0xB89878));
    c.FillPolygon({{w * 0.2f, h * 0.4f}, {w * 0.5f, h * 0.12f}, {w * 0.8f, h * 0.4f}}, DT_Rgb(0x707880));
    c.FillRoundRect(w * 0.15f, h * 0.72f, w * 0.85f, static_cast<float>(h), 4, DT_Rgb(0x5A3A20));
    c.Bevel(0, 0, w, h, 2, 0.4f);
    return c;
}

// The loading screen: the landscape in the light given, the panel where the text and the bar stand.
CCanvas Loading(float fLight)
{
    CCanvas c(SCREEN_WIDTH, SCREEN_HEIGHT);
    DT_PaintLandscape(c, fLight, 0.3f);
    c.Vignette(0.5f);
    DT_PaintPanel(c, 312, 330, 712, 470, 0.7f);
    return c;
}

// A red cross over a general who has fallen or is in danger, in a square of the size.
CCanvas RedCross(int size)
{
    CCanvas c(size, size, DT_Rgb(0x000000));
    const float m = size * 0.15f, w = size * 0.14f;
    c.Line(m, m, size - m, size - m, w, DT_Rgb(0xD02018));
    c.Line(size - m, m, m, size - m, w, DT_Rgb(0xD02018));
    return c;
}

// The brass frame around a bar under a portrait of the basic panel.
CCanvas BarFrame(int w, int h)
{
    CCanvas c(w, h, DT_Rgb(BRASS_DARK));
    c.FillRoundRect(1, 1, w - 1.0f, h - 1.0f, 1, DT_Rgb(0x141008));
    c.Bevel(0, 0, w, h, 1, 0.5f);
    return c;
}

// The division kinds of the basic panel: five rows (the grades) of five kinds, each a plate of the
// grade's metal with the kind's mark.
CCanvas DivisionKinds()
{
    constexpr int CELL = 20;
    CCanvas c(5 * CELL, 5 * CELL, DT_Rgb(0x000000));
    const uint32_t metals[5] = {0x8A6A40, 0xA0A0A8, 0xC8A048, 0xE8E0C0, 0xD04030};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
        {
            const float x0 = static_cast<float>(col * CELL), y0 = static_cast<float>(row * CELL);
            c.FillRoundRect(x0 + 1, y0 + 1, x0 + CELL - 1, y0 + CELL - 1, 3, DT_Rgb(metals[row]));
            const SColor ink = DT_Rgb(INK);
            const float cx = x0 + CELL / 2.0f, cy = y0 + CELL / 2.0f;
            if (col == 0)
                c.Line(cx - 5, cy + 5, cx + 5, cy - 5, 2.0f, ink);
            else if (col == 1)
                c.Line(cx, cy - 6, cx, cy + 6, 2.0f, ink);
            else if (col == 2)
                c.Ring(cx, cy, 5, 1.5f, ink);
            else if (col == 3)
                c.FillPolygon({{cx - 6, cy + 5}, {cx, cy - 6}, {cx + 6, cy + 5}}, ink);
            else
                c.FillCircle(cx, cy, 4, ink);
        }
    return c;
}

// The morale bar of the Bexa edition: its frame, and the cells of each side and of the share lost.
constexpr int MORALE_CELLS = 200;
CCanvas MoraleFrame()
{
    const int w = 2 * MORALE_CELLS + 34, h = 22;
    CCanvas c(w, h, DT_Rgb(BRASS_DARK));
    c.FillRoundRect(14, 3, w - 14.0f, h - 3.0f, 2, DT_Rgb(0x141008));
    c.Bevel(0, 0, w, h, 2, 0.5f);
    return c;
}
CCanvas MoraleCell(uint32_t nColour)
{
    CCanvas c(2, 12, DT_Rgb(nColour));
    return c;
}

// The small flag beside a general's portrait in the Bexa edition, in his nation's colour.
CCanvas SmallFlag(uint32_t nColour)
{
    CCanvas c(20, 16, DT_Rgb(0x000000));
    c.Line(2, 1, 2, 15, 2.0f, DT_Rgb(0x8A6A40));
    c.FillPolygon({{3, 2}, {18, 5}, {3, 9}}, DT_Rgb(nColour));
    return c;
}

// The resolved file of a tree path, or "" when there is none.
std::string ExistingFile(const std::string& treePath)
{
    const std::string path = PLAT_ResolvePath(treePath.c_str());
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

// The Cirn file at the edition's path: a link when the file system has them, else a copy.
bool PlaceSharedFile(CBuildContext& context, const std::filesystem::path& source, const std::string& treePath)
{
    if (!ExistingFile(treePath).empty())
        return true;
    const std::string target = CBuildContext::PrepareOutput(treePath);
    std::error_code ec;
    std::filesystem::create_hard_link(source, target, ec);
    if (ec)
    {
        ec.clear();
        std::filesystem::copy_file(source, target, ec);
    }
    if (ec)
    {
        context.Fail("cannot place " + treePath + ": " + ec.message());
        return false;
    }
    context.CountWritten();
    return true;
}

// Every file of a folder of the tree under another folder, where that has none of its own.
void ShareFolder(CBuildContext& context, const std::string& sourceFolder, const std::vector<std::string>& targets)
{
    const std::string source = PLAT_ResolvePath(sourceFolder.c_str());
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(source, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    if (ec)
    {
        context.Fail("cannot list " + source + ": " + ec.message());
        return;
    }
    for (const std::string& target : targets)
        for (const std::filesystem::path& file : files)
        {
            std::string relative = std::filesystem::relative(file, source, ec).string();
            for (char& ch : relative)
                if (ch == '/')
                    ch = '\\';
            if (!PlaceSharedFile(context, file, target + relative))
                return;
        }
}

void ShareCirnFiles(CBuildContext& context)
{
    ShareFolder(context, SOURCE_ROOT, std::vector<std::string>(std::begin(OTHER_ROOTS), std::end(OTHER_ROOTS)));
}

// The persons of our tree name their portraits under the Cirn root, and an edition with a root of
// its own reads a person's portrait under its root: "Bexa\Cirn\images\cmn\portraits\...".
void ShareStoredPortraits(CBuildContext& context)
{
    const std::string portraits = "Cirn\\images\\cmn\\portraits\\";
    ShareFolder(context, portraits, {"Bexa\\" + portraits, "Dolv\\" + portraits, "Yarv\\" + portraits});
}

// The files the code names by id: where another edition's catalogue names a file of its own for
// an id whose Cirn file the tree holds (the Bexa formation lists, say, which carry the edition's
// name), that file is the Cirn one.
void ShareCatalogueFiles(CBuildContext& context)
{
    const DWORD dwSaved = g_dwEditionFlags;
    for (int nId = 0; nId < LAST_FILE_ID; ++nId)
    {
        g_dwEditionFlags = EditionWord(EDITION_FLAG_CIRN);
        const std::string cirn = ExistingFile(FILE_GetFileName(nId));
        if (cirn.empty())
            continue;
        for (DWORD dwFlag : OTHER_EDITION_FLAGS)
        {
            g_dwEditionFlags = EditionWord(dwFlag);
            const std::string other = FILE_GetFileName(nId);
            if (!other.empty() && !PlaceSharedFile(context, cirn, other))
            {
                g_dwEditionFlags = dwSaved;
                return;
            }
        }
    }
    g_dwEditionFlags = dwSaved;
}

void BuildDrawnPicture(CBuildContext& context, const std::string& treePath, const std::function<CCanvas()>& draw)
{
    if (!context.IsUpToDate({treePath}, {}))
        DT_SavePicture(context, treePath, draw());
}

// The picture at another size, each pixel from the nearest one.
CCanvas Scaled(const CMyImage& image, int w, int h)
{
    CCanvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The image gives its colours red first in the low byte.
            const DWORD bgr = image.GetPixelColor(x * image.GetWidth() / w, y * image.GetHeight() / h);
            c.Set(x, y, DT_Rgb((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF)));
        }
    return c;
}

// Two cells (plain, pressed): the zoom steps 23 by 24 pixels, the camera-views button the size of
// the panel's icons.
CCanvas CameraButton(ECameraIcon eIcon)
{
    const bool bViews = eIcon == CAMERA_VIEWS;
    const int W = bViews ? ICON_WIDTH : 23, H = bViews ? ICON_HEIGHT : 24;
    CCanvas c(2 * W, H, DT_Rgb(BRASS_DARK));
    for (int cell = 0; cell < 2; ++cell)
    {
        const bool bPressed = cell == 1;
        const float x0 = static_cast<float>(cell * W), shift = bPressed ? 1.0f : 0.0f;
        const float cx = x0 + W / 2.0f + shift, cy = H / 2.0f + shift;
        c.FillRoundRect(x0, 0, x0 + W, static_cast<float>(H), 4, DT_Rgb(bPressed ? BRASS : BRASS_DARK));
        c.FillRoundRectGradient(x0 + 2, 2, x0 + W - 2.0f, H - 2.0f, 3,
                                DT_Mix(DT_Rgb(ARMY_FIELD), DT_Rgb(0xFFFFFF), 0.1f), DT_Rgb(ARMY_FIELD));
        c.Bevel(static_cast<int>(x0) + 1, 1, static_cast<int>(x0) + W - 1, H - 1, 2, 0.4f, bPressed);
        const SColor ink = DT_Rgb(bPressed ? 0xFFF0C0 : 0xE8D8A8);
        if (bViews)
        {
            c.FillRoundRect(cx - 11, cy - 6, cx + 11, cy + 8, 2, ink);
            c.FillRoundRect(cx - 5, cy - 10, cx + 3, cy - 5, 1, ink);
            c.FillCircle(cx, cy + 1, 5, DT_Rgb(ARMY_FIELD));
            c.Ring(cx, cy + 1, 5, 1.5f, ink);
            continue;
        }
        // The lens, and beside it one bar for a step, two for the end of the range; a plus grows
        // the distance, a minus shortens it, the usual distance has a dot.
        c.Ring(cx - 3, cy - 1, 6, 2.0f, ink);
        c.Line(cx + 1, cy + 3, cx + 6, cy + 8, 2.5f, ink);
        if (eIcon == CAMERA_ZOOM_NORMAL)
        {
            c.FillCircle(cx - 3, cy - 1, 2, ink);
            continue;
        }
        c.Line(cx - 6, cy - 1, cx, cy - 1, 1.5f, ink);
        const bool bFarther = eIcon == CAMERA_ZOOM_MAX || eIcon == CAMERA_ZOOM_IN;
        if (bFarther)
            c.Line(cx - 3, cy - 4, cx - 3, cy + 2, 1.5f, ink);
        if (eIcon == CAMERA_ZOOM_MAX || eIcon == CAMERA_ZOOM_MIN)
            c.Line(x0 + W - 4.0f, 4, x0 + W - 4.0f, H - 4.0f, 2.0f, ink);
    }
    return c;
}

// The panel's battle portraits of the basic editions: "<portrait>Bttl.bmp" beside every portrait
// that has a "Medium" picture, drawn from it at the basic panel's size.
void BuildBasicPortraits(CBuildContext& context)
{
    constexpr int W = 70, H = 90;
    for (const char* pRoot : BASIC_PORTRAIT_ROOTS)
    {
        const std::string folder = PLAT_ResolvePath((std::string(pRoot) + "images\\cmn\\portraits").c_str());
        std::error_code ec;
        std::vector<std::string> bases;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        {
            const std::string name = it->path().filename().string();
            const std::string suffix = "Medium.bmp";
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                bases.push_back(it->path().string().substr(0, it->path().string().size() - suffix.size()));
        }
        for (const std::string& base : bases)
        {
            const std::string target = base + "Bttl.bmp";
            if (!ExistingFile(target).empty())
                continue;
            CMyImage medium;
            if (FAILED(medium.LoadBmp((base + "Medium.bmp").c_str())) || medium.GetWidth() <= 0 ||
                medium.GetHeight() <= 0)
            {
                context.Fail("cannot read " + base + "Medium.bmp");
                return;
            }
            DT_SavePicture(context, target, Scaled(medium, W, H));
        }
    }
}
} // namespace

void DT_BuildOtherEditionBattleFiles(CBuildContext& context)
{
    DT_BuildOtherEditionPalaceImages(context);
    DT_BuildGovernorPanelImages(context);
    DT_BuildOtherEditionGeneralInfoImages(context);
    ShareCirnFiles(context);
    ShareCatalogueFiles(context);
    // The edition without a flag: its order panels, its generals' faces and its plain pop-up.
    for (const SIconButton& button : ICON_BUTTONS)
        BuildDrawnPicture(context, std::string(INTERFACE) + button.pName + ".bmp",
                          [&button] { return IconButton(button); });
    for (const SFace& face : FACES)
    {
        const std::string word = face.pWord;
        BuildDrawnPicture(context, std::string(INTERFACE) + "bttl_icon_IfcEmotion" + word + ".bmp",
                          [&face] { return Face(face); });
        BuildDrawnPicture(context, std::string(INTERFACE) + "bttl_icon_IfcEmotionRightTalkBubble" + word + ".bmp",
                          [] { return Bubble(true); });
        BuildDrawnPicture(context, std::string(INTERFACE) + "bttl_icon_IfcEmotionLeftTalkBubble" + word + ".bmp",
                          [] { return Bubble(false); });
    }
    BuildDrawnPicture(context, "images\\bttl\\bttl_bkgnd_dlgPopup.bmp", PlainPopup);
    BuildDrawnPicture(context, "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_Captain.bmp",
                      [] { return GenericCaptain(80, 100); });
    BuildDrawnPicture(context, "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_CaptainMini.bmp",
                      [] { return DT_PortraitLooks(GenericCaptain(40, 50)); });
    BuildBasicPortraits(context);
    ShareStoredPortraits(context);
    // The armies' flags as each edition names them.
    DT_BuildOtherEditionFlags(context);
    // The badges of the basic panel: order pictures half the size of the big ones, the red crosses,
    // the bars' frames and the division kinds.
    for (const char* pRoot : BASIC_ROOTS)
    {
        const std::string interface = std::string(pRoot) + INTERFACE;
        for (const char* pOrder : ORDER_WORDS)
        {
            const std::string big = interface + "bttl_btn_IfcDivOrders" + pOrder + "Big.bmp";
            CMyImage picture;
            if (FAILED(picture.LoadBmp(PLAT_ResolvePath(big.c_str()).c_str())) || picture.GetWidth() < 2)
            {
                context.Fail("cannot read " + big);
                return;
            }
            BuildDrawnPicture(context, interface + "bttl_btn_IfcDivOrders" + pOrder + "Mini.bmp",
                              [&picture] { return Scaled(picture, picture.GetWidth() / 2, picture.GetHeight() / 2); });
        }
        for (const SCameraIcon& icon : CAMERA_ICONS)
            BuildDrawnPicture(context, interface + icon.pName + ".bmp", [&icon] { return CameraButton(icon.eIcon); });
        BuildDrawnPicture(context, interface + "bttl_icon_IfcLittleRedX.bmp", [] { return RedCross(20); });
        BuildDrawnPicture(context, interface + "bttl_icon_IfcBigRedX.bmp", [] { return RedCross(40); });
        BuildDrawnPicture(context, interface + "bttl_icon_IfcMoraleStrengthPortraitFrame.bmp",
                          [] { return BarFrame(66, 8); });
        BuildDrawnPicture(context, interface + "bttl_icon_IfcHealthPortraitFrame.bmp", [] { return BarFrame(66, 8); });
        BuildDrawnPicture(context, std::string(pRoot) + "images\\cmn\\cmn_icon_DivType.bmp", DivisionKinds);
    }
    const std::string bexa = std::string("Bexa\\") + INTERFACE;
    BuildDrawnPicture(context, bexa + "ki_indicator_bar.BMP", MoraleFrame);
    BuildDrawnPicture(context, bexa + "ki_indicator_red.BMP", [] { return MoraleCell(0xC03020); });
    BuildDrawnPicture(context, bexa + "ki_indicator_blue.BMP", [] { return MoraleCell(0x3050C0); });
    BuildDrawnPicture(context, bexa + "ki_indicator_white.BMP", [] { return MoraleCell(0xD8D8D0); });
    // The Bexa small flags: one per nation colour, and a plain one for a general without a nation.
    const std::string flags = "Bexa\\Images\\bttl\\Small Flags\\bttl_Flag_small_Color_";
    for (int32_t n = 0; n < NUM_NATION_COLORS; ++n)
        if (const char* pColour = CNation::GetColorName(n))
            BuildDrawnPicture(context, flags + pColour + ".bmp", [n] { return SmallFlag(FLAG_COLOURS[n % 6]); });
    BuildDrawnPicture(context, flags + ".bmp", [] { return SmallFlag(0xD8D8D0); });
    // The loading screen of the basic editions: a field at dusk that lights up as the battle loads.
    for (const char* pRoot : BASIC_ROOTS)
    {
        BuildDrawnPicture(context, std::string(pRoot) + "images\\cmn\\dlgloading_bkgnd.bmp",
                          [] { return Loading(0.35f); });
        BuildDrawnPicture(context, std::string(pRoot) + "images\\cmn\\dlgloading_icon_bkgnd.bmp",
                          [] { return Loading(0.9f); });
    }
}
