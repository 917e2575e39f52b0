#pragma once
// The core's questions and platform reports, asked with message boxes.
#include <QPointer>
#include <QWidget>

#include "document/Ports.h"

namespace tressil {

class CQuestionBoxes : public IQuestionPort {
 public:
  explicit CQuestionBoxes(QWidget* parent) : parent_(parent) {}
  bool AskYesNo(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void ReportError(const std::string& text) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tressil
