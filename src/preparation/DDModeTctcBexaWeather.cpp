// The weather report of the preparation screen, the time of day of the attack and fog casting.
#include "preparation/DDModeTctcBexa.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Date.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "preparation/TctcScreenConstants.h"
#include "ui/DDCmdBtn.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr int32_t AFTERNOON_HOUR = 13;
constexpr int32_t PERCENTAGE_FONT = 28;
const CPoint2i REPORT_AT(655, 430);
constexpr int32_t PERCENTAGE_DX = 150;
constexpr int32_t FOG_ROW_DY = 30;
constexpr int32_t TEXT_CAST_FOG = 34;
const CPoint2i CAST_FOG_AT(635, 505);
// ChooseEnemyAttackTime tests both thresholds with a strict greater-than: 160 troops of type 3 are
// not enough, 161 are.
constexpr int32_t TROOPS_TYPE3_FOR_MIST = 160;
constexpr int32_t TROOPS_TYPE2_FOR_RAIN = 120;

// The label index of a time of day: dawn 0, morning 1, afternoon 2.
int32_t TimeLabel(int32_t nTime)
{
    // The result indexes ATTACK_TIME_TAGS and is added to TEXT_FIRST_ATTACK_TIME, so it has to
    // stay within 0 to 2. A value that is neither dawn nor morning is labelled as afternoon.
    return nTime == TIME_DAWN ? 0 : nTime == TIME_MORNING ? 1 : 2;
}

// Changes the date it is given. With sunrise at 6, dawn becomes 5 and morning 7, while the
// afternoon is 13 whatever the season. An unknown time returns false and leaves the date as it
// was.
bool SetHourOfTime(CDate& date, int32_t nTime)
{
    switch (nTime)
    {
    case TIME_DAWN:
        date.SetHour(date.GetSunriseHour() - 1);
        return true;
    case TIME_MORNING:
        date.SetHour(date.GetSunriseHour() + 1);
        return true;
    case TIME_AFTERNOON:
        date.SetHour(AFTERNOON_HOUR);
        return true;
    default:
        return false;
    }
}

// Turns 45 into u"45%". Digits, a minus sign and the percent sign are plain ASCII, so widening
// char by char loses nothing.
std::u16string Percent(int32_t nValue)
{
    std::u16string text;
    for (char c : std::to_string(nValue) + "%")
        text += static_cast<char16_t>(c);
    return text;
}
} // namespace

// Hands out the campaign's own date, not a copy: an hour set through this pointer stays set in the
// campaign. Null without campaign data, which callers use as their test for it.
CDate* CDDModeTctcBexa::GetWeatherDate()
{
    return m_TctcInfo.m_pCampaignData ? &m_TctcInfo.m_pCampaignData->m_Date : nullptr;
}

// Sets the campaign's hour to the given time, reads the chances at that hour, draws the weather if
// needed and refreshes the report. False means there was no date or the time was unknown, and then
// weather and texts are untouched. Without a scene it still settles the weather and returns true.
bool CDDModeTctcBexa::UpdateWeather(int32_t nTime, bool bRedraw)
{
    CDate* pDate = GetWeatherDate();
    if (!pDate)
        return false;
    // The hour must be set before the chances are read, since they are asked of this same date.
    if (!SetHourOfTime(*pDate, nTime))
        return false;
    // Fog cast on this screen, or handed over with the battle, covers the field. A dense fog only
    // drawn here is not: the next draw may change it.
    int32_t nRain = 0, nDenseFog = 100, nLightFog = 0, nSnow = 0;
    if (m_nWeatherAtEntry != WEATHER_DENSE_FOG)
    {
        // The casts drop the fraction, so a chance of 12.9 counts and is displayed as 12.
        nRain = static_cast<int32_t>(pDate->GetRainChance());
        nLightFog = static_cast<int32_t>(pDate->GetMistChance());
        nDenseFog = static_cast<int32_t>(pDate->GetFogChance());
        nSnow = static_cast<int32_t>(pDate->GetSnowChance());
    }
    // In a network game no die is drawn here, and the weather is left as WEATHER_BATTLE_DECIDES.
    // Elsewhere a weather drawn earlier is kept unless bRedraw asks for a new one, so refreshing
    // the report does not change it.
    if (m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK)
        m_TctcInfo.m_nWeather = WEATHER_BATTLE_DECIDES;
    else if (bRedraw || m_TctcInfo.m_nWeather == WEATHER_BATTLE_DECIDES)
    {
        // Each kind is compared with its own chance, the light fog with both fogs together: a rain
        // chance at or above the dense fog's hides the dense fog.
        const int32_t r = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
        // One roll serves all the tests, so their order matters. With rain 30, dense fog 50, snow
        // 0 and light fog 10, a roll of 29 is rain, 30 to 49 dense fog, 50 to 59 light fog, and
        // from 60 on the sky is clear.
        if (r < nRain)
            m_TctcInfo.m_nWeather = WEATHER_RAIN;
        else if (r < nDenseFog)
            m_TctcInfo.m_nWeather = WEATHER_DENSE_FOG;
        else if (r < nSnow)
            m_TctcInfo.m_nWeather = WEATHER_SNOW;
        else if (r < nDenseFog + nLightFog)
            m_TctcInfo.m_nWeather = WEATHER_LIGHT_FOG;
        else
            m_TctcInfo.m_nWeather = WEATHER_CLEAR;
    }
    if (!m_pScene)
        return true;
    // Snow and rain share one row of the report, and the season decides which of the two is
    // visible. Both texts are still updated, so the hidden one is not stale.
    const bool bWinter = pDate->GetSeason() == 0;
    auto show = [this](int32_t nID, bool bShow, const std::u16string* pText)
    {
        // A text block that was not made is skipped: ShowWeatherReport leaves out a label whose
        // template is missing. A null pText changes the visibility and keeps the wording.
        if (CTextBlock* pBlock = m_pScene->GetTextBlock(nID))
        {
            pBlock->SetVisible(bShow);
            if (pText)
                pBlock->SetText(*pText);
        }
    };
    // The fog figure is the dense fog's chance alone; the light fog takes part in the draw but has
    // no line here.
    const std::u16string snow = Percent(nSnow), rain = Percent(nRain), fog = Percent(nDenseFog);
    show(TEXT_SNOW_LABEL, bWinter, nullptr);
    show(TEXT_SNOW_CHANCE, bWinter, &snow);
    show(TEXT_RAIN_LABEL, !bWinter, nullptr);
    show(TEXT_RAIN_CHANCE, !bWinter, &rain);
    show(TEXT_FOG_LABEL, true, nullptr);
    show(TEXT_FOG_CHANCE, true, &fog);
    return true;
}

// Makes the text blocks first, with empty percentages, then lets UpdateWeather fill them and hide
// the pair that is out of season. Calling UpdateWeather earlier would find no blocks to fill.
void CDDModeTctcBexa::ShowWeatherReport()
{
    if (m_pScene)
    {
        const CPoint2i fogRow(REPORT_AT.x, REPORT_AT.y + FOG_ROW_DY);
        auto label = [this](int32_t nID, const char* pTag, const CPoint2i& at)
        {
            if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag))
                m_pScene->NewTextBlock(nID, pTemplate, at);
        };
        auto percentage = [this](int32_t nID, const CPoint2i& at)
        { m_pScene->NewTextBlockFromText(nID, PERCENTAGE_FONT, u"", CPoint2i(at.x + PERCENTAGE_DX, at.y)); };
        label(TEXT_SNOW_LABEL, "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_SNOW_PERCENTAGE_LABEL", REPORT_AT);
        percentage(TEXT_SNOW_CHANCE, REPORT_AT);
        label(TEXT_RAIN_LABEL, "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_RAIN_PERCENTAGE_LABEL", REPORT_AT);
        percentage(TEXT_RAIN_CHANCE, REPORT_AT);
        label(TEXT_FOG_LABEL, "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_FOG_PERCENTAGE_LABEL", fogRow);
        percentage(TEXT_FOG_CHANCE, fogRow);
    }
    // Passing false keeps a weather that is already settled; one is drawn here only while it is
    // still WEATHER_BATTLE_DECIDES outside a network game.
    UpdateWeather(m_nAttackTimeChoice, false);
}

// Tries the candidate times on the campaign's date, remembers when fog, mist and rain or snow are
// likeliest, then picks by dice and by the attacker's troops. The date keeps the last hour tried.
// The attack time button is hidden first, even if there is no date and morning is returned.
int32_t CDDModeTctcBexa::ChooseEnemyAttackTime()
{
    if (m_pScene)
        if (CDDSprite* pButton = m_pScene->GetSprite(SPRITE_ATTACK_TIME); pButton && pButton->IsVisible())
            pButton->SetVisible(false);
    CDate* pDate = GetWeatherDate();
    if (!pDate)
        return TIME_MORNING;
    double dRain = 0, dMist = 0, dFog = 0, dSnow = 0;
    int32_t nMistTime = -1, nFogTime = -1, nWetTime = -1;
    for (int32_t i = 0; i <= TIME_AFTERNOON; ++i)
    {
        // Candidate 2 leaves the hour of candidate 1.
        if (i != 2)
            SetHourOfTime(*pDate, i);
        // The strict comparison keeps the earlier candidate on a tie. Rain and snow share
        // nWetTime, so the last of them to reach a new maximum sets it.
        if (pDate->GetRainChance() > dRain)
        {
            dRain = pDate->GetRainChance();
            nWetTime = i;
        }
        if (pDate->GetSnowChance() > dSnow)
        {
            dSnow = pDate->GetSnowChance();
            nWetTime = i;
        }
        if (pDate->GetMistChance() > dMist)
        {
            dMist = pDate->GetMistChance();
            nMistTime = i;
        }
        if (pDate->GetFogChance() > dFog)
        {
            dFog = pDate->GetFogChance();
            nFogTime = i;
        }
    }
    // A roll of 1 to 7 settles for the foggiest time without looking at the army.
    if (MATH_RandomInRange(1, 10, 0, __FILE__, __LINE__) <= 7)
        return nFogTime;
    // m_pCampaignData needs no test here: GetWeatherDate returned a date, which it does only with
    // campaign data.
    const CWorldArmy* pAttacker = m_TctcInfo.m_pCampaignData->m_WorldArmyList.FindByID(m_TctcInfo.m_nOwnWorldArmyID);
    if (!pAttacker || pAttacker->m_Officers.GetCount() == 0)
        return nFogTime;
    CPersonList persons;
    for (CPerson* pPerson : pAttacker->m_Officers)
        persons.Add(pPerson);
    const int32_t nType3 = persons.GetTotalGeneralTroopsType3();
    const int32_t nType2 = persons.GetTotalGeneralTroopsType2();
    persons.Clear(false);
    // Many troops of type 3 prefer the mistiest time, unless it is also the time picked for rain
    // or snow; then the foggiest is taken. This test comes before the one for type 2, so an army
    // above both thresholds follows type 3.
    if (nType3 > TROOPS_TYPE3_FOR_MIST)
        return nMistTime != nWetTime ? nMistTime : nFogTime;
    if (nType2 > TROOPS_TYPE2_FOR_RAIN)
        return nWetTime;
    // Rolls of 1 to 3 give dawn, 4 to 6 morning and 7 to 10 afternoon.
    const int32_t r = MATH_RandomInRange(1, 10, 0, __FILE__, __LINE__);
    return r <= 3 ? TIME_DAWN : r <= 6 ? TIME_MORNING : TIME_AFTERNOON;
}

// Makes the button only if the first general entry is a ruler whose nation has the weather
// prediction ability, and if the image set is loaded.
void CDDModeTctcBexa::CreateCastFogButton()
{
    CPerson* pLord = m_aGeneralEntries[0].m_pPerson;
    const CNation* pNation = pLord ? pLord->GetNation() : nullptr;
    if (!m_pScene || !pLord || !pLord->IsRuler() || !pNation ||
        !(pNation->m_dwActiveAbilities & NATION_ABILITY_WEATHER_PREDICTION))
        return;
    CDDImageSet* pSet = m_pScene->GetImageSet(SET_CAST_FOG);
    CDDRolloverCmdBtn* pButton = pSet ? m_pScene->NewRolloverCmb(pSet, SPRITE_CAST_FOG, CAST_FOG_AT.x, CAST_FOG_AT.y,
                                                                 1000, false, CPoint2i(3, 3))
                                      : nullptr;
    if (!pButton)
        return;
    SetButtonLabel(pButton, TEXT_CAST_FOG, "LOCALTEXT_Cirn_BUTTON_LABEL_CAST_FOG", CPoint2i(3, 3));
    // Drawn translucent when m_nWeatherAtEntry already holds a settled weather.
    if (m_nWeatherAtEntry != WEATHER_BATTLE_DECIDES)
        pButton->SetTranslucent(true, true);
}

// Steps dawn, morning, afternoon and back to dawn. It does nothing in a network game or when the
// enemy chose the time.
void CDDModeTctcBexa::CycleAttackTime()
{
    if (m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK || m_bAttackTimeByEnemy)
        return;
    m_nAttackTimeChoice = m_nAttackTimeChoice == TIME_DAWN      ? TIME_MORNING
                          : m_nAttackTimeChoice == TIME_MORNING ? TIME_AFTERNOON
                                                                : TIME_DAWN;
    if (m_pScene)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(SPRITE_ATTACK_TIME)))
        {
            const int32_t nLabel = TimeLabel(m_nAttackTimeChoice);
            SetButtonLabel(pButton, TEXT_FIRST_ATTACK_TIME + nLabel, ATTACK_TIME_TAGS[nLabel], CPoint2i(2, 2));
        }
    // While m_nWeatherAtEntry is WEATHER_BATTLE_DECIDES, a weather already drawn survives the
    // change of hour and just the percentages move; otherwise the weather is drawn again.
    UpdateWeather(m_nAttackTimeChoice, m_nWeatherAtEntry != WEATHER_BATTLE_DECIDES);
}

// Switches m_nWeatherAtEntry between dense fog and WEATHER_BATTLE_DECIDES. The fields change
// before UpdateWeather, which reads m_nWeatherAtEntry to choose between a fixed 100% of fog and
// the date's own chances. Another weather at entry is not switched.
void CDDModeTctcBexa::ToggleCastFog()
{
    if (m_nWeatherAtEntry == WEATHER_BATTLE_DECIDES)
        m_nWeatherAtEntry = m_TctcInfo.m_nWeather = WEATHER_DENSE_FOG;
    else if (m_nWeatherAtEntry == WEATHER_DENSE_FOG)
        m_nWeatherAtEntry = m_TctcInfo.m_nWeather = WEATHER_BATTLE_DECIDES;
    UpdateWeather(m_nAttackTimeChoice, true);
}

// Labels the button with a copy of the tagged template, one depth step from the button's own, and
// passes that one copy for both label arguments. A missing button or template leaves things as
// they are.
void CDDModeTctcBexa::SetButtonLabel(CDDCmdBtn* pButton, int32_t nTextID, const char* pTag, const CPoint2i& offset)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    if (!pButton || !pTemplate)
        return;
    CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nTextID, offset, pButton->m_nDepth + 1);
    DLG_SetButtonLabels(pButton, pLabel, pLabel);
    pButton->SetRefPoint(offset);
}
