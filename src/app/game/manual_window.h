#pragma once
// "Manual de voo": the flight manual for a newcomer, beside the game's own
// windows. Pages with a contents list and previous/next, each with a picture
// of the game's windows, its marks' legend and the text, in the language the
// game speaks, at the game's scale (never below the size it reads at).
#include <QImage>
#include <QLocale>
#include <QWidget>
#include <future>
#include <map>
#include <vector>

#include "app/manual/manual_content.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace velorim::game {

class ManualWindow : public QWidget {
  Q_OBJECT
 public:
  // The window's size at scale 1, in pixels.
  static constexpr QSize kBaseSize{1000, 700};
  // `scale`: the manual's (see manualScale); `gameScale` the running game's,
  // whose toolkit measures drawing a picture must leave as they were (0: none).
  ManualWindow(const QLocale& language, double scale, double gameScale = 0,
               QWidget* parent = nullptr);
  ~ManualWindow() override;

  const manual::Manual& content() const { return manual_; }
  double scale() const { return scale_; }
  int page() const { return page_; }
  void showPage(int index);
  // The picture of a page as shown (drawn when first needed); null if it
  // could not be drawn.
  QImage picture(int index);
  // The scale a page's picture is drawn at to fill the page's width.
  double pictureScale(int index) const;

  QListWidget* contents() const { return contents_; }
  QTextBrowser* text() const { return text_; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }

 signals:
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QString pageHtml(int index);

  manual::Manual manual_;
  double scale_;
  double gameScale_;
  int page_ = -1;
  std::map<int, QImage> pictures_;
  std::map<int, QString> problems_;
  // The Earth of the pictures' cockpits, made on a worker while the first
  // page is read.
  std::vector<std::shared_future<QImage>> earths_;
  std::vector<double> earthScales_;
  QListWidget* contents_ = nullptr;
  QTextBrowser* text_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* where_ = nullptr;
};

// The manual's scale: the game's as far as the desktop area has room for the
// window, in the game's quarter steps, never below 1, where it reads at the
// desktop's size.
double manualScale(double game, const QRect& area);

}  // namespace velorim::game
