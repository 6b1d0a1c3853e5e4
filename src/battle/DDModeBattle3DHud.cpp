// The battle screen's HUD beside the minimap: the wind indicator, the time-of-day and weather dial,
// the mission timer, the checkpoint marker, the end-of-battle button and the destination and wind
// markers of the 3-D view. They are made once at start-up and turned, moved and shown each pass;
// they only read the battle.
#include "battle/DDModeBattle3D.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
// The trailing separator belongs to the constant, since InterfacePath joins folder and file name
// by plain concatenation.
constexpr const char* INTERFACE_FOLDER = "Images\\bttl\\interface\\";
// The army AI runs once every this many steps; the mission deadline counts its passes.
constexpr int32_t ARMY_AI_STEPS = 16;
// The mission timer's panel stands under the clock (which stands under the turned minimap).
constexpr int32_t TIMER_TOP = CDDModeBattle3D::CLOCK_TOP + 22;

// Returns the path by value, so a caller's c_str() holds only until the end of the expression it
// stands in. Keep the string itself if the path is needed for longer.
std::string InterfacePath(const char* szFile)
{
    return std::string(GAME_GetEditionPath((std::string(INTERFACE_FOLDER) + szFile).c_str()));
}
} // namespace

// The HUD pieces stack from this depth: wind frame at d, its arrow at d + 1, weather background at
// d + 2, dial at d + 3. With the minimap at depth 5 these are 6, 7, 8 and 9. Without a minimap
// sprite the stack starts at 10, so the minimap has to exist before the indicators are made if
// they are to follow it.
int32_t CDDModeBattle3D::GetHudDepth() const
{
    const CDDSprite* pMiniMap = m_p3DScene->GetSprite(MINIMAP_SPRITE_ID);
    return pMiniMap ? pMiniMap->m_nDepth + 1 : 10;
}

bool CDDModeBattle3D::InitWindIndicator()
{
    const int32_t d = GetHudDepth();
    CDDSprite* pFrame =
        m_p3DScene->NewImageSetSprite(InterfacePath("bttl_icon_IfcWindDirectionFrame.bmp").c_str(), WIND_FRAME_SET_ID,
                                      WIND_FRAME_SPRITE_ID, 1, 1, HUD_LEFT, HUD_TOP, d, true);
    CDDSprite* pArrow =
        m_p3DScene->NewImageSetSprite(InterfacePath("bttl_icon_IfcWindDirectionArrow.bmp").c_str(), WIND_ARROW_SET_ID,
                                      WIND_ARROW_SPRITE_ID, 1, 4, HUD_LEFT + 24, HUD_TOP, d + 1, true);
    if (pArrow)
    {
        // The home position is the arrow's centre, while the sprite was created by its top left
        // corner. A 40 by 40 arrow gets HUD_LEFT + 44, HUD_TOP + 20. The offset of 24 has to match
        // the one in the creating call above.
        pArrow->SetHomePosition(CPoint2i(HUD_LEFT + 24 + pArrow->m_nWidth / 2, HUD_TOP + pArrow->m_nHeight / 2));
        pArrow->SetRotation(0.0f);
    }
    // True needs both sprites. When just one could be made it stays in the scene and the result is
    // still false.
    return pFrame && pArrow;
}

bool CDDModeBattle3D::InitWeatherIndicator()
{
    const int32_t d = GetHudDepth();
    const int32_t x = HUD_LEFT, y = HUD_TOP + WEATHER_TOP;
    CDDSprite* pBack =
        m_p3DScene->NewImageSetSprite(InterfacePath("weather_indicator_bkgnd.BMP").c_str(), WEATHER_BACK_SET_ID,
                                      WEATHER_BACK_SPRITE_ID, 1, 5, x, y, d + 2, true);
    CDDSprite* pDial =
        m_p3DScene->NewImageSetSprite(InterfacePath("weather_indicator_main.BMP").c_str(), WEATHER_DIAL_SET_ID,
                                      WEATHER_DIAL_SPRITE_ID, 1, 1, x, y + 5, d + 3, true);
    if (pDial)
    {
        // The dial stands 5 pixels below the top of its background, and the same 5 goes into its
        // centre, about which its home position is set.
        pDial->SetHomePosition(CPoint2i(x + pDial->m_nWidth / 2, y + 5 + pDial->m_nHeight / 2));
        // The first angle comes from the battlefield's clock, so the battlefield must exist by
        // now. UpdateWeatherIndicator repeats the same calculation each pass.
        pDial->SetRotation(BTTL3D::GetDialRotation(m_pBattle->GetBattlefield()->m_BattleClock.GetHour()));
    }
    return pBack && pDial;
}

void CDDModeBattle3D::UpdateWindIndicator()
{
    CDDSprite* pArrow = m_p3DScene->GetSprite(WIND_ARROW_SPRITE_ID);
    if (!pArrow || !pArrow->m_pImageSet)
        return;
    const CPoint2i wind = m_pBattle->GetBattlefield()->GetWeather().GetWindVector();
    // The camera's angle goes in with the wind vector, so the arrow has to be turned again when
    // the view turns, even in a steady wind.
    pArrow->SetRotation(BTTL3D::GetWindArrowRotation(wind, m_p3DScene->GetViewOrientation().GetAngle()));
    // The column count is read from the image set, which is why an arrow without one is left alone
    // above.
    pArrow->SetCellColumn(BTTL3D::GetWindArrowColumn(wind, pArrow->m_pImageSet->GetColumns()));
}

void CDDModeBattle3D::UpdateWeatherIndicator()
{
    CBattlefield* pBattlefield = m_pBattle->GetBattlefield();
    // Dial and background are handled apart: a missing dial does not keep the background from
    // being updated.
    if (CDDSprite* pDial = m_p3DScene->GetSprite(WEATHER_DIAL_SPRITE_ID))
        pDial->SetRotation(BTTL3D::GetDialRotation(pBattlefield->m_BattleClock.GetHour()));
    CDDSprite* pBack = m_p3DScene->GetSprite(WEATHER_BACK_SPRITE_ID);
    if (!pBack)
        return;
    CWeatherParams& weather = pBattlefield->GetWeather();
    // Strength as a whole percentage, cut and not rounded: 0.259 becomes 25.
    const int32_t nStrength = static_cast<int32_t>(weather.GetPrecipitationStrength() * 100.0f);
    // The column now shown is passed in along with the weather, so the choice can take account of
    // the present picture.
    pBack->SetCellColumn(
        BTTL3D::GetWeatherColumn(weather.m_nPrecipKind, nStrength, weather.GetLightLevel(), pBack->m_nColumn));
}

void CDDModeBattle3D::InitMissionTimer()
{
    const CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy)
        return;
    const CUnitGroupInfo info = pArmy->GetUnitGroupInfo();
    // Only delay and pursuit objectives have a timer. For other battles no panel is made, and
    // UpdateMissionTimer then stops at its missing sprite.
    if (!(info.m_dwFlags & (BTTL3D::OBJECTIVE_DELAY | BTTL3D::OBJECTIVE_PURSUIT)))
        return;
    m_bMissionTimerShown = true;
    CDDSprite* pPanel = m_p3DScene->NewImageSetSprite(InterfacePath("bttl_btn_timer_bkgrnd.bmp").c_str(), TIMER_SET_ID,
                                                      TIMER_SPRITE_ID, 1, 1, 16, TIMER_TOP, GetHudDepth(), false);
    if (!pPanel)
        return;
    if (CTextBlock* pLabel = m_p3DScene->NewTextBlockFromText(TIMER_TEXT_ID, CLOCK_FONT_ID, u"", CPoint2i(50, 10)))
    {
        // The label is drawn with its panel only.
        m_p3DScene->RemoveTextBlock(TIMER_TEXT_ID, false);
        // The label is used after its removal from the scene, so that removal must leave the
        // object alive. From here on it is reached through the panel's GetLabel.
        pPanel->SetLabel(pLabel);
    }
}

void CDDModeBattle3D::UpdateMissionTimer()
{
    const CArmy* pArmy = m_pBattle->GetLocalArmy();
    CDDSprite* pPanel = m_p3DScene->GetSprite(TIMER_SPRITE_ID);
    if (!pArmy || !pPanel)
        return;
    const CUnitGroupInfo info = pArmy->GetUnitGroupInfo();
    // The limit counts AI passes, not steps, so steps are divided by 16 first. With a limit of 100
    // and 330 steps done, 330 / 16 gives 20 and 80 remain; the figure changes once every 16 steps.
    const int32_t nRemaining = info.m_nFrameLimit - m_nSteps / ARMY_AI_STEPS;
    if (nRemaining < 0)
        return;
    // The label stays empty when the text manager or the tagged text is absent; the remaining
    // count is still passed on for display.
    std::u16string label;
    if (g_pLocalTextManager)
        if (const CTextBlock* pText =
                g_pLocalTextManager->GetTextBlockByTag(BTTL3D::GetMissionTimerTag(info.m_dwFlags)))
            label = pText->GetText();
    // The cast gives null both for a panel without a label and for a label of another type, and
    // the text is then left alone.
    if (auto* pLabel = dynamic_cast<CTextBlock*>(pPanel->GetLabel()))
        pLabel->SetText(BTTL3D::GetMissionTimerText(label, nRemaining));
    if (!m_bMissionTimerShown)
        pPanel->SetVisible(false);
}

// Makes the marker hidden at 0, 0, because its place is not known yet; UpdateCheckpointMarker
// moves it before showing it.
CDDSprite* CDDModeBattle3D::CreateCheckpointMarker()
{
    CDDSprite* pMarker =
        m_p3DScene->NewImageSetSprite(InterfacePath("bttl_icon_IfcMiniMapNextCheckpointMarker.bmp").c_str(),
                                      CHECKPOINT_SET_ID, CHECKPOINT_SPRITE_ID, 1, 8, 0, 0, CHECKPOINT_DEPTH, true);
    if (pMarker)
        pMarker->SetVisible(false);
    return pMarker;
}

void CDDModeBattle3D::UpdateCheckpointMarker()
{
    const CArmy* pArmy = m_pBattle->GetLocalArmy();
    if (!pArmy || !(pArmy->GetUnitGroupInfo().m_dwFlags & BTTL3D::OBJECTIVE_CHECKPOINT))
        return;
    CDDSprite* pMarker = m_p3DScene->GetSprite(CHECKPOINT_SPRITE_ID);
    // The marker is made on the first pass that needs it. If that fails, the next pass tries
    // again.
    if (!pMarker && !(pMarker = CreateCheckpointMarker()))
        return;
    const CPoint2i ptCheckpoint = pArmy->GetCheckpoint();
    if (ptCheckpoint.IsUndefined())
        return;
    // One column further each pass, back to the first after the last: with 8 columns, 7 goes to 0.
    // A hidden marker does not advance. The max keeps the remainder from dividing by zero when a
    // set reports no columns.
    if (pMarker->IsVisible() && pMarker->m_pImageSet)
        pMarker->SetCellColumn((pMarker->m_nColumn + 1) % std::max(1, pMarker->m_pImageSet->GetColumns()));
    const CRect2i& rcField = m_p3DScene->m_rcField;
    // Checkpoints are measured from the field's corner, the minimap conversion takes scene
    // coordinates. With the field's left edge at 100, a checkpoint at x 50 lies at 150.
    const CPoint2i ptWorld(rcField.left + ptCheckpoint.x, rcField.top + ptCheckpoint.y);
    const CPoint2i topLeft = BTTL3D::GetMiniMapMarkerTopLeft(ptWorld, rcField, m_p3DScene->m_rcMiniMap,
                                                             pMarker->m_nWidth, pMarker->m_nHeight);
    pMarker->SetPosition(topLeft.x, topLeft.y, false);
    pMarker->SetVisible(true);
}

// The button's x is the screen width less 104: 1816 on a screen 1920 wide, and 920 from the
// assumed width of 1024 when there is no renderer.
void CDDModeBattle3D::InitEndButton()
{
    // Shown by the end of the battle; until then it waits hidden in the top right corner.
    const int32_t x = (g_pRenderer ? g_pRenderer->GetWidth() : 1024) - 104;
    if (CDDRolloverCmdBtn* pButton = m_p3DScene->NewRolloverCmb3(
            std::string(GAME_GetEditionPath("images\\cmn\\cmn_btn_cancel.bmp")).c_str(), END_BUTTON_SET_ID,
            END_BUTTON_SPRITE_ID, x, 100, 100, false, false, CPoint2i(2, 2)))
        pButton->SetVisible(false);
}

// The four creators differ in the id, the top and wind switches and the member that receives the
// instance; CreateMarker does the work and its result is passed through unchanged.
bool CDDModeBattle3D::CreateDestinationMarkerTop()
{
    return CreateMarker(DEST_MARKER_TOP_ID, true, false, m_pDestMarkerTop);
}

bool CDDModeBattle3D::CreateDestinationMarkerBottom()
{
    return CreateMarker(DEST_MARKER_BOTTOM_ID, false, false, m_pDestMarkerBottom);
}

bool CDDModeBattle3D::CreateWindMarkerTop()
{
    return CreateMarker(WIND_MARKER_TOP_ID, true, true, m_pWindMarkerTop);
}

bool CDDModeBattle3D::CreateWindMarkerBottom()
{
    return CreateMarker(WIND_MARKER_BOTTOM_ID, false, true, m_pWindMarkerBottom);
}

// True means that a new instance was made. False also covers an instance that already existed, in
// which case pMember is set to it, so callers must not read false as "no marker". If the mesh
// fails to load, pMember keeps its former value; if the instance fails, it becomes null.
bool CDDModeBattle3D::CreateMarker(int32_t nId, bool bTop, bool bWind, CMeshInst*& pMember)
{
    if (CMeshInst* pExisting = m_p3DScene->GetMeshInst(nId))
    {
        pMember = pExisting;
        return false;
    }
    const std::string meshPath = std::string(GAME_GetEditionPath(bTop ? "data\\bttl\\destination_marker_top.obj"
                                                                      : "data\\bttl\\destination_marker_bottom.obj"));
    CMesh* pMesh = m_p3DScene->NewMesh(nId);
    // The empty-frames test matters because frame 0 is read directly below.
    if (!pMesh || !pMesh->LoadFrame(FILE_GetPath(meshPath.c_str()).c_str(), 0, nullptr) || pMesh->m_apFrames.empty())
    {
        LOG_Message(75, "CDDModeBattle3D: the marker mesh %s cannot be loaded\n", meshPath.c_str());
        return false;
    }
    // The size is changed in the mesh's own vertices: (1, 0.5, 0) becomes (8, 4, 0). This must
    // happen once per mesh; the early return for an existing instance keeps a repeated call from
    // enlarging it again.
    for (CVector3f& v : pMesh->m_apFrames[0]->m_aVertices)
        v = CVector3f(v.x * 8.0f, v.y * 8.0f, v.z * 8.0f);
    // Bounds are computed after the scaling, otherwise they would describe a shape an eighth of
    // the size.
    pMesh->m_apFrames[0]->ComputeBounds(static_cast<int32_t>(pMesh->m_apFrames[0]->m_aVertices.size()));
    pMember = m_p3DScene->NewMeshInst(nId, nId, true, false);
    if (!pMember)
        return false;
    const CRect2i& rcField = m_p3DScene->m_rcField;
    pMember->m_vPosition = CVector3f(static_cast<float>(rcField.left), 20.0f, static_cast<float>(rcField.top));
    // Top and bottom share a bitmap but have separate texture ids, so each of the four markers has
    // its own: the top wind marker takes 32679, the bottom destination marker 32678.
    const int32_t nTexture = bWind ? (bTop ? 32679 : 32680) : (bTop ? 32677 : 32678);
    const std::string texture = GAME_GetEditionPath(bWind ? "images\\bttl\\wind_marker_texture.bmp"
                                                          : "images\\bttl\\destination_marker_texture.bmp");
    if (g_pRenderer)
        g_pRenderer->LoadTexture(FILE_GetPath(texture.c_str()).c_str(), nTexture, 0, nullptr, true);
    CMaterial& material = pMember->m_material;
    material.m_nTextureId = nTexture;
    // Only the first three components are set; the fourth keeps the value the new instance came
    // with.
    for (int k = 0; k < 3; ++k)
    {
        material.m_afAmbient[k] = 0.5f;
        material.m_afEmission[k] = 0.25f;
    }
    // Orders and the mouse show the markers where they point.
    pMember->m_bVisible = 0;
    return true;
}
