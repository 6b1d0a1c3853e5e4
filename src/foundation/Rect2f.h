// A float rectangle (texture coordinates, water areas, the selection being dragged), with the
// same edge rules as CRect2i. No virtual functions; members in the order bottom, top, right, left.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;
class CVector2d;

class CRect2f
{
public:
    void Clear();
    void Set(float fLeft, float fTop, float fRight, float fBottom);
    void Normalize();
    // This = the overlap; false (this unchanged) when there is none. Touching edges overlap.
    bool SetIntersection(const CRect2f& a, const CRect2f& b);
    bool Intersects(const CRect2f& other) const;
    CVector2d GetCenter() const;

    // Version 1, left, top, right, bottom as 4-byte floats; the reader fails on another version.
    bool Write(CFileStream& stream) const;
    bool Read(CFileStream& stream);

    float bottom = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float left = 0.0f;
};
