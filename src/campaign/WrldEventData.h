// One story event waiting in the campaign's event queue: which event of the event database, about
// whom (a world army, a person, a castle or a nation), and the values its text names ([P1], [C1],
// [N1], [T1], [INT1] ...). Ids are campaign ids, -1 when not set; the doubles are not set at 0.0.
// The first value is also the amount the event's actions use.
#pragma once

#include "foundation/MyWideString.h"

#include <cstdint>

class CPerson;

enum EWrldEventSubject : int32_t
{
    WRLD_EVENT_SUBJECT_ARMY = 0,
    WRLD_EVENT_SUBJECT_PERSON = 1,
    WRLD_EVENT_SUBJECT_CASTLE = 2,
    WRLD_EVENT_SUBJECT_NATION = 3,
};

class CWrldEventData
{
public:
    int32_t m_nSubjectID = -1;
    int32_t m_nEventID = -1;
    int32_t m_nSubjectType = WRLD_EVENT_SUBJECT_PERSON;
    int32_t m_nT1 = -1;
    int32_t m_nT2 = -1;
    int32_t m_nPersonID1 = -1;
    int32_t m_nPersonID2 = -1;
    int32_t m_nCastleID1 = -1;
    int32_t m_nCastleID2 = -1;
    int32_t m_nNationID1 = -1;
    int32_t m_nNationID2 = -1;
    int32_t m_nArmyID1 = -1;
    int32_t m_nArmyID2 = -1;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    int32_t m_nValue1 = -1;
    int32_t m_nValue2 = -1;
    CMyWideString m_strText1;
    CMyWideString m_strText2;
    // The person an action made (a spouse or a child); the campaign owns him.
    CPerson* m_pResultPerson = nullptr;
};
