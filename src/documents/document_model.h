#pragma once
// The document as the writer builds it in memory: a body of paragraphs and
// tables, each table cell a body of its own, so tables nest to any depth.

#include "pictures/picture.h"

#include <QByteArray>
#include <QSize>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quenlo::documents {

enum class Alignment { Left, Centre };

// The space left and right of a cell's text, in points, as the default table style has it.
inline constexpr double kCellMargin = 5.4;
enum class LineSpacing { Single, OneAndHalf };
enum class HeightRule { AtLeast, Exactly };

// Character formatting; a field left unset takes the style's value.
struct RunFormat {
    std::optional<QString> font;
    std::optional<double> size;  // points, in halves
    std::optional<bool> bold;
    std::optional<bool> underline;
    bool operator==(const RunFormat&) const = default;
};

struct ParagraphFormat {
    std::optional<Alignment> alignment;
    std::optional<LineSpacing> lineSpacing;
    std::optional<double> spaceBefore;  // points
    std::optional<double> spaceAfter;
    std::optional<bool> spaceBeforeAuto;
    std::optional<bool> spaceAfterAuto;
    bool operator==(const ParagraphFormat&) const = default;
};

// How far a picture is brought down where it stands: to fit `available`
// points across and its box's height (the page's where it has none), shape
// kept; never enlarged.
double shownScale(const pictures::Picture& picture, double available, std::optional<double> boxHeight, double pageTextHeight);

struct Run {
    enum class Kind { Text, PageBreak, Picture };
    Kind kind = Kind::Text;
    QString text;  // text runs: tabs kept as '\t'
    RunFormat format;
    int picture = -1;  // index into Document::pictures
    std::optional<double> boxHeight;  // points: the picture is brought down to it as to its cell's width
    // Typed in the picture's place where it does not decode when packed, as
    // where it was left out at its check.
    QString placeholder;
};

struct Paragraph {
    ParagraphFormat format;
    RunFormat mark;  // formatting of the paragraph mark
    std::vector<Run> runs;
    bool isEmpty() const { return runs.empty(); }
};

struct Table;
struct Cell;

struct Block {
    std::unique_ptr<Paragraph> paragraph;
    std::unique_ptr<Table> table;
};

struct Body {
    std::vector<Block> blocks;
    Cell* owner = nullptr;  // null for the document's own body
    int indexOf(const Paragraph* p) const;
    int indexOf(const Table* t) const;
};

struct Cell {
    Body body;
    Table* table = nullptr;
    int row = 0;  // 1-based
    int column = 0;
    std::optional<QString> shading;  // fill, RRGGBB
    bool textUpward = false;
};

struct Row {
    std::vector<std::unique_ptr<Cell>> cells;
    std::optional<double> height;  // points
    HeightRule heightRule = HeightRule::AtLeast;
    bool cantSplit = false;  // the row moves whole to the next page
};

enum class TableBehaviour { Default, Word9 };

class Document;

struct Table {
    int id = 0;
    Body* parent = nullptr;
    Document* document = nullptr;
    std::vector<Row> rows;
    std::vector<std::optional<double>> columnWidths;  // points; unset: shared out evenly
    bool grid = false;                     // the "Table Grid" style
    std::optional<Alignment> rowAlignment;
    bool fitToWindow = false;              // as wide as its page or cell
    TableBehaviour behaviour = TableBehaviour::Default;
    ~Table();
    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return columnWidths.empty() ? 0 : int(columnWidths.size()); }
    Cell* cell(int row, int column) const;  // null outside the table
};

enum class Paper { A4, Legal };
enum class Orientation { Portrait, Landscape };

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double top = 72, bottom = 72, left = 72, right = 72;  // points
    double pageWidth() const;   // points, orientation applied
    double pageHeight() const;
    double textWidth() const { return pageWidth() - left - right; }
    double textHeight() const { return pageHeight() - top - bottom; }
};

// docProps/core.xml: what the file says it is, who made it and when.
struct DocumentProperties {
    QString title;
    QString author;
    QDateTime created;
};

class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    Body body;
    PageSetup page;
    std::vector<pictures::Picture> pictures;
    DocumentProperties properties;

    Table* table(int id) const;  // null when gone
    Table* newTable(Body* parent, int rows, int columns, const ParagraphFormat& pf, const RunFormat& rf);
    void forget(int id) { tables_.erase(id); }

private:
    std::unordered_map<int, Table*> tables_;
    int nextId_ = 1;
};

// The paragraph a fresh cell or body holds.
std::unique_ptr<Paragraph> newParagraph(const ParagraphFormat& pf, const RunFormat& mark);

// Text typed at the end of a paragraph: it joins the last run where that is
// text of the same format.
void appendText(Paragraph& paragraph, const QString& text, const RunFormat& format);

}  // namespace quenlo::documents
