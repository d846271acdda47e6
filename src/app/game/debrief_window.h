#pragma once
// "Diário de bordo": the list of flights the game has kept, best successful
// re-entries first, and the instruments of the chosen flight over game time,
// computed by replaying its recording. From it a flight can be replayed in
// the windows, its charts saved as a picture and its recording exported.
#include <QStandardPaths>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "record/debrief.h"
#include "record/recording.h"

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

// A flight's "Tempo": the mission clock the cockpit showed at its end, m:ss
// (h:mm:ss from an hour); the game time flown for recordings that lack it.
QString flightTime(const record::Summary& summary);

// Where a file dialog of the debrief starts: the player's `folder` (Pictures,
// Documents) if it exists, or else the home folder.
QString startFolder(QStandardPaths::StandardLocation folder);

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

  // The charts as a PNG picture under a heading that names the flight (date,
  // mode, time, ending, final speed), and the recording as it is; written
  // atomically. False with `error` saying why, in the game's language.
  bool exportCharts(const QString& path, QString* error) const;
  bool exportRecording(const QString& path, QString* error) const;
  // The heading the window and the exported picture show for the flight.
  QString heading() const;

  // While a game is in progress a replay would open over it: "Reproduzir"
  // waits, and the window says so.
  void setGameInProgress(bool inProgress);
  bool gameInProgress() const { return gameInProgress_; }
  QString replayNote() const;

 signals:
  void replayRequested(const QString& file);

 protected:
  // Esc closes the window, as it closes the game's boxes.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showSelected();
  void askExportCharts();
  void askExportRecording();
  QString askSavePath(const QString& title, QStandardPaths::StandardLocation folder,
                      const QString& name, const QString& filter);
  void showExportFailure(const QString& path, const QString& error);
  void updateReplay();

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
  QLabel* replayNote_;
  bool gameInProgress_ = false;
};

}  // namespace velorim::game
