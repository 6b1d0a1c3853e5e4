// A dialog drawn over a scene: its rectangle, background, draw list and the chain of sub-dialogs.
// Held to what the renderer reads so far; the dialog framework extends it.
#pragma once

#include "foundation/Rect2i.h"

#include "ui/RenderList.h"

class CDDBkgnd;

class CDDDialog
{
public:
    CDDDialog() = default;
    CDDDialog(const CDDDialog&) = delete;
    CDDDialog& operator=(const CDDDialog&) = delete;
    virtual ~CDDDialog() = default;

    // Fills m_aRenderList with the visible objects in depth order.
    virtual void BuildRenderList() {}

    CRect2i m_rcDialog;
    CDDBkgnd* m_pBackground = nullptr;
    bool m_bCoversScreen = false;
    CDDDialog* m_pSubDialog = nullptr;
    CRenderList m_aRenderList;
};
