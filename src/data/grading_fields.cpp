#include "data/grading_fields.h"

namespace quenlo::grading {
namespace {

struct Field {
    const char* prefix;  // 9P, 5P or PG
    int row;             // 1-based
    const char* part;    // Min, Max, Grade, GP, GName
};

// Field of each box by index, as the screen lays them out.
Field fieldAt(int index) {
    if (index == 0) return {"PG", 8, "Grade"};
    if (index <= 9) return {"9P", index, "Min"};
    if (index <= 18) return {"9P", index - 9, "Max"};
    if (index <= 27) return {"9P", index - 18, "Grade"};
    if (index <= 36) return {"9P", index - 27, "GP"};
    if (index <= 41) return {"5P", index - 36, "Min"};
    if (index <= 46) return {"5P", index - 41, "Max"};
    if (index <= 51) return {"5P", index - 46, "Grade"};
    if (index <= 58) return {"PG", index - 51, "Grade"};
    if (index == 59) return {"PG", 9, "Grade"};
    return {"PG", index - 59, "GName"};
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

bool is(const char* a, const char* b) { return QLatin1String(a) == QLatin1String(b); }

}  // namespace

QString fieldOfBox(int index) {
    if (index < 0 || index >= kBoxCount) return {};
    const Field f = fieldAt(index);
    return QString::fromLatin1(f.prefix) + QString::number(f.row) + QString::fromLatin1(f.part);
}

QVector<int> boxesInFieldOrder() {
    QVector<int> order;
    for (int i = 1; i <= 58; ++i) order << i;
    order << 0;
    for (int i = 59; i <= 68; ++i) order << i;
    return order;
}

QString defaultTextOfBox(int index) {
    if (index < 0 || index >= kBoxCount) return {};
    const Field f = fieldAt(index);
    const int r = f.row - 1;
    const char* text = "";
    if (is(f.prefix, "9P")) {
        const NinePointRow& row = kNinePoint[r];
        text = is(f.part, "Min") ? row.min : is(f.part, "Max") ? row.max : is(f.part, "Grade") ? row.grade : row.gp;
    } else if (is(f.prefix, "5P")) {
        const FivePointRow& row = kFivePoint[r];
        text = is(f.part, "Min") ? row.min : is(f.part, "Max") ? row.max : row.grade;
    } else {
        text = is(f.part, "Grade") ? kPrimary[r].grade : kPrimary[r].name;
    }
    return QString::fromLatin1(text);
}

}  // namespace quenlo::grading
