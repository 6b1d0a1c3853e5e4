// The campaign's story-event flag words (CCampaignData::m_adwEventFlags): the first two belong to
// the general events of the Jusk and Yarv editions (the castles and nations read some of the
// second: nation 10's campaign begun, the Buddhist name), the last two to the clans' story events
// and the rebellion of castle leaders (the third word the questions asked, the fourth the answers
// and what came of them). A bit once set keeps its event from coming again; a ruler's death clears
// the general events' few that belong to his reign.
#pragma once

#include "platform/WinTypes.h"

// The nations whose players hear the first, the third and the second clan's story.
constexpr int32_t HESK_CLAN_NATION = 9;
constexpr int32_t VAROSA_CLAN_NATION = 12;
constexpr int32_t ULVRETH_CLAN_NATION = 22;

constexpr int32_t JUSK_GENERAL_WORD_1 = 0;
constexpr int32_t JUSK_GENERAL_WORD_2 = 1;
constexpr int32_t STORY_WORD_1 = 2;
constexpr int32_t STORY_WORD_2 = 3;

// The general events' first word: questions asked.
constexpr DWORD JUSK_FLAG_BUDDHIST_ASKED = 0x4;
// The general events' second word.
constexpr DWORD JUSK_FLAG_CHRISTIAN_RULER = 0x1;
constexpr DWORD JUSK_FLAG_BUDDHIST_NAME = 0x80;
constexpr DWORD JUSK_FLAG_RIFLES_INTRODUCED = 0x100;
constexpr DWORD JUSK_FLAG_RIFLES_USED = 0x200;
constexpr DWORD JUSK_FLAG_NO_SUICIDE = 0x800;
// Cleared when a ruler dies: his Christian question and Buddhist name, his uprising and the
// protest against him.
constexpr DWORD JUSK_RULER_FLAGS_1 = 0x1 | 0x4;
constexpr DWORD JUSK_RULER_FLAGS_2 = 0x1 | 0x80 | 0x400 | 0x800 | 0x40000;

// The clans' first word (the third clan's questions asked).
constexpr DWORD VAROSA_FLAG_USE_BODY_DOUBLE_ASKED = 0x1;
constexpr DWORD VAROSA_FLAG_BODY_DOUBLE_ASKED = 0x8;
constexpr DWORD VAROSA_FLAG_SICKNESS_ASKED = 0x10;
// The clans' second word.
constexpr DWORD HESK_FLAG_CAPTURED = 0x1;
constexpr DWORD CLAN_FLAG_RETURNED = 0x4;
constexpr DWORD VAROSA_FLAG_ALLIED = 0x8;
constexpr DWORD VAROSA_FLAG_BODY_DOUBLE_USED = 0x10;
constexpr DWORD HESK_FLAG_ZELMARITH_MARRIED = 0x20;
constexpr DWORD VAROSA_FLAG_DEATH_KNOWN = 0x40;
constexpr DWORD HESK_FLAG_CASSIMOR_MARRIED = 0x40;
// Set by the rebellion of the rival sons.
constexpr DWORD STORY_FLAG_RIVAL_SONS_RISE = 0x400;
// The quarrel over nation 22's succession broke out (the second clan's own or, for another
// player, the general events').
constexpr DWORD STORY_FLAG_SUCCESSION_QUARREL = 0x200;
// The old lord of nation 22, whose two sons quarrel over his seat.
constexpr int32_t ULVRETH_OLD_LORD = 495;

// Question keys that both the checks and the answers name.
constexpr const char* JUSK_BUDDHIST_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_CHANGE_BUDDIST_NAME";
constexpr const char* JUSK_BECOME_CHRISTIAN_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_BECOME_CHRISTIAN";
constexpr const char* JUSK_PROMOTE_CHRISTIAN_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_PROMOTE_CHRISTIAN";
constexpr const char* VAROSA_USE_BODY_DOUBLE_QUESTION = "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_USE_BODY_DOUBLE";
constexpr const char* VAROSA_BODY_DOUBLE_QUESTION = "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_BODY_DOUBLE";
constexpr const char* VAROSA_SICKNESS_QUESTION = "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_SICKNESS_RETURN_TO_CAPITAL";
