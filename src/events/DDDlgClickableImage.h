// The picture dialog of the campaign's story events: a background picture, the stamp of the Cirn,
// Bexa and Dolv editions, and what each event adds (texts, flags, portraits), closed by a click or
// Esc. Its six switches say which presses close it and which messages it lets pass; openers may
// change them after it is built.
#pragma once

#include "ui/DDDialog.h"

class CPerson;

class CDDDlgClickableImage : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 3;
    static constexpr int32_t STAMP_ID = 6;

    // The background picture (a path used as given) at the position, with the stamp when asked.
    CDDDlgClickableImage(const char* pBackground, const CPoint2i& position, bool bStamp);
    // A picture with the localised text of one key at the text point, closed by a click; without
    // the key's text the picture comes alone.
    static CDDDlgClickableImage* ConstructLayout5(const CPoint2i& position, const char* pKey, const char* pBackground,
                                                  const CPoint2i& textAt, bool bFullScreen);
    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    bool m_bCloseOnClick = true;
    bool m_bCloseOnClickInside = false;
    bool m_bCloseOnRightClick = false;
    bool m_bCloseOnAnyKey = false;
    bool m_bPassMessages = false;
    bool m_bClicksOnly = false;
    CPerson* m_pPerson = nullptr;
    int32_t m_nValue = 0;
    bool m_bFlag = false;
    bool m_bStamp = false;

protected:
    // The stamp at (30, 25) from the image set of the id.
    void AddStamp(int32_t nImageSetID);

private:
    bool IsInside(const CPoint2i& point) const;
};
