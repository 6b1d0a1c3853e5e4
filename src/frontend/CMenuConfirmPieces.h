// What the two confirmation screens of the campaign menu share (the mission series' and the Bexa
// edition's, where one OK starts the game instead of a choice of panels): pieces that come in from
// nothing, the OK and Return buttons with their hover and pressed looks, and the difficulty choice
// of two radio buttons (normal 2, hard 3) under a title.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CDDCmdBtn;
class CDDRolloverCmdBtn;
class CDDSprite;
class CScene;

// The scene ids and depth of one screen's difficulty choice.
struct SCMenuDifficultyIDs
{
    int32_t nRadioSet;
    int32_t nHardSprite;
    int32_t nNormalSprite;
    int32_t nHardText;
    int32_t nNormalText;
    int32_t nTitleText;
    int32_t nDepth;
};

constexpr int32_t CMENU_DIFFICULTY_NORMAL = 2;
constexpr int32_t CMENU_DIFFICULTY_HARD = 3;
// The menu's music, which OK stops.
constexpr int32_t CMENU_MENU_MUSIC_SOUND_ID = 40;

// Adds the step of alpha to the sprite and its label; true once it is opaque (or absent).
bool CMENU_FadeIn(CDDSprite* pSprite, float fStep);
// The sprite and its label blend in from alpha 0.
void CMENU_MakeTranslucent(CDDSprite* pSprite);
// The Return picture of our tree has two looks (normal, pressed) and carries its arrow, so it
// needs no label: a plain button at the corner.
CDDCmdBtn* CMENU_CreateReturnButton(CScene* pScene, int32_t nImageSet, int32_t nDepth);
// The OK roll-over button with its centred label from the tag (none when the tag has no text).
CDDRolloverCmdBtn* CMENU_CreateOkButton(CScene* pScene, int32_t nImageSet, int32_t nSprite, int32_t nText,
                                        const char* pLabelTag, int32_t nDepth);
// The title and the two radio buttons, translucent, normal chosen.
void CMENU_CreateDifficulty(CScene* pScene, const SCMenuDifficultyIDs& ids);
// The radio button of the difficulty shows chosen, the other not.
void CMENU_ShowDifficulty(CScene* pScene, const SCMenuDifficultyIDs& ids, int32_t nDifficulty);
// The difficulty whose radio button has an opaque pixel at the point, 0 for none.
int32_t CMENU_DifficultyAt(CScene* pScene, const SCMenuDifficultyIDs& ids, const CPoint2i& point);
// The mouse moved: a button it left is inactive, one it is on (and that is not pressed) lit.
void CMENU_HoverButtons(CDDCmdBtn* const* apButtons, int nCount, const CPoint2i& point);
// The left button went down: a button is active exactly when the point lies in its rectangle.
void CMENU_PressButtons(CDDCmdBtn* const* apButtons, int nCount, const CPoint2i& point);
