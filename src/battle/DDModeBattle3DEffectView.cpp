/*
 * Turns the battle's effects into billboards of the 3D scene: dust, smoke, splashes, flames, burn
 * marks, water waves and fog. LoadPictures has to make the billboard types first, since an effect
 * without its type gets no billboard. ProcessStep advances the looks with the battle, and
 * UpdatePass then brings the billboards in line with what is there now. Fires, waves and bullets
 * are followed by comparing each pass with the one before, so what has vanished is noticed and its
 * id goes back to the shared pools. Positions are kept in field coordinates and moved by the
 * scene's field rectangle when placed.
 */
#include "battle/DDModeBattle3DEffectView.h"

#include "battlefield/Battlefield.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Log.h"
#include "foundation/Matrix3f.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"

#include <algorithm>
#include <cmath>

namespace
{
// One run of pictures: file nFirstFileId + i becomes billboard type nFirstType + i for each i
// below nCount. Both runs must be without gaps. The flames' count of 3 also has to match the draw
// from 0 to 2 in CreateFire.
struct SLookPicture
{
    int32_t nFirstFileId;
    int32_t nFirstType;
    int32_t nCount;
    int32_t nColumns;
    CPoint2i pivot;
};
// Our pictures: dust and smoke 64 pixels square (dust stands on the ground, smoke round its
// point), flames 48 x 64 in ten frames on their foot, splashes 32 square in four frames.
const SLookPicture LOOK_PICTURES[] = {
    {9669, CBattleEffectLooks::DUST_TYPES_DRY, 12, 1, CPoint2i(-32, -12)},
    {9681, CBattleEffectLooks::SMOKE_TYPES, 4, 1, CPoint2i(-32, -32)},
    {9694, CDDModeBattle3DEffectView::FIRE_TYPES, 3, CDDModeBattle3DEffectView::FIRE_FRAMES, CPoint2i(-24, -4)},
    {9706, CBattleEffectLooks::MUZZLE_SMOKE_TYPES, 4, 1, CPoint2i(-32, -32)},
    {9714, CBattleEffectLooks::LARGE_SPLASH_TYPES, 8, 4, CPoint2i(-16, -6)},
};
constexpr const char* BURN_MARK_PICTURE = "images\\bttl\\effects\\bttl_decal_Burnmark.bmp";
// Each type's textures start at its id times this number, so the ranges of two types stay apart as
// long as neither uses more than 1500.
constexpr int32_t TEXTURES_PER_TYPE = 1500;
// The sizes the looks' factors are made for, against our pictures: a dust cloud of factor 1 is
// this many times its picture.
constexpr float LOOK_PICTURE_SCALE = 12.0f;
// Billboards are drawn only where they are more than a quarter opaque: a look shows this much
// stronger than its alpha, so that it thins away at its edges before it is gone.
constexpr double LOOK_ALPHA_BOOST = 2.0;
// The haze's far end is this over the fog density.
constexpr float FOG_REACH = 3.0f;
constexpr int32_t FIRE_FRAME_PASSES = 3;
constexpr float LOOK_LIFT = 2.0f;
constexpr float BURN_MARK_LIFT = 3.0f;
constexpr float BURN_MARK_SCALE = 1.6f;
constexpr float HALF_PI = 1.5707964f;

// Sets the material to full white so that the picture keeps its own colours, and switches the
// colour factor on, whose fourth value later carries the look's opacity.
void TakeLightWhole(CBillboardInst& inst)
{
    for (int k = 0; k < 4; ++k)
        inst.m_material.m_afAmbient[k] = inst.m_material.m_afDiffuse[k] = inst.m_material.m_afColour[k] = 1.0f;
    inst.m_bUseColourFactor = 1;
}
} // namespace

// m_Looks is handed this view as well as the pools, so that OnLookStarted and OnLookEnded can make
// and remove the billboards of its looks.
CDDModeBattle3DEffectView::CDDModeBattle3DEffectView(C3DScrollScene& scene, CEffectBillboardPools& pools)
    : m_Scene(scene), m_Pools(pools), m_Looks(pools, *this)
{
}

CDDModeBattle3DEffectView::~CDDModeBattle3DEffectView() = default;

bool CDDModeBattle3DEffectView::LoadPicture(int32_t nTypeId, int32_t nColumns, const CPoint2i& pivot,
                                            const std::string& path)
{
    // A type that exists already counts as loaded, so calling LoadPictures again does not make it
    // twice.
    if (m_Scene.GetBillboardType(nTypeId))
        return true;
    CMyImage image;
    // The picture is read before the type is made. A failed load therefore leaves no type behind,
    // which is what NewLookInst tests for.
    if (path.empty() || image.LoadBmp(FILE_GetPath(path.c_str()).c_str()) != S_OK)
    {
        // Its looks are left out; the battle goes on.
        LOG_Message(200, "CDDModeBattle3D: the effect picture %s cannot be loaded\n", path.c_str());
        return false;
    }
    // One texture for the whole picture, its frames side by side.
    CBillboardType* pType = m_Scene.NewBillboardType(nTypeId, nTypeId * TEXTURES_PER_TYPE, BILLBOARD_ONE_TEXTURE);
    if (!pType)
        return false;
    pType->LoadGrid(nColumns, 1, path.c_str());
    pType->m_ptPivot = pivot;
    // Without a renderer the type is still registered, only without textures, and the load counts
    // as done.
    if (g_pRenderer)
        C3DScene::CreateCellTextures(*pType, *g_pRenderer, &image);
    return true;
}

bool CDDModeBattle3DEffectView::LoadPictures()
{
    bool bAll = true;
    for (const SLookPicture& picture : LOOK_PICTURES)
        for (int32_t i = 0; i < picture.nCount; ++i)
        {
            const char* szPath = FILE_GetFileName(picture.nFirstFileId + i);
            // Uses &= rather than && so that every picture is tried even after one has failed. A
            // null name becomes an empty path, because a std::string cannot be made from null.
            bAll &= LoadPicture(picture.nFirstType + i, picture.nColumns, picture.pivot, szPath ? szPath : "");
        }
    bAll &= LoadPicture(BURN_MARK_TYPE, 1, CPoint2i(-32, -32), GAME_GetEditionPath(BURN_MARK_PICTURE));
    return bAll;
}

void CDDModeBattle3DEffectView::SetSwitches(bool bDust, bool bFire, bool bFog)
{
    m_Looks.SetSwitches(bDust, bFire);
    m_bFogOn = bFog;
}

void CDDModeBattle3DEffectView::ProcessStep(const CBattlefield& battlefield, int32_t nClimate)
{
    m_Looks.ProcessStep(battlefield, nClimate);
}

// Returns null when the type was not loaded. A new billboard starts hidden, as it has no position,
// scale or opacity yet; the update that places it makes it visible.
CBillboardInst* CDDModeBattle3DEffectView::NewLookInst(int32_t nId, int32_t nTypeId)
{
    if (!m_Scene.GetBillboardType(nTypeId))
        return nullptr;
    CBillboardInst* pInst = m_Scene.NewBillboardInst(nId, nTypeId, false);
    if (pInst)
    {
        TakeLightWhole(*pInst);
        pInst->m_bVisible = 0;
    }
    return pInst;
}

void CDDModeBattle3DEffectView::OnLookStarted(const SEffectLook& look)
{
    // The result is not needed: a look without a billboard lives on in m_Looks, and PlaceLooks
    // skips it.
    NewLookInst(look.nId, look.nBillboardType);
}

void CDDModeBattle3DEffectView::OnLookEnded(const SEffectLook& look)
{
    m_Scene.RemoveBillboardInst(look.nId, false, true);
}

// Takes field coordinates and adds the field's corner before asking the scene. Fractions are cut
// off, so 10.7 is looked up at 10.
float CDDModeBattle3DEffectView::GroundAt(double dX, double dY) const
{
    const CRect2i& rcField = m_Scene.m_rcField;
    return m_Scene.GetHeightAt(
        CPoint2i(rcField.left + static_cast<int32_t>(dX), rcField.top + static_cast<int32_t>(dY)));
}

// A splash of size 0.1 is raised to 0.3 and drawn at 0.42, one of size 1 at 1.4. Another look of
// size 0.5 is drawn at 0.5 * 12 = 6.
float CDDModeBattle3DEffectView::GetLookScale(int32_t nKind, double dSize)
{
    if (nKind == WEATHER_KIND_SPLASH)
        // A splash's factor starts at 1 for a picture drawn at a soldier's size.
        return static_cast<float>(std::max(0.3, dSize) * 1.4);
    return static_cast<float>(dSize) * LOOK_PICTURE_SCALE;
}

int32_t CDDModeBattle3DEffectView::GetFireFrame(int32_t nAge, int32_t nFirstFrame)
{
    // Each frame stays for three passes and the row wraps round. A flame starting at frame 8
    // stands at (8 + 7 / 3) % 10 = 0 when its age is 7.
    return (std::max(0, nFirstFrame) + std::max(0, nAge) / FIRE_FRAME_PASSES) % FIRE_FRAMES;
}

float CDDModeBattle3DEffectView::GetFogEnd(float fDensity, bool bFogOn)
{
    if (!bFogOn || fDensity <= 0.0f)
        return CLEAR_FOG_END;
    // A density of 0.001 puts the far end at 3000, unless the clear view's end is nearer. The test
    // above keeps a density of 0 out of the division.
    return std::min(CLEAR_FOG_END, FOG_REACH / fDensity);
}

void CDDModeBattle3DEffectView::PlaceLooks()
{
    const CRect2i& rcField = m_Scene.m_rcField;
    for (const SEffectLook& look : m_Looks.GetLooks())
    {
        CBillboardInst* pInst = m_Scene.GetBillboardInst(look.nId);
        if (!pInst)
            continue;
        pInst->m_vPosition = CVector3f(static_cast<float>(rcField.left + look.dX),
                                       GroundAt(look.dX, look.dY) + static_cast<float>(look.dHeight) + LOOK_LIFT,
                                       static_cast<float>(rcField.top + look.dY));
        pInst->m_fScale = GetLookScale(look.nKind, look.dSize);
        // An alpha of 0.3 shows as 0.6, and from 0.5 upward the look is fully opaque.
        pInst->m_afColourFactor[3] = static_cast<float>(std::clamp(look.dAlpha * LOOK_ALPHA_BOOST, 0.0, 1.0));
        // The frames run once and do not wrap: in a splash of four frames, age 5 shows frame 2,
        // and from age 6 on the last frame stays. Pictures of one column keep their frame.
        if (pInst->m_pType && pInst->m_pType->m_nColumns > 1)
            pInst->m_nFrameColumn = std::min(look.nAge / 2, pInst->m_pType->m_nColumns - 1);
        pInst->m_bVisible = 1;
    }
}

// The muzzle smoke comes before PlaceLooks so that a puff begun in this pass is also placed and
// shown in it.
void CDDModeBattle3DEffectView::UpdatePass(const CBattlefield& battlefield, const CProjectileList& projectiles)
{
    MakeMuzzleSmoke(projectiles);
    PlaceLooks();
    UpdateFires(battlefield);
    UpdateWaterWaves(battlefield);
    UpdateFog(battlefield);
}

// Waves differ from fires in that their billboards are not made here: they are looked up under the
// effect's own id, and a wave without one is skipped. This method places them, and removes them
// once the effect is gone or no longer active.
void CDDModeBattle3DEffectView::UpdateWaterWaves(const CBattlefield& battlefield)
{
    constexpr int32_t WAVE_POOL = 5;
    std::unordered_set<int32_t> now;
    const CRect2i& rcField = m_Scene.m_rcField;
    for (const CWeatherFadeObj* pEffect : battlefield.GetWeather().GetActiveEffects())
    {
        if (!pEffect || pEffect->m_nType != WEATHER_KIND_WATER_WAVE || !pEffect->IsActive())
            continue;
        CBillboardInst* pInst = m_Scene.GetBillboardInst(pEffect->m_nID);
        if (!pInst)
            continue;
        now.insert(pEffect->m_nID);
        // The check of m_nType above is what allows this cast.
        const auto& wave = static_cast<const CWaterWaveObj&>(*pEffect);
        CMatrix3f turn;
        // The first angle lays the wave flat, the last turns it to its facing. The factor HALF_PI
        // / 90 changes degrees to radians, so a facing of 90 gives -1.57.
        turn.SetFromEuler(-HALF_PI, 0.0f, -wave.m_Facing.GetAngle() * (HALF_PI / 90.0f));
        pInst->m_qRotation.SetFromMatrix(turn);
        pInst->m_vPosition =
            CVector3f(static_cast<float>(rcField.left + wave.m_ptPosition.x), static_cast<float>(wave.m_dHeight),
                      static_cast<float>(rcField.top + wave.m_ptPosition.y));
        pInst->m_fScale = static_cast<float>(wave.m_dSize);
        pInst->m_bUseColourFactor = 1;
        pInst->m_afColourFactor[3] = static_cast<float>(std::clamp(wave.m_dAlpha * LOOK_ALPHA_BOOST, 0.0, 1.0));
        pInst->m_bVisible = 1;
    }
    // Ids that were placed in the last pass but not in this one belong to ended waves. The
    // billboard is removed before the id goes back to the pool, so the id is free in the scene
    // when it is taken again.
    for (int32_t nId : m_WaveIds)
        if (!now.count(nId))
        {
            m_Scene.RemoveBillboardInst(nId, false, true);
            m_Pools.Give(WAVE_POOL, nId);
        }
    m_WaveIds.swap(now);
}

// Marks all known fires as unseen, marks those still among the active effects, then clears away
// the rest. A fire is recognised by the address of its effect.
void CDDModeBattle3DEffectView::UpdateFires(const CBattlefield& battlefield)
{
    for (SFireLook& fire : m_Fires)
        fire.bSeen = false;
    const CRect2i& rcField = m_Scene.m_rcField;
    for (const CWeatherFadeObj* pEffect : battlefield.GetWeather().GetActiveEffects())
    {
        if (!pEffect || (pEffect->m_nType != WEATHER_KIND_FIRE && pEffect->m_nType != WEATHER_KIND_FALLING_FIRE))
            continue;
        auto it = std::find_if(m_Fires.begin(), m_Fires.end(),
                               [pEffect](const SFireLook& fire) { return fire.pFire == pEffect; });
        if (it == m_Fires.end())
        {
            if (!CreateFire(*pEffect))
                continue;
            // CreateFire appends to the vector, which can move its contents and makes the old
            // iterator invalid, so the new entry is fetched from the end.
            it = m_Fires.end() - 1;
        }
        it->bSeen = true;
        // Copied in each pass because the burn mark is set after the effect has left the list,
        // when its pointer is no longer followed.
        it->ptPosition = pEffect->m_ptPosition;
        if (CBillboardInst* pInst = m_Scene.GetBillboardInst(it->nId))
        {
            const double dX = pEffect->m_ptPosition.x, dY = pEffect->m_ptPosition.y;
            // A falling flame (a pot's oil) keeps its own height as it falls; a fire stands on the
            // ground.
            const float fHeight = pEffect->m_nType == WEATHER_KIND_FALLING_FIRE
                                      ? static_cast<float>(pEffect->m_dHeight)
                                      : GroundAt(dX, dY) + static_cast<float>(pEffect->m_dHeight);
            pInst->m_vPosition =
                CVector3f(static_cast<float>(rcField.left + dX), fHeight, static_cast<float>(rcField.top + dY));
            // With the fire switch off the flames stand hidden; the fire burns on in the battle.
            if (!m_Looks.IsFireOn())
            {
                pInst->m_bVisible = 0;
                continue;
            }
            // The age counts only passes in which the flame is shown, so with the switch off the
            // animation pauses while the position is still kept up.
            pInst->m_nFrameColumn = GetFireFrame(it->nAge++, it->nFirstFrame);
            // Size 1 gives a scale of 2.0, and from size 3 on it stays at 3.6. The opacity below
            // never falls under 0.3, so a weak fire can still be seen.
            pInst->m_fScale = 1.2f + 0.8f * static_cast<float>(std::clamp(pEffect->m_dSize, 0.0, 3.0));
            pInst->m_afColourFactor[3] = static_cast<float>(std::clamp(pEffect->m_dAlpha + 0.3, 0.3, 1.0));
            pInst->m_bVisible = 1;
        }
    }
    // The fires that went out: their ids back, a burn mark where they stood.
    std::vector<SFireLook> burning;
    // This also runs for falling flames and with the fire switch off, so both leave burn marks.
    for (const SFireLook& fire : m_Fires)
    {
        if (fire.bSeen)
        {
            burning.push_back(fire);
            continue;
        }
        m_Scene.RemoveBillboardInst(fire.nId, false, true);
        m_Pools.Give(FIRE_POOL, fire.nId);
        AddBurnMark(fire.ptPosition);
    }
    m_Fires.swap(burning);
}

// Returns false only when no id is left; the fire is then not recorded, and UpdateFires tries
// again in the next pass. A fire whose picture is missing is recorded all the same, so its id is
// returned and its burn mark set.
bool CDDModeBattle3DEffectView::CreateFire(const CWeatherFadeObj& fire)
{
    SFireLook look;
    look.pFire = &fire;
    look.nId = m_Pools.Take(FIRE_POOL);
    // With the pool spent the fire burns on unseen.
    if (look.nId == CEffectBillboardPools::NO_ID)
        return false;
    look.nFirstFrame = m_Looks.Draw(0, FIRE_FRAMES - 1);
    NewLookInst(look.nId, FIRE_TYPES + m_Looks.Draw(0, 2));
    m_Fires.push_back(look);
    return true;
}

// Marks are not removed here, so once MAX_BURN_MARKS is reached no more are added. A new mark is
// also dropped if an older one is closer than the spacing in both x and y.
void CDDModeBattle3DEffectView::AddBurnMark(const CPoint2i& pt)
{
    if (static_cast<int32_t>(m_BurnMarks.size()) >= MAX_BURN_MARKS)
        return;
    for (const CPoint2i& mark : m_BurnMarks)
        if (std::abs(mark.x - pt.x) < BURN_MARK_SPACING && std::abs(mark.y - pt.y) < BURN_MARK_SPACING)
            return;
    const int32_t nId = BURN_MARK_ID_BASE + static_cast<int32_t>(m_BurnMarks.size());
    CBillboardInst* pInst = NewLookInst(nId, BURN_MARK_TYPE);
    if (!pInst)
        return;
    // Recorded only once the billboard exists. The next id comes from the size of this list, so a
    // failed attempt leaves no gap in the ids.
    m_BurnMarks.push_back(pt);
    // Laid flat on the ground: turned about x only, never toward the camera.
    pInst->m_nFlags = 1;
    pInst->m_qRotation.SetFromAxisAngle(-HALF_PI, CVector3f(1.0f, 0.0f, 0.0f));
    pInst->m_nLayer = -1;
    const CRect2i& rcField = m_Scene.m_rcField;
    pInst->m_vPosition = CVector3f(static_cast<float>(rcField.left + pt.x), GroundAt(pt.x, pt.y) + BURN_MARK_LIFT,
                                   static_cast<float>(rcField.top + pt.y));
    pInst->m_fScale = BURN_MARK_SCALE;
    pInst->m_bVisible = 1;
}

// Gives each bullet one puff, in the first pass that finds it in flight, by comparing the bullets
// of this pass with those of the last.
void CDDModeBattle3DEffectView::MakeMuzzleSmoke(const CProjectileList& projectiles)
{
    m_BulletsNow.clear();
    for (int32_t i = 0; i < projectiles.GetCount(); ++i)
    {
        const CProjectile* pProjectile = projectiles.GetAt(i);
        if (!pProjectile || !pProjectile->IsInFlight() || pProjectile->m_eKind != CProjectile::KIND_BULLET)
            continue;
        m_BulletsNow.insert(pProjectile);
        if (m_BulletsSeen.count(pProjectile))
            continue;
        const CPoint2i pt = pProjectile->GetPosition();
        // A bullet at height 40 over ground at 30 starts its smoke at 10; one below the ground's
        // height starts it at 0.
        const double dOverGround = pProjectile->m_fHeight - GroundAt(pt.x, pt.y);
        if (m_Looks.CreateMuzzleSmoke(pt, std::max(0.0, dOverGround)))
            ++m_nMuzzleSmokes;
    }
    // Only bullets in flight now are remembered. One that has landed is forgotten, so a later
    // bullet at the same address gets its own smoke.
    m_BulletsSeen.swap(m_BulletsNow);
}

// Written anew in each pass, so a change of weather or of the fog switch shows at the next one.
// The start is a fixed share of the end and moves with it.
void CDDModeBattle3DEffectView::UpdateFog(const CBattlefield& battlefield)
{
    const float fEnd = GetFogEnd(battlefield.GetWeather().m_Current.m_fFogDensity, m_bFogOn);
    m_Scene.m_fFogEnd = fEnd;
    m_Scene.m_fFogStart = fEnd * FOG_START_SHARE;
}
