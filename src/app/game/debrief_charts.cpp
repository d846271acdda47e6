/*
 * Draws a flight's series as a grid of Qt Charts views, each with time across and its own value
 * scale, above a legend of the event marks. show() builds one chart per series through
 * makeChart(), which sets up the axes, adds the lines and ends with addMarks(). Once a chart is
 * laid out, its plot area signal leads to refit(), which looks for shortened labels and has the
 * chart made again with fewer. The debrief is kept as a bare pointer, so it must stay alive until
 * show() is given another one or null.
 */
#include "app/game/debrief_charts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/game/debrief_look.h"

namespace velorim::game {

using namespace debrief;
using record::MarkKind;
using record::Series;

namespace {

struct SeriesLook {
  QColor colour;
  double lo, hi;  // the fixed range, or lo > hi: from the data
};
// Indexed by the numeric value of record::Series, so the rows must stay in that enum's order.
const std::array<SeriesLook, record::kSeriesCount> kSeriesLooks = {{
    {QColor(64, 224, 240), 0, -1},    // altitude: cyan, like the navigation readout's frame
    {QColor(80, 240, 110), 0, -1},    // forward speed: the computer's green
    {QColor(255, 80, 255), 0, 100},   // heat: the thermometer's magenta column
    {QColor(240, 224, 64), 0, -1},    // energy: yellow
    {QColor(110, 170, 255), 0, 100},  // cabin air: the tanks' blue
    {QColor(255, 176, 64), 0, -1},    // manoeuvre fuel: amber
}};

struct MarkLook {
  QColor colour;
  QScatterSeries::MarkerShape shape;
  bool line;  // also a line across every chart
};
// Indexed by the numeric value of record::MarkKind; the charts and the legend both read it, so a
// symbol looks alike in the two.
const std::array<MarkLook, record::kMarkKindCount> kMarkLooks = {{
    {QColor(255, 210, 0), QScatterSeries::MarkerShapeTriangle, true},            // ejection
    {QColor(200, 140, 255), QScatterSeries::MarkerShapeStar, true},              // anomaly
    {QColor(255, 70, 70), QScatterSeries::MarkerShapeRectangle, false},          // breach
    {QColor(200, 200, 200), QScatterSeries::MarkerShapeCircle, false},           // meteor
    {QColor(64, 255, 255), QScatterSeries::MarkerShapeRotatedRectangle, false},  // deflector
    {QColor(255, 255, 255), QScatterSeries::MarkerShapePentagon, true},          // the end
}};

// A mark's symbol, as the charts draw it, for the legend.
void paintMark(QPainter& p, const QPointF& c, double r, const MarkLook& look) {
  p.setPen(QPen(kScreen, std::max(1.0, r / 5)));
  p.setBrush(look.colour);
  QPainterPath path;
  switch (look.shape) {
    case QScatterSeries::MarkerShapeCircle:
      path.addEllipse(c, r, r);
      break;
    case QScatterSeries::MarkerShapeRectangle:
      path.addRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
      break;
    case QScatterSeries::MarkerShapeRotatedRectangle:
      path.moveTo(c.x(), c.y() - r);
      path.lineTo(c.x() + r, c.y());
      path.lineTo(c.x(), c.y() + r);
      path.lineTo(c.x() - r, c.y());
      path.closeSubpath();
      break;
    case QScatterSeries::MarkerShapeTriangle:
      path.moveTo(c.x(), c.y() - r);
      path.lineTo(c.x() + r, c.y() + r);
      path.lineTo(c.x() - r, c.y() + r);
      path.closeSubpath();
      break;
    default: {  // star, pentagon: a polygon of points around the centre
      const bool star = look.shape == QScatterSeries::MarkerShapeStar;
      const int n = star ? 10 : 5;
      for (int i = 0; i < n; ++i) {
        // Starts at the top, since y grows downwards, and goes round in equal steps. A star takes
        // ten points 36 degrees apart, the odd ones pulled in to 0.45 of the radius; a pentagon
        // takes five, 72 degrees apart.
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
        const double rr = star && i % 2 ? r * 0.45 : r;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? path.lineTo(q) : path.moveTo(q);
      }
      path.closeSubpath();
    }
  }
  p.drawPath(path);
}

// A single routine, layOut(), both measures and paints, so the height reserved on a resize matches
// the rows drawn later.
class MarkLegend : public QWidget {
 public:
  MarkLegend(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setFont(uiFont(scale, 12));
    setMinimumHeight(rowHeight());
  }

 protected:
  // The marks in a row, on as many rows as the width asks.
  void resizeEvent(QResizeEvent*) override {
    const int rows = layOut(nullptr);
    // Set only on a change, because a new minimum height makes the parent lay out again. Three
    // rows at scale 1 ask for 66 pixels.
    if (minimumHeight() != rows * rowHeight()) setMinimumHeight(rows * rowHeight());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    layOut(&p);
  }

 private:
  int rowHeight() const { return static_cast<int>(22 * scale_); }
  // Paints the legend when given a painter; the rows it takes.
  int layOut(QPainter* p) const {
    const QFontMetrics metrics(font());
    const double r = 5 * scale_, left = 8 * scale_;
    double x = left, y = rowHeight() / 2.0;
    int rows = 1;
    for (int k = 0; k < record::kMarkKindCount; ++k) {
      const QString text = shown(record::markText(static_cast<MarkKind>(k)));
      const double w = 2 * r + 5 * scale_ + metrics.horizontalAdvance(text);
      // The first item of a row never wraps, so a text wider than the widget does not leave an
      // empty row before it.
      if (x > left && x + w > width()) {
        x = left;
        y += rowHeight();
        ++rows;
      }
      if (p) {
        paintMark(*p, QPointF(x + r, y), r, kMarkLooks[static_cast<size_t>(k)]);
        p->setPen(kText);
        // drawText takes the baseline, so it is put a little below the row's middle to centre the
        // letters on the symbol.
        p->drawText(QPointF(x + 2 * r + 5 * scale_, y + metrics.ascent() / 2.5), text);
      }
      x += w + 16 * scale_;
    }
    return rows;
  }

  double scale_;
};

}  // namespace

// Picks the smallest round step that cuts the flight into no more than the allowed intervals; zero
// intervals means the default. For 500 seconds the limit is 6: steps of 60 give 8.3, steps of 120
// give 4.2, so the labels stand at 0, 120, 240, 360 and 480.
TimeAxis timeAxis(double seconds, int intervals) {
  if (!(seconds >= 1)) seconds = 1;  // NaN too
  // Round steps in seconds; past a day, days doubled.
  static constexpr double kSteps[] = {1,   2,   5,    10,   15,   20,   30,    60,    120,   300,
                                      600, 900, 1200, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
  const bool hours = seconds >= 3600;
  // h:mm:ss labels are longer: fewer of them.
  const double most = intervals > 0 ? intervals : hours ? 4 : 6;
  double step = 0;
  for (double s : kSteps)
    if (seconds / s <= most) {
      step = s;
      break;
    }
  // Reached only when even one-day steps are too many. For 1,000,000 seconds and a limit of 4, two
  // days give 5.8 intervals and four days give 2.9, so the step is four days.
  if (step == 0)
    for (step = 2 * 86400.0; seconds / step > most; step *= 2) {
    }
  TimeAxis axis;
  // Room on both sides for half a mark: the end's symbol sits on the flight's last moment.
  axis.start = -seconds * 0.02;
  axis.end = seconds * 1.035;
  // Ticks run to the axis end, not the flight's: 590 seconds end the axis at 610.65, so a label at
  // 600 still appears.
  for (int n = 0; n * step <= axis.end; ++n)
    axis.ticks.emplace_back(n * step, duration(std::llround(n * step * 1000), hours));
  return axis;
}

FlightCharts::FlightCharts(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kPanel);
  setPalette(pal);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(static_cast<int>(2 * scale));
  auto* grid = new QGridLayout;
  grid->setSpacing(static_cast<int>(4 * scale));
  for (int i = 0; i < record::kSeriesCount; ++i) {
    auto* view = new QChartView(this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(static_cast<int>(300 * scale), static_cast<int>(170 * scale));
    view->setBackgroundBrush(kPanel);
    view->setFrameShape(QFrame::NoFrame);
    views_[static_cast<size_t>(i)] = view;
    grid->addWidget(view, i / 2, i % 2);
  }
  layout->addLayout(grid, 1);
  layout->addWidget(new MarkLegend(scale, this));
}

// Null gives empty charts. The fits and the round counts are cleared first, so limits found for
// the previous flight's labels don't carry over.
void FlightCharts::show(const record::Debrief* d) {
  debrief_ = d;
  for (int i = 0; i < record::kSeriesCount; ++i) {
    QChartView* view = views_[static_cast<size_t>(i)];
    QChart* old = view->chart();
    fits_[static_cast<size_t>(i)] = {};
    refits_[static_cast<size_t>(i)] = 0;
    view->setChart(makeChart(static_cast<Series>(i), d, {}));
    // QChartView::setChart() hands the previous chart back to the caller, so it would leak without
    // this.
    delete old;
  }
}

// Runs after a chart's plot area has changed and decides whether to make the chart again. Each new
// chart reports its own plot area in turn, so labels are thinned round by round until none is cut
// or a limit is reached.
void FlightCharts::refit(Series s, QChart* chart, const QRectF& plot) {
  const auto i = static_cast<size_t>(s);
  QChartView* view = views_[i];
  // The call arrives queued, so its chart may have been replaced meanwhile; the pointer is
  // compared before anything is read through it.
  if (view->chart() != chart || plot.isEmpty()) return;
  // A window resized by the player, not a chart made again, earns new rounds.
  const QSizeF last = lastPlot_[i];
  // Rebuilding a chart shifts its plot area slightly, and that must not reset the count. From a
  // width of 300, a change to 340 keeps it and one to 350 clears it.
  if (std::abs(plot.width() - last.width()) > last.width() * 0.15 ||
      std::abs(plot.height() - last.height()) > last.height() * 0.15)
    refits_[i] = 0;
  lastPlot_[i] = plot.size();
  Fit fit = fits_[i];
  if (!(fit == Fit{}) && (plot.width() > fittedAt_[i].width() * 1.15 ||
                          plot.height() > fittedAt_[i].height() * 1.15)) {
    fit = {};  // room again: as many as at first
  } else {
    bool timeCut = false, valueCut = false;
    // Qt Charts ends a label it has no room for with three dots, and the label's place tells which
    // axis it belongs to. A title lies above the plot and matches neither test.
    for (QGraphicsItem* item : view->scene()->items()) {
      const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
      if (!text || !text->isVisible() || !text->toPlainText().endsWith(QStringLiteral("...")))
        continue;
      const QPointF at = text->sceneBoundingRect().center();
      if (at.x() < plot.left())
        valueCut = true;  // beside the plot
      else if (at.y() > plot.bottom())
        timeCut = true;  // below it
    }
    if (!timeCut && !valueCut) return;
    if (timeCut) {
      auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
      // Five ticks make four intervals, so this asks for three. For the 500-second flight that
      // moves the step from 120 to 300, leaving labels at 0 and 300.
      fit.intervals = std::max(1, static_cast<int>(x ? x->count() : 2) - 2);
    }
    if (valueCut) {
      auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
      // One label fewer than now, but at least two, which is also the lowest count makeChart()
      // tries.
      fit.ticks = std::max(2, (y ? y->tickCount() : 3) - 1);
    }
    fittedAt_[i] = plot.size();
  }
  // A few rounds at most, whatever the charts do.
  if (fit == fits_[i] || ++refits_[i] > 12) return;
  fits_[i] = fit;
  view->setChart(makeChart(s, debrief_, fit));
  chart->deleteLater();
}

// Returns a chart without an owner, which the caller passes to a view. The order matters: axes
// join the chart before any series is attached to them, and a series joins the chart before its
// attachAxis() calls.
QChart* FlightCharts::makeChart(Series s, const record::Debrief* d, Fit fit) {
  const double k = scale_;
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundBrush(kPanel);
  chart->setBackgroundRoundness(0);
  chart->setPlotAreaBackgroundBrush(kScreen);
  chart->setPlotAreaBackgroundVisible(true);
  chart->setMargins(QMargins(2, 2, 2, 2) * static_cast<int>(std::ceil(2 * k)));
  chart->legend()->hide();
  const record::SeriesInfo& info = record::seriesInfo(s);
  chart->setTitle(shown(info.title) + QStringLiteral(" (") + shown(info.unit) +
                  QStringLiteral(")"));
  chart->setTitleFont(uiFont(k, 13, true));
  chart->setTitleBrush(kTitle);

  // Game time since "Inicia", labelled as the cockpit's clock reads.
  const TimeAxis time = timeAxis(d ? d->summary.flownMs / 1000.0 : 60, fit.intervals);
  auto* x = new QCategoryAxis;
  x->setRange(time.start, time.end);
  x->setStartValue(time.start);
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  for (const auto& [at, label] : time.ticks) x->append(label, at);
  // Queued because refit() replaces the chart, which must not happen while that chart is still
  // sending the signal from its own layout.
  QObject::connect(
      chart, &QChart::plotAreaChanged, this,
      [this, s, chart](const QRectF& plot) { refit(s, chart, plot); }, Qt::QueuedConnection);
  auto* y = new QValueAxis;
  for (QValueAxis* axis : std::initializer_list<QValueAxis*>{x, y}) {
    axis->setLabelsFont(uiFont(k, 11));
    axis->setLabelsBrush(kAxisText);
    axis->setGridLinePen(QPen(kGrid, std::max(1.0, k)));
    axis->setLinePen(QPen(kGrid, std::max(1.0, k)));
    axis->setMinorGridLineVisible(false);
  }
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  const SeriesLook& look = kSeriesLooks[static_cast<size_t>(s)];
  double lo = look.lo, hi = look.hi;
  if (d) {
    // A line broken where the instrument reads nothing.
    QList<QPointF> run;
    double dataLo = INFINITY, dataHi = -INFINITY;
    const auto flush = [&] {
      if (run.isEmpty()) return;
      auto* line = new QLineSeries;
      line->setPen(QPen(look.colour, 2 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      line->replace(run);
      chart->addSeries(line);
      line->attachAxis(x);
      line->attachAxis(y);
      run.clear();
    };
    // Each unreadable value ends the current line. Values 5, NaN, 7, 8 give two series, one with a
    // single point and one with two, and the NaN never reaches the range.
    for (const record::Point& p : d->series[static_cast<size_t>(s)]) {
      if (!std::isfinite(p.value)) {
        flush();
        continue;
      }
      run.append(QPointF(p.seconds, p.value));
      dataLo = std::min(dataLo, p.value);
      dataHi = std::max(dataHi, p.value);
    }
    flush();
    // A range taken from the data includes zero: values from 200 to 900 give 0 to 900. A fixed
    // range only widens: a reading of 120 turns 0 to 100 into 0 to 120.
    if (lo > hi) {
      lo = std::isfinite(dataLo) ? std::min(0.0, dataLo) : 0;
      hi = std::isfinite(dataHi) ? dataHi : 1;
    } else {
      lo = std::min(lo, std::isfinite(dataLo) ? dataLo : lo);
      hi = std::max(hi, std::isfinite(dataHi) ? dataHi : hi);
    }
  }
  // Without a flight, a series with no fixed range still has its bounds reversed here. The next
  // line opens up a flat one, so that all zeros give 0 to 1.
  if (lo > hi) lo = 0, hi = 1;
  if (hi - lo < 1e-9) hi = lo + 1;
  // Round numbers, no more labels than fit.
  for (int ticks = fit.ticks; ticks >= 2; --ticks) {
    y->setRange(lo, hi);
    y->setTickCount(ticks);
    y->applyNiceNumbers();
    if (y->tickCount() <= fit.ticks) break;
  }
  // Whole numbers unless the range is small (the fuel's litres).
  y->setLabelFormat(y->max() - y->min() >= 20 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
  // Comes after the value axis is final, because the marks are placed by its minimum and maximum.
  if (d) addMarks(chart, x, y, *d);
  return chart;
}

// Adds one scatter series per kind of mark, even for a kind the flight lacks. A kind's dashed
// lines join the chart before its symbols, so the symbols are drawn over them.
void FlightCharts::addMarks(QChart* chart, QAbstractAxis* x, QValueAxis* y,
                            const record::Debrief& d) const {
  const double k = scale_;
  // Heights are in the axis's own units: on a scale of 0 to 100 the symbols sit at 7.
  const double bottom = y->min(), top = y->max();
  for (int kind = 0; kind < record::kMarkKindCount; ++kind) {
    const MarkLook& look = kMarkLooks[static_cast<size_t>(kind)];
    auto* dots = new QScatterSeries;
    dots->setMarkerShape(look.shape);
    dots->setMarkerSize(10 * k);
    dots->setColor(look.colour);
    dots->setBorderColor(kScreen);
    for (const record::Mark& m : d.marks) {
      if (static_cast<int>(m.kind) != kind) continue;
      const double t = m.seconds;
      // High enough above the axis that the symbol shows whole.
      dots->append(t, bottom + (top - bottom) * 0.07);
      if (look.line) {
        auto* line = new QLineSeries;
        QColor c = look.colour;
        c.setAlpha(150);
        line->setPen(QPen(c, std::max(1.0, k), Qt::DashLine));
        line->append(t, bottom);
        line->append(t, top);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
      }
    }
    chart->addSeries(dots);
    dots->attachAxis(x);
    dots->attachAxis(y);
  }
}

}  // namespace velorim::game
