// The small screens that show one full-screen picture and wait for the player: the credits, the
// exit screen and the two placeholders. Each names its picture (a file id), the sound it plays
// once on entry, and where a key or click leads.
#pragma once

#include "shell/DDMode.h"

class CDDModeBackdrop : public CDDMode
{
public:
    // The record of the screen before is deleted unread.
    CDDModeBackdrop(CDDInterModeData* pRecord, int32_t nMode, int32_t nBackgroundFileId);
    ~CDDModeBackdrop() override;

    // The scene with its picture, then the entry sound whether or not the picture loaded;
    // E_FAIL without the picture.
    int32_t Init() override;
    // Hover and pressed states of the scene's buttons only.
    int32_t SpecificAction() override { return CDDMode::SpecificAction(); }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void Release() override;

protected:
    // The entry sound: its path (null for none) and sound id.
    virtual const char* GetSoundPath() const { return nullptr; }
    virtual int32_t GetSoundId() const { return -1; }
    // The screen a key press, a character or a left click asks for; -1 ignores the message.
    virtual int32_t GetNextMode(UINT nMessage, WPARAM wParam) const = 0;
    void DeleteScene();

private:
    int32_t m_nBackgroundFileId;
};
