/*
 * Keeps finished flights as files in the log folder and finds and reads them again. When the
 * recorder ends a flight, keepFlight() checks its limits and encodes it, save() picks a free name
 * and writes it whole, and prune() then deletes the oldest files beyond the quota. Names are
 * QStrings inside the program and raw bytes towards the system, so paths pass through
 * encodeFileName() and decodeFileName() on the way. A failure carries two texts, an English line
 * for stderr and a translated reason for the player, which showSaveFailure() puts in a box once no
 * handler of the game is running.
 */
#include "app/game/flight_log.h"

#include "app/game/language.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/game/file_write.h"
#include "app/game/form_window.h"
#include "app/game/message_box.h"
#include "app/game/shell.h"
#include "record/format.h"
#include "record/printable.h"

namespace velorim::game {

namespace {

void complain(const QString& line) {
  std::fprintf(stderr, "velorim: %s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

struct Entry {
  // The raw bytes of the directory entry, not yet decoded, so that they can be compared and
  // unlinked exactly.
  QByteArray name;
  timespec written{};
};

// Newest written first; names break ties (the clock's grain is coarse).
bool newerFirst(const Entry& a, const Entry& b) {
  if (a.written.tv_sec != b.written.tv_sec) return a.written.tv_sec > b.written.tv_sec;
  if (a.written.tv_nsec != b.written.tv_nsec) return a.written.tv_nsec > b.written.tv_nsec;
  return a.name > b.name;
}

// A foreign file that starts as a recording and is as long as its header says.
bool looksLikeRecording(int dir, const char* name, const struct stat& st) {
  // Opened relative to the folder being listed. The name may have changed hands since fstatat()
  // looked at it: O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a pipe from blocking the
  // listing.
  const int fd = ::openat(dir, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  unsigned char head[14];
  const ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof head)) return false;
  if (!std::equal(record::kMagic.begin(), record::kMagic.end(), head)) return false;
  // Both numbers are little-endian whatever the machine: the version in bytes 8 and 9, the length
  // in bytes 10 to 13. Length bytes 2C 01 00 00 give 0x12C, a file of 300 bytes.
  const unsigned version = head[8] | head[9] << 8;
  uint64_t length = 0;
  for (int i = 0; i < 4; ++i) length |= uint64_t{head[10 + i]} << (8 * i);
  return version >= 1 && version <= record::kFormatVersion &&
         length == static_cast<uint64_t>(st.st_size);
}

// The regular files of a folder (never a link) whose names `keep` accepts.
template <typename Keep>
std::vector<Entry> listFolder(const QString& folder, Keep keep) {
  // A folder that cannot be opened, or does not exist yet, gives an empty list and no error. The
  // result is newest first, an order prune() depends on.
  std::vector<Entry> out;
  DIR* d = ::opendir(encodeFileName(folder).constData());
  if (!d) return out;
  // This descriptor belongs to the directory stream and goes with closedir(); it must not be
  // closed on its own.
  const int fd = ::dirfd(d);
  while (const dirent* e = ::readdir(d)) {
    struct stat st;
    // Without following links, a link reports itself as one and fails the regular file test. A
    // file that vanished since readdir() is skipped too.
    if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // A copy, since the next readdir() may overwrite the entry.
    const QByteArray name(e->d_name);
    if (keep(fd, name, st)) out.push_back(Entry{name, st.st_mtim});
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(), newerFirst);
  return out;
}

// The range is checked before any byte is read, so a short name is refused and not read past its
// end.
bool digits(const QByteArray& s, qsizetype from, qsizetype count) {
  if (from + count > s.size()) return false;
  for (qsizetype i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

// A byte that is part of no valid UTF-8 sequence becomes the lone surrogate 0xDC00 plus the byte,
// so Latin-1 é (E9) turns into U+DCE9. encodeFileName() turns it back, so a file with such a name
// can still be opened.
QString decodeFileName(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  const std::string_view s(bytes.constData(), static_cast<size_t>(bytes.size()));
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    const size_t n = record::utf8Sequence(s.substr(i), cp);
    if (n == 0) {
      out += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(s[i++])));
      continue;
    }
    out += QString::fromUcs4(&cp, 1);
    i += n;
  }
  return out;
}

QByteArray encodeFileName(const QString& name) {
  QByteArray out;
  out.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t u = name[i].unicode();
    // A true pair is recognised first, because its low half can fall in the range used for raw
    // bytes: U+1F480 is D83D DC80, and DC80 read alone would come out as the byte 80.
    const bool pair =
        QChar::isHighSurrogate(u) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
    if (!pair && u >= 0xDC80 && u <= 0xDCFF) {
      out += static_cast<char>(u - 0xDC00);  // a byte that was no UTF-8
      continue;
    }
    const qsizetype n = pair ? 2 : 1;
    out += name.mid(i, n).toUtf8();
    i += n - 1;
  }
  return out;
}

// Escapes the bytes on the disk, not the lone surrogates that decodeFileName() may have put in
// their place.
QString printablePath(const QString& path) {
  return QString::fromStdString(record::escapeText(encodeFileName(path).toStdString()));
}

QString printableText(const std::string& text) {
  return QString::fromStdString(record::escapeText(text));
}

record::LoadResult loadFlight(const QString& file) {
  return record::loadFile(encodeFileName(file).toStdString());
}

// Each case supplies only the predicate; the last line joins it to the file's name as one
// sentence.
QString loadProblemText(const QString& file, const record::LoadError& e) {
  using record::Problem;
  QString what;
  switch (e.problem) {
    case Problem::CannotRead:
      what =
          gameText("velorim::game", "não pode ser lido (%1)").arg(QString::fromStdString(e.detail));
      break;
    case Problem::NotAFile:
      what = gameText("velorim::game", "não é um arquivo comum");
      break;
    case Problem::Empty:
      what = gameText("velorim::game", "está vazio");
      break;
    case Problem::TooLarge:
      what = gameText("velorim::game",
                      "é grande demais para uma gravação de voo (%1 bytes; no máximo %2 MiB)")
                 .arg(e.size)
                 .arg(record::kMaxFileBytes >> 20);
      break;
    case Problem::NotARecording:
      what = gameText("velorim::game", "não é uma gravação de voo do Velorim");
      break;
    case Problem::NewerVersion:
      what = gameText("velorim::game",
                      "foi gravado por uma versão mais nova do Velorim (formato %1; esta lê o "
                      "formato %2)")
                 .arg(e.version)
                 .arg(record::kFormatVersion);
      break;
    case Problem::Truncated:
      what =
          gameText("velorim::game", "está incompleto (%1 de %2 bytes)").arg(e.size).arg(e.expected);
      break;
    case Problem::BadVersion:
    case Problem::Checksum:
    case Problem::Malformed:
      what = gameText("velorim::game", "está corrompido");
      break;
    case Problem::TooLong:
      // Here e.size is what the flight has and e.expected the most allowed, both counted in the
      // unit of the limit that was passed.
      switch (e.limit) {
        case record::Limit::Inputs:
          what = gameText("velorim::game",
                          "é longo demais para ser reproduzido (%1 entradas; no máximo %2)")
                     .arg(e.size)
                     .arg(e.expected);
          break;
        case record::Limit::Boxes:
          what = gameText("velorim::game",
                          "é longo demais para ser reproduzido (%1 caixas; no máximo %2)")
                     .arg(e.size)
                     .arg(e.expected);
          break;
        case record::Limit::FlightMs:
          // Both values are in milliseconds, 86,400,000 to the day: a flight of 129,600,000 ms
          // reads as 1.5 days. The limit is divided as a whole number.
          what = gameText("velorim::game",
                          "é longo demais para ser reproduzido (%1 dias de jogo; no máximo %2)")
                     .arg(static_cast<double>(e.size) / 86'400'000.0, 0, 'f', 1)
                     .arg(e.expected / 86'400'000);
          break;
      }
      break;
  }
  // One arg() call with both texts replaces the markers in a single pass, so a "%2" inside the
  // file name is left as it is.
  return gameText("velorim::game", "O arquivo “%1” %2.").arg(QFileInfo(file).fileName(), what);
}

QString replayProblemText(const QString& file, size_t input) {
  return gameText("velorim::game",
                  "A gravação “%1” não se repete: o jogo se afasta dela na entrada %2.")
      .arg(QFileInfo(file).fileName())
      .arg(input);
}

// The folder can still be empty when there is no default either: save() then refuses with a
// reason, and files() finds nothing.
FlightLog::FlightLog(QString folder) : folder_(folder.isEmpty() ? defaultFolder() : folder) {}

QString FlightLog::defaultFolder() {
  // The XDG rules: a relative path in XDG_DATA_HOME is invalid and is ignored.
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const bool relative = !dataHome.isEmpty() && !dataHome.startsWith('/');
  // Taken out just while Qt works out the folder, then put back as it was, so that programs
  // started later inherit the player's value.
  if (relative) qunsetenv("XDG_DATA_HOME");
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (relative) qputenv("XDG_DATA_HOME", dataHome);
  if (data.isEmpty() || QDir::isRelativePath(data)) return {};
  return data + QStringLiteral("/voos");
}

// UTC, so that a change of time zone or summer time does not repeat an hour of names. The fields
// have fixed widths, which isOwnName() counts on: 0 gives voo-19700101-000000-000.vlr.
QString FlightLog::fileName(int64_t startedAtMs) {
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(startedAtMs, QTimeZone::utc());
  return QStringLiteral("voo-%1.vlr").arg(at.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
}

// Decides which files prune() may delete, so it must stay as strict as the names save() writes. A
// change to either format has to be made here as well.
bool FlightLog::isOwnName(const QByteArray& name) {
  // voo-YYYYMMDD-HHMMSS-mmm[-N].vlr, exactly as fileName() and save() write it.
  constexpr qsizetype kStem = 23;  // "voo-YYYYMMDD-HHMMSS-mmm"
  // The length test comes first and makes the fixed positions read below valid.
  if (!name.startsWith("voo-") || !name.endsWith(".vlr") || name.size() < kStem + 4) return false;
  if (!digits(name, 4, 8) || name[12] != '-' || !digits(name, 13, 6) || name[19] != '-' ||
      !digits(name, 20, 3))
    return false;
  // What stands between the milliseconds and ".vlr": nothing for the first flight of an instant,
  // "-2" for its first twin.
  const QByteArray tail = name.mid(kStem, name.size() - kStem - 4);
  if (tail.isEmpty()) return true;
  // A twin's number, 2 … 99, as save() counts them.
  if (tail[0] != '-' || (tail.size() != 2 && tail.size() != 3) || !digits(tail, 1, tail.size() - 1))
    return false;
  const int n = tail.mid(1).toInt();
  // The leading zero is refused because save() writes "-2", never "-02".
  return n >= 2 && n <= 99 && tail[1] != '0';
}

// Returns the path written, or an empty string with `failure` filled in. Nothing is pruned unless
// the new file was written.
QString FlightLog::save(const std::string& bytes, int64_t startedAtMs, SaveFailure* failure) {
  if (folder_.isEmpty()) {
    *failure = {QStringLiteral("no folder for the flight log (no home folder)"),
                gameText("velorim::game", "não há pasta para ele (nenhuma pasta pessoal)")};
    return {};
  }
  const QByteArray folder = encodeFileName(folder_);
  std::error_code ec;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder.toStdString(), ec);
  if (ec) {
    *failure = {
        QStringLiteral("cannot create the folder %1: %2")
            .arg(printablePath(folder_), QString::fromStdString(ec.message())),
        gameText("velorim::game", "a pasta “%1” não pode ser criada (%2)")
            .arg(folder_, writeProblemText(ec.value(), QString::fromStdString(ec.message())))};
    return {};
  }
  // A name nothing in the folder has, not even a link to nowhere.
  const QByteArray first = fileName(startedAtMs).toLatin1();
  QByteArray name = first;
  struct stat st;
  for (int n = 2; ::lstat((folder + '/' + name).constData(), &st) == 0; ++n) {
    // Reached when the plain name and the twins 2 to 99 are all taken, which makes this flight the
    // hundredth. A name ending in "-100" would fail isOwnName(), and prune() would never remove
    // it.
    if (n > 99) {
      *failure = {QStringLiteral("a hundred games began at %1").arg(QString::fromLatin1(first)),
                  gameText("velorim::game", "cem jogos começaram no mesmo instante")};
      return {};
    }
    // Built from `first` each time, so the numbers replace one another (-2, then -3) and do not
    // pile up.
    name = first.left(first.size() - 4) + '-' + QByteArray::number(n) + ".vlr";
  }
  const QString path = folder_ + '/' + QString::fromLatin1(name);
  QString why;
  int error = 0;
  if (!writeWhole(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), &why,
                  &error)) {
    *failure = {QStringLiteral("cannot write %1: %2").arg(printablePath(path), why),
                writeProblemText(error, why)};
    return {};
  }
  prune(name);
  return path;
}

QStringList FlightLog::files() const {
  const auto entries =
      listFolder(folder_, [](int dir, const QByteArray& name, const struct stat& st) {
        // A file with one of the log's own names is listed without being opened, so a damaged one
        // still appears and its problem can be told. Other "voo-" files, such as renamed copies,
        // must pass the header test.
        if (isOwnName(name)) return true;
        return name.startsWith("voo-") && name.endsWith(".vlr") &&
               looksLikeRecording(dir, name.constData(), st);
      });
  QStringList out;
  for (const Entry& e : entries) out << folder_ + '/' + decodeFileName(e.name);
  return out;
}

void FlightLog::prune(const QByteArray& kept) {
  // Files under other names are neither counted nor deleted, so files() may list more than kKept.
  const auto own = listFolder(
      folder_, [](int, const QByteArray& name, const struct stat&) { return isOwnName(name); });
  // The new flight has its place in advance, so a clock set back cannot make it the oldest and
  // delete it at once. Were kKept 3, it and the two newest others would stay.
  int room = kKept - 1;  // besides the flight just kept, whatever its date
  const QByteArray folder = encodeFileName(folder_);
  for (const Entry& e : own) {
    if (e.name == kept) continue;
    if (room > 0) {
      --room;
      continue;
    }
    ::unlink((folder + '/' + e.name).constData());
  }
}

QString keepFlight(FlightLog& log, const record::Recording& r, QString* reason) {
  SaveFailure failure;
  QString path;
  if (const auto beyond = record::beyondLimits(r)) {
    failure = {QStringLiteral("the flight is too long to keep (%1)")
                   .arg(QString::fromStdString(beyond->english())),
               gameText("velorim::game", "o voo é longo demais para ser guardado")};
  } else {
    const std::string bytes = record::encode(r);
    // A flight within the limits can still encode to more than a recording file may hold, and
    // would then be refused when read back.
    if (bytes.size() > record::kMaxFileBytes)
      failure = {QStringLiteral("the flight is too long to keep (%1 bytes)").arg(bytes.size()),
                 gameText("velorim::game", "o voo é longo demais para ser guardado")};
    else
      path = log.save(bytes, r.startedAtMs, &failure);
  }
  if (path.isEmpty()) {
    complain(QStringLiteral("cannot save the flight recording: %1").arg(failure.line));
    if (reason) *reason = failure.reason;
  }
  return path;
}

GameRecording::GameRecording(FlightLog& log) : log_(log) {
  recorder_.setInputLimit(record::kMaxInputs);
  recorder_.onFinished([this](record::Recording&& r) {
    QString reason;
    const QString path = keepFlight(log_, r, &reason);
    if (path.isEmpty()) {
      emit saveFailed(reason);
      return;
    }
    lastSaved_ = path;
    emit saved(path);
  });
  // A dropped flight yields no recording and never reaches keepFlight(), so the line on stderr is
  // written here.
  recorder_.onDropped([this] {
    complain(QStringLiteral("cannot save the flight recording: the flight is too long to keep "
                            "(more than %1 inputs)")
                 .arg(record::kMaxInputs));
    emit saveFailed(gameText("velorim::game", "o voo é longo demais para ser guardado"));
  });
}

GameRecording::~GameRecording() {
  // The callbacks set in the constructor capture this object, so the recorder is detached before
  // its members go.
  recorder_.detach();
}

void GameRecording::attach(GameShell& shell) {
  recorder_.attach(shell.program());
}

// Asks the program to quit only while a flight is being recorded and none of its handlers is at
// work.
void GameRecording::programEnding(GameShell& shell) {
  if (recorder_.recording() && shell.program().running() && !shell.program().busy())
    shell.requestQuit();
}

// The text adds the full stop itself, so a reason is a clause without one.
QString saveFailureText(const QString& reason) {
  return gameText("velorim::game", "Não foi possível guardar este voo no Diário de bordo: %1.")
      .arg(reason);
}

namespace {

// A window manager may place a box that does not hold the game up by its own
// rule (openbox at times puts it in a corner): over its window it goes, once the
// window manager has had its say.
void keepOver(QPointer<QWidget> box, QPointer<QWidget> over, QRect desktop, int tries) {
  // Looks every 100 ms with `tries` from 0 to 10, eleven times in about a second, and stops early
  // once either window is closed or hidden. The box is the timer's context, so its deletion
  // cancels a pending look.
  QTimer::singleShot(100, box.data(), [box, over, desktop, tries] {
    if (!box || !over || !box->isVisible() || !over->isVisible()) return;
    const QRect window = over->frameGeometry();
    const QRect frame = box->frameGeometry();
    // A box whose centre is already over the window is left alone, even when it is not in the
    // middle.
    if (!window.contains(frame.center())) {
      // The frame's size is used because move() places the frame's corner, not the content's.
      QRect placed(QPoint(), frame.size());
      placed.moveCenter(window.center());
      // Wholly on the desktop, where it has room.
      placed.moveLeft(
          std::max(desktop.left(), std::min(placed.left(), desktop.right() + 1 - placed.width())));
      // The +1 is there because QRect::bottom() is the last row inside. On a desktop of rows 0 to
      // 1079 a box 200 tall goes no lower than 880. For a box taller than the desktop the limit
      // turns negative and the outer max() keeps its top in view.
      placed.moveTop(
          std::max(desktop.top(), std::min(placed.top(), desktop.bottom() + 1 - placed.height())));
      box->move(placed.topLeft());
    }
    if (tries < 10) keepOver(box, over, desktop, tries + 1);
  });
}

// Once the game is idle: never inside one of its handlers.
void showSaveFailureWhenIdle(QPointer<GameShell> alive, const QString& reason, int delayMs) {
  // Even a delay of 0 goes through the event loop, so the caller returns before the box is made.
  QTimer::singleShot(delayMs, alive.data(), [alive, reason] {
    if (!alive) return;
    GameShell& shell = *alive;
    QWidget* over = shell.window(Window::StartScreen);
    if (!over) over = shell.topWindow();
    // A handler is still running (a box of the game is up): after it.
    if (shell.program().busy()) {
      // Tries again every 100 ms for as long as the program is busy; the wait ends by itself if
      // the shell is deleted.
      showSaveFailureWhenIdle(alive, reason, 100);
      return;
    }
    auto* box = new GameMessageBox(over, shell.screenArea(), shell.scale());
    // Nothing keeps a pointer that would delete the box, so it deletes itself on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(gameText("velorim::game", "Diário de bordo"));
    box->setIcon(QMessageBox::Warning);
    // The reason can contain a folder's name or the system's words, which must not be read as
    // markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(saveFailureText(reason));
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the game's boxes have
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // Returns at once, unlike exec(), so the game goes on and keepOver() can follow the box.
    box->show();
    keepOver(box, over, shell.screenArea(), 0);
  });
}

}  // namespace

void showSaveFailure(GameShell& shell, const QString& reason) {
  showSaveFailureWhenIdle(&shell, reason, 0);
}

}  // namespace velorim::game
