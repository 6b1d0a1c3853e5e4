#include "foundation/Orientation.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/Point2i.h"
#include "foundation/SysHooks.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int32_t ORIENTATION_VERSION = 2;
constexpr float ORIENTATION_PI = 3.14159265358979323846f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// The first whole degree of the rounded 16-direction indices 1 to 15.
constexpr int32_t FIRST_DEGREE_16[15] = {12, 35, 57, 80, 102, 125, 147, 170, 192, 215, 237, 259, 282, 305, 327};

// Exact variant: sector k (1..n-1) is (first + width (k - 1), first + width k]; the rest is 0.
int32_t ExactSector(float fAngle, int32_t n, float fFirst, float fWidth)
{
    for (int32_t k = 1; k < n; ++k)
    {
        if (fAngle > fFirst + fWidth * static_cast<float>(k - 1) && fAngle <= fFirst + fWidth * static_cast<float>(k))
            return k;
    }
    return 0;
}

constexpr int32_t SearchDirection16(int32_t d)
{
    if (d < FIRST_DEGREE_16[0] || d >= 350)
        return 0;
    int32_t nIndex = 1;
    while (nIndex < 15 && d >= FIRST_DEGREE_16[nIndex])
        ++nIndex;
    return nIndex;
}

// The search above for every whole degree of a normalised angle: the facing tests of every unit
// ask for the rounded sixteenth many times a step.
constexpr auto DIRECTION_16_OF_DEGREE = []
{
    std::array<int8_t, 361> table{};
    for (int32_t d = 0; d <= 360; ++d)
        table[static_cast<size_t>(d)] = static_cast<int8_t>(SearchDirection16(d));
    return table;
}();

int32_t RoundedDirection16(int32_t d)
{
    if (d >= 0 && d <= 360)
        return DIRECTION_16_OF_DEGREE[static_cast<size_t>(d)];
    return SearchDirection16(d);
}

// GetDirection(16) without its dispatch: the facing tests compare two sixteenths at a time.
int32_t RoundedDirection16Of(float fAngle)
{
    // A normalised angle rounds to a whole degree of the table by truncation, as MATH_RoundFloat
    // rounds any y = angle + 0.5 from 0 up to the table's end (the facing tests of every unit ask
    // this twice a test); the rest takes the whole way.
    const float y = fAngle + 0.5f;
    if (y >= 0.0f && y < 361.0f)
        return DIRECTION_16_OF_DEGREE[static_cast<size_t>(static_cast<int32_t>(y))];
    return RoundedDirection16(MATH_RoundFloat(fAngle));
}

int32_t RoundedDirection8(float fAngle, int32_t d)
{
    // Above 337.0, not 337.5, the facing already counts as north.
    if (fAngle > 337.0f || d <= 22)
        return 0;
    if (d >= 293)
        return 7;
    return (d - 23) / 45 + 1;
}

int32_t RoundedDirection4(float fAngle, int32_t d)
{
    if (fAngle > 315.0f || d <= 45)
        return 0;
    if (d >= 226)
        return 3;
    return (d - 46) / 90 + 1;
}

int32_t Fold(int32_t nDistance, int32_t nHalf)
{
    nDistance = std::abs(nDistance);
    return nDistance > nHalf ? 2 * nHalf - nDistance : nDistance;
}
} // namespace

void COrientation::SetFromDirectionCount(int32_t n, int32_t k)
{
    if (n == 4)
        SetDirection4(k);
    else if (n == 8)
        SetDirection8(k);
    else
    {
        SYS_Assert(false, __FILE__, __LINE__);
        m_fAngle = 0.0f;
    }
}

COrientation::COrientation(const CPoint2i& from, const CPoint2i& to)
{
    SetFromPoints(from, to);
}

void COrientation::ReportInvalidAngle()
{
    SYS_Assert(false, __FILE__, __LINE__);
}

bool COrientation::SetAngleOutside(float fDegrees)
{
    const float r = static_cast<float>(1.0 / 360.0);
    double dAngle = fDegrees;
    if (fDegrees < 0)
    {
        float k = std::ceil(fDegrees * r);
        dAngle = static_cast<double>(fDegrees) - static_cast<double>(k) * 360.0 + 360.0;
    }
    else if (fDegrees >= 360.0f)
    {
        float k = std::floor(fDegrees * r);
        dAngle = static_cast<double>(fDegrees) - static_cast<double>(k) * 360.0;
    }
    m_fAngle = static_cast<float>(dAngle);
    bool bValid = m_fAngle > -1000.0f;
    SYS_Assert(bValid, __FILE__, __LINE__);
    return bValid;
}

// The product in double: any int direction (a facing read from a damaged file) gives its angle
// instead of overflowing, and the angles of every other one are the same.
bool COrientation::SetDirection4(int32_t k)
{
    return SetAngle(static_cast<float>(static_cast<double>(k) * 90.0));
}

bool COrientation::SetDirection8(int32_t k)
{
    return SetAngle(static_cast<float>(static_cast<double>(k) * 45.0));
}

void COrientation::Rotate(float fDegrees)
{
    SetAngle(m_fAngle + fDegrees);
}

void COrientation::TurnBySixteenths(int32_t k)
{
    SetAngle(m_fAngle + static_cast<float>(k) * 22.5f);
}

bool COrientation::operator+=(const COrientation& other)
{
    return SetAngle(m_fAngle + other.m_fAngle);
}

COrientation COrientation::operator+(const COrientation& other) const
{
    COrientation result;
    result.SetAngle(m_fAngle + other.m_fAngle);
    return result;
}

COrientation COrientation::operator-(const COrientation& other) const
{
    COrientation result;
    result.SetAngle(m_fAngle - other.m_fAngle);
    return result;
}

COrientation COrientation::GetOpposite() const
{
    COrientation result;
    result.SetAngle(m_fAngle + 180.0f);
    return result;
}

void COrientation::SetFromVector(const CPoint2i& vector)
{
    if (vector.x == 0 && vector.y == 0)
    {
        SetAngle(0.0f);
        return;
    }
    float fRadians = std::atan2(static_cast<float>(vector.x), static_cast<float>(vector.y));
    SetAngle(360.0f - (fRadians + ORIENTATION_PI) * DEGREES_PER_RADIAN);
}

void COrientation::SetFromPoints(const CPoint2i& from, const CPoint2i& to)
{
    SetFromVector(to - from);
}

double COrientation::GetMathAngle() const
{
    double dAngle = 90.0 - static_cast<double>(m_fAngle);
    if (dAngle < 0)
        dAngle += 360.0;
    return dAngle;
}

int32_t COrientation::GetAngleDifference(const COrientation& other) const
{
    int32_t d = static_cast<int32_t>(std::fabs(m_fAngle - other.m_fAngle));
    return d > 180 ? 360 - d : d;
}

bool COrientation::IsNearlyEqual(const COrientation& other) const
{
    float fDifference = std::fabs(m_fAngle - other.m_fAngle);
    return fDifference <= 11.25f || fDifference >= 348.75f;
}

int32_t COrientation::GetDirection(int32_t n, bool bExact) const
{
    if (bExact)
    {
        switch (n)
        {
        case 16:
            return ExactSector(m_fAngle, 16, 11.25f, 22.5f);
        case 8:
            return ExactSector(m_fAngle, 8, 22.5f, 45.0f);
        case 4:
            // The quarter boundaries lie half a degree past the diagonals.
            return ExactSector(m_fAngle, 4, 45.5f, 90.0f);
        default:
            break;
        }
    }
    else
    {
        int32_t d = MATH_RoundFloat(m_fAngle);
        switch (n)
        {
        case 16:
            return RoundedDirection16(d);
        case 8:
            return RoundedDirection8(m_fAngle, d);
        case 4:
            return RoundedDirection4(m_fAngle, d);
        default:
            break;
        }
    }
    SYS_Assert(n == 0, __FILE__, __LINE__);
    return 0;
}

int32_t COrientation::GetDirectionDistance16(const COrientation& other) const
{
    return Fold(RoundedDirection16Of(m_fAngle) - RoundedDirection16Of(other.m_fAngle), 8);
}

int32_t COrientation::GetDirectionDistance8(const COrientation& other) const
{
    return Fold(GetDirection(8) - other.GetDirection(8), 4);
}

int32_t COrientation::GetDirectionDelta16(const COrientation& other) const
{
    return ((RoundedDirection16Of(other.m_fAngle) - RoundedDirection16Of(m_fAngle)) % 16 + 16) % 16;
}

int32_t COrientation::GetDirectionDelta8(const COrientation& other) const
{
    return GetDirectionDelta16(other) / 2;
}

int32_t COrientation::GetTurnDelta(const COrientation& other, int32_t n) const
{
    if (n == 8)
        return GetDirectionDelta8(other);
    if (n == 16)
        return GetDirectionDelta16(other);
    int32_t nDelta = static_cast<int32_t>(other.m_fAngle) - static_cast<int32_t>(m_fAngle);
    return (nDelta % 360 + 360) % 360;
}

bool COrientation::Write(CFileStream& stream) const
{
    return stream.WriteValue(ORIENTATION_VERSION) && stream.WriteValue(m_fAngle);
}

bool COrientation::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion == 1)
    {
        int32_t k = 0;
        if (!stream.ReadValue(k))
            return false;
        SetAngle(static_cast<float>(k) * 22.5f);
        return true;
    }
    if (nVersion == ORIENTATION_VERSION)
        return stream.ReadValue(m_fAngle);
    SYS_Assert(false, __FILE__, __LINE__);
    LOG_Message(100, "COrientation::Read - Error: unknown version %d\n", nVersion);
    return false;
}
