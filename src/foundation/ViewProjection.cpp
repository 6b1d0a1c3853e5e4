/*
 * Builds projection and view matrices in double precision and uses their product in both
 * directions. Inverted, it takes a screen pixel and depth back to a world point; read row by row,
 * it yields the six planes of the view volume. The projection is fixed at construction, while the
 * view starts as the identity and follows SetCamera, so the camera must be set before either
 * result describes the scene.
 */
#include "foundation/ViewProjection.h"

#include "platform/MatrixInverse.h"

#include <cmath>

namespace
{
constexpr double PROJECTION_PI = 3.14159265358979323846;

struct SVec3d
{
    double x, y, z;
};

SVec3d Cross(const SVec3d& a, const SVec3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void Normalise(SVec3d& v)
{
    double dLength = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector has no direction and is left at zero instead of being divided into NaNs.
    if (dLength > 0.0)
    {
        v.x /= dLength;
        v.y /= dLength;
        v.z /= dLength;
    }
}
} // namespace

CMatrix4d CMatrix4d::Identity()
{
    CMatrix4d identity;
    for (int i = 0; i < 4; ++i)
        identity.At(i, i) = 1.0;
    return identity;
}

CMatrix4d CMatrix4d::Multiply(const CMatrix4d& other) const
{
    CMatrix4d product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double dSum = 0.0;
            for (int k = 0; k < 4; ++k)
                dSum += At(r, k) * other.At(k, c);
            product.At(r, c) = dSum;
        }
    return product;
}

bool CMatrix4d::Invert(CMatrix4d& out) const
{
    double source[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            source[r][c] = At(r, c);
    // The result lands in a local array first, so out stays untouched on failure and may even be
    // this same matrix.
    double inverse[4][4];
    if (!PLAT_InvertMatrix4(source, inverse, nullptr))
        return false;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.At(r, c) = inverse[r][c];
    return true;
}

CViewProjection::CViewProjection(double dFieldOfView, int32_t nWidth, int32_t nHeight)
{
    // One bad size discards both: 800 x 0 gives 1024 x 768. This also keeps the aspect division
    // below away from zero.
    if (nWidth > 0 && nHeight > 0)
    {
        m_nWidth = nWidth;
        m_nHeight = nHeight;
    }
    m_projection = Perspective(dFieldOfView, static_cast<double>(m_nWidth) / m_nHeight, NEAR_PLANE, FAR_PLANE);
    m_view = CMatrix4d::Identity();
}

CMatrix4d CViewProjection::Perspective(double dFieldOfView, double dAspect, double dNear, double dFar)
{
    // Degrees times pi / 360 is half the angle in radians, so a field of view of 90 gives f = 1 /
    // tan(45 degrees) = 1.
    double f = 1.0 / std::tan(dFieldOfView * PROJECTION_PI / 360.0);
    CMatrix4d p;
    p.At(0, 0) = f / dAspect;
    p.At(1, 1) = f;
    // These two elements send view depth -dNear to -1 and -dFar to 1 once divided by w.
    p.At(2, 2) = (dFar + dNear) / (dNear - dFar);
    p.At(2, 3) = 2.0 * dFar * dNear / (dNear - dFar);
    // Makes w the distance in front of the camera, which looks along negative z.
    p.At(3, 2) = -1.0;
    return p;
}

CMatrix4d CViewProjection::LookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up)
{
    SVec3d forward{static_cast<double>(target.x) - eye.x, static_cast<double>(target.y) - eye.y,
                   static_cast<double>(target.z) - eye.z};
    Normalise(forward);
    // The up vector must not be parallel to the viewing direction, or side is zero and the view
    // cannot be inverted.
    SVec3d side = Cross(forward, SVec3d{up.x, up.y, up.z});
    Normalise(side);
    // Already of unit length, as side and forward are perpendicular unit vectors.
    SVec3d upward = Cross(side, forward);
    CMatrix4d v = CMatrix4d::Identity();
    const SVec3d rows[3] = {side, upward, SVec3d{-forward.x, -forward.y, -forward.z}};
    for (int r = 0; r < 3; ++r)
    {
        v.At(r, 0) = rows[r].x;
        v.At(r, 1) = rows[r].y;
        v.At(r, 2) = rows[r].z;
        // Moves the eye to the origin, expressed in the rotated axes.
        v.At(r, 3) = -(rows[r].x * eye.x + rows[r].y * eye.y + rows[r].z * eye.z);
    }
    return v;
}

void CViewProjection::SetCamera(const CVector3f& eye, const CVector3f& target, const CVector3f& up)
{
    m_view = LookAt(eye, target, up);
}

CVector3f CViewProjection::ScreenToWorld(CPoint2i ptScreen, double dDepth) const
{
    // The pixel and depth are first mapped to the range -1 to 1: at 1024 x 768, pixel (512, 767)
    // on the bottom row gives x = 0 and y = -1, and depth 0.5 gives z = 0.
    CMatrix4d inverse;
    if (!m_projection.Multiply(m_view).Invert(inverse))
        return CVector3f();
    // Window y grows upwards from the bottom row.
    double in[4] = {2.0 * ptScreen.x / m_nWidth - 1.0, 2.0 * (m_nHeight - ptScreen.y - 1) / m_nHeight - 1.0,
                    2.0 * dDepth - 1.0, 1.0};
    double out[4] = {};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            out[r] += inverse.At(r, k) * in[k];
    // The inverse yields homogeneous coordinates; dividing by w undoes the perspective, and a zero
    // w has no finite point.
    if (out[3] == 0.0)
        return CVector3f();
    return CVector3f(static_cast<float>(out[0] / out[3]), static_cast<float>(out[1] / out[3]),
                     static_cast<float>(out[2] / out[3]));
}

void CViewProjection::ExtractFrustumPlanes(CPlane aPlanes[6]) const
{
    ExtractFrustumPlanes(m_projection, m_view, aPlanes);
}

void CViewProjection::ExtractFrustumPlanes(const CMatrix4d& projection, const CMatrix4d& view, CPlane aPlanes[6])
{
    // A point is visible when its clip x, y and z lie between -w and w, so each bound is row 3
    // plus or minus another row, taken as non-negative inside.
    CMatrix4d c = projection.Multiply(view);
    // Planes from the rows of projection x view: r3 + r0, r3 - r0, r3 - r1, r3 + r1, r3 + r2, r3 - r2.
    const int anRow[6] = {0, 0, 1, 1, 2, 2};
    // Signs pair with anRow by index; top comes before bottom, hence the two minuses in a row.
    const double adSign[6] = {1.0, -1.0, -1.0, 1.0, 1.0, -1.0};
    for (int i = 0; i < 6; ++i)
    {
        double p[4];
        for (int k = 0; k < 4; ++k)
            p[k] = c.At(3, k) + adSign[i] * c.At(anRow[i], k);
        // The inside test n . x + p[3] >= 0 is the same as n . x >= -p[3], so the plane constant
        // is passed negated.
        aPlanes[i] = CPlane(CVector3f(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])),
                            static_cast<float>(-p[3]));
        aPlanes[i].Normalize();
    }
}
