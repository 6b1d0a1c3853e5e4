// The preparation screen of the edition without a flag, on our tree with the other editions' files
// added: the factory builds it, its generals stand in two staggered rows, the lord holds the
// headquarters from the start and alone may, leaving is refused to a campaign's battle and a
// mission, and the slots being plain, each division takes the formation's own first order.
#include "BuildContext.h"
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "army/ArmyInfo.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgSaveTaticForm.h"
#include "dialogs/DDDlgUserInput.h"
#include "foundation/FlagWords.h"
#include "preparation/DDModeTctcJusk.h"
#include "shell/FilePath.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace prep;

namespace
{
using Jusk = CDDModeTctcJusk;
// The edition without a flag: none of the edition bits set.
constexpr DWORD JUSK_EDITION = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;

// The fixture puts the other editions' battle files beside the data tree and offers helpers that
// open the screen under the right edition bits and drive it with raw mouse messages. A test that
// calls OpenJusk() must check the result for null before using it.
struct PreparationJuskTest : PreparationTest
{
    void SetUp() override
    {
        PreparationTest::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        // A fatal assertion in SetUp() keeps the test body from running on a half-built tree. The
        // message after << is evaluated on failure alone, so front() is not called on an empty
        // list.
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        // The path cache is cleared after the build, so a lookup made before the files were added
        // does not answer for them.
        PLAT_ClearPathCache();
    }
    Jusk* OpenJusk(CTctcInfo* pRecord)
    {
        // The edition has to be set before Open(), because the screen class is chosen while the
        // mode is being built. If another class comes out, the cast gives null and the caller's
        // assertion reports it.
        UseEdition(JUSK_EDITION);
        return dynamic_cast<Jusk*>(Open(pRecord));
    }
    static CDDSprite* Sprite(const CDDMode* pScreen, int32_t nID) { return pScreen->GetScene()->GetSprite(nID); }
    // A drag from one point to another as the mouse does it; the message box it raises put away.
    void Drag(Jusk* pScreen, const CPoint2i& from, const CPoint2i& to)
    {
        // Emptying the text first ties whatever is read afterwards to this drag, so an empty
        // string after the call means that the drop raised no message.
        pScreen->m_strLastMessage.clear();
        Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        // The drop's outcome is processed here before the dialog is looked for. Closing the box
        // leaves m_strLastMessage as it is, so a test can still read the text after Drag()
        // returns.
        pScreen->SpecificAction();
        if (pScreen->GetDialog())
            pScreen->CloseDialog();
    }
};
} // namespace

TEST_F(PreparationJuskTest, TheGeneralsStandInTwoStaggeredRowsAndTheLordHoldsTheHeadquarters)
{
    Jusk* pScreen = OpenJusk(MakeRecord());
    ASSERT_NE(pScreen, nullptr) << "the preparation screen of the edition without a flag was not built";
    // From entry 1 on the portraits stand 88 pixels apart, odd entries at y 30 and even ones at y
    // 65. Entry 10 is therefore at 145 + 9 * 88 = 937. Entry 0, the lord, stands apart at (40,
    // 43).
    const struct
    {
        int32_t nEntry;
        CPoint2i at;
    } strip[] = {{0, {40, 43}}, {1, {145, 30}}, {2, {233, 65}}, {3, {321, 30}}, {10, {937, 65}}};
    for (const auto& place : strip)
    {
        const CDDSprite* pPortrait = pScreen->m_aGeneralEntries[place.nEntry].m_pRosterSprite;
        ASSERT_NE(pPortrait, nullptr) << place.nEntry;
        EXPECT_EQ(pPortrait->GetPosition().x, place.at.x) << place.nEntry;
        EXPECT_EQ(pPortrait->GetPosition().y, place.at.y) << place.nEntry;
    }
    const CDDSprite* pPreview = Sprite(pScreen, CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->GetPosition().x, 33);
    EXPECT_EQ(pPreview->GetPosition().y, 187);
    // No weather, time of day, sorting, behaviour or help.
    for (int32_t nMissing : {Jusk::SPRITE_ATTACK_TIME, Jusk::SPRITE_CAST_FOG, Jusk::SPRITE_SORT_INFANTRY,
                             Jusk::SPRITE_BEHAVIOUR, Jusk::SPRITE_HELP})
        EXPECT_EQ(Sprite(pScreen, nMissing), nullptr) << nMissing;
    // The plain rings: the headquarters', the reserves' and the others'.
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_pIconSprite->GetImageSet()->GetID(), Jusk::SET_PLAIN_HQ_SLOT);
    EXPECT_EQ(pScreen->m_aDivisionSlots[7].m_pIconSprite->GetImageSet()->GetID(), Jusk::SET_PLAIN_RESERVE_SLOT);
    EXPECT_EQ(pScreen->m_aDivisionSlots[4].m_pIconSprite->GetImageSet()->GetID(), Jusk::SET_PLAIN_SLOT);
    // The lord stands in the headquarters already.
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, OWN_LORD);

    // Taken out, the headquarters refuses anyone but him.
    auto slot = [&](int32_t s) { return Centre(pScreen->m_aDivisionSlots[s].m_pIconSprite); };
    // The lord is parked in slot 5, which leaves the headquarters at -1, the value of an empty
    // slot. The refusal below then comes from who is dropped and not from the slot being taken.
    Drag(pScreen, slot(0), slot(5));
    ASSERT_EQ(pScreen->m_aDivisionSlots[5].m_nPersonID, OWN_LORD);
    ASSERT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, -1);
    Drag(pScreen, Centre(pScreen->m_aGeneralEntries[2].m_pRosterSprite), slot(0));
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ");
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, -1);
    // A refused general goes back to the strip and does not stay in the dragged state.
    EXPECT_EQ(pScreen->m_aGeneralEntries[2].m_nState, CDDModeTctc::STATE_ROSTER);
    // OK with the headquarters empty says the same and starts nothing.
    ClickSprite(Sprite(pScreen, Jusk::SPRITE_OK));
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ");
    EXPECT_EQ(HandedOver(), nullptr);
    // The box raised by OK is still open here, and it must be gone before the next drag sends its
    // mouse messages.
    if (pScreen->GetDialog())
        pScreen->CloseDialog();
    Drag(pScreen, slot(5), slot(0));
    EXPECT_EQ(pScreen->m_aDivisionSlots[0].m_nPersonID, OWN_LORD);
    EXPECT_EQ(pScreen->m_strLastMessage, "");
}

TEST_F(PreparationJuskTest, LeavingIsOfferedOutsideACampaignsBattleAndAMission)
{
    // Types 1 and 3 are the two that refuse leaving; 0 and 4 allow it.
    const struct
    {
        int32_t nGameType;
        bool bLeave;
    } cases[] = {{0, true}, {1, false}, {3, false}, {4, true}};
    for (const auto& c : cases)
    {
        CTctcInfo* pRecord = MakeRecord();
        pRecord->m_nGameType = c.nGameType;
        Jusk* pScreen = OpenJusk(pRecord);
        ASSERT_NE(pScreen, nullptr) << c.nGameType;
        const CDDSprite* pLeave = Sprite(pScreen, Jusk::SPRITE_LEAVE);
        // The button's sprite exists for all four types and only its visibility differs, so a
        // missing sprite is a failure even where leaving is refused.
        ASSERT_NE(pLeave, nullptr) << c.nGameType;
        EXPECT_EQ(pLeave->IsVisible(), c.bLeave) << c.nGameType;
        CloseScreen();
    }
}

TEST_F(PreparationJuskTest, EachDivisionTakesTheFormationsOwnFirstOrderAndAnUnsetOneStands)
{
    Jusk* pScreen = OpenJusk(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // The codes are mixed so that neighbouring divisions differ and an order read from the wrong
    // slot shows up. An entry of -1 is an unset order and comes out as 128: slot 2 holds -1 and is
    // expected as 128, while slot 1 keeps its 512.
    const int32_t anCodes[12] = {2, 512, -1, 128, 2, -1, 512, 128, -1, 2, 512, -1};
    for (int32_t s = 0; s < 12; ++s)
        pScreen->m_ArmyFormation.m_anSlotOrderFlags[s] = anCodes[s];
    // The arrow keys change nothing on plain slots.
    Key(39);
    // The divisions need generals before OK will hand the battle over, so automatic deployment is
    // clicked first.
    ClickSprite(Sprite(pScreen, CDDModeTctc::SPRITE_AUTO_DEPLOY));
    ClickSprite(Sprite(pScreen, Jusk::SPRITE_OK));
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    for (DWORD s = 0; s < 12; ++s)
        EXPECT_EQ(pInfo->m_aArmies[0].GetDivInitBehaviour(s), anCodes[s] == -1 ? 128 : anCodes[s]) << s;
    CloseScreen();
}

TEST_F(PreparationJuskTest, ARightClickOnAGeneralShowsHisPersonCard)
{
    Jusk* pScreen = OpenJusk(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    const CPoint2i at = Centre(pScreen->m_aGeneralEntries[3].m_pRosterSprite);
    // The button going down is enough to raise the card; no release is sent.
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    ASSERT_NE(dynamic_cast<CDDDlgPersonnelInfo*>(pScreen->GetDialog()), nullptr) << "no person card";
}

// The selected formation's icon alone shows and follows the formation buttons; the recording
// button asks for a name, records under it, and a second click stops the recording; a standard
// formation nobody changed has nothing to delete.
TEST_F(PreparationJuskTest, TheFormationIconTheRecordingAndTheDeletion)
{
    Jusk* pScreen = OpenJusk(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // Collects the IDs of all visible formation icons, the twelve numbered ones and then the
    // custom and special ones. Comparing the whole list with a single ID proves both that the
    // right icon shows and that the others are hidden.
    auto shownIcons = [&]
    {
        std::vector<int32_t> shown;
        for (int32_t n = 1; n <= 12; ++n)
            if (const CDDSprite* pIcon = Sprite(pScreen, Jusk::GetFormationIconSprite(n)); pIcon && pIcon->IsVisible())
                shown.push_back(pIcon->m_nID);
        for (int32_t nID : {Jusk::SPRITE_CUSTOM_FORMATION_ICON, Jusk::SPRITE_SPECIAL_FORMATION_ICON})
            if (const CDDSprite* pIcon = Sprite(pScreen, nID); pIcon && pIcon->IsVisible())
                shown.push_back(nID);
        return shown;
    };
    EXPECT_EQ(shownIcons().size(), 1u);
    for (int32_t n : {3, 7, 12})
    {
        pScreen->SelectArmyFormation(n);
        EXPECT_EQ(shownIcons(), std::vector<int32_t>{Jusk::SPRITE_FORMATION_ICON_BASE + n}) << n;
    }
    // Valid numbers run from 1 to 12, and the values just outside on both sides give -1.
    EXPECT_EQ(Jusk::GetFormationIconSprite(13), -1);
    EXPECT_EQ(Jusk::GetFormationIconSprite(0), -1);

    CDDSprite* pRecord = Sprite(pScreen, Jusk::SPRITE_RECORD);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_STREQ(pScreen->GetReplayName(), "");
    ClickSprite(pRecord);
    auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(pScreen->GetDialog());
    ASSERT_NE(pPrompt, nullptr) << "no name asked for";
    // The name is written straight into the prompt's buffer, without key messages, and then
    // confirmed with its button.
    std::strcpy(pPrompt->m_szText, "ford");
    ClickSprite(pPrompt->m_pOKButton);
    // Each pass is one millisecond longer than the frame interval, so a full frame is due each
    // time and the answered prompt can be dealt with and closed.
    for (int i = 0; i < 3; ++i)
        Pass(GAME_FRAME_INTERVAL_MS + 1);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_STREQ(pScreen->GetReplayName(), "ford");
    // The button's active state goes together with the replay name: active with a name set,
    // inactive once the name is empty again.
    EXPECT_TRUE(dynamic_cast<CDDCmdBtn*>(pRecord)->IsActive());
    ClickSprite(pRecord);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_STREQ(pScreen->GetReplayName(), "");
    EXPECT_FALSE(dynamic_cast<CDDCmdBtn*>(pRecord)->IsActive());

    CDDSprite* pDelete = Sprite(pScreen, CDDModeTctc::SPRITE_DELETE_FORMATION);
    ASSERT_NE(pDelete, nullptr);
    ClickSprite(pDelete);
    EXPECT_EQ(pScreen->GetDialog(), nullptr) << "a standard formation is not deleted";
    // Changed by hand, it may be.
    pScreen->m_bFormationModified = true;
    ClickSprite(pDelete);
    EXPECT_NE(dynamic_cast<CDDDlgConfirm*>(pScreen->GetDialog()), nullptr);
}

TEST_F(PreparationJuskTest, AChangedFormationAsksToBeSavedAndYesMakesItOneTheNextBattleOffers)
{
    // The refusal runs before the acceptance, and each round removes the custom file at its start
    // and end, so neither round sees a file left by the other. Removing a file that does not exist
    // is no error.
    const struct
    {
        bool bYes;
        bool bWritten;
    } answers[] = {{false, false}, {true, true}};
    for (const auto& answer : answers)
    {
        Jusk* pScreen = OpenJusk(MakeRecord());
        ASSERT_NE(pScreen, nullptr);
        const std::string path = pScreen->GetCustomFormationPath();
        ASSERT_FALSE(path.empty()) << "the catalogue names the player's custom formation file";
        std::filesystem::remove(FILE_GetPath(path.c_str()));
        // Unchanged, next formation just moves on.
        const int32_t nFirst = pScreen->m_ArmyFormation.m_nID;
        ClickSprite(Sprite(pScreen, Jusk::SPRITE_NEXT_FORMATION));
        EXPECT_EQ(pScreen->GetDialog(), nullptr) << answer.bYes;
        ASSERT_NE(pScreen->m_ArmyFormation.m_nID, nFirst) << answer.bYes;
        // Changed by hand, it asks first.
        const int32_t nChanged = pScreen->m_ArmyFormation.m_nID;
        // Raising one value by 1 marks the formation, so that the saved copy can be told from its
        // original further down.
        pScreen->m_ArmyFormation.m_anSlotValueA[1] += 1;
        pScreen->m_bFormationModified = true;
        ClickSprite(Sprite(pScreen, Jusk::SPRITE_NEXT_FORMATION));
        auto* pQuestion = dynamic_cast<CDDDlgSaveTaticForm*>(pScreen->GetDialog());
        ASSERT_NE(pQuestion, nullptr) << answer.bYes;
        EXPECT_EQ(pScreen->m_ArmyFormation.m_nID, nChanged) << "nothing moves before the answer";
        Send(WM_CHAR, answer.bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass(GAME_FRAME_INTERVAL_MS + 1);
        EXPECT_EQ(pScreen->GetDialog(), nullptr) << answer.bYes;
        // Both answers clear the flag; they differ in whether a file and a list entry come into
        // being.
        EXPECT_FALSE(pScreen->m_bFormationModified) << answer.bYes;
        EXPECT_EQ(std::filesystem::exists(FILE_GetPath(path.c_str())), answer.bWritten) << answer.bYes;
        EXPECT_EQ(pScreen->m_lstCustomFormations.GetCount(), answer.bWritten ? 1 : 0) << answer.bYes;
        // The ID is copied out now because the list goes away with the screen, while the check on
        // the next screen still needs it.
        const int32_t nSaved = answer.bWritten ? (*pScreen->m_lstCustomFormations.begin())->m_nID : -1;
        if (answer.bWritten)
        {
            EXPECT_EQ((*pScreen->m_lstCustomFormations.begin())->m_nParentID, nChanged);
            // The set's own entry keeps the old value and the saved copy carries the value one
            // higher, so the edit was made on a separate copy and did not alter the original.
            EXPECT_EQ((*pScreen->m_lstCustomFormations.begin())->m_anSlotValueA[1],
                      pScreen->m_FormationSet.m_ArmyFormations.GetFormation(nChanged)->m_anSlotValueA[1] + 1);
        }
        CloseScreen();
        // The next battle offers the player's own formation after the one it came from.
        Jusk* pNext = OpenJusk(MakeRecord());
        ASSERT_NE(pNext, nullptr);
        EXPECT_EQ(pNext->m_lstCustomFormations.GetCount(), answer.bWritten ? 1 : 0) << answer.bYes;
        if (answer.bWritten)
        {
            EXPECT_NE(pNext->m_FormationSet.m_ArmyFormations.GetFormation(nSaved), nullptr);
            // Asking for the formation after nChanged must give the saved one, which shows that it
            // was sorted in behind its parent and not merely added somewhere.
            const CArmyFormation* pAfter = pNext->m_FormationSet.m_ArmyFormations.GetNextFormation(
                nChanged, pNext->m_TctcInfo.m_nBattleMapID, pNext->m_nOwnArmy);
            ASSERT_NE(pAfter, nullptr);
            EXPECT_EQ(pAfter->m_nID, nSaved);
        }
        std::filesystem::remove(FILE_GetPath(path.c_str()));
        CloseScreen();
    }
}
