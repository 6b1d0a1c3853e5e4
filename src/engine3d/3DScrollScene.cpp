/*
 * Keeps the camera of a tilted view over the battlefield in step with its mini map. Scrolling,
 * zooming, turning and centring change the centre, zoom or angle. UpdateCamera then derives the
 * eye, look-at and up vectors from these, and UpdateViewMarker places the cone on the mini map
 * from the new eye, so the two run in that order. The eye stands above the centre at a height that
 * follows the ground. The conversion methods link field points, offsets from the mini map's corner
 * and window pixels.
 */
#include "engine3d/3DScrollScene.h"

#include "engine3d/RoundHalfUp.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/Matrix3f.h"
#include "foundation/Pt2iList.h"
#include "ui/AltitudeMap.h"
#include "ui/RenderShapes.h"
#include "ui/Renderer.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{
// The search of CenterViewOn: steps along the view, the height difference that is close enough,
// and the distance past which a worsening search gives up (a hard end keeps it finite).
constexpr float CENTER_FIRST_STEP = 100.0f;
constexpr float CENTER_STEP = 20.0f;
constexpr float CENTER_CLOSE_ENOUGH = 25.0f;
constexpr float CENTER_GIVE_UP = 20000.0f;
constexpr float CENTER_HARD_END = 1000000.0f;
} // namespace

C3DScrollScene::C3DScrollScene(CRenderer* pRenderer) : m_pRenderer(pRenderer)
{
    m_nSceneType = SCENE_TYPE_3D_SCROLL;
    // On the Direct3D-like renderer the scene's meshes keep their buffers on its device.
    m_pDevice = pRenderer ? pRenderer->Get3DDevice() : nullptr;
}

C3DScrollScene::~C3DScrollScene()
{
    delete m_pViewMarker;
}

// Only the limits change here. The current zoom and tilt stay as they are until the next Zoom or
// AddTilt clamps them, and the centre until the next clamped move.
void C3DScrollScene::SetFreeCamera(bool bFree)
{
    m_bFreeCamera = bFree ? 1 : 0;
    m_fMinZoom = bFree ? 0.0f : 80.0f;
    m_fMaxZoom = bFree ? 100.0f : 95.0f;
    m_fMinTilt = bFree ? 1.0f : 12.0f;
    m_fMaxTilt = bFree ? 90.0f : 25.0f;
    m_fScrollMargin = bFree ? 2000.0f : 1000.0f;
}

void C3DScrollScene::Zoom(int32_t nDelta)
{
    float fZoom = static_cast<float>(m_nZoom) + static_cast<float>(nDelta);
    // With the default limits, zoom 90 plus 10 is held at 95, and a step up from the initial zoom
    // 0 lands on 80.
    fZoom = fZoom < m_fMinZoom ? m_fMinZoom : (fZoom > m_fMaxZoom ? m_fMaxZoom : fZoom);
    m_nZoom = static_cast<int32_t>(fZoom);
    UpdateCamera();
    UpdateViewMarker();
}

// The level is stored as given, since the zoom limits are applied in Zoom and not here.
void C3DScrollScene::SetZoom(int32_t nLevel, bool bKeepTarget)
{
    if (bKeepTarget)
    {
        // The camera comes down by dh; moving the centre by dh / tan(tilt) along the view keeps
        // the looked-at ground point in place.
        float fDrop = m_fZoomStep * static_cast<float>(nLevel - m_nZoom);
        // Must be worked out before m_nZoom is overwritten. Going from level 80 to 90 drops the
        // camera by 350; at tilt 18.5 the distance is about -1046, and negative means forward
        // along the view.
        float fDistance = -fDrop / std::tan(m_fTilt * g_fMathDegToRad);
        float a = -m_orientation.GetAngle() * g_fMathDegToRad;
        CPoint2i moved(m_ptCentre.x + MATH_RoundFloat(std::sin(a) * fDistance),
                       m_ptCentre.y + MATH_RoundFloat(std::cos(a) * fDistance));
        m_ptCentre = ClampToScrollArea(moved);
    }
    m_nZoom = nLevel;
    UpdateCamera();
    UpdateViewMarker();
}

void C3DScrollScene::AddTilt(float fDelta)
{
    m_fTilt += fDelta;
    m_fTilt = m_fTilt < m_fMinTilt ? m_fMinTilt : (m_fTilt > m_fMaxTilt ? m_fMaxTilt : m_fTilt);
    // The marker depends on the eye's position, the angle and the zoom, none of which a tilt
    // changes.
    UpdateCamera();
}

void C3DScrollScene::SetViewOrientation(const COrientation& orientation)
{
    m_orientation.SetAngle(orientation.GetAngle());
    UpdateCamera();
    UpdateViewMarker();
}

CRect2i C3DScrollScene::GetScrollArea() const
{
    CRect2i area = m_rcField;
    int32_t nMargin = static_cast<int32_t>(m_fScrollMargin);
    area.Inflate(nMargin, nMargin);
    return area;
}

CPoint2i C3DScrollScene::ClampToScrollArea(CPoint2i pt) const
{
    CRect2i area = GetScrollArea();
    // A point on the right or bottom edge already counts as outside and goes through ClampPoint
    // too.
    if (pt.x < area.left || pt.x >= area.right || pt.y < area.top || pt.y >= area.bottom)
        return area.ClampPoint(pt);
    return pt;
}

void C3DScrollScene::Scroll(CPoint2i delta, bool bAlongView)
{
    if (bAlongView)
        delta.Rotate(-static_cast<double>(m_orientation.GetAngle()) * 3.14159265358979323846 / 180.0, true);
    m_ptCentre = ClampToScrollArea(m_ptCentre + delta);
    UpdateCamera();
    UpdateViewMarker();
}

float C3DScrollScene::GetHeightAt(CPoint2i ptField) const
{
    return m_pAltitudeMap ? m_pAltitudeMap->GetAltitude(ptField, true) : 0.0f;
}

float C3DScrollScene::GetCameraHeightAt(CPoint2i ptField) const
{
    // Zoom lowers the camera: at zoom 80 it is 3500 - 35 * 80 = 700 above the ground at that
    // point, and at zoom 100 it is level with the ground.
    return m_fCameraBaseHeight - m_fZoomStep * static_cast<float>(m_nZoom) + GetHeightAt(ptField);
}

void C3DScrollScene::UpdateCamera()
{
    float H = GetCameraHeightAt(m_ptCentre);
    CVector3f eye(static_cast<float>(m_ptCentre.x), H, static_cast<float>(m_ptCentre.y));
    // The tilt must not be 0, because sin(p) is a divisor below; the lower limits of AddTilt, 1 or
    // 12 degrees, keep it away from that.
    float p = m_fTilt * g_fMathDegToRad;
    float a = -m_orientation.GetAngle() * g_fMathDegToRad;
    // The looked-at point lies on the plane y = 0, H / tan(tilt) in front of the eye.
    float u = -H * std::cos(p) / std::sin(p);
    m_camera.m_vEye = eye;
    // With H = 700, tilt 18.5 and angle 0, u is about -2092, so the camera looks at the point 2092
    // towards smaller z, at height 0.
    m_camera.m_vLookAt = CVector3f(eye.x + u * std::sin(a), eye.y - H, eye.z + u * std::cos(a));
    m_camera.m_vUp = CVector3f(-std::sin(p) * std::sin(a), std::cos(p), -std::sin(p) * std::cos(a));
    // The same cursor pixel now lies over other ground. This comes last because ScreenToField
    // builds its ray from the camera vectors set above.
    m_ptCursorField = ScreenToField(m_ptCursor, false, false, 0);
}

// Walks back from the target along the line of sight until the height of that line matches the
// height the camera would have there. Stepping is needed because the camera height follows uneven
// ground. On flat ground at 0 with zoom 80 and tilt 18.5, the line reaches about 679 at d = 2140,
// within 25 of 700, and the search stops there.
void C3DScrollScene::CenterViewOn(CPoint2i ptField)
{
    float p = m_fTilt * g_fMathDegToRad;
    CMatrix3f turn;
    turn.SetFromEuler(0.0f, -m_orientation.GetAngle() * g_fMathDegToRad, 0.0f);
    // Back from the ground towards the camera.
    CVector3f back = turn.Transform(CVector3f(0.0f, std::sin(p), std::cos(p)));
    float fGround = GetHeightAt(ptField);
    float fBest = FLT_MAX;
    CPoint2i best = m_ptCentre;
    for (float d = CENTER_FIRST_STEP; d <= CENTER_HARD_END; d += CENTER_STEP)
    {
        CPoint2i candidate(MATH_RoundFloat(static_cast<float>(ptField.x) + d * back.x),
                           MATH_RoundFloat(static_cast<float>(ptField.y) + d * back.z));
        float fRay = fGround + d * back.y;
        float e = std::fabs(GetCameraHeightAt(candidate) - fRay);
        // A worse step does not end the search before CENTER_GIVE_UP, as the ground may rise and
        // fall on the way; the best candidate so far is kept.
        if (e < fBest)
        {
            fBest = e;
            best = candidate;
            if (e < CENTER_CLOSE_ENOUGH)
                break;
        }
        else if (d > CENTER_GIVE_UP)
            break;
    }
    // Near the border the clamp can shift the camera, and the target is then not in the middle of
    // the view.
    m_ptCentre = GetScrollArea().ClampPoint(best);
    UpdateCamera();
    UpdateViewMarker();
}

void C3DScrollScene::CenterViewOnScreenPoint(CPoint2i ptScreen)
{
    CenterViewOn(ScreenToField(ptScreen, false, false, 0));
}

void C3DScrollScene::CenterViewOnMiniMapPoint(CPoint2i ptMiniMapOffset)
{
    // The offset counts from the mini map's corner while the rectangle is in window pixels, so the
    // corner is added before the test. A point outside leaves the view unchanged.
    if (!m_rcMiniMap.Contains(AddMiniMapOrigin(ptMiniMapOffset)))
    {
        LOG_Message(75, "Error Centering field at mini map point:  Point given was not on mini map\n");
        return;
    }
    CenterViewOn(MiniMapPointToField(ptMiniMapOffset));
}

void C3DScrollScene::SetMiniMapRect(const CRect2i& rcMiniMap, int32_t nMarkerDepth)
{
    m_bHasMiniMap = 1;
    m_rcMiniMap = rcMiniMap;
    // A repeated call reuses the marker, which the destructor deletes.
    if (!m_pViewMarker)
        m_pViewMarker = new CRenderPoly;
    m_pViewMarker->m_nID = VIEW_MARKER_ID;
    m_pViewMarker->m_dwColour = 0xFFFFFF;
    m_pViewMarker->m_nDepth = nMarkerDepth;
    m_pViewMarker->m_dwFlags |= 1;
    // Needs the new rectangle stored first, since the marker's points are computed from it; it
    // also sets the marker's colour.
    UpdateViewMarker();
}

CPoint2i C3DScrollScene::FieldToMiniMap(CPoint2i ptField) const
{
    int32_t nFieldWidth = std::abs(m_rcField.right - m_rcField.left);
    int32_t nFieldHeight = std::abs(m_rcField.top - m_rcField.bottom);
    // An empty field would mean a division by zero, so each point then maps to offset (0, 0).
    if (nFieldWidth == 0 || nFieldHeight == 0)
        return CPoint2i(0, 0);
    double dScaleX = static_cast<double>(std::abs(m_rcMiniMap.right - m_rcMiniMap.left)) / nFieldWidth;
    double dScaleY = static_cast<double>(std::abs(m_rcMiniMap.top - m_rcMiniMap.bottom)) / nFieldHeight;
    // The result is an offset from the mini map's corner and is not clamped. With a field 4000
    // wide and a mini map 200 wide, a point 1000 right of the field's left edge gives 50, and one
    // 1000 left of it, in the scroll margin, gives -50.
    return CPoint2i(static_cast<int32_t>(dScaleX * (ptField.x - m_rcField.left)),
                    static_cast<int32_t>(dScaleY * (ptField.y - m_rcField.top)));
}

CPoint2i C3DScrollScene::AddMiniMapOrigin(CPoint2i ptOffset) const
{
    return ptOffset + m_rcMiniMap.GetTopLeft();
}

CPoint2i C3DScrollScene::ScreenToMiniMap(CPoint2i ptScreen, bool bRotated) const
{
    // The turn is about the centre in window pixels, so it has to come before the corner is
    // subtracted.
    if (bRotated)
        ptScreen.RotateAround(m_rcMiniMap.GetCenter(), -static_cast<double>(m_orientation.GetAngle()), true);
    return ptScreen - m_rcMiniMap.GetTopLeft();
}

CPoint2i C3DScrollScene::MiniMapPointToField(CPoint2i ptOffset) const
{
    int32_t nMiniWidth = std::abs(m_rcMiniMap.right - m_rcMiniMap.left);
    int32_t nMiniHeight = std::abs(m_rcMiniMap.top - m_rcMiniMap.bottom);
    if (nMiniWidth == 0 || nMiniHeight == 0)
        return m_rcField.GetTopLeft();
    // The inverse of FieldToMiniMap: 50 * 4000 / 200 = 1000. Multiplying as doubles avoids integer
    // overflow and keeps the fraction for rounding.
    double dX = static_cast<double>(ptOffset.x) * std::abs(m_rcField.right - m_rcField.left) / nMiniWidth;
    double dY = static_cast<double>(ptOffset.y) * std::abs(m_rcField.top - m_rcField.bottom) / nMiniHeight;
    return CPoint2i(m_rcField.left + RoundHalfUp(dX), m_rcField.top + RoundHalfUp(dY));
}

void C3DScrollScene::UpdateViewMarker()
{
    // Without a mini map there is no marker, so the camera methods can call this unconditionally.
    if (!m_pViewMarker)
        return;
    const CVector3f& eye = m_camera.m_vEye;
    CPoint2i centre =
        AddMiniMapOrigin(FieldToMiniMap(CPoint2i(static_cast<int32_t>(eye.x), static_cast<int32_t>(eye.z))));
    // A cone pointing along the view, larger at low zoom.
    double k = (100 - m_nZoom) * 0.005 + 0.75;
    double dRadians = static_cast<double>(m_orientation.GetAngle()) * 3.14159265358979323846 / 180.0;
    // At zoom 80 the factor k is 0.85, giving corners at (7, -11) and (-7, -11) before the turn.
    CPoint2i first(RoundHalfUp(8.0 * k), RoundHalfUp(-12.5 * k));
    CPoint2i second(RoundHalfUp(-8.0 * k), RoundHalfUp(-12.5 * k));
    // Only the offsets are turned, which keeps the cone's tip on the camera's position.
    first.Rotate(dRadians, false);
    second.Rotate(dRadians, false);
    CPt2iList points;
    points.AddTail(centre);
    points.AddTail(centre + first);
    points.AddTail(centre + second);
    m_pViewMarker->m_dwColour = 0xFFFFFFFF;
    m_pViewMarker->m_Polygon.SetFromList(points);
}

void C3DScrollScene::SetSelectionRect(float fLeft, float fTop, float fRight, float fBottom)
{
    m_rcSelection.Set(fLeft, fTop, fRight, fBottom);
}
