// The tactics record: the payload with which a screen asks for the battle preparation screen. It
// names the armies that fight (commander, nation, civilization, morale, colour, flag, start edge
// and facing of each of the four army slots), who plays each of them, the battle map and its
// weather, the engagement values of the campaign, and it carries the campaign data and, when the
// giver loaded it already, the battlefield; neither of the two is owned by the record.
//
// The preparation screen keeps it in the tactics autosave file (Write / Read). All integers are
// 4-byte little-endian:
//   version; army count; battle map number; person-list file id; the player set (4 bytes of tag,
//   then per player 4 bytes of tag, army index, kind, player id, the four relations, 11 UTF-16
//   units of name, 2 bytes of padding, 4 bytes of version word); weather; game type; per army slot
//   the facing (version 2 and the float angle) and seven ints (edge, morale, nation, civilization,
//   lord, colour, flag); the map name with its terminator; the first engagement value, the castle
//   id, the second and third engagement values; the strength and soldier maps; version 5 only: a
//   byte telling whether the campaign block follows; the campaign block (the campaign data, the
//   special item types, the 260 bytes of their title); from version 2 the own and enemy world-army
//   ids, from 3 the extra world value, from 4 the castle battle flags, value and byte.
// Versions 1 to 4 always hold the campaign block; version 5 marks it, so that a record without
// campaign data is written as it is and read back the same.
#pragma once

#include "foundation/IntList.h"
#include "foundation/MyString.h"
#include "foundation/Orientation.h"
#include "foundation/UIntMap.h"
#include "shell/DDInterModeData.h"
#include "shell/MultiSetupInfo.h"
#include "units/Player.h"

class CBattlefield;
class CCampaignData;
class CFileStream;

class CTctcInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t WRITE_VERSION = 5;
    static constexpr int32_t OLDEST_VERSION = 1;
    static constexpr int32_t ARMY_COUNT = 4;
    static constexpr int32_t TITLE_SIZE = 260;
    // The longest map name the record takes, terminator included.
    static constexpr int32_t MAP_NAME_SIZE = 260;
    // The bytes of one player and of the whole player set in the record.
    static constexpr DWORD PLAYER_RECORD_BYTES = 60;
    static constexpr DWORD PLAYER_SET_BYTES = 4 + PLAYER_RECORD_BYTES * CPlayerSet::PLAYER_COUNT;

    CTctcInfo();
    ~CTctcInfo() override;
    CTctcInfo(const CTctcInfo&) = delete;
    CTctcInfo& operator=(const CTctcInfo&) = delete;

    // Every member to its default; the set-up record is emptied under its lock.
    void Reset();
    // Every member of the other record; the two pointers are copied as pointers, so both records
    // then name the same campaign data and battlefield (neither owns them).
    void CopyFrom(CTctcInfo& other);

    // Version 5; false when a byte could not be written.
    bool Write(CFileStream& stream);
    // Versions 1 to 5, field by field. Another version (or none) reads nothing: false, the record
    // as it was. A record cut short stops at the field that fails (the fields read so far keep
    // their new values): false. A campaign that fails to read is discarded with a log line, the
    // record keeps no campaign data and reading stops: false. The campaign data the record named
    // before a campaign block is read is the caller's; the record forgets it.
    bool Read(CFileStream& stream);

    int32_t m_nNumArmies = 0;
    int32_t m_nGameType = 0;
    int32_t m_nPersonListFileID = -1;
    int32_t m_nBattleMapID = -1;
    int32_t m_nWeather = -1;
    int32_t m_aLordID[ARMY_COUNT] = {};
    int32_t m_aDeploymentEdge[ARMY_COUNT] = {};
    COrientation m_aArmyFacing[ARMY_COUNT];
    int32_t m_aNationID[ARMY_COUNT] = {};
    int32_t m_aCivilization[ARMY_COUNT] = {};
    int32_t m_aMorale[ARMY_COUNT] = {};
    CPlayerSet m_PlayerSet;
    int32_t m_aNationColor[ARMY_COUNT] = {};
    int32_t m_aNationFlagID[ARMY_COUNT] = {};
    CMyString m_strBattleMapName;
    int32_t m_nEngagementParam1 = 0;
    int32_t m_nEngagementParam2 = -1;
    int32_t m_nCastleID = -1;
    int32_t m_nEngagementParam3 = 0;
    CUIntMap m_mapArmyStrength;
    CUIntMap m_mapArmySoldiers;
    CMultiSetupInfo m_MultiSetupInfo;
    // Not owned.
    CCampaignData* m_pCampaignData = nullptr;
    // Not owned.
    CBattlefield* m_pPreparedBattlefield = nullptr;
    CIntList m_lstSpecialItemTypes;
    char m_szSpecialItemsTitle[TITLE_SIZE] = {};
    CIntList m_lstRecruitPersonIDs;
    CIntList m_lstExtraIDs;
    int32_t m_nOwnWorldArmyID = -1;
    int32_t m_nEnemyWorldArmyID = -1;
    int32_t m_nWorldArmyExtra = -1;
    int32_t m_nCastleBattleFlags = 0;
    int32_t m_nCastleBattleValue = -1;
    BYTE m_bCastleBattleByte = 0;

private:
    bool WritePlayerSet(CFileStream& stream) const;
    bool ReadPlayerSet(CFileStream& stream);
    bool WriteArmyBlock(CFileStream& stream, int32_t i) const;
    bool ReadArmyBlock(CFileStream& stream, int32_t i);
    bool WriteCampaignBlock(CFileStream& stream);
    bool ReadCampaignBlock(CFileStream& stream);
    bool ReadFixedPart(CFileStream& stream);
    bool ReadVariablePart(CFileStream& stream, int32_t nVersion);
};
