// The description of a saved game's slot: what the load and save dialogs show about a save (its
// name, when it was made, whose nation, which ruler, which campaign date) without reading the
// campaign. It lives in the slot's ".slt" file beside the saved campaign.
//
// File: version (4 bytes), five narrow strings (slot name, save date, save time, flag image,
// portrait image), three wide strings (campaign date, nation name, ruler name), three integers
// (nation colour, nation id, ruler id) and, from version 2, the mission number. Integers 4-byte
// little-endian, strings zero-terminated; no magic number, no padding.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"

class CSavedGameSlotInfo
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    // The longest slot name a player may type.
    static constexpr int32_t MAX_SLOT_NAME = 25;
    // The name of the world map's automatic save.
    static constexpr const char* AUTO_SAVE_NAME = "AUTO-SAVE";

    CSavedGameSlotInfo();
    CSavedGameSlotInfo(const CSavedGameSlotInfo& other) = default;
    CSavedGameSlotInfo& operator=(const CSavedGameSlotInfo& other) = default;

    // Every string empty, the numbers and the version -1.
    void Reset();
    // Writes version 2; false when the stream refused a write (a save that fails must say so).
    bool Write(CFileStream& stream);
    // Reads version 1 or 2. False for another version (the description stays reset but keeps the
    // version read), for an empty stream, and for a record cut short: a string or number the
    // stream does not hold whole keeps its reset value.
    bool Read(CFileStream& stream);

    // A name typed by the player may become a slot name: 1 to 25 characters, none of them a
    // control character.
    static bool IsValidSlotName(const char* pName);

    CMyString m_strSlotName;
    CMyString m_strSaveDate;
    CMyString m_strSaveTime;
    CMyString m_strFlagImage;
    CMyString m_strPortraitImage;
    CMyWideString m_wstrCampaignDate;
    CMyWideString m_wstrNationName;
    CMyWideString m_wstrRulerName;
    int32_t m_nNationColor = -1;
    int32_t m_nNationID = -1;
    int32_t m_nRulerID = -1;
    int32_t m_nMissionNumber = -1;
    int32_t m_nVersion = -1;

private:
    bool ReadBody(CFileStream& stream);
};
