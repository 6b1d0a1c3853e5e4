// The battle screen in every edition, in the real window: the tree the build made, with the files
// the other editions' battles read added as the builder adds them (--other-editions), opens the
// field_command battle in the Cirn, Bexa, Dolv, Yarv and Jusk editions in turn, plays it for a few
// seconds, and checks that the edition's own order panel stands on the screen and that no picture
// or file was missing from the log. In the edition without a flag a general then speaks from his
// portrait on the panel: his face and bubble take the portrait's place until the bubble closes.
// The screenshots (<build>/tests/screens/edition_*.png) show each edition's screen.
#include "BattleWindowTest.h"
#include "BuildContext.h"
#include "army/Army.h"
#include "battle/BattlePortraitIcons.h"
#include "battle/BattleSetupFile.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DDivisionInfo.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/DDModeBattle3DPopupMsg.h"
#include "battlefield/Battlefield.h"
#include "dialogs/DlgHelp.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/FlagWords.h"
#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "platform/DirectSound.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/PathResolver.h"
#include "shell/Cursors.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeNumbers.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/HelpShownOptions.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/GLRenderer.h"
#include "units/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace
{
// A few seconds of the battle.
constexpr int PASSES = 150;
// The army panel's "move forward" button: a labelled roll-over plate, or an icon in Jusk.
constexpr int32_t ARMY_FORWARD_BUTTON = 5;
constexpr DWORD MISSING_FILE_LEVEL = 100;

struct SEditionRow
{
    const char* pName;
    DWORD dwFlag;
};
const SEditionRow EDITIONS[] = {{"cirn", EDITION_FLAG_CIRN},
                                {"bexa", EDITION_FLAG_BEXA},
                                {"dolv", EDITION_FLAG_DOLV},
                                {"yarv", EDITION_FLAG_YARV},
                                {"jusk", 0}};

// What the log says when a file the screen asks for is not in the tree.
const char* const MISSING_FILE_SIGNS[] = {
    "Could not open", ") failed:",      "Unable to load",  "Failed to create background",
    "loading image",  "cannot be read", "not in the data", "not found!"};

class EditionBattleWindowTest : public CBattleWindowTest
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_NO_FATAL_FAILURE(CopyBuiltTree());
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        LOG_Close();
        // The lines that tell of a missing file are written below the screens' usual threshold.
        LOG_SetThreshold(MISSING_FILE_LEVEL);
        m_dwSavedFlags = g_dwEditionFlags;
        // Each edition's battle writes its own options when it opens.
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(false));
    }
    void TearDown() override
    {
        g_dwEditionFlags = m_dwSavedFlags;
        CBattleWindowTest::TearDown();
    }

    // The sample set-up as the preparation screen hands it over.
    static CDDInterModeData* MakeRecord()
    {
        CBattleSetupFile file;
        if (!ReadSample(file, "field_command"))
            return nullptr;
        TakeHumanPlayer(file);
        return HandOver(file);
    }
    template <class F> static bool PassUntil(F condition, int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pass();
            if (condition())
                return true;
        }
        return false;
    }
    // The log's lines that tell of a missing file, from the given length of the log on.
    static std::string MissingFileLines(size_t nFrom)
    {
        std::ifstream log(PLAT_ResolvePath("result.txt"));
        std::stringstream all;
        all << log.rdbuf();
        std::istringstream rest(all.str().substr(std::min(nFrom, all.str().size())));
        // Each with the line before it, which often names what was being loaded.
        std::string line, previous, found;
        while (std::getline(rest, line))
        {
            // An id that the edition's catalogue does not name is no file the tree lacks (the Yarv
            // catalogue has no unit sheets for some peoples of the sample armies).
            const bool bUnnamed = previous.find("Unknown fileid") != std::string::npos;
            for (const char* pSign : MISSING_FILE_SIGNS)
                if (line.find(pSign) != std::string::npos && !bUnnamed)
                    found += previous + "\n  " + line + "\n";
            previous = line;
        }
        return found;
    }
    static std::string LogTail()
    {
        std::ifstream log(PLAT_ResolvePath("result.txt"));
        std::stringstream all;
        all << log.rdbuf();
        const std::string text = all.str();
        return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
    }
    static size_t LogLength()
    {
        std::error_code ec;
        const auto n = std::filesystem::file_size(PLAT_ResolvePath("result.txt"), ec);
        return ec ? 0 : static_cast<size_t>(n);
    }
    // The battle opens in the edition and runs for a few seconds.
    void OpenBattle(const SEditionRow& row)
    {
        g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | row.dwFlag;
        // Not the player's first battle: the battle's help pages stay closed.
        ASSERT_TRUE(TEST_WriteOptionsWithHelpShown(CDlgHelp::HELP_BATTLE));
        CDDInterModeData* pRecord = MakeRecord();
        ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
        ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Screen()->GetBattle(), nullptr) << "the battle did not start";
        for (int i = 0; i < PASSES; ++i)
            Pass();
        ASSERT_NE(Screen(), nullptr) << "the battle screen left for mode "
                                     << (g_pCurrentMode ? g_pCurrentMode->GetModeType() : -1) << "\n"
                                     << LogTail();
    }
    static void Close()
    {
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }

    DWORD m_dwSavedFlags = GAME_EDITION_FLAGS;
};
} // namespace

TEST_F(EditionBattleWindowTest, EachEditionShowsItsOwnPanelsWithoutAMissingFile)
{
    for (const SEditionRow& row : EDITIONS)
    {
        SCOPED_TRACE(row.pName);
        const size_t nLogStart = LogLength();
        OpenBattle(row);
        if (HasFatalFailure())
            return;
        Shot(std::string("edition_") + row.pName);
        // The edition's own order panel: icon buttons without a flag, labelled plates in the others.
        CDDSprite* pForward = Screen()->GetScrollScene()->GetSprite(ARMY_FORWARD_BUTTON);
        ASSERT_NE(pForward, nullptr) << "no army panel";
        EXPECT_EQ(dynamic_cast<CDDRolloverCmdBtn*>(pForward) != nullptr, row.dwFlag != 0);
        // The division orders' menus stand built in the editions with labelled panels but Dolv's.
        EXPECT_EQ(Screen()->GetScrollScene()->GetSprite(22357) != nullptr,
                  (row.dwFlag & EDITION_MASK_OWN_FEATURES) != 0);
        // On the panel without order plates the bars stand under the generals' names, not on them.
        if (!(row.dwFlag & EDITION_MASK_OWN_FEATURES))
        {
            const C3DScrollScene& scene = *Screen()->GetScrollScene();
            const CDDSprite* pFace = scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + 0);
            ASSERT_NE(pFace, nullptr);
            ASSERT_NE(pFace->GetLabel(), nullptr);
            // The name's line is 12 pixels high in the portrait font.
            const int32_t nNameBottom = pFace->GetRect().top + BTTL3D::GetPortraitLabelOffset(true).y + 12;
            for (int32_t nBase : {BTTL3D::STRENGTH_BAR_BASE, BTTL3D::FATIGUE_BAR_BASE})
            {
                // (Only Dolv shows the fatigue.)
                const CDDSprite* pBar = scene.GetSprite(nBase + 0);
                if (pBar)
                {
                    EXPECT_GE(pBar->GetRect().top, nNameBottom) << nBase << " crosses the name";
                }
                else
                {
                    EXPECT_EQ(nBase, BTTL3D::FATIGUE_BAR_BASE);
                }
            }
            // The health bar ends above the name or stands beside it.
            const CDDSprite* pHealth = scene.GetSprite(BTTL3D::HEALTH_BAR_BASE + 0);
            ASSERT_NE(pHealth, nullptr);
            const CRect2i name(pFace->GetRect().left + BTTL3D::GetPortraitLabelOffset(true).x, nNameBottom - 12,
                               pFace->GetRect().right, nNameBottom);
            EXPECT_FALSE(pHealth->GetRect().Intersects(name)) << "the health bar touches the name";
        }
        EXPECT_EQ(MissingFileLines(nLogStart), "");
        Close();
    }
}

TEST_F(EditionBattleWindowTest, AGeneralOfTheEditionWithoutAFlagSpeaksFromHisPortrait)
{
    OpenBattle(EDITIONS[4]);
    if (HasFatalFailure())
        return;
    CArmy& army = *Screen()->GetBattle()->GetLocalArmy();
    CDivision* pSpeaker = army.GetDivision(0, false);
    ASSERT_NE(pSpeaker, nullptr);
    CDDSprite* pPortrait = Screen()->GetScrollScene()->GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + 0);
    ASSERT_NE(pPortrait, nullptr);
    ASSERT_TRUE(pPortrait->IsVisible());
    // Each portrait's order picture stays on its own portrait, above the general's name.
    for (int32_t n = 0; n < BTTL3D::PORTRAIT_COUNT; ++n)
    {
        const CDDSprite* pFace = Screen()->GetScrollScene()->GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + n);
        const CDDSprite* pOrder = Screen()->GetScrollScene()->GetSprite(BTTL3D::BIG_ORDER_PICTURE_BASE + n);
        if (!pFace || !pFace->IsVisible())
            continue;
        ASSERT_NE(pOrder, nullptr) << n;
        const CRect2i face = pFace->GetRect(), order = pOrder->GetRect();
        EXPECT_TRUE(order.left >= face.left && order.right <= face.right && order.top >= face.top) << n;
        EXPECT_LE(order.bottom, face.top + BTTL3D::GetPortraitLabelOffset(true).y) << n << " covers the name";
    }
    const size_t nLogStart = LogLength();
    army.PostPopupMessage(13, pSpeaker);
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() && Screen()->GetDialog()->m_nTextID == 38; }, 400))
        << "no words";
    auto* pPopup = dynamic_cast<CDlgBttlArmyPopupMsg*>(Screen()->GetDialog());
    ASSERT_NE(pPopup, nullptr);
    // The face stands over the portrait's place, which it hides; the bubble points right from it.
    EXPECT_EQ(pPopup->m_rcDialog.left, pPortrait->GetPosition().x - 15);
    EXPECT_EQ(pPopup->m_rcDialog.top, 553);
    EXPECT_FALSE(pPortrait->IsVisible());
    for (int i = 0; i < 10; ++i)
        Pass();
    // His card with its marks stands in the face picture, over the portrait's place.
    const CDDSprite* pCard = pPopup->GetSprite(CDlgBttlArmyPopupMsg::CARD_SPRITE_ID);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(pCard->GetPosition(), pPopup->GetTopLeft() + CPoint2i(15, 50));
    EXPECT_NE(pPopup->GetImageSet(CDlgBttlArmyPopupMsg::CARD_ICON_FIRST_ID), nullptr) << "no marks";
    Shot("edition_jusk_words");
    EXPECT_EQ(MissingFileLines(nLogStart), "");
    // The words close after their time, and the portrait comes back.
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 7500 / PASS_MS + 50));
    EXPECT_TRUE(pPortrait->IsVisible());
    // A general of the other side has no portrait on the panel: he speaks from the plain pop-up in
    // the corner, his small portrait in its top-left corner and his words beside it.
    CArmy* pEnemy = Screen()->GetBattle()->GetArmy(1 - army.GetArmyIndex());
    ASSERT_NE(pEnemy, nullptr);
    CDivision* pStranger = pEnemy->GetDivision(0, false);
    ASSERT_TRUE(pStranger && pStranger->GetGeneral());
    army.PostPopupMessage(13, pStranger);
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() && Screen()->GetDialog()->m_nTextID == 38; }, 400));
    pPopup = dynamic_cast<CDlgBttlArmyPopupMsg*>(Screen()->GetDialog());
    ASSERT_NE(pPopup, nullptr);
    ASSERT_NE(pPopup->m_pPortraitSprite, nullptr) << "no small portrait";
    EXPECT_EQ(pPopup->m_pPortraitSprite, pPopup->GetSprite(CDlgBttlArmyPopupMsg::MINI_PORTRAIT_ID));
    EXPECT_EQ(pPopup->m_pPortraitSprite->GetPosition(), pPopup->GetTopLeft() + CPoint2i(3, 3));
    EXPECT_EQ(pPopup->m_nHiddenPortraitSprite, -1);
    for (int i = 0; i < 10; ++i)
        Pass();
    Shot("edition_jusk_stranger_words");
    EXPECT_EQ(MissingFileLines(nLogStart), "");
    // A click on the words closes them; Ctrl with the right button on his portrait then opens his
    // division's panel: his card with its marks and the picture of the division's order.
    const HWND hWnd = g_pRenderer->GetWindow();
    const LPARAM lWords = MAKELPARAM(pPopup->GetTopLeft().x + 20, pPopup->GetTopLeft().y + 20);
    PLAT_PostMessage(hWnd, WM_MOUSEMOVE, 0, lWords);
    PLAT_PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lWords);
    PLAT_PostMessage(hWnd, WM_LBUTTONUP, 0, lWords);
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 20)) << "the words stay";
    const CRect2i face = pPortrait->GetRect();
    const LPARAM lParam = MAKELPARAM((face.left + face.right) / 2, (face.top + face.bottom) / 2);
    PLAT_PostMessage(hWnd, WM_MOUSEMOVE, 0, lParam);
    Pass();
    PLAT_PostMessage(hWnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, lParam);
    Pass();
    PLAT_PostMessage(hWnd, WM_RBUTTONUP, MK_CONTROL, lParam);
    ASSERT_TRUE(PassUntil([] { return dynamic_cast<CDlgBttlDivisionInfo*>(Screen()->GetDialog()) != nullptr; }, 20))
        << "no division panel";
    const CDDDialog* pPanel = Screen()->GetDialog();
    EXPECT_NE(pPanel->GetImageSet(CDlgBttlDivisionInfo::ICON_FIRST_ID), nullptr) << "no marks";
    EXPECT_NE(pPanel->GetSprite(CDlgBttlDivisionInfo::ORDER_ICON_ID), nullptr) << "no order picture";
    for (int i = 0; i < 3; ++i)
        Pass();
    Shot("edition_jusk_division_panel");
    EXPECT_EQ(MissingFileLines(nLogStart), "");
    Close();
}

// In the Cirn edition the division panel's Abilities button, clicked, opens the selected general's
// abilities beside it as labelled items; a click on the field closes them.
TEST_F(EditionBattleWindowTest, TheAbilitiesButtonOpensTheGeneralsAbilitiesBesideIt)
{
    OpenBattle(EDITIONS[0]);
    if (HasFatalFailure())
        return;
    const size_t nLogStart = LogLength();
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    CDivision* pDivision = Screen()->GetBattle()->GetLocalArmy()->GetDivision(0, false);
    ASSERT_NE(pDivision, nullptr);
    ASSERT_NE(pDivision->GetGeneral(), nullptr);
    // Wind, fire and heal (the first, second and seventeenth abilities).
    pDivision->GetGeneral()->m_dwAbilities = 0x1 | 0x2 | 0x10000;
    Screen()->GetInput()->SelectDivision(pDivision->GetDivisionNo(), true, true);
    for (int i = 0; i < 3; ++i)
        Pass();
    const CDDSprite* pButton = scene.GetSprite(CDDModeBattle3DInput::ABILITY_BUTTON_ID);
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->IsVisible()) << "the division panel shows with the selection";
    const HWND hWnd = g_pRenderer->GetWindow();
    auto click = [&](CPoint2i point)
    {
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        PLAT_PostMessage(hWnd, WM_MOUSEMOVE, 0, lParam);
        Pass();
        PLAT_PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        Pass();
        PLAT_PostMessage(hWnd, WM_LBUTTONUP, 0, lParam);
        for (int i = 0; i < 3; ++i)
            Pass();
    };
    const std::vector<BYTE> before = Shot("edition_cirn_ability_button");
    click(CPoint2i(pButton->GetPosition().x + 20, pButton->GetPosition().y + 10));
    const std::vector<BYTE> frame = Shot("edition_cirn_ability_menu");
    const int32_t anShown[] = {22357, 22358, 22373};
    for (int32_t nID : anShown)
    {
        const CDDSprite* pItem = scene.GetSprite(nID);
        ASSERT_NE(pItem, nullptr) << nID;
        EXPECT_TRUE(pItem->IsVisible()) << nID;
        EXPECT_LT(pItem->GetPosition().x, pButton->GetPosition().x) << nID;
    }
    EXPECT_FALSE(scene.GetSprite(22359)->IsVisible()) << "water is not his";
    // The items are drawn where they lie: most of the wind item's place changed with the click.
    const CDDSprite* pWind = scene.GetSprite(22357);
    int32_t nChanged = 0, nPixels = 0;
    for (int32_t y = pWind->GetPosition().y + 2; y < pWind->GetPosition().y + 19; ++y)
        for (int32_t x = pWind->GetPosition().x + 2; x < pWind->GetPosition().x + 138; ++x, ++nPixels)
        {
            const size_t n = (static_cast<size_t>(y) * GAME_SCREEN_WIDTH + x) * 3;
            nChanged += before[n] != frame[n] || before[n + 1] != frame[n + 1] || before[n + 2] != frame[n + 2];
        }
    EXPECT_GT(nChanged, nPixels / 2);
    EXPECT_EQ(MissingFileLines(nLogStart), "");
    // A click on the field closes the menu.
    click(CPoint2i(512, 300));
    EXPECT_FALSE(scene.GetSprite(22357)->IsVisible());
    Close();
}

// The edition without a flag shows the camera buttons on its right-hand panel: clicked, the five
// zoom steps set the camera's distance and the camera-views button looks at the army from behind
// again; a compass button turns the view. The Cirn edition has only the compass buttons, hidden.
TEST_F(EditionBattleWindowTest, TheCameraButtonsZoomTurnAndShowTheArmyAgain)
{
    OpenBattle(EDITIONS[0]);
    if (HasFatalFailure())
        return;
    for (int32_t nID : {137, 141, CDDModeBattle3DInput::CAMERA_VIEWS_BUTTON_ID})
        EXPECT_EQ(Screen()->GetScrollScene()->GetSprite(nID), nullptr) << nID;
    ASSERT_NE(Screen()->GetScrollScene()->GetSprite(143), nullptr);
    EXPECT_FALSE(Screen()->GetScrollScene()->GetSprite(143)->IsVisible());
    Close();
    OpenBattle(EDITIONS[4]);
    if (HasFatalFailure())
        return;
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    const HWND hWnd = g_pRenderer->GetWindow();
    auto click = [&](int32_t nID)
    {
        const CDDSprite* pButton = scene.GetSprite(nID);
        ASSERT_NE(pButton, nullptr) << nID;
        ASSERT_TRUE(pButton->IsVisible()) << nID;
        const LPARAM lParam = MAKELPARAM(pButton->GetPosition().x + 8, pButton->GetPosition().y + 8);
        PLAT_PostMessage(hWnd, WM_MOUSEMOVE, 0, lParam);
        Pass();
        PLAT_PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        Pass();
        PLAT_PostMessage(hWnd, WM_LBUTTONUP, 0, lParam);
        for (int i = 0; i < 3; ++i)
            Pass();
    };
    // The normal limits: 80 to 95, the usual distance 81.
    const struct
    {
        int32_t nButton;
        int32_t nDistance;
    } steps[] = {{141, 80}, {138, 85}, {137, 95}, {140, 90}, {139, 81}};
    for (const auto& step : steps)
    {
        click(step.nButton);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(scene.m_nZoom, step.nDistance) << step.nButton;
        EXPECT_FALSE(dynamic_cast<CDDCmdBtn*>(scene.GetSprite(step.nButton))->IsActive()) << step.nButton;
    }
    Shot("edition_jusk_camera_buttons");
    // Turned away and brought close, the camera-views button shows the army from behind, afar.
    COrientation turned;
    turned.SetAngle(Screen()->GetBattle()->GetLocalArmy()->m_Orientation.GetAngle() + 120.0f);
    scene.SetViewOrientation(turned);
    click(CDDModeBattle3DInput::CAMERA_VIEWS_BUTTON_ID);
    if (HasFatalFailure())
        return;
    EXPECT_FLOAT_EQ(scene.GetViewOrientation().GetAngle(),
                    Screen()->GetBattle()->GetLocalArmy()->m_Orientation.GetAngle());
    EXPECT_EQ(scene.m_nZoom, 95);
    // The compass buttons stay hidden under the panels; pressed and released, one turns the view
    // to its side about the ground seen in the middle of the screen (looked at from above).
    scene.AddTilt(90.0f);
    const CBattlefield& field = *Screen()->GetBattle()->GetBattlefield();
    Screen()->GetInput()->CentreOnField(CPoint2i(field.GetWidth() / 2, field.GetHeight() / 2));
    auto groundInTheMiddle = [&scene]
    {
        const CPoint2i centre(g_pRenderer->GetWidth() / 2, g_pRenderer->GetHeight() / 2);
        return scene.ScreenToField(centre, false, false, 0) - scene.m_rcField.GetTopLeft();
    };
    const CPoint2i middle = groundInTheMiddle();
    ASSERT_TRUE(Screen()->GetInput()->PressCameraButton(143));
    EXPECT_TRUE(dynamic_cast<CDDCmdBtn*>(scene.GetSprite(143))->IsActive());
    Screen()->GetInput()->OnCameraButton();
    EXPECT_FLOAT_EQ(scene.GetViewOrientation().GetAngle(), 90.0f);
    EXPECT_FALSE(dynamic_cast<CDDCmdBtn*>(scene.GetSprite(143))->IsActive());
    const CPoint2i after = groundInTheMiddle();
    EXPECT_NEAR(after.x, middle.x, 50);
    EXPECT_NEAR(after.y, middle.y, 50);
    Close();
}
