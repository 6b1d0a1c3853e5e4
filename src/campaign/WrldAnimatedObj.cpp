/*
 * Saves and loads the objects that drift over the world map and keeps the list that owns them. The
 * list writes its version and count, then lets each object write its own versioned record; loading
 * takes the same path back. Objects being loaded stay outside the list until the last one has been
 * read, so a failed load leaves the list as it was.
 */
#include "campaign/WrldAnimatedObj.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <memory>

namespace
{
// The smallest object record: version 2 with an empty image file (four 4-byte values, the text's
// zero byte and the flag).
constexpr DWORD MIN_OBJECT_RECORD_BYTES = 4 * 4 + 1 + 1;
} // namespace

bool CWrldAnimatedObj::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION) & stream.WriteValue(m_fX) & stream.WriteValue(m_fY);
    bOk &= stream.WriteString(m_strImageFile.GetText());
    bOk &= stream.WriteValue(m_bLeftView) & stream.WriteValue(m_fAlpha);
    return bOk;
}

bool CWrldAnimatedObj::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != 2))
    {
        LOG_Message(100, "CWrldAnimatedObj::Read - unknown version %d\n", nVersion);
        return false;
    }
    // The fields are filled as they are read, so a record that breaks off midway can leave the
    // object half changed; the list's Read throws such an object away.
    bool bOk = stream.ReadValue(m_fX) && stream.ReadValue(m_fY);
    if (bOk && nVersion == 1)
    {
        // The word must still be consumed, or the flag and alpha after it would be read from the
        // wrong bytes.
        DWORD nDropped = 0;
        bOk = stream.ReadValue(nDropped);
    }
    else if (bOk)
    {
        char szImageFile[MAX_IMAGE_FILE_CHARS] = {};
        bOk = stream.ReadString(szImageFile, MAX_IMAGE_FILE_CHARS);
        if (bOk)
            m_strImageFile.SetText(szImageFile);
    }
    bOk = bOk && stream.ReadValue(m_bLeftView) && stream.ReadValue(m_fAlpha);
    if (!bOk)
        LOG_Message(100, "CWrldAnimatedObj::Read - the record of version %d does not read whole\n", nVersion);
    return bOk;
}

void CWrldAnimatedObjList::Add(CWrldAnimatedObj* pObj)
{
    if (pObj)
        m_objects.push_back(pObj);
}

void CWrldAnimatedObjList::DeleteAll(bool bDelete)
{
    // Without bDelete the objects live on and the caller must own them. With it each entry is
    // deleted, so an object may stand in the list only once.
    if (bDelete)
        for (CWrldAnimatedObj* pObj : m_objects)
            delete pObj;
    m_objects.clear();
}

void CWrldAnimatedObjList::Remove(CWrldAnimatedObj* pObj, bool bDelete)
{
    // The remaining objects keep their order. With bDelete the object is deleted even when no
    // entry matched.
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), pObj), m_objects.end());
    if (bDelete)
        delete pObj;
}

bool CWrldAnimatedObjList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION) & stream.WriteValue(GetCount());
    for (CWrldAnimatedObj* pObj : m_objects)
        bOk &= pObj->Write(stream);
    return bOk;
}

bool CWrldAnimatedObjList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CWrldAnimatedObjList::Read - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The minimum is 18 bytes, so a count of 10 needs at least 180. A version 1 record takes 21,
    // so the bound holds for both versions.
    if (!STREAM_ReadCount(stream, nCount, MIN_OBJECT_RECORD_BYTES, "CWrldAnimatedObjList::Read"))
        return false;
    std::vector<std::unique_ptr<CWrldAnimatedObj>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CWrldAnimatedObj>());
        // One object that fails would leave the rest read from the wrong place: the list fails.
        if (!read.back()->Read(stream))
            return false;
    }
    // Ownership passes to the list only here; until then an early return frees what was read.
    for (auto& pObj : read)
        m_objects.push_back(pObj.release());
    return true;
}
