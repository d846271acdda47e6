#pragma once
// "Diário de bordo": the list of flights the game has kept, best successful
// re-entries first, and the instruments of the chosen flight over game time,
// computed by replaying its recording. From it a flight can be replayed in
// the windows, its charts saved as a picture and its recording exported.
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "debrief.h"
#include "recording.h"

class QChartView;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace velorim::game {

class FlightLog;
class FlightCharts;

// One flight of the log, as the list shows it.
struct FlightEntry {
  QString file;
  int64_t startedAtMs = 0;
  bool hardMode = false;
  record::Summary summary;
  QString problem;  // not empty: the file cannot be read, and why

  bool success() const {
    return problem.isEmpty() && summary.ending == record::Ending::ReentrySuccess;
  }
};

// The flights in the log, in the list's order: successful re-entries first,
// the best first (the lowest final speed, then the shortest flight), then the
// other flights newest first, then the files that cannot be read.
std::vector<FlightEntry> readFlights(const FlightLog& log);

class DebriefWindow : public QWidget {
  Q_OBJECT
 public:
  // The window's size at scale 1, in pixels.
  static constexpr QSize kBaseSize{1180, 720};
  // `scale`: the game's scale factor (1 = the size the game was drawn for).
  DebriefWindow(FlightLog& log, double scale, QWidget* parent = nullptr);
  ~DebriefWindow() override;

  // Reads the log again and shows `file`, or the newest flight.
  void reload(const QString& file = {});
  void select(const QString& file);

  const std::vector<FlightEntry>& flights() const { return flights_; }
  QString selectedFile() const;
  // The chosen flight's debrief, or null with message() saying why not.
  const record::Debrief* debrief() const { return debrief_ ? &*debrief_ : nullptr; }
  QString message() const;

  // The charts as a PNG picture, and the recording as it is; written atomically.
  bool exportCharts(const QString& path, QString* error) const;
  bool exportRecording(const QString& path, QString* error) const;

 signals:
  void replayRequested(const QString& file);

 private:
  void showSelected();
  void askExportCharts();
  void askExportRecording();

  FlightLog& log_;
  double scale_;
  std::vector<FlightEntry> flights_;
  std::optional<record::Debrief> debrief_;
  QTreeWidget* list_;
  QLabel* heading_;
  QLabel* message_;
  FlightCharts* charts_;
  QPushButton* replay_;
  QPushButton* exportCharts_;
  QPushButton* exportRecording_;
};

}  // namespace velorim::game
