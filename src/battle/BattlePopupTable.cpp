/*
 * Works out what a battle message says, how long it stays, which face goes with it and where its
 * parts stand, from constant tables and arithmetic. The functions keep no state and do not call
 * one another. The weather messages are handled by range instead of being listed, so moving that
 * range changes text, time and face together.
 */
#include "battle/BattlePopupTable.h"

#include <iterator>

namespace BTTL3D
{
namespace
{
struct SPopupText
{
    int32_t nMessageID;
    int32_t nTextIndex;
};
constexpr SPopupText TEXTS[] = {
    {1, 2913},  {2, 2914},  {4, 2915},  {5, 2916},  {6, 2917},  {7, 2918},  {8, 2919},  {10, 2921}, {11, 2922},
    {12, 2923}, {13, 2924}, {14, 2925}, {15, 2926}, {16, 2893}, {17, 2894}, {18, 2895}, {19, 2896}, {20, 2897},
    {21, 2898}, {22, 2899}, {23, 2900}, {24, 2901}, {25, 2902}, {26, 2903}, {27, 2904}, {28, 2905}, {29, 2906},
    {30, 2907}, {31, 2908}, {32, 2909}, {33, 2910}, {34, 2911}, {36, 3128}, {44, 3157}, {45, 3158}, {49, 3673},
    {50, 3674}, {51, 3675}, {60, 3693}, {61, 4925}, {63, 3694}, {64, 4926}, {78, 4194},
};
// The values index FACE_WORDS, so a new face needs its word at the same position there.
enum EFace : int8_t
{
    FACE_NONE,
    FACE_NORMAL,
    FACE_SAD,
    FACE_EXCITE,
};
struct SPopupFace
{
    int32_t nMessageID;
    EFace eFace;
};
// Messages 52 to 59 (the weather) speak normally; those not listed speak without a face.
constexpr SPopupFace FACES[] = {
    {2, FACE_EXCITE},  {4, FACE_SAD},     {5, FACE_EXCITE},  {12, FACE_NORMAL}, {13, FACE_SAD},    {14, FACE_NORMAL},
    {15, FACE_EXCITE}, {16, FACE_EXCITE}, {17, FACE_NORMAL}, {18, FACE_SAD},    {19, FACE_NORMAL}, {20, FACE_SAD},
    {21, FACE_EXCITE}, {22, FACE_NORMAL}, {23, FACE_SAD},    {24, FACE_NORMAL}, {25, FACE_NORMAL}, {26, FACE_SAD},
    {27, FACE_NORMAL}, {28, FACE_NORMAL}, {29, FACE_SAD},    {30, FACE_NORMAL}, {31, FACE_NORMAL}, {34, FACE_NORMAL},
    {36, FACE_EXCITE}, {44, FACE_EXCITE}, {45, FACE_EXCITE}, {49, FACE_NORMAL}, {50, FACE_SAD},    {51, FACE_SAD},
    {60, FACE_EXCITE}, {61, FACE_EXCITE}, {63, FACE_SAD},    {64, FACE_SAD},    {78, FACE_EXCITE},
};
constexpr const char* FACE_WORDS[] = {"", "Normal", "Sad", "Excite"};
constexpr int32_t RESERVES_LOST_TEXT = 2903;
constexpr int32_t LAST_RESERVES_LOST_TEXT = 2906;
// The skills' words: three wordings of 32 messages, the last nobody's in particular.
constexpr int32_t SKILL_TEXTS_FIRST = 3332;
constexpr int32_t SKILL_TEXTS_LAST = 3427;
// The third wording starts at 3332 + 2 * 32 = 3396, so these constants have to change together.
constexpr int32_t SKILL_TEXTS_NOBODY = 3396;
constexpr int32_t SKILL_TEXTS_PER_WORDING = 32;
constexpr int32_t WEATHER_FIRST = 52;
constexpr int32_t WEATHER_LAST = 59;
constexpr int32_t WEATHER_TEXT_OFFSET = 3624;
} // namespace

// A message with no entry, such as 3, returns false and leaves nTextIndex as the caller set it.
bool GetPopupTextIndex(int32_t nMessageID, bool bFlagged, int32_t& nTextIndex)
{
    if (nMessageID == 9)
    {
        nTextIndex = bFlagged ? 4865 : 2920;
        return true;
    }
    if (nMessageID >= WEATHER_FIRST && nMessageID <= WEATHER_LAST)
    {
        nTextIndex = nMessageID + WEATHER_TEXT_OFFSET;
        return true;
    }
    for (const SPopupText& entry : TEXTS)
        if (entry.nMessageID == nMessageID)
        {
            nTextIndex = entry.nTextIndex;
            return true;
        }
    return false;
}

// Decides first whether the text may be shown at all, then in whose voice; nShown is written only
// when the result is true.
bool GetSkillPopupText(int32_t nTextIndex, bool bSpeaker, bool bSpeakerAlive, bool bSpeakerOfLocalNation,
                       int32_t& nShown)
{
    const auto within = [nTextIndex](int32_t nLow, int32_t nHigh) { return nTextIndex >= nLow && nTextIndex <= nHigh; };
    const bool bShown = within(SKILL_TEXTS_FIRST, SKILL_TEXTS_LAST) || within(3497, 3528) || within(3539, 3550) ||
                        (within(3579, 3589) && bSpeaker && bSpeakerOfLocalNation);
    if (!bShown)
        return false;
    if (bSpeaker && bSpeakerAlive)
    {
        nShown = nTextIndex;
        return true;
    }
    // The other ranges have no neutral wording, so without a living speaker they show nothing.
    if (!within(SKILL_TEXTS_FIRST, SKILL_TEXTS_LAST))
        return false;
    // The remainder drops the wording and keeps the message: 3370 is 38 past the first, 38 % 32 =
    // 6, so 3402 is shown. A text already in the last wording maps to itself.
    nShown = SKILL_TEXTS_NOBODY + (nTextIndex - SKILL_TEXTS_FIRST) % SKILL_TEXTS_PER_WORDING;
    return true;
}

uint32_t GetPopupDisplayTime(int32_t nMessageID)
{
    if (nMessageID == POPUP_SKILL_MESSAGE)
        return 2000;
    if (nMessageID >= WEATHER_FIRST && nMessageID <= WEATHER_LAST)
        return 3500;
    if (nMessageID >= 60 && nMessageID <= 75)
        return 4500;
    return 7000;
}

const char* GetPopupFace(int32_t nMessageID)
{
    if (nMessageID >= WEATHER_FIRST && nMessageID <= WEATHER_LAST)
        return FACE_WORDS[FACE_NORMAL];
    for (const SPopupFace& entry : FACES)
        if (entry.nMessageID == nMessageID)
            return FACE_WORDS[entry.eFace];
    return FACE_WORDS[FACE_NONE];
}

SJuskBubbleLayout GetJuskBubbleLayout(int32_t nPortraitX)
{
    SJuskBubbleLayout layout;
    layout.bPointsRight = nPortraitX < JUSK_BUBBLE_TURN_X;
    layout.ptFace = CPoint2i(nPortraitX - 15, 553);
    // A portrait at 669 puts the bubble at 727 and the text at 764; at 670 they flip to 455 and
    // 472.
    layout.ptBubble = CPoint2i(nPortraitX + (layout.bPointsRight ? 58 : -215), 585);
    layout.ptText = CPoint2i(nPortraitX + (layout.bPointsRight ? 95 : -198), 610);
    return layout;
}

bool KeepsPortraitHidden(int32_t nTextIndex)
{
    // TEXTS gives these two for messages 26 and 29; 2904 and 2905 between them do not count, so
    // this is no range test.
    return nTextIndex == RESERVES_LOST_TEXT || nTextIndex == LAST_RESERVES_LOST_TEXT;
}

SPopupLayout GetPopupLayout(CPoint2i screen, bool bWidePortraitGap)
{
    SPopupLayout layout;
    // Only the height matters: at 768 the corner is (-25, 398), which puts the portrait at (55,
    // 538), or at (191, 538) with the wide gap.
    const CPoint2i corner(-25, screen.y - 370);
    layout.ptPortrait = corner + (bWidePortraitGap ? CPoint2i(216, 140) : CPoint2i(80, 140));
    layout.ptText = layout.ptPortrait + CPoint2i(100, 15);
    // The bubble's picture stands just around the portrait and the text, so that the dialog's
    // rectangle, which takes the clicks, is the bubble and not the field around it.
    layout.ptDialog = layout.ptPortrait - POPUP_PORTRAIT_INSET;
    return layout;
}
} // namespace BTTL3D
