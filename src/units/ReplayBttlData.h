// A recorded battle that plays back exactly: the battle set-up, the seed, the recording player's
// slot, every order record carried out, the formation set of each army slot and the campaign data
// the set-up refers to. The ".rpd" file (little-endian, no magic): version 1, seed, recorder slot,
// the order list, the set-up (version 10), four formation sets, the campaign data.
//
// A battle without campaign data (a quick battle) still plays back: in place of the campaign data
// its file holds the word 0 and the persons of its army records (whole, as a person list), whom
// the records name by id; a file that ends after the formation sets reads as a battle without
// campaign data whose army records have no persons.
//
// The campaign data a read creates is the record's until the battle takes it (TakeCampaignData);
// the set-up's campaign data pointer points to it meanwhile.
#pragma once

#include "divisions/BattleInfo.h"
#include "divisions/FormationSet.h"
#include "units/OrderInformation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCampaignData;
class CPerson;

class CReplayBttlData : public CBattleInfo
{
public:
    static constexpr int32_t REPLAY_VERSION = 1;
    static constexpr int32_t FORMATION_SETS = 4;
    // The replay file's extension.
    static constexpr const char* EXTENSION = ".rpd";
    // What stands in place of the campaign data's version when the army records' persons follow.
    static constexpr int32_t ARMY_PERSONS_TAG = 0;
    // What starts the recorded end ("REND" in the file); no campaign data's version is this large.
    static constexpr int32_t END_TAG = 0x444E4552;
    // No recorded end (a file that has none, or a record not written yet).
    static constexpr int32_t NO_END_STEP = -1;
    // The recorded end's result is one of the battle's end sightings: 0 (none) to 3 (defeat).
    static constexpr int32_t MAX_END_RESULT = 3;

    CReplayBttlData();
    ~CReplayBttlData() override;
    CReplayBttlData(const CReplayBttlData&) = delete;
    CReplayBttlData& operator=(const CReplayBttlData&) = delete;

    // Version 1 and every field in order; the campaign data when the set-up has one, else the
    // army records' persons when they have any. False when the stream refused a write.
    bool Write(CFileStream& stream);
    // False, with a log line, on another version (nothing else is read) and on a part that does not
    // read or counts the stream cannot hold, and on bytes after the record; the record then holds
    // what it held before, but for its version, 0. The army records' persons are relinked into the
    // campaign data read with it (an id it lacks leaves a null entry); a file that ends after the
    // formation sets reads as a battle without campaign data.
    bool Read(CFileStream& stream);

    // The army records' persons read as ids become the campaign data's persons of those ids (a null
    // entry for an id it lacks, and for every id without campaign data).
    static void RelinkPersons(CBattleInfo& setup, const CCampaignData* pCampaignData);

    // Hands the campaign data the last read created to the caller; the set-up then points to none.
    // Null when the record owns none (never read, read without one, or already taken).
    std::unique_ptr<CCampaignData> TakeCampaignData();

    // Whether the name can be a replay's: a plain file name (no folder separator, no "..", no drive
    // colon, no control character, not empty, at most REPLAY_NAME_SIZE - 1 characters), so that a
    // name from a file or a peer never leaves the replay folder.
    static bool IsPlainReplayName(const char* szName);
    // The replay folder's path of the name (folder + name + ".rpd"); empty, with a log line, when
    // the name is not plain.
    static std::string GetReplayPath(const char* szName);

    COrderInfoList m_lstOrderInfo;
    int32_t m_nRandomSeed = 0;
    int32_t m_nReplayVersion = 0;
    int32_t m_nRecorderSlot = -1;
    CFormationSet m_aFormationSet[FORMATION_SETS];
    // Where the recorded battle ended: the step (NO_END_STEP when unknown), the end its tests saw
    // there (the battle's end sighting, 0 for none) and its hash at that step.
    int32_t m_nEndStep = NO_END_STEP;
    int32_t m_nEndResult = 0;
    uint64_t m_nEndHash = 0;

    bool HasRecordedEnd() const { return m_nEndStep != NO_END_STEP; }

private:
    // The campaign data, or without it the army records' persons when they have any.
    bool WriteCampaignPart(CFileStream& stream);

    // The campaign data of the last read, until it is taken.
    std::unique_ptr<CCampaignData> m_pOwnedCampaignData;
    // The persons of the army records of the last read of a battle without campaign data.
    std::vector<std::unique_ptr<CPerson>> m_OwnedArmyPersons;
};
