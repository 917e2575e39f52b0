#pragma once
// A label that behaves as a web link: link colours, underlined while the pointer is over
// it, hand cursor, the address as tooltip, and a click opens the address.
#include <QColor>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace tressil {

class CLinkStatic : public QLabel {
  Q_OBJECT
 public:
  // What opening an address gave: success, or an error code (the codes of ErrorText).
  struct OpenResult {
    bool opened = false;
    int code = 0;
    static OpenResult Ok() { return {true, 0}; }
    static OpenResult Failed(int code) { return {false, code}; }
  };
  using Opener = std::function<OpenResult(const QString& address)>;

  enum Underline { kUnderlineHover = -1, kUnderlineNever = 0, kUnderlineAlways = 1 };
  static constexpr int kHoverInterval = 100;  // ms between two looks at the pointer

  explicit CLinkStatic(QWidget* parent = nullptr);
  explicit CLinkStatic(const QString& text, QWidget* parent = nullptr);

  // The address a click opens; the control's own text while none was set.
  void SetURL(const QString& address);
  QString URL() const;
  // The address becomes the control's text.
  void SetURLFromText();
  // Sets the text shown; with no address set it is also what a click opens.
  void SetLinkText(const QString& text);

  void SetVisited(bool visited = true);
  bool IsVisited() const { return visited_; }
  void SetUnderline(int mode);
  int UnderlineMode() const { return underline_; }
  // The control takes its text's size (on by default).
  void SetAdjustSize(bool adjust);

  void SetLinkColour(const QColor& colour);
  void SetVisitedColour(const QColor& colour);
  void SetHoverColour(const QColor& colour);
  QColor LinkColour() const { return linkColour_; }
  QColor VisitedColour() const { return visitedColour_; }
  QColor HoverColour() const { return hoverColour_; }
  // The colour the text is drawn in now.
  QColor CurrentColour() const;

  bool IsHovering() const { return hovering_; }
  bool IsUnderlined() const { return font().underline(); }
  bool HoverTimerActive() const { return hoverTimer_.isActive(); }
  int HoverTimerInterval() const { return hoverTimer_.interval(); }

  // Replaces how addresses are opened (tests simulate failures).
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // Where the pointer is, in global coordinates (tests replace it).
  void SetPointerSource(std::function<QPoint()> source) { pointer_ = std::move(source); }

  // Opens the address as a click does: visited on success, warning box otherwise.
  bool Open();

  // Opens with the desktop; a missing local file fails with code 2, a refusal with 31.
  static OpenResult DesktopOpener(const QString& address);
  // The text for an opening error code.
  static QString ErrorText(int code);
  // The whole warning: string 192, two line ends, the code's text.
  static QString FailureMessage(int code);

 Q_SIGNALS:
  void opened(const QString& address);
  void openFailed(int code);

 protected:
  bool event(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Init();
  void StartHover();
  void CheckPointer();
  void ApplyLook();
  void ResizeToText();

  QString url_;
  QColor linkColour_{0, 0, 238};
  QColor visitedColour_{85, 26, 139};
  QColor hoverColour_{255, 0, 0};
  bool hovering_ = false;
  bool visited_ = false;
  bool pressed_ = false;
  int underline_ = kUnderlineHover;
  bool adjustSize_ = true;
  QTimer hoverTimer_;
  Opener opener_;
  std::function<QPoint()> pointer_;
};

}  // namespace tressil
