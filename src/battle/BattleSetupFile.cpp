/*
 * Saves and loads a battle set-up as one stream, the set-up record first and its campaign data
 * after it. WriteFile and ReadFile deal with the file and leave the layout to Write and Read.
 * Loading fills two local records and changes the members only once every check has passed.
 */
#include "battle/BattleSetupFile.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "units/ReplayBttlData.h"

CBattleSetupFile::CBattleSetupFile() : m_pCampaignData(std::make_unique<CCampaignData>())
{
    // The set-up only borrows this pointer; the unique_ptr owns the campaign data until
    // HandOverCampaignData releases it.
    m_Setup.m_pCampaignData = m_pCampaignData.get();
}

CBattleSetupFile::~CBattleSetupFile() = default;

bool CBattleSetupFile::Write(CFileStream& stream)
{
    // The chain stops at the first refused write, so a failed stream can hold part of a set-up.
    return stream.WriteValue(TAG) && stream.WriteValue(VERSION) && m_Setup.Write(stream) &&
           m_pCampaignData->Write(stream);
}

bool CBattleSetupFile::Read(CFileStream& stream)
{
    DWORD dwTag = 0;
    int32_t nVersion = 0;
    if (!stream.ReadValue(dwTag) || dwTag != TAG || !stream.ReadValue(nVersion) || nVersion != VERSION)
    {
        LOG_Message(100, "CBattleSetupFile::Read - not a set-up file of version %d\n", VERSION);
        return false;
    }
    CBattleInfo setup;
    auto pCampaignData = std::make_unique<CCampaignData>();
    if (!setup.Read(stream) || !pCampaignData->Read(stream))
    {
        LOG_Message(100, "CBattleSetupFile::Read - the set-up or its campaign data does not read\n");
        return false;
    }
    if (stream.GetPosition() != stream.GetSize())
    {
        LOG_Message(100, "CBattleSetupFile::Read - %u bytes follow the campaign data\n",
                    stream.GetSize() - stream.GetPosition());
        return false;
    }
    CReplayBttlData::RelinkPersons(setup, pCampaignData.get());
    setup.m_pCampaignData = pCampaignData.get();
    m_Setup.SetEqualTo(setup);
    // The move deletes the former campaign data, so it comes after m_Setup has been overwritten.
    // The new data keeps its address, so pointers into it stay good.
    m_pCampaignData = std::move(pCampaignData);
    return true;
}

bool CBattleSetupFile::WriteFile(const char* szPath)
{
    // Through a temporary name: a failed write leaves the old set-up whole.
    if (!STREAM_WriteFileSafely(szPath, [this](CFileStream& stream) { return Write(stream); }))
    {
        LOG_Message(100, "CBattleSetupFile::WriteFile - cannot write %s\n", szPath ? szPath : "(none)");
        return false;
    }
    return true;
}

bool CBattleSetupFile::ReadFile(const char* szPath)
{
    CFileStream stream;
    if (!stream.Open(szPath, "rb"))
    {
        LOG_Message(100, "CBattleSetupFile::ReadFile - cannot open %s\n", szPath);
        return false;
    }
    return Read(stream);
}
