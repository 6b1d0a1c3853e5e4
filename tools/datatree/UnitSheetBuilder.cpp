// The battle screen's unit sheets: every soldier kind of the tree's civilization drawn from a small
// 3-D figure of our own (legs, body, arms, head, the kind's weapon and dress, a horse under the
// mounted kinds), seen from every facing of its sheet's rows and in every animation column (a walk
// cycle of eight frames, repeated). The dress is drawn in three purple shades that the colour
// conversion table ("Purple to <colour>", written here as well) turns into each nation colour; the
// clan sheets, which are not recoloured, are drawn in their clan's own colour. The other
// civilizations' soldiers are drawn by unit type for every sheet the battle screen's table names,
// at that sheet's grid; civilization 6 has the blue sheets of the player's side and the red ones.
//
// Pixels are exact colours without smoothing, so that every purple pixel is one of the three shades
// the table converts; outside the figure a pixel is fully transparent.
#include "BuildContext.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "PurpleShades.h"

#include "battle/DDModeBattle3DTables.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/FileStream.h"
#include "shell/FileCatalogueRanges.h"
#include "shell/NationColorName.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace
{
constexpr int SHEET_CELL = 48;
constexpr uint32_t SKIN = 0xE0B090;
constexpr uint32_t STEEL = 0xC8C8D0;
constexpr uint32_t WOOD = 0x7A5020;
constexpr uint32_t LEATHER = 0x4A3018;
constexpr uint32_t HORSE = 0x6A4828;
constexpr uint32_t HORSE_DARK = 0x3E2A16;
constexpr uint32_t CAPE_GOLD = 0xE8C040;

enum EWeapon
{
    WEAPON_SWORD,
    WEAPON_SPEAR,
    WEAPON_BOW,
    WEAPON_GUN,
    WEAPON_LANCE,
};

struct SKind
{
    const char* szWord;
    int nRows;
    int nColumns;
    EWeapon weapon;
    bool bMounted;
    bool bHelmet;
    bool bCape;
};

// The sheets of the civilization, by the catalogue's kind word, with their descriptors' grids.
const SKind KINDS[] = {
    {"HeavyInfantry", 8, 51, WEAPON_SWORD, false, true, false},
    {"LightInfantry", 8, 51, WEAPON_SPEAR, false, false, false},
    {"Riflemanr", 8, 51, WEAPON_GUN, false, false, false},
    {"Archer", 8, 31, WEAPON_BOW, false, false, false},
    {"Cavalry", 9, 41, WEAPON_LANCE, true, true, false},
    {"General", 9, 51, WEAPON_SWORD, true, true, true},
};

// The clans' sheets: their word and the colour they are drawn in.
struct SClan
{
    const char* szWord;
    uint32_t rgb;
};
const SClan CLANS[] = {{"Varosa", 0x2A6A3A}, {"Hesk", 0x2A4A8A}, {"Dromvel", 0x8A6A2A}};

struct SVec
{
    float x = 0, y = 0, z = 0;
};

// A part of the figure: a rod between two points with a thickness (a ball when both ends agree).
struct SRod
{
    SVec a;
    SVec b;
    float fRadius = 1;
    uint32_t rgb = 0;
};

class CSheet
{
public:
    CSheet(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight), m_pixels(size_t(nWidth) * nHeight, 0) {}

    // The rod seen from the front at the cell's origin (x right, y up); depth is ordered by the caller.
    void Draw(int nCellX, int nCellY, float ax, float ay, float bx, float by, float r, uint32_t rgb)
    {
        const int x0 = int(std::floor(std::min(ax, bx) - r)), x1 = int(std::ceil(std::max(ax, bx) + r));
        const int y0 = int(std::floor(std::min(ay, by) - r)), y1 = int(std::ceil(std::max(ay, by) + r));
        const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        for (int y = std::max(y0, 0); y <= std::min(y1, SHEET_CELL - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, SHEET_CELL - 1); ++x)
            {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float ex = ax + t * dx - px, ey = ay + t * dy - py;
                if (ex * ex + ey * ey <= r * r)
                    m_pixels[size_t(nCellY + SHEET_CELL - 1 - y) * m_nWidth + size_t(nCellX + x)] = 0xFF000000u | rgb;
            }
    }

    void ToImage(CMyImage& image) const
    {
        image.Create(m_nHeight, m_nWidth, m_nWidth * 4, IMAGE_FORMAT_B8G8R8A8);
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
            {
                const uint32_t p = m_pixels[size_t(y) * m_nWidth + x];
                BYTE* q = image.GetPixels() + size_t(y) * image.GetPitch() + size_t(x) * 4;
                q[0] = BYTE(p & 0xFF);
                q[1] = BYTE((p >> 8) & 0xFF);
                q[2] = BYTE((p >> 16) & 0xFF);
                q[3] = BYTE(p >> 24);
            }
    }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<uint32_t> m_pixels;
};

// The figure in its own frame: x to its right, y up, z forwards (the way it faces); one unit is a
// pixel of the cell. The phase runs the walk cycle.
std::vector<SRod> BuildFigure(const SKind& kind, float fPhase, uint32_t dress, uint32_t dressLight, uint32_t dressDark)
{
    std::vector<SRod> rods;
    const float swing = std::sin(fPhase) * 5.0f;
    const float base = kind.bMounted ? 13.0f : 0.0f; // the rider's hip above the horse's back
    if (kind.bMounted)
    {
        // The horse: body, neck, head and four legs trotting.
        rods.push_back({{0, 14, -8}, {0, 15, 8}, 5.5f, HORSE});
        rods.push_back({{0, 16, 9}, {0, 23, 14}, 3.0f, HORSE});
        rods.push_back({{0, 23, 14}, {0, 21, 18}, 2.5f, HORSE_DARK});
        for (int i = 0; i < 4; ++i)
        {
            const float sx = (i % 2 == 0) ? -3.0f : 3.0f, sz = i < 2 ? 7.0f : -7.0f;
            const float step = (i == 0 || i == 3) ? swing : -swing;
            rods.push_back({{sx, 12, sz}, {sx, 1, sz + step * 0.8f}, 1.4f, HORSE_DARK});
        }
    }
    const float hip = base + (kind.bMounted ? 4.0f : 14.0f);
    // Legs: walking on foot, astride the horse.
    for (int side = -1; side <= 1; side += 2)
    {
        const float step = kind.bMounted ? 0.0f : float(side) * swing;
        const SVec knee =
            kind.bMounted ? SVec{float(side) * 5.5f, hip - 4, 2} : SVec{float(side) * 2.2f, hip - 7, step};
        const SVec foot =
            kind.bMounted ? SVec{float(side) * 5.5f, hip - 9, 0} : SVec{float(side) * 2.2f, 1, step * 1.3f};
        rods.push_back({{float(side) * 2.2f, hip, 0}, knee, 1.7f, LEATHER});
        rods.push_back({knee, foot, 1.5f, LEATHER});
    }
    // Body, cape, head and helmet.
    const float shoulder = hip + 11;
    rods.push_back({{0, hip, 0}, {0, shoulder, 0}, 4.2f, dress});
    rods.push_back({{0, hip + 2, 0.5f}, {0, shoulder - 1, 1.5f}, 3.0f, dressLight});
    if (kind.bCape)
        rods.push_back({{0, shoulder, -2.5f}, {0, hip - 2, -4.5f}, 3.8f, dressDark});
    rods.push_back({{0, shoulder + 4, 0}, {0, shoulder + 4, 0}, 3.2f, SKIN});
    if (kind.bHelmet)
        rods.push_back({{0, shoulder + 6, -0.5f}, {0, shoulder + 6, -0.5f}, 3.0f, kind.bCape ? CAPE_GOLD : STEEL});
    else
        rods.push_back({{0, shoulder + 6.5f, -0.5f}, {0, shoulder + 6.5f, -0.5f}, 2.2f, dressDark});
    // Arms and the weapon in the right hand.
    const float armSwing = kind.bMounted ? 0.0f : -swing * 0.6f;
    const SVec leftHand = {-4.5f, shoulder - 8, armSwing};
    SVec rightHand = {4.5f, shoulder - 7, -armSwing + 3};
    switch (kind.weapon)
    {
    case WEAPON_SWORD:
        rightHand = {4.5f, shoulder - 5, 5};
        rods.push_back({rightHand, {4.5f, shoulder + 6, 9}, 0.9f, STEEL});
        rods.push_back({{-5, shoulder - 6, 3}, {-5, shoulder - 6, 3}, 3.6f, dressDark}); // the shield
        break;
    case WEAPON_SPEAR:
        rods.push_back({{4.5f, 1, 0}, {4.5f, shoulder + 16, 2}, 0.8f, WOOD});
        rods.push_back({{4.5f, shoulder + 16, 2}, {4.5f, shoulder + 20, 2}, 1.2f, STEEL});
        rightHand = {4.5f, shoulder - 6, 1};
        break;
    case WEAPON_LANCE:
        rods.push_back({{4.5f, shoulder - 4, -8}, {4.5f, shoulder + 4, 20}, 0.8f, WOOD});
        rods.push_back({{4.5f, shoulder + 4, 20}, {4.5f, shoulder + 5.5f, 24}, 1.2f, STEEL});
        rightHand = {4.5f, shoulder - 3, 2};
        break;
    case WEAPON_BOW:
        // The bow held out in front, curved, with its string.
        for (int i = 0; i < 6; ++i)
        {
            const float a0 = -1.1f + 0.44f * float(i), a1 = a0 + 0.44f;
            rods.push_back({{-4.5f + std::cos(a0) * 2.5f, shoulder - 2 + std::sin(a0) * 9, 8},
                            {-4.5f + std::cos(a1) * 2.5f, shoulder - 2 + std::sin(a1) * 9, 8},
                            0.9f,
                            WOOD});
        }
        rods.push_back({{-4.5f, shoulder - 10, 7}, {-4.5f, shoulder + 6, 7}, 0.4f, 0xF0F0E0});
        rightHand = {-2.0f, shoulder - 2, 5};
        break;
    case WEAPON_GUN:
        rods.push_back({{4.0f, shoulder - 6, -3}, {2.0f, shoulder - 1, 16}, 1.1f, 0x303030});
        rightHand = {3.5f, shoulder - 4, 3};
        break;
    }
    rods.push_back(
        {{-4.5f, shoulder - 1, 0}, kind.weapon == WEAPON_BOW ? SVec{-4.5f, shoulder - 2, 8} : leftHand, 1.3f, dress});
    rods.push_back({{4.5f, shoulder - 1, 0}, rightHand, 1.3f, dress});
    return rods;
}

// The figure turned by the facing and seen from a camera tilted down, drawn far parts first.
void DrawFigure(CSheet& sheet, int nCellX, int nCellY, const std::vector<SRod>& rods, float fTurn)
{
    const float c = std::cos(fTurn), s = std::sin(fTurn), tilt = 0.45f;
    const float ct = std::cos(tilt), st = std::sin(tilt);
    auto project = [&](const SVec& v, float& px, float& py, float& depth)
    {
        const float x = v.x * c + v.z * s, z = -v.x * s + v.z * c;
        px = SHEET_CELL / 2.0f + x;
        py = 3.0f + v.y * ct - z * st * 0.5f;
        depth = z * ct + v.y * st;
    };
    struct SDrawn
    {
        float ax, ay, bx, by, r, depth;
        uint32_t rgb;
    };
    std::vector<SDrawn> drawn;
    for (const SRod& rod : rods)
    {
        SDrawn d{};
        float da = 0, db = 0;
        project(rod.a, d.ax, d.ay, da);
        project(rod.b, d.bx, d.by, db);
        d.r = rod.fRadius;
        d.depth = (da + db) / 2;
        d.rgb = rod.rgb;
        drawn.push_back(d);
    }
    // The camera looks along -z of the turned frame: larger depth is farther.
    std::stable_sort(drawn.begin(), drawn.end(), [](const SDrawn& a, const SDrawn& b) { return a.depth > b.depth; });
    for (const SDrawn& d : drawn)
        sheet.Draw(nCellX, nCellY, d.ax, d.ay, d.bx, d.by, d.r, d.rgb);
}

uint32_t Scale(uint32_t rgb, float f)
{
    auto channel = [&](int shift) { return uint32_t(std::min(255.0f, float((rgb >> shift) & 0xFF) * f)) << shift; };
    return channel(16) | channel(8) | channel(0);
}

// Sheets of the same picture share their bytes on disk: the copy is a second name of the file
// (a copy where the file system has no links).
bool LinkSheet(CBuildContext& context, const std::string& from, const std::string& to)
{
    const std::string source = CBuildContext::PrepareOutput(from), target = CBuildContext::PrepareOutput(to);
    std::error_code ec;
    std::filesystem::remove(target, ec);
    std::filesystem::create_hard_link(source, target, ec);
    if (ec)
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
    {
        context.Fail("cannot write " + to);
        return false;
    }
    context.CountWritten();
    return true;
}

bool WriteSheet(CBuildContext& context, const std::string& path, const SKind& kind, uint32_t dress)
{
    if (context.IsUpToDate({path, path.substr(0, path.size() - 4) + "_High.bmp"}, {}))
        return true;
    CSheet sheet(SHEET_CELL * kind.nColumns, SHEET_CELL * kind.nRows);
    const uint32_t light = dress == PURPLE_MID ? PURPLE_LIGHT : Scale(dress, 1.3f);
    const uint32_t dark = dress == PURPLE_MID ? PURPLE_DARK : Scale(dress, 0.65f);
    // Five rows hold five of eight facings, nine rows nine of sixteen; the rest are mirrored.
    const int nFacings = kind.nRows == 9 ? 16 : kind.nRows == 5 ? 8 : kind.nRows;
    for (int row = 0; row < kind.nRows; ++row)
        for (int column = 0; column < kind.nColumns; ++column)
        {
            // Row 0 shows the back (the unit faces the way the camera looks); the rows turn on.
            const float fTurn = PI + 2.0f * PI * float(row) / float(nFacings);
            const float fPhase = 2.0f * PI * float(column % 8) / 8.0f;
            DrawFigure(sheet, column * SHEET_CELL, row * SHEET_CELL, BuildFigure(kind, fPhase, dress, light, dark),
                       fTurn);
        }
    CMyImage image;
    sheet.ToImage(image);
    if (image.Save(CBuildContext::PrepareOutput(path).c_str()) != 0)
    {
        context.Fail("cannot write " + path);
        return false;
    }
    context.CountWritten();
    // The high-detail picture (the options' switch) is the same sheet.
    return LinkSheet(context, path, path.substr(0, path.size() - 4) + "_High.bmp");
}

// COLORREF order (red in the low byte), as the conversion table keeps colours.
int32_t ToColorRef(uint32_t rgb)
{
    return int32_t(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

void WriteColorTable(CBuildContext& context)
{
    const std::string path = DT_EditionPath("data\\cmn\\cmn_data_PurpleToAll18.cdb");
    if (context.IsUpToDate({path}, {}))
        return;
    CColorConversionDB table;
    for (int nColor = 0; nColor < NUM_NATION_COLORS; ++nColor)
    {
        CColorConversion& entry = table.AddEntry();
        entry.SetNames("Purple", GAME_GetNationColorName(nColor));
        const uint32_t rgb = NATION_RGB[nColor];
        entry.AddPair(ToColorRef(PURPLE_LIGHT), ToColorRef(Scale(rgb, 1.3f)));
        entry.AddPair(ToColorRef(PURPLE_MID), ToColorRef(rgb));
        entry.AddPair(ToColorRef(PURPLE_DARK), ToColorRef(Scale(rgb, 0.65f)));
        // The world map's base colour of the nation (its dots and territory borders).
        entry.AddPair(PURPLE_BASE_COLORREF, ToColorRef(rgb));
    }
    CFileStream out;
    out.OpenMemoryForWrite();
    if (!table.Write(out) || !CBuildContext::WriteBytes(path, out.GetMemory()))
        return context.Fail("cannot write " + path);
    context.CountWritten();
}
} // namespace

namespace
{
// The soldiers of civilizations 1 to 8 by unit type (lancers, knights, light horse, pikemen,
// spearmen, swordsmen, archers, mounted guard, engineers, gunners): a sheet shows the first type
// that is drawn from it.
const SKind TYPE_LOOKS[10] = {
    {"", 0, 0, WEAPON_LANCE, true, true, false},   {"", 0, 0, WEAPON_SWORD, true, true, false},
    {"", 0, 0, WEAPON_LANCE, true, false, false},  {"", 0, 0, WEAPON_SPEAR, false, true, false},
    {"", 0, 0, WEAPON_SPEAR, false, false, false}, {"", 0, 0, WEAPON_SWORD, false, true, false},
    {"", 0, 0, WEAPON_BOW, false, false, false},   {"", 0, 0, WEAPON_SWORD, true, true, true},
    {"", 0, 0, WEAPON_SWORD, false, false, false}, {"", 0, 0, WEAPON_GUN, false, false, false},
};
// Civilization 6's side sheets are drawn purple, as every recoloured sheet is: the battle dresses
// each side's soldiers in their nation's colour. The sheet both sides share wears a neutral dress.
constexpr uint32_t SIDES_SHARED_SHEET_RGB = 0x7A6A58;
constexpr int32_t CIVILIZATION_9_FIRST = 8990, CIVILIZATION_9_LAST = 9142;

struct SSheetPlan
{
    int32_t nFileId = -1;
    int32_t nUnitType = 0;
};

// Every sheet a battle of the edition draws civilizations 1 to 8 from: the first id of its run (the
// run's ids share the file), with the first unit type drawn from it.
std::vector<SSheetPlan> PlanCivilizationSheets()
{
    std::vector<SSheetPlan> plans;
    const BTTL3D::ECivilization6Side sides[] = {BTTL3D::CIVILIZATION_6_OWN, BTTL3D::CIVILIZATION_6_OTHER};
    for (int32_t nCivilization = 1; nCivilization <= 8; ++nCivilization)
        for (BTTL3D::ECivilization6Side eSide : sides)
            for (int32_t nType = 0; nType < 10; ++nType)
            {
                const int32_t nFileId = BTTL3D::GetUnitBillboardFileId(nCivilization, -1, 0, nType, eSide);
                // Civilization 9's sheets, which stand in for types a civilization lacks, are drawn
                // below by their kind.
                const bool bCivilization9 = nFileId >= CIVILIZATION_9_FIRST && nFileId <= CIVILIZATION_9_LAST;
                if (nFileId >= 0 && !bCivilization9 &&
                    std::none_of(plans.begin(), plans.end(),
                                 [&](const SSheetPlan& plan) { return plan.nFileId == nFileId; }))
                    plans.push_back({nFileId, nType});
            }
    return plans;
}

void BuildCivilizationSheets(CBuildContext& context)
{
    // A picture already drawn at the same grid is linked, not drawn again.
    std::map<std::tuple<int32_t, int32_t, int32_t, uint32_t>, std::string> drawn;
    std::set<std::string> written;
    for (const SSheetPlan& plan : PlanCivilizationSheets())
    {
        CBillboardDesc desc;
        BTTL3D::GetBillboardDesc(plan.nFileId, desc);
        // The normal picture of the pair (the high-detail one is linked to it).
        SCatalogueEntry entry;
        CATALOGUE_Describe(CATALOGUE_CIRN, plan.nFileId, entry);
        const std::string path = entry.szPath;
        if (path.empty() || desc.m_nTypeId < 0 || !written.insert(path).second)
            continue;
        SKind kind = TYPE_LOOKS[plan.nUnitType];
        kind.nRows = desc.m_nRows;
        kind.nColumns = desc.m_nColumns;
        const bool bPurple = desc.m_nRecolourColour >= 0 || BTTL3D::IsCivilization6SideSheet(plan.nFileId);
        const uint32_t dress = bPurple ? PURPLE_MID : SIDES_SHARED_SHEET_RGB;
        const std::string high = path.substr(0, path.size() - 4) + "_High.bmp";
        if (context.IsUpToDate({path, high}, {}))
            continue;
        const auto key = std::make_tuple(plan.nUnitType, kind.nRows, kind.nColumns, dress);
        const auto found = drawn.find(key);
        if (found != drawn.end())
        {
            if (!LinkSheet(context, found->second, path) || !LinkSheet(context, found->second, high))
                return;
            continue;
        }
        if (!WriteSheet(context, path, kind, dress))
            return;
        drawn[key] = path;
    }
}
} // namespace

void DT_BuildUnitSheets(CBuildContext& context)
{
    BuildCivilizationSheets(context);
    WriteColorTable(context);
    const std::string folder = "images\\bttl\\unit sets\\WESSVARO\\bttl_anim_";
    for (const SKind& kind : KINDS)
    {
        if (!WriteSheet(context, DT_EditionPath((folder + "Wessvaro" + kind.szWord + "Generic.bmp").c_str()), kind,
                        PURPLE_MID))
            return;
        for (const SClan& clan : CLANS)
            if (!WriteSheet(context, DT_EditionPath((folder + clan.szWord + kind.szWord + "Generic.bmp").c_str()), kind,
                            clan.rgb))
                return;
    }
}
