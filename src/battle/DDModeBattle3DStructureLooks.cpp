/*
 * Turns plain battle data into what the screen needs to draw it: terrain bits into a mesh and
 * texture, projectile kinds and drop numbers into instance ids, and angles into their next step.
 * Nothing is remembered between calls, so frames, angles, random draws and the map of used ids
 * come in as arguments, and the caller keeps the result for the next pass. The angle functions
 * share one form, degrees brought into a single turn by NormaliseAngle.
 */
#include "battle/DDModeBattle3DStructureLooks.h"

#include "battlefield/Terrain.h"
#include "foundation/MathHelpers.h"
#include "units/Projectile.h"

#include <cmath>
#include <cstdlib>

namespace BTTL3D
{
namespace
{
constexpr SStructureLook Look(EStructureLook eLook, const char* szMesh, const char* szTexture, float fDrop)
{
    SStructureLook look;
    look.eLook = eLook;
    look.szMesh = szMesh;
    look.szTexture = szTexture;
    look.fRuinDrop = fDrop;
    return look;
}

// Drops the fraction towards zero, so 359.9 gives 359.
int32_t Whole(float f)
{
    return static_cast<int32_t>(f);
}
} // namespace

// The first matching test wins, so the order ranks the bits when a cell holds several. The gate
// roof must come before the plain bridge, which would otherwise claim it.
SStructureLook GetStructureLook(DWORD t)
{
    // Banners and flags are drawn with their armies.
    if (t & TERRAIN_MASK_BANNERS)
        return {};
    // A gate roof holds the bridge bit and the building bit; the gates the gate bits.
    if ((t & TERRAIN_TYPE_BRIDGE) && (t & TERRAIN_TYPE_BUILDING))
        return Look(LOOK_GATE_ROOF, "MeshObjGate_Roof.obj", "MeshTex_stone.bmp", 90.0f);
    if (t & TERRAIN_MASK_GATES)
        return Look(LOOK_GATE, "MeshObjGate_Leaf.obj", "MeshTex_gate.bmp", 0.0f);
    if (t & TERRAIN_MASK_WALLS)
        return Look(LOOK_WALL, "MeshObjWall_Piece.obj", "MeshTex_stone.bmp", 90.0f);
    if (t & TERRAIN_TOWER)
        return Look(LOOK_TOWER, "MeshObjTwer_bexaCastleTowerType1.obj", "MeshTex_stone.bmp", 110.0f);
    if (t & TERRAIN_TYPE_KEEP)
        return Look(LOOK_KEEP, "MeshObjKeep_Hall.obj", "MeshTex_stone.bmp", 150.0f);
    if (t & TERRAIN_TYPE_STAIRS)
        return Look(LOOK_STAIRS, "MeshObjStairs_Stone.obj", "MeshTex_stone.bmp", 0.0f);
    if (t & TERRAIN_LADDER)
        return Look(LOOK_LADDER, "MeshObjLddr1.obj", "MeshTex_Lddr1.bmp", 0.0f);
    if (t & TERRAIN_OIL_POT)
        return Look(LOOK_OIL_POT, "MeshObj_oil.obj", "MeshTex_oil.bmp", 0.0f);
    if (t & TERRAIN_TYPE_BRIDGE)
        return Look(LOOK_BRIDGE, "MeshObjBridge_Wood.obj", "MeshTex_bridge.bmp", 0.0f);
    if (t & TERRAIN_CAMP)
        return Look(LOOK_CAMP, "MeshObjCamp_CampS_00.obj", "MeshTex_camp.bmp", 20.0f);
    return {};
}

const char* GetCampMesh(int32_t nDirection8)
{
    return nDirection8 == 4 ? "MeshObjCamp_CampN_00.obj" : "MeshObjCamp_CampS_00.obj";
}

// Frame 0 takes the file ending in 1, any other frame the one ending in 2; a null colour adds
// nothing to the name.
std::string GetFlagTexture(const char* szColour, int32_t nFlag)
{
    return std::string("MeshTex_FlagBig1_") + (szColour ? szColour : "") + (nFlag == 0 ? "1.bmp" : "2.bmp");
}

int32_t GetFlagNextFrame(int32_t nFrame, int32_t nDraw, int32_t nFrames)
{
    if (nFrames <= 0)
        return 0;
    // The second modulo brings a negative frame into range: -1 of 4 becomes 3.
    const int32_t nNow = ((nFrame % nFrames) + nFrames) % nFrames;
    return nDraw <= 75 ? nNow : (nNow + 1) % nFrames;
}

// Both kinds draw on one pool but number from their own base. With a pool of 3, bullet, arrow,
// bullet, arrow get bullet 0, arrow 0, bullet 1 and -1.
std::vector<int32_t> AssignProjectileInsts(const std::vector<int32_t>& kinds, int32_t nPool)
{
    std::vector<int32_t> ids(kinds.size(), -1);
    int32_t nArrows = 0, nBullets = 0;
    for (size_t i = 0; i < kinds.size() && nArrows + nBullets < nPool; ++i)
        ids[i] = kinds[i] == CProjectile::KIND_BULLET ? BULLET_INST_BASE + nBullets++ : ARROW_INST_BASE + nArrows++;
    return ids;
}

float GetStepFacing(const CPoint2i& step)
{
    if (step.x == 0 && step.y == 0)
        return 0.0f;
    // Zero points towards smaller y and angles grow clockwise: a step of (1, 0) gives 90, (-1, 0)
    // gives -90 and so 270.
    const double d = std::atan2(static_cast<double>(step.x), static_cast<double>(-step.y)) * 57.29577951308232;
    return NormaliseAngle(static_cast<float>(d));
}

int32_t GetPrecipInstId(int32_t nDrop, bool bSnow)
{
    return (bSnow ? SNOW_INST_BASE : RAIN_INST_BASE) + nDrop;
}

float GetPrecipLift(int32_t nHeight)
{
    // Heights from -500 to 500 map to lifts from 0 to 600; height 0 gives 300.
    const int32_t nClamped = nHeight < -500 ? -500 : (nHeight > 500 ? 500 : nHeight);
    return static_cast<float>(nClamped + 500) * 0.6f;
}

// Returns the lowest unused id, filling gaps. The caller must enter it in the map before asking
// again, or the same id comes back.
int32_t GetFreeMeshTextureId(const std::map<std::string, int32_t>& ids)
{
    for (int32_t nId = FIRST_MESH_TEXTURE_ID;; ++nId)
    {
        bool bTaken = false;
        for (const auto& entry : ids)
            bTaken = bTaken || entry.second == nId;
        if (!bTaken)
            return nId;
    }
}

std::string GetDefaultMeshTexture(const std::string& strTexture)
{
    return strTexture.find("1.bmp") != std::string::npos ? "MeshTex_FlagBig1_Default1.bmp"
                                                         : "MeshTex_FlagBig1_Default2.bmp";
}

float NormaliseAngle(float f)
{
    while (f >= 360.0f)
        f -= 360.0f;
    while (f < 0.0f)
        f += 360.0f;
    return f;
}

float StepAngle(float fAngle, float fTarget, float fSpeed, float fSnap)
{
    const float t = NormaliseAngle(fTarget);
    const int32_t A = Whole(fAngle), T = Whole(t);
    if (static_cast<float>(std::abs(A - T)) <= fSnap)
        return t;
    // The step is cut to whole degrees, so 10 plus 2.5 gives 12; only a snap returns the target
    // with its fraction.
    const float a = MATH_GetShortestTurn(A, T, nullptr) ? fAngle + fSpeed : fAngle - fSpeed;
    return static_cast<float>(Whole(NormaliseAngle(a)));
}

float TurnGateAngle(float fAngle, float fTarget)
{
    float a = fAngle;
    float t = NormaliseAngle(fTarget);
    // Shifting one side by a full turn makes the one-degree step take the shorter way: from 350 to
    // 10 the target becomes 370, and the gate moves to 351.
    if (t - a > 180.0f)
        a += 360.0f;
    else if (t - a < -180.0f)
        t += 360.0f;
    if (Whole(a) > Whole(t))
        a -= 1.0f;
    else if (Whole(a) < Whole(t))
        a += 1.0f;
    float fWhole = static_cast<float>(Whole(a));
    while (fWhole >= 360.0f)
        fWhole -= 360.0f;
    return fWhole;
}
} // namespace BTTL3D
