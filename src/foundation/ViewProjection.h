// The view and projection of the 3-D pass in our own maths, so that picking, the scroll scene's
// screen rays and the view volume work without a graphics context and agree with what is drawn:
// a perspective projection (field of view, aspect width / height, near 50, far 250000), a look-at
// view, un-projection of screen points and the six planes of the view volume. Matrices are 4 x 4
// doubles stored column by column, as the OpenGL renderer loads them.
#pragma once

#include "foundation/Plane.h"
#include "foundation/Point2i.h"
#include "foundation/Vector3f.h"

struct CMatrix4d
{
    // Element (row, column) at 4 x column + row.
    double m[16] = {};

    static CMatrix4d Identity();
    double& At(int nRow, int nColumn) { return m[4 * nColumn + nRow]; }
    double At(int nRow, int nColumn) const { return m[4 * nColumn + nRow]; }
    // this x other
    CMatrix4d Multiply(const CMatrix4d& other) const;
    // False (out unchanged) for a singular matrix.
    bool Invert(CMatrix4d& out) const;
};

class CViewProjection
{
public:
    static constexpr double NEAR_PLANE = 50.0;
    static constexpr double FAR_PLANE = 250000.0;
    // The screen the game is made for, taken when the renderer has no display yet.
    static constexpr int32_t DEFAULT_WIDTH = 1024;
    static constexpr int32_t DEFAULT_HEIGHT = 768;

    // Vertical field of view in degrees and the viewport in pixels (non-positive sizes take the
    // default screen).
    CViewProjection(double dFieldOfView, int32_t nWidth, int32_t nHeight);

    static CMatrix4d Perspective(double dFieldOfView, double dAspect, double dNear, double dFar);
    static CMatrix4d LookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up);

    void SetCamera(const CVector3f& eye, const CVector3f& target, const CVector3f& up);
    // The world point under a screen pixel (y downwards) at a depth from 0 (near) to 1 (far).
    CVector3f ScreenToWorld(CPoint2i ptScreen, double dDepth) const;
    // Left, right, top, bottom, near, far, normals pointing into the view volume, normalised.
    void ExtractFrustumPlanes(CPlane aPlanes[6]) const;
    // The same from any projection and view (the renderer's current matrices).
    static void ExtractFrustumPlanes(const CMatrix4d& projection, const CMatrix4d& view, CPlane aPlanes[6]);

    const CMatrix4d& GetProjection() const { return m_projection; }
    const CMatrix4d& GetView() const { return m_view; }
    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }

private:
    int32_t m_nWidth = DEFAULT_WIDTH;
    int32_t m_nHeight = DEFAULT_HEIGHT;
    CMatrix4d m_projection;
    CMatrix4d m_view;
};
