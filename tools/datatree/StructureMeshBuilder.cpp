// The looks of the battlefield's structures: meshes (.obj) built from boxes for the wall pieces,
// the gate leaves and the gate house roof, the towers, the keep, the oil pot, the siege ladder, the
// bridge, the stairs and the camps, and their textures (stone, wood, timber, canvas, oil) drawn by
// code, in the battle's terrain folder. A mesh faces north (its outward side towards -z) and
// stands on y = 0 at its object's position; the screen turns it by its object's facing.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include "shell/NationColorName.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The height of a wall's walk, where its defenders stand (the battlefield's wall top).
constexpr float WALL_TOP = 148.0f;
constexpr float TOWER_TOP = 168.0f;
// The texture repeats every this many world units.
constexpr float TEXTURE_SPAN = 128.0f;

// A mesh of boxes. Every face is written in both windings, so that it shows whichever way the
// renderer culls.
class CBoxMesh
{
public:
    void Box(float x0, float y0, float z0, float x1, float y1, float z1)
    {
        const float X[2] = {x0, x1}, Y[2] = {y0, y1}, Z[2] = {z0, z1};
        auto corner = [&](int i, int j, int k) { return std::vector<float>{X[i], Y[j], Z[k]}; };
        // The six sides: their corners in order round the side, and the outward normal.
        Quad({corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0)}, 0, 0, -1, 0, 1);
        Quad({corner(1, 0, 1), corner(0, 0, 1), corner(0, 1, 1), corner(1, 1, 1)}, 0, 0, 1, 0, 1);
        Quad({corner(0, 0, 1), corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1)}, -1, 0, 0, 2, 1);
        Quad({corner(1, 0, 0), corner(1, 0, 1), corner(1, 1, 1), corner(1, 1, 0)}, 1, 0, 0, 2, 1);
        Quad({corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1)}, 0, 1, 0, 0, 2);
        Quad({corner(0, 0, 1), corner(1, 0, 1), corner(1, 0, 0), corner(0, 0, 0)}, 0, -1, 0, 0, 2);
    }
    // Merlons along the top edge of a parapet from x0 to x1 at z0..z1, every step units.
    void Merlons(float x0, float x1, float z0, float z1, float y, float height, float step)
    {
        for (float x = x0; x + step * 0.5f <= x1; x += step)
            Box(x, y, z0, x + step * 0.5f, y + height, z1);
    }
    bool Write(CBuildContext& context, const std::string& path) const
    {
        std::ofstream file(CBuildContext::PrepareOutput(path), std::ios::binary);
        file << "# structure\n" << m_vertices.str() << m_texCoords.str() << m_normals.str() << m_faces.str();
        if (!file)
        {
            context.Fail("cannot write " + path);
            return false;
        }
        context.CountWritten();
        return true;
    }

    // A flag's cloth hanging from the pole's top at x = 0 out along +x, rippled by the phase; the
    // texture's cloth lies right of u = 0.1, the pole's wood left of it.
    void Cloth(float fWidth, float fHeight, float fTop, float fPhase)
    {
        constexpr int COLUMNS = 8;
        const int first = m_nVertices + 1;
        for (int row = 0; row <= 1; ++row)
            for (int col = 0; col <= COLUMNS; ++col)
            {
                const float t = static_cast<float>(col) / COLUMNS;
                const float z = std::sin(t * 6.2831853f * 1.2f + fPhase) * 6.0f * t;
                m_vertices << "v " << t * fWidth << " " << fTop - static_cast<float>(row) * fHeight << " " << z << "\n";
                m_texCoords << "vt " << 0.1f + 0.9f * t << " " << 1.0f - static_cast<float>(row) << "\n";
                ++m_nVertices;
            }
        m_normals << "vn 0 0 1\n";
        const int n = ++m_nNormals;
        auto corner = [&](int i)
        { return std::to_string(first + i) + "/" + std::to_string(first + i) + "/" + std::to_string(n); };
        for (int col = 0; col < COLUMNS; ++col)
        {
            const int a = col, b = col + 1, c = COLUMNS + 1 + col + 1, d = COLUMNS + 1 + col;
            for (const auto& tri : {std::vector<int>{a, b, c}, {a, c, d}, {a, c, b}, {a, d, c}})
                m_faces << "f " << corner(tri[0]) << " " << corner(tri[1]) << " " << corner(tri[2]) << "\n";
        }
    }

    // A ridge tent over x0..x1 (its width) and z0..z1 (its length, the ridge along z): two sloping
    // sides of canvas meeting at the ridge, a triangular gable at each end.
    void Tent(float x0, float z0, float x1, float z1, float fHeight)
    {
        const float xm = (x0 + x1) * 0.5f;
        const float fHalf = (x1 - x0) * 0.5f;
        const float fSlope = std::sqrt(fHalf * fHalf + fHeight * fHeight);
        const float nx = fHeight / fSlope, ny = fHalf / fSlope;
        Quad({{x0, 0, z0}, {x0, 0, z1}, {xm, fHeight, z1}, {xm, fHeight, z0}}, -nx, ny, 0, 2, 1);
        Quad({{x1, 0, z1}, {x1, 0, z0}, {xm, fHeight, z0}, {xm, fHeight, z1}}, nx, ny, 0, 2, 1);
        // A gable is a quad whose top two corners meet at the ridge.
        Quad({{x1, 0, z0}, {x0, 0, z0}, {xm, fHeight, z0}, {xm, fHeight, z0}}, 0, 0, -1, 0, 1);
        Quad({{x0, 0, z1}, {x1, 0, z1}, {xm, fHeight, z1}, {xm, fHeight, z1}}, 0, 0, 1, 0, 1);
    }

private:
    // uAxis, vAxis: which coordinates (0 x, 1 y, 2 z) give the texture's u and v.
    void Quad(const std::vector<std::vector<float>>& corners, float nx, float ny, float nz, int uAxis, int vAxis)
    {
        const int first = m_nVertices + 1;
        for (const std::vector<float>& c : corners)
        {
            m_vertices << "v " << c[0] << " " << c[1] << " " << c[2] << "\n";
            m_texCoords << "vt " << c[static_cast<size_t>(uAxis)] / TEXTURE_SPAN << " "
                        << c[static_cast<size_t>(vAxis)] / TEXTURE_SPAN << "\n";
            ++m_nVertices;
        }
        m_normals << "vn " << nx << " " << ny << " " << nz << "\n";
        ++m_nNormals;
        const int n = m_nNormals;
        auto corner = [&](int i)
        { return std::to_string(first + i) + "/" + std::to_string(first + i) + "/" + std::to_string(n); };
        for (const auto& tri : {std::vector<int>{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}})
            m_faces << "f " << corner(tri[0]) << " " << corner(tri[1]) << " " << corner(tri[2]) << "\n";
    }

    std::ostringstream m_vertices, m_texCoords, m_normals, m_faces;
    int m_nVertices = 0;
    int m_nNormals = 0;
};

// A wall piece: the walk of one cell (64) and the parapet one cell further out (north), with
// merlons on its outer edge.
CBoxMesh WallPiece()
{
    CBoxMesh m;
    m.Box(-32, 0, -96, 32, WALL_TOP, 32);
    m.Box(-32, WALL_TOP, -96, 32, WALL_TOP + 14, -80);
    m.Merlons(-32, 32, -96, -80, WALL_TOP + 14, 22, 32);
    return m;
}

// One leaf of a gate, hinged at x = 0 and reaching 128 along +x.
CBoxMesh GateLeaf()
{
    CBoxMesh m;
    m.Box(2, 0, -6, 126, 128, 6);
    for (float y : {16.0f, 64.0f, 112.0f})
        m.Box(2, y, -9, 126, y + 10, -6);
    return m;
}

// The gate house over the passage: two posts beside it and the roof across, as high as the walls.
CBoxMesh GateRoof()
{
    CBoxMesh m;
    m.Box(-160, 0, -64, -128, WALL_TOP, 64);
    m.Box(128, 0, -64, 160, WALL_TOP, 64);
    m.Box(-160, 136, -64, 160, WALL_TOP, 64);
    m.Box(-160, WALL_TOP, -64, 160, WALL_TOP + 14, -50);
    m.Merlons(-160, 160, -64, -50, WALL_TOP + 14, 22, 32);
    return m;
}

// A square tower of four cells a side with a crenellated top.
CBoxMesh Tower()
{
    CBoxMesh m;
    m.Box(-128, 0, -128, 128, TOWER_TOP, 128);
    m.Box(-136, TOWER_TOP - 12, -136, 136, TOWER_TOP, 136);
    m.Merlons(-136, 136, -136, -124, TOWER_TOP, 26, 34);
    m.Merlons(-136, 136, 124, 136, TOWER_TOP, 26, 34);
    return m;
}

// The keep: a broad hall with a tall tower in its middle.
CBoxMesh Keep()
{
    CBoxMesh m;
    m.Box(-560, 0, -460, 560, 180, 460);
    m.Box(-220, 180, -200, 220, 320, 200);
    m.Merlons(-560, 560, -460, -446, 180, 24, 40);
    m.Merlons(-560, 560, 446, 460, 180, 24, 40);
    m.Merlons(-220, 220, -200, -188, 320, 24, 40);
    return m;
}

CBoxMesh OilPot()
{
    CBoxMesh m;
    m.Box(-12, 0, -12, 12, 20, 12);
    m.Box(-14, 20, -14, 14, 24, 14);
    return m;
}

// A ladder lying along z: two rails and rungs.
CBoxMesh Ladder()
{
    CBoxMesh m;
    m.Box(-10, 0, -80, -7, 3, 80);
    m.Box(7, 0, -80, 10, 3, 80);
    for (float z = -72; z <= 72; z += 16)
        m.Box(-10, 0, z, 10, 2, z + 2);
    return m;
}

CBoxMesh Bridge()
{
    CBoxMesh m;
    m.Box(-96, 0, -192, 96, 8, 192);
    m.Box(-96, 8, -192, -84, 30, 192);
    m.Box(84, 8, -192, 96, 30, 192);
    return m;
}

// Stairs up to a wall's walk, rising towards -z.
CBoxMesh Stairs()
{
    CBoxMesh m;
    constexpr int STEPS = 8;
    for (int i = 0; i < STEPS; ++i)
    {
        const float z = 40.0f - 80.0f * static_cast<float>(i + 1) / STEPS;
        m.Box(-180, 0, z, 180, WALL_TOP * static_cast<float>(i + 1) / STEPS, z + 80.0f / STEPS);
    }
    return m;
}

// A camp: two ridge tents of canvas, their poles standing out at the ridge's ends, and between
// them the fire place, a ring of stones round crossed logs, opening to the south (S) or north (N).
CBoxMesh Camp(bool bSouth)
{
    CBoxMesh m;
    const float s = bSouth ? 1.0f : -1.0f;
    constexpr float TENT_HEIGHT = 46.0f;
    for (float x : {-78.0f, 22.0f})
    {
        m.Tent(x, -36, x + 56, 36, TENT_HEIGHT);
        for (float z : {-38.0f, 36.0f})
            m.Box(x + 27, 0, z, x + 29, TENT_HEIGHT + 8, z + 2);
    }
    const float zFire = 46 * s;
    for (int i = 0; i < 8; ++i)
    {
        const float a = static_cast<float>(i) * 0.7853982f;
        const float x = 12.0f * std::cos(a), z = zFire + 12.0f * std::sin(a);
        m.Box(x - 3, 0, z - 3, x + 3, 4, z + 3);
    }
    m.Box(-9, 0, zFire - 1.5f, 9, 3, zFire + 1.5f);
    m.Box(-1.5f, 0, zFire - 9, 1.5f, 3, zFire + 9);
    return m;
}

// A battle flag: a pole and its cloth, one of five frames of its waving.
CBoxMesh Flag(int nFrame)
{
    CBoxMesh m;
    m.Box(-2, 0, -2, 2, 2, 2);
    m.Box(-2, 0, -2, 2, 150, 2);
    m.Cloth(64, 40, 148, static_cast<float>(nFrame) * 1.2566371f);
    return m;
}

// A battalion's banner on its bearer's pole: a smaller flag of the same waving, in one of its frames.
CBoxMesh Banner(int nFrame, float fPole, float fWidth, float fHeight)
{
    CBoxMesh m;
    m.Box(-1, 0, -1, 1, fPole, 1);
    m.Cloth(fWidth, fHeight, fPole - 2.0f, static_cast<float>(nFrame) * 1.2566371f);
    return m;
}

// The banners' meshes, named as the screen loads them (five frames from the first name's "00"),
// with their poles and cloths: the leading battalion's big banner, the other battalions' small
// ones (under both names the editions give them) and the tall motto banner.
struct SBannerMesh
{
    const char* szStem;
    float fPole;
    float fWidth;
    float fHeight;
};
constexpr SBannerMesh BANNER_MESHES[] = {{"MeshObjFlag_BigFlag1_", 120, 44, 28},
                                         {"MeshObjFlag_General_A", 95, 30, 20},
                                         {"MeshObjFlag_CastleSmallFlag2_", 95, 30, 20},
                                         {"MeshObjFlag_HulvQuomTorvPlonFlag_", 110, 24, 40}};

// The colours of the nation colour indexes, as the unit sheets dress them.
constexpr uint32_t FLAG_RGB[] = {0xC02020, 0xE07820, 0xE0C820, 0x20A890, 0x2040C0, 0x7030A0,
                                 0xE070B0, 0x7A4A20, 0x20C8E0, 0x202020, 0xF0F0F0, 0x30A030,
                                 0x4A5A2A, 0x30C0B0, 0x9A3A20, 0x7A9A6A, 0xD8C8A0, 0xA0C0E0};

// A flag's texture: the pole's wood at the left, the cloth in the colour with a cross (flag 1) or
// a band (flag 2) of a lighter shade.
CCanvas FlagCloth(uint32_t rgb, bool bFirst)
{
    CCanvas c(64, 32, DT_Rgb(rgb));
    const SColor light = DT_Mix(DT_Rgb(rgb), DT_Rgb(0xF8F0D8), 0.6f);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
        {
            if (x < 6)
                c.Set(x, y, DT_Rgb(0x5A3E20));
            else if (bFirst ? (std::abs(x - 26) < 3 || std::abs(y - 16) < 3) : (y >= 12 && y < 20))
                c.Set(x, y, light);
        }
    return c;
}

// An arrow pointing north (-z) with its fletching, and a bullet.
CBoxMesh Arrow()
{
    CBoxMesh m;
    m.Box(-1, -1, -16, 1, 1, 16);
    m.Box(-3, -0.5f, 10, 3, 0.5f, 16);
    return m;
}

// A streak of rain and a flake of snow.
CBoxMesh RainDrop()
{
    CBoxMesh m;
    m.Box(-0.6f, 0, -0.6f, 0.6f, 14, 0.6f);
    return m;
}

CBoxMesh SnowFlake()
{
    CBoxMesh m;
    m.Box(-2, -2, -2, 2, 2, 2);
    return m;
}

CBoxMesh Bullet()
{
    CBoxMesh m;
    m.Box(-2.5f, -2.5f, -3, 2.5f, 2.5f, 3);
    return m;
}

// Textures.
CCanvas Stone()
{
    CCanvas c(128, 128, DT_Rgb(0x8C8478));
    for (int row = 0; row < 8; ++row)
    {
        const int y = row * 16;
        for (int x = 0; x < 128; ++x)
            c.Set(x, y, DT_Rgb(0x5A544C));
        const int offset = (row % 2) * 16;
        for (int x = offset; x < 128; x += 32)
            for (int k = 0; k < 16; ++k)
                c.Set(x, y + k, DT_Rgb(0x5A544C));
    }
    c.Grain(0.08f, 41);
    return c;
}

CCanvas Wood(uint32_t rgb, uint32_t seed)
{
    CCanvas c(64, 64, DT_Rgb(rgb));
    for (int x = 0; x < 64; x += 8)
        for (int y = 0; y < 64; ++y)
            c.Set(x, y, DT_Mix(DT_Rgb(rgb), DT_Rgb(0x000000), 0.45f));
    c.Grain(0.1f, seed);
    return c;
}

// Tent canvas: pale cloth sewn in breadths, each seam a darker line.
CCanvas TentCanvas()
{
    constexpr uint32_t CLOTH = 0xE4DCC4;
    CCanvas c(64, 64, DT_Rgb(CLOTH));
    for (int x = 0; x < 64; x += 16)
        for (int y = 0; y < 64; ++y)
            c.Set(x, y, DT_Mix(DT_Rgb(CLOTH), DT_Rgb(0x5A4A30), 0.35f));
    c.Grain(0.05f, 10);
    return c;
}

CCanvas Plain(uint32_t rgb, uint32_t seed)
{
    CCanvas c(32, 32, DT_Rgb(rgb));
    c.Grain(0.06f, seed);
    return c;
}

} // namespace

void DT_BuildStructureMeshes(CBuildContext& context)
{
    const std::string folder = "terrain\\";
    const struct
    {
        const char* szName;
        CBoxMesh (*make)();
    } meshes[] = {
        {"MeshObjWall_Piece.obj", WallPiece},
        {"MeshObjGate_Leaf.obj", GateLeaf},
        {"MeshObjGate_Roof.obj", GateRoof},
        {"MeshObjTwer_bexaCastleTowerType1.obj", Tower},
        {"MeshObjKeep_Hall.obj", Keep},
        {"MeshObj_oil.obj", OilPot},
        {"MeshObjLddr1.obj", Ladder},
        {"MeshObjBridge_Wood.obj", Bridge},
        {"MeshObjStairs_Stone.obj", Stairs},
        {"MeshObjCamp_CampS_00.obj", [] { return Camp(true); }},
        {"MeshObjCamp_CampN_00.obj", [] { return Camp(false); }},
        {"MeshObjArrow.obj", Arrow},
        {"MeshObjBullet.obj", Bullet},
        {"MeshObjRainDrop.obj", RainDrop},
        {"MeshObjSnowFlake.obj", SnowFlake},
    };
    for (const auto& mesh : meshes)
    {
        const std::string path = DT_EditionPath((folder + mesh.szName).c_str());
        if (!context.IsUpToDate({path}, {}) && !mesh.make().Write(context, path))
            return;
    }
    for (int nFrame = 0; nFrame < 5; ++nFrame)
    {
        const std::string name = "MeshObjFlag_BigFlag2_0" + std::to_string(nFrame) + ".obj";
        const std::string path = DT_EditionPath((folder + name).c_str());
        if (!context.IsUpToDate({path}, {}) && !Flag(nFrame).Write(context, path))
            return;
    }
    for (const SBannerMesh& banner : BANNER_MESHES)
        for (int nFrame = 0; nFrame < 5; ++nFrame)
        {
            const std::string path =
                DT_EditionPath((folder + banner.szStem + "0" + std::to_string(nFrame) + ".obj").c_str());
            if (!context.IsUpToDate({path}, {}) &&
                !Banner(nFrame, banner.fPole, banner.fWidth, banner.fHeight).Write(context, path))
                return;
        }
    for (int nColour = 0; nColour < NUM_NATION_COLORS; ++nColour)
        for (int nFlag = 1; nFlag <= 2; ++nFlag)
        {
            const std::string name =
                std::string("MeshTex_FlagBig1_") + GAME_GetNationColorName(nColour) + std::to_string(nFlag) + ".bmp";
            const std::string path = DT_EditionPath((folder + name).c_str());
            if (!context.IsUpToDate({path}, {}) &&
                !DT_SavePicture(context, path, FlagCloth(FLAG_RGB[nColour], nFlag == 1)))
                return;
        }
    const struct
    {
        const char* szName;
        CCanvas (*draw)();
    } textures[] = {
        {"MeshTex_stone.bmp", Stone},
        {"MeshTex_gate.bmp", [] { return Wood(0x6A4424, 7); }},
        {"MeshTex_Lddr1.bmp", [] { return Wood(0x9A7444, 8); }},
        {"MeshTex_bridge.bmp", [] { return Wood(0x7A5A34, 9); }},
        {"MeshTex_camp.bmp", TentCanvas},
        {"MeshTex_oil.bmp", [] { return Plain(0x3A2E22, 11); }},
        {"MeshTex_arrow.bmp", [] { return Plain(0xE8D8B0, 14); }},
        {"MeshTex_bullet.bmp", [] { return Plain(0x303034, 15); }},
        {"MeshTex_rain.bmp", [] { return Plain(0xB8C8E0, 16); }},
        {"MeshTex_snow.bmp", [] { return Plain(0xF8F8FF, 17); }},
        // What a missing texture shows instead.
        {"MeshTex_FlagBig1_Default1.bmp", [] { return Plain(0xB0B0B0, 12); }},
        {"MeshTex_FlagBig1_Default2.bmp", [] { return Plain(0x909090, 13); }},
    };
    for (const auto& texture : textures)
    {
        const std::string path = DT_EditionPath((folder + texture.szName).c_str());
        if (!context.IsUpToDate({path}, {}) && !DT_SavePicture(context, path, texture.draw()))
            return;
    }
}
