// The standard maneuvers' tables. Every point is the division's own slot shifted by (a, b). Rows
// that hang on the AI level, the plan variant or the divisions left carry their condition; where a
// pair of divisions decides (types -998 and -994 of the wings) exactly one of three rows holds, and
// none when both are gone. The wing of bands 4 and 5 mostly mirrors the wing of bands 0 and 1, but
// not row for row, so both are written out.
#include "battleplans/StandardManeuverTables.h"

namespace
{
using namespace maneuver_rows;
using SOrder = SManeuverOrder;
using enum EManeuverWhen;

// Conditions split a type's rows into cases that must not overlap, or a division would be ordered
// twice. In type -998, with 5 and 9 both present, the first two rows hold and both use heading
// code 6; with 9 alone only the fourth holds, with code 7 and order type 512 instead of 2. In type
// -984 division 9 has two rows whose conditions are exact opposites, so one of them holds whatever
// became of 2 and 5. In type -995 above AI level 1, division 5 goes for the remembered enemy
// first, and its P values count only when there is none.
constexpr SOrder STANDARD_WING_BANDS_0_AND_1[] = {
    Row(-999, 2, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 5, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 9, 0, -300, P(1, 300, 0, 128, 0)),

    Row(-998, 5, 0, -200, P(0, 200, 6, 512, 0)).If(AllPresent(5, 9)),
    Row(-998, 9, 0, -300, P(0, 300, 6, 2, 0)).If(AllPresent(5, 9)),
    Row(-998, 5, 0, -200, P(0, 200, 7, 512, 0)).If(PresentAndAbsent(Divisions(5), Divisions(9))),
    Row(-998, 9, 0, -300, P(0, 300, 7, 512, 0)).If(PresentAndAbsent(Divisions(9), Divisions(5))),

    Row(-997, 2, 0, -400, P(2, 400, 0, 128, 0)),
    Row(-997, 5, 0, -300, P(2, 300, 7, 512, 0)),
    Row(-997, 9, 0, -150, P(0, 200, 0, 512, 0)),

    Row(-996, 2, -500, -400, P(2, 400, 1, 128, 0)),
    Row(-996, 5, -400, -300, P(2, 300, 1, 512, 0)),
    Row(-996, 9, 300, -150, P(0, 200, 7, 512, 0)),

    Row(-995, 5, -200, -300, P(1, 300, 7, 512, 0)).When(AI_LEVEL_ABOVE_1).Intercepting(512),
    Row(-995, 2, 0, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-995, 9, 200, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-995, 2, 0, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-995, 5, -200, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-995, 9, 200, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),

    Row(-994, 5, 0, 0, P(0, 200, 6, 128, 0)).If(AllPresent(5, 9)),
    Row(-994, 9, 200, -50, P(0, 300, 0, 512, 0)).If(AllPresent(5, 9)),
    Row(-994, 5, -100, -100, P(0, 200, 7, 512, 0)).If(PresentAndAbsent(Divisions(5), Divisions(9))),
    Row(-994, 9, 300, 150, P(0, 300, 7, 512, 0)).If(PresentAndAbsent(Divisions(9), Divisions(5))),

    Row(-993, 2, -300, -50, P(2, 200, 1, 2, 0)),
    Row(-993, 5, -400, -200, P(2, 200, 1, 2, 0)),
    Row(-993, 9, 100, -200, P(0, 200, 0, 2, 0)),

    Row(-992, 5, -200, -300, P(0, 300, 7, 512, 0)).When(AI_LEVEL_ABOVE_1).Intercepting(2),
    Row(-992, 9, -100, -300, P(0, 300, 7, 2, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-992, 5, 200, -300, P(0, 300, 1, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-992, 9, 100, -300, P(0, 300, 1, 2, 0)).When(AI_LEVEL_1_OR_BELOW),

    Row(-991, 2, 0, -800, P(1, 300, 0, 2, 0)),
    Row(-991, 5, 0, -700, P(1, 300, 0, 2, 0)),
    Row(-991, 9, 0, -700, P(1, 300, 0, 2, 0)),

    Row(-989, 9, 0, -200, A(1, 200, 400, 400, 0, 2, 0)),
    Row(-989, 2, 0, -200, A(3, 200, 400, 400, 0, 128, 0)),
    Row(-989, 5, 0, -200, A(3, 200, 400, 400, 0, 128, 0)),

    Row(-988, 5, 0, -200, P(0, 200, 0, 128, 0)),
    Row(-988, 9, -50, 0, P(0, 450, 0, 512, 0)),

    // Plan variants other than 1 and 2 give this wing no orders in type -987.
    Row(-987, 2, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_1),
    Row(-987, 5, 0, -300, P(1, 300, 0, 512, 0)).When(PLAN_VARIANT_1),
    Row(-987, 9, 0, -300, P(1, 300, 0, 2, 0)).When(PLAN_VARIANT_1),
    Row(-987, 2, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_2),
    Row(-987, 5, 0, -300, A(3, 300, 600, 600, 0, 512, 0)).When(PLAN_VARIANT_2),
    Row(-987, 9, 0, -300, A(0, 300, 600, 600, 0, 2, 0)).When(PLAN_VARIANT_2),

    Row(-986, 2, -100, -200, P(2, 200, 1, 2, 0)).When(PLAN_VARIANT_1),
    Row(-986, 9, 0, -300, P(1, 300, 1, 2, 0)).When(PLAN_VARIANT_1),
    Row(-986, 2, 0, -200, A(2, 200, 500, 500, 1, 2, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-986, 9, 0, -300, A(1, 300, 300, 300, 1, 2, 0)).When(PLAN_VARIANT_NOT_1),

    Row(-985, 5, 200, -200, P(0, 200, 7, 128, 0)),
    Row(-985, 9, 0, -200, P(1, 200, 0, 512, 0)),
    Row(-985, 2, 150, -150, P(0, 150, 7, 512, 0)).If(AllAbsent(5, 9)),

    Row(-984, 5, -200, -200, P(2, 200, 2, 128, 0)),
    Row(-984, 2, -150, -150, P(2, 150, 0, 128, 0)),
    Row(-984, 9, 100, -200, P(0, 200, 0, 2, 1)).If(AnyPresent(2, 5)),
    Row(-984, 9, 300, -100, P(1, 300, 0, 2, 1)).If(AllAbsent(2, 5)),

    Row(102, 5, 0, 0, P(0, 200, 0, 128, 0)),
    Row(102, 2, 0, 0, P(0, 300, 0, 512, 0)),
};

// Where the wings do mirror, a changes sign, side modes 0 and 2 swap and heading code h becomes 8
// - h: in type -996 division 2 has a -500, mode 2, code 1, and division 3 has 500, 0 and 7. Do not
// derive one wing from the other, though. In type -995 division 6 keeps the a of -200 that 5 has,
// and in type -993 division 6 has b -300 and range 300 against -200 and 200 for 5. In type -987
// the second set is PLAN_VARIANT_NOT_1, so variant 3, say, still moves this wing.
constexpr SOrder STANDARD_WING_BANDS_4_AND_5[] = {
    Row(-999, 3, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 6, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 10, 0, -300, P(1, 300, 0, 128, 0)),

    Row(-998, 6, 0, -200, P(2, 200, 2, 512, 0)).If(AllPresent(6, 10)),
    Row(-998, 10, 0, -300, P(2, 300, 2, 2, 0)).If(AllPresent(6, 10)),
    Row(-998, 6, 0, -200, P(2, 200, 1, 512, 0)).If(PresentAndAbsent(Divisions(6), Divisions(10))),
    Row(-998, 10, 0, -300, P(2, 300, 1, 512, 0)).If(PresentAndAbsent(Divisions(10), Divisions(6))),

    Row(-997, 3, 0, -400, P(0, 400, 0, 128, 0)),
    Row(-997, 6, 0, -300, P(0, 300, 7, 512, 0)),
    Row(-997, 10, 0, -150, P(2, 200, 0, 512, 0)),

    Row(-996, 3, 500, -400, P(0, 400, 7, 128, 0)),
    Row(-996, 6, 400, -300, P(0, 300, 7, 512, 0)),
    Row(-996, 10, -300, -150, P(2, 200, 1, 512, 0)),

    Row(-995, 6, -200, -300, P(1, 300, 7, 512, 0)).When(AI_LEVEL_ABOVE_1).Intercepting(512),
    Row(-995, 3, 0, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-995, 10, -100, -300, P(1, 300, 7, 2, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-995, 3, 0, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-995, 6, -200, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-995, 10, 200, -200, P(1, 200, 0, 512, 0)).When(AI_LEVEL_1_OR_BELOW),

    Row(-994, 6, 0, 0, P(2, 200, 2, 128, 0)).If(AllPresent(6, 10)),
    Row(-994, 10, -200, -50, P(2, 300, 0, 512, 0)).If(AllPresent(6, 10)),
    Row(-994, 6, 100, -100, P(2, 200, 1, 512, 0)).If(PresentAndAbsent(Divisions(6), Divisions(10))),
    Row(-994, 10, -300, 150, P(2, 300, 1, 512, 0)).If(PresentAndAbsent(Divisions(10), Divisions(6))),

    Row(-993, 3, 300, -50, P(0, 300, 7, 2, 0)),
    Row(-993, 6, 400, -300, P(0, 300, 7, 2, 0)),
    Row(-993, 10, -100, -150, P(2, 200, 1, 2, 0)),

    Row(-992, 6, -200, -300, P(0, 300, 7, 512, 0)).When(AI_LEVEL_ABOVE_1).Intercepting(2),
    Row(-992, 10, -100, -300, P(0, 300, 7, 2, 0)).When(AI_LEVEL_ABOVE_1),
    Row(-992, 6, -200, -300, A(0, 300, 500, 1000, 7, 512, 0)).When(AI_LEVEL_1_OR_BELOW),
    Row(-992, 10, -100, -300, A(0, 300, 500, 1000, 7, 2, 0)).When(AI_LEVEL_1_OR_BELOW),

    Row(-991, 3, 0, -800, P(1, 300, 0, 2, 0)),
    Row(-991, 6, 0, -700, P(1, 300, 0, 2, 0)),
    Row(-991, 10, 0, -700, P(1, 300, 0, 2, 0)),

    Row(-989, 10, 0, -200, A(1, 200, 400, 400, 0, 2, 0)),
    Row(-989, 3, 0, -200, A(3, 200, 400, 400, 0, 128, 0)),
    Row(-989, 6, 0, -200, A(3, 200, 400, 400, 0, 128, 0)),

    Row(-988, 6, 0, -200, P(2, 200, 0, 128, 0)),
    Row(-988, 10, 50, 0, P(2, 450, 0, 512, 0)),

    Row(-987, 3, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_1),
    Row(-987, 6, 0, -300, P(1, 300, 0, 512, 0)).When(PLAN_VARIANT_1),
    Row(-987, 10, 0, -300, P(1, 300, 0, 2, 0)).When(PLAN_VARIANT_1),
    Row(-987, 3, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-987, 6, 0, -300, A(3, 300, 600, 600, 0, 512, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-987, 10, 0, -300, A(2, 300, 600, 600, 0, 2, 0)).When(PLAN_VARIANT_NOT_1),

    Row(-986, 3, 100, 200, P(0, 200, 7, 128, 0)).When(PLAN_VARIANT_1),
    Row(-986, 10, 0, 300, P(2, 300, 7, 512, 0)).When(PLAN_VARIANT_1),
    Row(-986, 3, 100, 200, A(0, 200, 500, 500, 7, 128, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-986, 10, 0, 300, A(2, 300, 300, 300, 7, 512, 0)).When(PLAN_VARIANT_NOT_1),

    Row(-985, 6, -200, -200, P(2, 200, 1, 128, 0)),
    Row(-985, 10, 0, -200, P(1, 200, 0, 512, 0)),
    Row(-985, 3, -150, -150, P(2, 150, 1, 512, 0)).If(AllAbsent(6, 10)),

    Row(-984, 6, 200, -200, P(0, 200, 2, 128, 0)),
    Row(-984, 3, 150, -150, P(0, 150, 0, 128, 0)),
    Row(-984, 10, -100, -200, P(2, 200, 0, 2, 1)).If(AnyPresent(3, 6)),
    Row(-984, 10, -300, -100, P(1, 300, 0, 2, 1)).If(AllAbsent(3, 6)),

    Row(102, 6, 0, 0, P(2, 200, 0, 128, 0)),
    Row(102, 10, 0, 0, P(2, 300, 0, 512, 0)),
};

// Some types reach beyond 1, 4 and 8: -992 and -988 also order 2 and 3, and 103 orders the
// divisions of both wings from here, as the wing tables have no rows for it. The presence
// conditions of -992 therefore need bits 2 and 3 in the mask. Say 3 is lost while 1, 2, 4 and 8
// remain: 1 takes the row with mode 2 and code 2, the values of 3, and 4 gets nothing because its
// matching row also wants 1 absent. In type -993, NotAllPresent(4, 8) makes the mask 16 + 256 =
// 272; with 8 alone the test yields 256, so 1 joins in.
constexpr SOrder STANDARD_CENTRE[] = {
    Row(-999, 1, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 4, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-999, 8, 0, -300, P(1, 300, 0, 128, 0)),

    Row(-998, 1, 0, -300, P(1, 300, 0, 2, 0)),
    Row(-998, 4, 0, -300, P(1, 300, 0, 2, 0)),
    Row(-998, 8, 0, -300, P(1, 300, 0, 2, 0)),

    Row(-997, 1, 0, -600, P(1, 400, 0, 512, 0)),
    Row(-997, 8, 0, -100, P(1, 300, 0, 512, 0)),
    Row(-997, 4, 0, -400, P(1, 300, 0, 512, 0)),

    Row(-996, 1, 0, -400, P(1, 400, 0, 512, 0)),
    Row(-996, 8, 0, -400, P(1, 400, 0, 512, 0)),
    Row(-996, 4, 0, -400, P(1, 400, 0, 512, 0)).If(AllAbsent(1, 8)),

    Row(-995, 1, 0, -300, P(1, 300, 0, 512, 0)),
    Row(-995, 4, -200, -300, P(1, 300, 0, 512, 0)),
    Row(-995, 8, 200, -300, P(1, 300, 0, 512, 0)),

    Row(-994, 1, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-994, 4, 0, -300, P(1, 300, 0, 512, 0)),
    Row(-994, 8, 0, -300, P(1, 300, 0, 2, 0)),

    Row(-993, 8, 0, -200, P(0, 200, 0, 512, 0)),
    Row(-993, 4, 0, -200, P(2, 200, 0, 512, 0)),
    Row(-993, 1, 0, -400, P(1, 400, 0, 512, 0)).If(NotAllPresent(4, 8)),

    // Divisions 3 and 2 flank the centre; a missing one is stood in for by division 1, or by 4
    // when 1 is gone too, taking the side of the one missing.
    Row(-992, 3, -300, 0, P(2, 300, 2, 128, 0)),
    Row(-992, 2, 300, 0, P(0, 300, 6, 128, 0)),
    Row(-992, 1, 0, -300, P(1, 300, 0, 128, 0)).If(AllAbsent(3, 2)),
    Row(-992, 4, 0, -300, P(1, 300, 0, 512, 0)).If(AllAbsent(3, 2, 1)),
    Row(-992, 1, 0, -300, P(2, 300, 2, 128, 0)).If(PresentAndAbsent(Divisions(2), Divisions(3))),
    Row(-992, 4, 0, -300, P(2, 300, 0, 512, 0)).If(PresentAndAbsent(Divisions(2), Divisions(3, 1))),
    Row(-992, 1, 0, -300, P(0, 300, 6, 128, 0)).If(PresentAndAbsent(Divisions(3), Divisions(2))),
    Row(-992, 4, 0, -300, P(0, 300, 0, 512, 0)).If(PresentAndAbsent(Divisions(3), Divisions(2, 1))),
    Row(-992, 8, 0, -300, P(1, 300, 0, 512, 0)),

    Row(-991, 1, 0, -800, P(1, 300, 0, 2, 0)),
    Row(-991, 4, 0, -700, P(1, 300, 0, 2, 0)),
    Row(-991, 8, 0, -700, P(1, 300, 0, 2, 0)),

    Row(-989, 1, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-989, 4, 0, -300, P(1, 300, 0, 128, 0)),
    Row(-989, 8, 0, -300, P(1, 300, 0, 128, 0)),

    Row(-988, 1, 0, -600, P(1, 400, 0, 512, 0)),
    Row(-988, 8, 0, -100, P(1, 400, 0, 512, 0)),
    Row(-988, 4, 0, -100, P(1, 400, 0, 512, 0)),
    Row(-988, 2, 50, -250, P(2, 200, 0, 2, 0)),
    Row(-988, 3, -50, -250, P(0, 200, 0, 2, 0)),

    Row(-987, 1, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_1),
    Row(-987, 4, 0, -300, P(1, 300, 0, 512, 0)).When(PLAN_VARIANT_1),
    Row(-987, 8, 0, -300, P(1, 300, 0, 2, 0)).When(PLAN_VARIANT_1),
    Row(-987, 1, 0, -300, P(1, 300, 0, 128, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-987, 4, 0, -100, A(1, 100, 400, 400, 0, 512, 0)).When(PLAN_VARIANT_NOT_1),
    Row(-987, 8, 0, -100, A(1, 100, 500, 500, 0, 2, 0)).When(PLAN_VARIANT_NOT_1),

    Row(-986, 1, 0, -400, P(1, 200, 0, 8, 1)),
    Row(-986, 8, -250, 0, P(2, 200, 6, 512, 0)),
    Row(-986, 4, 250, 0, P(0, 200, 2, 512, 0)),

    Row(-985, 8, 0, -300, P(1, 300, 0, 512, 0)),

    Row(-984, 1, 0, -300, P(1, 300, 0, 512, 0)),

    Row(102, 1, 0, -200, P(1, 200, 0, 128, 0)),
    Row(102, 8, 0, -200, P(0, 200, 0, 512, 0)),
    Row(102, 4, 0, -200, P(2, 200, 0, 512, 0)),

    Row(103, 2, 0, -200, A(3, 200, 500, 500, 0, 512, 0)),
    Row(103, 5, 0, -200, A(3, 200, 500, 500, 0, 512, 0)),
    Row(103, 3, 0, -200, A(3, 200, 500, 500, 0, 512, 0)),
    Row(103, 1, 0, 0, H(1, 600, 200, 100, 0, 512, 0)),
    Row(103, 6, 0, -200, A(3, 200, 500, 500, 0, 2, 0)),
    Row(103, 4, 0, -200, H(1, 600, 200, 100, 0, 512, 0)),
    Row(103, 9, 0, -200, A(1, 200, 500, 500, 0, 2, 0)),
    Row(103, 10, 0, -200, A(1, 200, 500, 500, 0, 2, 0)),
    Row(103, 8, 0, -200, A(1, 200, 500, 500, 0, 2, 0)),
};

// The position in this list is the part's numeric value: 0 for the wing of bands 0 and 1, 1 for
// the centre, 2 for the wing of bands 4 and 5. The three entries have the same type, so swapping
// two of them, or renumbering EManeuverPart, still compiles and quietly gives one part the rows of
// another. Each entry is a span built from the whole array, which takes its length from the array
// type: a row added to a table above is picked up without a count to update. The spans only point
// at the arrays, which live as long as the program.
const CArmy::SManeuverTable TABLES[] = {
    {STANDARD_WING_BANDS_0_AND_1}, {STANDARD_CENTRE}, {STANDARD_WING_BANDS_4_AND_5}};
} // namespace

// The result holds the rows of all formation types for the part, not just those of the type in
// force, so whoever walks it has to compare nFormationType row by row and then test eWhen and
// presence. A type may have no row at all: asking for a wing in type 103 still returns a full
// table, in which nothing matches. Nothing is copied or allocated; the reference is to constant
// static data, may be kept, and must not be freed. Calling this during the static initialisation
// of another source file works too if TABLES is constant-initialised, as its constexpr spans
// allow.
const CArmy::SManeuverTable& GetStandardManeuverTable(CArmy::EManeuverPart part)
{
    // The value is used as an index without a range check, so part must be 0, 1 or 2. A new
    // enumerator needs its own entry in TABLES before it is passed here, even if that entry is an
    // empty span for a part without orders.
    return TABLES[static_cast<int32_t>(part)];
}
