/*
 * Copies, reads and writes the nine indices of a triangle, accepting two older record layouts but
 * writing only the newest.
 */
#include "engine3d/Face.h"

#include "foundation/FileStream.h"

void CFace::CopyIndices(const CFace& other)
{
    for (int i = 0; i < 3; ++i)
    {
        m_anVertex[i] = other.m_anVertex[i];
        m_anNormal[i] = other.m_anNormal[i];
        m_anTexCoord[i] = other.m_anTexCoord[i];
    }
}

bool CFace::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion <= 0 || nVersion > VERSION)
        return false;
    // After the version word, version 1 has three more words and version 2 has two, so the indices
    // start at byte 16, 12 or, in version 3, 4.
    if (nVersion < VERSION)
    {
        // The older records name their corner count; a face holds exactly three corners.
        int32_t nIgnored = 0;
        int32_t nCorners = 0;
        if (!stream.ReadValue(nIgnored) || !stream.ReadValue(nCorners) || nCorners != 3)
            return false;
        if (nVersion == 1 && !stream.ReadValue(nIgnored))
            return false;
    }
    for (int i = 0; i < 3; ++i)
        if (!stream.ReadValue(m_anVertex[i]) || !stream.ReadValue(m_anNormal[i]) || !stream.ReadValue(m_anTexCoord[i]))
            return false;
    return true;
}

bool CFace::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION);
    // Indices are stored corner by corner, not kind by kind. The writes stand before bOk, so an
    // earlier failure is remembered without skipping later corners.
    for (int i = 0; i < 3; ++i)
        bOk = stream.WriteValue(m_anVertex[i]) && stream.WriteValue(m_anNormal[i]) &&
              stream.WriteValue(m_anTexCoord[i]) && bOk;
    return bOk;
}
