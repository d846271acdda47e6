/*
 * Shows the flight manual as a window of pages, with a contents list on the left and buttons
 * below. The list and the buttons all lead to showPage(), which has pageHtml() build the page's
 * HTML around a picture drawn at the scale pictureScale() picks. Drawn pictures stay in memory by
 * page index, and the Earth for the following page is started early. Closing only hides the window
 * and emits closed(), so reopening finds the same page and its pictures.
 */
#include "app/game/manual_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/game/earth_picture.h"
#include "app/manual/manual_pictures.h"

namespace velorim::game {

namespace {

// Sized in pixels, so text grows with the window's scale and not with the desktop's font
// resolution: 15 at scale 1.25 is 18.75, rounded to 19. The floor of 1 is there because Qt refuses
// a pixel size of zero or less.
QFont readingFont(double scale, double px, bool bold = false) {
  QFont f(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px * scale))));
  f.setBold(bold);
  return f;
}

// Keep these ascending: pictureScale() takes the last one that fits, and falls back on the first.
constexpr double kPictureScales[] = {0.5,  0.75, 1,    1.25, 1.5,  1.75, 2, 2.25, 2.5, 2.75, 3,
                                     3.25, 3.5,  3.75, 4,    4.25, 4.5,  5, 6,    7,   8};

}  // namespace

double manualScale(double game, const QRect& area) {
  const QSize base = ManualWindow::kBaseSize;
  const double fit =
      std::min(area.width() * 0.95 / base.width(), area.height() * 0.9 / base.height());
  // Rounded down to a quarter, then held between 1 and the game's scale: a fit of 1.9 gives 1.75,
  // or 1.5 when the game is at 1.5, and 0.8 gives 1. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow.
  return std::clamp(std::floor(fit * 4) / 4, 1.0, std::max(1.0, game));
}

ManualWindow::ManualWindow(const QLocale& language, double scale, double gameScale, QWidget* parent)
    : QWidget(parent, Qt::Window),
      manual_(manual::loadManual(language)),
      scale_(scale),
      gameScale_(gameScale) {
  setObjectName(QStringLiteral("manualWindow"));
  setWindowTitle(tr("Manual de voo"));
  // ManualAccess shows the same window again after a close and deletes it itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
  const double k = scale_;
  setFont(readingFont(k, 14));

  contents_ = new QListWidget(this);
  contents_->setObjectName(QStringLiteral("manualContents"));
  contents_->setFont(readingFont(k, 14));
  for (const manual::Page& p : manual_.pages) contents_->addItem(p.title);
  contents_->setFixedWidth(static_cast<int>(std::lround(250 * k)));
  contents_->setSpacing(static_cast<int>(std::lround(2 * k)));

  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("manualText"));
  // A clicked link would otherwise make the browser load its target in place of the page set by
  // showPage().
  text_->setOpenLinks(false);
  text_->setFont(readingFont(k, 15));
  text_->document()->setDocumentMargin(12 * k);
  // A default style sheet acts only on HTML set after it, so this must come before the first
  // showPage().
  text_->document()->setDefaultStyleSheet(
      QStringLiteral("h1 { font-size: %1px; color: #1d3a5c; } "
                     "h2 { font-size: %2px; color: #1d3a5c; } "
                     "p, li { line-height: 125%; } "
                     "ol.legend li { margin-bottom: %3px; } "
                     "kbd, b.key { background-color: #e6e6e6; }")
          .arg(std::lround(23 * k))
          .arg(std::lround(18 * k))
          .arg(std::lround(2 * k)));

  previous_ = new QPushButton(tr("◀ &Anterior"), this);
  next_ = new QPushButton(tr("&Próxima ▶"), this);
  auto* close = new QPushButton(tr("&Fechar"), this);
  where_ = new QLabel(this);
  where_->setAlignment(Qt::AlignCenter);
  for (QWidget* w : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                     static_cast<QWidget*>(close), static_cast<QWidget*>(where_)})
    w->setFont(readingFont(k, 14));
  connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // showPage() selects the row too, which fires this signal again; the comparison with page_ ends
  // that loop.
  connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != page_) showPage(row);
  });

  auto* pages = new QHBoxLayout;
  pages->setSpacing(static_cast<int>(std::lround(8 * k)));
  pages->addWidget(contents_);
  pages->addWidget(text_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previous_);
  buttons->addWidget(where_, 1);
  buttons->addWidget(next_);
  buttons->addSpacing(static_cast<int>(std::lround(24 * k)));
  buttons->addWidget(close);
  auto* all = new QVBoxLayout(this);
  const int m = static_cast<int>(std::lround(10 * k));
  all->setContentsMargins(m, m, m, m);
  all->setSpacing(m);
  all->addLayout(pages, 1);
  all->addLayout(buttons);
  resize(static_cast<int>(kBaseSize.width() * k), static_cast<int>(kBaseSize.height() * k));

  if (manual_.ok()) {
    showPage(0);
  } else {
    text_->setPlainText(tr("O manual não pôde ser lido: %1").arg(manual_.error));
    previous_->setEnabled(false);
    next_->setEnabled(false);
  }
}

ManualWindow::~ManualWindow() {
  for (const auto& earth : earths_) abandonEarth(earth);  // no worker left painting
}

double ManualWindow::pictureScale(int index) const {
  if (index < 0 || index >= static_cast<int>(manual_.pages.size())) return 1;
  const QSize twips = manual::pictureTwips(manual_.pages[index].picture);
  if (twips.isEmpty()) return 1;
  // The page's width, less its margins and a scroll bar, and at most four
  // fifths of its height, so that the text starts on the page's first screen.
  const double room = (kBaseSize.width() - 250 - 8 - 20 - 24 - 22) * scale_;
  // Twips become pixels at 15 to one: a picture 9000 twips wide is 600 pixels at scale 1, so with
  // 1000 pixels of room 1.5 fits (900) and 1.75 does not (1050). When nothing fits, the smallest
  // scale is used all the same.
  const double roomHeight = (kBaseSize.height() - 90) * 0.8 * scale_;
  double chosen = kPictureScales[0];
  for (double s : kPictureScales)
    if (twips.width() * s / 15.0 <= room && twips.height() * s / 15.0 <= roomHeight) chosen = s;
  return chosen;
}

QImage ManualWindow::picture(int index) {
  if (index < 0 || index >= static_cast<int>(manual_.pages.size())) return QImage();
  if (const auto it = pictures_.find(index); it != pictures_.end()) return it->second;
  const manual::Page& p = manual_.pages[index];
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const manual::Drawn drawn =
      manual::drawPicture(p.picture, p.marks, pictureScale(index), gameScale_);
  QApplication::restoreOverrideCursor();
  if (!drawn.error.isEmpty()) problems_[index] = drawn.error;
  // Kept even when drawing failed, so a page that gave a null image is not tried again at each
  // visit; problems_ holds the reason for pageHtml().
  pictures_[index] = drawn.image;
  return drawn.image;
}

QString ManualWindow::pageHtml(int index) {
  const manual::Page& p = manual_.pages[index];
  QString html = QStringLiteral("<h1>%1</h1>").arg(p.title.toHtmlEscaped());
  // Must run before problems_ is read below, since drawing is what fills it.
  const QImage img = picture(index);
  if (!img.isNull()) {
    const QString name = QStringLiteral("manual-picture:%1").arg(p.id);
    // The img tag finds the picture by this name, so the document must have it before showPage()
    // sets the HTML.
    text_->document()->addResource(QTextDocument::ImageResource, QUrl(name), img);
    html +=
        QStringLiteral("<div align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></div>")
            .arg(name)
            .arg(img.width())
            .arg(img.height());
  } else {
    html +=
        QStringLiteral("<p><i>%1</i></p>")
            .arg(tr("A figura não pôde ser desenhada: %1").arg(problems_[index].toHtmlEscaped()));
  }
  if (!p.marks.empty()) {
    html += QStringLiteral("<ol class=\"legend\">");
    // The list numbers the marks by their place in p.marks, the same sequence given to
    // drawPicture().
    for (const manual::Mark& m : p.marks)
      html += QStringLiteral("<li>%1</li>").arg(manual::withoutClaims(m.text));
    html += QStringLiteral("</ol>");
  }
  html += manual::withoutClaims(p.html);
  return html;
}

void ManualWindow::showPage(int index) {
  const int count = static_cast<int>(manual_.pages.size());
  if (index < 0 || index >= count) return;
  // Set before the row is selected below, or the list's handler would see a different page and
  // call showPage() again.
  page_ = index;
  text_->setHtml(pageHtml(index));
  text_->verticalScrollBar()->setValue(0);
  if (contents_->currentRow() != index) contents_->setCurrentRow(index);
  previous_->setEnabled(index > 0);
  next_->setEnabled(index + 1 < count);
  where_->setText(tr("Página %1 de %2").arg(index + 1).arg(count));
  // A cockpit's picture waits for its Earth, a second or more to make at a
  // scale the game has not made it at: the next page's is made while this one
  // is read.
  if (index + 1 < count && manual_.pages[index + 1].picture.scene != QLatin1String("start") &&
      !pictures_.count(index + 1)) {
    const double s = pictureScale(index + 1);
    // Exact comparison works because the scales come unchanged from the table, or are the plain 1.
    // One Earth per scale is enough, and its handle stays in earths_ until the destructor.
    if (std::find(earthScales_.begin(), earthScales_.end(), s) == earthScales_.end()) {
      earthScales_.push_back(s);
      earths_.push_back(prepareEarth(s, devicePixelRatioF()));
    }
  }
}

void ManualWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ManualWindow::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  // The close button, Escape and the desktop's close request all pass here; ManualAccess waits for
  // this signal to resume a game it paused.
  emit closed();
}

}  // namespace velorim::game
