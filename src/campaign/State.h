// A state: a castle record with eight values and two texts of its own, which the campaign carries
// through loading and saving and hands to each nation's intelligence; no rule reads them.
//
// Record: the castle record, the state version (1), the values 1, 0, 4, 5, 2, 3, 6, 7 in that
// order, the first text, the second text.
#pragma once

#include "castles/Castle.h"

class CCampaignData;

class CState : public CCastle
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    static constexpr int32_t VALUE_COUNT = 8;
    // The order in which the values are stored.
    static constexpr int32_t STORED_ORDER[VALUE_COUNT] = {1, 0, 4, 5, 2, 3, 6, 7};

    CState() = default;
    ~CState() override = default;

    // Sets the state version to 1 first; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // False, with a log line, when the castle record fails, the state version is not 1 (a state of
    // another version cannot be measured, so what follows it cannot be found) or the record is cut
    // short.
    bool Read(CFileStream& stream);

    CCampaignData* m_pStateCampaign = nullptr;
    int32_t m_nStateVersion = -1;
    CMyString m_strStateText2;
    CMyString m_strStateText1;
    int32_t m_anStateValues[VALUE_COUNT] = {};
};
