// The printed field sheet.
#include "field_sheet/sheet_page.h"

#include "platform/file_output.h"

#include <QBuffer>
#include <QFont>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

// --- the same bytes for the same page -----------------------------------------
//
// Qt's PDF writer (6.4) puts two things into a file that differ from run to
// run: the creation time (the clock's, in the local time zone), and the order
// in which the embedded font subsets are written (the order of a QHash of the
// fonts used, whose seed is random per process). The time is set afterwards,
// the objects after it moved in the cross-reference table by the change in
// its length; the order is made fixed by writing the file while new hashes
// get the fixed seed.

// Moves every object that starts after `from` by `delta` bytes in the
// cross-reference table (one section of 20-byte entries, as Qt writes it) and
// the table's own place after "startxref".
void ShiftOffsets(QByteArray& pdf, qsizetype from, qsizetype delta) {
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    const qsizetype trailer = pdf.indexOf("trailer", table);
    if (table < 0 || trailer < 0)
        return;
    const qsizetype firstEntry = pdf.indexOf('\n', table + 6) + 1;
    for (qsizetype entry = firstEntry; entry + 20 <= trailer; entry += 20) {
        const qint64 offset = pdf.mid(entry, 10).toLongLong();
        if (pdf.at(entry + 17) == 'n' && offset > from)
            pdf.replace(entry, 10, QByteArray::number(offset + delta).rightJustified(10, '0'));
    }
    const QByteArray key = "startxref\n";
    const qsizetype at = pdf.indexOf(key, trailer) + key.size();
    const qsizetype end = pdf.indexOf('\n', at);
    if (at >= key.size() && end > at) {
        const qint64 start = pdf.mid(at, end - at).trimmed().toLongLong();
        pdf.replace(at, end - at, QByteArray::number(start + delta) + ' ');
    }
}

// "/CreationDate (D:YYYYMMDDHHmmSSZ)": the time in UTC, whatever the zone Qt
// wrote its own time in (which changes the length of the value).
void SetCreationDate(QByteArray& pdf, const QDateTime& created) {
    const QByteArray key = "/CreationDate (";
    const qsizetype at = pdf.indexOf(key) + key.size();
    const qsizetype end = pdf.indexOf(')', at);
    if (at < key.size() || end < 0)
        return;
    const QByteArray value = "D:" + created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
    pdf.replace(at, end - at, value);
    ShiftOffsets(pdf, at, value.size() - (end - at));
}

// Writes the PDF with every QHash made meanwhile on the fixed seed.
class FixedHashOrder {
public:
    FixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashOrder(const FixedHashOrder&) = delete;
    FixedHashOrder& operator=(const FixedHashOrder&) = delete;
};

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

    // The alignment assistant's rounds, in small type: the plot gives way.
    for (const std::string& line : text.alignmentLines)
        y += DrawWrapped(painter, pt.Font(9), QRectF(page.left(), y, page.width(), pt(40)), Text(line)) + pt(2);
    if (!text.alignmentRounds.rows.empty()) {
        const TableLook roundsLook{{0.06, 0.065, 0.145, 0.155, 0.11, 0.085, 0.38}, pt.Font(7, true), pt.Font(7.5),
                                   pt.Font(7.5)};
        y += pt(2) + DrawTable(painter, pt, page.left(), y, page.width(), text.alignmentRounds, roundsLook) + gap;
    }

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

QDateTime SheetCreationTime(const CalendarDate& sheetDate) {
    bool isNumber = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&isNumber);
    if (isNumber && epoch >= 0)
        return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime(QDate(sheetDate.year, sheetDate.month, sheetDate.day), QTime(0, 0), Qt::UTC);
}

bool WriteSheetPdf(const QString& fileName, const FieldSheetText& text, const QImage& plot, const QDateTime& created,
                   QString* error) {
    QByteArray pdf;
    {
        const FixedHashOrder fixedOrder;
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
    SetCreationDate(pdf, created);
    return WriteWholeFile(fileName, pdf, error);
}
