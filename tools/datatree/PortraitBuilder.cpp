// The portraits of persons, drawn by code: a face for every folder the portrait choice searches
// (each culture's men and women in both moods, its children, the guests), the numbered default
// portraits and the child's default, each base bitmap with its "Medium", "Small", "Mini", "Tiny" and "TinyRow" sizes
// beside it, named as the world map derives them from the base ("<base>Mini.bmp"); the "Mini" and
// "Tiny" pictures hold three looks side by side (resting, lit, pressed).
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "PortraitLookStrip.h"

#include "persons/PersonCultures.h"

#include <cstdio>
#include <string>

namespace
{
// Base portraits per folder: a court of a dozen officers should not look like twins. Grown men
// and women get the most faces; the ruler's children, the children and the guests fewer.
constexpr int ADULT_PORTRAITS_PER_FOLDER = 8;
constexpr int OTHER_PORTRAITS_PER_FOLDER = 4;
constexpr int BASE_WIDTH = 80;
constexpr int BASE_HEIGHT = 100;

struct SSize
{
    const char* pSuffix;
    int nWidth;
    int nHeight;
    bool bLooks = false;
};
// "Medium" is what dialogs and the battle show beside a general; the world map uses the smaller
// ones, "TinyRow" at the head of a person's row in its tables (a row is 19 pixels high).
constexpr SSize SIZES[] = {{"", BASE_WIDTH, BASE_HEIGHT}, {"Medium", 64, 80},     {"Small", 56, 70},
                           {"Mini", 40, 50, true},        {"Tiny", 24, 30, true}, {"TinyRow", 14, 17}};

enum EFaceKind
{
    FACE_ADULT,
    FACE_RULER_CHILD,
    FACE_CHILD,
    FACE_GUEST,
    FACE_DEFAULT,
};

// What one portrait shows.
struct SPortraitFace
{
    int nCulture = 1; // 0 for the defaults, which belong to no culture
    bool bMale = true;
    EFaceKind kind = FACE_ADULT;
    int nVariant = 0;
};

// Skin, hair and clothing of each culture (index 0: the defaults).
struct SCultureLook
{
    uint32_t skin, hair, cloth, trim;
};
constexpr SCultureLook CULTURE_LOOKS[PERSON_LAST_CULTURE + 1] = {
    {0xC8A07A, 0x4A4A4A, 0x606060, 0xA0A0A0}, {0xF0CFA8, 0xD8B060, 0x2A5CA8, 0xE8D070},
    {0xE8C4A0, 0x6A3A1A, 0x8A2020, 0x202020}, {0xD8AC80, 0x1A1A1A, 0x2E6A3A, 0xC8A050},
    {0xF4D4B4, 0xA04A20, 0x5A3A7A, 0xD0C0A0}, {0xE6C28E, 0x101010, 0x7A1A1A, 0xE0B040},
    {0xDDB683, 0x181410, 0x1A4A6A, 0xD8D8D8}, {0xB07A50, 0x2A1A10, 0xA06A2A, 0x3A2A1A},
    {0xF2D8C0, 0xE8D8A0, 0x4A5A6A, 0x9A9AA0}, {0x9A6A44, 0x0A0A0A, 0xC89A2A, 0x7A1A4A}};

SColor Shade(uint32_t rgb, float f)
{
    SColor c = DT_Rgb(rgb);
    return {c.r * f, c.g * f, c.b * f, 1.0f};
}

void PaintPortraitBackground(CCanvas& canvas, const SPortraitFace& face)
{
    uint32_t top = 0x8AA8C8, bottom = 0x3A5070; // happy: a clear sky
    if (face.kind == FACE_RULER_CHILD)
        top = 0x7A4A9A, bottom = 0x2A1440; // royal purple
    else if (face.kind == FACE_GUEST)
        top = 0xB89A6A, bottom = 0x5A4028; // a road's dust
    else if (face.kind == FACE_DEFAULT)
        top = 0x909090, bottom = 0x404040;
    canvas.VerticalGradient(0, 0, canvas.Width(), canvas.Height(), DT_Rgb(top), DT_Rgb(bottom));
}

// What sets one face apart from the others of its folder, worked out from the variant number so
// that the same tree is drawn every time: hair style and shade, beard, age, build, brows and
// headgear, each cycling at its own pace so that the combinations spread.
struct SFaceLook
{
    int nHairStyle = 0; // 0..3
    int nBeard = 0;     // men: 0 none, 1 full, 2 moustache, 3 goatee
    bool bGrey = false; // an elder: grey hair and lines under the eyes
    bool bHeadgear = false;
    float fWidth = 1.0f; // the face's breadth
    float fHairShade = 1.0f, fClothShade = 1.0f, fSkinShade = 1.0f;
    float fBrowTilt = 0.0f; // positive: stern
};

SFaceLook LookOfVariant(const SPortraitFace& face)
{
    const int v = face.nVariant;
    SFaceLook look;
    look.nHairStyle = v % 4;
    look.nBeard = face.bMale && face.kind != FACE_CHILD ? (v * 3 + 1) % 4 : 0;
    look.bGrey = face.kind == FACE_ADULT && v % 5 == 4;
    look.bHeadgear = face.kind == FACE_ADULT && v % 3 == 2;
    look.fWidth = 0.92f + 0.04f * static_cast<float>(v % 4);
    look.fHairShade = 0.8f + 0.12f * static_cast<float>(v % 3);
    look.fClothShade = 0.75f + 0.1f * static_cast<float>((v + 1) % 4);
    look.fSkinShade = 0.94f + 0.04f * static_cast<float>((v * 2) % 3);
    look.fBrowTilt = v % 2 == 0 ? 0.06f : -0.03f;
    return look;
}

void PaintHair(CCanvas& canvas, const SPortraitFace& face, const SFaceLook& look, float cx, float cy, float r,
               const SColor& hair)
{
    if (!face.bMale)
    {
        if (look.nHairStyle == 1) // a bun high on the head
            canvas.FillCircle(cx, cy - r * 1.05f, r * 0.45f, hair);
        else if (look.nHairStyle == 2) // short, to the jaw
            canvas.FillRoundRect(cx - r * 1.15f, cy - r * 1.1f, cx + r * 1.15f, cy + r * 0.7f, r * 0.7f, hair);
        else // long, falling past the shoulders
            canvas.FillRoundRect(cx - r * 1.25f, cy - r * 1.1f, cx + r * 1.25f, cy + r * 1.9f, r * 0.8f, hair);
        if (look.nHairStyle == 3) // braids over the shoulders
            for (float side : {-1.0f, 1.0f})
                canvas.Line(cx + side * r * 1.05f, cy + r * 0.3f, cx + side * r * 1.1f, cy + r * 2.0f, r * 0.3f, hair);
        return;
    }
    if (look.nHairStyle == 3) // cropped close: only a rim around the crown
        canvas.FillCircle(cx, cy - r * 0.15f, r * 1.03f, hair);
    else
        canvas.FillCircle(cx, cy - r * 0.25f, r * 1.08f, hair);
    if (look.nHairStyle == 1) // a topknot
        canvas.FillCircle(cx, cy - r * 1.25f, r * 0.28f, hair);
}

void PaintBeard(CCanvas& canvas, const SFaceLook& look, float cx, float cy, float r, const SColor& hair)
{
    if (look.nBeard == 1)
        canvas.FillPolygon({{cx - r * 0.75f, cy + r * 0.35f}, {cx + r * 0.75f, cy + r * 0.35f}, {cx, cy + r * 1.2f}},
                           hair);
    else if (look.nBeard == 2)
        for (float side : {-1.0f, 1.0f})
            canvas.Line(cx, cy + r * 0.33f, cx + side * r * 0.42f, cy + r * 0.5f, r * 0.1f, hair);
    else if (look.nBeard == 3)
        canvas.FillPolygon({{cx - r * 0.22f, cy + r * 0.62f}, {cx + r * 0.22f, cy + r * 0.62f}, {cx, cy + r * 1.05f}},
                           hair);
}

void PaintHeadgear(CCanvas& canvas, const SPortraitFace& face, const SCultureLook& culture, float cx, float cy, float r)
{
    if (face.bMale) // a soldier's helmet with its crest
    {
        const SColor metal = DT_Rgb(0x8A8A90);
        canvas.FillRoundRect(cx - r * 1.05f, cy - r * 1.2f, cx + r * 1.05f, cy - r * 0.45f, r * 0.5f, metal);
        canvas.Line(cx - r * 1.1f, cy - r * 0.5f, cx + r * 1.1f, cy - r * 0.5f, r * 0.12f, Shade(0x8A8A90, 0.7f));
        canvas.Line(cx, cy - r * 1.2f, cx, cy - r * 1.55f, r * 0.16f, DT_Rgb(culture.cloth));
    }
    else // a hairpin with a jewel
    {
        canvas.Line(cx + r * 0.3f, cy - r * 0.95f, cx + r * 1.0f, cy - r * 1.25f, r * 0.07f, DT_Rgb(culture.trim));
        canvas.FillCircle(cx + r * 0.3f, cy - r * 0.95f, r * 0.13f, DT_Rgb(0xC83040));
    }
}

void PaintEyes(CCanvas& canvas, const SFaceLook& look, float cx, float cy, float r, const SColor& hair,
               const SColor& skin)
{
    const SColor dark = DT_Rgb(0x1A1410);
    for (float side : {-1.0f, 1.0f})
    {
        const float ex = cx + side * r * 0.38f * look.fWidth;
        canvas.FillCircle(ex, cy - r * 0.08f, r * 0.16f, DT_Rgb(0xF8F8F0));
        canvas.FillCircle(ex, cy - r * 0.06f, r * 0.09f, dark);
        // The inner end of each brow is lower on a stern face.
        canvas.Line(cx + side * r * 0.2f, cy - r * (0.33f - look.fBrowTilt), cx + side * r * 0.56f * look.fWidth,
                    cy - r * (0.36f + look.fBrowTilt), r * 0.07f, hair);
        if (look.bGrey)
            canvas.Line(ex - r * 0.12f, cy + r * 0.13f, ex + r * 0.12f, cy + r * 0.13f, r * 0.035f,
                        SColor{skin.r * 0.75f, skin.g * 0.75f, skin.b * 0.75f, 1.0f});
    }
}

void PaintFace(CCanvas& canvas, const SPortraitFace& face)
{
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const SCultureLook& culture = CULTURE_LOOKS[face.nCulture];
    const SFaceLook look = LookOfVariant(face);
    const bool bChild = face.kind == FACE_CHILD;
    const SColor skin = Shade(culture.skin, look.fSkinShade);
    const SColor hair = look.bGrey ? DT_Rgb(0xB8B8B4) : Shade(culture.hair, look.fHairShade);
    const SColor cloth = Shade(culture.cloth, look.fClothShade);
    const float cx = w * 0.5f, cy = h * (bChild ? 0.5f : 0.42f), r = w * (bChild ? 0.24f : 0.27f);

    PaintPortraitBackground(canvas, face);
    PaintHair(canvas, face, look, cx, cy, r, hair);
    // Shoulders and clothes, with a trim at the collar.
    canvas.FillRoundRect(w * 0.12f, cy + r * 1.05f, w * 0.88f, h * 1.2f, w * 0.2f, cloth);
    canvas.FillPolygon({{cx - r * 0.5f, cy + r * 1.05f}, {cx + r * 0.5f, cy + r * 1.05f}, {cx, cy + r * 1.6f}},
                       DT_Rgb(culture.trim));
    canvas.FillRoundRect(cx - r * 0.3f, cy + r * 0.6f, cx + r * 0.3f, cy + r * 1.2f, r * 0.1f, skin); // neck
    canvas.FillRoundRect(cx - r * look.fWidth, cy - r, cx + r * look.fWidth, cy + r, r * 0.95f, skin);
    if (face.bMale && look.nHairStyle != 3) // a fringe across the brow
        canvas.FillRoundRect(cx - r * 0.95f * look.fWidth, cy - r * 1.05f, cx + r * 0.95f * look.fWidth, cy - r * 0.45f,
                             r * 0.4f, hair);
    else if (!face.bMale)
        canvas.FillRoundRect(cx - r * 1.0f * look.fWidth, cy - r * 1.05f, cx + r * 0.6f * look.fWidth, cy - r * 0.5f,
                             r * 0.45f, hair);
    PaintEyes(canvas, look, cx, cy, r, hair, skin);
    canvas.Line(cx, cy - r * 0.05f, cx - r * 0.06f, cy + r * 0.25f, r * 0.06f, Shade(culture.skin, 0.8f)); // nose
    // The mouth: a smile for the friendly and the children, a straight line for the rest.
    const SColor lips = DT_Rgb(0x8A2A2A);
    if (face.kind == FACE_ADULT || face.kind == FACE_CHILD)
    {
        canvas.Line(cx - r * 0.3f, cy + r * 0.42f, cx, cy + r * 0.55f, r * 0.07f, lips);
        canvas.Line(cx, cy + r * 0.55f, cx + r * 0.3f, cy + r * 0.42f, r * 0.07f, lips);
    }
    else
        canvas.Line(cx - r * 0.28f, cy + r * 0.5f, cx + r * 0.28f, cy + r * 0.5f, r * 0.07f, lips);
    PaintBeard(canvas, look, cx, cy, r, hair);
    if (look.bHeadgear)
        PaintHeadgear(canvas, face, culture, cx, cy, r);
    if (face.kind == FACE_RULER_CHILD) // a circlet of gold
        canvas.Line(cx - r * 0.9f, cy - r * 0.7f, cx + r * 0.9f, cy - r * 0.7f, r * 0.14f, DT_Rgb(0xE8C040));
    if (face.kind == FACE_GUEST) // a traveller's hat
    {
        canvas.FillRoundRect(cx - r * 1.4f, cy - r * 0.95f, cx + r * 1.4f, cy - r * 0.75f, r * 0.1f, DT_Rgb(0x3A2A1A));
        canvas.FillRoundRect(cx - r * 0.7f, cy - r * 1.5f, cx + r * 0.7f, cy - r * 0.8f, r * 0.2f, DT_Rgb(0x4A3422));
    }
    if (face.kind == FACE_DEFAULT) // the unknown face: a question mark on the brow
        canvas.Ring(cx, cy - r * 0.7f, r * 0.18f, r * 0.07f, DT_Rgb(0xF0F0F0));
}

// The base bitmap and its sizes; treePath ends in ".bmp".
void BuildPortrait(CBuildContext& context, const std::string& treePath, const SPortraitFace& face)
{
    const std::string stem = treePath.substr(0, treePath.size() - 4);
    for (const SSize& size : SIZES)
    {
        const std::string path = stem + size.pSuffix + ".bmp";
        if (context.IsUpToDate({path}, {}))
            continue;
        CCanvas canvas(size.nWidth, size.nHeight);
        PaintFace(canvas, face);
        if (!DT_SavePicture(context, path, size.bLooks ? DT_PortraitLooks(canvas) : canvas))
            return;
    }
}

void BuildFolder(CBuildContext& context, const std::string& folder, SPortraitFace face)
{
    const int nFaces = face.kind == FACE_ADULT ? ADULT_PORTRAITS_PER_FOLDER : OTHER_PORTRAITS_PER_FOLDER;
    for (int i = 1; i <= nFaces; ++i)
    {
        face.nVariant = i;
        char name[32];
        snprintf(name, sizeof(name), "Face%02d.bmp", i);
        BuildPortrait(context, folder + name, face);
    }
}
} // namespace

void DT_BuildPortraits(CBuildContext& context)
{
    const std::string root = DT_EditionPath(PORTRAIT_FOLDER);
    for (int nCulture = PERSON_FIRST_CULTURE; nCulture <= PERSON_LAST_CULTURE; ++nCulture)
    {
        const std::string culture = root + PERSON_GetPortraitCultureFolder(nCulture) + "\\";
        for (bool bMale : {true, false})
        {
            const std::string sex = std::string(PERSON_GetSexFolder(bMale)) + "\\";
            BuildFolder(context, culture + sex + PORTRAIT_MOOD_HAPPY + "\\", {nCulture, bMale, FACE_ADULT, 0});
            BuildFolder(context, culture + sex + PORTRAIT_MOOD_RULER_CHILD + "\\",
                        {nCulture, bMale, FACE_RULER_CHILD, 0});
            BuildFolder(context, culture + PORTRAIT_CHILD_FOLDER + "\\" + sex, {nCulture, bMale, FACE_CHILD, 0});
        }
    }
    for (bool bMale : {true, false})
        BuildFolder(context, root + PORTRAIT_GUEST_FOLDER + "\\" + PERSON_GetSexFolder(bMale) + "\\",
                    {1 + (bMale ? 2 : 5), bMale, FACE_GUEST, 0});
    for (int n = 0; n <= PORTRAIT_NUM_GUEST_DEFAULTS; ++n)
    {
        char relative[128];
        snprintf(relative, sizeof(relative), PORTRAIT_DEFAULT_FORMAT, n);
        BuildPortrait(context, DT_EditionPath(relative), {0, n % 2 == 0, FACE_DEFAULT, n});
    }
    BuildPortrait(context, DT_EditionPath(PORTRAIT_CHILD_DEFAULT), {0, true, FACE_CHILD, 0});
}
