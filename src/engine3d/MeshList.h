// A list of meshes, and the program's mesh-list files (the terrain meshes of a battle map). It
// holds pointers; Clear (true) or Remove with destroy deletes the meshes.
#pragma once

#include "platform/WinTypes.h"

#include <list>

class CFileStream;
class CMesh;

class CMeshList
{
public:
    using const_iterator = std::list<CMesh*>::const_iterator;

    // The tag of a list record; a stream starting with 1 holds one bare mesh record.
    static constexpr int32_t LIST_TAG = 20001;

    CMeshList() = default;
    CMeshList(const CMeshList&) = delete;
    CMeshList& operator=(const CMeshList&) = delete;
    virtual ~CMeshList() = default;

    CMesh* Find(int32_t nId) const;
    void Append(CMesh* pMesh) { m_list.push_back(pMesh); }
    bool Remove(int32_t nId, bool bDestroy);
    void Clear(bool bDestroy);
    // Appends the meshes of a list record, or the one mesh of a bare record (which gets id 0 and
    // texture 0). Any other tag reads nothing more and fails. A count the stream cannot hold fails
    // before anything is read; a mesh record that fails ends the read (the meshes before it stay).
    bool Read(CFileStream& stream);
    // The list record: tag, count, the mesh records.
    bool Write(CFileStream& stream) const;

    int32_t GetCount() const { return static_cast<int32_t>(m_list.size()); }
    bool IsEmpty() const { return m_list.empty(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }

private:
    std::list<CMesh*> m_list;
};
