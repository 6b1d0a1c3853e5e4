// What the army does for the battle around it: it keeps the pop-up messages of its units and flags,
// sounds its drum once the battle has a sound manager, and places its divisions' units on ground
// they can stand on when the battle starts.
#include "ArmyAIFixtures.h"

#include "battlefield/BattlePathController.h"
#include "battlefield/BattlefieldView.h"
#include "units/MoraleDrum.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t POPUP_GENERAL_KILLED = 45;

class CSoundRecordingView : public CBattlefieldView
{
public:
    void PlaySound(int32_t nSoundID, DWORD, int32_t, int32_t, const CPoint2i&) override
    {
        m_Sounds.push_back(nSoundID);
    }
    void PlaySoundAt(int32_t nSoundID, const CPoint2i&) override { m_SoundsAt.push_back(nSoundID); }
    std::vector<int32_t> m_Sounds;
    std::vector<int32_t> m_SoundsAt;
};

std::vector<std::pair<int32_t, const void*>> Messages(const CArmy& army)
{
    std::vector<std::pair<int32_t, const void*>> messages;
    for (const CPopupMsgDataSet* pRecord : army.m_PopupMsgList)
        messages.emplace_back(pRecord->m_nMessageID, pRecord->m_pSubject);
    return messages;
}
} // namespace

TEST_F(CArmyAITest, UnitsAndFlagsPostTheirMessagesIntoTheArmysList)
{
    CArmy& army = Build(0, {0, 1});
    PlantFlags(army, CPoint2i(3000, 3500), CPoint2i(3200, 3500));
    army.m_pBattlefield->SetPlayerArmy(&army);
    for (CFlag* pFlag : army.m_apFlags)
    {
        pFlag->m_pBattlefield = army.m_pBattlefield;
        pFlag->m_nHitPoints = 100;
    }
    // A unit reports a division by its owner interface; the message names the division itself.
    CUnitArmy& unitOwner = army;
    unitOwner.PostPopupMessage(POPUP_GENERAL_KILLED, Division(army, 1));
    // The first hit on the local army's flags, then both flags lost.
    army.m_apFlags[0]->ApplyDamage(1, nullptr);
    army.m_apFlags[0]->ApplyDamage(1000000, nullptr);
    army.m_apFlags[1]->ApplyDamage(1000000, nullptr);
    const std::vector<std::pair<int32_t, const void*>> expected = {
        {POPUP_GENERAL_KILLED, Division(army, 1)},
        {CTerrainArmy::MSG_FLAG_ATTACKED_OWN, army.GetGeneralUnit(false)},
        {CTerrainArmy::MSG_FLAGS_LOST_OWN, nullptr},
    };
    EXPECT_EQ(Messages(army), expected);
    for (const CPopupMsgDataSet* pRecord : army.m_PopupMsgList)
        EXPECT_EQ(pRecord->m_nShowFrame, -1);
}

TEST_F(CArmyAITest, TheDrumSoundsThroughTheFieldOnlyOnceTheBattleHasASoundManager)
{
    CArmy& army = Build(0, {0, 1});
    // The drum beats only while both flags stand.
    PlantFlags(army, CPoint2i(2900, 3200), CPoint2i(3100, 3200));
    CSoundRecordingView view;
    army.m_pBattlefield->SetView(&view);
    // The army only hands the manager on; nothing here plays through it directly.
    int nManagerToken = 0;
    auto* pSound = reinterpret_cast<CSoundX*>(&nManagerToken);
    army.BeatMoraleDrum();
    EXPECT_TRUE(view.m_Sounds.empty());
    army.SetSoundManager(pSound, 8000);
    EXPECT_EQ(army.m_pSoundX, pSound);
    EXPECT_EQ(Division(army, 1)->m_pSound, pSound);
    army.BeatMoraleDrum();
    EXPECT_EQ(view.m_Sounds, std::vector<int32_t>{CMoraleDrum::SOUND_DRUM});
    army.SetSoundManager(nullptr, 8000);
    army.BeatMoraleDrum();
    EXPECT_EQ(view.m_Sounds.size(), 1u);
    army.m_pBattlefield->SetView(nullptr);
}

TEST_F(CArmyAITest, AWalkingUnitsStepSoundReachesTheScreensViewByItsKind)
{
    // Foot soldiers step, riders' hooves sound, a wheeled piece rolls (the field's sound numbers).
    struct SCase
    {
        int32_t nUnitType;
        int32_t nSound;
    };
    const SCase cases[] = {{4, 14}, {0, 13}, {7, 13}, {5, 12}};
    CArmy& army = Build(0, {0, 1});
    CUnit* pUnit = Division(army, 1)->m_BattList.GetBattalion(0, false, false)->m_Units.GetAt(0);
    pUnit->m_pBattlefield = army.m_pBattlefield;
    CSoundRecordingView view;
    army.m_pBattlefield->SetView(&view);
    std::vector<int32_t> expected;
    for (const SCase& c : cases)
    {
        pUnit->m_nUnitType = c.nUnitType;
        pUnit->PlayStepSound();
        expected.push_back(c.nSound);
    }
    EXPECT_EQ(view.m_SoundsAt, expected);
    // Without a screen's view the step plays nothing and the recording view hears no more.
    army.m_pBattlefield->SetView(nullptr);
    pUnit->PlayStepSound();
    EXPECT_EQ(view.m_SoundsAt.size(), expected.size());
}

TEST_F(CArmyAITest, PreparedDivisionsStandOnPassableGroundAndOnesOutsideTheFieldWait)
{
    CArmy& army = Build(0, {0, 1});
    CBattlePathController& controller = army.m_pBattlefield->GetPathController();
    CDivision* pOnField = Division(army, 1);
    CDivision* pOutside = Division(army, 0);
    pOutside->m_Position = CPoint2i(-600, 2000);
    // Impassable ground under the first unit of each division.
    CUnit* pBlocked = pOnField->m_BattList.GetBattalion(0, false, false)->m_Units.GetAt(0);
    CUnit* pWaiting = pOutside->m_BattList.GetBattalion(0, false, false)->m_Units.GetAt(0);
    const CPoint2i blockedAt = pBlocked->GetPosition();
    const CPoint2i waitingAt = pWaiting->GetPosition();
    for (const CPoint2i& centre : {blockedAt, waitingAt})
    {
        const CPoint2i cell = controller.WorldToCell(centre);
        for (int32_t dy = -3; dy <= 3; ++dy)
            for (int32_t dx = -3; dx <= 3; ++dx)
                controller.SetCellCost(cell + CPoint2i(dx, dy), CPathMapInformation::COST_IMPASSABLE);
    }
    army.PrepareDivisions();
    EXPECT_NE(pBlocked->GetPosition(), blockedAt);
    EXPECT_TRUE(controller.IsPassableEx(controller.WorldToCell(pBlocked->GetPosition()), false));
    EXPECT_EQ(pWaiting->GetPosition(), waitingAt);
    EXPECT_EQ(pOutside->m_Position, CPoint2i(-600, 2000));
}

TEST_F(CArmyAITest, AnArmyThatHasNotSteppedWorksOutItsEngagementLevelWhenAsked)
{
    CArmy& army = Build(0, {0, 1});
    Build(1, {0, 1}, false, CPoint2i(3000, 3300));
    ASSERT_LT(army.m_dEngagementLevel, 0.0) << "no step has measured it yet";
    const double dLevel = army.GetEngLvl();
    EXPECT_GE(dLevel, 0.0);
    EXPECT_EQ(army.m_dEngagementLevel, dLevel) << "kept for the next question";
}

TEST_F(CArmyAITest, ReserveDivisionsAreCollectedByTheirFilters)
{
    CArmy& army = Build(0, {0, 12, 13, 14, 17, 18});
    army.GetDivision(12, false)->m_nArrivalFrame = CDivision::ARRIVAL_PRESENT;
    army.GetDivision(13, false)->m_nArrivalFrame = 500;
    army.GetDivision(14, false)->m_nArrivalFrame = CDivision::ARRIVAL_RETREAT;
    army.GetDivision(17, false)->m_nArrivalFrame = CDivision::ARRIVAL_PRESENT;
    army.GetDivision(17, false)->m_bEliminated = true;
    army.GetDivision(18, false)->m_nArrivalFrame = 500;
    struct SCase
    {
        bool bAliveOnly;
        bool bComingOnly;
        bool bIncludeArrived;
        std::vector<int32_t> numbers;
    };
    const SCase cases[] = {
        {false, false, true, {12, 13, 14, 17}}, // no filter: every reserve of 12 to 17
        {true, false, true, {12, 13, 14}},      // the eliminated one left out
        {false, true, true, {12, 13, 17}},      // the one that never comes left out
        {false, false, false, {13, 14}},        // only those not on the field
        {true, true, false, {13}},              // alive and still to come
    };
    for (const SCase& c : cases)
    {
        CDivList reserves;
        army.CollectReserveDivisions(reserves, c.bAliveOnly, c.bComingOnly, c.bIncludeArrived);
        std::vector<int32_t> numbers;
        for (const CDivision* pDivision : reserves)
            numbers.push_back(pDivision->m_nDivNo);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.numbers) << c.bAliveOnly << c.bComingOnly << c.bIncludeArrived;
    }
}
