// The record that starts a 3-D battle: the battle map, the battlefield id, the battle kind, the four
// armies' set-ups, the random seeds, two id maps, the date and the replay switches, and, in memory
// only, the campaign data, a prebuilt battlefield and the multiplayer set-up. The preparation screen
// hands it to the battle, the network sends it to the peer (message type 4) and every replay starts
// with it. Written with version 10; versions 4 to 10 are read.
#pragma once

#include "army/ArmyInfo.h"
#include "foundation/Date.h"
#include "foundation/MyString.h"
#include "foundation/UIntMap.h"
#include "shell/DDInterModeData.h"
#include "shell/MultiSetupInfo.h"

class CBattlefield;
class CCampaignData;

class CBattleInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t WRITE_VERSION = 10;
    static constexpr int32_t OLDEST_VERSION = 4;
    static constexpr int32_t ARMY_COUNT = 4;
    static constexpr int32_t RESULT_VALUE_COUNT = 4;
    static constexpr int32_t EDITION_VALUE_COUNT = 3;
    static constexpr int32_t REPLAY_NAME_SIZE = 260;
    // The battle kind of a network battle, seeded from the host's first seed.
    static constexpr int32_t KIND_NETWORK = 2;
    // The message type that carries the record to the peer.
    static constexpr BYTE MESSAGE_TYPE = 4;

    CBattleInfo();
    ~CBattleInfo() override;
    CBattleInfo(const CBattleInfo&) = delete;
    CBattleInfo& operator=(const CBattleInfo&) = delete;

    // Version 10; true unless a byte could not be written.
    bool Write(CFileStream& stream);
    // Versions 4 to 10. The whole record is read and checked before anything changes: another
    // version, a record cut short, an army set-up that does not read, or a battle map that is not a
    // plain name of a local map fails the read and leaves the record as it was, the version 0.
    // Members an older version does not hold keep their values; the id maps are emptied.
    bool Read(CFileStream& stream);

    // Every member, stored or not, except the version; the multiplayer set-up under its lock.
    void SetEqualTo(CBattleInfo& other);

    // The record's bytes, packed and unpacked in memory with exactly the bytes of the file.
    int32_t GetSerializedSize();
    void WriteToBuffer(void* pBuffer, DWORD nSize);
    bool ReadFromBuffer(const void* pBuffer, DWORD nSize);

    const char* GetReplayName() const { return m_szReplayName; }
    // Cut to the buffer.
    void SetReplayName(const char* pName);

    CMyString m_strTerrainName;
    char m_szReplayName[REPLAY_NAME_SIZE] = {};
    BYTE m_bRecordReplay = 0;
    BYTE m_bPlayReplay = 0;
    BYTE m_bReplayLoop = 0;
    int32_t m_nBattlefieldID = -1;
    int32_t m_nSetupValueA = -1;
    int32_t m_nSetupValueB = -1;
    int32_t m_nBattleKind = -1;
    int32_t m_nSetupValueC = 0;
    CArmyInfo m_aArmies[ARMY_COUNT];
    int32_t m_anSeeds[2] = {1, 1};
    CUIntMap m_IDMapA;
    CUIntMap m_IDMapB;
    // Stored in the order 0, 2, 1, 3.
    int32_t m_anResultValues[RESULT_VALUE_COUNT] = {0, -1, -1, 0};
    CMultiSetupInfo m_MultiSetup;
    // Not owned; passed on to the after-battle record.
    CCampaignData* m_pCampaignData = nullptr;
    int32_t m_nBattleValueA = -1;
    // Not owned; the battle uses it instead of loading the map.
    CBattlefield* m_pBattlefield = nullptr;
    int32_t m_anEditionValues[EDITION_VALUE_COUNT] = {-1, -1, -1};
    CDate m_Date;
    DWORD m_dwBattleFlags = 0;
    int32_t m_nBattleValueB = -1;
    BYTE m_bBattleFlag = 0;
    int32_t m_nVersion = 0;

private:
    // The stored members of a record of the given version, into this record.
    bool ReadStoredMembers(CFileStream& stream, int32_t nVersion);
    static bool ReadTerrainName(CFileStream& stream, CMyString& name);
    void CopyStoredMembersFrom(CBattleInfo& other);
};
