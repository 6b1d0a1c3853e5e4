/*
 * Reads and writes the water surfaces of a map as a versioned list of boxes, each with a version
 * of its own. The list reads the count, then creates and fills one box at a time and takes
 * ownership as it appends it. Writing uses the newest box layout, whatever version a box was read
 * from.
 */
#include "engine3d/WaterBoxList.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <cstring>

CWaterBox::CWaterBox()
{
    // A version 1 box has no texture rectangle in the stream, so it keeps this one.
    m_rcTexture.Set(0.0f, 0.0f, 20.0f, 20.0f);
}

bool CWaterBox::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 1 || nVersion > 3)
        return true;
    if (!m_rcArea.Read(stream))
        return false;
    if (nVersion >= 2 && !m_rcTexture.Read(stream))
        return false;
    if (!stream.ReadValue(m_fHeight) || !stream.ReadString(m_acTextureName, NAME_CHARS))
        return false;
    // Older boxes carry no tilts and keep 0, a flat surface.
    if (nVersion == 3)
        return stream.ReadValue(m_fTilt1) && stream.ReadValue(m_fTilt2);
    return true;
}

bool CWaterBox::Write(CFileStream& stream) const
{
    return stream.WriteValue(VERSION) && m_rcArea.Write(stream) && m_rcTexture.Write(stream) &&
           stream.WriteValue(m_fHeight) && stream.WriteString(m_acTextureName) && stream.WriteValue(m_fTilt1) &&
           stream.WriteValue(m_fTilt2);
}

bool CWaterBoxList::Read(CFileStream& stream)
{
    // Clearing comes before the version is read, so even a failed or unknown list leaves none of
    // the old boxes.
    Clear(true);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(75, "CWaterBoxList::Read - the version is missing\n");
        return false;
    }
    if (nVersion != VERSION)
        return true;
    int32_t nCount = 0;
    // A box takes at least the four bytes of its version, which gives the smallest size to measure
    // the count against.
    if (!STREAM_ReadCount(stream, nCount, sizeof(int32_t), "CWaterBoxList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto* pBox = new CWaterBox;
        if (!pBox->Read(stream))
        {
            // The box is not in the list yet, so Clear would not reach it.
            delete pBox;
            LOG_Message(75, "CWaterBoxList::Read - water box %d of %d could not be read\n", i, nCount);
            return false;
        }
        Append(pBox);
    }
    return true;
}

bool CWaterBoxList::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(GetCount());
    for (const CWaterBox* pBox : m_apBoxes)
        bOk = bOk && pBox->Write(stream);
    return bOk;
}

void CWaterBoxList::Clear(bool bDestroy)
{
    // With false the pointers are only forgotten, and the boxes must be deleted by whoever else
    // holds them.
    if (bDestroy)
        for (CWaterBox* pBox : m_apBoxes)
            delete pBox;
    m_apBoxes.clear();
}
