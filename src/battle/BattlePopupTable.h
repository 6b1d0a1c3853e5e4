// What the generals say on the battle screen, apart from any window: the text of each pop-up
// message, how long its talk bubble stays, and where the bubble, the speaker's portrait and the
// text stand.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

namespace BTTL3D
{
constexpr int32_t POPUP_DIALOG_ID = 38;
constexpr int32_t POPUP_TEXT_ID = 10;
constexpr int32_t POPUP_TEXT_WIDTH = 580;
constexpr int32_t POPUP_TEXT_HEIGHT = 68;
constexpr int32_t POPUP_TEXT_DEPTH = 32767;
constexpr int32_t POPUP_PORTRAIT_DEPTH = 50;
constexpr int32_t POPUP_SKILL_MESSAGE = 46;
// The portrait's place inside the talk bubble's picture.
const CPoint2i POPUP_PORTRAIT_INSET(16, 10);

// The text index of the message (the flagged editions' text for message 9 differs); false for a
// message that shows nothing.
bool GetPopupTextIndex(int32_t nMessageID, bool bFlagged, int32_t& nTextIndex);
// The text a special skill's message shows: its own for a living speaker when it is a skill's text
// (those of 3579 to 3589 only to the player's own nation); a fallen or absent speaker's words in
// the voice of nobody in particular (3332 to 3427 onto 3396 to 3427), and nothing for others.
// False when nothing is shown.
bool GetSkillPopupText(int32_t nTextIndex, bool bSpeaker, bool bSpeakerAlive, bool bSpeakerOfLocalNation,
                       int32_t& nShown);
// How long the message's bubble stays, in milliseconds.
uint32_t GetPopupDisplayTime(int32_t nMessageID);

// The bubble's place, the speaker's portrait and the text's (screen points) on a screen of the size.
struct SPopupLayout
{
    CPoint2i ptDialog;
    CPoint2i ptPortrait;
    CPoint2i ptText;
};
SPopupLayout GetPopupLayout(CPoint2i screen, bool bWidePortraitGap);

// The general's face in the edition without a flag: "Normal", "Sad", "Excite", or "" for a message
// said without one (the plain pictures then).
const char* GetPopupFace(int32_t nMessageID);

// The edition without a flag lets a general speak from his own portrait on the panel: his face
// over it and a bubble beside it, pointing right while the portrait stands left of the screen's
// right part, else left. Screen points, from the portrait's x position.
constexpr int32_t JUSK_BUBBLE_TURN_X = 670;
struct SJuskBubbleLayout
{
    bool bPointsRight;
    CPoint2i ptFace;
    CPoint2i ptBubble;
    CPoint2i ptText;
};
SJuskBubbleLayout GetJuskBubbleLayout(int32_t nPortraitX);
// The words that the reserves are lost leave the speaker's portrait off the panel.
bool KeepsPortraitHidden(int32_t nTextIndex);
} // namespace BTTL3D
