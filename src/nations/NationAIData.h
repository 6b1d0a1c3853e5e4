// The nation AI's memory across turns: the population at each turn start, the nations that lately
// refused an offer, made peace or were in a military treaty that broke (each list with a -1 mark per
// turn, so that an entry drops out after some turns), and the friendliness changes with their
// causes. It is built on a history record, which it stores and restores and otherwise ignores.
//
// Record, version 6: the history record, version, the population history, the refusals, the
// reserved list, the peace list, the treaty breaks, four reserved ints, the friendliness changes.
// Versions 1 to 5 stop earlier (see Read).
#pragma once

#include "nations/CauseEffectList.h"
#include "nations/Treaty.h"

#include "persons/HistoryRecord.h"

#include "foundation/IntList.h"

class CNationAIData : public CHistoryRecord
{
public:
    static constexpr int32_t WRITE_VERSION = 6;
    // How many entries the recent lists keep, -1 marks included.
    static constexpr int32_t MAX_RECENT_REFUSALS = 8;
    static constexpr int32_t MAX_RECENT_PEACE = 6;
    static constexpr int32_t MAX_RECENT_TREATY_BREAKS = 6;
    // How long a friendliness change is remembered.
    static constexpr int32_t CAUSE_EFFECT_MONTHS = 6;

    CNationAIData();
    ~CNationAIData();
    CNationAIData(const CNationAIData&) = delete;
    CNationAIData& operator=(const CNationAIData&) = delete;

    // A turn of the nation: a -1 mark on each recent list, the lists cut from the front to their
    // lengths, and the friendliness changes dated before six months ago forgotten.
    void NewTurn(const CDate& today);
    // The sum of the amounts of the friendliness changes with a cause bit of the mask toward the
    // nation of the id.
    int32_t SumCauseEffects(int32_t nUnused, DWORD dwCauseMask, const CDate& unusedDate, int32_t nNationID) const;

    bool Write(CFileStream& stream);
    // The history record, then versions 1 to 6 (1: the population history; 2: and the refusals and
    // the reserved list; 3: and the peace list; 4: and the treaty breaks; 5: and the reserved ints;
    // 6: and the friendliness changes). False on another version, a short stream or a nested record
    // that does not read; what was read stays.
    bool Read(CFileStream& stream);

    CTreatyList m_listReservedTreaties;
    CIntList m_listPopulationHistory;
    CIntList m_listRecentRefusals;
    CIntList m_listRecentPeace;
    CIntList m_listRecentTreatyBreaks;
    CIntList m_listReserved;
    CCauseEffectList m_CauseEffects;
    int32_t m_anReserved[4] = {};
    int32_t m_nVersion = WRITE_VERSION;
};
