/*
 * Turns a box number of the grading screen into a place in one of three grade scales, and from
 * there into a column name or a default text. fieldAt finds scale, row and part; fieldOfBox hands
 * these to the name builders of the schema, while defaultTextOfBox picks from the constant tables.
 * Both test the range first, because fieldAt has no check of its own.
 */
#include "data/grading_fields.h"

#include "data/school_schema.h"

namespace quenlo::grading {
namespace {

enum class Scale { NinePoint, FivePoint, Primary };

struct Field {
    Scale scale;
    int row;             // 1-based
    const char* part;    // Min, Max, Grade, GP, GName
};

// Field of each box by index, as the screen lays them out.
Field fieldAt(int index) {
    // Box 0 stands outside the runs of boxes below, so it is picked out before them.
    if (index == 0) return {Scale::Primary, 8, "Grade"};
    // The tests run upwards, so each needs only its upper limit and subtracts the end of the run
    // before: box 20 fails 9 and 18, passes 27 and becomes row 2, Grade.
    if (index <= 9) return {Scale::NinePoint, index, "Min"};
    if (index <= 18) return {Scale::NinePoint, index - 9, "Max"};
    if (index <= 27) return {Scale::NinePoint, index - 18, "Grade"};
    if (index <= 36) return {Scale::NinePoint, index - 27, "GP"};
    if (index <= 41) return {Scale::FivePoint, index - 36, "Min"};
    if (index <= 46) return {Scale::FivePoint, index - 41, "Max"};
    if (index <= 51) return {Scale::FivePoint, index - 46, "Grade"};
    if (index <= 58) return {Scale::Primary, index - 51, "Grade"};
    if (index == 59) return {Scale::Primary, 9, "Grade"};
    return {Scale::Primary, index - 59, "GName"};
}

struct NinePointRow {
    const char *min, *max, *grade, *gp;
};
constexpr NinePointRow kNinePoint[9] = {
    {"91", "100", "A1", "10"}, {"81", "90", "A2", "9"}, {"71", "80", "B1", "8"},
    {"61", "70", "B2", "7"},   {"51", "60", "C1", "6"}, {"41", "50", "C2", "5"},
    {"33", "40", "D", "4"},    {"20", "32", "E1", "3"}, {"00", "20", "E2", "2"}};

struct FivePointRow {
    const char *min, *max, *grade;
};
constexpr FivePointRow kFivePoint[5] = {
    {"4.1", "5.0", "A"}, {"3.1", "4.0", "B"}, {"2.1", "3.0", "C"}, {"1.1", "2.0", "D"}, {"0", "1.0", "E"}};

struct PrimaryEntry {
    const char *grade, *name;
};
constexpr PrimaryEntry kPrimary[9] = {{"A*", "Outstanding"}, {"A", "Excellent"}, {"B", "Very Good"},
                                      {"C", "Good"},         {"D", "Average"},   {"", ""},
                                      {"", ""},              {"", ""},           {"", ""}};

// Compares the characters, since equal literals need not share an address.
bool is(const char* a, const char* b) { return QLatin1String(a) == QLatin1String(b); }

}  // namespace

QString fieldOfBox(int index) {
    if (index < 0 || index >= kBoxCount) return {};
    const Field f = fieldAt(index);
    switch (f.scale) {
    case Scale::NinePoint: return schema::gradeScaleColumn(f.row, f.part);
    case Scale::FivePoint: return schema::fivePointScaleColumn(f.row, f.part);
    case Scale::Primary: break;
    }
    return schema::primaryGradeColumn(f.row, f.part);
}

QVector<int> boxesInFieldOrder() {
    QVector<int> order;
    for (int i = 1; i <= 58; ++i) order << i;
    // Box 0 holds PG8Grade, so it goes between box 58 (PG7Grade) and box 59 (PG9Grade).
    order << 0;
    for (int i = 59; i <= 68; ++i) order << i;
    return order;
}

QString defaultTextOfBox(int index) {
    if (index < 0 || index >= kBoxCount) return {};
    const Field f = fieldAt(index);
    // Rows count from 1, the tables from 0: box 20 is row 2, so r is 1 and the text is "A2".
    const int r = f.row - 1;
    const char* text = "";
    if (f.scale == Scale::NinePoint) {
        const NinePointRow& row = kNinePoint[r];
        text = is(f.part, "Min") ? row.min : is(f.part, "Max") ? row.max : is(f.part, "Grade") ? row.grade : row.gp;
    } else if (f.scale == Scale::FivePoint) {
        const FivePointRow& row = kFivePoint[r];
        text = is(f.part, "Min") ? row.min : is(f.part, "Max") ? row.max : row.grade;
    } else {
        text = is(f.part, "Grade") ? kPrimary[r].grade : kPrimary[r].name;
    }
    return QString::fromLatin1(text);
}

}  // namespace quenlo::grading
