// The OpenGL renderer's orthographic pass over 3-D scenes: the dragged box, the 2-D objects
// (sprites and dialog backgrounds as textured quads, text through the glyph path, lines,
// rectangles and polygons), the battle scene's mini map turning with the view and its view cone.
// Screen y grows downwards; OpenGL's upwards, so a screen y becomes height - y.
#include "ui/GLRenderer.h"

#include "foundation/Log.h"
#include "ui/DDBkgnd.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/GLTextureSide.h"
#include "ui/GameFont.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Render3DPass.h"
#include "ui/RenderShapes.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

namespace
{
// The colour holds red in its lowest byte, then green, then blue; the top byte is ignored and
// alpha is 1. 0x00FF8000 gives red 0, green about 0.5 and blue 1.
void SetColour(DWORD dwColour)
{
    glColor4f((dwColour & 0xFF) / 255.0f, ((dwColour >> 8) & 0xFF) / 255.0f, ((dwColour >> 16) & 0xFF) / 255.0f, 1.0f);
}

// One of the two flags alone does not count. The IsSprite test also backs the cast to CDDSprite
// that RenderOrthoInnerLoop makes after a true answer.
bool IsOnMiniMap(const CRenderObj* pObj)
{
    const DWORD dwBoth = RENDER_FLAG_OVERLAY | RENDER_FLAG_MINIMAP;
    return pObj->IsSprite() && (pObj->m_dwFlags & dwBoth) == dwBoth;
}

// The box being dragged, in green; nothing while no box is dragged.
void OutlineSelection(const CRect2f& rc, int32_t nHeight)
{
    // A box dragged straight across or straight down still has extent in one direction and is
    // drawn.
    if (rc.left == rc.right && rc.top == rc.bottom)
        return;
    float t = static_cast<float>(nHeight) - rc.top, b = static_cast<float>(nHeight) - rc.bottom;
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.0f, 1.0f, 0.0f);
    glLineWidth(1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(rc.left, t);
    glVertex2f(rc.right, t);
    glVertex2f(rc.right, b);
    glVertex2f(rc.left, b);
    glEnd();
}

// The view marker turned with the mini map about its centre: a white cone fading from the
// camera's point, or a white outline.
void DrawViewMarker(const S3DOverlay& overlay, float fAngle, int32_t nHeight)
{
    const CPoint2i& c = overlay.ptMiniMapCentre;
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    // The origin moves to the centre, so the marker's points are sent relative to it. With height
    // 600, centre (100, 80) and angle 0, the point (100, 60) is sent as (0, 20) and lands at y 520
    // + 20 = 540, which is 600 - 60.
    glTranslatef(static_cast<float>(c.x), static_cast<float>(nHeight - c.y), 0.0f);
    glRotatef(fAngle, 0.0f, 0.0f, 1.0f);
    if (overlay.bViewCone)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBegin(overlay.bViewCone ? GL_TRIANGLES : GL_LINE_LOOP);
    for (int i = 0; i < 3; ++i)
    {
        const CPoint2i& p = overlay.aptViewMarker[i];
        // Alpha is interpolated between the corners, so the cone fades out towards the edge
        // between points 1 and 2; the outline keeps alpha 1 at all three.
        glColor4f(1.0f, 1.0f, 1.0f, overlay.bViewCone && i > 0 ? 0.0f : 1.0f);
        glVertex2f(static_cast<float>(p.x - c.x), static_cast<float>(c.y - p.y));
    }
    glEnd();
    // Dialogs are drawn the same way with or without a cone.
    glDisable(GL_BLEND);
    glPopMatrix();
}
} // namespace

// Paints back to front: selection box, the scene's list, view marker, dialog. Depth testing is
// off, so the order of the calls alone decides what covers what. The projection matrix is pushed
// here and popped at the end; the modelview matrix is left as the identity.
void CGLRenderer::RenderOrthoInnerLoop(CScene* pScene)
{
    S3DOverlay overlay;
    if (C3DPassSource* pSource = pScene->Get3DPassSource())
        pSource->GetOverlay(overlay);
    // Only the battle scene's mini map turns with the view.
    bool bBattle = pScene->m_nSceneType == SCENE_TYPE_3D_SCROLL;
    float fMiniMapAngle = bBattle ? overlay.fMiniMapAngle : 0.0f;

    glEnable(GL_CULL_FACE);
    for (GLenum nCap : {GL_DEPTH_TEST, GL_LIGHTING, GL_FOG})
        glDisable(nCap);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0.0, m_nWidth, 0.0, m_nHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    OutlineSelection(overlay.rcSelection, m_nHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (CRenderObj* pObj : pScene->m_aRenderList)
    {
        if (IsOnMiniMap(pObj))
        {
            // Anything drawn outside the run must flush it first, or sprites earlier in the list
            // would be painted over this one instead of under it.
            FlushSpriteRun();
            RenderSprite(static_cast<CDDSprite*>(pObj), nullptr, fMiniMapAngle, overlay.ptMiniMapCentre);
        }
        else if (!AddToSpriteRun(pObj, nullptr))
        {
            FlushSpriteRun();
            RenderObj(pObj, nullptr);
        }
    }
    // The last run is still pending here and needs blending, so it goes out before GL_BLEND is
    // turned off.
    FlushSpriteRun();
    glDisable(GL_BLEND);
    if (bBattle && overlay.bViewMarker)
        DrawViewMarker(overlay, fMiniMapAngle, m_nHeight);
    if (pScene->m_pDialog)
        RenderDialog(pScene->m_pDialog);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // glPopMatrix acts on the stack of the current mode, so the projection mode must be selected
    // before the pop.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Uploads the set's image and records the new name in one of two stores: with bSingle one texture
// per pKey, otherwise one per set id within pKey's map. Two sets with the same id under the same
// key therefore share a texture. Returns 0, recording nothing, when there is no image.
UINT CGLRenderer::CreateObjectTexture(CDDImageSet* pImageSet, const void* pKey, bool bSingle)
{
    if (!pImageSet || !pImageSet->GetImage())
        return 0;
    GLuint nName = 0;
    glGenTextures(1, &nName);
    if (bSingle)
        m_SingleObjectTextures[pKey] = nName;
    else
        (*GetObjectTextureMap(pKey, true))[static_cast<UINT>(pImageSet->GetID())] = nName;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, nName);
    // This bind bypasses BindTexture, so the remembered name is updated by hand; a stale one would
    // make BindTexture skip a bind it needs.
    m_nBoundTexture = nName;

    const CMyImage* pImage = pImageSet->GetImage();
    // Declared outside the block because pImage may point to it until the upload is done.
    CMyImage converted;
    if (pImage->GetFormat() != IMAGE_FORMAT_B8G8R8A8)
    {
        // Other formats are redrawn as 32-bit pixels over power-of-two sides: a 640 by 480 image
        // becomes 1024 by 512. The image fills the whole texture, so coordinates taken as
        // fractions of the image still fit. Create takes the height before the width.
        int32_t w = TextureSide(pImage->GetWidth());
        int32_t h = TextureSide(pImage->GetHeight());
        converted.Create(h, w, w * 4, IMAGE_FORMAT_B8G8R8A8);
        float fOpacity = 1.0f;
        pImage->Draw2(converted.GetPixels(), converted.GetFormat(), converted.GetPitch(), 0, 0, pImage->GetWidth(),
                      pImage->GetHeight(), 0, 0, w, h,
                      pImageSet->UsesColorKey() ? DRAW_STYLE_COLORKEY : DRAW_STYLE_COPY, &fOpacity);
        pImage = &converted;
    }
    // First means "try compression", and after the query below "level 0 really is compressed". If
    // the driver did not compress it, the same texture is uploaded again as plain RGBA.
    bool bCompress = !m_bNoTextureCompression;
    if (bCompress)
    {
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, pImage->GetWidth(), pImage->GetHeight(),
                          GL_BGRA, GL_UNSIGNED_BYTE, pImage->GetPixels());
        GLint bIsCompressed = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &bIsCompressed);
        bCompress = bIsCompressed != 0;
        // Errors left by the compressed attempt are drained so that a later glGetError does not
        // report them.
        while (glGetError() != GL_NO_ERROR)
        {
        }
    }
    if (!bCompress)
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, pImage->GetWidth(), pImage->GetHeight(), GL_BGRA, GL_UNSIGNED_BYTE,
                          pImage->GetPixels());
    return nName;
}

// Texturing is enabled on each call, even for the name already bound, because the text, line and
// marker code turns it off. GL_REPLACE keeps the colour last set by SetColour from tinting the
// picture.
void CGLRenderer::BindTexture(UINT nName)
{
    glEnable(GL_TEXTURE_2D);
    if (nName != m_nBoundTexture)
    {
        glBindTexture(GL_TEXTURE_2D, nName);
        m_nBoundTexture = nName;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

// The flags are tested in order and the first match wins; an object with none of the four is taken
// to be a sprite without a further check.
HRESULT CGLRenderer::RenderObj(CRenderObj* pObj, const void* pKey)
{
    if (!pObj)
        return E_POINTER;
    if (pObj->m_dwFlags & RENDER_FLAG_TEXT)
        return RenderText(static_cast<CTextBlock*>(pObj));
    if (pObj->m_dwFlags & RENDER_FLAG_LINE)
        return RenderLine(static_cast<CRenderLine*>(pObj));
    if (pObj->m_dwFlags & RENDER_FLAG_RECT)
        return RenderRect(static_cast<CRenderRect*>(pObj));
    if (pObj->m_dwFlags & RENDER_FLAG_POLYGON)
        return RenderPoly(static_cast<CRenderPoly*>(pObj));
    CDDSprite* pSprite = static_cast<CDDSprite*>(pObj);
    return RenderSprite(pSprite, pKey, pSprite->m_fRotation, pSprite->m_ptHome);
}

// Draws one sprite at once, outside any run, so callers flush the pending run beforehand. A hidden
// sprite or one without an image is a success that draws nothing, label included.
HRESULT CGLRenderer::RenderSprite(CDDSprite* pSprite, const void* pKey, float fAngle, CPoint2i ptCentre)
{
    if (!pSprite || (pSprite->m_dwFlags & RENDER_FLAG_HIDDEN) || !pSprite->m_pImageSet ||
        !pSprite->m_pImageSet->GetImage())
        return S_OK;
    BindTexture(GetSpriteTexture(pSprite, pKey));
    const SSpriteQuad q = GetSpriteQuad(*pSprite, m_nHeight);
    // A labelled sprite stays upright whatever its angle, so that it matches its label, which is
    // placed from the unrotated position.
    bool bInPlace = fAngle == 0.0f || pSprite->m_pLabel;
    glPushMatrix();
    if (!bInPlace)
    {
        // Counter-clockwise about the screen normal, around the centre.
        glTranslatef(static_cast<float>(ptCentre.x), static_cast<float>(m_nHeight - ptCentre.y), 0.0f);
        // OpenGL applies the last transform to the vertices first: centre to origin, turn, move
        // back. With height 600, centre (100, 100) and 90 degrees, screen point (110, 100) ends at
        // (100, 90), straight above the centre.
        glRotatef(fAngle, 0.0f, 0.0f, 1.0f);
        glTranslatef(static_cast<float>(-ptCentre.x), static_cast<float>(-(m_nHeight - ptCentre.y)), 0.0f);
    }
    glBegin(GL_QUADS);
    SendSpriteQuad(q);
    glEnd();
    glPopMatrix();
    if (bInPlace && pSprite->m_pLabel && pSprite->m_pLabel->IsText())
    {
        CRenderObj* pLabel = pSprite->m_pLabel;
        // The label's position is relative to the sprite. It is shifted for the draw and shifted
        // back after it, so nothing may return in between, or the label would drift with each
        // frame.
        pLabel->m_nX += pSprite->m_nX;
        pLabel->m_nY += pSprite->m_nY;
        RenderText(static_cast<CTextBlock*>(pLabel));
        pLabel->m_nX -= pSprite->m_nX;
        pLabel->m_nY -= pSprite->m_nY;
    }
    return S_OK;
}

// The corners run top left, bottom left, bottom right, top right: counter-clockwise with y
// upwards, which is OpenGL's default front face, so GL_CULL_FACE keeps the quad.
void CGLRenderer::SendSpriteQuad(const SSpriteQuad& q)
{
    glTexCoord2f(q.u0, q.v0);
    glVertex2f(q.x0, q.y0);
    glTexCoord2f(q.u0, q.v1);
    glVertex2f(q.x0, q.y1);
    glTexCoord2f(q.u1, q.v1);
    glVertex2f(q.x1, q.y1);
    glTexCoord2f(q.u1, q.v0);
    glVertex2f(q.x1, q.y0);
}

// The texture is made on first use. That may change the binding while a run is pending, which does
// no harm because FlushSpriteRun binds by name.
UINT CGLRenderer::GetSpriteTexture(CDDSprite* pSprite, const void* pKey)
{
    CDDImageSet* pSet = pSprite->m_pImageSet;
    CTextureNameMap* pMap = GetObjectTextureMap(pKey, true);
    auto it = pMap->find(static_cast<UINT>(pSet->GetID()));
    return it != pMap->end() ? it->second : CreateObjectTexture(pSet, pKey, false);
}

// Needs a set with an image. Texture coordinates come from the cell, the screen size from the
// sprite, so a cell is stretched when the two differ.
CGLRenderer::SSpriteQuad CGLRenderer::GetSpriteQuad(const CDDSprite& sprite, int32_t nScreenHeight)
{
    const CDDImageSet* pSet = sprite.m_pImageSet;
    const CMyImage* pPicture = pSet->GetImage();
    float fCellU = static_cast<float>(pSet->GetCellWidth()) / static_cast<float>(pPicture->GetWidth());
    float fCellV = static_cast<float>(pSet->GetCellHeight()) / static_cast<float>(pPicture->GetHeight());
    SSpriteQuad q;
    // With a picture 256 wide and cells 64 wide, column 2 spans u from 0.5 to 0.75.
    q.u0 = sprite.m_nColumn * fCellU;
    q.u1 = q.u0 + fCellU;
    q.v0 = sprite.m_nRow * fCellV;
    q.v1 = q.v0 + fCellV;
    q.x0 = static_cast<float>(sprite.m_nX);
    q.x1 = static_cast<float>(sprite.m_nX + sprite.m_nWidth);
    q.y0 = static_cast<float>(nScreenHeight - sprite.m_nY);
    q.y1 = static_cast<float>(nScreenHeight - sprite.m_nY - sprite.m_nHeight);
    return q;
}

// True means the object is dealt with, which includes sprites that draw nothing. False means the
// caller must flush and draw it through RenderObj: shapes, text, and sprites with a label or a
// rotation, which a run of plain quads cannot hold.
bool CGLRenderer::AddToSpriteRun(CRenderObj* pObj, const void* pKey)
{
    if (!pObj || !pObj->IsSprite())
        return false;
    auto* pSprite = static_cast<CDDSprite*>(pObj);
    if ((pSprite->m_dwFlags & RENDER_FLAG_HIDDEN) || !pSprite->m_pImageSet || !pSprite->m_pImageSet->GetImage())
        return true;
    if (pSprite->m_pLabel || pSprite->m_fRotation != 0.0f)
        return false;
    const UINT nName = GetSpriteTexture(pSprite, pKey);
    // The flush must come before the new name is stored, since it draws with m_nSpriteRunTexture
    // and then resets it to 0.
    if (nName != m_nSpriteRunTexture)
        FlushSpriteRun();
    m_nSpriteRunTexture = nName;
    m_SpriteRun.push_back(GetSpriteQuad(*pSprite, m_nHeight));
    return true;
}

void CGLRenderer::FlushSpriteRun()
{
    // The quads of a run are those the sprites would each have drawn, in the same order: one
    // draw gives the same pixels as one draw per sprite, at a fraction of the driver's cost.
    if (!m_SpriteRun.empty())
    {
        BindTexture(m_nSpriteRunTexture);
        for (const SSpriteQuad& q : m_SpriteRun)
        {
            AddQuadCorner(q.u0, q.v0, q.x0, q.y0, 0.0f);
            AddQuadCorner(q.u0, q.v1, q.x0, q.y1, 0.0f);
            AddQuadCorner(q.u1, q.v1, q.x1, q.y1, 0.0f);
            AddQuadCorner(q.u1, q.v0, q.x1, q.y0, 0.0f);
        }
        DrawQuadCorners();
        m_SpriteRun.clear();
    }
    m_nSpriteRunTexture = 0;
}

// The run is a member shared with RenderOrthoInnerLoop; flushing at the end keeps one list's
// sprites from waiting until after another dialog has been drawn.
void CGLRenderer::RenderObjects(const CRenderList& list, const void* pKey)
{
    for (CRenderObj* pObj : list)
        if (!AddToSpriteRun(pObj, pKey))
        {
            FlushSpriteRun();
            RenderObj(pObj, pKey);
        }
    FlushSpriteRun();
}

// Texturing is off and the zoom is 1 because both would otherwise affect the pixels DrawGlyph
// sends with glDrawPixels.
HRESULT CGLRenderer::RenderText(CTextBlock* pText)
{
    glDisable(GL_TEXTURE_2D);
    glPixelZoom(1.0f, 1.0f);
    int32_t nResult = CRenderer::RenderText(pText);
    glEnable(GL_TEXTURE_2D);
    return nResult;
}

HRESULT CGLRenderer::RenderLine(CRenderLine* pLine)
{
    glDisable(GL_TEXTURE_2D);
    SetColour(pLine->m_dwColour);
    glBegin(GL_LINES);
    glVertex2i(pLine->m_ptA.x, m_nHeight - pLine->m_ptA.y);
    glVertex2i(pLine->m_ptB.x, m_nHeight - pLine->m_ptB.y);
    glEnd();
    return S_OK;
}

HRESULT CGLRenderer::RenderRect(CRenderRect* pRect)
{
    glDisable(GL_TEXTURE_2D);
    SetColour(pRect->m_dwColour);
    const CRect2i& rc = pRect->m_rc;
    // GL_LINES takes its vertices in pairs, so each corner is sent twice, as the end of one side
    // and the start of the next.
    int32_t t = m_nHeight - rc.top, b = m_nHeight - rc.bottom;
    glBegin(GL_LINES);
    glVertex2i(rc.left, t);
    glVertex2i(rc.right, t);
    glVertex2i(rc.right, t);
    glVertex2i(rc.right, b);
    glVertex2i(rc.right, b);
    glVertex2i(rc.left, b);
    glVertex2i(rc.left, b);
    glVertex2i(rc.left, t);
    glEnd();
    return S_OK;
}

HRESULT CGLRenderer::RenderPoly(CRenderPoly* pPoly)
{
    const CPolygon& poly = pPoly->m_Polygon;
    int32_t n = poly.GetCount();
    if (n < 2)
        return S_OK;
    glDisable(GL_TEXTURE_2D);
    SetColour(pPoly->m_dwColour);
    glBegin(GL_LINES);
    for (int32_t i = 0; i < n; ++i)
    {
        CPoint2i a = poly.GetPoint(i);
        // The modulo closes the outline: with three points the edges are 0-1, 1-2 and 2-0.
        CPoint2i b = poly.GetPoint((i + 1) % n);
        glVertex2i(a.x, m_nHeight - a.y);
        glVertex2i(b.x, m_nHeight - b.y);
    }
    glEnd();
    return S_OK;
}

// The texture is cached by dialog, so while its entry exists the background's image is not read
// again. The whole picture is stretched over m_rcDialog.
HRESULT CGLRenderer::RenderBackground(CDDBkgnd* pBackground, CDDDialog* pDialog)
{
    if (!pBackground || !pBackground->GetImageSet() || !pDialog)
        return S_OK;
    auto it = m_SingleObjectTextures.find(pDialog);
    UINT nName = it != m_SingleObjectTextures.end() ? it->second
                                                    : CreateObjectTexture(pBackground->GetImageSet(), pDialog, true);
    BindTexture(nName);
    const CRect2i& rc = pDialog->m_rcDialog;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(rc.left, m_nHeight - rc.top);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2i(rc.left, m_nHeight - rc.bottom);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2i(rc.right, m_nHeight - rc.bottom);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2i(rc.right, m_nHeight - rc.top);
    glEnd();
    return S_OK;
}

HRESULT CGLRenderer::RenderDialog(CDDDialog* pDialog)
{
    LOG_Message(25, "Entering CGLRenderer::Render(Dialog)\n");
    if (!pDialog)
        return E_POINTER;
    // A covering sub-dialog replaces this dialog and those between them. The call repeats the
    // search from there, so in a chain A, B, C where B and C both cover the screen, only C and its
    // sub-dialogs are drawn.
    for (CDDDialog* pSub = pDialog->m_pSubDialog; pSub; pSub = pSub->m_pSubDialog)
        if (pSub->m_bCoversScreen)
            return RenderDialog(pSub);
    if (pDialog->m_pBackground)
        RenderBackground(pDialog->m_pBackground, pDialog);
    pDialog->BuildRenderList();
    // The dialog serves as texture key, which keeps equal set ids in different dialogs apart.
    // Sub-dialogs follow afterwards and so lie on top.
    RenderObjects(pDialog->m_aRenderList, pDialog);
    if (pDialog->m_pSubDialog)
        RenderDialog(pDialog->m_pSubDialog);
    return S_OK;
}

int32_t CGLRenderer::DrawGlyph(CGameFont* pFont, int32_t x, int32_t y, WCHAR character, float fAlpha)
{
    // 2-D frames draw their glyphs into the image buffer; the 3-D overlay straight to the screen.
    if (m_bPresentImageBuffer)
        return CRenderer::DrawGlyph(pFont, x, y, character, fAlpha);
    if (!pFont || !pFont->GetPicture())
        return 0;
    CRect2i rcGlyph = pFont->GetGlyphRect(character);
    if (ClipToScreen(x, y, rcGlyph, false) && rcGlyph.Width() > 0 && rcGlyph.Height() > 0)
    {
        const CMyImage* pPicture = pFont->GetPicture();
        CMyImage rows;
        rows.Create(rcGlyph.Height(), rcGlyph.Width(), rcGlyph.Width() * 4, IMAGE_FORMAT_B8G8R8A8);
        float fOpacity = 1.0f;
        pPicture->Draw(rows.GetPixels(), rows.GetFormat(), rows.GetPitch(), rcGlyph.left, rcGlyph.top, rcGlyph.Width(),
                       rcGlyph.Height(), DRAW_STYLE_COPY, &fOpacity);
        rows.FlipRows(); // bottom row first
        // The raster position is the glyph's lower left corner: with height 600, y 100 and a glyph
        // 16 high it is 484, and the rows fill 484 to 500. A position outside the view would make
        // glDrawPixels draw nothing, so clipping comes first.
        glRasterPos2i(x, m_nHeight - rcGlyph.Height() - y);
        glDrawPixels(rcGlyph.Width(), rcGlyph.Height(), GL_BGRA, GL_UNSIGNED_BYTE, rows.GetPixels());
    }
    return rcGlyph.Width();
}
