// The question whether a treaty between two nations is to be made, with what stands behind each:
// beside the question, each nation's flag and name, its military and economic strength and its
// three strongest allies and enemies, so that the player sees whom he binds himself to or fights.
// The answer is the confirmation's m_bYes.
#pragma once

#include "dialogs/DDDlgConfirm.h"

class CNation;
class CNationList;
class CPerson;

class CDDDlgConfirmTreaty : public CDDDlgConfirm
{
public:
    static constexpr int32_t TOP_NATIONS = 3;
    // The relation masks of an ally (military treaty) and of an enemy (at war).
    static constexpr int32_t RELATION_MASK_ALLY = 16;
    static constexpr int32_t RELATION_MASK_ENEMY = 1;
    // Text ids of a panel: the nation's id plus these.
    static constexpr int32_t ID_NAME = 10;
    static constexpr int32_t ID_MILITARY_VALUE = 2014;
    static constexpr int32_t ID_ECONOMY_VALUE = 2515;
    static constexpr int32_t ID_FIRST_ALLY = 3600;
    static constexpr int32_t ID_FIRST_ENEMY = 4100;
    static constexpr int32_t ID_NO_ALLY = 54520;
    static constexpr int32_t ID_NO_ENEMY = 55021;
    // The flags' pictures: a background per colour, a flag per nation (by its id); the sprites of
    // each flag shown from FIRST_FLAG_SPRITE on, two per flag.
    static constexpr int32_t FLAG_BACKGROUND_SET = 8;
    static constexpr int32_t FLAG_SET = 27;
    static constexpr int32_t NATION_COLOURS = 18;
    static constexpr int32_t FIRST_FLAG_SPRITE = 60000;
    static constexpr int32_t FLAG_DEPTH = 32667;
    // The envoy who brings the offer: his small picture and the offer beside it (sprite and text
    // ids are his id plus these).
    static constexpr int32_t ENVOY_PORTRAIT_SET = 50529;
    static constexpr int32_t ENVOY_PORTRAIT = 528;
    static constexpr int32_t ENVOY_TEXT = 4519;
    static constexpr int32_t ENVOY_TEXT_DEPTH = 32667;

    CDDDlgConfirmTreaty(CPerson* pEnvoy, CNation* pOffering, CNation* pReceiving, const CPoint2i& position,
                        const char* pBackground, const char* pButton1Image, const char* pButton2Image,
                        const CPoint2i& ptMessage, const CPoint2i& ptButton1, const CPoint2i& ptButton2,
                        const char* pMessageTag, bool bNeutralTitles, int32_t dwFlags);

    // The nations in the relation of the mask toward the nation, strongest first, at most three.
    static void CollectTopNations(const CNation& nation, int32_t nMask, CNationList& out);

    CNation* m_pOfferingNation = nullptr;
    CNation* m_pReceivingNation = nullptr;
    CPerson* m_pEnvoy = nullptr;
    bool m_bNeutralTitles = false;
    // The value the world map's treaty dialog identifies the question by.
    int32_t m_nQuestionID = -1;

private:
    void AddEnvoy(const char* pMessageTag);
    void LoadFlagImages();
    void AddFlag(const CNation& nation, const CPoint2i& point);
    void BuildNationPanel(const CNation& nation, const CPoint2i& point, bool bLeft);
    void AddNationRow(const CNationList& nations, const CNation& panelNation, const CPoint2i& point, int32_t nFirstID,
                      int32_t nNoneID);
    int32_t m_nNextFlagSprite = FIRST_FLAG_SPRITE;
};
