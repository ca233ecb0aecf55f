#pragma once
// The one set of document operations through which every printout builds its
// document. It works like a typist at one cursor: text is typed at the
// cursor, a table is added at the cursor (the cursor then stands in its first
// cell), a cell is selected before it is typed into, and the cursor is moved
// out below a table before the document goes on. Formatting set at the cursor
// applies to what is typed next there; formatting set on a selected cell, row,
// column or table applies to everything in it, also to what is typed into its
// cells later.
//
// Every operation reports whether it was carried out. A step that cannot be
// carried out (no document, a table or cell that does not exist, a picture
// that cannot be read) changes nothing, and the printout goes on with the next
// one: no operation throws or shows a message.

#include "documents/document_model.h"
#include "documents/page_layout.h"
#include "pictures/jpeg_decoder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace quenlo::documents {

// A table the writer made; stays valid while the table is in the document.
struct TableRef {
    int id = 0;
    bool isValid() const { return id > 0; }
    explicit operator bool() const { return isValid(); }
    bool operator==(const TableRef&) const = default;
};

struct CellRef {
    TableRef table;
    int row = 0;
    int column = 0;
    bool isValid() const { return table.isValid() && row > 0 && column > 0; }
    explicit operator bool() const { return isValid(); }
    bool operator==(const CellRef&) const = default;
};

// How a table added at the cursor fits: between the margins, or in the default
// layout (columns shared out over the width, fixed).
enum class TableVariant { FitToWindow, FixedColumns };
enum class AutoFit { Omitted, Window };

// A nested table goes at the cursor or takes the place of the whole cell's content.
enum class NestedAnchor { Cursor, WholeCell };

enum class ShadeForm {
    Shading,         // the sky-blue background alone
    ShadingAndBold,  // the background, then the row bold
    Heading,         // exactly 30 pt, text bottom to top, the background, bold
    HeadingUpright,  // exactly 30 pt, the background, bold; the text not turned
};

enum class LeaveForm {
    DownFromCell,          // select the cell, type the empty text, move down
    DownFromCursor,        // move down from where the cursor stands (it has just typed into the cell)
    NextLineFromLastCell,  // select the table's last cell, go to the next line
};

enum class PageBreakForm {
    AtCursor,         // a break where the cursor stands
    AfterOuterTable,  // first to the next line (out of a page's outer table), to its end, then the break
};

inline constexpr const char* kFontName = "Tahoma";
inline constexpr const char* kShadingFill = "00CCFF";  // sky blue

// How far the making of a document has come, in weights that follow what
// each part costs: a student's text, each picture by its coded bytes (those
// of the students not yet begun taken as those so far), and the package's own
// writing, done only once it is packed.
struct WorkDone {
    qint64 done = 0;
    qint64 total = 1;
    int student = 0, students = 0;  // the student begun, of how many; 0 of 0 where not a class
    int picturesMade = 0, pictures = 0;
};

// Of `doc`, whose first `studentsDone` of `students` have their text.
WorkDone workDone(const Document& doc, int studentsDone, int students, bool packed);

class WordReportWriter {
public:
    WordReportWriter();
    ~WordReportWriter();
    WordReportWriter(const WordReportWriter&) = delete;
    WordReportWriter& operator=(const WordReportWriter&) = delete;
    WordReportWriter(WordReportWriter&&) noexcept;
    WordReportWriter& operator=(WordReportWriter&&) noexcept;

    // A new empty document with the cursor at its start; drops any earlier one.
    bool startDocument();
    bool hasDocument() const { return doc_ != nullptr; }
    const Document* document() const { return doc_.get(); }
    // Hands the finished document over; the writer has none afterwards.
    std::unique_ptr<Document> takeDocument();

    // The author the document's properties name (the school).
    bool setDocumentAuthor(const QString& author);

    bool setPageLayout(PageLayout kind);
    bool setPageLayout(const PageLayoutSpec& layout);

    // "Tahoma", and the size where the document starts with one.
    bool setBaseFont(std::optional<double> size = std::nullopt);
    bool resetParagraphSpacing();

    bool setAlignment(Alignment alignment);
    bool setBold(bool on);
    bool setUnderline(bool on);
    bool setFontSize(double points);
    bool setLineSpacing(LineSpacing rule);

    // A carriage return, a line feed or the pair ends a paragraph; tabs stay
    // tabs; characters XML forbids are dropped. Over a selected cell the text
    // becomes the cell's text; the empty text changes nothing.
    bool typeText(const QString& text);

    // The table at the cursor, or in place of a selected cell's content;
    // columns whose width is given stay at that width in points.
    TableRef addTableAtCursor(int rows, int columns, TableVariant variant, const QList<double>& widths = {});
    TableRef addTableAtCursor(int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                              const QList<double>& widths = {});
    // Through an outer table's collection: at the cursor.
    TableRef addNestedTable(TableRef outer, int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                            const QList<double>& widths = {});
    // Through a cell's collection: at the cursor or filling the whole cell.
    TableRef addNestedTable(CellRef cell, int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                            NestedAnchor anchor = NestedAnchor::Cursor, const QList<double>& widths = {});

    bool setColumnWidth(TableRef table, int column, double points);
    bool setColumnWidths(TableRef table, const QList<double>& widths);
    bool styleTable(TableRef table);
    bool alignTable(TableRef table, Alignment alignment);
    // The table that holds the cursor (the innermost one) fitted between its margins.
    bool fitTableToWindow();
    bool fitTableToWindow(TableRef table);

    bool selectRow(TableRef table, int row);
    bool selectColumn(TableRef table, int column);
    bool selectTable(TableRef table);
    // The cell selected; an invalid reference (and the selection unchanged) when there is no such cell.
    CellRef goToCell(TableRef table, int row, int column);
    bool selectCell(CellRef cell);

    bool shadeRow(TableRef table, ShadeForm form, int row = 1);
    bool setRowHeight(TableRef table, double points, HeightRule rule = HeightRule::AtLeast, int row = 1);
    // No row of the table breaks across two pages.
    bool keepRowsTogether(TableRef table);

    bool leaveTable(CellRef cell, LeaveForm form = LeaveForm::DownFromCell, int lines = 1);
    bool leaveTable(TableRef table, LeaveForm form = LeaveForm::NextLineFromLastCell, int lines = 1);

    // An inline picture at the cursor (or in place of a selected cell's
    // content) at its own size, brought down, shape kept, to fit the width
    // where it stands and `boxHeight` (points) where given; a file that cannot
    // be read inserts nothing. One that passes its check but does not decode
    // when packed has `placeholder` typed in its place, as typeText types it.
    bool insertPicture(const QString& path, std::optional<double> boxHeight = std::nullopt,
                       const QString& placeholder = QString());

    bool pageBreak(PageBreakForm form = PageBreakForm::AtCursor);

    // The cursor moves behind the forms above, for printouts that put steps between them.
    bool moveDown(int lines = 1);
    bool goToNextLine();
    bool endKey();

    // A document of a whole class says, as each student's part starts, which
    // student of how many it is; whoever made the writer may follow it, told
    // then and as each picture goes in (see workDone).
    void beginStudent(int number, int count) {
        student_ = number;
        students_ = count;
        if (studentFollower_) studentFollower_(number, count);
    }
    void followStudents(std::function<void(int number, int count)> follower) {
        studentFollower_ = std::move(follower);
    }
    // How far the document has come: the students before the one begun, and
    // the pictures made so far.
    WorkDone workDone() const;
    int students() const { return students_; }

    // Where the cursor stands, for tests and printouts that check it.
    bool cursorIsInTable() const;
    TableRef cursorTable() const;  // the innermost table holding the cursor
    RunFormat cursorFormat() const { return pending_; }

private:
    enum class SelKind { Caret, Cell, Row, Column, Table };
    struct Caret {
        Body* body = nullptr;
        Paragraph* paragraph = nullptr;
    };

    Table* tableOf(TableRef ref) const;
    std::vector<Cell*> selectedCells() const;
    Cell* firstSelectedCell() const;
    Cell* lastSelectedCell() const;

    void placeCaret(Body* body, Paragraph* p);
    void placeCaretAtStartOf(Body* body);
    Caret collapsedEnd() const;
    bool stepDown(Caret& at) const;

    void applyRun(const std::function<void(RunFormat&)>& change);
    void applyParagraph(const std::function<void(ParagraphFormat&)>& change);
    Paragraph* clearCell(Cell* cell);
    void typeAtCaret(const QString& text);
    Table* insertTable(int rows, int columns);
    void setWidths(Table* t, const QList<double>& widths);

    std::unique_ptr<Document> doc_;
    SelKind kind_ = SelKind::Caret;
    Caret caret_;
    int selTable_ = 0, selRow_ = 0, selColumn_ = 0;
    RunFormat pending_;
    QHash<QString, int> picturesByFile_;  // of the current document
    std::function<void(int, int)> studentFollower_;
    int student_ = 0, students_ = 0;
    // A printout in progress: its photos take again the slabs the one before freed.
    pictures::jpeg::SlabHold slabs_;
};

}  // namespace quenlo::documents
