/*
 * Paints a marked sheet on a clipboard into a pixmap and keeps it fitted to a label.
 * showSheetPicture draws it once and installs a Redraw filter, which draws it again from scratch
 * at each resize, so lines and text stay sharp instead of being stretched. Nearly every measure in
 * the drawing is a fraction of the board's height or the paper's size.
 */
#include "coscholastic/screens/sheet_picture.h"

#include "ui/widget_factory.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace quenlo::coscholastic {
namespace {

const QColor kBackground{235, 235, 250};
const QColor kBoard{150, 105, 60};
const QColor kLine{170, 170, 200};
const QColor kGreen{46, 160, 67};

QPixmap sheetPicture(QSize size) {
    // A label without a size yet would give a null pixmap, on which a QPainter cannot begin.
    QPixmap p(size.expandedTo(QSize(1, 1)));
    p.fill(kBackground);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The clipboard keeps the proportions of a page, centred in the box.
    const double h = std::min(size.height() * 0.9, size.width() * 0.9 / 0.75);
    // In a 200 x 200 box h is min(180, 240) = 180, so the board is 135 x 180 and starts at (32.5,
    // 10).
    const QRectF board((size.width() - 0.75 * h) / 2, (size.height() - h) / 2, 0.75 * h, h);
    g.setPen(Qt::NoPen);
    g.setBrush(kBoard);
    g.drawRoundedRect(board, h * 0.04, h * 0.04);
    const QRectF paper = board.adjusted(h * 0.05, h * 0.09, -h * 0.05, -h * 0.04);
    g.setBrush(Qt::white);
    g.drawRect(paper);
    g.setBrush(QColor(190, 190, 190));
    // The clip reaches 0.065 h below the board's top, clear of the paper, which starts at 0.09 h.
    g.drawRoundedRect(QRectF(board.center().x() - h * 0.12, board.top() - h * 0.015, h * 0.24, h * 0.08), h * 0.02,
                      h * 0.02);

    // Indicator lines, each with its mark in a cell at the right.
    const int rows = 6;
    const double step = paper.height() * 0.8 / rows, cell = step * 0.7;
    const char* marks[rows] = {"5", "4", "4", "3", "5", "4"};
    // 72 / 96 turns pixels at 96 per inch into points; the floor of 1 matters for tiny boxes,
    // since Qt rejects font sizes of zero or less.
    g.setFont(ui::designFont(std::max(1.0, cell * 0.55 * 72 / 96), true));
    for (int r = 0; r < rows; ++r) {
        const double y = paper.top() + paper.height() * 0.08 + r * step;
        const QRectF box(paper.right() - paper.width() * 0.08 - cell, y, cell, cell);
        g.setPen(QPen(kLine, std::max(1.0, h * 0.006)));
        g.drawLine(QPointF(paper.left() + paper.width() * 0.08, y + cell * 0.6),
                   QPointF(box.left() - paper.width() * 0.06, y + cell * 0.6));
        g.setPen(QPen(ui::kFrameBlue, std::max(1.0, h * 0.006)));
        // Without this the clip's grey brush would fill the mark boxes.
        g.setBrush(Qt::NoBrush);
        g.drawRect(box);
        g.setPen(QColor(40, 40, 120));
        g.drawText(box, Qt::AlignCenter, QString::fromLatin1(marks[r]));
    }
    // The grade the marks come to.
    g.setPen(QPen(kGreen, std::max(2.0, h * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double s = paper.width() * 0.18;
    const QPointF tick(paper.left() + paper.width() * 0.12, paper.bottom() - paper.height() * 0.07);
    g.drawPolyline(QList<QPointF>{tick + QPointF(0, -s * 0.45), tick + QPointF(s * 0.35, 0), tick + QPointF(s, -s)});
    return p;
}

class Redraw : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            // The cast holds because the filter is installed on QLabels alone.
            auto* box = static_cast<QLabel*>(watched);
            box->setPixmap(sheetPicture(box->contentsRect().size()));
        }
        // The label still has to handle its own resize, so the event is passed on.
        return false;
    }
};

}  // namespace

void showSheetPicture(QLabel* box) {
    box->setScaledContents(false);
    box->setAlignment(Qt::AlignCenter);
    // The label is the filter's parent and deletes it. Each call adds a filter, so call this once
    // per label.
    box->installEventFilter(new Redraw(box));
    box->setPixmap(sheetPicture(box->contentsRect().size()));
}

}  // namespace quenlo::coscholastic
