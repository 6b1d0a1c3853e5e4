#include "engine3d/AltitudeMap3D.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <cmath>

namespace
{
// One axis of a look-up: the cell index clamped into the picture and the fraction inside it (0 on
// a clamped axis and for a negative position).
void CellOnAxis(float f, int32_t nPixels, int32_t& nCell, float& fFraction)
{
    nCell = 0;
    fFraction = 0.0f;
    // Truncation takes (-1, 0) to cell 0 with fraction 0, just as the clamp does below -1.
    if (std::isnan(f) || f < 0.0f)
        return;
    if (f >= static_cast<float>(nPixels))
    {
        nCell = nPixels - 1;
        return;
    }
    nCell = static_cast<int32_t>(f);
    fFraction = f - std::floor(f);
}
} // namespace

void CAltitudeMap3D::ReleaseImage()
{
    // The picture's size goes with its pixels: a map without a picture has no cells.
    m_image.Release();
    m_image.m_nWidth = 0;
    m_image.m_nHeight = 0;
    m_image.m_nPitch = 0;
}

void CAltitudeMap3D::Clear()
{
    ReleaseImage();
    m_bLoaded = false;
}

bool CAltitudeMap3D::LoadData(const char* pPath)
{
    LOG_Message(25, "Entering CAltitudeMap: LoadData\n");
    ReleaseImage();
    if (pPath)
        m_image.LoadBmp(pPath);
    m_bLoaded = true;
    return true;
}

float CAltitudeMap3D::GetCellSize()
{
    if (m_image.GetWidth() <= 0 || m_image.GetHeight() <= 0 || !m_image.GetPixels())
        return 0.0f;
    return static_cast<float>(m_nExtentX) / static_cast<float>(m_image.GetWidth() - 1);
}

float CAltitudeMap3D::HeightAt(int32_t x, int32_t z) const
{
    int32_t nWidth = m_image.GetWidth();
    int32_t nHeight = m_image.GetHeight();
    x = x < 0 ? 0 : (x >= nWidth ? nWidth - 1 : x);
    z = z < 0 ? 0 : (z >= nHeight ? nHeight - 1 : z);
    float fScale = m_image.GetFormat() == IMAGE_FORMAT_B8G8R8 ? MAX_HEIGHT / 16777215.0f : MAX_HEIGHT / 255.0f;
    return fScale * static_cast<float>(m_image.GetPixel(x, z));
}

float CAltitudeMap3D::GetAltitude(CPoint2i point, bool bFieldPoint)
{
    int32_t nWidth = m_image.GetWidth();
    int32_t nHeight = m_image.GetHeight();
    if (nWidth <= 0 || nHeight <= 0 || !m_image.GetPixels())
        return 0.0f;
    int32_t x = 0, z = 0;
    float tx = 0.0f, tz = 0.0f;
    if (bFieldPoint)
    {
        float c = GetCellSize();
        // Whole-unit sums before the division; 64 bits so that no field point overflows.
        float fx = static_cast<float>(static_cast<int64_t>(m_nExtentX / 2) + point.x) / c;
        float fz = static_cast<float>(static_cast<int64_t>(m_nExtentZ / 2) + point.y) / c;
        CellOnAxis(fx, nWidth, x, tx);
        CellOnAxis(fz, nHeight, z, tz);
    }
    else
    {
        x = point.x < 0 ? 0 : (point.x >= nWidth ? nWidth - 1 : point.x);
        z = point.y < 0 ? 0 : (point.y >= nHeight ? nHeight - 1 : point.y);
    }
    float h00 = HeightAt(x, z);
    float h10 = HeightAt(x + 1, z);
    float h11 = HeightAt(x + 1, z + 1);
    float h01 = HeightAt(x, z + 1);
    // The cell is split along its diagonal from (x, z) to (x + 1, z + 1).
    if (tx > tz)
        return h10 + (h00 - h10) * (1.0f - tx) + tz * (h11 - h10);
    return h01 + (h00 - h01) * (1.0f - tz) + tx * (h11 - h01);
}

bool CAltitudeMap3D::Read(CFileStream& stream)
{
    Clear();
    if (!CAltitudeMap::Read(stream))
        return false;
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != 1 && nVersion != VERSION_3D)
    {
        LOG_Message(100, "CAltitudeMap3D::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!m_image.Read(stream) || !stream.ReadValue(m_nExtentX) || !stream.ReadValue(m_nExtentZ))
    {
        ReleaseImage();
        return false;
    }
    if (nVersion == 1)
    {
        int32_t anSkipped[2] = {};
        return stream.ReadValue(anSkipped[0]) && stream.ReadValue(anSkipped[1]);
    }
    return true;
}

void CAltitudeMap3D::Write(CFileStream& stream)
{
    CAltitudeMap::Write(stream);
    stream.WriteValue(VERSION_3D);
    m_image.Write(stream);
    stream.WriteValue(m_nExtentX);
    stream.WriteValue(m_nExtentZ);
}
