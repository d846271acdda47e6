#include "app/game/debrief_window.h"

#include "app/game/language.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>

#include "app/game/file_write.h"
#include "app/game/flight_log.h"
#include "app/game/message_box.h"
#include "record/format.h"
#include "record/replay.h"

namespace velorim::game {

using record::MarkKind;
using record::Series;

namespace {

// The game's colours: the dark instrument panel, the onboard computer's
// green-black screen, and traces in the instruments' own colours.
const QColor kPanel(38, 42, 49);
const QColor kScreen(5, 20, 13);
const QColor kGrid(24, 64, 42);
const QColor kAxisText(150, 215, 170);
const QColor kTitle(226, 236, 228);
const QColor kText(210, 220, 214);
const QColor kDim(130, 145, 138);

struct SeriesLook {
  QColor colour;
  double lo, hi;  // the fixed range, or lo > hi: from the data
};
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
const std::array<MarkLook, record::kMarkKindCount> kMarkLooks = {{
    {QColor(255, 210, 0), QScatterSeries::MarkerShapeTriangle, true},            // ejection
    {QColor(200, 140, 255), QScatterSeries::MarkerShapeStar, true},              // anomaly
    {QColor(255, 70, 70), QScatterSeries::MarkerShapeRectangle, false},          // breach
    {QColor(200, 200, 200), QScatterSeries::MarkerShapeCircle, false},           // meteor
    {QColor(64, 255, 255), QScatterSeries::MarkerShapeRotatedRectangle, false},  // deflector
    {QColor(255, 255, 255), QScatterSeries::MarkerShapePentagon, true},          // the end
}};

// The flight recorder's own words (src/record): the charts' titles and units,
// the marks and the endings. The recorder keeps them in Portuguese; the
// debrief shows them in the game's language.
[[maybe_unused]] const char* const kRecorderTexts[] = {
    QT_TRANSLATE_NOOP("velorim::game", "Altitude"),
    QT_TRANSLATE_NOOP("velorim::game", "Velocidade adiante"),
    QT_TRANSLATE_NOOP("velorim::game", "Calor do casco"),
    QT_TRANSLATE_NOOP("velorim::game", "% do máximo"),
    QT_TRANSLATE_NOOP("velorim::game", "Energia"),
    QT_TRANSLATE_NOOP("velorim::game", "unidades"),
    QT_TRANSLATE_NOOP("velorim::game", "Ar da cabine"),
    QT_TRANSLATE_NOOP("velorim::game", "Combustível de manobra"),
    QT_TRANSLATE_NOOP("velorim::game", "Ejeção"),
    QT_TRANSLATE_NOOP("velorim::game", "Anomalia dimensional"),
    QT_TRANSLATE_NOOP("velorim::game", "Rompimento do casco"),
    QT_TRANSLATE_NOOP("velorim::game", "Meteoro"),
    QT_TRANSLATE_NOOP("velorim::game", "Disparo do defletor"),
    QT_TRANSLATE_NOOP("velorim::game", "Fim"),
    QT_TRANSLATE_NOOP("velorim::game", "Em andamento"),
    QT_TRANSLATE_NOOP("velorim::game", "Sem energia"),
    QT_TRANSLATE_NOOP("velorim::game", "Sem oxigênio"),
    QT_TRANSLATE_NOOP("velorim::game", "Casco rompido"),
    QT_TRANSLATE_NOOP("velorim::game", "Calor excessivo"),
    QT_TRANSLATE_NOOP("velorim::game", "Explosão das máquinas"),
    QT_TRANSLATE_NOOP("velorim::game", "Reentrada com êxito"),
    QT_TRANSLATE_NOOP("velorim::game", "Destruído no reingresso"),
    QT_TRANSLATE_NOOP("velorim::game", "Finalizado"),
    QT_TRANSLATE_NOOP("velorim::game", "Jogo encerrado"),
    QT_TRANSLATE_NOOP("velorim::game", "Interrompido"),
};

// A text of the recorder, as the player reads it.
QString shown(std::string_view s) {
  return gameText("velorim::game", std::string(s).c_str());
}

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Numbers and dates as the game's language writes them.
QLocale spoken() {
  return QLocale(currentLanguage());
}

// m:ss as the cockpit's clock reads, h:mm:ss from an hour (or when `hours`).
QString duration(int64_t ms, bool hours = false) {
  const int64_t s = ms / 1000;
  if (s >= 3600 || hours)
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString speed(double kmh) {
  if (!std::isfinite(kmh)) return QStringLiteral("?");
  return spoken().toString(static_cast<qlonglong>(std::llround(kmh))) + QStringLiteral(" km/h");
}

QString date(int64_t ms) {
  return spoken().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                           gameText("velorim::game", "dd/MM/yyyy HH:mm"));
}

QString mode(bool hard) {
  return hard ? gameText("velorim::game", "Difícil") : gameText("velorim::game", "Normal");
}

// A tooltip shown as written: a file name may hold what looks like markup.
QString plainTip(const QString& text) {
  return text.isEmpty() ? text : QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QFont uiFont(double scale, double px, bool bold = false) {
  QFont f(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px * scale))));
  f.setBold(bold);
  return f;
}

bool better(const FlightEntry& a, const FlightEntry& b) {
  // Readable before unreadable; successes first, the slowest re-entry first
  // among them (the gentlest), then the shortest; everything else newest first.
  if (a.problem.isEmpty() != b.problem.isEmpty()) return a.problem.isEmpty();
  if (a.success() != b.success()) return a.success();
  if (a.success()) {
    if (a.summary.finalSpeed != b.summary.finalSpeed)
      return a.summary.finalSpeed < b.summary.finalSpeed;
    if (a.summary.flownMs != b.summary.flownMs) return a.summary.flownMs < b.summary.flownMs;
  }
  if (a.startedAtMs != b.startedAtMs) return a.startedAtMs > b.startedAtMs;
  return a.file > b.file;
}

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
      if (x > left && x + w > width()) {
        x = left;
        y += rowHeight();
        ++rows;
      }
      if (p) {
        paintMark(*p, QPointF(x + r, y), r, kMarkLooks[static_cast<size_t>(k)]);
        p->setPen(kText);
        p->drawText(QPointF(x + 2 * r + 5 * scale_, y + metrics.ascent() / 2.5), text);
      }
      x += w + 16 * scale_;
    }
    return rows;
  }

  double scale_;
};

// What the player sees when a flight does not replay: where in the flight
// (game time, as the charts' axis) and at what, in plain words.
QString notReplayingText(const record::Recording& rec, size_t failedAt) {
  if (rec.inputs.empty()) return gameText("velorim::game", "Este voo não pode ser refeito.");
  const size_t i = std::min(failedAt > 0 ? failedAt - 1 : 0, rec.inputs.size() - 1);
  const record::Input& input = rec.inputs[i];
  QString what;
  switch (input.kind) {
    case record::InputKind::Event:
      what = gameText("velorim::game", "num clique ou numa tecla");
      break;
    case record::InputKind::BoxClosed:
      what = gameText("velorim::game", "quando uma mensagem foi fechada");
      break;
    case record::InputKind::LinkOpened:
      what = gameText("velorim::game", "quando um endereço da internet foi aberto");
      break;
    case record::InputKind::Quit:
      what = gameText("velorim::game", "quando o jogo foi encerrado");
      break;
    case record::InputKind::Wake:
      what = gameText("velorim::game", "com o passar do tempo");
      break;
  }
  return gameText("velorim::game",
                  "Este voo não pode ser refeito: aos %1 de voo, %2, o jogo deixou de seguir a "
                  "gravação. Sem refazê-lo não há gráficos nem reprodução; o resumo na lista "
                  "continua valendo, e a gravação ainda pode ser exportada.")
      .arg(duration(std::max<int64_t>(0, input.time - rec.startClock)), what);
}

}  // namespace

QString flightTime(const record::Summary& summary) {
  if (summary.missionSeconds >= 0) return duration(int64_t{summary.missionSeconds} * 1000);
  return duration(summary.flownMs);
}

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
  if (step == 0)
    for (step = 2 * 86400.0; seconds / step > most; step *= 2) {
    }
  TimeAxis axis;
  // Room on both sides for half a mark: the end's symbol sits on the flight's last moment.
  axis.start = -seconds * 0.02;
  axis.end = seconds * 1.035;
  for (int n = 0; n * step <= axis.end; ++n)
    axis.ticks.emplace_back(n * step, duration(std::llround(n * step * 1000), hours));
  return axis;
}

QString startFolder(QStandardPaths::StandardLocation folder) {
  const QString wanted = QStandardPaths::writableLocation(folder);
  if (!wanted.isEmpty() && QFileInfo(wanted).isDir()) return wanted;
  return QDir::homePath();
}

std::vector<FlightEntry> readFlights(const FlightLog& log) {
  std::vector<FlightEntry> out;
  for (const QString& file : log.files()) {
    FlightEntry e;
    e.file = file;
    const record::LoadResult r = loadFlight(file);  // by the name's own bytes
    if (const auto* err = std::get_if<record::LoadError>(&r)) {
      e.problem = loadProblemText(file, *err);
    } else {
      const record::Recording& rec = std::get<record::Recording>(r);
      e.startedAtMs = rec.startedAtMs;
      e.hardMode = rec.hardMode;
      e.summary = rec.summary;
    }
    out.push_back(std::move(e));
  }
  std::stable_sort(out.begin(), out.end(), better);
  return out;
}

// --- The charts ------------------------------------------------------------------

class FlightCharts : public QWidget {
 public:
  FlightCharts(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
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

  void show(const record::Debrief* d) {
    debrief_ = d;
    for (int i = 0; i < record::kSeriesCount; ++i) {
      QChartView* view = views_[static_cast<size_t>(i)];
      QChart* old = view->chart();
      fits_[static_cast<size_t>(i)] = {};
      refits_[static_cast<size_t>(i)] = 0;
      view->setChart(makeChart(static_cast<Series>(i), d, {}));
      delete old;
    }
  }

 private:
  // How many labels each axis has. The charts give each label an equal share
  // of its axis and cut one that exceeds it ("12:00:..."): where they cut one,
  // the chart is made again with fewer, and with as many as before once it has
  // grown.
  struct Fit {
    int intervals = 0;  // the time axis's steps at most; 0: timeAxis's own choice
    int ticks = 6;      // the value axis's labels at most
    bool operator==(const Fit&) const = default;
  };

  void refit(Series s, QChart* chart, const QRectF& plot) {
    const auto i = static_cast<size_t>(s);
    QChartView* view = views_[i];
    if (view->chart() != chart || plot.isEmpty()) return;
    // A window resized by the player, not a chart made again, earns new rounds.
    const QSizeF last = lastPlot_[i];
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
        fit.intervals = std::max(1, static_cast<int>(x ? x->count() : 2) - 2);
      }
      if (valueCut) {
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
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

  QChart* makeChart(Series s, const record::Debrief* d, Fit fit) {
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
      if (lo > hi) {
        lo = std::isfinite(dataLo) ? std::min(0.0, dataLo) : 0;
        hi = std::isfinite(dataHi) ? dataHi : 1;
      } else {
        lo = std::min(lo, std::isfinite(dataLo) ? dataLo : lo);
        hi = std::max(hi, std::isfinite(dataHi) ? dataHi : hi);
      }
    }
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
    if (d) addMarks(chart, x, y, *d);
    return chart;
  }

  // Each mark a symbol on the time axis; the ejection, the anomaly and the
  // end also a dashed line across the chart.
  void addMarks(QChart* chart, QAbstractAxis* x, QValueAxis* y, const record::Debrief& d) const {
    const double k = scale_;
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

  double scale_;
  const record::Debrief* debrief_ = nullptr;
  std::array<QChartView*, record::kSeriesCount> views_{};
  std::array<Fit, record::kSeriesCount> fits_{};
  std::array<QSizeF, record::kSeriesCount> fittedAt_{}, lastPlot_{};
  std::array<int, record::kSeriesCount> refits_{};
};

// --- The window ------------------------------------------------------------------

DebriefWindow::DebriefWindow(FlightLog& log, double scale, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log), scale_(scale) {
  setWindowTitle(gameText("velorim::game", "Diário de bordo — Velorim"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  const double k = scale;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kPanel);
  pal.setColor(QPalette::WindowText, kText);
  pal.setColor(QPalette::Base, kScreen);
  pal.setColor(QPalette::AlternateBase, QColor(10, 30, 20));
  pal.setColor(QPalette::Text, QColor(170, 240, 190));
  pal.setColor(QPalette::Highlight, QColor(40, 110, 70));
  pal.setColor(QPalette::HighlightedText, QColor(240, 255, 240));
  pal.setColor(QPalette::Button, QColor(58, 64, 72));
  pal.setColor(QPalette::ButtonText, kText);
  // What cannot be used now reads so: grey on a face that sinks into the panel.
  pal.setColor(QPalette::Disabled, QPalette::Button, QColor(44, 48, 55));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(96, 104, 100));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 104, 100));
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 104, 100));
  pal.setColor(QPalette::Disabled, QPalette::Light, QColor(44, 48, 55));
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(uiFont(k, 12));

  auto* left = new QVBoxLayout;
  auto* title = new QLabel(gameText("velorim::game", "Voos"), this);
  title->setFont(uiFont(k, 16, true));
  auto* order =
      new QLabel(gameText("velorim::game",
                          "Reentradas com êxito primeiro, da menor velocidade final; depois os "
                          "outros voos, do mais recente."),
                 this);
  order->setWordWrap(true);
  order->setFont(uiFont(k, 11));
  QPalette dim = order->palette();
  dim.setColor(QPalette::WindowText, kDim);
  order->setPalette(dim);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setAlternatingRowColors(true);
  list_->setUniformRowHeights(true);
  list_->setHeaderLabels({QStringLiteral("#"), gameText("velorim::game", "Data"),
                          gameText("velorim::game", "Modo"), gameText("velorim::game", "Tempo"),
                          gameText("velorim::game", "Fim"),
                          gameText("velorim::game", "Veloc. final")});
  list_->header()->setStretchLastSection(false);
  list_->setMinimumWidth(static_cast<int>(430 * k));
  left->addWidget(title);
  left->addWidget(order);
  left->addWidget(list_, 1);

  auto* right = new QVBoxLayout;
  // File names may hold anything, markup included: every text is shown as written.
  heading_ = new QLabel(this);
  heading_->setTextFormat(Qt::PlainText);
  heading_->setFont(uiFont(k, 14, true));
  message_ = new QLabel(this);
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  message_->setFont(uiFont(k, 13));
  charts_ = new FlightCharts(k, this);
  right->addWidget(heading_);
  right->addWidget(message_);
  right->addWidget(charts_, 1);

  auto* buttons = new QHBoxLayout;
  replay_ = new QPushButton(gameText("velorim::game", "Reproduzir"), this);
  replay_->setObjectName(QStringLiteral("replay"));
  exportCharts_ = new QPushButton(gameText("velorim::game", "Exportar gráficos…"), this);
  exportCharts_->setObjectName(QStringLiteral("exportCharts"));
  exportRecording_ = new QPushButton(gameText("velorim::game", "Exportar gravação…"), this);
  exportRecording_->setObjectName(QStringLiteral("exportRecording"));
  auto* close = new QPushButton(gameText("velorim::game", "Fechar"), this);
  close->setObjectName(QStringLiteral("close"));
  buttons->addWidget(replay_);
  buttons->addWidget(exportCharts_);
  buttons->addWidget(exportRecording_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  right->addLayout(buttons);
  replayNote_ = new QLabel(this);
  replayNote_->setTextFormat(Qt::PlainText);
  replayNote_->setWordWrap(true);
  replayNote_->setFont(uiFont(k, 11));
  replayNote_->setPalette(dim);
  replayNote_->hide();
  right->addWidget(replayNote_);

  auto* main = new QHBoxLayout(this);
  const int m = static_cast<int>(10 * k);
  main->setContentsMargins(m, m, m, m);
  main->setSpacing(m);
  main->addLayout(left, 0);
  main->addLayout(right, 1);

  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
  connect(replay_, &QPushButton::clicked, this, [this] {
    if (!selectedFile().isEmpty()) emit replayRequested(selectedFile());
  });
  connect(exportCharts_, &QPushButton::clicked, this, [this] { askExportCharts(); });
  connect(exportRecording_, &QPushButton::clicked, this, [this] { askExportRecording(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  resize(static_cast<int>(kBaseSize.width() * k), static_cast<int>(kBaseSize.height() * k));
}

DebriefWindow::~DebriefWindow() = default;

void DebriefWindow::reload(const QString& file) {
  flights_ = readFlights(log_);
  const QSignalBlocker quiet(list_);
  list_->clear();
  int rank = 0;
  QString newest;
  int64_t newestAt = 0;
  for (const FlightEntry& f : flights_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setData(0, Qt::UserRole, f.file);
    if (!f.problem.isEmpty()) {
      item->setText(1, QFileInfo(f.file).fileName());
      item->setText(4, gameText("velorim::game", "Ilegível"));
      item->setToolTip(4, plainTip(f.problem));
      continue;
    }
    if (f.success()) item->setText(0, gameText("velorim::game", "%1º").arg(++rank));
    item->setText(1, date(f.startedAtMs));
    item->setText(2, mode(f.hardMode));
    item->setText(3, flightTime(f.summary));
    item->setText(4, shown(record::endingText(f.summary.ending)));
    item->setText(5, speed(f.summary.finalSpeed));
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    if (f.success()) {
      QFont bold = item->font(4);
      bold.setBold(true);
      for (int c = 0; c < 6; ++c) item->setFont(c, bold);
    }
    if (newest.isEmpty() || f.startedAtMs > newestAt) {
      newest = f.file;
      newestAt = f.startedAtMs;
    }
  }
  // Wide enough for every column, without a scroll bar across.
  int columns = 0;
  for (int c = 0; c < list_->columnCount(); ++c) {
    list_->resizeColumnToContents(c);
    columns += list_->columnWidth(c);
  }
  list_->setMinimumWidth(
      std::max(static_cast<int>(430 * scale_),
               columns + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width()));
  select(file.isEmpty() ? newest : file);
  if (!list_->currentItem() && list_->topLevelItemCount() > 0)
    list_->setCurrentItem(list_->topLevelItem(0));
  showSelected();
}

void DebriefWindow::select(const QString& file) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->data(0, Qt::UserRole).toString() == file) {
      list_->setCurrentItem(list_->topLevelItem(i));
      return;
    }
}

QString DebriefWindow::selectedFile() const {
  const QTreeWidgetItem* item = list_->currentItem();
  return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QString DebriefWindow::message() const {
  return message_->text();
}

QString DebriefWindow::heading() const {
  return heading_->text();
}

void DebriefWindow::showSelected() {
  debrief_.reset();
  const QString file = selectedFile();
  const auto entry = std::find_if(flights_.begin(), flights_.end(),
                                  [&](const FlightEntry& f) { return f.file == file; });
  QString why;
  message_->setToolTip({});
  if (entry == flights_.end()) {
    why = gameText("velorim::game",
                   "Nenhum voo gravado ainda. Jogue uma partida: cada voo fica guardado aqui.");
    heading_->clear();
  } else if (!entry->problem.isEmpty()) {
    why = entry->problem;
    heading_->setText(QFileInfo(file).fileName());
  } else {
    heading_->setText(gameText("velorim::game", "%1 · %2 · %3 de voo · %4 · %5")
                          .arg(date(entry->startedAtMs), mode(entry->hardMode),
                               flightTime(entry->summary),
                               shown(record::endingText(entry->summary.ending)),
                               speed(entry->summary.finalSpeed)));
    const record::LoadResult r = loadFlight(file);  // by the name's own bytes
    if (const auto* e = std::get_if<record::LoadError>(&r)) {
      why = loadProblemText(file, *e);  // changed since the list was read
    } else {
      const record::Recording& rec = std::get<record::Recording>(r);
      auto d = record::computeDebrief(rec);
      if (auto* failure = std::get_if<std::string>(&d)) {
        // Where the game parted from its recording, for the player's words.
        record::Replay probe(rec);
        probe.run();
        why = probe.failed()
                  ? notReplayingText(rec, probe.failedAt())
                  : gameText("velorim::game",
                             "Os gráficos deste voo não podem ser calculados: a gravação "
                             "vai além do que o Diário de bordo consegue refazer.");
        message_->setToolTip(
            plainTip(gameText("velorim::game", "Detalhe técnico: ") + qs(*failure)));
      } else {
        debrief_ = std::move(std::get<record::Debrief>(d));
      }
    }
  }
  message_->setText(why);
  message_->setVisible(!why.isEmpty());
  charts_->show(debrief());
  charts_->setVisible(debrief_.has_value());
  exportCharts_->setEnabled(debrief_.has_value());
  exportRecording_->setEnabled(entry != flights_.end() && entry->problem.isEmpty());
  updateReplay();
}

void DebriefWindow::setGameInProgress(bool inProgress) {
  if (gameInProgress_ == inProgress) return;
  gameInProgress_ = inProgress;
  updateReplay();
}

QString DebriefWindow::replayNote() const {
  return replayNote_->isHidden() ? QString() : replayNote_->text();
}

void DebriefWindow::updateReplay() {
  // A replay runs in windows of its own, the size and place of the game's: over a
  // game in progress it would hide it while its clock runs on.
  const QString busy =
      gameText("velorim::game",
               "Há uma partida em andamento: “Reproduzir” volta a funcionar quando ela "
               "terminar.");
  replay_->setEnabled(debrief_.has_value() && !gameInProgress_);
  if (gameInProgress_)
    replay_->setToolTip(busy);
  else if (!debrief_)
    replay_->setToolTip(gameText("velorim::game", "Este voo não pode ser reproduzido."));
  else
    replay_->setToolTip(gameText("velorim::game", "Reproduz o voo nas janelas do jogo."));
  replayNote_->setText(gameInProgress_ && debrief_ ? busy : QString());
  replayNote_->setHidden(replayNote_->text().isEmpty());
}

void DebriefWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DebriefWindow::exportCharts(const QString& path, QString* error) const {
  if (!debrief_) {
    *error = gameText("velorim::game", "não há gráficos deste voo");
    return false;
  }
  // The charts under the heading that names the flight, on the panel's colour.
  const QPixmap charts = charts_->grab();
  const double k = scale_;
  const int margin = static_cast<int>(std::lround(12 * k));
  const QFont font = uiFont(k, 14, true);
  const QFontMetrics metrics(font);
  const QString title = gameText("velorim::game", "Velorim — Diário de bordo");
  const QString text = heading();
  const int line = metrics.height();
  const int chartsWidth = static_cast<int>(std::lround(charts.deviceIndependentSize().width()));
  const int chartsHeight = static_cast<int>(std::lround(charts.deviceIndependentSize().height()));
  const int width =
      std::max({chartsWidth, metrics.horizontalAdvance(title), metrics.horizontalAdvance(text)}) +
      2 * margin;
  const int top = margin + 2 * line + margin;
  // At the charts' own resolution (twice on a doubled screen).
  const qreal ratio = charts.devicePixelRatio();
  QImage picture(QSize(width, top + chartsHeight + margin) * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(kPanel);
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(kDim);
    p.drawText(QPoint(margin, margin + metrics.ascent()), title);
    p.setPen(kTitle);
    p.drawText(QPoint(margin, margin + line + metrics.ascent()), text);
    p.drawPixmap(QRect(margin, top, chartsWidth, chartsHeight), charts);
  }
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
    *error = gameText("velorim::game", "não foi possível compor a imagem");
    return false;
  }
  QString why;
  int number = 0;
  if (writeWhole(path, png, &why, &number)) return true;
  *error = writeProblemText(number, why);
  return false;
}

bool DebriefWindow::exportRecording(const QString& path, QString* error) const {
  QFile in(selectedFile());
  if (!in.open(QIODevice::ReadOnly)) {
    *error = gameText("velorim::game", "a gravação não pode ser lida (%1)").arg(in.errorString());
    return false;
  }
  const QByteArray bytes = in.read(static_cast<qint64>(record::kMaxFileBytes) + 1);
  if (in.error() != QFileDevice::NoError) {
    *error = gameText("velorim::game", "a gravação não pode ser lida (%1)").arg(in.errorString());
    return false;
  }
  QString why;
  int number = 0;
  if (writeWhole(path, bytes, &why, &number)) return true;
  *error = writeProblemText(number, why);
  return false;
}

QString DebriefWindow::askSavePath(const QString& title, QStandardPaths::StandardLocation folder,
                                   const QString& name, const QString& filter) {
  QFileDialog dialog(this, title, startFolder(folder), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(name);
  // The toolkit's own dialog grows its margins and scroll bars with the game's scale:
  // its words grow too, never below the desktop's size.
  const double k = std::max(1.0, scale_);
  dialog.setFont(uiFont(k, 12));
  // The toolkit's own size for it, grown alike; within the desktop.
  QSize size = QSize(640, 430) * k;
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  dialog.resize(size);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void DebriefWindow::showExportFailure(const QString& path, const QString& error) {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  GameMessageBox box(this, screen ? screen->availableGeometry() : QRect(), Scale{scale_});
  box.setWindowTitle(windowTitle());
  box.setIcon(QMessageBox::Warning);
  box.setTextFormat(Qt::PlainText);
  box.setText(gameText("velorim::game", "Não foi possível gravar “%1”: %2.")
                  .arg(QDir::toNativeSeparators(path), error));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void DebriefWindow::askExportCharts() {
  const QString path =
      askSavePath(gameText("velorim::game", "Exportar gráficos"), QStandardPaths::PicturesLocation,
                  QFileInfo(selectedFile()).completeBaseName() + QStringLiteral(".png"),
                  gameText("velorim::game", "Imagem PNG (*.png)"));
  if (path.isEmpty()) return;
  QString error;
  if (!exportCharts(path, &error)) showExportFailure(path, error);
}

void DebriefWindow::askExportRecording() {
  const QString path =
      askSavePath(gameText("velorim::game", "Exportar gravação"), QStandardPaths::DocumentsLocation,
                  QFileInfo(selectedFile()).fileName(),
                  gameText("velorim::game", "Gravação de voo do Velorim (*.vlr)"));
  if (path.isEmpty()) return;
  QString error;
  if (!exportRecording(path, &error)) showExportFailure(path, error);
}

}  // namespace velorim::game
