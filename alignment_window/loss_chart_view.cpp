// The loss chart's painting.
#include "alignment_window/loss_chart_view.h"

#include "platform/legible_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Paints a chart whose texts and heights arrive ready made; just pixels are worked out here.
// SetChart stores the chart, then has the layout ask for the size again and schedules a repaint.
// sizeHint and paintEvent measure the same texts with the same font and margins, so a change to
// the spacing in one has to be made in the other.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr int Margin = 6;
// Room for a round's bar, whatever the number of rounds: a chart with more
// rounds than fit grows wider in its scroll area.
constexpr int BarPitch = 26;
constexpr int ChartHeight = 150;

} // namespace

LossChartView::LossChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AlignmentChart"));
    // Fixed vertically, so the layout keeps the chart at ChartHeight.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LossChartView::SetChart(LossChart chart) {
    chart_ = std::move(chart);
    setToolTip(Text(chart_.title));
    setAccessibleName(Text(chart_.title));
    // The wanted width depends on the number of bars and on the texts, so a repaint alone would
    // not be enough.
    updateGeometry();
    update();
}

QSize LossChartView::sizeHint() const {
    const QFontMetrics metrics(font());
    int label = 0;
    for (const LossChartTick& tick : chart_.ticks)
        label = std::max(label, metrics.horizontalAdvance(Text(tick.text)));
    // At least six rounds' room: 2 bars still reserve 6 * 26 = 156 pixels, 9 bars take 234.
    const int rounds = std::max<int>(6, static_cast<int>(chart_.bars.size()));
    const int target = metrics.horizontalAdvance(Text(chart_.targetText));
    const int width = std::max(metrics.horizontalAdvance(Text(chart_.title)),
                               label + Margin + rounds * BarPitch + Margin + target);
    return {2 * Margin + width, ChartHeight};
}

// The same as the hint, so that a layout does not squeeze the bars below their full pitch.
QSize LossChartView::minimumSizeHint() const {
    return sizeHint();
}

void LossChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    painter.setPen(palette().text().color());
    painter.drawText(QRect(Margin, Margin, width() - 2 * Margin, line), Qt::AlignLeft | Qt::AlignVCenter,
                     Text(chart_.title));

    int labelWidth = 0;
    for (const LossChartTick& tick : chart_.ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(tick.text)));
    const int targetWidth = metrics.horizontalAdvance(Text(chart_.targetText));
    // Leaves room for the title above, the tick texts at the left, the tolerance's text at the
    // right and a line of round numbers below. At the hinted width, unless the title is the wider,
    // the plot comes out at exactly rounds * BarPitch.
    const QRect plot(Margin + labelWidth + Margin, Margin + line + line / 2,
                     width() - 3 * Margin - labelWidth - Margin - targetWidth,
                     height() - 2 * Margin - line - line / 2 - line);
    // Heights are fractions of the plot, 0 at its bottom line and 1 at its top. With a plot 98
    // high whose bottom is 127, 0.5 gives 127 - 49 = 78.
    const auto yOf = [&plot](double height) {
        return plot.bottom() - static_cast<int>(height * plot.height());
    };

    // The decades, light, with their losses at the left.
    const QColor grid = palette().mid().color();
    for (const LossChartTick& tick : chart_.ticks) {
        const int y = yOf(tick.height);
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(Margin, y - line / 2, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                         Text(tick.text));
    }

    // A bar per round, its number under it.
    const int pitch = chart_.bars.empty()
                          ? BarPitch
                          : std::min(BarPitch, plot.width() / static_cast<int>(chart_.bars.size()));
    // The pitch shrinks below 26 when the plot is too narrow for the bars; with no bars it is set
    // without dividing by their number.
    for (std::size_t i = 0; i < chart_.bars.size(); ++i) {
        const LossChartBar& bar = chart_.bars[i];
        // A fifth of the pitch stays free on each side: at 26 that is 5, so the bar is 16 wide and
        // the third one starts 2 * 26 + 5 = 57 from the left.
        const int x = plot.left() + static_cast<int>(i) * pitch + pitch / 5;
        const int top = yOf(bar.height);
        const QColor fill = bar.within ? QColor(0x2e, 0x8b, 0x3a) : QColor(0xc0, 0x20, 0x20);
        // At least 2 pixels high, so a round with almost no loss still shows.
        painter.fillRect(QRect(x, top, pitch - 2 * (pitch / 5), std::max(2, plot.bottom() - top)), fill);
        painter.setPen(palette().text().color());
        // Stepping back by the side gap centres the number under the whole slot.
        painter.drawText(QRect(x - pitch / 5, plot.bottom() + 2, pitch, line),
                         Qt::AlignHCenter | Qt::AlignTop, Text(bar.round));
    }

    // The tolerance's line across, named at its right end.
    const int y = yOf(chart_.targetHeight);
    // The advice's blue, legible on the chart's ground in either palette.
    const QColor target = LegibleOn(QColor(0x1d, 0x4f, 0x7a), palette().base().color(), 5.0);
    // Drawn after the bars, so the tolerance stays visible across them.
    painter.setPen(QPen(target, 2, Qt::DashLine));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(target);
    painter.drawText(QRect(plot.right() + Margin, y - line / 2, targetWidth, line),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(chart_.targetText));
    painter.setPen(palette().text().color());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}
