/*
 * Loads and saves the placed textures of a map, the list writing its version and count and leaving
 * each record to the object. An object reads the fields its own record version has and leaves the
 * later ones at their values; writing uses the newest layout. Deleting an object also deletes its
 * mesh.
 */
#include "engine3d/DetailTextureObjList.h"

#include "engine3d/Mesh.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

CDetailTextureObj::~CDetailTextureObj()
{
    delete m_pMesh;
}

bool CDetailTextureObj::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 2 || nVersion > 5)
        return true;
    if (!stream.ReadValue(m_nId) || !m_ptPosition.Read(stream) || !m_size.Read(stream) || !stream.ReadValue(m_nValue) ||
        !stream.ReadString(m_acName, NAME_CHARS))
        return false;
    // Each version adds to the end of the one before: 3 this value, 4 the mesh flag and mesh, 5 a
    // last value after the mesh.
    if (nVersion >= 3 && !stream.ReadValue(m_nFurther))
        return false;
    if (nVersion >= 4)
    {
        BYTE bHasMesh = 0;
        if (!stream.ReadValue(bHasMesh))
            return false;
        if (bHasMesh)
        {
            // A mesh from an earlier read is freed first. The new one is attached before it is
            // read, so the destructor frees it even when the read fails.
            delete m_pMesh;
            m_pMesh = new CMesh;
            if (!m_pMesh->Read(stream))
                return false;
        }
    }
    if (nVersion == 5 && !stream.ReadValue(m_nFurther2))
        return false;
    return true;
}

bool CDetailTextureObj::Write(CFileStream& stream) const
{
    BYTE bHasMesh = m_pMesh ? 1 : 0;
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(m_nId) && m_ptPosition.Write(stream) &&
               m_size.Write(stream) && stream.WriteValue(m_nValue) && stream.WriteString(m_acName) &&
               stream.WriteValue(m_nFurther) && stream.WriteValue(bHasMesh);
    // The mesh must stand between its flag and the last value, where Read looks for it.
    if (bOk && m_pMesh)
        bOk = m_pMesh->Write(stream);
    return bOk && stream.WriteValue(m_nFurther2);
}

bool CDetailTextureObjList::Read(CFileStream& stream)
{
    Clear(true);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(75, "CDetailTextureObjList::Read - the version is missing\n");
        return false;
    }
    if (nVersion != VERSION)
        return true;
    int32_t nCount = 0;
    // Four bytes is the least an object can take, since a record of another version is read as its
    // version word alone.
    if (!STREAM_ReadCount(stream, nCount, sizeof(int32_t), "CDetailTextureObjList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto* pObj = new CDetailTextureObj;
        if (!pObj->Read(stream))
        {
            // The object is not in the list yet, so Clear would not free it.
            delete pObj;
            LOG_Message(75, "CDetailTextureObjList::Read - object %d of %d could not be read\n", i, nCount);
            return false;
        }
        Append(pObj);
    }
    return true;
}

bool CDetailTextureObjList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(GetCount());
    for (const CDetailTextureObj* pObj : m_apObjects)
        bOk = bOk && pObj->Write(stream);
    return bOk;
}

void CDetailTextureObjList::Clear(bool bDestroy)
{
    // Without bDestroy the pointers are only forgotten, and the caller must hold the objects
    // elsewhere.
    if (bDestroy)
        for (CDetailTextureObj* pObj : m_apObjects)
            delete pObj;
    m_apObjects.clear();
}
