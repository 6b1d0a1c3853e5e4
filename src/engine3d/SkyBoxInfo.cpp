/*
 * Sets, reads and writes the sky record: the version, the face names, the colour and, from version
 * 2, the two size values. Read and Write must keep this same order, since the fields carry no
 * tags.
 */
#include "engine3d/SkyBoxInfo.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

void CSkyBoxInfo::SetDefaults()
{
    for (CMyString& name : m_aNames)
        name.SetText("");
    m_nColour = DEFAULT_COLOUR;
    m_nSizeMultiple = 1;
    m_dHeightFactor = 0.5;
}

bool CSkyBoxInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(75, "CSkyBoxInfo::Read - the version is missing\n");
        return false;
    }
    if (nVersion != 1 && nVersion != 2)
        return true;
    for (CMyString& name : m_aNames)
        if (!name.Read(stream))
        {
            LOG_Message(75, "CSkyBoxInfo::Read - a face name is cut short\n");
            return false;
        }
    bool bOk = stream.ReadValue(m_nColour);
    // Version 1 ends with the colour, so the size multiple and height factor keep what the object
    // held before, which is the defaults for a new one.
    if (bOk && nVersion == 2)
        bOk = stream.ReadValue(m_nSizeMultiple) && stream.ReadValue(m_dHeightFactor);
    if (!bOk)
        LOG_Message(75, "CSkyBoxInfo::Read - the record is cut short\n");
    return bOk;
}

bool CSkyBoxInfo::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(VERSION);
    // After the first failed write nothing further is written.
    for (CMyString& name : m_aNames)
        bOk = bOk && name.Write(stream);
    return bOk && stream.WriteValue(m_nColour) && stream.WriteValue(m_nSizeMultiple) &&
           stream.WriteValue(m_dHeightFactor);
}
