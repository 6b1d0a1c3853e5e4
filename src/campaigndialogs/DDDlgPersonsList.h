// A read-only paged strip of persons: their portraits with their names under a title, five at a
// time, and OK. The after-battle and tactics screens show the persons who join the player with it.
#pragma once

#include "campaigndialogs/DDDlgEntryStrip.h"
#include "persons/PersonList.h"

class CDDDlgPersonsList : public CDDDlgEntryStrip
{
public:
    static constexpr int32_t DIALOG_TYPE = 76;
    static constexpr int32_t SPRITE_OK = 50001;
    static constexpr int32_t SPRITE_FORWARD = 50002;
    static constexpr int32_t SPRITE_BACK = 50003;
    static constexpr int32_t SPRITE_UPPER_LAYER = 50004;
    // Where the openers put the title: under the page arrows, which its text would cross beside
    // them.
    static constexpr int32_t TITLE_X = 246;
    static constexpr int32_t TITLE_Y = 300;
    static constexpr int32_t SPRITE_STRIP_GROUND = 50007;
    static constexpr int32_t FIRST_ENTRY_ID = 51000;
    // The portraits' pitch, narrowed when five portraits of the list's width would not fit in the
    // strip (the fifth would be cut at its edge).
    static constexpr int32_t PITCH = 95;
    static int32_t GetPitch(int32_t nPortraitWidth);

    // The list is copied (its nodes only); the persons stay the caller's. The upper-layer path is
    // not used: the person strip always has its own frame.
    CDDDlgPersonsList(const CPoint2i& position, const CPersonList& persons, const char* pBackground,
                      const char* pUpperLayer, const char* pTitleTag, const CPoint2i& ptTitle);

    const CPersonList& GetPersons() const { return m_lstPersons; }

protected:
    int32_t BuildEntries() override;
    // The dark ground under the strip's window.
    void AddDecorations() override;
    bool RestoresArrowsOnKeyUp() const override { return true; }
    int32_t GetEntryCount() const override { return m_lstPersons.GetCount(); }

private:
    CPersonList m_lstPersons;
};
