// What a story event of the Jusk and Yarv editions puts before the player: a notice (a picture and
// its text), a Yes/No question of an event group, a merchant's item, a leader's raise of his
// castle's stock, or a special point's question with two options. The campaign has carried out
// what the event does before it tells the screen; the answers come back through the campaign's
// answer operations (CCampaignData::AnswerEventQuestionYes, HandleSpecialCheatAnswer and the
// merchant's operations).
#pragma once

#include <cstdint>

enum EStoryEventShow : int32_t
{
    STORY_SHOW_NOTICE,
    STORY_SHOW_QUESTION,
    STORY_SHOW_MERCHANT,
    STORY_SHOW_RAISE,
    STORY_SHOW_CHEAT_QUESTION,
};

// The event group a question's Yes goes to; a question without a group is answered by the screen
// alone.
constexpr int32_t CLAN_EVENT_CATEGORY_NONE = 0;
constexpr int32_t CLAN_EVENT_CATEGORY_GENERAL = 1;
constexpr int32_t CLAN_EVENT_CATEGORY_HESK = 2;
constexpr int32_t CLAN_EVENT_CATEGORY_VAROSA = 4;
constexpr int32_t CLAN_EVENT_CATEGORY_ULVRETH = 8;

struct SStoryEventNotice
{
    EStoryEventShow eShow = STORY_SHOW_NOTICE;
    int32_t nGroup = CLAN_EVENT_CATEGORY_NONE;
    // The text key of the notice or the question, and a second text shown under it (may be null).
    const char* pKey = "";
    const char* pSecondKey = nullptr;
    // The picture, relative to the edition's folder.
    const char* pPicture = "";
    // A special point's two options.
    const char* pOption1 = nullptr;
    const char* pOption2 = nullptr;
    // The person shown (a portrait), the castle named, the item offered and its price, the raise's
    // amount and kind, the army and the special point's bit.
    int32_t nPersonID = -1;
    int32_t nCastleID = -1;
    int32_t nItemType = -1;
    int32_t nPrice = 0;
    int32_t nAmount = 0;
    int32_t nKind = 0;
    int32_t nArmyID = -1;
    int32_t nBit = 0;
};
