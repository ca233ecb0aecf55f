/*
 * Reads one class's rows from four tables and writes a run's results back, touching only the cells
 * that differ. open has to succeed before any write: it reads the tables, checks that row n is the
 * same student in all of them and makes one StepWriter for each step and table. A write method
 * queues the values of one row in its writer, which compares them with the cells as open read them
 * and updates the row by its rowid. Writing does not change those kept cells.
 */
#include "conversion/class_tables.h"

#include "conversion/conversion_texts.h"
#include "data/numbers.h"
#include "data/student_table_set.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace quenlo::conversion {
namespace {

using data::ColumnKind;
using data::StoredType;

const QString kOriginalMarks = QStringLiteral("OriginalMarks");
const QString kConvertedMarks = QStringLiteral("ConvertedMarks");
const QString kGrades = QStringLiteral("Grades");
const QString kUpscaledGrades = QStringLiteral("UpscaledGrades");
const QString kAdmNo = QStringLiteral("AdmNo");
const QString kStudentName = QStringLiteral("StudentName");
const QString kRoll = QStringLiteral("Roll");
const QString kOverall = QStringLiteral("Overall");
const QString kCgpa = QStringLiteral("CGPA");

// The columns each table is read with, in this order: OriginalMarks' raw
// marks [exam][slot] then its six grand totals; the results [scope][slot],
// the eleven averages and Overall; for the grades tables the points and CGPA after.
constexpr int kRawMarkCount = kExams * kSlots;
// Position 0 is FA1's grand total, because read leaves the raw marks out of the cells it keeps.
int rawGrandTotalAt(Exam e) { return index(e); }  // after the raw marks, which are not compared
// Term1 is the scope at 3, so its slot 2 is at 3 * kSlots + 2.
int resultAt(Scope scope, int slot) { return index(scope) * kSlots + slot; }
int averageAt(Scope scope) { return kScopes * kSlots + index(scope); }
// One past the last average. These positions have to change together with the column lists below,
// or values would go to the wrong columns.
constexpr int kOverallAt = kScopes * kSlots + kScopes;
int pointsAt(int slot) { return kOverallAt + 1 + slot; }
constexpr int kCgpaAt = kOverallAt + 1 + kSlots;

// The exam is the outer loop and the slot the inner one; read relies on this to split a column
// number into exam and slot.
QStringList originalColumns() {
    QStringList c;
    for (Exam e : kAllExams)
        for (int s = 0; s < kSlots; ++s) c << schema::rawMarkColumn(e, s + 1);
    for (Exam e : kAllExams) c << rawGrandTotalColumn(e);
    return c;
}

QStringList resultColumns() {
    QStringList c;
    for (Scope scope : kAllScopes)
        for (int s = 0; s < kSlots; ++s) c << schema::resultColumn(scope, s + 1);
    for (Scope scope : kAllScopes) c << grandTotalColumn(scope);
    c << kOverall;
    return c;
}

QStringList gradeColumns() {
    // Starting with the result columns lets resultAt, averageAt and kOverallAt serve
    // ConvertedMarks and both grades tables.
    QStringList c = resultColumns();
    for (int s = 0; s < kSlots; ++s) c << schema::gradePointColumn(s + 1);
    c << kCgpa;
    return c;
}


// Dates and Yes/No read as the data controls read them; a cell of any other
// kind is taken as stored.
bool readAsVariant(ColumnKind kind) { return kind == ColumnKind::DateTime || kind == ColumnKind::Boolean; }

// NaN equals nothing, itself included, so a cell without a number never passes for a wanted number
// and is written.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

void storeText(TableRows& rows, StoredCell& c, std::string_view text) {
    // The offset is taken before the append. Cells hold offsets and not pointers, since the shared
    // string may move as it grows.
    c.textAt = quint32(rows.texts.size());
    c.textSize = quint32(text.size());
    rows.texts.append(text);
}

StoredCell cellOf(TableRows& rows, const QVariant& v) {
    StoredCell c;
    c.number = kNoNumber;
    if (data::isNull(v)) return c;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        c.number = v.toDouble();
        break;
    case QMetaType::QString:
        storeText(rows, c, v.toString().toStdString());
        break;
    // Dates and Yes/No values keep NaN as their number, so a wanted number counts as different
    // from them.
    default:
        break;
    }
    return c;
}

StoredCell cellOf(TableRows& rows, const data::Statement& st, int i, ColumnKind kind) {
    if (readAsVariant(kind)) return cellOf(rows, data::fromStoredValue(kind, st.value(i)));
    StoredCell c;
    c.number = kNoNumber;
    switch (st.typeAt(i)) {
    case StoredType::Integer:
        // A double holds whole numbers exactly up to 2 to the power of 53.
        c.number = double(st.int64At(i));
        break;
    case StoredType::Real:
        c.number = st.doubleAt(i);
        break;
    case StoredType::Text: {
        const QByteArrayView t = st.textAt(i);
        storeText(rows, c, std::string_view(t.data(), size_t(t.size())));
        break;
    }
    case StoredType::Null:
    case StoredType::Blob:
        break;
    }
    return c;
}

// A raw mark as the marks entry counts it: Null as 0, a text by its leading number.
double markOf(const data::Statement& st, int i, ColumnKind kind) {
    if (!readAsVariant(kind)) {
        switch (st.typeAt(i)) {
        case StoredType::Null: return 0;
        case StoredType::Integer: return double(st.int64At(i));
        case StoredType::Real: return st.doubleAt(i);
        case StoredType::Text:
        case StoredType::Blob: break;
        }
    }
    // Reached by texts, blobs, dates and Yes/No; the plain numbers and Null have been answered
    // above without making a variant.
    return numbers::numericValue(data::fromStoredValue(kind, st.value(i)));
}

// ASCII bytes mean the same in UTF-8 and Latin-1, which lets isStored compare such a text without
// building a QString. The cast matters where char is signed: 0xC3 would be negative there and pass
// as ASCII.
bool isAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// A value a run writes to one column.
struct Wanted {
    enum class Is : quint8 { Whole, Real, Text };
    int column = 0;
    Is is = Is::Whole;
    double number = 0;
    // Only points at the caller's string, which has to live until the row is written.
    const QString* text = nullptr;

    QVariant variant() const {
        switch (is) {
        case Is::Whole: return QVariant(qlonglong(number));
        case Is::Real: return QVariant(number);
        case Is::Text: return QVariant(*text);
        }
        return {};
    }
};

// A number equals a stored number, a text a stored text.
bool isStored(const TableRows& rows, const StoredCell& c, const Wanted& w) {
    // A stored 5 or 5.0 equals a wanted 5, but the text "5" does not, as a text cell has NaN for
    // its number; it is then replaced by the number.
    if (w.is != Wanted::Is::Text) return c.number == w.number;
    // No text is not the same as an empty text, so an empty grade is still written over a Null.
    if (c.textSize == StoredCell::kNoText) return false;
    const std::string_view stored = rows.text(c);
    if (isAscii(stored)) return *w.text == QLatin1StringView(stored.data(), qsizetype(stored.size()));
    return QString::fromUtf8(QByteArrayView(stored.data(), qsizetype(stored.size()))) == *w.text;
}

// The value as a data control would store it in a column of this kind.
std::optional<QVariant> storedForm(ColumnKind kind, const QVariant& wanted) {
    const auto first = data::toStoredValue(kind, wanted);
    // Converted to the stored form, read back and converted again, so that what is bound has been
    // through the column type's rule in both directions.
    if (!first) return std::nullopt;
    return data::toStoredValue(kind, data::fromStoredValue(kind, *first));
}

// Binds a value to parameter n as a data control stores it: the usual kinds
// directly, any other through the column-type rule.
bool bindWanted(data::Statement& st, int n, ColumnKind kind, const Wanted& w) {
    switch (w.is) {
    case Wanted::Is::Whole:
        if (kind == ColumnKind::Integer || kind == ColumnKind::Long || kind == ColumnKind::Other)
            return st.bindInt64(n, qint64(w.number));
        if (kind == ColumnKind::Double) return st.bindDouble(n, w.number);
        break;
    case Wanted::Is::Real:
        // A number that is not finite goes into a Double column through storedForm below, while a
        // column of kind Other takes it as it is.
        if (kind == ColumnKind::Other || (kind == ColumnKind::Double && std::isfinite(w.number)))
            return st.bindDouble(n, w.number);
        break;
    case Wanted::Is::Text:
        if (kind == ColumnKind::Text || kind == ColumnKind::Other) return st.bindText(n, w.text->toUtf8());
        break;
    }
    const auto stored = storedForm(kind, w.variant());
    // A value with no stored form fails the bind, and with it the whole row.
    return stored && st.bindValue(n, *stored);
}

// One UPDATE a table and set of columns, made once a process: each column
// is set only when its flag parameter says so, the row found by its rowid.
const QString& updateText(const QString& table, const QStringList& names, const std::vector<int>& columns) {
    // The key leaves out the names, so a table has to come with the same list of names on every
    // call, as open sees to.
    static std::map<std::pair<QString, std::vector<int>>, QString> made;
    QString& sql = made[{table, columns}];
    if (!sql.isEmpty()) return sql;
    QStringList sets;
    for (size_t k = 0; k < columns.size(); ++k) {
        const QString c = data::quoteIdentifier(names[columns[k]]);
        // Two parameters a column, then one for the row: columns A and B give A = CASE WHEN ?1
        // THEN ?2 ELSE A END, B = CASE WHEN ?3 THEN ?4 ELSE B END, and the rowid is ?5.
        sets << QStringLiteral("%1 = CASE WHEN ?%2 THEN ?%3 ELSE %1 END").arg(c).arg(2 * k + 1).arg(2 * k + 2);
    }
    sql = QStringLiteral("UPDATE ") + data::quoteIdentifier(table) + QStringLiteral(" SET ") +
          sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?%1").arg(2 * columns.size() + 1);
    return sql;
}

// Cell storage handed from one run to the next: a new block every run would
// be fresh pages from the system each time, which costs more than the reading.
struct SpareStorage {
    std::vector<std::vector<StoredCell>> cells;
    std::vector<std::string> texts;
};

SpareStorage& spare() {
    // One store for each thread, so no lock is needed.
    thread_local SpareStorage s;
    return s;
}

template <class T>
T takeSpare(std::vector<T>& from) {
    if (from.empty()) return T();
    T t = std::move(from.back());
    from.pop_back();
    // Emptied of the last run's cells or text, while the block itself is kept for reuse.
    t.clear();
    return t;
}

template <class T>
void keepSpare(std::vector<T>& in, T&& t) {
    // Four is the number of tables one ClassTables reads; a block beyond that is not kept and goes
    // with its owner.
    if (in.size() < 4) in.push_back(std::move(t));
}

}  // namespace

// The writes of one step to one table: the same columns for every row, the
// statement made from those of the first row written.
class StepWriter {
public:
    StepWriter(data::Database& db, TableRows& rows) : db_(db), rows_(rows) {}

    // The order of these calls fixes the parameter numbers, so each row has to queue the same
    // columns in the same order.
    void whole(int column, qint16 v) { wanted_.push_back({column, Wanted::Is::Whole, double(v)}); }
    void real(int column, double v) { wanted_.push_back({column, Wanted::Is::Real, v}); }
    void text(int column, const QString& v) { wanted_.push_back({column, Wanted::Is::Text, 0, &v}); }

    bool write(int n) {
        const bool ok = prepare() && writeRow(n);
        // Done after a failure as well, so that the next row does not inherit queued values.
        wanted_.clear();
        if (st_) st_->reset();
        return ok;
    }

private:
    bool writeRow(int n) {
        bool any = false;
        for (size_t k = 0; k < wanted_.size(); ++k) {
            const Wanted& w = wanted_[k];
            const int flag = int(2 * k + 1);
            const bool same = isStored(rows_, rows_.cell(n, w.column), w);
            any = any || !same;
            // SQLite keeps bindings after a reset, so an unchanged column needs its flag set to 0
            // again; otherwise the previous row's value could be written here.
            const bool bound = same ? st_->bindInt64(flag, 0) && st_->bindNull(flag + 1)
                                    : st_->bindInt64(flag, 1) &&
                                          bindWanted(*st_, flag + 1, rows_.kinds[size_t(w.column)], w);
            if (!bound) return false;
        }
        // A row that already holds everything counts as written, without an UPDATE.
        if (!any) return true;
        if (!st_->bindInt64(int(2 * wanted_.size() + 1), rows_.rowids[size_t(n)])) return false;
        st_->step();
        // Exactly one row has to change: if the row has been deleted since it was read, the count
        // is 0 and the write fails.
        return !st_->failed() && db_.changes() == 1;
    }

    bool prepare() {
        if (!st_) {
            // The first row fixes the columns, and later rows are checked against them, because a
            // different order would bind values to the wrong columns. The writers differ in table
            // or in columns, so no two of them ask for the same statement.
            for (const Wanted& w : wanted_) columns_.push_back(w.column);
            st_ = db_.cachedStatement(updateText(rows_.table, rows_.names, columns_));
            return st_ != nullptr;
        }
        if (columns_.size() != wanted_.size()) return false;
        for (size_t k = 0; k < columns_.size(); ++k)
            if (columns_[k] != wanted_[k].column) return false;
        return true;
    }

    data::Database& db_;
    TableRows& rows_;
    std::vector<Wanted> wanted_;
    std::vector<int> columns_;
    data::Statement* st_ = nullptr;
};

ClassTables::ClassTables(data::Database& db) : db_(db) {}

ClassTables::~ClassTables() {
    // Hands the cell and text blocks to the next run on this thread.
    for (TableRows* t : {&original_, &converted_, &grades_, &upscaled_}) {
        keepSpare(spare().cells, std::move(t->cells));
        keepSpare(spare().texts, std::move(t->texts));
    }
}

bool ClassTables::open(const QString& className, QString* why) {
    static const QStringList original = originalColumns();
    static const QStringList results = resultColumns();
    static const QStringList grades = gradeColumns();
    original_.table = kOriginalMarks;
    converted_.table = kConvertedMarks;
    grades_.table = kGrades;
    upscaled_.table = kUpscaledGrades;
    // OriginalMarks comes first: it supplies the student count the other reads reserve by, and the
    // names and rolls checkPairing puts in its message. The first failure skips the remaining
    // reads.
    if (!read(original_, original, kRawMarkCount, className) || !read(converted_, results, 0, className) ||
        !read(grades_, grades, 0, className) || !read(upscaled_, grades, 0, className)) {
        *why = refusal::notRead();
        return false;
    }
    if (studentCount() == 0) {
        *why = refusal::noStudents();
        return false;
    }
    // Made once the rows are in place, as each writer keeps a reference to its table.
    // ConvertedMarks has two, because the exams and the totals are written in separate steps with
    // different columns.
    grandTotals_ = std::make_unique<StepWriter>(db_, original_);
    exams_ = std::make_unique<StepWriter>(db_, converted_);
    totals_ = std::make_unique<StepWriter>(db_, converted_);
    gradeRows_ = std::make_unique<StepWriter>(db_, grades_);
    upscaledRows_ = std::make_unique<StepWriter>(db_, upscaled_);
    return checkPairing(className, why);
}

// The first `marks` columns are raw marks, kept as numbers; the others are
// kept as stored, to be compared.
bool ClassTables::read(TableRows& rows, const QStringList& columns, int marks, const QString& className) {
    const data::TableInfo* info = db_.tableInfo(rows.table);
    if (!info) return false;
    // Only OriginalMarks is read with raw marks, so it alone fills the names, rolls and marks; a
    // second table doing so would append every student twice.
    const bool named = marks > 0;
    QStringList keys{kAdmNo};
    if (named) keys << kStudentName << kRoll;
    std::vector<ColumnKind> keyKinds;
    for (const QString& c : keys) {
        const int i = info->indexOf(c);
        keyKinds.push_back(i >= 0 ? info->columns[i].kind : ColumnKind::Other);
    }
    std::vector<ColumnKind> markKinds;
    rows.kinds.clear();
    // Names, kinds and cells all start after the raw marks, so one position means the same column
    // in all three.
    rows.names = columns.mid(marks);
    for (int c = 0; c < columns.size(); ++c) {
        const int i = info->indexOf(columns[c]);
        // A column the table lacks fails the whole read, since the positions would no longer fit.
        if (i < 0) return false;
        (c < marks ? markKinds : rows.kinds).push_back(info->columns[i].kind);
    }
    // The rowid and the keys come before the data: 1 + 3 = 4 for OriginalMarks, 1 + 1 = 2 for the
    // other tables.
    const int first = 1 + int(keys.size());
    rows.width = int(rows.names.size());
    const QString select = data::quoteIdentifier(rows.table) + QStringLiteral(".rowid, ") + data::quotedList(keys) +
                           QStringLiteral(", ") + data::quotedList(columns);
    data::Statement* st = db_.cachedStatement(data::classRowsQuery(rows.table, select));
    if (!st || !st->bindText(1, className.toUtf8())) return false;
    rows.cells = takeSpare(spare().cells);
    rows.texts = takeSpare(spare().texts);
    // The first table read tells how many rows the others have.
    rows.cells.reserve(size_t(rows.width) * size_t(std::max(studentCount(), 1)));
    while (st->step()) {
        // Kept for StepWriter, which finds the row to update by it.
        rows.rowids.push_back(st->int64At(0));
        rows.admissionNumbers.push_back(data::fromStoredValue(keyKinds[0], st->value(1)));
        if (named) {
            names_.push_back(data::fromStoredValue(keyKinds[1], st->value(2)));
            rolls_.push_back(data::fromStoredValue(keyKinds[2], st->value(3)));
            RawMarks& m = marks_.emplace_back();
            // With c = kSlots + 2 the division gives exam 1, which is FA2, and the remainder gives
            // slot 2.
            for (int c = 0; c < marks; ++c)
                m[size_t(c / kSlots)][size_t(c % kSlots)] = markOf(*st, first + c, markKinds[size_t(c)]);
        }
        for (int c = 0; c < rows.width; ++c)
            rows.cells.push_back(cellOf(rows, *st, first + marks + c, rows.kinds[size_t(c)]));
    }
    // The loop ends at the last row and on an error alike; failed() tells them apart and is asked
    // before the reset.
    const bool ok = !st->failed();
    st->reset();
    return ok;
}

bool ClassTables::checkPairing(const QString& className, QString* why) const {
    const int n = studentCount();
    for (const TableRows* table : {&converted_, &grades_, &upscaled_}) {
        // Compared first, so that the loop below can use the same row number in both tables.
        if (table->rowCount() != n) {
            *why = refusal::rowCountsDiffer(className, table->table);
            return false;
        }
        for (int i = 0; i < n; ++i) {
            const QVariant& a = original_.admissionNumbers[size_t(i)];
            const QVariant& b = table->admissionNumbers[size_t(i)];
            // Rows pair by position, not by search: 101, 102 against 102, 101 is refused at the
            // first row. A Null matches nothing, not even another Null, while 12 and the text "12"
            // agree.
            if (data::isNull(a) || data::isNull(b) || a.toLongLong() != b.toLongLong()) {
                *why = refusal::rowsDoNotMatch(studentName(i), roll(i), table->table);
                return false;
            }
        }
    }
    return true;
}

bool ClassTables::writeExamGrandTotals(int n, const std::array<qint16, kExams>& totals) {
    // Whole totals are queued as reals; isStored compares by value, so a stored 45 still equals
    // 45.0 and is left alone.
    for (Exam e : kAllExams) grandTotals_->real(rawGrandTotalAt(e), double(totals[size_t(index(e))]));
    return grandTotals_->write(n);
}

bool ClassTables::writeConvertedExams(int n, const ConvertedRow& row) {
    for (Exam e : kAllExams) {
        const Scope scope = scopeOf(e);
        // Fills the six exam scopes only; the other five are left to writeTotals, so the two steps
        // never touch the same column.
        for (int s = 0; s < kSlots; ++s) exams_->whole(resultAt(scope, s), row.at(scope, s));
    }
    return exams_->write(n);
}

bool ClassTables::writeTotals(int n, const ConvertedRow& row) {
    for (Scope scope : {Scope::Term1, Scope::Term2, Scope::FATotal, Scope::SATotal, Scope::Overall}) {
        for (int s = 0; s < kSlots; ++s) totals_->whole(resultAt(scope, s), row.at(scope, s));
    }
    // The averages cover all eleven scopes, the exams' included, unlike the subject values above.
    for (Scope scope : kAllScopes) totals_->whole(averageAt(scope), row.average[size_t(index(scope))]);
    // The overall average is stored twice: among the averages and again in the Overall column.
    totals_->whole(kOverallAt, row.average[size_t(index(Scope::Overall))]);
    return totals_->write(n);
}

bool ClassTables::writeGrades(int n, const GradeRow& grades) {
    // Both tables get the same grades. When the Grades row fails, the UpscaledGrades row is not
    // tried; when the second fails, the first has already been written.
    return writeGradeRow(*gradeRows_, n, grades) && writeGradeRow(*upscaledRows_, n, grades);
}

bool ClassTables::writeGradeRow(StepWriter& w, int n, const GradeRow& g) {
    for (Scope scope : kAllScopes) {
        const size_t x = size_t(index(scope));
        // The writer keeps the addresses of these strings, which stay valid because g outlives the
        // write at the end of this method.
        for (int s = 0; s < kSlots; ++s) w.text(resultAt(scope, s), g.subject[x][size_t(s)]);
        w.text(averageAt(scope), g.average[x]);
    }
    w.text(kOverallAt, g.overall);
    for (int s = 0; s < kSlots; ++s) w.whole(pointsAt(s), g.points[size_t(s)]);
    w.real(kCgpaAt, g.cgpa);
    return w.write(n);
}

}  // namespace quenlo::conversion
