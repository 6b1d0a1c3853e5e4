// The ground height of the battlefield at any field point, from a height picture (pixel values are
// heights from 0 to 3000) stretched over the field, which is centred on (0, 0). Between pixels the
// height is interpolated over the two triangles of each cell; beyond the edge the edge pixel holds.
#pragma once

#include "ui/AltitudeMap.h"
#include "ui/MyImage.h"

class CAltitudeMap3D : public CAltitudeMap
{
public:
    // Written as version 2; version 1 has two further words after the extents.
    static constexpr int32_t VERSION_3D = 2;
    static constexpr float MAX_HEIGHT = 3000.0f;

    CAltitudeMap3D() = default;
    ~CAltitudeMap3D() override = default;

    void Clear() override;
    // Loads the picture and counts as loaded even when it cannot be read (a flat map of size 0).
    bool LoadData(const char* pPath) override;
    // With bFieldPoint the point is a field point, else a pixel index (without interpolation).
    // A map without a picture is flat at 0.
    float GetAltitude(CPoint2i point, bool bFieldPoint) override;
    // Extent x over the picture's columns less one; 0 without a picture.
    float GetCellSize() override;
    // The base record, version, picture record, extents. Clears first; an unknown version or a
    // broken picture record fails.
    bool Read(CFileStream& stream) override;
    void Write(CFileStream& stream) override;

    void SetExtent(int32_t nExtentX, int32_t nExtentZ)
    {
        m_nExtentX = nExtentX;
        m_nExtentZ = nExtentZ;
    }
    int32_t GetExtentX() const { return m_nExtentX; }
    int32_t GetExtentZ() const { return m_nExtentZ; }
    CMyImage& GetImage() { return m_image; }

private:
    void ReleaseImage();
    // The raw pixel value scaled to a height; pixel indices are clamped into the picture.
    float HeightAt(int32_t x, int32_t z) const;

    int32_t m_nExtentX = 0;
    int32_t m_nExtentZ = 0;
    CMyImage m_image;
};
