// The text of a person's job or status as the screens show it: a block index of the local texts.
#pragma once

#include "platform/WinTypes.h"

class CCastleList;
class CPerson;

// Block indexes of the job and status names.
constexpr int32_t PERSON_TEXT_NOT_NOTABLE = 5122;
constexpr int32_t PERSON_TEXT_GENERAL = 4616;
constexpr int32_t PERSON_TEXT_GOVERNOR = 4617;
constexpr int32_t PERSON_TEXT_NINJA = 4618;
constexpr int32_t PERSON_TEXT_ARMY_COMMANDER = 4619;
constexpr int32_t PERSON_TEXT_OTHER_JOB = 4620;
constexpr int32_t PERSON_TEXT_RULER = 4621;
constexpr int32_t PERSON_TEXT_VISITOR = 4622;
constexpr int32_t PERSON_TEXT_UNASSIGNED = 4623;

// A person who is not notable (HasStatAbove 90) is named by his status; otherwise by his job, and a
// general who commands an army of his castle (found in the castle list, when one is given) as its
// commander.
int32_t GAME_GetPersonJobTextIndex(const CPerson* pPerson, const CCastleList* pCastles);
