// A battle set-up on disk, for the battle runner and the golden battles: the set-up record the
// preparation screen would hand to the battle, and the campaign data that holds its generals whole,
// so that the battle (and a replay recorded from it) finds every general by id.
//
// File (little-endian): the tag "BSET", version 1, the set-up record (version 10), the campaign
// data record (version 1), and nothing after it. The data tree carries samples in SAMPLE_FOLDER.
#pragma once

#include "campaign/CampaignData.h"
#include "divisions/BattleInfo.h"

#include <memory>

class CFileStream;

class CBattleSetupFile
{
public:
    static constexpr DWORD TAG = 0x54455342; // "BSET"
    static constexpr int32_t VERSION = 1;
    static constexpr const char* SAMPLE_FOLDER = "data\\bttl3d\\setups\\";
    static constexpr const char* EXTENSION = ".bts";

    // An empty set-up with empty campaign data; the set-up points to the campaign data.
    CBattleSetupFile();
    ~CBattleSetupFile();
    CBattleSetupFile(const CBattleSetupFile&) = delete;
    CBattleSetupFile& operator=(const CBattleSetupFile&) = delete;

    // False when the stream refused a write.
    bool Write(CFileStream& stream);
    // False, with a log line, on another tag or version, a record that does not read, or bytes
    // after the campaign data; this object then holds what it held before. The army records'
    // persons become the campaign data's persons of their ids.
    bool Read(CFileStream& stream);
    bool WriteFile(const char* szPath);
    bool ReadFile(const char* szPath);

    // Before a battle is built from the set-up: the battle takes the campaign data over with it
    // and deletes it, so this object lets go of it.
    void HandOverCampaignData() { static_cast<void>(m_pCampaignData.release()); }

    // Declared first: the set-up's army records point to its persons.
    std::unique_ptr<CCampaignData> m_pCampaignData;
    CBattleInfo m_Setup;
};
