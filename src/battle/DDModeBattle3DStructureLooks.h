// The looks of the battlefield's structures without a window: which mesh and texture a terrain
// object is drawn with, the textures' ids, the texture shown when one cannot be loaded, and the
// per-pass turning rules of the objects' meshes (the step rule and the gates' swing). The screen
// (DDModeBattle3DStructures.cpp) uses them; the tests check them.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <map>
#include <string>
#include <vector>

namespace BTTL3D
{
// The meshes and textures of structures lie in the edition's terrain folder.
constexpr const char* STRUCTURE_FOLDER = "terrain\\";
// Textures of world-object meshes get renderer ids from this one upward.
constexpr int32_t FIRST_MESH_TEXTURE_ID = 22663;
// A structure's mesh gets the id base + its place in the battlefield's list of all terrain objects;
// its instance the instance base + that place (a gate's second leaf the leaf base + it).
constexpr int32_t STRUCTURE_MESH_BASE = 35107;
constexpr int32_t STRUCTURE_INST_BASE = 55106;
constexpr int32_t GATE_LEAF_INST_BASE = 75106;
// A gate leaf is this far from the gate's middle to its hinge.
constexpr float GATE_LEAF_HINGE = 128.0f;

enum EStructureLook
{
    LOOK_NONE = 0,
    LOOK_WALL,
    LOOK_GATE,
    LOOK_GATE_ROOF,
    LOOK_TOWER,
    LOOK_KEEP,
    LOOK_OIL_POT,
    LOOK_LADDER,
    LOOK_BRIDGE,
    LOOK_STAIRS,
    LOOK_CAMP,
};

struct SStructureLook
{
    EStructureLook eLook = LOOK_NONE;
    const char* szMesh = "";
    const char* szTexture = "";
    // How far a fallen structure's mesh sinks into the ground.
    float fRuinDrop = 0.0f;
};

// The look of a terrain object of these type bits; LOOK_NONE for the objects drawn elsewhere
// (flags and banners) or not at all.
SStructureLook GetStructureLook(DWORD dwTypeFlags);
// A camp's mesh by its army's facing in 8 directions: the north camp for direction 4, else the south.
const char* GetCampMesh(int32_t nDirection8);
// The battle flags: their mesh (five frames, the first of them named), the texture of flag 0 or 1
// in the army's colour word, and the instances' ids by army and flag.
constexpr const char* FLAG_MESH = "MeshObjFlag_BigFlag2_00.obj";
constexpr int32_t FLAG_FRAMES = 5;
constexpr int32_t FLAG_MESH_ID = 35090;
constexpr int32_t FLAG_INST_BASE = 95106;
// The battalions' banners: their meshes' ids by mesh (leading, other, small, motto) and their
// instances' by the banner's place in the battlefield's objects.
constexpr int32_t BANNER_MESH_ID = 35091;
constexpr int32_t BANNER_INST_BASE = 96106;
std::string GetFlagTexture(const char* szColour, int32_t nFlag);
// A flag's frame after nFrame in a pass: held when the draw (1 to 100) is at most 75, else the next
// of the mesh's frames.
int32_t GetFlagNextFrame(int32_t nFrame, int32_t nDraw, int32_t nFrames);

// Projectiles in flight: at most this many have a look at once; the arrows' and the bullets'
// instances are numbered apart from these bases, in the order the projectiles fly.
constexpr int32_t PROJECTILE_POOL = 2500;
constexpr int32_t ARROW_INST_BASE = 115106;
constexpr int32_t BULLET_INST_BASE = ARROW_INST_BASE + PROJECTILE_POOL;
// The instance id of each projectile of these kinds (in flight order), -1 for those the full pool
// leaves without a look; the battle flies them all the same.
std::vector<int32_t> AssignProjectileInsts(const std::vector<int32_t>& kinds, int32_t nPool);
// The map facing (clockwise from north, degrees) of a horizontal step.
float GetStepFacing(const CPoint2i& step);

// Rain and snow: each drop of the weather has its instance, a rain streak or a snow flake, at
// its place; the weather's drop heights (-500 to 500) stand above the ground from 0 to 600.
constexpr int32_t RAIN_INST_BASE = 130106;
constexpr int32_t SNOW_INST_BASE = 132606;
int32_t GetPrecipInstId(int32_t nDrop, bool bSnow);
float GetPrecipLift(int32_t nHeight);

// The smallest texture id from FIRST_MESH_TEXTURE_ID upward that no entry holds.
int32_t GetFreeMeshTextureId(const std::map<std::string, int32_t>& ids);
// The texture loaded under a texture's id when its own file cannot be loaded.
std::string GetDefaultMeshTexture(const std::string& strTexture);

// An angle in [0, 360).
float NormaliseAngle(float fAngle);
// The step rule: the angle turns by fSpeed towards the target along the shorter turn and is made
// whole, or takes the target itself when it is within fSnap (whole degrees apart).
float StepAngle(float fAngle, float fTarget, float fSpeed, float fSnap);
// A gate's swing in one pass: the angle moves by exactly one degree towards the target (through
// 360 when that is shorter) and is made whole in [0, 360). A target of -1 is a missing state.
float TurnGateAngle(float fAngle, float fTarget);
} // namespace BTTL3D
