/*
 * Builds the in-memory tree of blocks, tables and cells, and works out page and picture sizes in
 * points. The tree owns its parts through unique pointers, while a document's table registry holds
 * plain pointers beside it. A table enters the registry when it is made and leaves it in its
 * destructor, so a lookup by id gives null afterwards.
 */
#include "documents/document_model.h"

#include <QSizeF>
#include <algorithm>

namespace quenlo::documents {

int Body::indexOf(const Paragraph* p) const {
    // The cursor works near the end, so look from there.
    for (int i = int(blocks.size()) - 1; i >= 0; --i)
        if (blocks[size_t(i)].paragraph.get() == p) return i;
    return -1;
}

// `t` must not be null: a block holding a paragraph has a null table and would match.
int Body::indexOf(const Table* t) const {
    for (int i = int(blocks.size()) - 1; i >= 0; --i)
        if (blocks[size_t(i)].table.get() == t) return i;
    return -1;
}

// Tables nested in the cells are destroyed after this body runs, and each takes its own id out.
Table::~Table() {
    if (document) document->forget(id);
}

Cell* Table::cell(int row, int column) const {
    if (row < 1 || row > rowCount()) return nullptr;
    const Row& r = rows[size_t(row - 1)];
    if (column < 1 || column > int(r.cells.size())) return nullptr;
    return r.cells[size_t(column - 1)].get();
}

namespace {
// Portrait width and height of the paper, in points.
QSizeF paperSize(Paper paper) {
    return paper == Paper::A4 ? QSizeF(595.3, 841.9) : QSizeF(612.0, 1008.0);
}
}  // namespace

// A limit of zero or less is ignored. A 600 by 400 picture with 450 across and 700 down gets
// min(1, 0.75, 1.75) = 0.75; a box height of 200 makes it 0.5.
double shownScale(const pictures::Picture& picture, double available, std::optional<double> boxHeight, double pageTextHeight) {
    const double w = picture.widthPoints(), h = picture.heightPoints();
    const double height = std::min(boxHeight.value_or(pageTextHeight), pageTextHeight);
    return std::min({1.0, available > 0 ? available / w : 1.0, height > 0 ? height / h : 1.0});
}

double PageSetup::pageWidth() const {
    const QSizeF s = paperSize(paper);
    return orientation == Orientation::Portrait ? s.width() : s.height();
}

double PageSetup::pageHeight() const {
    const QSizeF s = paperSize(paper);
    return orientation == Orientation::Portrait ? s.height() : s.width();
}

Document::Document() = default;

Document::~Document() {
    // Tables report their end to the registry, which must outlive them.
    body.blocks.clear();
}

Table* Document::table(int id) const {
    auto it = tables_.find(id);
    return it == tables_.end() ? nullptr : it->second;
}

std::unique_ptr<Paragraph> newParagraph(const ParagraphFormat& pf, const RunFormat& mark) {
    auto p = std::make_unique<Paragraph>();
    p->format = pf;
    p->mark = mark;
    return p;
}

void appendText(Paragraph& p, const QString& text, const RunFormat& format) {
    if (text.isEmpty()) return;
    // Formats compare field by field, so an unset size and a set one start separate runs even
    // where they would look alike.
    if (!p.runs.empty() && p.runs.back().kind == Run::Kind::Text && p.runs.back().format == format) {
        p.runs.back().text += text;
        return;
    }
    Run r;
    r.text = text;
    r.format = format;
    p.runs.push_back(std::move(r));
}

Table* Document::newTable(Body* parent, int rows, int columns, const ParagraphFormat& pf, const RunFormat& rf) {
    auto* t = new Table;
    t->id = nextId_++;
    t->parent = parent;
    t->document = this;
    t->columnWidths.resize(size_t(columns));
    t->rows.resize(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto cell = std::make_unique<Cell>();
            cell->table = t;
            cell->row = r + 1;
            cell->column = c + 1;
            // Cells live on the heap, so this pointer holds when the row's vector grows.
            cell->body.owner = cell.get();
            Block b;
            b.paragraph = newParagraph(pf, rf);
            cell->body.blocks.push_back(std::move(b));
            t->rows[size_t(r)].cells.push_back(std::move(cell));
        }
    }
    tables_[t->id] = t;
    // The table is not yet in `parent`'s blocks: the caller must give it an owner.
    return t;
}

}  // namespace quenlo::documents
