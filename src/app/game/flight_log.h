#pragma once
// The flight log: every game the desktop game plays, kept as a recording file
// in the player's data folder (the newest 100), and the recorder that makes
// them. Writes are atomic and checked to the end: a game killed while saving,
// or saved to a full disk, leaves the old files whole and no half-written one.
// The log only ever counts and removes its own files: regular files named as
// it names them; anything else in the folder is the player's.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "record/format.h"
#include "record/recorder.h"

namespace velorim::game {

class GameShell;

// File names as the file system gives them, bytes and all. Qt drops or mangles
// a name that is not UTF-8; here each byte that is no UTF-8 becomes the lone
// surrogate U+DC80 + byte and back, so such a file can still be opened.
QString decodeFileName(const QByteArray& bytes);
QByteArray encodeFileName(const QString& name);
// A path for a terminal: control characters, escape sequences and bytes that
// are not UTF-8 as \xNN, so that it never splits a line nor acts on the terminal.
QString printablePath(const QString& path);
// The same for a message that may quote a recording (a control's name).
QString printableText(const std::string& text);

// Reads a recording named as decodeFileName gives it.
record::LoadResult loadFlight(const QString& file);

// What is wrong with a file that is no readable recording, as a sentence in
// the game's language: O arquivo "voo.vlr" está incompleto (120 de 4096 bytes).
QString loadProblemText(const QString& file, const record::LoadError& error);
// A recording whose game parts from it, as a sentence.
QString replayProblemText(const QString& file, size_t input);

// Why a flight was not kept: one line for standard error (English, names
// escaped) and the reason for the player (Portuguese).
struct SaveFailure {
  QString line;
  QString reason;
};

class FlightLog {
 public:
  static constexpr int kKept = 100;

  // `folder` empty: "voos" in the game's data folder (QStandardPaths::AppDataLocation).
  explicit FlightLog(QString folder = {});
  // Empty when there is none (no home folder). A relative XDG_DATA_HOME is
  // ignored, as the XDG rules say.
  static QString defaultFolder();
  const QString& folder() const { return folder_; }

  // Writes one recording (the bytes of its file) under a name that sorts by
  // the game's start and that nothing in the folder has, then removes the
  // oldest of the log's own files beyond kKept, never the one just written.
  // The file's path, or empty with `failure` saying why; a failed save
  // removes nothing.
  QString save(const std::string& bytes, int64_t startedAtMs, SaveFailure* failure);
  // The log's own recordings, and any other regular file named voo-….vlr that
  // holds a recording (a flight the player copied in), the latest written first.
  QStringList files() const;
  // "voo-20261214-102205-123.vlr": the game's start, UTC.
  static QString fileName(int64_t startedAtMs);
  // A name the log writes: voo-YYYYMMDD-HHMMSS-mmm.vlr, or with -2 … -99
  // before .vlr for games that began in the same millisecond.
  static bool isOwnName(const QByteArray& name);

 private:
  void prune(const QByteArray& kept);
  QString folder_;
};

// Keeps one recording in the log: its path, or empty after one line on
// standard error saying why not (the game plays on), with the reason for the
// player in `reason`.
QString keepFlight(FlightLog& log, const record::Recording& r, QString* reason = nullptr);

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
  // A game ended and could not be kept; `reason` in Portuguese, for the player.
  void saveFailed(const QString& reason);

 private:
  record::FlightRecorder recorder_;
  FlightLog& log_;
  QString lastSaved_;
};

// The text the player reads when a flight could not be kept.
QString saveFailureText(const QString& reason);
// Tells the player: a box over the start screen that does not block the game,
// shown once the game is idle (never inside one of its handlers).
void showSaveFailure(GameShell& shell, const QString& reason);

}  // namespace velorim::game
