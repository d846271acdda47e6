#pragma once
// The toolkit's own measures at the game's scale: the style the application
// runs with (Fusion, or the one the player chose) with the sizes the toolkit
// draws by itself grown with the game: scroll bars, tooltip margins, button
// margins and dialog layouts. Below scale 1 they keep the
// toolkit's sizes, which are small enough already.
#include <QProxyStyle>

namespace velorim::game {

class GameStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit GameStyle(QStyle* base);
  void setFactor(double factor) { factor_ = factor; }
  double factor() const { return factor_; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  double factor_ = 1;
};

// Installs the game's style over `base` as the application's style.
void installGameStyle(QStyle* base);
// The application's game style at the scale `factor`; nothing when the
// application runs without one.
void setStyleScale(double factor);

}  // namespace velorim::game
