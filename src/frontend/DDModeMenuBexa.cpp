/*
 * Sets up and runs the stacked main menu with the look and keys of the Bexa family. The
 * constructor points m_pStack at a layout built once for the process, and the base class reads its
 * button places, labels and shortcut switches from there. Init builds the scene first, then the
 * title, then starts the music, because the title's sprites need the scene. After that each
 * SpecificAction call moves the title on by one step before the base class does its own work.
 */
#include "frontend/DDModeMenuBexa.h"

#include "dialogs/DDDlgOptionsBexa.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

namespace
{
constexpr int32_t TITLE_IMAGE_SET = 6;
constexpr int32_t TITLE_BACKGROUND_IMAGE_SET = 7;
constexpr int32_t TITLE_SPRITE = 10;
constexpr int32_t TITLE_BACKGROUND_SPRITE = 11;

// The Cirn menu labels its buttons with the Yarv edition's tags.
const SStackedMenuLayout s_layout = []
{
    SStackedMenuLayout l;
    l.nButtonX = MENU_BUTTON_X;
    l.labelAtRest = CPoint2i(30, 7);
    // Two pixels right and down of the resting place, so the text sinks together with the pressed
    // button.
    l.labelPressed = CPoint2i(32, 9);
    // Entry i labels the button sprite with ID i, and GetButtonItem(i) is asked for that button's
    // item, so the order here has to follow the order of the items.
    const char* const tags[MENU_BUTTON_COUNT] = {"LOCALTEXT_Yarv_MENU_NEWCAMPAIGN_UP", "LOCALTEXT_Yarv_MENU_LOAD_UP",
                                                 "LOCALTEXT_Yarv_MENU_MULTIPLAY_UP",   "LOCALTEXT_Yarv_MENU_OPTIONS_UP",
                                                 "LOCALTEXT_Yarv_MENU_CREDITS_UP",     "LOCALTEXT_Yarv_MENU_EXIT_UP"};
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
        l.apLabelTags[i] = tags[i];
    l.nRestTop = MENU_BUTTON_TOP;
    l.nRestOverlap = 0;
    l.pPromptTag = "LOCALTEXT_Bexa_OPTIONS_SAVE_SLOT_NAME_PROMPT";
    l.pEntryBarImage = "images\\cmn\\dlgUserInput_EntryBar.bmp";
    l.bEntryBarUnderEditionRoot = true;
    l.nPromptMode = MODE_TCTC;
    l.bWorldMapKey = true;
    l.bTournamentKey = true;
    l.bMissionKey = true;
    return l;
}();

// The title's frame index carries on from one visit of the menu to the next.
int32_t s_nTitleFrameIndex = -1;
} // namespace

CDDModeMenuBexa::CDDModeMenuBexa(CDDInterModeData* pRecord) : CDDModeMenu(pRecord)
{
    m_pStack = &s_layout;
}

int32_t CDDModeMenuBexa::Init()
{
    MATH_SeedRandomStream(0, SYS_GetCalendarSecondOfMinute());
    m_MenuInfo.m_nGameType = 1;
    // Nothing after this may run without a scene: CreateTitle uses m_pScene unchecked.
    if (!CreateStackedScene())
        return E_FAIL;
    CreateTitle();
    return FinishStackedInit();
}

void CDDModeMenuBexa::CreateTitle()
{
    // 0-16, frame 17 held fifty times, then 18-26.
    m_aTitleFrames.clear();
    for (int32_t n = 0; n <= 16; ++n)
        m_aTitleFrames.push_back(n);
    // The list ends up with 17 + 50 + 9 = 76 entries, and the repeats are what make the title
    // pause on frame 17.
    m_aTitleFrames.insert(m_aTitleFrames.end(), 50, 17);
    for (int32_t n = 18; n <= 26; ++n)
        m_aTitleFrames.push_back(n);
    m_nTitleFrameCount = static_cast<int32_t>(m_aTitleFrames.size());
    // The frame list is filled in every edition, but the two sprites exist only with the Bexa
    // flag.
    if (!(g_dwEditionFlags & EDITION_FLAG_BEXA))
        return;
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("Images\\menu\\Menu_game_title_bkgnd.JPG"),
                                TITLE_BACKGROUND_IMAGE_SET, TITLE_BACKGROUND_SPRITE, 1, 26, 0, 60, 1, false);
    m_pScene->NewImageSetSprite(GAME_GetEditionPath("Images\\menu\\Menu_game_title.bmp"), TITLE_IMAGE_SET, TITLE_SPRITE,
                                1, 1, 158, 40, 2, false);
}

CDDDialog* CDDModeMenuBexa::NewOptionsDialog()
{
    return new CDDDlgOptionsBexa(true, 0);
}

void CDDModeMenuBexa::SignalModeChange(int32_t nMode)
{
    // Leaving before the music is touched keeps it playing when the menu takes no mode change.
    if (!m_bAcceptsModeChange)
        return;
    // Modes outside this list leave the menu with its music still playing, unless the caller has
    // stopped it, as CloseLoadDialog does.
    bool bStopsMusic = nMode == MODE_TCTC || nMode == MODE_WRLD || nMode == MODE_EXIT || nMode == MODE_DEBRIEF ||
                       nMode == MODE_TOURNAMENT;
    if (bStopsMusic && g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MENU_MUSIC_SOUND_ID, true);
    CDDModeMenu::SignalModeChange(nMode);
}

int32_t CDDModeMenuBexa::SpecificAction()
{
    AnimateTitle();
    return CDDModeMenu::SpecificAction();
}

void CDDModeMenuBexa::AnimateTitle()
{
    if (m_nTitleFrameCount <= 0)
        return;
    // The starting value -1 becomes 75, the last of the 76 entries, so frame 26 comes first; an
    // index of 76 goes back to 0.
    if (s_nTitleFrameIndex < 0 || s_nTitleFrameIndex >= m_nTitleFrameCount)
        s_nTitleFrameIndex = s_nTitleFrameIndex < 0 ? m_nTitleFrameCount - 1 : 0;
    int32_t nFrame = m_aTitleFrames[s_nTitleFrameIndex];
    // The background sheet is cut into 26 columns, 0 to 25, so frame 26 falls back to column 0 in
    // ShowTitleFrame. The other title sprite stands still.
    if ((g_dwEditionFlags & EDITION_FLAG_BEXA) && m_pScene)
        ShowTitleFrame(m_pScene->GetSprite(TITLE_BACKGROUND_SPRITE), nFrame);
    StepTitle(s_nTitleFrameIndex);
}

namespace
{
CDDMode* BuildMenuBexa(CDDInterModeData* pRecord)
{
    return new CDDModeMenuBexa(pRecord);
}
const SModeClassRegistration s_menuBexaRegistration("CDDModeMenuBexa", BuildMenuBexa);
} // namespace
