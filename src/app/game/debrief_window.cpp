/*
 * Lists the recorded flights and, for the chosen one, shows its charts or says why there are none,
 * with buttons to replay and export it. reload() reads the log into flights_, fills the list and
 * selects a row; showSelected() then loads that file again and computes debrief_. Whether debrief_
 * holds a value decides if the charts, the chart export and the replay are on offer. Each row
 * carries its file's path, which ties it to its entry in flights_ and serves the exports. The
 * replay itself is left to whoever listens to replayRequested.
 */
#include "app/game/debrief_window.h"

#include "app/game/language.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/game/debrief_charts.h"
#include "app/game/debrief_look.h"
#include "app/game/file_write.h"
#include "app/game/flight_log.h"
#include "app/game/message_box.h"
#include "record/format.h"
#include "record/replay.h"

namespace velorim::game {

using namespace debrief;

namespace {

// A tooltip shown as written: a file name may hold what looks like markup.
QString plainTip(const QString& text) {
  // The paragraph tag makes Qt treat the tip as rich text, where the escaped characters read as
  // themselves. An empty text stays empty, so no tooltip appears.
  return text.isEmpty() ? text : QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

// Sort order of the list: true when `a` goes above `b`. Each key decides only when the ones before
// it are equal. Of two successes at 900 and 1200 km/h the first goes on top; with both at 900, a
// flight of 600,000 ms goes above one of 700,000.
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
  // Reached by flights without success and by successes equal in speed and time. The path comes
  // last, so that flights with the same start still have a fixed order.
  if (a.startedAtMs != b.startedAtMs) return a.startedAtMs > b.startedAtMs;
  return a.file > b.file;
}

// What the player sees when a flight does not replay: where in the flight
// (game time, as the charts' axis) and at what, in plain words.
QString notReplayingText(const record::Recording& rec, size_t failedAt) {
  if (rec.inputs.empty()) return gameText("velorim::game", "Este voo não pode ser refeito.");
  // failedAt is taken as one past the input to name: 5 picks inputs[4]. Zero picks the first input
  // and a value past the end picks the last. The check for an empty list above keeps size() - 1
  // from wrapping around.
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
  // The input's time is counted from the recording's start clock: 95,000 with a start of 5,000
  // reads 1:30. An input stamped before the start reads 0:00 instead of a negative time.
  return gameText("velorim::game",
                  "Este voo não pode ser refeito: aos %1 de voo, %2, o jogo deixou de seguir a "
                  "gravação. Sem refazê-lo não há gráficos nem reprodução; o resumo na lista "
                  "continua valendo, e a gravação ainda pode ser exportada.")
      .arg(duration(std::max<int64_t>(0, input.time - rec.startClock)), what);
}

}  // namespace

// A negative missionSeconds means that there is no mission time to show, and the flown
// milliseconds stand in. The seconds are widened first so that the multiplication is done in 64
// bits.
QString flightTime(const record::Summary& summary) {
  if (summary.missionSeconds >= 0) return duration(int64_t{summary.missionSeconds} * 1000);
  return duration(summary.flownMs);
}

// The platform may report no such folder, or one that does not exist; the home folder then gives
// the dialog a place to open.
QString startFolder(QStandardPaths::StandardLocation folder) {
  const QString wanted = QStandardPaths::writableLocation(folder);
  if (!wanted.isEmpty() && QFileInfo(wanted).isDir()) return wanted;
  return QDir::homePath();
}

// Every file of the log yields an entry. One that fails to load keeps only its path and the
// problem in words, so that the list can still show it; the others keep their summary but not the
// recording, which showSelected() loads again when needed.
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
// Builds the widgets and connects them, but reads no flights: the list stays empty until reload()
// is called. Widgets and layouts end up owned by the window through Qt's parent links.
DebriefWindow::DebriefWindow(FlightLog& log, double scale, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log), scale_(scale) {
  setWindowTitle(gameText("velorim::game", "Diário de bordo — Velorim"));
  // Closing only hides the window, so the same object can be reloaded and shown again.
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
  // This dimmed palette is used again below for the note about replays.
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
  // A stretched last column would take up the spare width, and reload() could not measure what the
  // columns really need.
  list_->header()->setStretchLastSection(false);
  // A first minimum, before there are rows to measure; reload() raises it when the columns need
  // more.
  list_->setMinimumWidth(static_cast<int>(430 * k));
  left->addWidget(title);
  left->addWidget(order);
  left->addWidget(list_, 1);

  auto* right = new QVBoxLayout;
  // File names may hold anything, markup included: every text is shown as written.
  heading_ = new QLabel(this);
  heading_->setTextFormat(Qt::PlainText);
  heading_->setFont(uiFont(k, 14, true));
  // Shares the right column with the charts: showSelected() shows the message when there is
  // something to explain and the charts when there is a debrief.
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
  // Object names let findChild reach a button whatever language its label is in.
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
  // With stretch 0 against 1, width gained by enlarging the window goes to the charts' side.
  main->addLayout(left, 0);
  main->addLayout(right, 1);

  // Covers changes of row made by the player and by select(); reload() silences it while it
  // rebuilds the list.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
  connect(replay_, &QPushButton::clicked, this, [this] {
    // Without a current row the path is empty and there is nothing to replay.
    if (!selectedFile().isEmpty()) emit replayRequested(selectedFile());
  });
  connect(exportCharts_, &QPushButton::clicked, this, [this] { askExportCharts(); });
  connect(exportRecording_, &QPushButton::clicked, this, [this] { askExportRecording(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  resize(static_cast<int>(kBaseSize.width() * k), static_cast<int>(kBaseSize.height() * k));
}

DebriefWindow::~DebriefWindow() = default;

// Reads the log again and rebuilds the list, then selects `file`, or the newest readable flight
// when `file` is empty. The newest need not be the top row, since successes are sorted above it.
void DebriefWindow::reload(const QString& file) {
  flights_ = readFlights(log_);
  // Clearing the list and choosing a row would each fire currentItemChanged, and with it a load
  // and a full computation of a flight. The signals stay blocked to the end of the function, where
  // a single direct call does that work.
  const QSignalBlocker quiet(list_);
  list_->clear();
  int rank = 0;
  QString newest;
  int64_t newestAt = 0;
  for (const FlightEntry& f : flights_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setData(0, Qt::UserRole, f.file);
    // An unreadable file shows its name in place of the date and its problem as a tooltip.
    // Skipping the rest also keeps it from taking a rank or being chosen as the newest.
    if (!f.problem.isEmpty()) {
      item->setText(1, QFileInfo(f.file).fileName());
      item->setText(4, gameText("velorim::game", "Ilegível"));
      item->setToolTip(4, plainTip(f.problem));
      continue;
    }
    // Successes are sorted to the top, so their ranks run 1, 2, 3 down the first rows; other
    // flights leave the column blank and do not advance the count.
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
    // The first readable flight is taken whatever its start time; after that only a strictly later
    // one replaces it, so of two equal starts the upper row stays.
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
  // Columns adding up to 480 with a frame of 1 and a scroll bar of 16 need 480 + 2 + 16 = 498,
  // which beats the 430 of scale 1. The scroll bar's room is kept even when it is not showing.
  list_->setMinimumWidth(
      std::max(static_cast<int>(430 * scale_),
               columns + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width()));
  select(file.isEmpty() ? newest : file);
  // Nothing is current when `file` is no longer in the log or when no flight is readable; the top
  // row is taken then.
  if (!list_->currentItem() && list_->topLevelItemCount() > 0)
    list_->setCurrentItem(list_->topLevelItem(0));
  // Needed even for an empty list: it puts up the message that no flight has been recorded yet.
  showSelected();
}

// Makes the first row with this path current. If there is none, the selection stays as it was and
// the caller is not told. Outside reload(), a change of row runs showSelected() through the list's
// signal.
void DebriefWindow::select(const QString& file) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->data(0, Qt::UserRole).toString() == file) {
      list_->setCurrentItem(list_->topLevelItem(i));
      return;
    }
}

// The path stored in the current row, or an empty string when no row is current.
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

// Brings the whole right side in line with the current row. It starts with no debrief, and each
// branch ends with either a debrief or a reason in `why`; the common tail then sets the message,
// charts and buttons from those two.
void DebriefWindow::showSelected() {
  debrief_.reset();
  const QString file = selectedFile();
  const auto entry = std::find_if(flights_.begin(), flights_.end(),
                                  [&](const FlightEntry& f) { return f.file == file; });
  QString why;
  message_->setToolTip({});
  // No row is current, as in an empty list: the empty path matches no entry.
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
    // The list kept only the summary, which is enough for the heading; the charts need the whole
    // recording.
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
        // If the probe runs through, the debrief stopped for some other reason than a parting from
        // the recording, and the player is told that instead. The raw failure text goes only to
        // the tooltip.
        why = probe.failed()
                  ? notReplayingText(rec, probe.failedAt())
                  : gameText("velorim::game",
                             "Os gráficos deste voo não podem ser calculados: a gravação "
                             "vai além do que o Diário de bordo consegue refazer.");
        message_->setToolTip(
            plainTip(gameText("velorim::game", "Detalhe técnico: ") + toQString(*failure)));
      } else {
        debrief_ = std::move(std::get<record::Debrief>(d));
      }
    }
  }
  message_->setText(why);
  message_->setVisible(!why.isEmpty());
  // FlightCharts holds a plain pointer to a debrief, and debrief_ was reset above. Every path must
  // therefore reach this call, so that the charts are not left with the previous flight's.
  charts_->show(debrief());
  charts_->setVisible(debrief_.has_value());
  exportCharts_->setEnabled(debrief_.has_value());
  // Asks only for an entry that could be read, not for a debrief: a flight that no longer replays
  // can still have its recording exported.
  exportRecording_->setEnabled(entry != flights_.end() && entry->problem.isEmpty());
  updateReplay();
}

void DebriefWindow::setGameInProgress(bool inProgress) {
  if (gameInProgress_ == inProgress) return;
  gameInProgress_ = inProgress;
  updateReplay();
}

// isHidden() looks at the label's own flag, so the note is reported even while the window itself
// is not on screen.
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
  // A replay needs both a debrief and no game in progress. The tooltip names the game first when
  // both stand in the way.
  replay_->setEnabled(debrief_.has_value() && !gameInProgress_);
  if (gameInProgress_)
    replay_->setToolTip(busy);
  else if (!debrief_)
    replay_->setToolTip(gameText("velorim::game", "Este voo não pode ser reproduzido."));
  else
    replay_->setToolTip(gameText("velorim::game", "Reproduz o voo nas janelas do jogo."));
  // The note appears only when the game is the sole obstacle. For a flight without a debrief,
  // waiting for the game to end would not help.
  replayNote_->setText(gameInProgress_ && debrief_ ? busy : QString());
  replayNote_->setHidden(replayNote_->text().isEmpty());
}

void DebriefWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare Escape closes the window; with a modifier held it goes to the base class like any
  // other key.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Writes a PNG of the charts as they stand on screen, at their present size, under two lines of
// text. On failure it returns false with the reason in *error, which must not be null.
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
  // Sizes are in logical pixels: a grab 1600 pixels wide at a ratio of 2 counts as 800.
  const int chartsWidth = static_cast<int>(std::lround(charts.deviceIndependentSize().width()));
  const int chartsHeight = static_cast<int>(std::lround(charts.deviceIndependentSize().height()));
  // A long heading widens the picture rather than being cut: charts of 800, a heading of 850 and
  // margins of 12 give 874.
  const int width =
      std::max({chartsWidth, metrics.horizontalAdvance(title), metrics.horizontalAdvance(text)}) +
      2 * margin;
  // Room for the two lines of text with a margin above and below: margins of 12 and lines of 17
  // put the charts at 58.
  const int top = margin + 2 * line + margin;
  // At the charts' own resolution (twice on a doubled screen).
  const qreal ratio = charts.devicePixelRatio();
  // The image is allocated in device pixels. Setting the ratio afterwards lets the painter below
  // work in the logical coordinates computed above.
  QImage picture(QSize(width, top + chartsHeight + margin) * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(kPanel);
  {
    // The block ends the painter before the picture is encoded.
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(kDim);
    // drawText places the baseline, so the ascent is added to set the top of the text at the
    // margin.
    p.drawText(QPoint(margin, margin + metrics.ascent()), title);
    p.setPen(kTitle);
    p.drawText(QPoint(margin, margin + line + metrics.ascent()), text);
    p.drawPixmap(QRect(margin, top, chartsWidth, chartsHeight), charts);
  }
  // The PNG is composed in memory first, so an encoding failure is reported before anything is
  // written to `path`.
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

// Copies the selected file's bytes as they are, without decoding them, so the copy does not depend
// on the flight being replayable.
bool DebriefWindow::exportRecording(const QString& path, QString* error) const {
  QFile in(selectedFile());
  if (!in.open(QIODevice::ReadOnly)) {
    *error = gameText("velorim::game", "a gravação não pode ser lida (%1)").arg(in.errorString());
    return false;
  }
  const QByteArray bytes = in.read(static_cast<qint64>(record::kMaxFileBytes) + 1);
  // read() returns whatever it got before a failure, so only error() tells a broken read from a
  // short file.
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

// Asks where to save, proposing `name` in `folder`, and blocks until the dialog closes. An empty
// result means that the player cancelled or chose nothing.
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
  // At scale 2 the dialog would be 1280 by 860; on a desktop with 1366 by 768 available it is held
  // to 1229 by 691.
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  dialog.resize(size);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void DebriefWindow::showExportFailure(const QString& path, const QString& error) {
  // Falls back to the primary screen, and to an empty rectangle when there is none.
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

// Proposes the recording's name with its last extension replaced: a.b.vlr becomes a.b.png.
void DebriefWindow::askExportCharts() {
  const QString path =
      askSavePath(gameText("velorim::game", "Exportar gráficos"), QStandardPaths::PicturesLocation,
                  QFileInfo(selectedFile()).completeBaseName() + QStringLiteral(".png"),
                  gameText("velorim::game", "Imagem PNG (*.png)"));
  // A cancelled dialog ends here without a message; only a failed write is reported.
  if (path.isEmpty()) return;
  QString error;
  if (!exportCharts(path, &error)) showExportFailure(path, error);
}

// Proposes the recording's own file name, extension included, since the copy keeps the same
// format.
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
