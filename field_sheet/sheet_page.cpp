// The printed field sheet.
#include "field_sheet/sheet_page.h"

#include "platform/file_output.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Sizes are set in points and drawn in the device's pixels.
class PageUnits {
public:
    PageUnits(const QPainter& painter) : perPoint_(painter.device()->logicalDpiY() / 72.0) {}

    double operator()(double points) const { return points * perPoint_; }

    QFont Font(double points, bool bold = false) const {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(qRound((*this)(points)));
        font.setBold(bold);
        return font;
    }

private:
    double perPoint_;
};

// Height of `text` wrapped into `width` in `font`.
double WrappedHeight(QPainter& painter, const QFont& font, double width, const QString& text) {
    painter.setFont(font);
    return painter.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double DrawWrapped(QPainter& painter, const QFont& font, const QRectF& area, const QString& text,
                   const QColor& colour = Qt::black) {
    painter.setFont(font);
    painter.setPen(colour);
    QRectF used;
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    return used.height();
}

struct TableLook {
    std::vector<double> widths; // fractions of the table's width, one per column
    QFont heading;
    QFont rowName;
    QFont value;
};

// A table with a ruled grid; the headings on a light ground. Returns its height.
double DrawTable(QPainter& painter, const PageUnits& pt, double x, double y, double width, const SheetTable& table,
                 const TableLook& look) {
    const double pad = pt(3);
    std::vector<double> columnX{x};
    for (double fraction : look.widths)
        columnX.push_back(columnX.back() + fraction * width);
    auto rowHeight = [&](const std::vector<std::string>& cells, bool heading) {
        double height = 0;
        for (std::size_t c = 0; c < cells.size() && c + 1 < columnX.size(); ++c) {
            const QFont& font = heading ? look.heading : c == 0 ? look.rowName : look.value;
            height = std::max(height, WrappedHeight(painter, font, columnX[c + 1] - columnX[c] - 2 * pad,
                                                    Text(cells[c])));
        }
        return height + 2 * pad;
    };
    auto drawRow = [&](const std::vector<std::string>& cells, bool heading, double top) {
        const double height = rowHeight(cells, heading);
        if (heading)
            painter.fillRect(QRectF(x, top, width, height), QColor(0xE8, 0xE8, 0xE8));
        for (std::size_t c = 0; c < cells.size() && c + 1 < columnX.size(); ++c) {
            const QFont& font = heading ? look.heading : c == 0 ? look.rowName : look.value;
            const QRectF cell(columnX[c] + pad, top + pad, columnX[c + 1] - columnX[c] - 2 * pad, height - 2 * pad);
            DrawWrapped(painter, font, cell, Text(cells[c]));
        }
        painter.setPen(QPen(Qt::gray, pt(0.5)));
        painter.drawLine(QPointF(x, top + height), QPointF(x + width, top + height));
        return height;
    };
    double top = y;
    painter.setPen(QPen(Qt::gray, pt(0.5)));
    painter.drawLine(QPointF(x, top), QPointF(x + width, top));
    top += drawRow(table.columns, true, top);
    for (const auto& row : table.rows)
        top += drawRow(row, false, top);
    painter.setPen(QPen(Qt::gray, pt(0.5)));
    for (double columnLeft : columnX)
        painter.drawLine(QPointF(columnLeft, y), QPointF(columnLeft, top));
    return top - y;
}

} // namespace

void PaintSheetPage(QPainter& painter, const QRectF& page, const FieldSheetText& text, const QImage& plot) {
    const PageUnits pt(painter);
    const double gap = pt(8);
    double y = page.top();
    y += DrawWrapped(painter, pt.Font(18, true), QRectF(page.left(), y, page.width(), pt(40)), Text(text.title));
    y += gap / 2;
    for (const std::string& line : text.lines)
        y += DrawWrapped(painter, pt.Font(10), QRectF(page.left(), y, page.width(), pt(60)), Text(line)) + pt(2);
    y += gap;

    const TableLook mountLook{{0.40, 0.30, 0.30}, pt.Font(9, true), pt.Font(10), pt.Font(13, true)};
    y += DrawTable(painter, pt, page.left(), y, page.width(), text.mount, mountLook) + gap;
    const TableLook satelliteLook{{0.31, 0.23, 0.23, 0.23}, pt.Font(8.5, true), pt.Font(9.5), pt.Font(13, true)};
    y += DrawTable(painter, pt, page.left(), y, page.width(), text.satellites, satelliteLook) + gap;

    for (const std::string& warning : text.warnings)
        y += DrawWrapped(painter, pt.Font(10, true), QRectF(page.left(), y, page.width(), pt(40)), Text(warning),
                         QColor(0xC0, 0, 0)) +
             pt(2);
    y += gap / 2;

    // The plot below, as wide as the page allows and the rest of it holds.
    if (!plot.isNull()) {
        const double room = page.bottom() - y;
        QSizeF size(page.width(), page.width() * plot.height() / plot.width());
        if (size.height() > room)
            size = QSizeF(room * plot.width() / plot.height(), room);
        if (size.height() > 0)
            painter.drawImage(QRectF(QPointF(page.left() + (page.width() - size.width()) / 2, y), size), plot);
    }
}

bool PrintSheetPage(QPagedPaintDevice& device, const FieldSheetText& text, const QImage& plot) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    PaintSheetPage(painter, QRectF(0, 0, page.width(), page.height()), text, plot);
    return painter.end();
}

bool WriteSheetPdf(const QString& fileName, const FieldSheetText& text, const QImage& plot, QString* error) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(text.title));
        writer.setCreator(QStringLiteral("Helvarin"));
        if (!PrintSheetPage(writer, text, plot)) {
            if (error)
                *error = QStringLiteral("the page could not be drawn");
            return false;
        }
    }
    return WriteWholeFile(fileName, pdf, error);
}
