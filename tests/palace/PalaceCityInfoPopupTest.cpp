// The palace's city information pop-up over the world map of a fixture campaign: the player's own
// city shows its supplies and soldiers, a foreign city he neither owns nor watches shows "????";
// with another nation selected the owner's friendliness and its causes show, each cause summed by
// its kinds and written with a plus, its own minus or a blank; hovering the selected nation's own
// city hides them.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/CauseEffectList.h"
#include "nations/Nation.h"
#include "nations/NationAIData.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i CITY_POPUP_TEST_AT(300, 60);

struct PalaceCityInfoPopupTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pPlayer, nullptr);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
    }
    std::u16string Value(int32_t nLine) const
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(CDDDlgPalace::CITY_INFO_FIRST_TEXT + 2 * nLine + 1);
        return pText ? pText->GetTextString() : u"(none)";
    }
    bool Shown(int32_t nID) const
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(nID);
        return pText && pText->IsVisible();
    }
    CCastle* ForeignCastleNotWatched() const
    {
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION &&
                !pCastle->IsVisibleTo(m_pPlayer))
                return pCastle;
        return nullptr;
    }
    CNation* m_pPlayer = nullptr;
};

TEST_F(PalaceCityInfoPopupTest, SuppliesAndSoldiersShowOnlyForTheCitiesThePlayerOwnsOrWatches)
{
    CCastle* pOwn = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pOwn, nullptr);
    pOwn->m_Resource.m_nSupplies = 4321;
    m_pPalace->UpdateCityInfoPopup(pOwn, CITY_POPUP_TEST_AT);
    EXPECT_EQ(Value(3), u"4321");
    EXPECT_EQ(Value(4), PalaceWiden(std::to_string(pOwn->GetTotalSoldiers()).c_str()));
    EXPECT_EQ(Value(1), CDDModeWrld::GetCastleDisplayName(*pOwn));
    const CDDSprite* pPopup = m_pPalace->GetSprite(CDDDlgPalace::INFO_POPUP_SPRITE);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->m_nX, CITY_POPUP_TEST_AT.x);
    EXPECT_EQ(pPopup->m_nY, CITY_POPUP_TEST_AT.y);

    CCastle* pForeign = ForeignCastleNotWatched();
    ASSERT_NE(pForeign, nullptr);
    m_pPalace->UpdateCityInfoPopup(pForeign, CITY_POPUP_TEST_AT);
    EXPECT_EQ(Value(3), u"????");
    EXPECT_EQ(Value(4), u"????");
    EXPECT_EQ(Value(1), CDDModeWrld::GetCastleDisplayName(*pForeign));
    // Nothing to hover: nothing changes.
    m_pPalace->UpdateCityInfoPopup(nullptr, CPoint2i(0, 0));
    EXPECT_EQ(pPopup->m_nX, CITY_POPUP_TEST_AT.x);
}

TEST_F(PalaceCityInfoPopupTest, TheOwnersCausesTowardTheSelectedNationAreSummedByKindAndSigned)
{
    CCastle* pForeign = ForeignCastleNotWatched();
    ASSERT_NE(pForeign, nullptr);
    CNation* pOwner = m_pData->FindNation(pForeign->GetNationID());
    ASSERT_NE(pOwner, nullptr);
    pOwner->m_AIData.m_CauseEffects.Clear();
    // Causes toward the player: attacks (+5 and +4), hostile acts (-7), common enemies (+3, -3);
    // one toward another nation that must not count.
    const CDate today = m_pData->GetCurrentDate();
    struct SRecord
    {
        DWORD dwCause;
        int32_t nOther;
        int32_t nAmount;
    };
    const SRecord records[] = {
        {FRIEND_CAUSE_ATTACK, WORLD_TEST_NATION, 5},        {FRIEND_CAUSE_ATTACK, WORLD_TEST_NATION, 4},
        {FRIEND_CAUSE_HOSTILE_ACT, WORLD_TEST_NATION, -7},  {FRIEND_CAUSE_COMMON_ENEMY, WORLD_TEST_NATION, 3},
        {FRIEND_CAUSE_COMMON_ENEMY, WORLD_TEST_NATION, -3}, {FRIEND_CAUSE_ATTACK, -2, 50}};
    for (const SRecord& r : records)
        pOwner->m_AIData.m_CauseEffects.Add(r.dwCause, pOwner->GetID(), r.nOther, r.nAmount, today, today);
    m_pPalace->m_nSelectedNationID = WORLD_TEST_NATION;
    m_pPalace->UpdateCityInfoPopup(pForeign, CITY_POPUP_TEST_AT);
    struct SLine
    {
        int32_t nLine;
        const char16_t* pText;
    };
    // Lines by their place: common enemies first, attacks third, hostile acts fifth.
    const SLine lines[] = {{0, u" 0"}, {1, u" 0"}, {2, u"+9"}, {4, u"-7"}, {10, u" 0"}};
    for (const SLine& l : lines)
    {
        const int32_t nValueID = CDDDlgPalace::CITY_INFO_FIRST_CAUSE + 2 * l.nLine + 1;
        ASSERT_NE(m_pPalace->GetTextBlock(nValueID), nullptr) << l.nLine;
        EXPECT_EQ(m_pPalace->GetTextBlock(nValueID)->GetTextString(), l.pText) << l.nLine;
        EXPECT_TRUE(Shown(nValueID)) << l.nLine;
    }
    EXPECT_EQ(Value(5), PalaceWiden(std::to_string(pOwner->GetFriendliness(m_pPlayer)).c_str()));
    EXPECT_TRUE(Shown(CDDDlgPalace::CITY_INFO_CAUSES_HEADING));

    // The selected nation's own city: no attitude toward itself.
    m_pPalace->m_nSelectedNationID = pOwner->GetID();
    m_pPalace->UpdateCityInfoPopup(pForeign, CITY_POPUP_TEST_AT);
    EXPECT_FALSE(Shown(CDDDlgPalace::CITY_INFO_CAUSES_HEADING));
    for (int32_t k = 0; k < CDDDlgPalace::CITY_INFO_CAUSES; ++k)
        EXPECT_FALSE(Shown(CDDDlgPalace::CITY_INFO_FIRST_CAUSE + 2 * k + 1)) << k;
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::CITY_INFO_CAUSES_SPRITE)->IsVisible());
}
} // namespace
