// The load dialogs: the five slots, the latest marked; a double click on a used slot chooses it,
// builds the hand-over record that starts its saved campaign and closes. The dialog never reads the
// campaign: the world map reads it (and refuses one that does not read). An empty or damaged slot
// cannot be chosen.
#pragma once

#include "dialogs/DDDlgSaveSlots.h"

class CDDInterModeDataObj;

constexpr int32_t DIALOG_TYPE_LOAD_GAME = 59;

// Builds the record that opens a saved campaign of a file id on the world map; the world map's
// layer registers it (the dialogs know no campaign).
using LoadedCampaignBuilder = CDDInterModeDataObj* (*)(int32_t nFileID);
void DLG_SetLoadedCampaignBuilder(LoadedCampaignBuilder pBuilder);
// The record that opens the saved campaign of a file id; null while no builder is registered.
CDDInterModeDataObj* DLG_BuildLoadedCampaign(int32_t nFileID);
// Builds the record that opens a saved mission of the series (a file id) on its briefing; the
// briefing's layer registers it.
void DLG_SetLoadedMissionBuilder(LoadedCampaignBuilder pBuilder);

class CDDDlgLoadGame : public CDDDlgSaveSlots
{
public:
    static constexpr int32_t LOAD_KIND_CAMPAIGN = 1;
    static constexpr int32_t LOAD_KIND_MISSION = 3;

    explicit CDDDlgLoadGame(bool bShowBackground);
    ~CDDDlgLoadGame() override;

    // The record built for the chosen slot, given to the caller (null when none was built).
    CDDInterModeDataObj* GetWorldInfo();
    // The mission record built for the chosen slot (load kind 3), given to the caller.
    CDDInterModeDataObj* GetMissionInfo();
    // The load dialog's word for its slots' panels: every row has left the screen (true when there
    // are none).
    bool AreSlotRowsOut() const { return AreSlotPanelsOut(); }

    int32_t m_nLoadKind = LOAD_KIND_CAMPAIGN;
    BYTE m_bGameChosen = 0;

protected:
    void OnSlotChosen(int32_t nSlot) override;

private:
    CDDInterModeDataObj* m_pWorldInfo = nullptr;
    CDDInterModeDataObj* m_pMissionInfo = nullptr;
};

// The load dialog of the Cirn, Bexa and Dolv editions.
class CDDDlgLoadGameBexa : public CDDDlgLoadGame
{
public:
    explicit CDDDlgLoadGameBexa(bool bShowBackground);
    HRESULT Init() override;
};

// The Yarv edition's: its own texts, rows further apart, and the mission a save was made in.
class CDDDlgLoadGameYarv : public CDDDlgLoadGame
{
public:
    explicit CDDDlgLoadGameYarv(bool bShowBackground);
    HRESULT Init() override;
};

// The edition without a flag's: the whole panel drops in from above and each row shows the
// nation's flag; a chosen game starts with a fanfare.
class CDDDlgLoadGameJusk : public CDDDlgLoadGame
{
public:
    CDDDlgLoadGameJusk();
    HRESULT Init() override;

protected:
    void OnSlotChosen(int32_t nSlot) override;
};

// The running edition's load dialog.
CDDDlgLoadGame* DLG_NewLoadGameDialog(bool bShowBackground);
