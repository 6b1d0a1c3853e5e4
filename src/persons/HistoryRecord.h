// One record of a person's history, used two ways: a reign record (one ruler's reign over one
// nation: its start, the nation's ratings at the start and the end, the reign's deeds) or a
// head-taken record (an enemy general killed in battle, with what is needed to show him later).
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"

// What a head-taken record keeps of the dead person.
class CHistoryDetails
{
public:
    // The older fixed-size form of the details in records of version 5.
    static constexpr DWORD OLD_BLOCK_BYTES = 224;

    CMyWideString m_wstrName;
    CMyWideString m_wstrNameText;
    CDate m_dateDeath;
    int32_t m_nTitle = 47;
    int32_t m_nNationFlagID = -1;
    int32_t m_nNationColorIndex = -1;
    CMyString m_strNationName;
    CMyString m_strPortrait;
    CMyString m_strExtraText;
    int32_t m_nDeadNationID = -1;
    int32_t m_nDeadPersonID = -1;
};

class CHistoryRecord
{
public:
    static constexpr int32_t WRITE_VERSION = 7;
    static constexpr int32_t REIGN_VALUES = 22;
    static constexpr int32_t CASTLES = 37;
    static constexpr int32_t COUNTERS_PER_CASTLE = 3;
    // The fewest bytes of any record a reader accepts (version, three ids, two version-1 dates, the
    // reign values).
    static constexpr DWORD MIN_RECORD_BYTES = 4 * 4 + 2 * 12 + REIGN_VALUES * 4;

    // Reign statistics by index.
    enum EReignValue : int32_t
    {
        REIGN_EXECUTED = 0,
        REIGN_ASSASSINATIONS = 1,
        REIGN_POPULATION_AT_START = 3,
        REIGN_POPULATION_AT_END = 4,
        REIGN_CASTLE_VALUE_AT_START = 5,
        REIGN_CASTLE_VALUE_AT_END = 6,
        REIGN_HAPPINESS_AT_START = 7,
        REIGN_HAPPINESS_AT_END = 8,
        REIGN_ECONOMY_AT_START = 9,
        REIGN_ECONOMY_AT_END = 10,
        REIGN_MILITARY_TREATIES_SIGNED = 11,
        REIGN_MILITARY_TREATIES_BROKEN = 12,
        REIGN_POLITICAL_TREATIES_SIGNED = 13,
        REIGN_POLITICAL_TREATIES_BROKEN = 14,
        REIGN_TRADE_TREATIES_SIGNED = 15,
        REIGN_TRADE_TREATIES_BROKEN = 16,
        REIGN_ENGAGEMENTS_WON = 17,
        REIGN_ENGAGEMENTS_LOST = 18,
        REIGN_NATIONS_ELIMINATED = 19,
        REIGN_CASTLES_GAINED = 20,
        REIGN_CASTLES_GAINED2 = 21,
    };

    CHistoryRecord();
    CHistoryRecord(const CHistoryRecord& other) = default;
    CHistoryRecord& operator=(const CHistoryRecord& other) = default;

    // Every field to its default; the date of death keeps its value.
    void Reset();
    bool Write(CFileStream& stream);
    // Versions 2 to 7. False on any other version, a short stream or a failed date; what was read
    // stays.
    bool Read(CFileStream& stream);

    int32_t m_nID = -1;
    int32_t m_nPersonID = -1;
    int32_t m_nNationID = -1;
    CDate m_dateStart;
    CDate m_dateEnd;
    int32_t m_anReign[REIGN_VALUES] = {};
    int32_t m_anCastleCounters[CASTLES][COUNTERS_PER_CASTLE] = {};
    CHistoryDetails m_Details;

private:
    bool ReadCastleCounters(CFileStream& stream, int32_t nCastles);
    bool ReadDetails(CFileStream& stream, int32_t nVersion);
};
