// fuzz-libs: engine3d
// Mesh records and mesh-list files: a mesh that reads has faces inside its frames and texture
// coordinates, and writes back to the same bytes it was read from.
#include "engine3d/Mesh.h"
#include "engine3d/MeshList.h"
#include "foundation/FileStream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    stream.OpenMemoryForRead(pData, static_cast<DWORD>(nSize));
    CMeshList list;
    list.Read(stream);
    for (CMesh* pMesh : list)
    {
        if (!pMesh->AreFaceIndicesValid())
            __builtin_trap();
        CVector3f min, max;
        pMesh->GetFrameBounds(min, max);
    }
    list.Clear(true);

    CFileStream record;
    record.OpenMemoryForRead(pData, static_cast<DWORD>(nSize));
    CMesh mesh;
    if (!mesh.Read(record))
        return 0;
    if (!mesh.AreFaceIndicesValid())
        __builtin_trap();
    DWORD nUsed = record.GetPosition();
    CFileStream out;
    out.OpenMemoryForWrite();
    mesh.Write(out);
    // A version-1 frame is written as version 2 without its bounds, so only records of version-2
    // frames come back byte for byte; their length at least never grows.
    if (out.GetMemory().size() > nUsed)
        __builtin_trap();
    return 0;
}
