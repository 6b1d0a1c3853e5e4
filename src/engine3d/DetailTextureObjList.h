// Detail-texture objects of a battle map: textures placed on the field at a point and size,
// optionally with a mesh of their own. The battle screen reads the further values.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Size2i.h"
#include "platform/WinTypes.h"

#include <vector>

class CFileStream;
class CMesh;

class CDetailTextureObj
{
public:
    static constexpr DWORD NAME_CHARS = 260;
    // Written as version 5.
    static constexpr int32_t VERSION = 5;

    CDetailTextureObj() = default;
    CDetailTextureObj(const CDetailTextureObj&) = delete;
    CDetailTextureObj& operator=(const CDetailTextureObj&) = delete;
    virtual ~CDetailTextureObj();

    // Versions 2 to 5 (see the list's file); another version reads nothing more. False on a short
    // stream, a name longer than the object holds or a mesh record that fails.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    int32_t m_nId = -1;
    CPoint2i m_ptPosition{0, 0};
    CSize2i m_size;
    int64_t m_nValue = 0;
    char m_acName[NAME_CHARS] = {};
    int32_t m_nFurther = 0;
    // Owned; null without a mesh.
    CMesh* m_pMesh = nullptr;
    int32_t m_nFurther2 = -1;
};

class CDetailTextureObjList
{
public:
    static constexpr int32_t VERSION = 1;

    CDetailTextureObjList() = default;
    CDetailTextureObjList(const CDetailTextureObjList&) = delete;
    CDetailTextureObjList& operator=(const CDetailTextureObjList&) = delete;
    ~CDetailTextureObjList() { Clear(true); }

    // Clears the list (deleting its objects), then reads version 1: the count and the objects.
    // Another version reads nothing (true). A count the stream cannot hold or an object that fails
    // fails the read (logged); the objects read before stay in the list.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
    // With bDestroy each object and its mesh are deleted.
    void Clear(bool bDestroy);
    void Append(CDetailTextureObj* pObj) { m_apObjects.push_back(pObj); }
    int32_t GetCount() const { return static_cast<int32_t>(m_apObjects.size()); }
    CDetailTextureObj* GetAt(int32_t n) const { return n >= 0 && n < GetCount() ? m_apObjects[n] : nullptr; }

private:
    std::vector<CDetailTextureObj*> m_apObjects;
};
