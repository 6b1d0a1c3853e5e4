// fuzz-libs: engine3d
// Wavefront mesh files: a frame that reads must have faces inside its positions, normals and
// texture coordinates, so that drawing and picking every face stays inside the arrays; a second
// frame read from the same bytes must keep that true.
#include "engine3d/Mesh.h"
#include "engine3d/ObjLoader.h"

#include <cstddef>
#include <cstdint>

namespace
{
void WalkFaces(const CMesh& mesh)
{
    if (!mesh.AreFaceIndicesValid())
        __builtin_trap();
    float fSum = 0.0f;
    for (const auto& pFrame : mesh.m_apFrames)
        if (pFrame)
            for (const CFace& face : mesh.m_aFaces)
                for (int i = 0; i < 3; ++i)
                {
                    fSum += pFrame->m_aVertices.at(face.m_anVertex[i]).x + pFrame->m_aNormals.at(face.m_anNormal[i]).y;
                    if (face.m_anTexCoord[i] >= 0)
                        fSum += mesh.m_aTexCoords.at(face.m_anTexCoord[i]).u;
                }
    static volatile float s_fSink;
    s_fSink = fSum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CMesh mesh;
    CObjLoader first;
    if (!first.LoadObjFromMemory(&mesh, 0, reinterpret_cast<const char*>(pData), nSize))
        return 0;
    WalkFaces(mesh);
    CObjLoader second;
    second.LoadObjFromMemory(&mesh, 1, reinterpret_cast<const char*>(pData), nSize / 2);
    WalkFaces(mesh);
    return 0;
}
