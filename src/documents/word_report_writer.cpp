/*
 * Builds a Document in memory the way a word processor's cursor would: text, pictures and tables
 * go where the caret or selection is. The state is either a caret, which names a paragraph and
 * stands at its end, or a selected cell, row, column or table, kept by table id and looked up when
 * used. pending_ is the look the next text takes. startDocument has to come first, since without a
 * document the calls fail or do nothing, and takeDocument hands the result over. insertTable
 * leaves a paragraph below the table, which the downward moves rely on.
 */
#include "documents/word_report_writer.h"

#include "documents/docx_writer.h"
#include "pictures/picture_file.h"
#include "documents/xml_text.h"

#include <algorithm>
#include <cmath>

namespace quenlo::documents {
namespace {

// What text typed over a paragraph takes: its first run's look, or its mark's.
RunFormat leadingFormat(const Paragraph& p) {
    return p.runs.empty() ? p.mark : p.runs.front().format;
}

RunFormat trailingFormat(const Paragraph& p) {
    return p.runs.empty() ? p.mark : p.runs.back().format;
}

// The width the text of `body` has where it stands, in points, as the package lays it out.
double textWidthOf(const Body& body, const Document& doc) {
    // Climbs to the page's text width, then narrows it on the way back: each table resolves its
    // columns within its parent's width, and the cell gives up a margin on both sides.
    const Cell* cell = body.owner;
    if (!cell || !cell->table || !cell->table->parent) return doc.page.textWidth();
    const std::vector<double> widths = resolvedColumnWidths(*cell->table, textWidthOf(*cell->table->parent, doc));
    const size_t column = size_t(cell->column - 1);
    return (column < widths.size() ? widths[column] : 0) - 2 * kCellMargin;
}

Paragraph* firstParagraph(const Body& body) {
    for (const Block& b : body.blocks) {
        if (b.paragraph) return b.paragraph.get();
        if (b.table) {
            if (Cell* c = b.table->cell(1, 1))
                if (Paragraph* p = firstParagraph(c->body)) return p;
        }
    }
    return nullptr;
}

void forEachParagraph(Body& body, const std::function<void(Paragraph&)>& f) {
    for (Block& b : body.blocks) {
        if (b.paragraph) f(*b.paragraph);
        if (b.table)
            for (Row& r : b.table->rows)
                for (auto& c : r.cells) forEachParagraph(c->body, f);
    }
}

// Climbs from cell to enclosing table, so a body in a table nested in one of the cells counts as
// inside.
bool isInside(const Body* body, const std::vector<Cell*>& cells) {
    for (const Body* b = body; b && b->owner; b = b->owner->table->parent)
        if (std::find(cells.begin(), cells.end(), b->owner) != cells.end()) return true;
    return false;
}

}  // namespace

WordReportWriter::WordReportWriter() = default;
WordReportWriter::~WordReportWriter() = default;
WordReportWriter::WordReportWriter(WordReportWriter&&) noexcept = default;
WordReportWriter& WordReportWriter::operator=(WordReportWriter&&) noexcept = default;

bool WordReportWriter::startDocument() {
    doc_ = std::make_unique<Document>();
    picturesByFile_.clear();
    Block b;
    b.paragraph = newParagraph({}, {});
    doc_->body.blocks.push_back(std::move(b));
    placeCaret(&doc_->body, doc_->body.blocks.front().paragraph.get());
    return true;
}

// Selection, caret and picture map refer to the document, so they are reset before it is given
// away; doc_ is null afterwards and the editing calls fail until startDocument.
std::unique_ptr<Document> WordReportWriter::takeDocument() {
    kind_ = SelKind::Caret;
    caret_ = {};
    pending_ = {};
    picturesByFile_.clear();
    return std::move(doc_);
}

bool WordReportWriter::setPageLayout(PageLayout kind) { return setPageLayout(pageLayoutSpec(kind)); }

bool WordReportWriter::setPageLayout(const PageLayoutSpec& layout) {
    if (!doc_) return false;
    PageSetup& page = doc_->page;
    page.paper = layout.paper;
    if (layout.orientation) page.orientation = *layout.orientation;
    page.top = layout.top;
    page.bottom = layout.bottom;
    page.left = layout.left;
    page.right = layout.right;
    return true;
}

// Without a size only the font name changes; a size out of range returns false with the name
// already set.
bool WordReportWriter::setBaseFont(std::optional<double> size) {
    if (!doc_) return false;
    applyRun([](RunFormat& f) { f.font = QString::fromLatin1(kFontName); });
    return size ? setFontSize(*size) : true;
}

bool WordReportWriter::resetParagraphSpacing() {
    if (!doc_) return false;
    applyParagraph([](ParagraphFormat& f) {
        f.spaceBefore = 0;
        f.spaceBeforeAuto = false;
        f.spaceAfter = 0;
        f.spaceAfterAuto = false;
        f.lineSpacing = LineSpacing::Single;
    });
    return true;
}

bool WordReportWriter::setAlignment(Alignment alignment) {
    if (!doc_) return false;
    applyParagraph([alignment](ParagraphFormat& f) { f.alignment = alignment; });
    return true;
}

bool WordReportWriter::setLineSpacing(LineSpacing rule) {
    if (!doc_) return false;
    applyParagraph([rule](ParagraphFormat& f) { f.lineSpacing = rule; });
    return true;
}

bool WordReportWriter::setBold(bool on) {
    if (!doc_) return false;
    applyRun([on](RunFormat& f) { f.bold = on; });
    return true;
}

bool WordReportWriter::setUnderline(bool on) {
    if (!doc_) return false;
    applyRun([on](RunFormat& f) { f.underline = on; });
    return true;
}

bool WordReportWriter::setFontSize(double points) {
    if (!doc_ || !(points >= 1 && points <= 1638)) return false;
    // Rounded to half points: 10.3 doubles to 20.6, rounds to 21 and becomes 10.5.
    const double halves = std::round(points * 2) / 2;
    applyRun([halves](RunFormat& f) { f.size = halves; });
    return true;
}

bool WordReportWriter::typeText(const QString& text) {
    if (!doc_) return false;
    const QString clean = xmlSafeText(text);
    // Leaves before the selection is looked at, so empty text never clears a selected cell.
    if (clean.isEmpty()) return true;
    // Typing over a selection replaces the content of its first cell alone, even when a row or a
    // whole table is selected.
    if (kind_ != SelKind::Caret) {
        Cell* cell = firstSelectedCell();
        if (!cell) return false;
        placeCaret(&cell->body, clearCell(cell));
    }
    typeAtCaret(clean);
    return true;
}

void WordReportWriter::typeAtCaret(const QString& text) {
    const QStringList parts = paragraphsOf(text);
    for (int i = 0; i < parts.size(); ++i) {
        Paragraph* p = caret_.paragraph;
        appendText(*p, parts[i], pending_);
        if (i + 1 < parts.size()) {
            Body* body = caret_.body;
            Block b;
            // The next paragraph continues the format of this one, so alignment and spacing set
            // once run on through a text of several lines.
            b.paragraph = newParagraph(p->format, pending_);
            // Taken before the block is moved into the list; the paragraph does not move when the
            // list grows, because the block holds it by pointer.
            Paragraph* next = b.paragraph.get();
            body->blocks.insert(body->blocks.begin() + body->indexOf(p) + 1, std::move(b));
            caret_.paragraph = next;
        }
    }
}

// Empties a cell, nested tables included, down to one paragraph. The first paragraph's format and
// look are copied before the blocks are destroyed, so typed text keeps what was set on the cell;
// pointers into the old content are dead afterwards, and the returned paragraph is the one to use.
Paragraph* WordReportWriter::clearCell(Cell* cell) {
    ParagraphFormat pf;
    RunFormat rf;
    if (Paragraph* first = firstParagraph(cell->body)) {
        pf = first->format;
        rf = leadingFormat(*first);
    }
    cell->body.blocks.clear();
    Block b;
    b.paragraph = newParagraph(pf, rf);
    cell->body.blocks.push_back(std::move(b));
    return cell->body.blocks.front().paragraph.get();
}

// Puts the table in as a block and moves the caret into its cell (1, 1). On each path a paragraph
// ends up below the table; stepDown needs it to leave the table, and collapsedEnd to find the end
// of the surrounding cell. A selected row, column or table gives nullptr.
Table* WordReportWriter::insertTable(int rows, int columns) {
    if (!doc_ || rows < 1 || columns < 1 || columns > 63) return nullptr;
    Table* t = nullptr;
    if (kind_ == SelKind::Caret) {
        Body* body = caret_.body;
        Paragraph* p = caret_.paragraph;
        const int at = body->indexOf(p);
        t = doc_->newTable(body, rows, columns, p->format, pending_);
        Block tb;
        tb.table.reset(t);
        if (p->isEmpty()) {
            // The empty paragraph stays, below the table.
            body->blocks.insert(body->blocks.begin() + at, std::move(tb));
        } else {
            Block after;
            after.paragraph = newParagraph(p->format, pending_);
            // Both go in at the same position, the second pushing the first down: with the text at
            // 2, the table ends at 3 and the new paragraph at 4.
            body->blocks.insert(body->blocks.begin() + at + 1, std::move(after));
            body->blocks.insert(body->blocks.begin() + at + 1, std::move(tb));
        }
    } else if (kind_ == SelKind::Cell) {
        Cell* cell = firstSelectedCell();
        if (!cell) return nullptr;
        Paragraph* p = clearCell(cell);
        t = doc_->newTable(&cell->body, rows, columns, p->format, p->mark);
        Block tb;
        tb.table.reset(t);
        cell->body.blocks.insert(cell->body.blocks.begin(), std::move(tb));
    } else {
        return nullptr;
    }
    placeCaretAtStartOf(&t->cell(1, 1)->body);
    return t;
}

void WordReportWriter::setWidths(Table* t, const QList<double>& widths) {
    for (int i = 0; i < widths.size() && i < t->columnCount(); ++i) setColumnWidth(TableRef{t->id}, i + 1, widths[i]);
}

TableRef WordReportWriter::addTableAtCursor(int rows, int columns, TableVariant variant, const QList<double>& widths) {
    const bool fits = variant == TableVariant::FitToWindow;
    return addTableAtCursor(rows, columns, TableBehaviour::Default, fits ? AutoFit::Window : AutoFit::Omitted, widths);
}

TableRef WordReportWriter::addTableAtCursor(int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                                            const QList<double>& widths) {
    Table* t = insertTable(rows, columns);
    if (!t) return {};
    t->behaviour = behaviour;
    t->fitToWindow = fit == AutoFit::Window;
    // Comes after the fit flag, since an accepted width clears it: a table given widths keeps them
    // even when made with AutoFit::Window.
    setWidths(t, widths);
    return TableRef{t->id};
}

TableRef WordReportWriter::addNestedTable(TableRef outer, int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                                          const QList<double>& widths) {
    // The outer table is only checked for existence; the new one goes where the cursor stands.
    if (!tableOf(outer)) return {};
    return addTableAtCursor(rows, columns, behaviour, fit, widths);
}

TableRef WordReportWriter::addNestedTable(CellRef cell, int rows, int columns, TableBehaviour behaviour, AutoFit fit,
                                          NestedAnchor anchor, const QList<double>& widths) {
    Table* outer = tableOf(cell.table);
    if (!outer || !outer->cell(cell.row, cell.column)) return {};
    // WholeCell selects the cell, so insertTable replaces its content; otherwise the cursor has to
    // be in place already.
    if (anchor == NestedAnchor::WholeCell && !selectCell(cell)) return {};
    return addTableAtCursor(rows, columns, behaviour, fit, widths);
}

bool WordReportWriter::setColumnWidth(TableRef table, int column, double points) {
    Table* t = tableOf(table);
    if (!t || column < 1 || column > t->columnCount() || !(points > 0 && points <= 1584)) return false;
    t->columnWidths[size_t(column - 1)] = points;
    t->fitToWindow = false;  // a width given is kept
    return true;
}

bool WordReportWriter::setColumnWidths(TableRef table, const QList<double>& widths) {
    bool all = tableOf(table) != nullptr;
    // The call stands before `&& all` so that the remaining widths are still set after one is
    // refused.
    for (int i = 0; i < widths.size(); ++i) all = setColumnWidth(table, i + 1, widths[i]) && all;
    return all;
}

bool WordReportWriter::styleTable(TableRef table) {
    Table* t = tableOf(table);
    if (!t) return false;
    t->grid = true;
    return true;
}

bool WordReportWriter::alignTable(TableRef table, Alignment alignment) {
    Table* t = tableOf(table);
    if (!t) return false;
    t->rowAlignment = alignment;
    return true;
}

bool WordReportWriter::fitTableToWindow() { return fitTableToWindow(cursorTable()); }

bool WordReportWriter::fitTableToWindow(TableRef table) {
    Table* t = tableOf(table);
    if (!t) return false;
    t->fitToWindow = true;
    return true;
}

bool WordReportWriter::selectRow(TableRef table, int row) {
    Table* t = tableOf(table);
    if (!t || row < 1 || row > t->rowCount()) return false;
    kind_ = SelKind::Row;
    selTable_ = t->id;
    selRow_ = row;
    return true;
}

bool WordReportWriter::selectColumn(TableRef table, int column) {
    Table* t = tableOf(table);
    if (!t || column < 1 || column > t->columnCount()) return false;
    kind_ = SelKind::Column;
    selTable_ = t->id;
    selColumn_ = column;
    return true;
}

bool WordReportWriter::selectTable(TableRef table) {
    Table* t = tableOf(table);
    if (!t) return false;
    kind_ = SelKind::Table;
    selTable_ = t->id;
    return true;
}

// Selects the whole cell, so the next text typed replaces what it holds. A cell that does not
// exist gives an invalid reference and leaves the selection as it was.
CellRef WordReportWriter::goToCell(TableRef table, int row, int column) {
    Table* t = tableOf(table);
    Cell* c = t ? t->cell(row, column) : nullptr;
    if (!c) return {};
    kind_ = SelKind::Cell;
    selTable_ = t->id;
    selRow_ = row;
    selColumn_ = column;
    if (Paragraph* p = firstParagraph(c->body)) pending_ = leadingFormat(*p);
    return CellRef{table, row, column};
}

bool WordReportWriter::selectCell(CellRef cell) { return goToCell(cell.table, cell.row, cell.column).isValid(); }

// Each form shades the row; both heading forms also fix its height at 30 points, and Heading alone
// turns the text upward. Forms other than Shading make the text bold.
bool WordReportWriter::shadeRow(TableRef table, ShadeForm form, int row) {
    Table* t = tableOf(table);
    if (!t || row < 1 || row > t->rowCount()) return false;
    Row& r = t->rows[size_t(row - 1)];
    const bool heading = form == ShadeForm::Heading || form == ShadeForm::HeadingUpright;
    if (heading) {
        r.height = 30;
        r.heightRule = HeightRule::Exactly;
    }
    std::vector<Cell*> cells;
    for (auto& c : r.cells) {
        c->textUpward = c->textUpward || form == ShadeForm::Heading;
        c->shading = QString::fromLatin1(kShadingFill);
        cells.push_back(c.get());
    }
    if (form == ShadeForm::Shading) return true;
    // Bold through the row's own range: the selection stays as it is.
    for (Cell* c : cells)
        forEachParagraph(c->body, [](Paragraph& p) {
            p.mark.bold = true;
            for (Run& run : p.runs) run.format.bold = true;
        });
    // A caret in the row, or in a table nested there, goes on in bold like the text around it.
    if (kind_ == SelKind::Caret && isInside(caret_.body, cells)) pending_.bold = true;
    return true;
}

bool WordReportWriter::setRowHeight(TableRef table, double points, HeightRule rule, int row) {
    Table* t = tableOf(table);
    if (!t || row < 1 || row > t->rowCount() || !(points > 0 && points <= 1584)) return false;
    t->rows[size_t(row - 1)].height = points;
    t->rows[size_t(row - 1)].heightRule = rule;
    return true;
}

bool WordReportWriter::setDocumentAuthor(const QString& author) {
    if (!doc_) return false;
    doc_->properties.author = author;
    return true;
}

bool WordReportWriter::keepRowsTogether(TableRef table) {
    Table* t = tableOf(table);
    if (!t) return false;
    for (Row& r : t->rows) r.cantSplit = true;
    return true;
}

bool WordReportWriter::leaveTable(CellRef cell, LeaveForm form, int lines) {
    if (!doc_) return false;
    switch (form) {
    case LeaveForm::DownFromCell:
        // From the selected cell moveDown starts at its last paragraph, so in a one-row table the
        // step leads below the table, and from a row above the last it leads into the next row.
        selectCell(cell);
        typeText(QString());
        return moveDown(lines);
    case LeaveForm::DownFromCursor:
        // Only from a cell that exists: a table that was never made is not left.
        if (!tableOf(cell.table) || !tableOf(cell.table)->cell(cell.row, cell.column)) return false;
        return moveDown(lines);
    case LeaveForm::NextLineFromLastCell: return leaveTable(cell.table, LeaveForm::NextLineFromLastCell, lines);
    }
    return false;
}

bool WordReportWriter::leaveTable(TableRef table, LeaveForm form, int lines) {
    Table* t = tableOf(table);
    if (!t) return false;
    const int lastRow = t->rowCount();
    const CellRef last{table, lastRow, int(t->rows.back().cells.size())};
    // Other forms go to the cell overload, which sends only NextLineFromLastCell back here, so the
    // two do not call each other in circles.
    if (form != LeaveForm::NextLineFromLastCell) return leaveTable(last, form, lines);
    selectCell(last);
    bool moved = goToNextLine();
    for (int i = 1; i < lines; ++i) moved = goToNextLine() && moved;
    return moved;
}

// Adds the picture as a run at the caret, taking the place of a selected cell's content. The run
// holds an index into doc_->pictures, so repeated uses share one stored picture, while box height
// and placeholder belong to the single run.
bool WordReportWriter::insertPicture(const QString& path, std::optional<double> boxHeight, const QString& placeholder) {
    if (!doc_) return false;
    // A file put in many times (a logo on every page) is read once a document.
    int index = picturesByFile_.value(path, -1);
    std::optional<pictures::Picture> picture;
    if (index < 0) {
        picture = pictures::readPictureFile(path);
        if (!picture) return false;
    }
    if (kind_ != SelKind::Caret) {
        Cell* cell = firstSelectedCell();
        if (!cell) return false;
        placeCaret(&cell->body, clearCell(cell));
    }
    if (index < 0) {
        // The same picture under another name is stored once (a large photo is known by its name alone).
        for (size_t i = 0; i < doc_->pictures.size() && index < 0 && picture->file.isEmpty(); ++i)
            if (doc_->pictures[i].file.isEmpty() && doc_->pictures[i].bytes == picture->bytes) index = int(i);
        if (index < 0) {
            // Expected to be shown as its cell and box allow; a cell whose width changes later has it made again when packed.
            const double scale = shownScale(*picture, textWidthOf(*caret_.body, *doc_), boxHeight, doc_->page.textHeight());
            // By now the caret is in its cell, so the width measured is that cell's; preparing
            // goes by the shown width, not the file's own.
            picture->prepared = pictures::prepareEarly(*picture, picture->widthPoints() * scale);
            index = int(doc_->pictures.size());
            doc_->pictures.push_back(std::move(*picture));
        }
        picturesByFile_.insert(path, index);
    }
    Run r;
    r.kind = Run::Kind::Picture;
    r.picture = index;
    r.boxHeight = boxHeight;
    r.format = pending_;
    r.placeholder = xmlSafeText(placeholder);
    caret_.paragraph->runs.push_back(std::move(r));
    if (studentFollower_ && students_ > 0) studentFollower_(student_, students_);
    return true;
}

namespace {

// A student's text, built and packed, costs what decoding this many bytes of a phone photo does.
constexpr qint64 kStudentTextWeight = 160 << 10;

qint64 pictureWeight(const pictures::Picture& picture) {
    // The largest of the two sizes and 1, so a picture with no bytes held still counts by its
    // length and none weighs nothing.
    return std::max<qint64>({picture.length, qint64(picture.bytes.size()), 1});
}

}  // namespace

// Estimates progress in byte-like weights: texts, pictures and the packing, which weighs half as
// much as the texts. With 10 students and no pictures the total is 1,638,400 + 819,200 =
// 2,457,600; 4 students done give 655,360, and before packing the share stops at two thirds.
WorkDone workDone(const Document& doc, int studentsDone, int students, bool packed) {
    WorkDone work;
    work.students = students;
    work.student = std::min(studentsDone + 1, students);
    work.pictures = int(doc.pictures.size());
    qint64 inserted = 0, made = 0;
    for (const pictures::Picture& picture : doc.pictures) {
        const qint64 weight = pictureWeight(picture);
        inserted += weight;
        if (packed || pictures::madeEarly(picture)) {
            made += weight;
            ++work.picturesMade;
        }
    }
    const int texts = std::max(students, 1), done = std::clamp(studentsDone, 0, texts);
    // While students remain, the pictures so far are scaled up: 3 of 10 done with 3,000,000
    // inserted expects 10,000,000. The division drops its remainder, so the result can fall below
    // `inserted`; the total takes the larger of the two.
    const qint64 expected = done > 0 && done < texts ? inserted / done * texts : inserted;
    const qint64 package = kStudentTextWeight * texts / 2;
    work.total = kStudentTextWeight * texts + std::max(expected, inserted) + package;
    work.done = packed ? work.total : kStudentTextWeight * done + made;
    return work;
}

WorkDone WordReportWriter::workDone() const {
    if (!doc_) return {};
    return documents::workDone(*doc_, std::max(student_ - 1, 0), students_, false);
}

// The break becomes a run at the end of the caret's paragraph, and a new paragraph after it takes
// the caret, so what follows starts on the next page with the same format. A selection is first
// collapsed to the end of its last cell; AfterOuterTable takes one step down before that.
bool WordReportWriter::pageBreak(PageBreakForm form) {
    if (!doc_) return false;
    if (form == PageBreakForm::AfterOuterTable) {
        goToNextLine();
        endKey();
    }
    if (kind_ != SelKind::Caret) endKey();
    Paragraph* p = caret_.paragraph;
    Run r;
    r.kind = Run::Kind::PageBreak;
    r.format = pending_;
    p->runs.push_back(std::move(r));
    Block b;
    b.paragraph = newParagraph(p->format, pending_);
    Paragraph* next = b.paragraph.get();
    caret_.body->blocks.insert(caret_.body->blocks.begin() + caret_.body->indexOf(p) + 1, std::move(b));
    caret_.paragraph = next;
    return true;
}

// Goes as many steps as there are, so 3 asked with one paragraph left moves once and returns true.
// Even without a step the selection is collapsed to a caret.
bool WordReportWriter::moveDown(int lines) {
    if (!doc_ || lines < 1) return false;
    Caret at = collapsedEnd();
    if (!at.paragraph) return false;
    bool moved = false;
    for (int i = 0; i < lines && stepDown(at); ++i) moved = true;
    placeCaret(at.body, at.paragraph);
    return moved;
}

bool WordReportWriter::goToNextLine() { return moveDown(1); }

bool WordReportWriter::endKey() {
    if (!doc_) return false;
    const Caret at = collapsedEnd();
    if (!at.paragraph) return false;
    placeCaret(at.body, at.paragraph);
    return true;
}

bool WordReportWriter::cursorIsInTable() const { return cursorTable().isValid(); }

TableRef WordReportWriter::cursorTable() const {
    if (!doc_) return {};
    if (kind_ != SelKind::Caret) return tableOf(TableRef{selTable_}) ? TableRef{selTable_} : TableRef{};
    const Cell* owner = caret_.body ? caret_.body->owner : nullptr;
    return owner ? TableRef{owner->table->id} : TableRef{};
}

Table* WordReportWriter::tableOf(TableRef ref) const {
    return doc_ && ref.isValid() ? doc_->table(ref.id) : nullptr;
}

// Cells come row by row from left to right, which decides what firstSelectedCell and
// lastSelectedCell return: for a table, (1, 1) and the last cell of the last row.
std::vector<Cell*> WordReportWriter::selectedCells() const {
    std::vector<Cell*> cells;
    Table* t = tableOf(TableRef{selTable_});
    if (!t) return cells;
    switch (kind_) {
    case SelKind::Caret: break;
    case SelKind::Cell:
        if (Cell* c = t->cell(selRow_, selColumn_)) cells.push_back(c);
        break;
    case SelKind::Row:
        if (selRow_ <= t->rowCount())
            for (auto& c : t->rows[size_t(selRow_ - 1)].cells) cells.push_back(c.get());
        break;
    case SelKind::Column:
        for (int r = 1; r <= t->rowCount(); ++r)
            if (Cell* c = t->cell(r, selColumn_)) cells.push_back(c);
        break;
    case SelKind::Table:
        for (Row& r : t->rows)
            for (auto& c : r.cells) cells.push_back(c.get());
        break;
    }
    return cells;
}

Cell* WordReportWriter::firstSelectedCell() const {
    const auto cells = selectedCells();
    return cells.empty() ? nullptr : cells.front();
}

Cell* WordReportWriter::lastSelectedCell() const {
    const auto cells = selectedCells();
    return cells.empty() ? nullptr : cells.back();
}

void WordReportWriter::placeCaret(Body* body, Paragraph* p) {
    kind_ = SelKind::Caret;
    caret_ = {body, p};
    if (p) pending_ = trailingFormat(*p);
}

void WordReportWriter::placeCaretAtStartOf(Body* body) {
    // The first paragraph, inside a leading nested table if there is one.
    while (!body->blocks.empty() && body->blocks.front().table) {
        Cell* c = body->blocks.front().table->cell(1, 1);
        if (!c) break;
        body = &c->body;
    }
    if (!body->blocks.empty() && body->blocks.front().paragraph)
        placeCaret(body, body->blocks.front().paragraph.get());
}

WordReportWriter::Caret WordReportWriter::collapsedEnd() const {
    if (kind_ == SelKind::Caret) return caret_;
    Cell* c = lastSelectedCell();
    // A cell has to end in a paragraph, as insertTable and clearCell leave it; otherwise there is
    // no caret to give.
    if (!c || c->body.blocks.empty() || !c->body.blocks.back().paragraph) return {};
    return {&c->body, c->body.blocks.back().paragraph.get()};
}

// Moves `at` to the next place below: the following block, else the same column of the next row,
// else the block after the table in its parent. False leaves `at` unchanged, at the end of the
// document or when nothing follows the table.
bool WordReportWriter::stepDown(Caret& at) const {
    auto enter = [&at](Body* body, int index) {
        Block& b = body->blocks[size_t(index)];
        if (b.paragraph) {
            at = {body, b.paragraph.get()};
            return true;
        }
        // A table is entered at its first cell, and on through tables that stand first in that
        // cell.
        Body* inner = &b.table->cell(1, 1)->body;
        while (inner->blocks.front().table) inner = &inner->blocks.front().table->cell(1, 1)->body;
        at = {inner, inner->blocks.front().paragraph.get()};
        return true;
    };
    const int index = at.body->indexOf(at.paragraph);
    if (index < 0) return false;
    if (index + 1 < int(at.body->blocks.size())) return enter(at.body, index + 1);
    const Cell* owner = at.body->owner;
    if (!owner) return false;  // the end of the document
    const Table* t = owner->table;
    if (owner->row < t->rowCount()) {
        const Row& next = t->rows[size_t(owner->row)];
        // A shorter row is met at its last cell: column 4 above a row of 2 cells goes to column 2.
        const int column = std::min(owner->column, int(next.cells.size()));
        Body* below = &next.cells[size_t(column - 1)]->body;
        return enter(below, 0);
    }
    Body* parent = t->parent;
    const int after = parent->indexOf(t) + 1;
    if (after <= 0 || after >= int(parent->blocks.size())) return false;
    return enter(parent, after);
}

// With a caret the change is for text still to come; text already in the paragraph keeps its look,
// and only an empty paragraph's mark changes too. With a selection the runs and marks of the
// selected cells change, nested tables included.
void WordReportWriter::applyRun(const std::function<void(RunFormat&)>& change) {
    if (kind_ == SelKind::Caret) {
        change(pending_);
        if (caret_.paragraph && caret_.paragraph->isEmpty()) change(caret_.paragraph->mark);
        return;
    }
    for (Cell* c : selectedCells())
        forEachParagraph(c->body, [&change](Paragraph& p) {
            change(p.mark);
            for (Run& r : p.runs) change(r.format);
        });
    // pending_ follows the first cell, so typing over the selection has the changed look.
    if (Cell* first = firstSelectedCell())
        if (Paragraph* p = firstParagraph(first->body)) pending_ = leadingFormat(*p);
}

// Unlike a run format, this changes the caret's whole paragraph, text already typed included.
void WordReportWriter::applyParagraph(const std::function<void(ParagraphFormat&)>& change) {
    if (kind_ == SelKind::Caret) {
        if (caret_.paragraph) change(caret_.paragraph->format);
        return;
    }
    for (Cell* c : selectedCells()) forEachParagraph(c->body, [&change](Paragraph& p) { change(p.format); });
}

}  // namespace quenlo::documents
