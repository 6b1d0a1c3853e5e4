// The surface of a mesh face group or of one placed instance: lighting colours, the vertex colour
// set before the faces, texture filtering and wrapping, and the texture it shows.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;

// Texture filters: 0 nearest, 1 linear; minification also 2 nearest of nearest mip level, 3 nearest
// between mip levels, 4 linear of nearest mip level, 5 linear between mip levels.
// Wrap modes: 0 repeat, 1 clamp to edge, anything else clamp.
constexpr int32_t MATERIAL_WRAP_REPEAT = 0;
constexpr int32_t MATERIAL_WRAP_CLAMP_TO_EDGE = 1;
constexpr int32_t MATERIAL_NO_TEXTURE = -1;

class CMaterial
{
public:
    // The record's marker word; 88 bytes in all with the colours.
    static constexpr int32_t RECORD_MARKER = 32;

    CMaterial() { Init(); }
    CMaterial(const CMaterial& other) = default;
    CMaterial& operator=(const CMaterial& other) = default;
    virtual ~CMaterial() = default;

    void Init();
    // The marker, then ambient, diffuse, specular, shininess, emission and colour. Another marker
    // reads nothing more and fails; so does a short stream (the colours then stay as they were).
    bool Read(CFileStream& stream);

    BYTE m_bFlag = 0;
    float m_afAmbient[4] = {};
    float m_afDiffuse[4] = {};
    float m_afSpecular[4] = {};
    float m_fShininess = 0.0f;
    float m_afEmission[4] = {};
    float m_afColour[4] = {};
    int32_t m_nMagFilter = 1;
    int32_t m_nMinFilter = 5;
    int32_t m_nWrapMode = MATERIAL_WRAP_CLAMP_TO_EDGE;
    int32_t m_nTextureId = MATERIAL_NO_TEXTURE;
};
