/*
 * Runs the stacked menu with Yarv's layout and a title made of four pictures side by side. The
 * constructor chooses the layout, Init builds scene, title and music in that order, and each
 * SpecificAction call shows one title frame before the base class goes on. The position in the
 * frame list is kept outside the menu object, so a menu built later in the same process carries on
 * from there.
 */
#include "frontend/DDModeMenuYarv.h"

#include "dialogs/DDDlgOptionsYarv.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

#include <cstdio>

namespace
{
constexpr int32_t TITLE_FIRST_IMAGE_SET = 6;
constexpr int32_t TITLE_COLUMNS = 20;
// Top left corners of the four title parts, which share one height.
const CPoint2i TITLE_PLACES[MENU_YARV_TITLE_PARTS] = {{179, 145}, {370, 145}, {552, 145}, {752, 145}};

const SStackedMenuLayout s_yarvLayout = []
{
    SStackedMenuLayout l;
    l.nButtonX = 284;
    l.labelAtRest = CPoint2i(50, 12);
    l.labelPressed = CPoint2i(52, 14);
    const char* const tags[MENU_BUTTON_COUNT] = {"LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP", "LOCALTEXT_Yarv_MENU_LOAD_UP",
                                                 "LOCALTEXT_MENU_TOURNAMENT_UP",       "LOCALTEXT_Yarv_MENU_OPTIONS_UP",
                                                 "LOCALTEXT_Yarv_MENU_CREDITS_UP",     "LOCALTEXT_Yarv_MENU_EXIT_UP"};
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
        l.apLabelTags[i] = tags[i];
    // The buttons overlap by three pixels.
    l.nRestTop = 369;
    l.nRestOverlap = 3;
    l.pPromptTag = "LOCALTEXT_Jusk_OPTIONS_SAVE_SLOT_NAME_PROMPT";
    l.pEntryBarImage = "Yarv\\images\\cmn\\dlgUserInput_EntryBar.bmp";
    l.bEntryBarUnderEditionRoot = false;
    // Ctrl+L asks for the mission a series begins at, where the Bexa layout asks for a battle map.
    l.nPromptMode = MODE_DEBRIEF;
    l.bWorldMapKey = false;
    return l;
}();

int32_t s_nYarvTitleFrameIndex = 0;
} // namespace

CDDModeMenuYarv::CDDModeMenuYarv(CDDInterModeData* pRecord) : CDDModeMenu(pRecord)
{
    m_pStack = &s_yarvLayout;
}

int32_t CDDModeMenuYarv::GetTitleFrameIndex()
{
    return s_nYarvTitleFrameIndex;
}

int32_t CDDModeMenuYarv::Init()
{
    m_MenuInfo.m_nGameType = 3;
    // The title's sprites go into the scene made here, so a failure has to end Init before
    // CreateTitle.
    if (!CreateStackedScene())
        return E_FAIL;
    CreateTitle();
    return FinishStackedInit();
}

void CDDModeMenuYarv::CreateTitle()
{
    // 0-16, then 2-16 twice, then 17, 18, 19.
    m_aTitleFrames.clear();
    for (int32_t n = 0; n <= 16; ++n)
        m_aTitleFrames.push_back(n);
    // Frames 0 and 1 are left out of the repeats, so they show once per cycle. The list has 17 + 2
    // * 15 + 3 = 50 entries: index 17 is frame 2 again, and index 47 is frame 17.
    for (int32_t nRound = 0; nRound < 2; ++nRound)
        for (int32_t n = 2; n <= 16; ++n)
            m_aTitleFrames.push_back(n);
    for (int32_t n = 17; n <= 19; ++n)
        m_aTitleFrames.push_back(n);
    m_nTitleFrameCount = static_cast<int32_t>(m_aTitleFrames.size());
    for (int32_t i = 0; i < MENU_YARV_TITLE_PARTS; ++i)
    {
        char szRelative[64];
        // The files are numbered from 1 and the parts from 0, so part 0 loads text1 into image set
        // 6 and part 3 loads text4 into image set 9.
        snprintf(szRelative, sizeof(szRelative), "Images\\menu\\menu_game_title_text%d.BMP", i + 1);
        m_pScene->NewImageSetSprite(GAME_GetEditionPath(szRelative), TITLE_FIRST_IMAGE_SET + i,
                                    MENU_YARV_TITLE_FIRST_SPRITE + i, 1, TITLE_COLUMNS, TITLE_PLACES[i].x,
                                    TITLE_PLACES[i].y, 1, false);
    }
}

CDDDialog* CDDModeMenuYarv::NewOptionsDialog()
{
    return new CDDDlgOptionsYarv(true, 0);
}

void CDDModeMenuYarv::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    // The world map and the battle are not in this list, so the music plays on into them unless
    // the caller stopped it first.
    if ((nMode == MODE_EXIT || nMode == MODE_DEBRIEF || nMode == MODE_TOURNAMENT) && g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MENU_MUSIC_SOUND_ID, true);
    CDDModeMenu::SignalModeChange(nMode);
}

int32_t CDDModeMenuYarv::SpecificAction()
{
    AnimateTitle();
    return CDDModeMenu::SpecificAction();
}

void CDDModeMenuYarv::AnimateTitle()
{
    if (m_nTitleFrameCount <= 0 || !m_pScene)
        return;
    // Index 50 is one past the end and starts the cycle over at frame 0.
    if (s_nYarvTitleFrameIndex < 0 || s_nYarvTitleFrameIndex >= m_nTitleFrameCount)
        s_nYarvTitleFrameIndex = 0;
    int32_t nFrame = m_aTitleFrames[s_nYarvTitleFrameIndex];
    // All four parts take the same frame in one call, which keeps the title in step across its
    // pictures.
    for (int32_t i = 0; i < MENU_YARV_TITLE_PARTS; ++i)
        ShowTitleFrame(m_pScene->GetSprite(MENU_YARV_TITLE_FIRST_SPRITE + i), nFrame);
    // Comes after the drawing, so the entry at the current index is shown before the index can
    // move.
    StepTitle(s_nYarvTitleFrameIndex);
}

namespace
{
CDDMode* BuildMenuYarv(CDDInterModeData* pRecord)
{
    return new CDDModeMenuYarv(pRecord);
}
// Constructed at static initialisation, which ties the class name to its builder without any call
// from this menu's code.
const SModeClassRegistration s_menuYarvRegistration("CDDModeMenuYarv", BuildMenuYarv);
} // namespace
