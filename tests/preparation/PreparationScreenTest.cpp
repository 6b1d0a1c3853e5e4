// The preparation screen on the data tree: entered without a set-up, the autosave, placing and
// picking up generals with the detachment rules, automatic deployment and its limit, the formation
// drawn on the map preview, deleting a formation, the computer's deployment by its dice, and the
// hand-over of the battle set-up.
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "shell/FileCatalogue.h"
#include "ui/DDSprite.h"

#include <cmath>
#include <filesystem>
#include <set>

using namespace prep;

namespace
{
// A point where the hit test finds the sprite (slot markers may cover parts of a portrait).
CPoint2i PointOn(const CDDModeTctc& screen, const CDDSprite* pSprite)
{
    // Scans the sprite's rectangle row by row, with right and bottom excluded, and returns the
    // first point where the hit test answers with this very sprite. If there is none, it records a
    // failure and still returns the centre, so the calling test goes on with a usable point.
    const CRect2i rect = pSprite->GetRect();
    for (int32_t y = rect.top; y < rect.bottom; ++y)
        for (int32_t x = rect.left; x < rect.right; ++x)
            if (screen.GetScene()->GetSpriteAtPoint(CPoint2i(x, y), true, nullptr, false, false) == pSprite)
                return CPoint2i(x, y);
    ADD_FAILURE() << "the sprite " << pSprite->m_nID << " is covered everywhere";
    return rect.GetCenter();
}

// The battle map's side options that an army facing 0 (the own army) reads.
CBattleSideOptions& OwnSide(CDDModeTctc& screen)
{
    // The options are returned by reference, so a test can change what the map allows: m_nCount is
    // the limit on placed generals and m_abFlag holds permissions for detachments. The battlefield
    // must be loaded, so call this after Open().
    return screen.GetBattlefield()->GetBattlefieldInfo().m_aSideOptions[1];
}

// Frees the campaign data and battlefield that the screen gave up at the hand-over, and clears
// both pointers so that nothing later follows them. The set-up record itself is not deleted here.
// Null is accepted.
void DeleteHandedOver(CBattleInfo* pInfo)
{
    if (!pInfo)
        return;
    delete pInfo->m_pCampaignData;
    pInfo->m_pCampaignData = nullptr;
    delete pInfo->m_pBattlefield;
    pInfo->m_pBattlefield = nullptr;
}
} // namespace

TEST_F(PreparationTest, WithoutASetupItSaysSoAndGoesBackNeverToTheAutosave)
{
    // An autosave of another battle lies in the folder.
    {
        // The block ends the stream's life before the game starts. The campaign data is deleted by
        // hand, separately from the record that the unique_ptr frees.
        std::unique_ptr<CTctcInfo> pOld(MakeRecord());
        CFileStream stream;
        ASSERT_TRUE(FILE_OpenFile(stream, CDDModeTctc::FILE_TACTICS_AUTOSAVE, "wb"));
        ASSERT_TRUE(pOld->Write(stream));
        delete pOld->m_pCampaignData;
    }
    // The hand-over names the previous mode but carries no battle set-up, and that is the
    // condition under test.
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_MENU;
    ASSERT_GE(GAME_Init(pHandOver, MODE_TCTC), 0);
    auto* pScreen = dynamic_cast<CDDModeTctc*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_FALSE(pScreen->HasSetup());
    // Zero armies and no campaign data show that the autosave written above was not taken as a
    // substitute. The user gets one message box, and the mode asked for is the one he came from.
    EXPECT_EQ(pScreen->GetTctcInfo().m_nNumArmies, 0);
    EXPECT_EQ(pScreen->GetTctcInfo().m_pCampaignData, nullptr);
    EXPECT_EQ(g_frontendBoxes.size(), 1u);
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(PreparationTest, TheRecordHandedOverIsKeptInTheAutosave)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->m_nOwnArmy, 0);
    EXPECT_EQ(pScreen->m_nGeneralCount, 13);
    CTctcInfo saved;
    CFileStream stream;
    // The file is read back while the screen is still open, so it must have been written on
    // entering and not on leaving.
    ASSERT_TRUE(FILE_OpenFile(stream, CDDModeTctc::FILE_TACTICS_AUTOSAVE, "rb"));
    ASSERT_TRUE(saved.Read(stream));
    EXPECT_STREQ(saved.m_strBattleMapName.GetText(), MAP);
    EXPECT_EQ(saved.m_aLordID[1], ENEMY_LORD);
    ASSERT_NE(saved.m_pCampaignData, nullptr);
    EXPECT_NE(saved.m_pCampaignData->FindPerson(OWN_LORD + 3), nullptr);
    // The record read back has its own copy of the campaign data, which the test has to free.
    delete saved.m_pCampaignData;
}

TEST_F(PreparationTest, AutomaticDeploymentFillsFreeSlotsUpToTheMapsLimit)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // The limit is changed after the screen has opened and before AutoDeploy() runs, so the
    // deployment must read it from the map at that moment. The lord counts towards the eight.
    OwnSide(*pScreen).m_nCount = 8;
    pScreen->AutoDeploy();
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 8);
    // A placed entry's state is STATE_PLACED plus its slot number, so this also checks that entry
    // j went to slot j.
    for (int32_t j = 0; j < 8; ++j)
        EXPECT_EQ(pScreen->m_aGeneralEntries[j].m_nState, CDDModeTctc::STATE_PLACED + j) << j;
    // The limit reached, it places nobody; an entry taken back is placed again, entries past the
    // limit never are.
    pScreen->AutoDeploy();
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 8);
    pScreen->PickUp(PointOn(*pScreen, pScreen->m_aDivisionSlots[3].m_pPortraitSprite));
    ASSERT_EQ(pScreen->m_nDraggedGeneral, 3);
    // No slot lies at (2, 2), so the drop sends the general back to the roster and the count falls
    // from 8 to 7.
    pScreen->DropGeneral(CPoint2i(2, 2));
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 7);
    pScreen->AutoDeploy();
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 8);
    // The freed place goes to entry 3 again and not to entry 8, the first one past the limit.
    EXPECT_EQ(pScreen->m_aGeneralEntries[3].m_nState, CDDModeTctc::STATE_PLACED + 3);
    for (int32_t j = 8; j < 13; ++j)
        EXPECT_EQ(pScreen->m_aGeneralEntries[j].m_nState, CDDModeTctc::STATE_ROSTER) << j;
}

// Generals placed by hand up to the map's limit leave the automatic deployment nothing to place,
// though the first entries of the strip still wait.
TEST_F(PreparationTest, AutomaticDeploymentPlacesNobodyOnceTheMapsLimitIsReached)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    OwnSide(*pScreen).m_nCount = 3;
    // Entries 5, 6 and 7 go to slots 0, 1 and 2. Entries 0 to 2 lie within the limit of three by
    // their position, so a deployment that looked at the entry number alone, without counting who
    // is already placed, would still place them.
    for (int32_t j : {5, 6, 7})
        pScreen->AssignGeneralToSlot(j, j - 5);
    ASSERT_EQ(pScreen->CountAssignedGenerals(), 3);
    pScreen->AutoDeploy();
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 3);
    for (int32_t j = 0; j < 5; ++j)
        EXPECT_EQ(pScreen->m_aGeneralEntries[j].m_nState, CDDModeTctc::STATE_ROSTER) << j;
}

TEST_F(PreparationTest, PickAndDropKeepTheDetachmentCount)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // Picks an entry up from the roster page and drops it on a slot through the screen's own
    // methods, without mouse messages. The lambda returns a value, so it has to use EXPECT,
    // because the fatal ASSERT macros need a function returning void.
    auto dragTo = [&](int32_t nEntry, int32_t nSlot)
    {
        pScreen->ShowGeneralPage(true);
        pScreen->PickUp(Centre(pScreen->m_aGeneralEntries[nEntry].m_pRosterSprite));
        EXPECT_EQ(pScreen->m_nDraggedGeneral, nEntry);
        EXPECT_EQ(pScreen->m_aGeneralEntries[nEntry].m_nState, CDDModeTctc::STATE_DRAGGED);
        return pScreen->DropGeneral(Centre(pScreen->m_aDivisionSlots[nSlot].m_pIconSprite));
    };
    // Slots from 12 up are detachments. One goes into each of the groups starting at 12, 15 and
    // 18, which shows that the limit of three counts them together and not per group.
    EXPECT_TRUE(dragTo(1, 12));
    EXPECT_TRUE(dragTo(2, 15));
    EXPECT_TRUE(dragTo(3, 18));
    EXPECT_EQ(pScreen->m_nDetachmentCount, 3);
    // A fourth detachment is refused: the general goes back to the roster.
    EXPECT_FALSE(dragTo(4, 19));
    EXPECT_EQ(pScreen->m_aGeneralEntries[4].m_nState, CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_aDivisionSlots[19].m_nPersonID, -1);
    // A map that forbids the right delay refuses it even below the count.
    pScreen->PickUp(PointOn(*pScreen, pScreen->m_aDivisionSlots[18].m_pPortraitSprite));
    EXPECT_EQ(pScreen->m_nDraggedGeneral, 3);
    EXPECT_EQ(pScreen->m_aDivisionSlots[18].m_nPersonID, -1);
    // Picking up a placed general empties his slot at once and lowers the count to 2. The refusal
    // that follows is therefore due to the map's flag and not to the count.
    EXPECT_EQ(pScreen->m_nDetachmentCount, 2);
    OwnSide(*pScreen).m_abFlag[3] = 0;
    EXPECT_FALSE(pScreen->DropGeneral(Centre(pScreen->m_aDivisionSlots[19].m_pIconSprite)));
    // A taken slot refuses another general.
    EXPECT_FALSE(dragTo(5, 12));
    EXPECT_TRUE(dragTo(5, 4));
    EXPECT_EQ(pScreen->m_aDivisionSlots[4].m_nPersonID, pScreen->m_aGeneralEntries[5].m_pPerson->GetID());
    // Entry 1 in slot 12, entry 2 in slot 15 and entry 5 in slot 4 make three; entries 3 and 4
    // were refused and wait in the roster.
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 3);
}

TEST_F(PreparationTest, APlacedPortraitIsNotPickedUpWhileTheHandlesShow)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    pScreen->AssignGeneralToSlot(2, 5);
    pScreen->SelectSlotOnMap(5);
    ASSERT_TRUE(pScreen->m_bMapWidgetShown);
    // The point is looked up while the handles show, so it is one that no handle covers. The first
    // PickUp() there hits the portrait and still only hides the handles; the second one lifts the
    // general.
    const CPoint2i onPortrait = PointOn(*pScreen, pScreen->m_aDivisionSlots[5].m_pPortraitSprite);
    pScreen->PickUp(onPortrait);
    EXPECT_EQ(pScreen->m_nDraggedGeneral, -1);
    EXPECT_FALSE(pScreen->m_bMapWidgetShown);
    pScreen->PickUp(onPortrait);
    EXPECT_EQ(pScreen->m_nDraggedGeneral, 2);
}

TEST_F(PreparationTest, TheFormationIsDrawnOnThePreviewFromTheArmysStartPoint)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    const CArmyFormation& formation = pScreen->m_ArmyFormation;
    const CDDSprite* pPreview = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    // One factor, taken from the widths, serves both axes.
    const float fScale =
        static_cast<float>(pPreview->m_nWidth) / static_cast<float>(pScreen->GetBattlefield()->GetWidth());
    const COrientation facing(360, 0);
    // Facing north from edge 4: the middle of the width, the southern line.
    const CPoint2i origin = pScreen->GetDeploymentOrigin(4, facing, true);
    EXPECT_EQ(origin.x, pScreen->GetBattlefield()->GetWidth() / 2);
    auto onPreview = [&](const CPoint2i& q)
    {
        // The scaled value is cut to a whole number before the preview's position is added: 10.7
        // becomes 10 and then moves by m_nX. The checks below compare exact pixels, so this order
        // of rounding matters.
        return CPoint2i(static_cast<int32_t>(static_cast<float>(q.x) * fScale) + pPreview->m_nX,
                        static_cast<int32_t>(static_cast<float>(q.y) * fScale) + pPreview->m_nY);
    };
    const CFormationSet& set = pScreen->m_FormationSet;
    for (int32_t i : {0, 5, 11})
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Centre(pScreen->m_aDivisionSlots[i].m_pIconSprite),
                  onPreview(origin + formation.GetSlotOffset(i, facing, 1.0f)));
        const CDivFormation* pDivision = set.m_DivFormations.GetFormation(formation.m_anSlotValueA[i]);
        ASSERT_NE(pDivision, nullptr);
        // Facings build on each other: the army's gives the division's, the division's gives the
        // battalion's, and the battalion's turns the unit offsets. Using the army's facing at a
        // lower level would misplace the dots of any division that is turned within the formation.
        const COrientation slotFacing = formation.GetSlotFacing(i, facing);
        for (int32_t j : {0, 3})
        {
            const CBattFormation* pBattalion = set.m_BattFormations.GetFormation(pDivision->m_anSlotValue[j]);
            ASSERT_NE(pBattalion, nullptr);
            const CPoint2i battalion =
                origin + formation.GetSlotOffset(i, facing, 1.0f) + pDivision->GetSlotOffset(j, slotFacing, 1.0f);
            for (int32_t u : {0, 19})
            {
                const CPoint2i unit =
                    battalion + pBattalion->GetSlotOffset(u, pDivision->GetSlotFacing(j, slotFacing), 1.0f);
                // A division's dots lie in one row of twenty per battalion, so battalion 3, unit
                // 19 is dot 20 * 3 + 19 = 79.
                const CDDSprite* pDot = pScreen->m_aUnitDots[i][20 * j + u];
                EXPECT_EQ(Centre(pDot), onPreview(unit)) << "battalion " << j << " unit " << u;
                EXPECT_EQ(pDot->m_nDepth, pDot->m_nY);
            }
        }
    }
    // A placed general's dots show the taken cell.
    pScreen->AssignGeneralToSlot(1, 5);
    // The dots of slot 5 change to column 2 while those of the empty slot 6 stay at column 0, so
    // placing a general recolours his own division alone.
    EXPECT_EQ(pScreen->m_aUnitDots[5][0]->m_nColumn, 2);
    EXPECT_EQ(pScreen->m_aUnitDots[6][0]->m_nColumn, 0);
}

TEST_F(PreparationTest, DeletingTheOnlyFormationBringsTheDefaultSetBack)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    const int32_t nDefaults = pScreen->m_FormationSet.m_ArmyFormations.GetCount();
    ASSERT_GT(nDefaults, 1);
    // The player's set holds his one formation.
    CArmyFormationList& armies = pScreen->m_FormationSet.m_ArmyFormations;
    const int32_t nKept = pScreen->m_ArmyFormation.m_nID;
    // The formations to remove are gathered first, because taking them out while walking the same
    // list would disturb the iteration.
    std::vector<CArmyFormation*> others;
    for (CArmyFormation* pFormation : armies)
        if (pFormation->m_nID != nKept)
            others.push_back(pFormation);
    for (CArmyFormation* pFormation : others)
        armies.Remove(pFormation, true);
    // With the flag off, the set counts as the player's own. Deleting its last formation must
    // reload the full default list, turn the flag back on and select the first entry.
    pScreen->m_bUseDefaultFormations = false;
    pScreen->DeleteCurrentFormation();
    EXPECT_EQ(armies.GetCount(), nDefaults);
    EXPECT_TRUE(pScreen->m_bUseDefaultFormations);
    EXPECT_EQ(pScreen->m_ArmyFormation.m_nID, (*armies.begin())->m_nID);
    EXPECT_FALSE(pScreen->m_bFormationModified);
}

TEST_F(PreparationTest, DeletingOneOfSeveralFormationsSelectsThePreviousOne)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CArmyFormationList& armies = pScreen->m_FormationSet.m_ArmyFormations;
    const int32_t nBefore = armies.GetCount();
    auto it = std::next(armies.begin());
    // Both IDs are copied before the deletion, since the entry behind the iterator will be gone
    // afterwards.
    const int32_t nSecond = (*it)->m_nID;
    const int32_t nFirst = (*armies.begin())->m_nID;
    pScreen->SelectArmyFormation(nSecond);
    pScreen->DeleteCurrentFormation();
    EXPECT_EQ(armies.GetCount(), nBefore - 1);
    EXPECT_EQ(armies.GetFormation(nSecond), nullptr);
    EXPECT_EQ(pScreen->m_ArmyFormation.m_nID, nFirst);
    // Once a formation has been deleted and others remain, the set is no longer the default one.
    EXPECT_FALSE(pScreen->m_bUseDefaultFormations);
}

TEST_F(PreparationTest, TheHandOverMovesTheCampaignAndBattlefieldAndIgnoresASecondRequest)
{
    CTctcInfo* pRecord = MakeRecord();
    // The raw pointers to the campaign, and below to the battlefield, are kept so that the checks
    // can prove the same objects were passed on and not copies.
    CCampaignData* pCampaign = pRecord->m_pCampaignData;
    // A castle whose supplies ran below zero: the campaign goes into the battle repaired.
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = 101;
    pCastle->m_Resource.m_nSupplies = -50;
    pCampaign->AddCastle(pCastle);
    CDDModeTctcBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    CBattlefield* pBattlefield = pScreen->GetBattlefield();
    ASSERT_NE(pBattlefield, nullptr);
    pScreen->AutoDeploy();
    // The number placed and the start point are read before the mode change. Afterwards the screen
    // has given its battlefield away and could no longer compute the origin.
    const int32_t nPlaced = pScreen->CountAssignedGenerals();
    const CPoint2i ownStart = pScreen->GetDeploymentOrigin(4, COrientation(360, 0), true);
    pScreen->SignalModeChange(MODE_BTTL3D);
    ASSERT_TRUE(IsPending(MODE_BTTL3D));
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_pCampaignData, pCampaign);
    EXPECT_EQ(pCastle->m_Resource.m_nSupplies, 0);
    EXPECT_EQ(pInfo->m_pBattlefield, pBattlefield);
    // The hand-over moves ownership: the set-up now holds both objects and the screen's pointers
    // are null, so they have a single owner.
    EXPECT_EQ(pScreen->GetTctcInfo().m_pCampaignData, nullptr);
    EXPECT_EQ(pScreen->GetBattlefield(), nullptr);
    EXPECT_STREQ(pInfo->m_strTerrainName.GetText(), MAP);
    EXPECT_EQ(pInfo->m_nSetupValueB, 2);
    EXPECT_EQ(pInfo->m_nBattleKind, 0);
    const CArmyInfo& own = pInfo->m_aArmies[0];
    EXPECT_EQ(own.m_nLordID, OWN_LORD);
    EXPECT_EQ(own.m_nGeneralIDs[0], OWN_LORD);
    EXPECT_EQ(own.m_nArmyFormationID, pScreen->m_ArmyFormation.m_nID);
    EXPECT_EQ(own.m_eCivilization, 6);
    EXPECT_EQ(own.m_ptPosition, ownStart);
    // The two origins being equal would also hold if both were the "no origin" value, so that case
    // is ruled out here.
    EXPECT_NE(ownStart.x, DEPLOYMENT_NO_ORIGIN);
    EXPECT_EQ(static_cast<int32_t>(own.GetPersons().size()), nPlaced);
    // The computer's army, deployed by its rules.
    const CArmyInfo& enemy = pInfo->m_aArmies[1];
    EXPECT_EQ(enemy.m_nGeneralIDs[0], ENEMY_LORD);
    EXPECT_NE(enemy.m_nArmyFormationID, -1);
    EXPECT_GT(enemy.GetPersons().size(), 1u);
    // The computer's army faces the opposite way to the player's, who looks north from the other
    // edge.
    EXPECT_EQ(enemy.m_Orientation.GetAngle(), 180.0f);
    // The second request changes nothing.
    pScreen->SignalModeChange(MODE_MENU);
    EXPECT_TRUE(IsPending(MODE_BTTL3D));
    EXPECT_EQ(HandedOver(), pInfo);
    EXPECT_EQ(pInfo->m_pBattlefield, pBattlefield);
    DeleteHandedOver(pInfo);
}

TEST_F(PreparationTest, WithTheDKeyTheComputerDeploysThePlayersArmyToo)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    Send(WM_CHAR, 'd', 0);
    EXPECT_TRUE(pScreen->m_bComputerDeploysOwnArmy);
    pScreen->SignalModeChange(MODE_BTTL3D);
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    // Nobody was placed on the screen, and still the army has its divisions.
    EXPECT_EQ(pInfo->m_aArmies[0].m_nGeneralIDs[0], OWN_LORD);
    // More than one person means that followers were deployed besides the lord.
    EXPECT_GT(pInfo->m_aArmies[0].GetPersons().size(), 1u);
    DeleteHandedOver(pInfo);
}

namespace
{
// What the computer's deployment must place in the detachment slots, by the dice of the stream as
// the rules draw them after the formation is chosen: all followers lead unit type 0, every
// detachment is allowed.
std::set<int32_t> ExpectedDetachments(const CPerson& commander, int32_t nFollowers)
{
    // Every call takes the next number from stream 0, so the number and order of the rolls here
    // must match the screen's own. One roll more or less would shift all later results.
    auto roll = [](int32_t lo, int32_t hi) { return MATH_RandomInRange(lo, hi, 0, __FILE__, __LINE__); };
    const int32_t r = roll(1, static_cast<int32_t>(commander.GetAggressiveness() * 100.0f));
    // Here e weighs a strike (slots 12 to 17) and x a delay (slots 18 and 19). By first roll: 90
    // and up gives 0 and 0, 80 to 89 gives 6 and 2, 65 to 79 gives 3 and 1, 50 to 64 gives 2 and
    // 1, 40 to 49 gives 0 and 2, and below 40 gives 2 and 0.
    int32_t e = 2, x = 0;
    if (r >= 90)
        e = 0;
    else if (r >= 80)
        e = 6, x = 2;
    else if (r >= 65)
        e = 3, x = 1;
    else if (r >= 50)
        x = 1;
    else if (r >= 40)
        e = 0, x = 2;
    std::set<int32_t> slots;
    // With a leadership value of 90, rolls from 1 to 89 go on, and rolls from 90 to 100 end here
    // without a detachment.
    if (roll(1, 100) >= commander.GetLeadership(true))
        return slots;
    // The result is not used, but the roll has to be made to keep the stream in step.
    roll(1, 100);
    // The weight times 40 is the chance: e = 2 gives 80 and passes on rolls 1 to 79, e = 3 or 6
    // gives 120 or more and passes on any roll, and e = 0 fails on any. The delay below works the
    // same way with x.
    if (e * 40 > roll(1, 100))
    {
        roll(1, 5); // every kind but type 0 is missing: the list is type 0 whatever the die says
        const int32_t s = roll(1, 100);
        const std::vector<int32_t> order = s > 60   ? std::vector<int32_t>{12, 13, 14}
                                           : s > 20 ? std::vector<int32_t>{15, 16, 17}
                                           : s > 10 ? std::vector<int32_t>{12, 15, 13}
                                                    : std::vector<int32_t>{15, 12, 16};
        // More than six followers must be left for each further strike. Twelve followers allow all
        // three (12, 11, 10), eight allow two (8, 7, then 6 stops), and six allow none.
        for (int32_t i = 0; i < std::min(e, 3) && nFollowers - i > 6; ++i)
            slots.insert(order[static_cast<size_t>(i)]);
        // The function returns here even if the follower rule left the list empty, so a delay is
        // tried only when the strike roll failed.
        return slots;
    }
    if (x * 40 > roll(1, 100))
    {
        // The coin decides which side comes first. With x = 1 that side alone is used; with x = 2
        // both slots are filled and the coin changes nothing but the order.
        const bool bLeftFirst = roll(0, 1) == 1;
        const int32_t order[2] = {bLeftFirst ? 18 : 19, bLeftFirst ? 19 : 18};
        for (int32_t i = 0; i < std::min(x, 2); ++i)
            slots.insert(order[i]);
    }
    return slots;
}
} // namespace

TEST_F(PreparationTest, TheComputersDeploymentFollowsItsDiceOnTheBattlesStream)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord({}, {12, 0}));
    ASSERT_NE(pScreen, nullptr);
    CPerson* pLord = pScreen->m_lstGenerals.FindByID(ENEMY_LORD);
    ASSERT_NE(pLord, nullptr);
    // Aggressiveness 1 spreads the first die over every band; leadership 90 lets most rolls pass.
    pLord->m_nBoldness = 100;
    pLord->m_nAmbition = 100;
    pLord->m_nCharisma = 0;
    pLord->m_nLeadership = 90;
    int32_t nStrikes = 0;
    int32_t nDelays = 0;
    for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
    {
        SCOPED_TRACE(nSeed);
        CBattleInfo info;
        pScreen->FillBattleInfoFromRecord(info);
        MATH_SeedRandomStream(0, nSeed);
        pScreen->FillBattleArmyInfo(1, info);
        // The stream is set back to the same seed to replay the dice. ChooseComputerFormation()
        // must run first, because it draws before the detachments do; only then does
        // ExpectedDetachments() start at the right place in the stream.
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nFormation = pScreen->ChooseComputerFormation(info.m_nBattlefieldID, -1, pLord, 6, 1);
        EXPECT_EQ(info.m_aArmies[1].m_nArmyFormationID, nFormation);
        const std::set<int32_t> expected = ExpectedDetachments(*pLord, 12);
        std::set<int32_t> placed;
        int32_t nTotal = 0;
        for (int32_t s = 0; s < CArmyInfo::DIVISION_SLOTS; ++s)
            if (info.m_aArmies[1].m_nGeneralIDs[s] != -1)
            {
                ++nTotal;
                if (s >= 12)
                    placed.insert(s);
            }
        EXPECT_EQ(placed, expected);
        // The commander and his followers, within the map's limit.
        EXPECT_LE(nTotal, 1 + pScreen->GetDivisionLimit(1));
        EXPECT_GE(nTotal, 10);
        EXPECT_EQ(info.m_aArmies[1].m_nGeneralIDs[0], ENEMY_LORD);
        // The set is ordered, so its first element is the lowest slot. Strikes and delays do not
        // occur together in one deployment, so that one slot is enough to tell them apart.
        nStrikes += !placed.empty() && *placed.begin() < 18;
        nDelays += !placed.empty() && *placed.begin() >= 18;
    }
    // Both kinds must turn up within the forty seeds; otherwise the comparisons above could have
    // passed on empty sets alone.
    EXPECT_GT(nStrikes, 0);
    EXPECT_GT(nDelays, 0);
}

TEST_F(PreparationTest, ACommanderWithFewFollowersSendsNoStrike)
{
    // Six followers is the largest number that still permits no strike, since the rule asks for
    // more than six. The commander's values are set high so that the dice themselves seldom stand
    // in the way.
    CDDModeTctcBexa* pScreen = Open(MakeRecord({}, {6, 0}));
    ASSERT_NE(pScreen, nullptr);
    CPerson* pLord = pScreen->m_lstGenerals.FindByID(ENEMY_LORD);
    ASSERT_NE(pLord, nullptr);
    pLord->m_nBoldness = 100;
    pLord->m_nAmbition = 100;
    pLord->m_nCharisma = 0;
    pLord->m_nLeadership = 100;
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        CBattleInfo info;
        pScreen->FillBattleInfoFromRecord(info);
        MATH_SeedRandomStream(0, nSeed);
        pScreen->FillBattleArmyInfo(1, info);
        // Only the strike slots 12 to 17 are checked; the follower rule does not apply to the
        // delays in 18 and 19.
        for (int32_t s = 12; s < 18; ++s)
            EXPECT_EQ(info.m_aArmies[1].m_nGeneralIDs[s], -1) << "seed " << nSeed << " slot " << s;
    }
}

TEST(ComputerDeployment, CivilizationMasks)
{
    // The masks are single bits with the value 4 left out: civilization 2 gives 2, and 3 gives 8.
    // Numbers outside 1 to 9 fall back to 1, the mask of civilization 1.
    const DWORD expected[] = {1, 2, 8, 16, 32, 64, 128, 256, 512};
    for (int32_t c = 1; c <= 9; ++c)
        EXPECT_EQ(CDDModeTctc::GetCivilizationMask(c), expected[c - 1]);
    EXPECT_EQ(CDDModeTctc::GetCivilizationMask(0), 1u);
    EXPECT_EQ(CDDModeTctc::GetCivilizationMask(10), 1u);
}

TEST_F(PreparationTest, TheHandedOverSetupStartsARealBattle)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    pScreen->AutoDeploy();
    const int32_t nPlaced = pScreen->CountAssignedGenerals();
    pScreen->SignalModeChange(MODE_BTTL3D);
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    {
        // The battle takes the campaign data and the battlefield over from the set-up.
        CBattle battle(pInfo);
        EXPECT_EQ(pInfo->m_pCampaignData, nullptr);
        EXPECT_EQ(pInfo->m_pBattlefield, nullptr);
        // The seed is fixed before Init(), so the start and the fifty frames use the same random
        // numbers in each run.
        battle.SetSeed(1);
        ASSERT_TRUE(battle.Init()) << battle.GetStartError();
        const CArmy* pOwn = battle.GetArmy(0);
        const CArmy* pEnemy = battle.GetArmy(1);
        ASSERT_NE(pOwn, nullptr);
        ASSERT_NE(pEnemy, nullptr);
        // A division for every general the player placed; the computer's army has its own.
        EXPECT_EQ(pOwn->m_DivList.GetCount(), nPlaced);
        EXPECT_GT(pEnemy->m_DivList.GetCount(), 1);
        EXPECT_GT(battle.GetBattlefield()->GetUnitList().GetCount(), 400);
        for (int32_t i = 0; i < 50; ++i)
            battle.ProcessFrame();
        // The second count shows that the units are still on the field after the frames have run,
        // not just after the set-up.
        EXPECT_GT(battle.GetBattlefield()->GetUnitList().GetCount(), 400);
    }
}

TEST_F(PreparationTest, TheSetupTakesTheEditionsCivilizationAndWorldValues)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CTctcInfo& record = pScreen->GetTctcInfo();
    // The values all differ, so a field copied into the wrong place is noticed. They are set once,
    // and the loop below changes nothing but the edition.
    record.m_nOwnWorldArmyID = 31;
    record.m_nEnemyWorldArmyID = 32;
    record.m_nWorldArmyExtra = 33;
    record.m_nCastleBattleFlags = 0x400;
    record.m_nCastleBattleValue = 77;
    record.m_bCastleBattleByte = 1;
    record.m_nCastleID = 5;
    struct SCase
    {
        DWORD dwEdition;
        int32_t nCivilization;
        bool bWorldValues;
    };
    const SCase cases[] = {{EDITION_FLAG_CIRN, 6, false},
                           {EDITION_FLAG_YARV, 6, false},
                           {EDITION_FLAG_BEXA, 9, true},
                           {EDITION_FLAG_DOLV, 9, false},
                           {0, 9, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.dwEdition);
        // The edition bits are cleared before one is set, so exactly one applies per case; the
        // last case, 0, is the edition without a flag.
        UseEdition((m_dwSavedEdition & ~EDITION_MASK_ROOTED) | c.dwEdition);
        CBattleInfo info;
        pScreen->FillBattleInfoFromRecord(info);
        EXPECT_EQ(info.m_aArmies[1].m_eCivilization, c.nCivilization);
        // Editions that do not carry the world values get -1 there. The castle and battle values
        // checked after them are the same in all five cases.
        EXPECT_EQ(info.m_anEditionValues[0], c.bWorldValues ? 31 : -1);
        EXPECT_EQ(info.m_anEditionValues[2], c.bWorldValues ? 33 : -1);
        EXPECT_EQ(info.m_dwBattleFlags, 0x400u);
        EXPECT_EQ(info.m_nBattleValueB, 77);
        EXPECT_EQ(info.m_bBattleFlag, 1);
        EXPECT_EQ(info.m_anResultValues[1], 5);
        EXPECT_EQ(info.m_aArmies[1].m_nLordID, ENEMY_LORD);
        EXPECT_EQ(info.m_aArmies[0].m_Player.m_nPlayerID, LOCAL_PLAYER);
    }
}

TEST_F(PreparationTest, LeavingForTheMenuDropsTheBattlefieldAndTheFormations)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctcBexa::SPRITE_LEAVE));
    EXPECT_TRUE(IsPending(MODE_MENU));
    EXPECT_EQ(pScreen->GetBattlefield(), nullptr);
    // The prepared battlefield in the record is cleared too, so no pointer to the dropped one
    // stays behind.
    EXPECT_EQ(pScreen->GetTctcInfo().m_pPreparedBattlefield, nullptr);
    EXPECT_EQ(pScreen->m_FormationSet.m_ArmyFormations.GetCount(), 0);
    EXPECT_EQ(HandedOver(), nullptr);
    // The campaign data stays the screen's, and goes with it.
    EXPECT_NE(pScreen->GetTctcInfo().m_pCampaignData, nullptr);
}

TEST_F(PreparationTest, ARewardBadgeShowsAtMostFiveStars)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // The small stars stand one count a row, as the tree's picture has them.
    AddPicture("badges.bmp", 12, 5 * 12);
    ASSERT_NE(pScreen->GetScene()->NewImageSet("badges.bmp", CDDModeTctc::SET_REWARD_BADGE, 5, 1, nullptr, false),
              nullptr);
    // The row is the number of stars, held to five, less one: 1 star gives row 0, while 5 and 6
    // both give row 4. No stars means no badge at all, marked here by -1.
    for (auto [nStars, nRow] : {std::pair{0, -1}, {1, 0}, {5, 4}, {6, 4}})
    {
        SCOPED_TRACE(nStars);
        CPerson* pPerson = pScreen->m_aGeneralEntries[2].m_pPerson;
        pPerson->GetReward().m_nStars = nStars;
        // The badge of an earlier round is removed first, so the lookup below finds what this call
        // created or nothing.
        pScreen->GetScene()->RemoveSprite(CDDModeTctc::SPRITE_FIRST_REWARD_BADGE + 2, true);
        pScreen->SetRewardBadge(pScreen->m_aGeneralEntries[2].m_pRosterSprite, 2, pPerson);
        const CDDSprite* pBadge = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_FIRST_REWARD_BADGE + 2);
        if (nRow < 0)
        {
            EXPECT_EQ(pBadge, nullptr);
            continue;
        }
        ASSERT_NE(pBadge, nullptr);
        EXPECT_EQ(pBadge->m_nRow, nRow);
        // The badge starts hidden and hangs below the roster portrait in the sprite tree.
        EXPECT_FALSE(pBadge->IsVisible());
        EXPECT_TRUE(pBadge->IsDescendantOf(pScreen->m_aGeneralEntries[2].m_pRosterSprite));
    }
}

// Every battle map of the tree has its own picture, drawn from the map; a map without one shows
// the default picture.
TEST_F(PreparationTest, EachMapShowsItsOwnPictureAndOneWithoutItTheDefault)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    const std::string own = pScreen->GetTerrainPicturePath();
    EXPECT_NE(own.find(std::string("tctc_") + MAP + ".bmp"), std::string::npos) << own;
    // The map's name is replaced by one that has no picture, and asking for the path again must
    // then give the default.
    pScreen->GetTctcInfo().m_strBattleMapName.SetText("bttl_data_TerrainData_Cirn_Nowhere");
    const std::string defaultPath = pScreen->GetTerrainPicturePath();
    EXPECT_NE(defaultPath.find("tctc_bttl_data_TerrainDataDefault.bmp"), std::string::npos) << defaultPath;
}

TEST_F(PreparationTest, TheHandlesTurnReformAndMoveTheirDivision)
{
    CDDModeTctcBexa* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CArmyFormation& formation = pScreen->m_ArmyFormation;
    const COrientation facing(360, 0);
    const float fBefore = formation.GetSlotFacing(3, facing).GetAngle();
    pScreen->SelectSlotOnMap(3);
    ASSERT_TRUE(pScreen->m_bMapWidgetShown);
    auto handle = [&](int32_t nID) { return pScreen->GetScene()->GetSprite(nID); };
    pScreen->PickUp(PointOn(*pScreen, handle(CDDModeTctc::SPRITE_ROTATE_HANDLE)));
    // A click turns the division by 45 degrees and the angle wraps at 360: from 330 it would go to
    // 375 and so to 15.
    EXPECT_FLOAT_EQ(formation.GetSlotFacing(3, facing).GetAngle(), std::fmod(fBefore + 45.0f, 360.0f));
    EXPECT_TRUE(pScreen->m_bFormationModified);
    const int32_t nDivision = formation.m_anSlotValueA[3];
    pScreen->PickUp(PointOn(*pScreen, handle(CDDModeTctc::SPRITE_NEXT_HANDLE)));
    EXPECT_EQ(formation.m_anSlotValueA[3], pScreen->m_FormationSet.m_DivFormations.GetNextID(nDivision));
    pScreen->PickUp(PointOn(*pScreen, handle(CDDModeTctc::SPRITE_PREVIOUS_HANDLE)));
    // Stepping forward and back must end at the formation it started from. The handles stay up
    // between these clicks, which is why PointOn() can find the next one.
    EXPECT_EQ(formation.m_anSlotValueA[3], nDivision);
    // The move handle: the division follows the mouse until the button comes up.
    pScreen->PickUp(PointOn(*pScreen, handle(CDDModeTctc::SPRITE_MOVE_HANDLE)));
    ASSERT_TRUE(pScreen->m_bMovingDivision);
    // A point a little beside the division, inside the band the army deploys in.
    const CPoint2i target = Centre(pScreen->m_aDivisionSlots[3].m_pIconSprite) + CPoint2i(12, -6);
    Send(WM_MOUSEMOVE, 0, At(target.x, target.y));
    bool bFlag = false;
    // The slot must hold exactly what the screen computes for this mouse position, and the flag
    // must come back true for a point inside the band.
    EXPECT_EQ(formation.m_aptSlot[3], pScreen->ComputeDeploymentPosition(target, &bFlag));
    EXPECT_TRUE(bFlag);
    // Going from the preview to the map and back cuts to whole numbers on the way, so the marker
    // may end up one pixel from the mouse.
    EXPECT_LE(std::abs(Centre(pScreen->m_aDivisionSlots[3].m_pIconSprite).x - target.x), 1);
    EXPECT_LE(std::abs(Centre(pScreen->m_aDivisionSlots[3].m_pIconSprite).y - target.y), 1);
    Send(WM_LBUTTONUP, 0, At(target.x, target.y));
    EXPECT_FALSE(pScreen->m_bMovingDivision);
    // A click elsewhere hides the handles.
    pScreen->PickUp(CPoint2i(1000, 20));
    EXPECT_FALSE(pScreen->m_bMapWidgetShown);
    EXPECT_FALSE(handle(CDDModeTctc::SPRITE_ROTATE_HANDLE)->IsVisible());
}
