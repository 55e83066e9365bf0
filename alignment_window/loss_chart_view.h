// The small chart of the worst pointing loss per round (core/views/alignment_view.h),
// painted as the core lays it out: a bar per round, green within the
// tolerance and red beyond it, on a scale of decades with the tolerance's line.
#pragma once

#include "core/views/alignment_view.h"

#include <QWidget>

class LossChartView : public QWidget {
    Q_OBJECT
public:
    explicit LossChartView(QWidget* parent = nullptr);

    void SetChart(LossChart chart);
    const LossChart& Chart() const { return chart_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LossChart chart_;
};
