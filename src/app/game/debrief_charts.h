#pragma once
// The Diário de bordo's charts: each instrument of the chosen flight over game
// time, with the flight's marks (the ejection, the anomaly, hull breaches,
// meteors, the deflector's shots, the end) and their legend.
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "record/debrief.h"

class QAbstractAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace velorim::game {

// The charts' time axis for a flight of `seconds`: labels in m:ss at round
// steps (h:mm:ss when the flight reaches an hour), at most `intervals` steps
// over the flight (0: a handful, fewer for the longer labels), and room past
// the end so that its mark shows whole.
struct TimeAxis {
  double start = 0, end = 1;                      // seconds
  std::vector<std::pair<double, QString>> ticks;  // from 0, every step up to `end`
};
TimeAxis timeAxis(double seconds, int intervals = 0);

class FlightCharts : public QWidget {
 public:
  FlightCharts(double scale, QWidget* parent);

  // The flight's charts; null: empty charts.
  void show(const record::Debrief* d);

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

  void refit(record::Series s, QChart* chart, const QRectF& plot);
  QChart* makeChart(record::Series s, const record::Debrief* d, Fit fit);
  // Each mark a symbol on the time axis; the ejection, the anomaly and the
  // end also a dashed line across the chart.
  void addMarks(QChart* chart, QAbstractAxis* x, QValueAxis* y, const record::Debrief& d) const;

  double scale_;
  const record::Debrief* debrief_ = nullptr;
  std::array<QChartView*, record::kSeriesCount> views_{};
  std::array<Fit, record::kSeriesCount> fits_{};
  std::array<QSizeF, record::kSeriesCount> fittedAt_{}, lastPlot_{};
  std::array<int, record::kSeriesCount> refits_{};
};

}  // namespace velorim::game
