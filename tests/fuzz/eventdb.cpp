// fuzz-libs: models
// The campaign's story-event database as the event file and saved games hold it (the whole
// database, or one of its blocks alone as the oldest saved games keep them). What reads writes bytes
// that read again into the same bytes; every event kept has known action codes, and its texts
// format without reading past their values.
#include "campaign/EventDB.h"
#include "FuzzInput.h"

namespace
{
// The four blocks alone, chosen by the selector.
bool ReadBlock(CEventDB& db, CFileStream& stream, BYTE nSelector)
{
    switch (nSelector % 5)
    {
    case 1:
        return db.ReadEntryList(stream);
    case 2:
        return db.ReadSubEntryList(stream);
    case 3:
        return db.ReadActionTable(stream);
    case 4:
        return db.ReadPrecondTable(stream);
    default:
        return db.Read(stream);
    }
}

void FormatEveryText(CEventDB& db)
{
    db.SetSlot(EVENT_SLOT_P1, u"[P1]");
    for (int32_t i = 0; i < db.m_lstEntries.GetCount(); ++i)
    {
        const CEventEntry* pEntry = db.m_lstEntries.GetAt(i);
        if (!pEntry->HasKnownActions())
            __builtin_trap();
        const std::string& name = pEntry->m_strName.GetStdString();
        WCHAR szOut[16];
        db.FormatMessage(std::u16string(name.begin(), name.end()).c_str(), szOut, sizeof(szOut) / sizeof(WCHAR));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    CEventDB db;
    const bool bRead = ReadBlock(db, stream, input.nSelector);
    FormatEveryText(db);
    if (bRead && input.nSelector % 5 == 0)
        FUZZ_ExpectStableRewrite(db, [] { return std::make_unique<CEventDB>(); });
    return 0;
}
