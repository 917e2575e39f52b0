#pragma once
// The white band at the top of a dialog: an icon, a bold title and a word-wrapped
// description.
#include <QIcon>
#include <QWidget>
#include <initializer_list>

class QLayout;

namespace tressil {

class CHeaderBanner : public QWidget {
  Q_OBJECT
 public:
  explicit CHeaderBanner(QWidget* parent = nullptr);

  // Icon by resource id; 0 removes it.
  void SetIcon(int iconId);
  void SetIcon(const QIcon& icon);
  void SetTitle(const QString& title);
  void SetTitle(int stringId);
  void SetText(const QString& text);
  void SetText(int stringId);

  int IconId() const { return iconId_; }
  bool HasIcon() const { return !icon_.isNull(); }
  QString Title() const { return title_; }
  QString Text() const { return text_; }

  static constexpr int kIconX = 5;
  static constexpr int kIconY = 5;
  static constexpr int kIconSize = 32;
  static constexpr int kTextX = 52;

  // Height of the title band: one and a half times the title's text height.
  int TitleBandHeight() const;
  QFont TitleFont() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect(int width, int height) const;

  int iconId_ = 0;
  QIcon icon_;
  QString title_;
  QString text_;
};

// The desk's small dialogs: the banner on top, below it the fields (their layout given, its
// margins set here) beside a column of buttons.
void LayOutBannerDialog(QWidget* dialog, CHeaderBanner* banner, QLayout* fields,
                        std::initializer_list<QWidget*> buttons);

}  // namespace tressil
