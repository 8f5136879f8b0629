/*
 * Draws a SmartBeaconing rule as a curve over speed, either the minutes between beacons or the
 * distance driven between them. The setters only store the rule, the view or a reason and ask for
 * a repaint; paintEvent works everything out afresh from that state. With a rule set it draws the
 * chart, without one the reason text. The scale is fixed first because axes, marks and curve all
 * go through it, and the curve comes last so that it lies on top.
 */
#include "app/smart_beaconing_chart.h"

#include "config/decimal_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vormel {

namespace {

// A step for the axis ticks: 1, 2 or 5 times a power of ten, about a fifth of `range`.
double TickStep(double range) {
    // The lower bound keeps log10 away from zero. A range of 100 gives rough 20 and power 10, and
    // the factor 2 fits: step 20. A range of 450 gives rough 90, more than 5 * 10, so the last
    // line returns 100.
    const double rough = std::max(range / 5, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

// "2.5" in English, "2,5" in German, as the preview's table writes it.
QString Number(double value) {
    // Whole values are written without a decimal, others with one: 20 gives "20", not "20.0".
    return QString::fromStdString(DecimalText(value, value == std::floor(value) ? 0 : 1));
}

} // namespace

TSmartBeaconingChart::TSmartBeaconingChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SmartBeaconingChart"));
    setAccessibleName(tr("SmartBeaconing chart"));
    setAccessibleDescription(tr("The beacon interval in minutes over the speed in km/h"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSmartBeaconingChart::SetRule(const TSmartBeaconing& rule) {
    Rule_ = rule;
    Why_.clear();
    update();
}

// The view is kept apart from the rule, so one chosen while a reason is shown applies as soon as a
// rule is set again.
void TSmartBeaconingChart::SetView(EView view) {
    View_ = view;
    setAccessibleDescription(view == EView::Interval
                                 ? tr("The beacon interval in minutes over the speed in km/h")
                                 : tr("The distance between two beacons in km over the speed in "
                                      "km/h"));
    update();
}

void TSmartBeaconingChart::ClearRule(const QString& why) {
    Rule_.reset();
    Why_ = why;
    update();
}

void TSmartBeaconingChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    if (!Rule_) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Why_);
        return;
    }
    const TSmartBeaconing& rule = *Rule_;
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // Leaves room on the left for four digits and the upright title, and below for the tick labels
    // and the speed title.
    const QRect plot = rect().adjusted(metrics.horizontalAdvance(QStringLiteral("0000")) + line,
                                       line, -line, -2 * line - 4);
    // Besides skipping a chart too small to read, this keeps plot.width() from being zero where it
    // divides below.
    if (plot.width() < 20 || plot.height() < 20)
        return;

    const double lowKmh = rule.LowSpeedKnots * KmhPerKnot;
    const double highKmh = rule.HighSpeedKnots * KmhPerKnot;
    // Half as much again as the higher of the two speeds, so both marks fall inside the plot: a
    // high speed of 60 km/h gives an axis to 90. Very low speeds still get an axis to 20.
    const double maxKmh = std::max({highKmh * 1.5, lowKmh * 1.5, 20.0});
    const bool distance = View_ == EView::Distance;
    // What is drawn up: minutes between beacons, or km driven between them.
    const auto value = [&](double kmh) {
        // The rule reckons in knots and seconds, the chart in km/h. At 90 km/h and 120 s between
        // beacons this gives 90 * 120 / 3600 = 3 km, or 2 minutes.
        const double seconds = BeaconIntervalS(rule, kmh / KmhPerKnot);
        return distance ? kmh * seconds / 3600 : seconds / 60;
    };
    // Starts above zero, since toPoint divides by it. In the interval view it starts at no less
    // than the slow rate, which keeps that mark inside the plot. In the distance view the value is
    // in km, despite the name.
    double maxMin = distance ? 0.1 : std::max(rule.SlowRateMin, 1);
    // Looks at the same pixel columns the curve is drawn through, so no point of the curve can
    // rise above the plot; the tenth added below leaves some air on top.
    for (int x = 0; x <= plot.width(); ++x)
        maxMin = std::max(maxMin, value(maxKmh * x / plot.width()));
    maxMin *= 1.1;
    const auto toPoint = [&](double kmh, double minutes) {
        // Pixel rows count downwards, so the height is taken off the bottom edge: in a plot 300
        // pixels high with a maximum of 30, the value 10 lies 100 pixels above it.
        return QPointF(plot.left() + kmh / maxKmh * plot.width(),
                       plot.bottom() - minutes / maxMin * plot.height());
    };

    // Axes, ticks and their labels.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const double xStep = TickStep(maxKmh);
    for (double kmh = 0; kmh <= maxKmh; kmh += xStep) {
        const QPointF at = toPoint(kmh, 0);
        painter.drawLine(at, at + QPointF(0, 3));
        painter.drawText(QRectF(at.x() - 30, at.y() + 3, 60, line), Qt::AlignHCenter, Number(kmh));
    }
    const double yStep = TickStep(maxMin);
    for (double minutes = 0; minutes <= maxMin; minutes += yStep) {
        const QPointF at = toPoint(0, minutes);
        painter.drawLine(at, at - QPointF(3, 0));
        painter.drawText(QRectF(0, at.y() - line / 2.0, at.x() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, Number(minutes));
    }
    painter.drawText(QRect(plot.left(), rect().bottom() - line, plot.width(), line),
                     Qt::AlignHCenter, tr("speed (km/h)"));
    // The turn by -90 degrees makes the text run upwards, so the rectangle's width is the plot's
    // height. Without the restore() after it, everything drawn later would be turned as well.
    painter.save();
    painter.translate(line / 2.0 + 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2.0, -line / 2.0, plot.height(), line),
                     Qt::AlignCenter, distance ? tr("distance (km)") : tr("interval (min)"));
    painter.restore();

    // The four values.
    QPen marks(palette().placeholderText().color(), 1, Qt::DashLine);
    painter.setPen(marks);
    const auto level = [&](double minutes, const QString& label) {
        const QPointF left = toPoint(0, minutes);
        painter.drawLine(left, QPointF(plot.right(), left.y()));
        painter.drawText(QRectF(plot.left() + 4, left.y() - line, plot.width() - 8, line),
                         Qt::AlignRight | Qt::AlignBottom, label);
    };
    const auto upright = [&](double kmh, const QString& label, int row) {
        const QPointF bottom = toPoint(kmh, 0);
        painter.drawLine(bottom, QPointF(bottom.x(), plot.top()));
        painter.drawText(QPointF(bottom.x() + 3, plot.top() + line * row), label);
    };
    if (distance) {
        // Between the speeds a beacon goes out every fast rate times high speed.
        const double every = rule.FastRateS / 3600.0 * highKmh;
        // Rounded to tenths before Number sees it, so that 2.04 counts as whole and reads "2"
        // rather than "2.0".
        level(every, tr("every %1 km between the speeds").arg(Number(std::round(every * 10) / 10)));
    } else {
        level(rule.SlowRateMin, tr("slow rate %1 min").arg(rule.SlowRateMin));
        level(rule.FastRateS / 60.0, tr("fast rate %1 s").arg(rule.FastRateS));
    }
    // The two labels stand on different text rows, 2 and 3, so they do not run into each other
    // when the speeds are close.
    upright(lowKmh, tr("low %1 km/h").arg(Number(std::round(lowKmh))), 2);
    upright(highKmh, tr("high %1 km/h").arg(Number(std::round(highKmh))), 3);

    // The interval, one point a pixel column.
    QPainterPath curve;
    for (int x = 0; x <= plot.width(); ++x) {
        const double kmh = maxKmh * x / plot.width();
        const QPointF at = toPoint(kmh, value(kmh));
        if (x == 0)
            curve.moveTo(at);
        else
            curve.lineTo(at);
    }
    // Switched on only now: the axes and marks above are drawn without smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawPath(curve);
}

} // namespace vormel
