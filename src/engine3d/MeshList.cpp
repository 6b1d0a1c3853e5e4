/*
 * Keeps meshes by id and moves them to and from a stream. Reading accepts either a tagged list or
 * a single bare mesh record, told apart by the first word, and appends to what the list already
 * holds; writing produces the tagged form. The list can delete its meshes or merely let go of
 * them, as the caller chooses.
 */
#include "engine3d/MeshList.h"

#include "engine3d/Mesh.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <memory>

namespace
{
// The smallest mesh record: eight words and the flag byte with no frames, faces or coordinates.
constexpr uint64_t MIN_MESH_RECORD_BYTES = 37;
} // namespace

CMesh* CMeshList::Find(int32_t nId) const
{
    for (CMesh* pMesh : m_list)
        if (pMesh && pMesh->GetId() == nId)
            return pMesh;
    return nullptr;
}

bool CMeshList::Remove(int32_t nId, bool bDestroy)
{
    CMesh* pMesh = Find(nId);
    if (!pMesh)
        return false;
    // Drops every node with this pointer, so none is left dangling after the delete.
    m_list.remove(pMesh);
    if (bDestroy)
        delete pMesh;
    return true;
}

// With bDestroy, a mesh must be in the list only once, or it would be deleted twice.
void CMeshList::Clear(bool bDestroy)
{
    if (bDestroy)
        for (CMesh* pMesh : m_list)
            delete pMesh;
    m_list.clear();
}

bool CMeshList::Read(CFileStream& stream)
{
    int32_t nTag = 0;
    if (!stream.ReadValue(nTag))
        return false;
    if (nTag == CMesh::VERSION)
    {
        // A bare mesh record: the tag was its version.
        stream.Skip(-4);
        auto pMesh = std::make_unique<CMesh>();
        if (!pMesh->Read(stream))
            return false;
        // Replaces the id and first texture the record brought along.
        pMesh->SetId(0);
        pMesh->SetMaterialTexture(0, 0);
        m_list.push_back(pMesh.release());
        return true;
    }
    if (nTag != LIST_TAG)
    {
        LOG_Message(100, "CMeshList::Read - unknown tag %d\n", nTag);
        return false;
    }
    int32_t nCount = 0;
    if (!stream.ReadValue(nCount))
        return false;
    uint64_t nLeft = stream.GetSize() - static_cast<uint64_t>(stream.GetPosition());
    // The sign is tested before the cast, which would turn a negative count into a huge one. 100
    // meshes need at least 3700 bytes.
    if (nCount < 0 || static_cast<uint64_t>(nCount) * MIN_MESH_RECORD_BYTES > nLeft)
    {
        LOG_Message(100, "CMeshList::Read - %d meshes do not fit the file\n", nCount);
        return false;
    }
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pMesh = std::make_unique<CMesh>();
        if (!pMesh->Read(stream))
        {
            LOG_Message(100, "CMeshList::Read - mesh %d of %d could not be read\n", i, nCount);
            // Meshes read before the failure stay in the list.
            return false;
        }
        m_list.push_back(pMesh.release());
    }
    return true;
}

bool CMeshList::Write(CFileStream& stream) const
{
    int32_t nCount = GetCount();
    bool bOk = stream.WriteValue(LIST_TAG) && stream.WriteValue(nCount);
    // Write stands before bOk so that later meshes are still written after a failure.
    for (CMesh* pMesh : m_list)
        bOk = pMesh->Write(stream) && bOk;
    return bOk;
}
