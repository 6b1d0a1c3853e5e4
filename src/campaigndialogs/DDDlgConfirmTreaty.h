// The question whether a treaty between two nations is to be made, with what stands behind each:
// beside the question, each nation's flag and name, its military and economic strength and its
// three strongest allies and enemies, so that the player sees whom he binds himself to or fights.
// The answer is the confirmation's m_bYes.
#pragma once

#include "dialogs/DDDlgConfirm.h"

#include <string>

class CNation;
class CNationList;
class CPerson;
class CTextBlock;

class CDDDlgConfirmTreaty : public CDDDlgConfirm
{
public:
    static constexpr int32_t TOP_NATIONS = 3;
    // The relation masks of an ally (military treaty) and of an enemy (at war).
    static constexpr int32_t RELATION_MASK_ALLY = 16;
    static constexpr int32_t RELATION_MASK_ENEMY = 1;
    // Text ids of a panel: the nation's id plus these (the right-hand panel's lie RIGHT_PANEL_SHIFT
    // further, so one nation may stand in both).
    static constexpr int32_t ID_NAME = 10;
    static constexpr int32_t ID_MILITARY_LABEL = 511;
    static constexpr int32_t ID_MILITARY_VALUE = 2014;
    static constexpr int32_t ID_ECONOMY_LABEL = 1012;
    static constexpr int32_t ID_ECONOMY_VALUE = 2515;
    static constexpr int32_t ID_ALLIES_LABEL = 3517;
    static constexpr int32_t ID_ENEMIES_LABEL = 4018;
    static constexpr int32_t ID_NO_ALLY = 54520;
    static constexpr int32_t ID_NO_ENEMY = 55021;
    static constexpr int32_t RIGHT_PANEL_SHIFT = 1002;
    static constexpr int32_t PANEL_TEXT_DEPTH = 32717;
    // The flags' pictures: a background per colour, a flag per nation (by its id). A flag shown is
    // the nation's id plus FLAG_LEFT or FLAG_RIGHT, its background the id plus BACKGROUND_LEFT or
    // BACKGROUND_RIGHT, by the panel it stands in; a flag whose ids are taken already gets ids from
    // FIRST_SPARE_SPRITE on.
    static constexpr int32_t FLAG_BACKGROUND_SET = 8;
    static constexpr int32_t FLAG_SET = 27;
    static constexpr int32_t NATION_COLOURS = 18;
    static constexpr int32_t FLAG_LEFT = 509;
    static constexpr int32_t FLAG_RIGHT = 1511;
    static constexpr int32_t BACKGROUND_LEFT = 8;
    static constexpr int32_t BACKGROUND_RIGHT = 1010;
    static constexpr int32_t FIRST_SPARE_SPRITE = 60000;
    static constexpr int32_t FLAG_DEPTH = 32667;
    // The box the two panels stand in.
    static constexpr int32_t INFO_BOX_SET = 50538;
    static constexpr int32_t INFO_BOX = 52022;
    // The envoy who brings the offer: his portrait and the offer beside it (sprite and text ids are
    // his id plus these), and the pointer from him to his words.
    static constexpr int32_t ENVOY_PORTRAIT_SET = 50529;
    static constexpr int32_t ENVOY_PORTRAIT = 528;
    static constexpr int32_t ENVOY_ICON_SET = 52013;
    static constexpr int32_t ENVOY_ICON = 2012;
    static constexpr int32_t ENVOY_TEXT = 4519;
    static constexpr int32_t ENVOY_TEXT_DEPTH = 32667;
    static constexpr int32_t ENVOY_POINTER_SET = 50537;
    static constexpr int32_t ENVOY_POINTER = 52020;

    CDDDlgConfirmTreaty(CPerson* pEnvoy, CNation* pOffering, CNation* pReceiving, const CPoint2i& position,
                        const char* pBackground, const char* pButton1Image, const char* pButton2Image,
                        const CPoint2i& ptMessage, const CPoint2i& ptButton1, const CPoint2i& ptButton2,
                        const char* pMessageTag, bool bNeutralTitles, int32_t dwFlags);

    // The nations in the relation of the mask toward the nation, strongest first, at most three.
    static void CollectTopNations(const CNation& nation, int32_t nMask, CNationList& out);
    // The nation's name as the player reads it; a name without a text of its own is the ruler's.
    static std::u16string GetShownName(CNation& nation);
    // The military strength in the units the player reads elsewhere.
    static int32_t GetShownMilitaryStrength(const CNation& nation);

    CNation* m_pOfferingNation = nullptr;
    CNation* m_pReceivingNation = nullptr;
    CPerson* m_pEnvoy = nullptr;
    bool m_bNeutralTitles = false;
    // The value the world map's treaty dialog identifies the question by.
    int32_t m_nQuestionID = -1;

private:
    void AddEnvoy(const char* pMessageTag);
    void LoadFlagImages();
    void AddTitles();
    // The flag's width, 0 when it has no picture.
    int32_t AddFlag(const CNation& nation, const CPoint2i& point, bool bLeft);
    void BuildNationPanel(CNation& nation, const CPoint2i& point, bool bLeft);
    void AddNationRow(const CNationList& nations, const CPoint2i& point, int32_t nFlagWidth, bool bLeft,
                      int32_t nNoneID, const CPoint2i& ptNone);
    CTextBlock* AddPanelText(int32_t nID, const char* pTag, const CPoint2i& point);
    int32_t m_nNextSpareSprite = FIRST_SPARE_SPRITE;
};
