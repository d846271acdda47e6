#pragma once
// The flight log: every game the desktop game plays, kept as a recording file
// in the player's data folder (the newest 100), and the recorder that makes
// them. Writes are atomic: a game killed while saving leaves the old files
// whole and no half-written one.
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "format.h"
#include "recorder.h"

namespace velorim::game {

class GameShell;

// What is wrong with a file that is no readable recording, as a sentence in
// the game's language: O arquivo "voo.vlr" está incompleto (120 de 4096 bytes).
QString loadProblemText(const QString& file, const record::LoadError& error);
// A recording whose game parts from it, as a sentence.
QString replayProblemText(const QString& file, size_t input);

class FlightLog {
 public:
  static constexpr int kKept = 100;

  // `folder` empty: "voos" in the game's data folder (QStandardPaths::AppDataLocation).
  explicit FlightLog(QString folder = {});
  static QString defaultFolder();
  const QString& folder() const { return folder_; }

  // Writes one recording (the bytes of its file) under a name that sorts by
  // the game's start, then removes the oldest beyond kKept. The file's path,
  // or empty with `error` saying why in one line.
  QString save(const std::string& bytes, int64_t startedAtMs, QString* error);
  // The recordings, newest first.
  QStringList files() const;
  // "voo-20261214-102205-123.vlr": the game's start, UTC.
  static QString fileName(int64_t startedAtMs);

 private:
  void prune();
  QString folder_;
};

// Keeps one recording in the log: its path, or empty after one line on
// standard error saying why not (the game plays on).
QString keepFlight(FlightLog& log, const record::Recording& r);

// Records every game of a shell into a flight log. Give layer() to the shell's
// options as its platformLayer, then attach() the shell.
class GameRecording : public QObject {
  Q_OBJECT
 public:
  explicit GameRecording(FlightLog& log);
  ~GameRecording() override;

  Platform& layer(Platform& inner) { return recorder_.wrap(inner); }
  void attach(GameShell& shell);
  // The program ends: a game still in progress ends as a quit and is kept.
  void programEnding(GameShell& shell);
  const QString& lastSaved() const { return lastSaved_; }

 signals:
  void saved(const QString& path);

 private:
  record::FlightRecorder recorder_;
  FlightLog& log_;
  QString lastSaved_;
};

}  // namespace velorim::game
