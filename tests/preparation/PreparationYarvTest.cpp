// The Yarv edition's preparation screen on our tree with the other editions' files added: the
// factory builds it, its places differ from the first layout's (picture, strip, buttons), every
// detachment place stays shown and the drop rules refuse a forbidden one, no weather or hour is
// touched, the slot pictures carry the behaviours into the battle set-up, the portraits' icons
// follow the general's record, the subordinates keep their ranks' order, and the status line
// names what lies under the mouse.
#include "BuildContext.h"
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "army/ArmyInfo.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "foundation/FlagWords.h"
#include "preparation/DDModeTctcYarv.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <filesystem>

using namespace prep;

namespace
{
using Yarv = CDDModeTctcYarv;
constexpr DWORD YARV_EDITION = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;

struct PreparationYarvTest : PreparationTest
{
    void SetUp() override
    {
        PreparationTest::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
    Yarv* OpenYarv(CTctcInfo* pRecord)
    {
        UseEdition(YARV_EDITION);
        return dynamic_cast<Yarv*>(Open(pRecord));
    }
    static CDDSprite* Sprite(const CDDMode* pScreen, int32_t nID) { return pScreen->GetScene()->GetSprite(nID); }
};
} // namespace

TEST_F(PreparationYarvTest, TheFactoryBuildsTheYarvLayoutWithoutWeatherSortingOrTips)
{
    Yarv* pScreen = OpenYarv(MakeRecord());
    ASSERT_NE(pScreen, nullptr) << "the Yarv edition's preparation screen was not built";
    struct SPlace
    {
        int32_t nSprite;
        CPoint2i at;
    };
    const SPlace places[] = {
        {CDDModeTctc::SPRITE_MAP_PREVIEW, {22, 187}},  {Yarv::SPRITE_OK, {895, 735}},
        {Yarv::SPRITE_HELP_BUTTON, {795, 735}},        {Yarv::SPRITE_BEHAVIOUR_BUTTON, {798, 410}},
        {CDDModeTctc::SPRITE_AUTO_DEPLOY, {863, 166}}, {Yarv::SPRITE_NEXT_FORMATION, {585, 416}},
        {Yarv::SPRITE_PREVIOUS_FORMATION, {585, 177}}, {Yarv::SPRITE_NEXT_PAGE, {744, 166}},
        {Yarv::SPRITE_PREVIOUS_PAGE, {625, 166}},      {Yarv::SPRITE_FIRST_ROSTER, {40, 35}},
        {Yarv::SPRITE_FIRST_ROSTER + 1, {142, 35}},    {Yarv::SPRITE_FIRST_ROSTER + 10, {907, 35}}};
    for (const SPlace& place : places)
    {
        const CDDSprite* pSprite = Sprite(pScreen, place.nSprite);
        ASSERT_NE(pSprite, nullptr) << place.nSprite;
        EXPECT_EQ(pSprite->GetPosition().x, place.at.x) << place.nSprite;
        EXPECT_EQ(pSprite->GetPosition().y, place.at.y) << place.nSprite;
    }
    // What the first layout has and this one has not.
    for (int32_t nMissing : {Yarv::SPRITE_ATTACK_TIME, Yarv::SPRITE_CAST_FOG, Yarv::SPRITE_SORT_BRAVERY,
                             Yarv::SPRITE_SORT_CAVALRY, Yarv::SPRITE_SORT_INFANTRY, Yarv::SPRITE_HELP})
        EXPECT_EQ(Sprite(pScreen, nMissing), nullptr) << nMissing;
    EXPECT_EQ(pScreen->GetScene()->GetTextBlock(Yarv::TEXT_FOG_CHANCE), nullptr);
    EXPECT_EQ(pScreen->GetScene()->GetTextBlock(Yarv::TEXT_RAIN_CHANCE), nullptr);
    // No sprite carries a tip; the status line waits, empty, in the corner.
    const CDDSprite* pOK = Sprite(pScreen, Yarv::SPRITE_OK);
    Send(WM_MOUSEMOVE, 0, At(Centre(pOK).x, Centre(pOK).y));
    EXPECT_EQ(pScreen->GetScene()->m_pToolTip, nullptr);
    // Every portrait of the strip wears its cover under it.
    for (int32_t k = 0; k < CDDModeTctc::ROSTER_PAGE; ++k)
    {
        const CDDSprite* pCover = Sprite(pScreen, Yarv::SPRITE_FIRST_COVER + k);
        ASSERT_NE(pCover, nullptr) << k;
        EXPECT_EQ(pCover->GetPosition().y, 35 + 104) << k;
    }
}

TEST_F(PreparationYarvTest, TheRecordsWeatherAndHourGoToTheBattleUntouched)
{
    for (int32_t nWeather : {0, 1, 3, 5})
    {
        CTctcInfo* pRecord = MakeRecord();
        pRecord->m_nWeather = nWeather;
        pRecord->m_pCampaignData->m_Date = CDate(1040, 4, 1, 17, 0);
        Yarv* pScreen = OpenYarv(pRecord);
        ASSERT_NE(pScreen, nullptr);
        ClickSprite(Sprite(pScreen, CDDModeTctc::SPRITE_AUTO_DEPLOY));
        ClickSprite(Sprite(pScreen, Yarv::SPRITE_OK));
        CBattleInfo* pInfo = HandedOver();
        ASSERT_NE(pInfo, nullptr) << nWeather;
        EXPECT_EQ(pInfo->m_nSetupValueA, nWeather);
        ASSERT_NE(pInfo->m_pCampaignData, nullptr);
        EXPECT_EQ(pInfo->m_pCampaignData->m_Date.GetHour(), 17) << nWeather;
        CloseScreen();
    }
}

TEST_F(PreparationYarvTest, EveryDetachmentPlaceStaysShownAndTheDropRulesRefuseTheForbidden)
{
    Yarv* pScreen = OpenYarv(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CBattleSideOptions& side = pScreen->GetBattlefield()->GetBattlefieldInfo().m_aSideOptions[1];
    for (BYTE& bFlag : side.m_abFlag)
        bFlag = 0;
    side.m_nCount = 8;
    for (int32_t s = CDDModeTctc::FIRST_LEFT_STRIKE; s <= CDDModeTctc::RIGHT_DELAY; ++s)
    {
        ASSERT_NE(pScreen->m_aDivisionSlots[s].m_pIconSprite, nullptr) << s;
        EXPECT_TRUE(pScreen->m_aDivisionSlots[s].m_pIconSprite->IsVisible()) << s;
    }
    auto drag = [&](int32_t nEntry, int32_t nSlot)
    {
        pScreen->m_strLastMessage.clear();
        const CPoint2i from = Centre(pScreen->m_aGeneralEntries[nEntry].m_pRosterSprite);
        const CPoint2i to = Centre(pScreen->m_aDivisionSlots[nSlot].m_pIconSprite);
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        pScreen->SpecificAction();
        if (pScreen->GetDialog())
            pScreen->CloseDialog();
        return pScreen->m_aGeneralEntries[nEntry].m_nState;
    };
    const struct
    {
        int32_t nSlot;
        const char* pMessage;
    } refusals[] = {{12, "LOCALTEXT_Jusk_TCTC_LEFT_STRIKE_DETACH_NOT_ALLOWED"},
                    {16, "LOCALTEXT_Jusk_TCTC_RIGHT_STRIKE_DETACH_NOT_ALLOWED"},
                    {18, "LOCALTEXT_Jusk_TCTC_LEFT_DELAY_DETACH_NOT_ALLOWED"},
                    {19, "LOCALTEXT_Jusk_TCTC_RIGHT_DELAY_DETACH_NOT_ALLOWED"}};
    for (const auto& refusal : refusals)
    {
        EXPECT_EQ(drag(2, refusal.nSlot), CDDModeTctc::STATE_ROSTER) << refusal.nSlot;
        EXPECT_EQ(pScreen->m_strLastMessage, refusal.pMessage);
    }
    // Allowed again, the same place takes him.
    side.m_abFlag[0] = 1;
    EXPECT_EQ(drag(2, 12), CDDModeTctc::STATE_PLACED + 12);
    EXPECT_EQ(pScreen->m_nDetachmentCount, 1);
    // Facing east the left strikes and the left delay stand on the row at y 217.
    const CDDSprite* pPreview = Sprite(pScreen, CDDModeTctc::SPRITE_MAP_PREVIEW);
    ASSERT_NE(pPreview, nullptr);
    CloseScreen();
    CTctcInfo* pEast = MakeRecord();
    pEast->m_aArmyFacing[0].SetAngle(90.0f);
    pEast->m_aDeploymentEdge[0] = 6;
    pScreen = OpenYarv(pEast);
    ASSERT_NE(pScreen, nullptr);
    const struct
    {
        int32_t nSlot;
        CPoint2i at;
    } places[] = {{12, {373, 217}}, {14, {433, 217}}, {18, {343, 217}}, {19, {343, 707}}, {17, {433, 707}}};
    for (const auto& place : places)
    {
        const CPoint2i c = Centre(pScreen->m_aDivisionSlots[place.nSlot].m_pIconSprite);
        EXPECT_NEAR(c.x, place.at.x, 1) << place.nSlot;
        EXPECT_NEAR(c.y, place.at.y, 1) << place.nSlot;
    }
}

TEST_F(PreparationYarvTest, TheSlotPicturesCarryTheBehaviourIntoTheBattleSetup)
{
    Yarv* pScreen = OpenYarv(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // Five ids below the first layout's: standard, reserve and headquarters pictures.
    const struct
    {
        int32_t nBehaviour, nSlot, nPicture;
    } cases[] = {{2, 0, 2147},   {512, 0, 2148}, {128, 0, 2149}, {2, 7, 2144},    {512, 11, 2145},
                 {128, 7, 2146}, {2, 3, 2141},   {512, 1, 2142}, {128, 10, 2143}, {16, 3, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(pScreen->SlotPictureOfBehaviour(c.nBehaviour, c.nSlot), c.nPicture) << c.nBehaviour << " " << c.nSlot;
        if (c.nPicture != -1)
        {
            EXPECT_EQ(pScreen->SlotBehaviourOfPicture(c.nPicture), c.nBehaviour) << c.nPicture;
        }
    }
    // 2140 is this screen's portrait cover, 2150 nothing of the slots.
    EXPECT_EQ(pScreen->SlotBehaviourOfPicture(2140), 0);
    EXPECT_EQ(pScreen->SlotBehaviourOfPicture(2150), 0);
    // The detachments show the attacking picture (strikes) and the defending one (delays).
    for (int32_t s = CDDModeTctc::FIRST_LEFT_STRIKE; s <= CDDModeTctc::RIGHT_DELAY; ++s)
        EXPECT_EQ(pScreen->m_aDivisionSlots[s].m_pIconSprite->GetImageSet()->GetID(), s < 18 ? 2141 : 2142) << s;
    // Defensive through the button, then the battle set-up holds 512 for every main division.
    ClickSprite(Sprite(pScreen, Yarv::SPRITE_BEHAVIOUR_BUTTON));
    ClickSprite(Sprite(pScreen, Yarv::SPRITE_BEHAVIOUR_BUTTON));
    EXPECT_EQ(pScreen->m_nInitBehaviourMode, 2);
    for (int32_t s = 0; s < 12; ++s)
        EXPECT_EQ(Sprite(pScreen, Yarv::SPRITE_FIRST_SLOT_ICON + s)->GetImageSet()->GetID(), s == 0 ? 2148
                                                                                             : (s == 7 || s == 11)
                                                                                                 ? 2145
                                                                                                 : 2142)
            << s;
    ClickSprite(Sprite(pScreen, CDDModeTctc::SPRITE_AUTO_DEPLOY));
    ClickSprite(Sprite(pScreen, Yarv::SPRITE_OK));
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    for (DWORD s = 0; s < 12; ++s)
        EXPECT_EQ(pInfo->m_aArmies[0].GetDivInitBehaviour(s), 512) << s;
    ForgetHandOver();
}

TEST_F(PreparationYarvTest, PortraitIconsFollowTheRecordAndANetworkGameShowsNoFamilyOrBar)
{
    for (int32_t nGameType : {0, 2})
    {
        Yarv* pScreen = OpenYarv(MakeRecord());
        ASSERT_NE(pScreen, nullptr);
        // Record 5's general, a person of another id, with two reward stars; his icons made anew
        // in the game type.
        CGeneralEntry& entry = pScreen->m_aGeneralEntries[5];
        ASSERT_NE(entry.m_pPerson, nullptr);
        ASSERT_NE(entry.m_pPerson->GetID(), 5);
        for (int32_t nBase : {Yarv::STARS_BASE, Yarv::STRENGTH_BASE, Yarv::UNIT_TYPE_BASE})
            pScreen->GetScene()->RemoveSprite(nBase + 5, true);
        EXPECT_EQ(Sprite(pScreen, Yarv::STRENGTH_BASE + 5), nullptr);
        pScreen->GetTctcInfo().m_nGameType = nGameType;
        entry.m_pPerson->GetReward().m_nStars = 2;
        pScreen->UpdatePortraitIcons(entry.m_pRosterSprite, 5, entry.m_pPerson, false);
        const CDDSprite* pStars = Sprite(pScreen, Yarv::STARS_BASE + 5);
        ASSERT_NE(pStars, nullptr) << nGameType;
        EXPECT_TRUE(pStars->IsDescendantOf(entry.m_pRosterSprite));
        EXPECT_EQ(pStars->m_nColumn, 1);
        EXPECT_EQ(Sprite(pScreen, Yarv::STARS_BASE + entry.m_pPerson->GetID()), nullptr);
        // The strength bar belongs to a game on this machine only; the grade icon to every game.
        EXPECT_EQ(Sprite(pScreen, Yarv::STRENGTH_BASE + 5) != nullptr, nGameType == 0) << nGameType;
        if (entry.m_pPerson->IsGeneralWithUnit())
        {
            EXPECT_NE(Sprite(pScreen, Yarv::UNIT_TYPE_BASE + 5), nullptr) << nGameType;
        }
        // No health or fatigue bar in either, under the record or the person.
        for (int32_t nOffset : {555383, 655389})
        {
            EXPECT_EQ(Sprite(pScreen, entry.m_pPerson->GetID() + nOffset), nullptr);
            const CDDImageSet* pSet = pScreen->GetScene()->GetImageSet(nOffset == 555383 ? 2140 : 2142);
            ASSERT_NE(pSet, nullptr);
            EXPECT_EQ(pSet->GetRows() * pSet->GetColumns(), 1) << "a bar's picture took the place of a slot's";
        }
        CloseScreen();
    }
}

TEST_F(PreparationYarvTest, TheSubordinatesKeepTheirRanksOrderUnlikeTheFirstLayoutsStrongestFirst)
{
    // The troops grow along the ranks' order, so that the strongest comes last by rank.
    auto record = []
    {
        CTctcInfo* pRecord = MakeRecord();
        CPersonList ranked;
        pRecord->m_pCampaignData->GetPersonList().CollectTopFollowers(OWN_LORD, 24, &ranked);
        int32_t nTroops = 10;
        for (CPerson* pPerson : ranked)
        {
            pPerson->m_nUnitType = 1;
            pPerson->m_nTroops = nTroops;
            nTroops += 10;
        }
        std::vector<int32_t> ids;
        for (CPerson* pPerson : ranked)
            ids.push_back(pPerson->GetID());
        ranked.Clear(false);
        return std::make_pair(pRecord, ids);
    };
    auto [pYarvRecord, rankOrder] = record();
    ASSERT_GE(rankOrder.size(), 3u);
    Yarv* pYarv = OpenYarv(pYarvRecord);
    ASSERT_NE(pYarv, nullptr);
    for (size_t k = 0; k < rankOrder.size() && k + 1 < CDDModeTctc::ROSTER_SIZE; ++k)
        EXPECT_EQ(pYarv->m_aGeneralEntries[k + 1].m_pPerson->GetID(), rankOrder[k]) << k;
    CloseScreen();
    // The first layout puts the strongest first: the last by rank.
    UseEdition(m_dwSavedEdition);
    auto [pBexaRecord, sameOrder] = record();
    CDDModeTctcBexa* pBexa = Open(pBexaRecord);
    ASSERT_NE(pBexa, nullptr);
    EXPECT_EQ(pBexa->m_aGeneralEntries[1].m_pPerson->GetID(), sameOrder.back());
}

TEST_F(PreparationYarvTest, TheStatusLineNamesWhatLiesUnderTheMouse)
{
    Yarv* pScreen = OpenYarv(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // A general still in the strip, then the others placed.
    const CPoint2i onPortrait = Centre(pScreen->m_aGeneralEntries[2].m_pRosterSprite);
    Send(WM_MOUSEMOVE, 0, At(onPortrait.x, onPortrait.y));
    EXPECT_EQ(pScreen->GetStatusLine(), u"Drag a general to a place on the map; right click: his record");
    ClickSprite(Sprite(pScreen, CDDModeTctc::SPRITE_AUTO_DEPLOY));
    const struct
    {
        const CDDSprite* pSprite;
        const char16_t* pText;
    } cases[] = {
        {Sprite(pScreen, Yarv::SPRITE_OK), u"Start the battle with this deployment"},
        {Sprite(pScreen, CDDModeTctc::SPRITE_AUTO_DEPLOY), u"Place the generals still waiting in the free slots"},
        {Sprite(pScreen, Yarv::SPRITE_BEHAVIOUR_BUTTON), u"How the divisions act when the battle begins"},
        {Sprite(pScreen, Yarv::SPRITE_HELP_BUTTON), u"Help on this screen"},
        {Sprite(pScreen, Yarv::SPRITE_NEXT_FORMATION), u"Next army formation"},
        {pScreen->m_aDivisionSlots[14].m_pIconSprite, u"A strike detachment: it falls on the enemy's flank"},
        {pScreen->m_aDivisionSlots[19].m_pIconSprite, u"A delaying detachment: it holds the enemy back"},
        // A general placed on a main slot of a field battle.
        {pScreen->m_aDivisionSlots[3].m_pPortraitSprite,
         u"A general placed here; drag him away, right click to move his division"},
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(c.pSprite, nullptr);
        // Its topmost pixel at the sprite's middle is the sprite itself, or a child of it.
        const CPoint2i at = Centre(c.pSprite);
        Send(WM_MOUSEMOVE, 0, At(at.x, at.y));
        const CDDSprite* pHit = pScreen->GetScene()->GetSpriteAtPoint(at, true, nullptr, false, false);
        EXPECT_EQ(pScreen->GetStatusLine(), std::u16string(c.pText))
            << c.pSprite->m_nID << " under " << (pHit ? pHit->m_nID : -1);
    }
    // Over the bare background the line empties.
    Send(WM_MOUSEMOVE, 0, At(560, 745));
    EXPECT_EQ(pScreen->GetStatusLine(), u"");
    // The slots by kind and by the kind of battle: a castle map's plain words.
    struct SKindCase
    {
        int32_t nKind;
        bool bFixed;
        const char* pTag;
    };
    const SKindCase kinds[] = {{0, false, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_MARSHAL_NORMAL_BATTLE"},
                               {1, false, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_RESERVE_NORMAL_BATTLE"},
                               {2, false, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_STANDARD_NORMAL_BATTLE"},
                               {3, false, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DETACHMENT_STRIKE"},
                               {4, false, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DETACHMENT_DELAY"},
                               {7, false, ""}};
    CDDSprite* pSlot = Sprite(pScreen, Yarv::SPRITE_FIRST_SLOT_ICON + 5);
    ASSERT_NE(pSlot, nullptr);
    for (const SKindCase& k : kinds)
    {
        pSlot->m_nUserData1 = k.nKind;
        const char* pTag = pScreen->GetStatusTag(*pSlot, Centre(pSlot));
        ASSERT_NE(pTag, nullptr) << k.nKind;
        EXPECT_STREQ(pTag, k.pTag) << k.nKind;
    }
}

TEST_F(PreparationYarvTest, ARightClickOpensThePopUpOrInANetworkGameThePersonCard)
{
    for (int32_t nGameType : {0, 2})
    {
        Yarv* pScreen = OpenYarv(MakeRecord());
        ASSERT_NE(pScreen, nullptr);
        pScreen->GetTctcInfo().m_nGameType = nGameType;
        const CPoint2i at = Centre(pScreen->m_aGeneralEntries[3].m_pRosterSprite);
        Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
        CDDDialog* pDialog = pScreen->GetDialog();
        ASSERT_NE(pDialog, nullptr) << nGameType;
        if (nGameType == 2)
        {
            EXPECT_NE(dynamic_cast<CDDDlgPersonnelInfo*>(pDialog), nullptr);
        }
        else
        {
            EXPECT_NE(dynamic_cast<CDDDlgYarvGeneralInfo*>(pDialog), nullptr);
        }
        pScreen->CloseDialog();
        pScreen->GetTctcInfo().m_nGameType = 0;
        CloseScreen();
    }
}
