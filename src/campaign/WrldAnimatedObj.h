// Objects that drift over the world map (the clouds), saved with the campaign so that they stand
// where they were when a game is loaded; and the notice record that the world-map screen embeds,
// which is not saved.
//
// Object record: version 2 written, 1 and 2 read: x, y (floats), the image file (version 2; a
// dropped word in version 1), the left-view flag, the alpha. List record: version 1, the count,
// the objects.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"
#include "foundation/Point2i.h"

#include <vector>

// The screen's sprite and text block: the model keeps pointers to them and never touches them.
class CDDSprite;
class CTextBlock;

class CWrldAnimatedObj
{
public:
    static constexpr int32_t WRITE_VERSION = 2;
    // The longest image file name a record may hold, terminator included.
    static constexpr DWORD MAX_IMAGE_FILE_CHARS = 260;

    CWrldAnimatedObj() = default;
    virtual ~CWrldAnimatedObj() = default;
    CWrldAnimatedObj(const CWrldAnimatedObj&) = delete;
    CWrldAnimatedObj& operator=(const CWrldAnimatedObj&) = delete;

    bool Write(CFileStream& stream);
    // Versions 1 and 2 (version 1 keeps the image file empty). False, with a log line, on another
    // version, a record cut short or an image file name longer than MAX_IMAGE_FILE_CHARS.
    bool Read(CFileStream& stream);

    // Where the object stands on the world map; its sprite stands at the truncated values.
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    CDDSprite* m_pSprite = nullptr;
    CMyString m_strImageFile;
    float m_fAlpha = 1.0f;
    // Set once the object has left the visible map area.
    bool m_bLeftView = false;
};

// The campaign's list owns its objects.
class CWrldAnimatedObjList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CWrldAnimatedObjList() = default;
    ~CWrldAnimatedObjList() { DeleteAll(true); }
    CWrldAnimatedObjList(const CWrldAnimatedObjList&) = delete;
    CWrldAnimatedObjList& operator=(const CWrldAnimatedObjList&) = delete;

    // A null object is refused.
    void Add(CWrldAnimatedObj* pObj);
    void DeleteAll(bool bDelete);
    // Takes every entry of the object out; with bDelete the object is destroyed once.
    void Remove(CWrldAnimatedObj* pObj, bool bDelete);
    int32_t GetCount() const { return static_cast<int32_t>(m_objects.size()); }
    std::vector<CWrldAnimatedObj*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<CWrldAnimatedObj*>::const_iterator end() const { return m_objects.end(); }

    bool Write(CFileStream& stream);
    // Appends the objects read. False, with a log line and nothing appended, on another version, a
    // count the stream cannot hold or an object that does not read.
    bool Read(CFileStream& stream);

private:
    std::vector<CWrldAnimatedObj*> m_objects;
};

// A notice that the world-map screen shows at a map point: eleven words of the screen's, the
// sprites of the nation and its colour, and the notice's text blocks, which the record does not own.
class CWrldNoticeObj
{
public:
    static constexpr int32_t WORD_COUNT = 11;

    CWrldNoticeObj() = default;
    // Forgets the text blocks without deleting them.
    virtual ~CWrldNoticeObj() { m_TextBlocks.clear(); }
    CWrldNoticeObj(const CWrldNoticeObj&) = delete;
    CWrldNoticeObj& operator=(const CWrldNoticeObj&) = delete;

    int32_t m_anWords[WORD_COUNT] = {};
    CDDSprite* m_pNationSprite = nullptr;
    CDDSprite* m_pColourSprite = nullptr;
    std::vector<CTextBlock*> m_TextBlocks;
    int32_t m_nFlag = 1;
    CPoint2i m_ptPosition;
};
