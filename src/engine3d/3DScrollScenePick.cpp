// Picking in the battle scene: screen rays in the scene's own view maths (the same projection the
// renderer draws with), the field point under the cursor, instances and billboards under it, and
// the selection volume of a dragged rectangle.
#include "engine3d/3DScrollScene.h"

#include "engine3d/BillboardInst.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/Plane.h"
#include "foundation/ViewProjection.h"
#include "ui/Renderer.h"

#include <cmath>

namespace
{
// The segment origin .. origin + step against the triangle a, b, c (both faces); t along the step.
bool SegmentHitsTriangle(const C3DRay& ray, const CVector3f& a, const CVector3f& b, const CVector3f& c, double& t)
{
    // Solves for the hit point as a + u * e1 + v * e2 at origin + t * d, in doubles to limit
    // rounding error. For a = (0,0,0), b = (4,0,0), c = (0,0,4), origin (1,10,1) and step
    // (0,-20,0), it gives u = v = 0.25 and t = 0.5.
    const double e1[3] = {static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y,
                          static_cast<double>(b.z) - a.z};
    const double e2[3] = {static_cast<double>(c.x) - a.x, static_cast<double>(c.y) - a.y,
                          static_cast<double>(c.z) - a.z};
    const double d[3] = {ray.step.x, ray.step.y, ray.step.z};
    const double p[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0]};
    double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    // A determinant near zero means the segment runs parallel to the triangle or the triangle has
    // no area; dividing by it would give meaningless values.
    if (std::fabs(det) < 1e-12)
        return false;
    double inv = 1.0 / det;
    const double s[3] = {static_cast<double>(ray.origin.x) - a.x, static_cast<double>(ray.origin.y) - a.y,
                         static_cast<double>(ray.origin.z) - a.z};
    double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) * inv;
    if (u < 0.0 || u > 1.0)
        return false;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) * inv;
    // Together with the test of u this keeps the point inside all three edges; points exactly on
    // an edge count as hits.
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) * inv;
    // A hit behind the origin or past the end of the step is rejected, though t has been written
    // by then, so callers use it only on true.
    return t >= 0.0 && t <= 1.0;
}

CVector3f PointOnRay(const C3DRay& ray, double t)
{
    return CVector3f(static_cast<float>(ray.origin.x + t * ray.step.x),
                     static_cast<float>(ray.origin.y + t * ray.step.y),
                     static_cast<float>(ray.origin.z + t * ray.step.z));
}
} // namespace

C3DRay C3DScrollScene::GetScreenRay(CPoint2i ptScreen) const
{
    // Without a renderer the view falls back to 45 degrees and a size of zero.
    double dFieldOfView = m_pRenderer ? m_pRenderer->m_dFieldOfView : 45.0;
    int32_t nWidth = m_pRenderer ? m_pRenderer->GetWidth() : 0;
    int32_t nHeight = m_pRenderer ? m_pRenderer->GetHeight() : 0;
    CViewProjection view(dFieldOfView, nWidth, nHeight);
    view.SetCamera(m_camera.m_vEye, m_camera.m_vLookAt, m_camera.m_vUp);
    CVector3f nearPoint = view.ScreenToWorld(ptScreen, 0.0);
    CVector3f farPoint = view.ScreenToWorld(ptScreen, 1.0);
    // The ray starts at the eye, not on the near plane, and its step is the span between the near
    // and far points under the pixel. It reads the stored camera vectors, so UpdateCamera must
    // have run after a change of view.
    return C3DRay{m_camera.m_vEye, farPoint - nearPoint};
}

CVector3f C3DScrollScene::HitGroundPlane(const C3DRay& ray)
{
    // A ray going up (the cursor above the horizon) is bent down to reach the ground far away.
    double dStepY = ray.step.y > -0.001f ? -0.001 : ray.step.y;
    // With the eye at height 700 and a downward step of 1400, t is 0.5. The bound of -0.001 on the
    // step keeps the divisor from zero; t may exceed 1 here, as the plane is not limited to the
    // segment.
    double t = ray.origin.y / -dStepY;
    return CVector3f(static_cast<float>(ray.origin.x + t * ray.step.x), 0.0f,
                     static_cast<float>(ray.origin.z + t * ray.step.z));
}

// Looks for the nearest hit on the marked ground instances, with the dynamic ones added on
// request, and falls back to the plane y = 0 when nothing is hit or only the plane is wanted.
CPoint2i C3DScrollScene::ScreenToField(CPoint2i ptScreen, bool bGroundPlaneOnly, bool bWithDynamic,
                                       int32_t nExcludeKinds)
{
    C3DRay ray = GetScreenRay(ptScreen);
    bool bHit = false;
    CVector3f best;
    if (!bGroundPlaneOnly)
    {
        CMeshInstList candidates;
        CollectMarkedMeshInsts(candidates);
        if (bWithDynamic)
            CollectMeshInsts(candidates, false, true, -1);
        double dBest = 0.0;
        for (CMeshInst* pInst : candidates)
        {
            CVector3f hit;
            // The kind bits are tested first, so an excluded instance costs no triangle tests.
            if ((pInst->m_nKindBits & nExcludeKinds) || !RayHitsMeshInst(ray, pInst, hit, false))
                continue;
            CVector3f d = hit - ray.origin;
            // Squared distances order the hits just as well as real ones and need no square root.
            double dDistance =
                static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z;
            if (!bHit || dDistance < dBest)
            {
                bHit = true;
                dBest = dDistance;
                best = hit;
            }
        }
    }
    if (!bHit)
        best = HitGroundPlane(ray);
    // Rounds halves up for negative values too: 12.5 becomes 13 and -12.5 becomes -12.
    double dX = std::floor(static_cast<double>(best.x) + 0.5);
    double dZ = std::floor(static_cast<double>(best.z) + 0.5);
    // Clamped as reals first, so that a point far beyond the field cannot overflow.
    dX = dX < m_rcField.left ? m_rcField.left : (dX > m_rcField.right ? m_rcField.right : dX);
    dZ = dZ < m_rcField.top ? m_rcField.top : (dZ > m_rcField.bottom ? m_rcField.bottom : dZ);
    // NaN fails each comparison and so passes through the clamps unchanged; converting it to an
    // integer would be undefined behaviour.
    if (std::isnan(dX) || std::isnan(dZ))
        return m_rcField.GetTopLeft();
    return CPoint2i(static_cast<int32_t>(dX), static_cast<int32_t>(dZ));
}

// A missing instance, mesh or first frame counts as a miss. On a miss, hit is left untouched.
bool C3DScrollScene::RayHitsMeshInst(const C3DRay& ray, const CMeshInst* pInst, CVector3f& hit, bool bFirstHit) const
{
    const CMesh* pMesh = pInst ? pInst->m_pMesh : nullptr;
    const CFrameData* pFrame = pMesh ? pMesh->GetFrame(0) : nullptr;
    if (!pFrame)
        return false;
    CMatrix3f rotation = pInst->m_qRotation.ToMatrix();
    const std::vector<CVector3f>& vertices = pFrame->m_aVertices;
    bool bAny = false;
    double dNearest = 0.0;
    for (const CFace& face : pMesh->m_aFaces)
    {
        CVector3f corners[3];
        bool bValid = true;
        for (int i = 0; i < 3 && bValid; ++i)
        {
            int32_t v = face.m_anVertex[i];
            // The sign is checked before the cast, which would turn a negative index into a huge
            // one. One bad index skips the whole face.
            bValid = v >= 0 && static_cast<size_t>(v) < vertices.size();
            // The vertex is turned about the mesh's own origin and then moved; the other order
            // would swing the instance around the world origin.
            if (bValid)
                corners[i] = rotation.Transform(vertices[v]) + pInst->m_vPosition;
        }
        double t = 0.0;
        if (!bValid || !SegmentHitsTriangle(ray, corners[0], corners[1], corners[2], t))
            continue;
        // Since all hits lie on the same ray, comparing t is the same as comparing distances from
        // the origin.
        if (!bAny || t < dNearest)
        {
            bAny = true;
            dNearest = t;
            hit = PointOnRay(ray, t);
        }
        // This returns the first hit in face order, which need not be the nearest; it suits
        // callers that only ask whether the ray hits.
        if (bFirstHit)
            return true;
    }
    return bAny;
}

bool C3DScrollScene::RayHitsBillboard(const C3DRay& ray, const CBillboardInst* pInst, CVector3f& hit) const
{
    CVector3f quad[4];
    if (!pInst || !pInst->GetQuad(quad))
        return false;
    double t = 0.0;
    // The quad is split along the diagonal from corner 0 to corner 2, so its corners must come in
    // order around the edge. The second triangle is tested only if the first is missed, and t
    // belongs to the one that was hit.
    if (SegmentHitsTriangle(ray, quad[0], quad[1], quad[2], t) ||
        SegmentHitsTriangle(ray, quad[0], quad[2], quad[3], t))
    {
        hit = PointOnRay(ray, t);
        return true;
    }
    return false;
}

CBillboardInst* C3DScrollScene::PickBillboardInst(CPoint2i ptScreen) const
{
    C3DRay ray = GetScreenRay(ptScreen);
    // The first visible billboard hit in the container's order is returned, not the one nearest to
    // the camera.
    for (const auto& entry : m_billboardInsts)
    {
        CVector3f hit;
        if (entry.second && entry.second->m_bVisible && RayHitsBillboard(ray, entry.second, hit))
            return entry.second;
    }
    return nullptr;
}

void C3DScrollScene::GetSelectionPlanes(CPlane aPlanes[4]) const
{
    auto farEnd = [this](float x, float y)
    {
        // The cast drops the fraction of the dragged corner, as rays are built for whole pixels.
        C3DRay ray = GetScreenRay(CPoint2i(static_cast<int32_t>(x), static_cast<int32_t>(y)));
        return ray.origin + ray.step;
    };
    const CRect2f& r = m_rcSelection;
    CVector3f topLeft = farEnd(r.left, r.top);
    CVector3f topRight = farEnd(r.right, r.top);
    CVector3f bottomLeft = farEnd(r.left, r.bottom);
    CVector3f bottomRight = farEnd(r.right, r.bottom);
    const CVector3f& eye = m_camera.m_vEye;
    // Each plane passes through the eye and two neighbouring far corners, so the four form a
    // pyramid opening away from the camera. The corners are taken in one direction around the
    // rectangle, from bottom left over the top to bottom right and back; exchanging two points in
    // one call would turn that plane's normal the other way from the rest.
    aPlanes[0].SetFromPoints(eye, bottomLeft, topLeft);
    aPlanes[1].SetFromPoints(eye, topRight, bottomRight);
    aPlanes[2].SetFromPoints(eye, topLeft, topRight);
    aPlanes[3].SetFromPoints(eye, bottomRight, bottomLeft);
}
