// The question the palace asks before it relieves a governor or appoints a new one: beside the
// question stand the governor concerned and a forecast of what he might do: which other governors
// would follow him if he rose, with their castles and people, and how many soldiers would stand
// against the nation and for it. The forecast draws on the campaign's stream each time the dialog
// is built, so it is a guess the player reads, not a promise. The holder reads m_bYes.
#pragma once

#include "castles/CastleList.h"
#include "dialogs/DDDlgConfirm.h"

class CPerson;

class CDDDlgConfirmWithPersonInfo : public CDDDlgConfirm
{
public:
    static constexpr const char* DEMOTION_WARNING = "LOCALTEXT_Jusk_CMN_CASTLE_DEMOTION_WARNING";
    static constexpr const char* NEW_GOVERNOR_WARNING = "LOCALTEXT_Jusk_CMN_CASTLE_NEW_GOVERNOR_WARNING";
    // Text ids of the titles and figures.
    static constexpr int32_t TEXT_PERSON_TITLE = 11;
    static constexpr int32_t TEXT_SUPPORT_MESSAGE = 12;
    static constexpr int32_t TEXT_OPPOSING = 19;
    static constexpr int32_t TEXT_LOYAL = 21;
    static constexpr int32_t TEXT_FIRST_POPULATION = 22;
    static constexpr int32_t TEXT_FIRST_CITY = 26;
    static constexpr int32_t SHOWN_SUPPORTERS = 4;
    // A person's picture is his id plus this; his marks from his id plus ICON_OFFSET.
    static constexpr int32_t PORTRAIT_OFFSET = 8;
    static constexpr int32_t ICON_OFFSET = 50009;

    // What the forecast found: the castles whose governors would follow him (largest first), and
    // the soldiers on each side.
    struct SForecast
    {
        CCastleList supporters;
        int32_t nOpposingSoldiers = 0;
        int32_t nLoyalSoldiers = 0;
    };

    // pCastles: the person's nation's castles.
    CDDDlgConfirmWithPersonInfo(CPerson* pPerson, const CCastleList& castles, const CPoint2i& position,
                                const char* pBackground, const char* pButton1Image, const char* pButton2Image,
                                const CPoint2i& ptMessage, const CPoint2i& ptButton1, const CPoint2i& ptButton2,
                                const char* pMessageTag, bool bFullScreen, int32_t dwFlags, bool bRollover,
                                bool bMediumPortrait);

    // The governors of the castles (not the capital) who would rise with the person, drawn on the
    // campaign's stream; the soldiers for and against. A person without a nation finds none.
    static void BuildForecast(CPerson& person, const CCastleList& castles, SForecast& out);

    CPerson* GetPerson() const { return m_pPerson; }
    const SForecast& GetForecast() const { return m_Forecast; }

private:
    void BuildInfo(const CCastleList& castles);
    void AddPersonBlock(const CPoint2i& point, CPerson& person, const char* pTitleTag, const CPoint2i& ptTitle,
                        int32_t nTitleID);
    void AddSupporters();
    void AddForces();
    void AddFigure(int32_t nID, int32_t nValue, const CPoint2i& point);

    CPerson* m_pPerson = nullptr;
    const char* m_pMessageTag = nullptr;
    bool m_bMediumPortrait = false;
    SForecast m_Forecast;
};
