// Who steps forward when the player opens one of his castles: an advisor who points at a problem
// of the nation, or a discontented person who voices a complaint. The persons' month raises their
// wish to speak (the talk bits of their notice word); the castle's visit spends it.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

class CPerson;

// The talk bits of a person's notice word.
constexpr int32_t PERSON_TALK_ADVICE = 0x1;
constexpr int32_t PERSON_TALK_COMPLAINT = 0x2;

enum ECastleTalkKind : int32_t
{
    CASTLE_TALK_NONE,
    CASTLE_TALK_ADVICE,
    CASTLE_TALK_COMPLAINT,
};

struct SCastleTalk
{
    ECastleTalkKind eKind = CASTLE_TALK_NONE;
    CPerson* pSpeaker = nullptr;
    // The advice: the nation's problem bits as the advisor sees them.
    DWORD dwProblems = 0;
    // The complaint: the topic he raises (one bit).
    DWORD dwTopic = 0;
};
