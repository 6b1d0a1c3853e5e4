// The player commands a battle in the real window, through the X server like a player: the battle
// screen opens on the field_command sample set-up (army 0 the local player's), built from its
// hand-over record as the program builds a screen, and xdotool moves the mouse, clicks and presses
// keys. A click on a soldier selects his division, a right click on the field orders it there and
// the order record runs at its step and the division walks; a box and a hot key select; the arrow
// keys move the camera. The screenshots (<build>/tests/screens/command_*.png) show the steps. The
// battle is recorded, and the battle runner plays the replay back to the same hash. A second
// battle opens the Esc menu (the battle stands still under it), asks before a retreat from the
// division panel's button, moves a division with the panel's move button, changes its formation
// with a square of the formation panel, chooses a division by its general's portrait, closes a
// general's talk bubble with a click, and ends with the victory dialog's answer.
#include "BattleRun.h"
#include "BattleWindowTest.h"
#include "army/Army.h"
#include "battle/BattlePortraitIcons.h"
#include "battle/BattleSetupFile.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"
#include "battlefield/Battlefield.h"
#include "dialogs/DDDlgEscMenu.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "foundation/BattleGlobals.h"
#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/DirectSound.h"
#include "platform/KeyState.h"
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
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/GLRenderer.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "units/Player.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const char* REPLAY_NAME = "window_command";
// The player's id when he takes an army of the computers.
constexpr int32_t PLAYER_ID = 4711;
class BattleCommandWindowTest : public CBattleWindowTest
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        if (system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing (scripts/packages.txt lists it)";
        ASSERT_NO_FATAL_FAILURE(CopyBuiltTree());
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(true));
    }

    // The sample set-up as the preparation screen hands it over, recorded under REPLAY_NAME.
    // bCommandArmy0: the player takes army 0 of a set-up fought by computers alone.
    static CDDInterModeData* MakeRecord(const char* szSetup = "field_command", bool bCommandArmy0 = false)
    {
        CBattleSetupFile file;
        if (!ReadSample(file, szSetup))
            return nullptr;
        if (bCommandArmy0)
        {
            file.m_Setup.m_aArmies[0].m_Player.m_eType = CPlayer::PLAYER_HUMAN;
            file.m_Setup.m_aArmies[0].m_Player.m_nPlayerID = PLAYER_ID;
        }
        TakeHumanPlayer(file);
        CDDInterModeData* pRecord = HandOver(file);
        auto* pSetup = static_cast<CBattleInfo*>(pRecord->m_pData);
        pSetup->SetReplayName(REPLAY_NAME);
        pSetup->m_bRecordReplay = 1;
        std::error_code ec;
        std::filesystem::create_directories(
            std::filesystem::path(PLAT_ResolvePath(CReplayBttlData::GetReplayPath(REPLAY_NAME).c_str())).parent_path(),
            ec);
        return pRecord;
    }
    static CDDModeBattle3DInput& Input() { return *Screen()->GetInput(); }
    static CBattle& Battle() { return *Screen()->GetBattle(); }
    // Passes, with a little real time for the X server, until the condition holds (at most n).
    template <class F> static bool PassUntil(F condition, int n = 150)
    {
        for (int i = 0; i < n; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Pass();
            if (condition())
                return true;
        }
        return false;
    }
    void Xdo(const std::string& arguments)
    {
        const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
        EXPECT_EQ(system(command.c_str()), 0) << command;
    }
    std::string Window() const { return "--window " + m_strWindow + " "; }
    static void Shot(const std::string& name) { s_frames[name] = CBattleWindowTest::Shot(name); }
    static size_t Differing(const std::string& a, const std::string& b)
    {
        size_t n = 0;
        for (size_t i = 0; i < s_frames[a].size() && i < s_frames[b].size(); i += 3)
            if (std::abs(s_frames[a][i] - s_frames[b][i]) + std::abs(s_frames[a][i + 1] - s_frames[b][i + 1]) +
                    std::abs(s_frames[a][i + 2] - s_frames[b][i + 2]) >
                30)
                ++n;
        return n;
    }
    // A screen point over a soldier of the division of army 0, found by the scene's own picking.
    static bool FindSoldier(int32_t nDivNo, CPoint2i& point)
    {
        C3DScrollScene* pScene = Screen()->GetScrollScene();
        for (int32_t y = 200; y < 600; y += 3)
            for (int32_t x = 200; x < 900; x += 3)
                if (const CBillboardInst* pInst = pScene->PickBillboardInst(CPoint2i(x, y)))
                    if (pInst->m_nId <= CDDModeBattle3DInput::UNIT_BILLBOARD_LIMIT && pInst->m_nId / 2000 == 0 &&
                        (pInst->m_nId % 2000) / 80 == nDivNo)
                    {
                        point = CPoint2i(x, y);
                        return true;
                    }
        return false;
    }
    // The battle of the sample set-up on the screen, our window focused, the mouse over the field.
    void StartBattle(const char* szSetup = "field_command", bool bCommandArmy0 = false)
    {
        CDDInterModeData* pRecord = MakeRecord(szSetup, bCommandArmy0);
        ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
        ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
        ASSERT_EQ(Battle().m_nLocalArmyIndex, 0);
        for (int i = 0; i < 20; ++i)
            Pass();
        // Our own window, focused without a window manager.
        FILE* pSearch =
            popen(("xdotool search --pid " + std::to_string(getpid()) + " --name '^Cirn$' 2>/dev/null").c_str(), "r");
        ASSERT_NE(pSearch, nullptr);
        char line[64] = {};
        if (fgets(line, sizeof(line), pSearch))
            m_strWindow = std::string(line, strcspn(line, "\n"));
        pclose(pSearch);
        ASSERT_FALSE(m_strWindow.empty()) << "no window";
        Xdo("windowfocus --sync " + m_strWindow);
        Xdo("mousemove " + Window() + "512 300");
        PassUntil([] { return Input().m_bMouseSeen; });
    }
    // The pointer goes there and rests a few passes before the click, so that the screen has seen
    // it arrive.
    void ClickAt(CPoint2i point, int nPassesAfter = 5)
    {
        Xdo("mousemove --sync " + Window() + At(point));
        PassUntil([] { return false; }, 10);
        Xdo("click " + Window() + "1");
        PassUntil([] { return false; }, nPassesAfter);
    }
    static std::string At(CPoint2i point) { return std::to_string(point.x) + " " + std::to_string(point.y); }

    std::string m_strWindow;
    static inline std::map<std::string, std::vector<BYTE>> s_frames;
};
} // namespace

TEST_F(BattleCommandWindowTest, ThePlayerSelectsOrdersAndMovesTheCameraWithRealInput)
{
    StartBattle();
    if (HasFatalFailure())
        return;
    Shot("command_start");
    // The battle opens behind the player's army (looking south here); the clicks and drags below
    // are measured in a closer, steeper view that looks north.
    Screen()->GetScrollScene()->SetViewOrientation(COrientation());
    Screen()->GetScrollScene()->SetZoom(70, false);
    Screen()->GetScrollScene()->AddTilt(90.0f);

    // The hot key '2' selects division 1 alone and brings the camera over it.
    Xdo("key " + Window() + "2");
    ASSERT_TRUE(PassUntil([] { return Input().GetSelectedDivisions() == std::vector<int32_t>{1}; }))
        << "the hot key selected nothing";
    for (int i = 0; i < 10; ++i)
        Pass();
    Shot("command_hotkey");

    // A click on a soldier of division 2 selects his division.
    CPoint2i soldier;
    ASSERT_TRUE(FindSoldier(2, soldier)) << "no soldier of division 2 in view";
    Xdo("mousemove " + Window() + At(soldier) + " click 1");
    ASSERT_TRUE(PassUntil([] { return Input().GetSelectedDivisions() == std::vector<int32_t>{2}; }))
        << "the click selected nothing";

    // A right click on open ground sends it there: the record runs at its step, the division goes.
    CDivision& division = *Battle().GetLocalArmy()->GetDivision(2, false);
    const CPoint2i start = division.GetPosition();
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    CPoint2i ground(512, 520);
    const CPoint2i target = scene.ScreenToField(ground, false, false, 0) - scene.m_rcField.GetTopLeft();
    const int32_t nRecorded = Battle().m_ReplayData.m_lstOrderInfo.GetCount();
    // The button goes down on the point, the drag turns the marker and the facing, the release orders.
    Xdo("mousemove " + Window() + At(ground) + " mousedown 3");
    ASSERT_TRUE(PassUntil([] { return Input().m_bDestMarkerShown; })) << "no destination marker";
    Xdo("mousemove " + Window() + At(CPoint2i(ground.x + 120, ground.y + 10)));
    PassUntil([] { return Input().GetOrders().m_DivOrderRequest.IsFacingDragged(); }, 40);
    Shot("command_drag");
    Xdo("mouseup " + Window() + "3");
    ASSERT_TRUE(PassUntil([&] { return Battle().m_ReplayData.m_lstOrderInfo.GetCount() > nRecorded; }))
        << "the right button made no order record";
    const COrder* pRecorded = nullptr;
    for (const COrderInformation* pOrderRecord : Battle().m_ReplayData.m_lstOrderInfo)
        pRecorded = pOrderRecord->GetOrder();
    ASSERT_NE(pRecorded, nullptr);
    EXPECT_LT(std::abs(pRecorded->m_Facing.GetAngle() - 90.0f), 20.0f) << "the dragged facing looks east";
    ASSERT_TRUE(PassUntil([&] { return Battle().m_PendingOrderList.IsEmpty(); })) << "the record never ran";
    const auto distance = [&](CPoint2i p) { return std::hypot(double(p.x - target.x), double(p.y - target.y)); };
    EXPECT_LT(distance(division.m_Order.m_ptTarget), 200.0) << "the division took the player's point";
    ASSERT_TRUE(PassUntil([&] { return distance(division.GetPosition()) < distance(start) - 150.0; }, 400))
        << "the division did not walk to the point";
    Shot("command_ordered");

    // A box around a soldier of division 3 (from above his head to below his feet) selects division 3.
    CPoint2i boxed;
    ASSERT_TRUE(FindSoldier(3, boxed)) << "no soldier of division 3 in view";
    Xdo("mousemove " + Window() + At(CPoint2i(boxed.x - 14, boxed.y - 8)) + " mousedown 1");
    PassUntil([] { return Input().m_rcSelection.left != 0; }, 40);
    Xdo("mousemove " + Window() + At(CPoint2i(boxed.x + 14, boxed.y + 40)));
    PassUntil([&] { return Input().m_rcSelection.right == boxed.x + 14; }, 40);
    Shot("command_box");
    Xdo("mouseup " + Window() + "1");
    ASSERT_TRUE(PassUntil(
        []
        {
            const std::vector<int32_t>& selected = Input().GetSelectedDivisions();
            return std::find(selected.begin(), selected.end(), 3) != selected.end();
        }))
        << "the box selected nothing";
    EXPECT_EQ(std::count(Input().GetSelectedDivisions().begin(), Input().GetSelectedDivisions().end(), 2), 0)
        << "the box replaced the selection";

    // The arrow key scrolls the camera; the pictures before and after differ.
    Xdo("mousemove " + Window() + "512 300");
    for (int i = 0; i < 5; ++i)
        Pass();
    Shot("command_before_scroll");
    const CPoint2i before = scene.m_ptCentre;
    Xdo("keydown " + Window() + "Right");
    PassUntil([&] { return scene.m_ptCentre.x > before.x + 1500; }, 200);
    Xdo("keyup " + Window() + "Right");
    for (int i = 0; i < 5; ++i)
        Pass();
    Shot("command_scrolled");
    EXPECT_NE(scene.m_ptCentre, before);
    EXPECT_GT(Differing("command_before_scroll", "command_scrolled"), 20000u) << "the view did not move";

    // The recorded battle plays back in the runner to the screen's hash.
    const int32_t nSteps = Screen()->GetStepCount();
    const uint64_t screenHash = Battle().Hash();
    Screen()->SignalModeChange(MODE_MENU);
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
    SBattleRunOptions options;
    options.strReplayName = REPLAY_NAME;
    options.nSteps = nSteps;
    SBattleRunResult result;
    std::string strError;
    ASSERT_TRUE(BR_RunBattle(options, result, strError)) << strError;
    EXPECT_EQ(result.nSteps, nSteps);
    EXPECT_EQ(result.hash, screenHash) << "the replay of the commanded battle differs";
}

TEST_F(BattleCommandWindowTest, EscPausesTheBattleThePanelsOrdersAndTheEndDialogLeadsOn)
{
    StartBattle();
    if (HasFatalFailure())
        return;

    // Esc opens the menu; while it is open the battle takes no step.
    Xdo("key " + Window() + "Escape");
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() && Screen()->GetDialog()->m_nDialogID == 57; }))
        << "Esc opened no menu";
    const int32_t nStepsAtMenu = Screen()->GetStepCount();
    PassUntil([] { return false; }, 90);
    EXPECT_EQ(Screen()->GetStepCount(), nStepsAtMenu) << "the battle went on under the menu";
    Shot("command_escmenu");
    // A battle is never saved, and no game is loaded into it: both entries stand translucent and a
    // click on them leaves the menu as it is.
    auto* pMenu = dynamic_cast<CDDDlgEscMenuBexa*>(Screen()->GetDialog());
    ASSERT_NE(pMenu, nullptr);
    EXPECT_FALSE(pMenu->m_bSaveAllowed);
    EXPECT_FALSE(pMenu->m_bLoadAllowed);
    for (const int32_t nEntry : {CDDDlgEscMenuBexa::SAVE_ID, CDDDlgEscMenuBexa::LOAD_ID})
    {
        const CDDSprite* pEntry = pMenu->GetSprite(nEntry);
        ASSERT_NE(pEntry, nullptr);
        ClickAt(pEntry->GetPosition() + CPoint2i(pEntry->m_nWidth / 2, pEntry->m_nHeight / 2));
        EXPECT_EQ(Screen()->GetDialog(), pMenu) << nEntry;
        EXPECT_EQ(pMenu->m_nSelection, CDDDlgEscMenu::SELECT_NONE) << nEntry;
        EXPECT_EQ(pMenu->m_pSubDialog, nullptr) << nEntry;
    }
    EXPECT_EQ(Screen()->GetStepCount(), nStepsAtMenu) << "the battle went on under the menu";
    // The return tab at the right edge closes it and the battle goes on.
    ClickAt(CPoint2i(920, 550));
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 200)) << "the menu did not close";
    ASSERT_TRUE(PassUntil([&] { return Screen()->GetStepCount() > nStepsAtMenu + 5; })) << "the battle stayed paused";

    // The retreat asks first; Yes sends the selected division away with a record of its own.
    Xdo("key " + Window() + "2");
    ASSERT_TRUE(PassUntil([] { return Input().GetSelectedDivisions() == std::vector<int32_t>{1}; }));
    // The retreat button of the division panel.
    ClickAt(CPoint2i(645 + 121 + 40, 6 + 66 + 11));
    ASSERT_TRUE(Screen()->GetDialog() && Screen()->GetDialog()->m_nTextID == CDDModeBattle3D::RETREAT_DIALOG_ID)
        << "the retreat button asked nothing";
    Shot("command_retreat_question");
    const int32_t nRecorded = Battle().m_ReplayData.m_lstOrderInfo.GetCount();
    Xdo("key " + Window() + "y");
    ASSERT_TRUE(PassUntil([&] { return Battle().m_ReplayData.m_lstOrderInfo.GetCount() > nRecorded; }))
        << "the confirmed retreat made no order record";
    const COrder* pRecorded = nullptr;
    for (const COrderInformation* pOrderRecord : Battle().m_ReplayData.m_lstOrderInfo)
        pRecorded = pOrderRecord->GetOrder();
    ASSERT_NE(pRecorded, nullptr);
    EXPECT_EQ(pRecorded->m_nType, ORDER_RETREAT);

    // The move button of the division panel waits for a target; a click on the ground gives it.
    const int32_t nBeforeMove = Battle().m_ReplayData.m_lstOrderInfo.GetCount();
    ClickAt(CPoint2i(645 + 121 + 40, 6 + 22 + 11));
    ASSERT_TRUE(Input().GetOrders().m_DivOrderRequest.m_bAwaitingTarget) << "the move button armed no order";
    Shot("command_panel_move");
    ClickAt(CPoint2i(512, 520));
    ASSERT_TRUE(PassUntil([&] { return Battle().m_ReplayData.m_lstOrderInfo.GetCount() > nBeforeMove; }))
        << "the panel's move made no order record";
    for (const COrderInformation* pOrderRecord : Battle().m_ReplayData.m_lstOrderInfo)
        pRecorded = pOrderRecord->GetOrder();
    EXPECT_EQ(pRecorded->m_nType, ORDER_MOVE);

    // The formation button opens the division panel of formation squares; a square changes the
    // selected division's formation with a record of its own.
    ClickAt(CPoint2i(645 + 40, 6 + 33 + 11));
    const CFormationOrderPanel& panel = Input().m_DivFormationPanel;
    ASSERT_TRUE(panel.m_bShown) << "the formation button opened no panel";
    ASSERT_GE(panel.m_FormIDsIndexedBySqNums.size(), 2u);
    const CDDSprite* pSquare =
        Screen()->GetScrollScene()->GetSprite(CFormationOrderPanel::DIV_IDS.nSquareSpriteBase + 1);
    ASSERT_NE(pSquare, nullptr);
    ASSERT_TRUE(pSquare->IsVisible());
    Shot("command_formation_panel");
    const int32_t nBeforeFormation = Battle().m_ReplayData.m_lstOrderInfo.GetCount();
    ClickAt(pSquare->GetPosition() + CPoint2i(pSquare->m_nWidth / 2, pSquare->m_nHeight / 2));
    ASSERT_TRUE(PassUntil([&] { return Battle().m_ReplayData.m_lstOrderInfo.GetCount() > nBeforeFormation; }))
        << "the formation square made no order record";
    for (const COrderInformation* pOrderRecord : Battle().m_ReplayData.m_lstOrderInfo)
        pRecorded = pOrderRecord->GetOrder();
    EXPECT_EQ(pRecorded->m_nFormationID, panel.m_FormIDsIndexedBySqNums[1]);
    EXPECT_FALSE(panel.m_bShown);

    // A click on the first general's portrait chooses his division alone.
    const CDDSprite* pPortrait = Screen()->GetScrollScene()->GetSprite(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST);
    ASSERT_NE(pPortrait, nullptr);
    ClickAt(pPortrait->GetPosition() + CPoint2i(40, 30));
    EXPECT_EQ(Input().GetSelectedDivisions(), std::vector<int32_t>{0}) << "the portrait chose nothing";
    // Its portrait stands raised, the one chosen before is lowered again.
    const CDDSprite* pSecond = Screen()->GetScrollScene()->GetSprite(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST + 1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pPortrait->GetPosition().y + 15, pSecond->GetPosition().y);

    // Ctrl with the right button on a portrait shows its division's panel; a click closes it.
    Xdo("mousemove --sync " + Window() + At(pPortrait->GetPosition() + CPoint2i(40, 30)));
    PassUntil([] { return false; }, 10);
    // Ctrl goes through the X server's own input (not sent to the window), so that the button's
    // message carries it; a few passes between, as a player's hands would leave.
    Xdo("keydown ctrl");
    PassUntil([] { return false; }, 5);
    Xdo("click 3");
    PassUntil([] { return false; }, 5);
    Xdo("keyup ctrl");
    ASSERT_TRUE(PassUntil(
        [] {
            return Screen()->GetDialog() &&
                   Screen()->GetDialog()->m_nTextID == CDDModeBattle3D::DIVISION_INFO_DIALOG_ID;
        }))
        << "Ctrl with the right button showed no division panel";
    Shot("command_division_panel");
    EXPECT_EQ(Input().GetSelectedDivisions(), std::vector<int32_t>{0}) << "the panel changed the selection";
    ClickAt(CPoint2i(512, 300));
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 50)) << "the click left the panel open";

    // F1 slides the help pages in; once they rest a click closes them.
    Xdo("key " + Window() + "F1");
    ASSERT_TRUE(
        PassUntil([] { return Screen()->GetDialog() && Screen()->GetDialog()->m_nDialogID == DIALOG_TYPE_HELP; }))
        << "F1 showed no help";
    ASSERT_TRUE(PassUntil(
        []
        {
            const auto* pHelp = dynamic_cast<const CDlgHelp*>(Screen()->GetDialog());
            return pHelp && pHelp->m_bReadyToClose;
        }))
        << "the help page did not come to rest";
    Pass();
    Shot("command_help");
    ClickAt(CPoint2i(512, 300));
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 50)) << "the click left the help open";

    // A general speaks: his talk bubble opens while the battle goes on, and a click on it closes it.
    CDivision* pSpeaker = Battle().GetLocalArmy()->GetDivision(0, false);
    ASSERT_NE(pSpeaker, nullptr);
    Battle().GetLocalArmy()->PostPopupMessage(13, pSpeaker);
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() && Screen()->GetDialog()->m_nTextID == 38; }))
        << "no talk bubble";
    const int32_t nStepsAtBubble = Screen()->GetStepCount();
    for (int i = 0; i < 10; ++i)
        Pass();
    EXPECT_GT(Screen()->GetStepCount(), nStepsAtBubble) << "the battle stood still under the bubble";
    Shot("command_talk_bubble");
    const CRect2i rcBubble = Screen()->GetDialog()->m_rcDialog;
    ClickAt(CPoint2i(rcBubble.left + 300, rcBubble.top + 50));
    ASSERT_TRUE(PassUntil([] { return Screen()->GetDialog() == nullptr; }, 50)) << "the click left the bubble open";

    // The hostile army is beaten: the victory dialog shows after its delay (the battle sped up
    // to reach it), the battle runs on beneath it, and leaving the field ends the battle for the
    // next screen.
    Screen()->SetStepsPerPass(CDDModeBattle3D::MAX_STEPS_PER_PASS);
    for (CArmy* pArmy : Battle().GetArmyList())
        if (pArmy != Battle().GetLocalArmy())
            pArmy->m_bDefeated = true;
    // The generals may speak first (the beaten armies' words): each bubble is clicked away, and
    // the end dialog follows them.
    const auto endDialogShows = [this]
    {
        const CDDDialog* pDialog = Screen()->GetDialog();
        if (pDialog && pDialog->m_nDialogID == DIALOG_TYPE_CLICKABLE_IMAGE)
        {
            ClickAt(CPoint2i(pDialog->m_rcDialog.left + 300, pDialog->m_rcDialog.top + 50));
            return false;
        }
        return Screen()->IsEndDialogOpened() && pDialog && pDialog->m_nDialogID == DIALOG_TYPE_MESSAGE_WITH_OPTIONS;
    };
    ASSERT_TRUE(PassUntil(endDialogShows, 400)) << "no end dialog";
    for (int i = 0; i < 10; ++i)
        Pass();
    Shot("command_end_dialog");
    // The second option (leave the field), then OK.
    ClickAt(CPoint2i(497, 492));
    ClickAt(CPoint2i(457, 522), 0);
    // The pass that closes the dialog asks for the next screen; the one after would change to it.
    bool bConfirmed = false, bOver = false;
    ASSERT_TRUE(PassUntil(
        [&]
        {
            if (!Screen())
                return true;
            bConfirmed = Battle().m_bEndConfirmed;
            bOver = Battle().m_bBattleOver;
            return Screen()->IsModeChangePending();
        },
        100))
        << "the end dialog led nowhere";
    EXPECT_TRUE(bConfirmed);
    EXPECT_TRUE(bOver);
}

TEST_F(BattleCommandWindowTest, TheFriendlyArmysGeneralsAndThePortraitSignsShow)
{
    // Four armies, two a side: the player takes army 0, and army 2 of the computer fights beside him.
    StartBattle("four_armies_reserves", true);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Input().GetOrders().m_nFriendArmyIndex, 2) << "the allied computer army was not found";
    C3DScrollScene* pScene = Screen()->GetScrollScene();
    CArmy* pFriend = Battle().GetArmy(2);
    ASSERT_NE(pFriend, nullptr);
    std::vector<int32_t> friendDivisions;
    for (int32_t n = 0; n < 12; ++n)
        if (pFriend->GetDivision(n, false) && pScene->GetSprite(BTTL3D::FRIEND_PORTRAIT_BASE + n))
            friendDivisions.push_back(n);
    ASSERT_FALSE(friendDivisions.empty()) << "the friendly army got no mini portraits";

    // Under every big portrait the plate names its division's order.
    CArmy* pLocal = Battle().GetLocalArmy();
    for (int32_t n : {0, 1})
    {
        const CDDSprite* pPlate = pScene->GetSprite(BTTL3D::ORDER_LABEL_BASE + n);
        ASSERT_NE(pPlate, nullptr) << "division " << n << " has no order plate";
        const auto* pLabel = static_cast<const CTextBlock*>(pPlate->GetLabel());
        ASSERT_NE(pLabel, nullptr);
        const CTextBlock* pTag = g_pLocalTextManager->GetTextBlockByTag(
            BTTL3D::GetOrderLabelTag(pLocal->GetDivision(n, false)->GetOrderType()));
        ASSERT_NE(pTag, nullptr);
        EXPECT_EQ(pLabel->GetTextString(), pTag->GetTextString());
        EXPECT_TRUE(pPlate->IsVisible());
    }
    // A panicking leader shows the panic picture over his general's portrait.
    CUnit* pLeader = pLocal->GetDivision(0, false)->GetLeaderUnit(false, true, false);
    ASSERT_NE(pLeader, nullptr);
    pLeader->SetEmotion(1, 400);
    PassUntil([] { return false; }, 3);
    const CDDSprite* pFeeling = pScene->GetSprite(BTTL3D::EMOTION_ICON_BASE + 0);
    ASSERT_NE(pFeeling, nullptr) << "the leader's panic shows no sign";
    EXPECT_TRUE(pFeeling->IsVisible());
    EXPECT_EQ(pFeeling->GetImageSet(), pScene->GetImageSet(BTTL3D::EMOTION_SET_PANIC));
    Shot("command_portrait_signs");

    // The friendly generals wait hidden; Tab turns the panel to them and back.
    for (int32_t n : friendDivisions)
        EXPECT_FALSE(pScene->GetSprite(BTTL3D::FRIEND_PORTRAIT_BASE + n)->IsVisible());
    const CDDSprite* pOwn = pScene->GetSprite(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_TRUE(pOwn->IsVisible());
    Xdo("key " + Window() + "Tab");
    ASSERT_TRUE(PassUntil([] { return Screen()->GetPortraitPanelArmy() != 0; })) << "Tab did not turn the panel";
    PassUntil([] { return false; }, 3);
    for (int32_t n : friendDivisions)
        EXPECT_TRUE(pScene->GetSprite(BTTL3D::FRIEND_PORTRAIT_BASE + n)->IsVisible()) << "friendly division " << n;
    EXPECT_FALSE(pOwn->IsVisible());
    EXPECT_FALSE(pFeeling->IsVisible()) << "a hidden portrait's sign stayed";
    Shot("command_friend_portraits");
    Xdo("key " + Window() + "Tab");
    ASSERT_TRUE(PassUntil([] { return Screen()->GetPortraitPanelArmy() == 0; }));
    PassUntil([] { return false; }, 3);
    EXPECT_TRUE(pOwn->IsVisible());
    for (int32_t n : friendDivisions)
        EXPECT_FALSE(pScene->GetSprite(BTTL3D::FRIEND_PORTRAIT_BASE + n)->IsVisible());
}
