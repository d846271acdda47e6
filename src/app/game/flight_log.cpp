#include "flight_log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
#include <cstdio>

#include "file_write.h"
#include "format.h"
#include "shell.h"

namespace velorim::game {

namespace {

const QString kPattern = QStringLiteral("voo-*.vlr");
// Beyond this many inputs (some 30 hours of flight) a game is not kept: its
// file must stay within what the loader accepts.
constexpr size_t kInputLimit = 4'000'000;

void complain(const QString& line) {
  std::fprintf(stderr, "velorim: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace

QString loadProblemText(const QString& file, const record::LoadError& e) {
  using record::Problem;
  QString what;
  switch (e.problem) {
    case Problem::CannotRead:
      what = QStringLiteral("não pode ser lido (%1)").arg(QString::fromStdString(e.detail));
      break;
    case Problem::NotAFile:
      what = QStringLiteral("não é um arquivo comum");
      break;
    case Problem::Empty:
      what = QStringLiteral("está vazio");
      break;
    case Problem::TooLarge:
      what = QStringLiteral("é grande demais para uma gravação de voo");
      break;
    case Problem::NotARecording:
      what = QStringLiteral("não é uma gravação de voo do Velorim");
      break;
    case Problem::NewerVersion:
      what = QStringLiteral(
                 "foi gravado por uma versão mais nova do Velorim (formato %1; esta lê o "
                 "formato %2)")
                 .arg(e.version)
                 .arg(record::kFormatVersion);
      break;
    case Problem::Truncated:
      what = QStringLiteral("está incompleto (%1 de %2 bytes)").arg(e.size).arg(e.expected);
      break;
    case Problem::BadVersion:
    case Problem::Checksum:
    case Problem::Malformed:
      what = QStringLiteral("está corrompido");
      break;
  }
  return QStringLiteral("O arquivo \u201C%1\u201D %2.").arg(QFileInfo(file).fileName(), what);
}

QString replayProblemText(const QString& file, size_t input) {
  return QStringLiteral(
             "A gravação \u201C%1\u201D não se repete: o jogo se afasta dela na entrada %2.")
      .arg(QFileInfo(file).fileName())
      .arg(input);
}

FlightLog::FlightLog(QString folder) : folder_(folder.isEmpty() ? defaultFolder() : folder) {}

QString FlightLog::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/voos");
}

QString FlightLog::fileName(int64_t startedAtMs) {
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(startedAtMs, QTimeZone::utc());
  return QStringLiteral("voo-%1.vlr").arg(at.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
}

QString FlightLog::save(const std::string& bytes, int64_t startedAtMs, QString* error) {
  QDir dir(folder_);
  if (!dir.mkpath(QStringLiteral("."))) {
    *error = QStringLiteral("cannot create the folder %1").arg(folder_);
    return {};
  }
  QString name = fileName(startedAtMs);
  for (int n = 2; dir.exists(name) && n < 100; ++n)
    name = fileName(startedAtMs).replace(QStringLiteral(".vlr"), QStringLiteral("-%1.vlr").arg(n));
  const QString path = dir.filePath(name);
  QString why;
  if (!writeWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), &why)) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, why);
    return {};
  }
  prune();
  return path;
}

QStringList FlightLog::files() const {
  QStringList names = QDir(folder_).entryList({kPattern}, QDir::Files, QDir::Name | QDir::Reversed);
  for (QString& n : names) n = QDir(folder_).filePath(n);
  return names;
}

void FlightLog::prune() {
  const QStringList all = files();
  for (qsizetype i = kKept; i < all.size(); ++i) QFile::remove(all[i]);
}

QString keepFlight(FlightLog& log, const record::Recording& r) {
  const std::string bytes = record::encode(r);
  if (bytes.size() > record::kMaxFileBytes) {
    complain(QStringLiteral("the flight was too long to keep (%1 bytes)").arg(bytes.size()));
    return {};
  }
  QString error;
  const QString path = log.save(bytes, r.startedAtMs, &error);
  if (path.isEmpty()) complain(QStringLiteral("cannot save the flight recording: %1").arg(error));
  return path;
}

GameRecording::GameRecording(FlightLog& log) : log_(log) {
  recorder_.setInputLimit(kInputLimit);
  recorder_.onFinished([this](record::Recording&& r) {
    const QString path = keepFlight(log_, r);
    if (path.isEmpty()) return;
    lastSaved_ = path;
    emit saved(path);
  });
  recorder_.onDropped([] { complain(QStringLiteral("the flight was too long to keep")); });
}

GameRecording::~GameRecording() {
  recorder_.detach();
}

void GameRecording::attach(GameShell& shell) {
  recorder_.attach(shell.program());
}

void GameRecording::programEnding(GameShell& shell) {
  if (recorder_.recording() && shell.program().running && !shell.program().busy())
    shell.requestQuit();
}

}  // namespace velorim::game
