// A recorded battle that plays back exactly: the battle set-up, the seed, the recording player's
// slot, every order record carried out, the formation set of each army slot and the campaign data
// the set-up refers to. The ".rpd" file (little-endian, no magic): version 1, seed, recorder slot,
// the order list, the set-up (version 10), four formation sets, the campaign data.
//
// A battle without campaign data (a quick battle) still plays back: its file ends after the
// formation sets, and the reader takes a file that ends there as one without campaign data.
#pragma once

#include "divisions/BattleInfo.h"
#include "divisions/FormationSet.h"
#include "units/OrderInformation.h"

#include <string>

class CReplayBttlData : public CBattleInfo
{
public:
    static constexpr int32_t REPLAY_VERSION = 1;
    static constexpr int32_t FORMATION_SETS = 4;
    // The replay file's extension.
    static constexpr const char* EXTENSION = ".rpd";

    CReplayBttlData();
    ~CReplayBttlData() override;
    CReplayBttlData(const CReplayBttlData&) = delete;
    CReplayBttlData& operator=(const CReplayBttlData&) = delete;

    // Version 1 and every field in order; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // False on another version (the version 0, nothing else read), and on a part that does not read
    // or counts the stream cannot hold; the record then holds what it held before. The army
    // records' persons are relinked into the campaign data read with it.
    bool Read(CFileStream& stream);

    // Whether the name can be a replay's: a plain file name (no folder, no "..", no drive, not
    // empty, at most REPLAY_NAME_SIZE - 1 characters), so that the path never leaves the folder.
    static bool IsPlainReplayName(const char* szName);
    // The replay folder's path of the name (folder + name + ".rpd"); empty when the name is not plain.
    static std::string GetReplayPath(const char* szName);

    COrderInfoList m_lstOrderInfo;
    int32_t m_nRandomSeed = 0;
    int32_t m_nReplayVersion = 0;
    int32_t m_nRecorderSlot = -1;
    CFormationSet m_aFormationSet[FORMATION_SETS];
};
