/*
 * Sets a material's defaults and reads its colours from a marked record. The record holds no
 * filters, wrap mode or texture, so these keep their values through a read.
 */
#include "engine3d/Material.h"

#include "foundation/FileStream.h"

namespace
{
void SetRgba(float* pColour, float r, float g, float b, float a)
{
    pColour[0] = r;
    pColour[1] = g;
    pColour[2] = b;
    pColour[3] = a;
}
} // namespace

void CMaterial::Init()
{
    m_bFlag = 0;
    SetRgba(m_afAmbient, 1.0f, 1.0f, 1.0f, 1.0f);
    SetRgba(m_afDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
    SetRgba(m_afSpecular, 0.0f, 0.0f, 0.0f, 1.0f);
    m_fShininess = 0.0f;
    SetRgba(m_afEmission, 0.0f, 0.0f, 0.0f, 1.0f);
    SetRgba(m_afColour, 1.0f, 1.0f, 1.0f, 1.0f);
    // Linear filtering both ways, with reduction also blending between mip levels.
    m_nMagFilter = 1;
    m_nMinFilter = 5;
    m_nWrapMode = MATERIAL_WRAP_CLAMP_TO_EDGE;
    m_nTextureId = MATERIAL_NO_TEXTURE;
}

bool CMaterial::Read(CFileStream& stream)
{
    int32_t nMarker = 0;
    // The marker is compared as a fixed word. With it, five colours of 16 bytes and the shininess
    // make 4 + 80 + 4 = 88 bytes.
    if (!stream.ReadValue(nMarker) || nMarker != RECORD_MARKER)
        return false;
    // Read into a copy so that a short record leaves the material as it was.
    CMaterial read(*this);
    // The order of this chain is the order of the record, so shininess must stay between specular
    // and emission.
    bool bOk = stream.Read(read.m_afAmbient, sizeof(read.m_afAmbient)) &&
               stream.Read(read.m_afDiffuse, sizeof(read.m_afDiffuse)) &&
               stream.Read(read.m_afSpecular, sizeof(read.m_afSpecular)) && stream.ReadValue(read.m_fShininess) &&
               stream.Read(read.m_afEmission, sizeof(read.m_afEmission)) &&
               stream.Read(read.m_afColour, sizeof(read.m_afColour));
    if (bOk)
        *this = read;
    return bOk;
}
