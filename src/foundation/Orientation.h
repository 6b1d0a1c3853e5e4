// The facing of everything that has a direction: a compass bearing in degrees held as a float
// (0 points to -y on screen, 90 to +x, clockwise). The mathematical angle is 90 - bearing. A plain
// value of eight bytes without virtual members.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;
class CPoint2i;

class COrientation
{
public:
    constexpr COrientation() = default;
    // n = 4 or 8: k quarter or eighth turns (normalised); n = 16: k x 22.5 degrees; n = 360: k
    // degrees; any other n asserts and gives 0.
    constexpr COrientation(int32_t n, int32_t k)
    {
        if (n == 16)
            m_fAngle = static_cast<float>(k) * 22.5f;
        else if (n == 360)
            m_fAngle = static_cast<float>(k);
        else
            SetFromDirectionCount(n, k);
    }
    COrientation(const CPoint2i& from, const CPoint2i& to);
    // Normalises the copied angle.
    COrientation(const COrientation& other) { SetAngle(other.m_fAngle); }
    // Copies the angle as it is (CopyFrom). Inline: the walk copies facings every step.
    COrientation& operator=(const COrientation& other)
    {
        CopyFrom(other);
        return *this;
    }

    static COrientation COrientationFromDirection(int32_t n, int32_t k) { return COrientation(n, k); }
    static COrientation COrientationFromPoints(const CPoint2i& from, const CPoint2i& to)
    {
        return COrientation(from, to);
    }

    float GetAngle() const { return m_fAngle; }
    // The two stored values as an older record holds them, the angle not normalised.
    void SetStored(int32_t nReserved, float fDegrees)
    {
        m_nReserved = nReserved;
        m_fAngle = fDegrees;
    }
    int32_t GetReserved() const { return m_nReserved; }
    // The angle as it is, not normalised; true when above -1000.
    bool CopyFrom(const COrientation& other)
    {
        m_fAngle = other.m_fAngle;
        if (m_fAngle > -1000.0f)
            return true;
        ReportInvalidAngle();
        return false;
    }
    // Keeps the angle in [0, 360), except that a negative whole multiple of 360 becomes 360.
    // Inline for an angle already there, which the normalisation gives back unchanged: nearly
    // every facing set in the step is one.
    bool SetAngle(float fDegrees)
    {
        if (fDegrees >= 0.0f && fDegrees < 360.0f)
        {
            m_fAngle = fDegrees;
            return true;
        }
        return SetAngleOutside(fDegrees);
    }
    bool SetDirection4(int32_t k);
    bool SetDirection8(int32_t k);
    void Rotate(float fDegrees);
    void TurnBySixteenths(int32_t k);
    bool operator+=(const COrientation& other);
    bool AddAngleOf(const COrientation& other) { return *this += other; }
    COrientation operator+(const COrientation& other) const;
    COrientation operator-(const COrientation& other) const;
    COrientation GetOpposite() const;

    // From a vector in screen coordinates; (0, 0) gives 0.
    void SetFromVector(const CPoint2i& vector);
    void SetFromPoints(const CPoint2i& from, const CPoint2i& to);
    // 90 - angle, wrapped into [0, 360).
    double GetMathAngle() const;

    // Whole degrees apart, 0..180 (the difference truncated first).
    int32_t GetAngleDifference(const COrientation& other) const;
    // Within 11.25 degrees, wrapping.
    bool IsNearlyEqual(const COrientation& other) const;

    // The direction index for n = 4, 8 or 16 (0 gives 0). The exact variant works on the float
    // angle, the rounded one on the angle rounded to whole degrees; their boundaries differ.
    int32_t GetDirection(int32_t n, bool bExact = false) const;
    int32_t GetDirection4(bool bExact = false) const { return GetDirection(4, bExact); }
    int32_t GetDirectionDistance16(const COrientation& other) const;
    int32_t GetDirectionDistance8(const COrientation& other) const;
    int32_t GetDirectionDelta16(const COrientation& other) const;
    int32_t GetDirectionDelta8(const COrientation& other) const;
    int32_t GetHalfDirectionDelta(const COrientation& other) const { return GetDirectionDelta16(other) / 2; }
    int32_t GetTurnDelta(const COrientation& other, int32_t n) const;

    // Version 2 and the angle as a float.
    bool Write(CFileStream& stream) const;
    // Version 1 (a 16-direction index) or 2 (the angle as stored); other versions fail.
    bool Read(CFileStream& stream);

private:
    void SetFromDirectionCount(int32_t n, int32_t k);
    // SetAngle for an angle outside [0, 360) or of no number.
    bool SetAngleOutside(float fDegrees);
    // Tells the assertion hook of a copied angle at or below -1000 or of no number.
    static void ReportInvalidAngle();

    int32_t m_nReserved = 0;
    float m_fAngle = 0.0f;
};

// The sixteen compass facings k x 22.5 degrees, constant before any code runs.
inline constinit const COrientation g_aCompassFacings[16] = {
    COrientation(16, 0),  COrientation(16, 1),  COrientation(16, 2),  COrientation(16, 3),
    COrientation(16, 4),  COrientation(16, 5),  COrientation(16, 6),  COrientation(16, 7),
    COrientation(16, 8),  COrientation(16, 9),  COrientation(16, 10), COrientation(16, 11),
    COrientation(16, 12), COrientation(16, 13), COrientation(16, 14), COrientation(16, 15),
};
